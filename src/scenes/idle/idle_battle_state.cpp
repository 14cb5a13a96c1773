// The battle's owner: its content read at the start, its six files handed to the scene's state, and one frame of
// its timers per frame.

#include <array>

#include "engine/data/folders.h"
#include "engine/time.h"
#include "engine/world.h"
#include "idle/battle/battle_frame.h"
#include "idle/battle/battle_save.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/heroes.h"
#include "idle/battle/main_hero.h"
#include "idle/battle/skills.h"
#include "idle/battle/talents.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_state.h"

namespace zirra {

namespace {

// The slot views' short waits.
constexpr float kSlotViewDelaySeconds = 0.1f;

std::optional<idle::BattleContent> ReadContent(World& world) {
    const ContentFolder* folder = world.services().Get<ContentFolder>();
    if (!folder || folder->path.empty()) {
        LogError("The battle has no content folder to read");
        return std::nullopt;
    }
    std::array<std::string, 6> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto text = ReadWholeFile(folder->path / "idle" / std::string(idle::kBattleContentFiles[i]));
        if (!text) {
            LogError("The battle's table {} cannot be read", idle::kBattleContentFiles[i]);
            return std::nullopt;
        }
        texts[i] = std::move(*text);
    }
    return idle::ParseBattleContent({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
}

}  // namespace

IdleBattle::IdleBattle(IdleState& state) : state_(state) {}

void IdleBattle::Prepare(World& world) {
    if (prepared_) return;
    prepared_ = true;
    if (auto parsed = ReadContent(world))
        content = std::move(*parsed);
    else
        refused_ = true;
    IdleState& state = *state_;
    battle = idle::NewBattle(content, state.wallet, state.village, state.profile.PointsValue,
                             state.boosts.ActivateDoubleGoldIncomeCondition, world.random());
    SaveThrough(state);
}

// Each of the six files becomes one of the state's areas: the state loads, saves and reloads them with its own.
void IdleBattle::SaveThrough(IdleState& state) {
    if (refused_) {
        LogError("[idle] The battle's tables were refused: its files are neither read nor written");
        return;
    }
    // Each area binds its own record; the state loads the profile and the wallet before them, so the talents'
    // first run takes the points the profile holds.
    auto add = [&](idle::SaveArea area, auto table, auto& record, std::function<void()> firstRun = {},
                   std::function<void()> refresh = {}) {
        state.AddArea(
            area, [table, &record] { return idle::Bind(table(), record); }, std::move(firstRun), std::move(refresh));
    };
    add(idle::SaveArea::Heroes, idle::HeroSaveFields, battle.heroes);
    add(
        idle::SaveArea::Talents, idle::TalentSaveFields, battle.talents,
        [this] { battle.talents.TalentPointValue = battle.PointsValue ? *battle.PointsValue : 0; },
        // The talent tree is drawn again a moment after its file is read, and the main hero's damage with it.
        [this] {
            idle::ManualUpdateDPS(battle);
            Changed(false);
        });
    add(idle::SaveArea::Artifacts, idle::ArtifactSaveFields, battle.artifacts);
    add(idle::SaveArea::EnemyWaves, idle::EnemySaveFields, battle.enemies);
    add(idle::SaveArea::MainHero, idle::MainHeroSaveFields, battle.mainHero);
    add(idle::SaveArea::Equipment, idle::InventorySaveFields, battle.inventory);
    state.afterLoad.push_back([this] { AfterLoad(); });
    // The slots' and the main hero's level buttons follow the gold; a check with the gold where it was redraws nothing.
    state.purchaseChecks.push_back([this, checked = -1.f]() mutable {
        if (gold() == checked) return;
        checked = gold();
        Changed();
    });
}

void IdleBattle::Awake() {
    Prepare(world());
    // The battle sets its own pace while it runs, and gives the game's back when it ends.
    Time& clock = world().time();
    keptFrameRate_ = clock.targetFrameRate;
    keptVSync_ = clock.vSyncCount;
    clock.vSyncCount = 0;
    clock.targetFrameRate = battle.skills.CPUMaxSpeed;
}

void IdleBattle::AfterLoad() {
    idle::AfterBattleLoaded(battle);
    idle::RefreshWallet(*battle.wallet);
    loaded_ = true;
    Changed();
}

void IdleBattle::SaveAll() {
    if (state_) state_->SaveAll();
}

void IdleBattle::DeleteFiles() {
    if (state_) state_->DeleteFiles();
}

void IdleBattle::ResetDefaultImage(int slot) {
    if (slot < 0 || slot >= idle::kSlotCount) return;
    for (const auto& reset : defaultImages) reset(slot);
}

void IdleBattle::LoadAnimation() {
    StartRoutine([](Ref<IdleBattle> self) -> Routine {
        co_await Seconds(kSlotViewDelaySeconds);
        if (!self) co_return;
        self->Changed();
        idle::RefreshSlots(self->battle);
    }(*this));
}

void IdleBattle::DelayLabelDisplay() {
    StartRoutine([](Ref<IdleBattle> self) -> Routine {
        co_await Seconds(kSlotViewDelaySeconds);
        if (self && self->LabelCollectedContent) self->LabelCollectedContent->SetActive(true);
    }(*this));
}

bool IdleBattle::UseSkill(int id) {
    if (id < 0 || id >= idle::kSkillCount || !idle::SkillAvailable(battle.talents, idle::Skill(id))) return false;
    if (!idle::SkillActivate(battle, id)) return false;
    effectTime[size_t(id)] = 0;
    idle::RefreshSlots(battle);
    Changed(false);
    return true;
}

idle::Hit IdleBattle::Hit(int slot) {
    idle::Hit hit = idle::SlotHit(battle, slot);
    if (hit.kill.happened) {
        idle::RefreshWallet(*battle.wallet);
        Changed(false);
        if (onKill) onKill(hit.kill);
    }
    return hit;
}

void IdleBattle::PlayClips(float seconds) {
    const idle::Heroes& h = battle.heroes;
    for (int s = 0; s < idle::kSlotCount; ++s) {
        if (!h.SubHeroActiveHeroConditionCollection[s]) {
            clips[s] = 0;
            continue;
        }
        clips[s] += seconds * std::min(h.SubHeroAnimatorAttackSpeed[s], idle::kAnimatorSpeedCap);
        if (clips[s] < 1) continue;
        clips[s] -= 1;
        if (fieldShown && onThrow)
            onThrow(s);
        else
            Hit(s);
    }
    mainClip += seconds * battle.mainHero.animatorSpeed;
    if (mainClip >= 1) {
        mainClip -= 1;
        // The main hero's hit deals nothing: only the field shows it.
        if (fieldShown && onThrow) onThrow(-1);
    }
}

void IdleBattle::PlayEffects(float seconds) {
    for (int i = 0; i < idle::kSkillCount; ++i) {
        float& t = effectTime[size_t(i)];
        if (t < 0) continue;
        t += seconds;
        if (t < kEffectSeconds[size_t(i)]) continue;
        t = -1;
        battle.skills.effectShown[size_t(i)] = false;
        const float damage = idle::EndSkillEffect(battle, idle::Skill(i));
        Changed();
        if (onSkillEnd) onSkillEnd(idle::Skill(i), damage);
    }
}

void IdleBattle::Update() {
    // Nothing moves before the files are read, nor at all when the tables were refused.
    if (!loaded_) return;
    if (world().time().targetFrameRate != battle.skills.CPUMaxSpeed)
        world().time().targetFrameRate = battle.skills.CPUMaxSpeed;
    const float seconds = time().deltaTime;
    PlayClips(seconds);
    PlayEffects(seconds);
    const bool screaming = battle.talents.ScaryScreamSkillActivate, icy = battle.talents.IceSpikeSkillActivate;
    if (idle::BattleFrame(battle, seconds)) {
        Changed();
        if (onWaveLost) onWaveLost();
    }
    if (battle.heroes.maxIsSelected || screaming != battle.talents.ScaryScreamSkillActivate ||
        icy != battle.talents.IceSpikeSkillActivate)
        Changed();
}

// The state saves every file on the way out; the battle only gives the game its pace back.
void IdleBattle::OnDestroy() {
    if (keptFrameRate_ > 0) {
        world().time().targetFrameRate = keptFrameRate_;
        world().time().vSyncCount = keptVSync_;
    }
}

void BattleRedraw::LateUpdate() {
    IdleBattle* s = state.get();
    if (!s || !redraw) return;
    if (s->version == seenVersion_ && s->gold() == seenGold_) return;
    seenVersion_ = s->version;
    seenGold_ = s->gold();
    redraw();
}

}  // namespace zirra
