/*
 * Runs the idle scene's shops, rewards, achievements, settings and music on top of a wallet and a
 * battle that other components hold. Start hooks callbacks into IdleState, Update loads the
 * records and re-checks what can be bought, and LateUpdate writes the achievements that became
 * dirty. Button handlers typically check that the state they need is there, call the rules in the
 * idle namespace and then call Changed. ShopRedraw components redraw a view when the shop's
 * version or gem balance differs from what they last drew.
 */
#include "scenes/idle/idle_shop.h"

#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/app_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/data/preferences.h"
#include "engine/routine.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/battle/heroes.h"
#include "idle/economy/wallet.h"
#include "idle/shop/profile.h"
#include "platform/links.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"
#include "scenes/kit/localized.h"
#include "services/ads.h"
#include "services/localization.h"

namespace zirra {

namespace {

// Heroes whose ownership opens the legendary one-shot achievement.
constexpr int kLegendaryWatch[] = {8, 22, 28, 36, 37, 38, 40, 41, 43, 46};

}  // namespace

// The result can be null, so callers test it before use.
Preferences* IdleShop::prefs() const {
    return world().services().Get<Preferences>();
}

float IdleShop::gems() const {
    return state ? state->wallet.GemWalletValue : 0;
}

// Null while no battle is bound; otherwise it points into the battle component, so methods ask for
// it anew instead of keeping it.
idle::Battle* IdleShop::fight() const {
    return battle ? &battle->battle : nullptr;
}

// Local time, so that days change at the player's midnight and not at midnight UTC. At 23:30 UTC
// with an offset of two hours this gives 01:30 of the next day.
idle::LocalTime IdleShop::Now() const {
    const Clock& clock = world().clock();
    return clock.Now() + clock.UtcOffset();
}

// Reads the stored records before Start, which relies on the tutorial, gift and mute values set
// here. The rarity lists need only the battle, so they are built even without a preference store.
void IdleShop::Awake() {
    Preferences* p = prefs();
    if (battle) idle::BuildRarityLists(summons, battle->content.heroes);
    if (!p) return;
    idle::LoadOneShot(achievements, *p);
    idle::CheckAndSetCurrentDay(calendar, *p, Now());
    idle::BundleStart(bundle, *p, Now());
    // Rounds local time down to midnight and writes the date with padded fields, month 3 as 03, so
    // that every moment of one day gives the same text.
    const auto today = std::chrono::floor<std::chrono::days>(Now());
    const std::chrono::year_month_day ymd{today};
    idle::CheckAndResetAdsCount(
        gift, *p, fmt::format("{:04}-{:02}-{:02}", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day())));
    idle::LoadInbox(inbox, *p);
    idle::LoadTutorial(tutorial, *p);
    mute = idle::LoadMuteState(*p);
}

void IdleShop::Start() {
    if (state) {
        // The battle's prestige points and double gold are the profile's and the boost shop's.
        if (idle::Battle* b = fight()) {
            // The battle keeps addresses inside IdleState and so sees later changes at once;
            // IdleState must live as long as the battle reads them.
            b->PointsValue = &state->profile.PointsValue;
            b->ActivateDoubleGoldIncomeCondition = &state->boosts.ActivateDoubleGoldIncomeCondition;
        }
        // The callbacks stored in IdleState hold a Ref instead of `this`, so a call that comes
        // after the shop is gone does nothing.
        state->onGoldEarned = [self = Ref<IdleShop>(*this)](float gold) {
            if (IdleShop* shop = self.get(); shop && shop->state)
                shop->state->wallet.AchievementGoldWalletValue += gold;
        };
        // The village tells the levels of each purchase before it reports them.
        state->onBuildingLevelsBought = [self = Ref<IdleShop>(*this)](int levels) {
            if (IdleShop* shop = self.get()) {
                shop->achievements.AchievementBuildingUpgradeAdditional = float(levels);
                idle::ReportAdd(shop->achievements, idle::AchievementSlot::BuildingUpgrades, float(levels));
            }
        };
        // A resume reads the achievement file again; what it holds is the list from then on.
        state->afterLoad.push_back([self = Ref<IdleShop>(*this)] {
            // A load that comes before the first Update is left alone here, because Update takes
            // the record itself while recordLoaded_ is false.
            if (IdleShop* shop = self.get(); shop && shop->recordLoaded_) shop->TakeAchievementRecord();
        });
        idle::ProfileFirstCheck(state->profile.PlayerNameStringValue, state->profile.GUIDValue, world().random());
        // The gem shops' buttons are re-checked with every wallet refresh, after the battle's.
        state->purchaseChecks.push_back([self = Ref<IdleShop>(*this)] {
            if (IdleShop* shop = self.get()) shop->CheckPurchases();
        });
        state->refreshBoostButtons = [self = Ref<IdleShop>(*this)] {
            if (IdleShop* shop = self.get(); shop && shop->state) {
                idle::BoostFirstCheck(shop->boostShop, shop->state->wallet.GemWalletValue);
                shop->Changed();
            }
        };
    }
    if (Ads* ads = world().services().Get<Ads>(); ads && gift.ActivateAds)
        ads->Initialize([self = Ref<IdleShop>(*this)] {
            if (IdleShop* shop = self.get()) shop->OnAdsInitialized();
        });
    const idle::TutorialView view = idle::ResumeTutorial(tutorial);
    if (open) open(view);
    // The sound switch holds from the start, as the player left it.
    ApplySoundMute();
    Changed();
}

void IdleShop::ApplySoundMute() {
    for (const Ref<AudioSource>& source : sounds)
        if (AudioSource* s = source.get()) s->SetMute(mute.isMutedSounds);
}

// IdleSound values are indexes into `sounds`, so the two must keep the same order. A missing
// source or muted sounds make the call do nothing, which spares the handlers a check.
void IdleShop::PlaySound(IdleSound sound) {
    if (AudioSource* s = sounds[int(sound)].get(); s && !mute.isMutedSounds) s->Play();
}

// Takes over the loaded achievements and starts the live counters from them. Watch reports the
// wallet's earned gold every frame, so that counter has to continue from the stored progress
// instead of from its own start.
void IdleShop::TakeAchievementRecord() {
    recordLoaded_ = true;
    // A record with another number of slots is not taken over, and the list keeps the one it has;
    // the slot indexes used below count on the full size.
    if (state->achievements.CurrentAchievementPointsValueCollection.size() == size_t(idle::kAchievementSlots))
        achievements.record = state->achievements;
    const auto& progress = achievements.record.CurrentAchievementPointsValueCollection;
    state->wallet.AchievementGoldWalletValue = progress[size_t(idle::AchievementSlot::EarnedGold)];
    // The larger value wins, so loading never lowers the best wave: a stored 25 against a live 10
    // gives 25, and Watch then reports from wave 26 on.
    if (idle::Battle* b = fight()) {
        b->enemies.AchievementMaxWaveCountValue =
            std::max(b->enemies.AchievementMaxWaveCountValue, progress[size_t(idle::AchievementSlot::WavesCollection)]);
        lastWave_ = b->enemies.AchievementMaxWaveCountValue;
    }
    Changed();
}

void IdleShop::Update() {
    const float dt = time().deltaTime;
    sinceStart_ += dt;
    Preferences* p = prefs();
    idle::Battle* b = fight();
    // Without any one of the three the rest of the frame is skipped, music included. The time
    // since the start is counted above, so it goes on regardless.
    if (!state || !b || !p) return;
    idle::Wallet& wallet = state->wallet;
    // The achievement file was read when the scene started.
    if (!recordLoaded_) TakeAchievementRecord();

    // Happens once, 0.3 seconds after the start. BuyBundle refuses until this flag is set, so a
    // bundle can't be bought before it is rolled or restored.
    if (!bundleRolled_ && sinceStart_ >= 0.3f) {
        bundleRolled_ = true;
        idle::BundleRollOrRestore(bundle, *p, summons, world().random());
        Changed();
    }
    // Follows the roll by about a second. The two steps stand in this order so that one very long
    // first frame, say 2 seconds, still rolls before it fixes.
    if (bundleRolled_ && !bundleFixed_ && sinceStart_ >= 1.3f) {
        bundleFixed_ = true;
        // One place that isn't fixed yet is enough to call BundleFix; with all three fixed nothing
        // is done.
        if (!(bundle.fixed[0] && bundle.fixed[1] && bundle.fixed[2])) idle::BundleFix(bundle, *p);
    }
    if (idle::BoostCountdown(state->boosts, dt)) Changed();
    // Also here, ahead of the views' redraws, so that they draw this frame's amounts with this frame's buttons.
    CheckPurchases();

    // The old value is kept for comparison, so this asks for a redraw only on the frame when the
    // button locks or unlocks.
    const bool couldPrestige = prestigeEnabled;
    idle::PrestigeCheckAcceptButton(b->enemies.TempPointsCount, prestigeEnabled);
    if (prestigeEnabled != couldPrestige) Changed();
    Watch();

    if (seen && idle::TutorialWatch(tutorial, seen(), wallet)) {
        SaveGrants();  // a step's gift is kept before the step is
        idle::SaveTutorial(tutorial, *p);
        Changed();
    }

    for (int i = 0; i < 2; ++i)
        if (AudioSource* track = tracks[i].get()) track->SetMute(mute.isMuted);
    // Steps on unscaled time, so the change of track goes on while game time is slowed or stopped.
    idle::StepMusic(music, battleTab && battleTab(), time().unscaledDeltaTime);
    for (int i = 0; i < 2; ++i)
        if (AudioSource* track = tracks[i].get()) {
            track->SetVolume(music.volume[size_t(i)]);
            // The outgoing track pauses, and comes back from its pause when its tab shows again.
            if (music.volume[size_t(i)] > 0 && !track->isPlaying() && !mute.isMuted) {
                if (track->isPaused())
                    track->UnPause();
                else
                    track->Play();
            }
            if (music.volume[size_t(i)] <= 0 && track->isPlaying()) track->Pause();
        }
}

// Can run several times in one frame, from Update and from the checks registered with IdleState,
// so it must only work out the lock flags again and never spend or grant anything.
void IdleShop::CheckPurchases() {
    Preferences* p = prefs();
    if (!state || !p) return;
    const float gems = state->wallet.GemWalletValue;
    const bool couldBuy = bundle.interactable;
    idle::BundleButtonCheck(bundle, *p, Now(), gems);
    if (bundle.interactable != couldBuy) Changed();  // the lock ends at midnight
    idle::ArtifactShopFirstCheck(artifacts, gems);
    idle::BoostFirstCheck(boostShop, gems);
    idle::SummonButtonCheck(summons, gems);
}

// What the rest of the game reports to the achievements, read from its state once a frame.
void IdleShop::Watch() {
    // Used without a test because Update calls this only after finding both the battle and the
    // state.
    idle::Battle& b = *fight();
    idle::Wallet& wallet = state->wallet;
    using S = idle::AchievementSlot;
    idle::ReportSet(achievements, S::EarnedGold, wallet.AchievementGoldWalletValue);
    // Reports only a new highest wave; lastWave_ starts from the loaded record, so progress of
    // earlier sessions isn't reported as new.
    if (b.enemies.AchievementMaxWaveCountValue > lastWave_) {
        lastWave_ = b.enemies.AchievementMaxWaveCountValue;
        idle::ReportSet(achievements, S::WavesCollection, lastWave_);
    }
    // Once a hero has 5 stars this condition holds on every later frame, so the report must be one
    // that can be repeated, which an adding report is not.
    for (int stars : b.heroes.SubHeroEvolveLevelID)
        if (stars >= 5) idle::ReportOnce(achievements, S::MaximumHeroEvolve);
    // Every artifact evolve adds one to its count of evolves, and ten of them one to its need.
    float evolves = 0;
    const idle::Artifacts& art = b.artifacts;
    // Turns the two counters into one total that only grows by evolving: a need of 3 with 4 on the
    // counter gives (3 - 1) * 10 + 4 = 24.
    for (size_t i = 0; i < art.ArtifactEvolveCountInputCollection.size(); ++i)
        evolves += (art.ArtifactEvolveRequireCountCollection[i] - 1) * 10 + art.ArtifactEvolveCountInputCollection[i];
    // While lastEvolves_ is negative the total is only stored, so evolves made before the watching
    // began aren't added again. After that, going from 24 to 26 reports 2.
    if (lastEvolves_ >= 0 && evolves > lastEvolves_) idle::ReportAdd(achievements, S::Artifact, evolves - lastEvolves_);
    lastEvolves_ = evolves;
    bool legendary = false;
    // Watched numbers beyond the end of SubHeroActive are skipped, so a shorter hero list is never
    // read past its end.
    for (int hero : kLegendaryWatch)
        if (size_t(hero) < b.heroes.SubHeroActive.size() && b.heroes.SubHeroActive[size_t(hero)]) legendary = true;
    idle::OneShotWatch(achievements, state->village.TotalIncomeValue, inbox.collectedReward, legendary);
}

void IdleShop::LateUpdate() {
    SaveChanges();
}

// Every report and collect writes the achievement file, and every one-shot change the preference store; both
// at most once a frame, and only when something changed.
void IdleShop::SaveChanges() {
    // Waiting for recordLoaded_ keeps a record that was not yet taken from the file from being
    // written over it.
    if (achievements.dirty && state && recordLoaded_) {
        achievements.dirty = false;
        state->achievements = achievements.record;
        state->SaveArea(idle::SaveArea::Achievements);
        Changed();
    }
    if (achievements.oneShotDirty) {
        // A one-shot collect's gems are in the wallet's file before its mark is stored.
        SaveGrants();
        if (Preferences* p = prefs()) idle::SaveOneShot(achievements, *p);
        Changed();
    }
}

// Called ahead of storing the mark that a reward was taken. If the game stops between the two
// writes, the player has the reward without the mark, instead of a mark without the reward.
void IdleShop::SaveGrants() {
    if (state) state->SaveAll();
}

// The interactable flag, set by CheckPurchases from the gem balance, decides whether a click
// counts. GiveDayReward calls PurchaseBoost directly and so grants boosts whatever this flag says.
void IdleShop::BuyBoost(idle::Boost boost) {
    if (!state || !fight() || !boostShop.interactable[size_t(boost)]) return;
    idle::PurchaseBoost(boostShop, state->boosts, *fight(), boost);
    PlayPurchaseSound();
    Changed();
}

void IdleShop::CloseBoost() {
    idle::PurchaseBoostCollectButton(boostShop, gems());
    Changed();
}

void IdleShop::BuySummon(idle::Summon summon) {
    if (!fight() || !summons.interactable[size_t(summon)]) return;
    idle::PurchaseHero(summons, *fight(), &achievements, summon);
    PlayPurchaseSound();
    // A summon changes the battle as well as the shop, so both are told.
    battle->Changed();
    Changed();
}

void IdleShop::CollectSummon() {
    if (idle::PurchaseHeroCollectButton(summons)) PlaySound(IdleSound::Reveal);
    Changed();
}

void IdleShop::BuyArtifact(int i) {
    // The index is tested against both ends before it reads the lock flag, so a button number
    // outside the list is ignored.
    if (!fight() || i < 0 || size_t(i) >= artifacts.interactable.size() || !artifacts.interactable[size_t(i)]) return;
    idle::PurchaseArtifact(artifacts, *fight(), &achievements, i);
    PlayPurchaseSound();
    battle->Changed();
    Changed();
}

void IdleShop::CloseArtifact() {
    artifacts.popupShown = false;
    Changed();
}

void IdleShop::BuyBundle() {
    Preferences* p = prefs();
    if (!state || !fight() || !p || !bundle.interactable || !bundleRolled_) return;
    // SaveGrants goes in as a callback because the purchase has its own steps with the preference
    // store, and the grants have to be saved from within them.
    idle::DailyBundlePurchase(bundle, *p, Now(), *fight(), boostShop, state->boosts, summons, &achievements,
                              [this] { SaveGrants(); });
    PlayPurchaseSound();
    battle->Changed();
    Changed();
}

// Takes the price without looking at the balance, so the caller must already know that the gems
// cover it.
void IdleShop::AcquireBundlePurchaseDeduction() {
    if (!state) return;
    state->wallet.GemWalletValue -= float(bundle.price());
    Changed();
}

void IdleShop::CollectBundle() {
    if (idle::HeroCollectAcquiredBundle(bundle)) PlaySound(IdleSound::Reveal);
    Changed();
}

void IdleShop::OnAdsInitialized() {
    if (const Ads* ads = world().services().Get<Ads>())
        LogInfo("Rewarded video {}", ads->IsRewardedVideoAvailable() ? "ready" : "not ready yet");
}

// Waits in real time, so stopped game time doesn't hold it up. Its only effect is to log again
// whether a video is ready.
Routine IdleShop::AskForVideoLater() {
    co_await RealSeconds(gift.recheckSeconds);
    OnAdsInitialized();
}

void IdleShop::WatchVideo() {
    Preferences* p = prefs();
    Ads* ads = world().services().Get<Ads>();
    if (!p || gift.WatchAdsCount <= 0 || !gift.ActivateAds) return;
    // A watch is spent only when a video really shows.
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        LogInfo("Rewarded ad is not available");
        return;
    }
    // The watch is spent before the video opens, so a skipped video still costs one and leaving
    // during the video doesn't give it back.
    idle::SpendWatch(gift, *p);
    StartRoutine(AskForVideoLater());
    Changed();
    // The video may close after the scene is gone, so the shop is looked up at that moment;
    // without a shop or its state no gems are paid.
    ads->ShowRewardedVideo([self = Ref<IdleShop>(*this)](bool completed) {
        IdleShop* shop = self.get();
        LogInfo("Closed rewarded from:  -> Completed {}", completed ? "True" : "False");
        if (!completed) {
            LogInfo("Rewarded ad was skipped. The user should NOT be rewarded.");
            return;
        }
        LogInfo("Rewarded ad has completed. The user should be rewarded now.");
        if (!shop || !shop->state) return;
        LogInfo("Rewarded ad has completed. The user should be rewarded now.");
        // Paid and written at once: the watch it spent is stored already.
        shop->state->wallet.GemWalletValue += shop->gift.gemsPerVideo;
        idle::RefreshWallet(shop->state->wallet);
        shop->state->WalletDataSave();
        shop->PlaySound(IdleSound::Gems);
        shop->Changed();
    });
}

void IdleShop::GiveInboxReward(int type) {
    Preferences* p = prefs();
    if (!state || !fight() || !p) return;
    // The rule receives SaveGrants so that it can write the grants before it touches its own
    // record in the store. The sound plays only when it reports a reward given.
    if (idle::GiveReward(inbox, *p, type, *fight(), boostShop, state->boosts, [this] { SaveGrants(); }))
        PlaySound(IdleSound::Collect);
    Changed();
}

void IdleShop::CollectAllInbox() {
    Preferences* p = prefs();
    if (!state || !fight() || !p) return;
    idle::CollectAllRewards(inbox, *p, *fight(), boostShop, state->boosts, [this] { SaveGrants(); });
    PlaySound(IdleSound::Collect);
    Changed();
}

void IdleShop::CollectProgress(int slot) {
    if (!state) return;
    // Changes to the achievement record wait for SaveChanges in LateUpdate, so the wallet with the
    // reward is written first.
    if (idle::AchievementCollectButton(achievements, state->wallet, slot)) {
        // The reward is in the wallet's file at once.
        state->WalletDataSave();
        PlaySound(IdleSound::Collect);
    }
    Changed();
}

void IdleShop::CollectOneShot(int slot) {
    if (!state) return;
    // Nothing is written here: SaveChanges saves the wallet and then the mark once the one-shot
    // record is dirty.
    idle::OneShotCollect(achievements, state->wallet, slot);
    PlaySound(IdleSound::Collect);
    Changed();
}

void IdleShop::CollectCalendarDay(int day) {
    Preferences* p = prefs();
    if (!p || !fight() || !state || !idle::DayOpen(calendar, day)) return;
    // The day's gems, points and purchases are in their files before its mark is stored.
    GiveDayReward(day - 1);
    SaveGrants();
    idle::CollectDay(calendar, *p, day);
}

// Reward types count from 0 and calendar days from 1: day 7 arrives as 6, passes the range check
// and is looked up as day 7 again. The caller saves afterwards; this method only changes the state
// in memory.
void IdleShop::GiveDayReward(int rewardType) {
    idle::Battle* b = fight();
    if (!b || !state) return;
    if (rewardType < 0 || rewardType >= idle::kCalendarDays) {
        LogWarning("Invalid reward type");
        return;
    }
    const idle::DayReward& reward = idle::RewardOfDay(rewardType + 1);
    // The day's gems come first, so that its purchases never leave a negative balance; all of it is granted now,
    // so that leaving the scene loses none of it. Only the purchases' pop-ups follow, one by one.
    state->wallet.GemWalletValue += reward.gems;
    idle::RefreshWallet(state->wallet);
    b->enemies.TempPointsCount += reward.points;
    if (reward.tab != idle::DayTab::None && showShopTab) showShopTab(reward.tab == idle::DayTab::Items);
    // The purchases below all happen at once, but their pop-ups appear in turn. So the shops are
    // copied before the first purchase and after each one: with 3 purchases there are 3 copies in
    // `shown` besides these two.
    const idle::BoostShop boostBefore = boostShop;
    const idle::ArtifactShop artifactBefore = artifacts;
    auto shown = std::make_shared<std::vector<DayPopup>>();
    for (int i = 0; i < reward.times; ++i) {
        switch (reward.purchase) {
            case idle::DayPurchase::DoubleGold:
                idle::PurchaseBoost(boostShop, state->boosts, *b, idle::Boost::DoubleGold);
                break;
            case idle::DayPurchase::DoubleVillage:
                idle::PurchaseBoost(boostShop, state->boosts, *b, idle::Boost::DoubleVillage);
                break;
            case idle::DayPurchase::TimeTravel:
                idle::PurchaseBoost(boostShop, state->boosts, *b, idle::Boost::TimeTravel);
                break;
            case idle::DayPurchase::Artifact0:
                idle::PurchaseArtifact(artifacts, *b, &achievements, 0);
                break;
            case idle::DayPurchase::Artifact1:
                idle::PurchaseArtifact(artifacts, *b, &achievements, 1);
                break;
            case idle::DayPurchase::Single:
                idle::PurchaseHero(summons, *b, &achievements, idle::Summon::Single);
                break;
            case idle::DayPurchase::TenDraw:
                idle::PurchaseHero(summons, *b, &achievements, idle::Summon::TenDraw);
                break;
            case idle::DayPurchase::None:
                break;
        }
        // Keeps both shops as they stand after this purchase; the routine below later reads only
        // their pop-up fields.
        shown->push_back({boostShop, artifacts});
    }
    idle::OneShotCheck(achievements, idle::AchievementSlot::CollectCalendar);
    PlaySound(IdleSound::Collect);
    battle->Changed();
    Changed();
    // A summon is one purchase, its draws handed over by its own pop-up; boosts and artifacts come several to a
    // day, each pop-up in its turn.
    const bool boost = reward.purchase == idle::DayPurchase::DoubleGold ||
                       reward.purchase == idle::DayPurchase::DoubleVillage ||
                       reward.purchase == idle::DayPurchase::TimeTravel;
    const bool artifact =
        reward.purchase == idle::DayPurchase::Artifact0 || reward.purchase == idle::DayPurchase::Artifact1;
    // Summons, and days without a purchase, end here, so a summon keeps the pop-up that its own
    // purchase left.
    if (shown->empty() || !(boost || artifact)) return;
    // Puts the pop-up back to what it was before the grants, so the first one also waits its turn.
    // With 3 purchases and a wait of 2 seconds, they show after 2, 4 and 6 seconds.
    if (boost) ShowBoostPopup(boostShop, boostBefore);
    if (artifact) ShowArtifactPopup(artifacts, artifactBefore);
    // The values go in as parameters and not as captures: parameters are copied into the
    // coroutine, while captures would die with this temporary lambda at the first wait. The shop
    // can vanish during a wait, so the Ref is tested after each one.
    StartRoutine(
        [](Ref<IdleShop> self, std::shared_ptr<std::vector<DayPopup>> popups, float wait, bool boost) -> Routine {
            for (const DayPopup& popup : *popups) {
                co_await Seconds(wait);
                if (!self) co_return;
                if (boost)
                    ShowBoostPopup(self->boostShop, popup.boost);
                else
                    ShowArtifactPopup(self->artifacts, popup.artifact);
                self->PlayPurchaseSound();
                self->Changed();
            }
        }(*this, shown, reward.wait, boost));
}

// Copies only what the pop-up displays. Assigning the whole BoostShop would also bring back old
// lock flags from the time of the copy. A field newly shown by the pop-up has to be added here, or
// it shows the last purchase's value in every pop-up.
void IdleShop::ShowBoostPopup(idle::BoostShop& to, const idle::BoostShop& from) {
    to.DescriptionCountReference = from.DescriptionCountReference;
    to.popupShown = from.popupShown;
    to.EnemyTotalHealthTimeTravel = from.EnemyTotalHealthTimeTravel;
    to.EnemyTotalGoldCoinTimeTravel = from.EnemyTotalGoldCoinTimeTravel;
    to.PlayerFieldCountTimeTravel = from.PlayerFieldCountTimeTravel;
    to.EnemyTotalGoldIncomeTimeTravel = from.EnemyTotalGoldIncomeTimeTravel;
    to.timeTravelVillageGold = from.timeTravelVillageGold;
}

// Leaves the artifacts' lock flags as they are now, for the same reason as with boosts.
void IdleShop::ShowArtifactPopup(idle::ArtifactShop& to, const idle::ArtifactShop& from) {
    to.CollectCountButtonReference = from.CollectCountButtonReference;
    to.popupShown = from.popupShown;
}

void IdleShop::AcceptPrestige() {
    idle::Battle* b = fight();
    if (!b || !state || !prestigeEnabled) return;
    prestigeGranted = idle::PrestigeAccept(*b, state->Bonuses());
    idle::ReportOnce(achievements, idle::AchievementSlot::FirstPrestige);
    idle::OneShotCheck(achievements, idle::AchievementSlot::FirstPrestige);
    // Works the flag out again from the points as they stand after accepting, so a second press
    // before the next Update is judged by those.
    idle::PrestigeCheckAcceptButton(b->enemies.TempPointsCount, prestigeEnabled);
    PlaySound(IdleSound::Prestige);
    battle->Changed();
    Changed();
}

// Everything stored goes before the scene loads again, so that the new scene finds no old records
// to read. Save follows DeleteAll to write the emptied store out.
void IdleShop::ResetData() {
    if (state) state->DeleteFiles();
    if (battle) battle->DeleteFiles();
    if (Preferences* p = prefs()) {
        p->DeleteAll();
        p->Save();
    }
    world().LoadScene(kIdleScene);
}

// Only flips and stores the flag, because Update applies it to both tracks every frame. The sound
// sources have no such step, which is why ToggleSounds applies its flag itself.
void IdleShop::ToggleMusic() {
    mute.isMuted = !mute.isMuted;
    if (Preferences* p = prefs()) idle::SaveMuteState(mute, *p);
    Changed();
}

void IdleShop::ToggleSounds() {
    mute.isMutedSounds = !mute.isMutedSounds;
    ApplySoundMute();
    if (Preferences* p = prefs()) idle::SaveMuteState(mute, *p);
    Changed();
}

void IdleShop::SetLanguage(const std::string& code) {
    if (Localization* texts = world().services().Get<Localization>()) texts->SelectLocale(code);
    Changed();
}

void IdleShop::OpenStore() {
    const AppSettings* settings = world().services().Get<AppSettings>();
    if (!settings) return;
    const idle::StoreLinks links =
        idle::StoreLinksFor(settings->storePackageId, settings->storeAppLink, settings->storeWebAddress);
    // The web address is the second choice, used when the app link is empty or fails to open. With
    // both empty nothing happens.
    if (links.app.empty() || !OpenLink(links.app))
        if (!links.web.empty()) OpenLink(links.web);
}

void IdleShop::OpenCommunity() {
    if (const AppSettings* settings = world().services().Get<AppSettings>();
        settings && !settings->communityUrl.empty())
        OpenLink(settings->communityUrl);
}

// Completing works on the wallet, so the grants are saved before the tutorial's own state.
// SkipTutorial leaves the wallet alone and stores only that state.
void IdleShop::CompleteTutorial() {
    if (!state) return;
    idle::CompletedTutorial(tutorial, state->wallet);
    SaveGrants();
    if (Preferences* p = prefs()) idle::SaveTutorial(tutorial, *p);
    if (closeTutorialViews) closeTutorialViews();
    Changed();
}

void IdleShop::SkipTutorial() {
    idle::SkipTutorial(tutorial);
    if (Preferences* p = prefs()) idle::SaveTutorial(tutorial, *p);
    if (closeTutorialViews) closeTutorialViews();
    Changed();
}

void IdleShop::SetName(const std::string& name) {
    if (state) state->profile.PlayerNameStringValue = name;
    Changed();
}

// Numbers outside AvatarCollection are ignored, so the stored avatar can be used as an index into
// it.
void IdleShop::SetAvatar(int avatar) {
    if (!state || avatar < 0 || size_t(avatar) >= state->profile.AvatarCollection.size()) return;
    state->profile.PlayerAvatarCount = avatar;
    Changed();
}

// The gem balance is compared besides the version because the wallet can change without a call to
// the shop's Changed. Both values are noted before the redraw, so a change made by the redraw
// itself is drawn on the next frame. With `always` set the view redraws every frame.
void ShopRedraw::LateUpdate() {
    IdleShop* s = shop.get();
    if (!s || !redraw) return;
    if (!always && s->version == seen_ && s->gems() == seenGems_) return;
    seen_ = s->version;
    seenGems_ = s->gems();
    redraw();
}

namespace shop_ui {
// The button fills `at` completely, so its size and place are set on that node.
kit::ButtonParts Chunky(Node& at, std::string name, std::string text, kit::Tone tone, std::function<void()> onClick) {
    kit::ButtonParts parts = kit::ChunkyButton(at, std::move(name), std::move(text), tone, std::move(onClick));
    parts.node->Stretch();
    return parts;
}

// The redraw belongs to a component on `node`, so it depends on that node and not on the shop to
// run.
void OnChange(Node& node, IdleShop& shop, std::function<void()> redraw) {
    auto& r = node.Add<ShopRedraw>();
    r.shop = shop;
    r.redraw = std::move(redraw);
}

namespace {
// The texts handed out while the views are built, with their keys; the build runs on the main thread.
std::map<std::string, std::string>& KeptTexts() {
    // One map for the whole run, so entries from earlier builds of the scene stay in it.
    static std::map<std::string, std::string> texts;
    return texts;
}

// Finds a text's key by the words it shows, so only texts set to exactly what Tk returned are
// matched; one with a number formatted into it stays as it is. A node that already has Localized
// keeps its own key. The search goes through all children, hidden ones included.
void Follow(Node& node, const std::map<std::string, std::string>& texts) {
    if (Text* text = node.Get<Text>(); text && !node.Get<kit::Localized>())
        if (auto it = texts.find(text->text()); it != texts.end()) kit::Localize(*text, it->second);
    for (size_t i = 0; i < node.childCount(); ++i) Follow(node.child(i), texts);
}
}  // namespace

std::string Tk(const Component& from, const std::string& key) {
    std::string text = kit::Tr(from, key);
    // emplace keeps an existing entry, so when two keys have the same words in the current
    // language, the key asked for first is the one used.
    KeptTexts().emplace(text, key);
    return text;
}

// Must run after the views under `root` are built, since it looks only at the texts that are there
// at that moment.
void FollowLanguage(Node& root) {
    Follow(root, KeptTexts());
}
}  // namespace shop_ui

}  // namespace zirra
