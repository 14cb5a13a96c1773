// The battle's owner: its content read at the start, its six files (and the wallet's, when the scene lends no
// wallet) loaded before the first frame and saved every few seconds, and one frame of its timers per frame.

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
#include "idle/economy/save_tables.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_state.h"

namespace zirra {

namespace {

// The idle game's files on the player's disk, written all or nothing into a folder made on the first write.
class DiskStore final : public idle::SaveStore {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        if (auto folder = std::filesystem::path(path).parent_path(); !folder.empty() && !PathExists(folder))
            MakeFolders(folder);
        return WriteDurable(path, bytes);
    }
    // Through the durable read: a file above the size a save may hold is set aside unread, like the other saves.
    std::optional<std::string> Read(const std::string& path) override {
        std::optional<std::string> bytes;
        ReadDurable(path, [&bytes](std::string_view read) {
            bytes = std::string(read);
            return true;
        });
        return bytes;
    }
    void SetAside(const std::string& path) override {
        ReadDurable(path, [](std::string_view) { return false; });
    }
    void Remove(const std::string& path) override { RemovePath(path); }
};

const idle::SaveTable<idle::Wallet>& WalletSaveFields() {
    static const idle::SaveTable<idle::Wallet> table = idle::WalletFields<idle::Wallet>();
    return table;
}

// The slot views' short waits.
constexpr float kSlotViewDelaySeconds = 0.1f;

constexpr std::array<idle::SaveArea, 6> kBattleAreas{idle::SaveArea::Heroes,    idle::SaveArea::Talents,
                                                     idle::SaveArea::Artifacts, idle::SaveArea::EnemyWaves,
                                                     idle::SaveArea::MainHero,  idle::SaveArea::Equipment};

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

IdleBattle::IdleBattle(idle::Wallet* wallet, idle::Village* village, float* points, const bool* doubleGold)
    : ownsWallet_(wallet == nullptr),
      lentWallet_(wallet),
      lentVillage_(village),
      lentPoints_(points),
      lentDoubleGold_(doubleGold) {}

std::vector<std::vector<idle::SaveSlot>> IdleBattle::Files() {
    std::vector<std::vector<idle::SaveSlot>> files{idle::Bind(idle::HeroSaveFields(), battle.heroes),
                                                   idle::Bind(idle::TalentSaveFields(), battle.talents),
                                                   idle::Bind(idle::ArtifactSaveFields(), battle.artifacts),
                                                   idle::Bind(idle::EnemySaveFields(), battle.enemies),
                                                   idle::Bind(idle::MainHeroSaveFields(), battle.mainHero),
                                                   idle::Bind(idle::InventorySaveFields(), battle.inventory)};
    if (ownsWallet_) files.push_back(idle::Bind(WalletSaveFields(), *battle.wallet));
    return files;
}

void IdleBattle::Prepare(World& world) {
    if (prepared_) return;
    prepared_ = true;
    if (auto parsed = ReadContent(world))
        content = std::move(*parsed);
    else
        refused_ = true;
    idle::Wallet& wallet = lentWallet_ ? *lentWallet_ : ownWallet_;
    idle::Village& village = lentVillage_ ? *lentVillage_ : ownVillage_;
    battle = idle::NewBattle(content, wallet, village, lentPoints_ ? *lentPoints_ : points_,
                             lentDoubleGold_ ? *lentDoubleGold_ : doubleGold_, world.random());
}

void IdleBattle::SaveThrough(IdleState& state) {
    if (state_) return;
    state_ = state;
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

void IdleBattle::Start() {
    // Handed to a state after it was added, the battle leaves the loading to it.
    if (!state_) Load(false);
}

void IdleBattle::Load(bool resume) {
    const DataFolder* data = world().services().Get<DataFolder>();
    if (!data || refused_) return;
    if (!store_) {
        store_ = std::make_unique<DiskStore>();
        for (idle::SaveArea area : kBattleAreas) managers_.emplace_back(area, store_.get(), data->path);
        if (ownsWallet_) managers_.emplace_back(idle::SaveArea::Wallet, store_.get(), data->path);
    }
    auto files = Files();
    auto firstRun = [this](size_t i) -> std::function<void()> {
        if (i == kBattleAreas.size()) return [this] { battle.wallet->GoldWalletValue = idle::kFirstRunGold; };
        if (kBattleAreas[i] == idle::SaveArea::Talents)
            return [this] { battle.talents.TalentPointValue = battle.PointsValue ? *battle.PointsValue : 0; };
        return {};
    };
    // The wallet comes first: the battle's refresh after loading reads the gold.
    std::vector<size_t> order;
    if (ownsWallet_) order.push_back(kBattleAreas.size());
    for (size_t i = 0; i < kBattleAreas.size(); ++i) order.push_back(i);
    for (size_t i : order)
        resume ? managers_[i].Resume(files[i], firstRun(i)) : managers_[i].LoadFile(files[i], firstRun(i));
    AfterLoad();
}

void IdleBattle::AfterLoad() {
    idle::AfterBattleLoaded(battle);
    idle::RefreshWallet(*battle.wallet);
    loaded_ = true;
    Changed();
}

void IdleBattle::SaveAll() {
    if (state_) return state_->SaveAll();
    if (!loaded_) return;
    auto files = Files();
    for (size_t i = 0; i < managers_.size() && i < files.size(); ++i) managers_[i].SaveFile(files[i]);
    sinceSave_ = 0;
}

void IdleBattle::DeleteFiles() {
    if (state_) return state_->DeleteFiles();
    for (idle::SaveManager& manager : managers_) manager.DeleteFile();
    loaded_ = false;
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
    if (state_) return;
    sinceSave_ += time().unscaledDeltaTime;
    if (sinceSave_ >= idle::kAutosaveSeconds) SaveAll();
}

// With a state, the state saves and reloads every file at these moments, the battle's among them.
void IdleBattle::OnPause(bool paused) {
    if (state_) return;
    if (paused)
        SaveAll();
    else if (loaded_)
        Load(true);
}

void IdleBattle::OnFocus(bool focused) {
    if (!state_ && !focused) SaveAll();
}

void IdleBattle::OnQuit() {
    if (!state_) SaveAll();
}

void IdleBattle::OnDestroy() {
    if (!state_) SaveAll();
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
