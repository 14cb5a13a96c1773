#pragma once

// What the battle and team views of the `idle` scene share: the component that owns the battle, its content and
// its six save files, and the builders of each view. A view reads the battle through `IdleBattle` and redraws
// when its `version` or the gold has moved.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "idle/battle/battle.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/field_attack.h"
#include "scenes/kit/look.h"

namespace zirra {

struct IdleScene;
class IdleState;
class World;
class Text;
class Button;

// Owns the idle game's battle for the scene's lifetime and runs its timers every frame. Its six files are the
// scene state's areas, loaded after the profile and the wallet and saved, reloaded and deleted with the other
// five. Battle tables that cannot be read leave the battle still: its files are then neither read nor written,
// so that a save outlives the damage.
class IdleBattle final : public Component {
public:
    // The battle pays into the state's wallet and village and reads its prestige points and double-gold switch.
    explicit IdleBattle(IdleState& state);
    // Reads the content, sets the battle up from it and hands its six files to the state, before the views are
    // built over it; the state reads the saves when the scene starts.
    void Prepare(World& world);
    // The battle tables could not be read: the battle does not run and the views say so.
    bool refused() const { return refused_; }

    idle::BattleContent content;
    idle::Battle battle;
    // Bumped by every change a view must redraw for; the frame's own countdowns do not bump it.
    uint64_t version = 1;
    void Changed() { ++version; }

    // What the rest of the scene hears: the gold or the damage changed (the wallet bar redraws), and a bonus the
    // village's prices or incomes read changed (talents, artifacts, equipment; the village re-prices).
    std::function<void()> onWallet;
    std::function<void()> onVillageBonus;
    // A view changed the battle: the views redraw, and the wallet bar and the village hear of it.
    void Changed(bool villageBonus) {
        Changed();
        if (onWallet) onWallet();
        if (villageBonus && onVillageBonus) onVillageBonus();
    }

    // Opens the pop-up of a used team slot; the team view sets it, the battle view's slot cards call it.
    std::function<void(int slot)> openSlot;

    // The slot views' own steps. Each view that draws the slots adds how it puts a slot's pictures back to their
    // defaults; `ResetDefaultImage` runs them all.
    std::vector<std::function<void(int slot)>> defaultImages;
    void ResetDefaultImage(int slot);
    // 0.1 s later, the slot views redraw and the slots refresh.
    void LoadAnimation();
    // The label a removal hides while the roster settles, and its return 0.1 s later.
    Ref<Node> LabelCollectedContent;
    void DelayLabelDisplay();

    // What the field plays when the battle moves.
    std::function<void(const idle::Kill&)> onKill;
    std::function<void()> onWaveLost;

    // The heroes' attack clips. Each used slot's clip plays at its hero's speed, capped as an animator plays it,
    // and fires one attack event per loop; so does the main hero's. While the field shows, an event throws a
    // projectile (`onThrow`, slot -1 for the main hero) that hits when it reaches the enemy; while it does not, a
    // slot's event hits at once, so that the fight goes on behind the other views.
    bool fieldShown = false;
    std::function<void(int slot)> onThrow;
    std::array<float, idle::kSlotCount> clips{};
    float mainClip = 0;

    // Seconds into each skill's effect, below 0 while it does not play. At its end the effect's end step runs
    // and `onSkillEnd` hears the damage it took.
    static constexpr std::array<float, idle::kSkillCount> kEffectSeconds{0.8f, 1.2f, 0.9f, 1.0f};
    std::array<float, idle::kSkillCount> effectTime{-1, -1, -1, -1};
    std::function<void(idle::Skill, float damage)> onSkillEnd;

    // Saves every file of the scene through the state.
    void SaveAll();
    // The data reset: deletes every file of the scene through the state, and nothing is saved again on the way out
    // of the scene.
    void DeleteFiles();
    float gold() const { return battle.wallet ? battle.wallet->GoldWalletValue : 0; }
    // Starts skill `id` with its effect; false while it cools down or before its talent page is bought.
    bool UseSkill(int id);
    // A landed projectile of slot `slot`.
    idle::Hit Hit(int slot);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SaveThrough(IdleState& state);
    void AfterLoad();
    void PlayClips(float seconds);
    void PlayEffects(float seconds);

    int keptFrameRate_ = 0, keptVSync_ = 0;  // the game's pace before the scene
    bool prepared_ = false;
    bool loaded_ = false;
    bool refused_ = false;
    Ref<IdleState> state_;  // the scene's state, which keeps the files
};

// Redraws its part of a view whenever the battle's version or the gold has moved, while the view shows.
class BattleRedraw final : public Component {
public:
    Ref<IdleBattle> state;
    std::function<void()> redraw;
    void Force() { seenVersion_ = 0; }

protected:
    void OnEnable() override { Force(); }
    void LateUpdate() override;

private:
    uint64_t seenVersion_ = 0;
    float seenGold_ = -1;
};

// Views and their parts.
void BuildBattleField(IdleScene& idle, IdleBattle& state);
void BuildTeamView(IdleScene& idle, IdleBattle& state);

namespace battle_ui {

// A child of `parent` placed by anchors and offsets (left, bottom) to (right, top).
Node& Place(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {0, 0},
            Vec2 offsetMax = {0, 0});
// A child of fixed size whose centre stands at `position` from the anchor point `anchor`.
Node& Box(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
// A vertical scroll list over `parent`: returns its content, whose height the caller sets.
Node& ScrollList(Node& parent, std::string name);
// A roster card's colour of each rarity; a team slot's; a hero pop-up's disc.
Color RarityColor(idle::SubHeroType rarity);
Color SlotRarityColor(idle::SubHeroType rarity);
Color DiscRarityColor(idle::SubHeroType rarity);
// The rarity's word in the player's language.
std::string RarityName(const Node& from, idle::SubHeroType rarity);
// "★★★☆☆".
std::string Stars(int stars);
// The slots' four cards with level-up buttons, and the four buy-mode buttons, as the battle and the team views
// show them. `onSlot` opens a used slot's pop-up (none on the battle view).
void BuildSlotCards(Node& parent, IdleBattle& state, std::function<void(int)> onSlot);
void BuildBuyModes(Node& parent, IdleBattle& state);

}  // namespace battle_ui

}  // namespace zirra
