#pragma once

// The idle scene's shops and shell: the boost shop, the summons and artifacts, the daily bundle, the video gift
// and the inbox, both achievement lists, the login calendar, the profile, the settings, the tab music and the
// first-run tutorial. `IdleShop` owns their state for the scene's lifetime and is what every button calls; the
// views (idle_shop_*.cpp) read it and redraw when its `version` or the gems move.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "idle/shop/achievements.h"
#include "idle/shop/boost_shop.h"
#include "idle/shop/daily_bundle.h"
#include "idle/shop/login_calendar.h"
#include "idle/shop/rewards.h"
#include "idle/shop/settings.h"
#include "idle/shop/summon_shop.h"
#include "idle/shop/tutorial.h"
#include "scenes/kit/widgets.h"

namespace zirra {

class AudioSource;
class IdleBattle;
class IdleState;
class Preferences;
struct IdleScene;

// The shell's sound effects, in the order of the sound table; the last is the purchase's.
enum class IdleSound { Tap, Collect, Gems, Reveal, Prestige, Purchase };
inline constexpr int kIdleSounds = 6;

class IdleShop final : public Component {
public:
    Ref<IdleState> state;
    Ref<IdleBattle> battle;

    idle::BoostShop boostShop;
    idle::SummonShop summons;
    idle::ArtifactShop artifacts;
    idle::Achievements achievements = idle::NewAchievements();
    idle::LoginCalendar calendar;
    idle::DailyBundle bundle;
    idle::VideoGift gift;
    idle::Inbox inbox;
    idle::Tutorial tutorial;
    idle::MuteState mute;
    idle::MusicFade music;
    bool prestigeEnabled = false;
    float prestigeGranted = 0;  // what the last prestige really granted, for its pop-up

    // Bumped by every change a view redraws for.
    uint64_t version = 1;
    void Changed() { ++version; }

    // What the tutorial's watch sees of the views; set by the scene.
    std::function<idle::TutorialSeen()> seen;
    // The tutorial resume opens this view.
    std::function<void(idle::TutorialView)> open;
    // The finish and the skip close the profile and the team view, where the last hints stand.
    std::function<void()> closeTutorialViews;
    // The shop's two tabs, as the calendar's reward steps switch to them.
    std::function<void(bool items)> showShopTab;
    // The two music tracks: the village's, and the battle's and team's.
    Ref<AudioSource> tracks[2];
    // True while the battle or the team view shows.
    std::function<bool()> battleTab;
    // The sound effects, muted together by the sound switch.
    Ref<AudioSource> sounds[kIdleSounds];
    void PlaySound(IdleSound sound);
    void PlayPurchaseSound() { PlaySound(IdleSound::Purchase); }

    // The operations the buttons call.
    void BuyBoost(idle::Boost boost);
    void CloseBoost();
    void BuySummon(idle::Summon summon);
    void CollectSummon();
    void BuyArtifact(int i);
    void CloseArtifact();
    void BuyBundle();
    // Takes the bundle's price and does nothing else.
    void AcquireBundlePurchaseDeduction();
    void CollectBundle();
    void WatchVideo();
    void GiveInboxReward(int type);
    void CollectAllInbox();
    void CollectProgress(int slot);
    void CollectOneShot(int slot);
    void CollectCalendarDay(int day);
    // Grants reward type `rewardType` (its day less one) without marking any day.
    void GiveDayReward(int rewardType);
    void AcceptPrestige();
    // Deletes every idle file and the whole preference store, and starts the scene again.
    void ResetData();
    void ToggleMusic();
    void ToggleSounds();
    void SetLanguage(const std::string& code);
    void OpenStore();
    void OpenCommunity();
    void CompleteTutorial();
    void SkipTutorial();
    void SetName(const std::string& name);
    void SetAvatar(int avatar);

    // Re-checks the buy buttons that depend on the gems: the daily bundle, the artifacts, the boosts, the summons.
    void CheckPurchases();

    Preferences* prefs() const;
    float gems() const;
    idle::Battle* fight() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Watch();
    void SaveChanges();
    // Takes the achievement file just read: its counters seed the wallet's and the waves'.
    void TakeAchievementRecord();
    void ApplySoundMute();
    // The ad service's answer to the start: whether a video is ready is asked, so that it readies one.
    void OnAdsInitialized();
    Routine AskForVideoLater();
    // Saves every idle file at once: whatever a mark in the preference store says was collected is in them
    // before the mark itself is saved.
    void SaveGrants();
    // What a calendar day's purchase showed on its pop-up, for the pop-ups that follow the grants one by one.
    struct DayPopup {
        idle::BoostShop boost;
        idle::ArtifactShop artifact;
    };
    // Only the pop-up's part of the shop: its buttons and prices stay as they are now.
    static void ShowBoostPopup(idle::BoostShop& to, const idle::BoostShop& from);
    static void ShowArtifactPopup(idle::ArtifactShop& to, const idle::ArtifactShop& from);
    idle::LocalTime Now() const;

    float sinceStart_ = 0;
    bool recordLoaded_ = false;
    bool bundleRolled_ = false, bundleFixed_ = false;
    float lastWave_ = -1;
    float lastEvolves_ = -1;  // artifact evolves seen, from the first frame on
};

// Redraws its part of a view whenever the shop's version or the gems have moved, while the view shows.
class ShopRedraw final : public Component {
public:
    Ref<IdleShop> shop;
    std::function<void()> redraw;
    bool always = false;  // every frame, for countdowns

protected:
    void OnEnable() override { seen_ = 0; }
    void LateUpdate() override;

private:
    uint64_t seen_ = 0;
    float seenGems_ = -1;
};

// The shop's state and its views: the Shop view with its boost and items tabs, the side buttons with the
// achievements, calendar, inbox and settings panels, the profile from the avatar, and the tutorial's hints.
void BuildIdleShop(IdleScene& idle);

namespace shop_ui {
void BuildShopView(IdleScene& idle, IdleShop& shop);
void BuildShopPopups(IdleScene& idle, IdleShop& shop);
void BuildSidePanels(IdleScene& idle, IdleShop& shop);
void BuildProfile(IdleScene& idle, IdleShop& shop);
void BuildTutorial(IdleScene& idle, IdleShop& shop);
// A chunky button filling `at`.
kit::ButtonParts Chunky(Node& at, std::string name, std::string text, kit::Tone tone, std::function<void()> onClick);
// Redraws `redraw` on `node` as ShopRedraw does.
void OnChange(Node& node, IdleShop& shop, std::function<void()> redraw);
// The text of `key` for a label that keeps it: once the views are built, `FollowLanguage` makes every label that
// shows such a text change with the player's language.
std::string Tk(const Component& from, const std::string& key);
void FollowLanguage(Node& root);
// Shows hint panel `index` of `panels` and hides all the others; an index out of range is logged and changes
// nothing.
void ActivateByIndex(const std::vector<Ref<Node>>& panels, int index);
}  // namespace shop_ui

}  // namespace zirra
