#include "scenes/idle/idle_state.h"

#include "engine/data/folders.h"
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "framework/save/save_storage.h"
#include "idle/economy/building_table.h"
#include "idle/economy/date_quit.h"
#include "idle/economy/save_tables.h"
#include "idle/economy/village_away.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_save.h"
#include "idle/economy/village_stages.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra {
namespace {

// The idle game's files on the game's durable storage.
class StorageSaveStore final : public idle::SaveStore {
public:
    explicit StorageSaveStore(SaveStorage& storage) : storage_(storage) {}
    bool Write(const std::string& path, std::string_view bytes) override { return storage_.Write(path, bytes); }
    std::optional<std::string> Read(const std::string& path) override {
        if (!storage_.Exists(path)) return std::nullopt;
        // A file that is there but cannot be read is no first run: it reads as text no record has, and is set
        // aside before anything is written over it; one that cannot even be set aside the storage keeps, refusing
        // every save to it.
        return storage_.Read(path).value_or(std::string());
    }
    void SetAside(const std::string& path) override { storage_.SetAside(path); }
    void Remove(const std::string& path) override { storage_.Remove(path); }

private:
    SaveStorage& storage_;
};

constexpr float kDelayedRefreshSeconds = 0.1f;

}  // namespace

idle::VillageBonuses IdleState::Bonuses() const {
    idle::VillageBonuses bonuses;
    if (lendBonuses) lendBonuses(bonuses);
    bonuses.ActivateDoubleVillageIncomeCondition = boosts.ActivateDoubleVillageIncomeCondition;
    return bonuses;
}

void IdleState::AddArea(idle::SaveArea area, Bind live, std::function<void()> firstRun, std::function<void()> refresh) {
    const DataFolder* folder = world().services().Get<DataFolder>();
    SaveStorage* storage = world().services().Get<SaveStorage>();
    if (!store_ && storage) store_ = std::make_unique<StorageSaveStore>(*storage);
    // Without a data folder nothing is read or written.
    auto manager = std::make_unique<idle::SaveManager>(area, folder ? store_.get() : nullptr,
                                                       folder ? folder->path : std::string());
    areas_.push_back({area, std::move(manager), std::move(live), std::move(firstRun), std::move(refresh)});
}

void IdleState::LoadContent(World& world) {
    achievements = idle::FirstRunAchievements();  // scene values for whatever the file lacks
    if (const ContentFolder* content = world.services().Get<ContentFolder>(); content && !content->path.empty()) {
        auto file = content->path / "idle" / "buildings.json";
        if (auto text = ReadWholeFile(file))
            if (auto table = idle::ParseBuildingTable(*text, file.string())) buildings = std::move(*table);
    }
    if (buildings.empty())
        LogError("[idle] The village has no building table; its buildings cost nothing and pay nothing");
    village = idle::NewVillage(buildings);
    wallet.GoldWalletValue = idle::kFirstRunGold;

    using namespace idle;
    AddArea(
        SaveArea::Profile, [this] { return idle::Bind(ProfileFields<IdleProfile>(), profile); },
        [this] { profile.PointsValue = 4; });
    AddArea(
        SaveArea::Wallet, [this] { return idle::Bind(WalletFields<Wallet>(), wallet); },
        [this] { wallet.GoldWalletValue = kFirstRunGold; }, [this] { RefreshWallet(wallet); });
    AddArea(
        SaveArea::Village, [this] { return idle::Bind(VillageFields(), village); }, {},
        [this] { ManualMarketValueCheckUpdate(village); });
    AddArea(
        SaveArea::Boosts, [this] { return idle::Bind(BoostFields<IdleBoosts>(), boosts); }, {},
        [this] { CheckOfflineEarnings(); });
    AddArea(
        SaveArea::Achievements, [this] { return idle::Bind(AchievementFields<IdleAchievements>(), achievements); },
        [this] { achievements = idle::FirstRunAchievements(); });
}

void IdleState::Awake() {
    // The time away is read before the rest of the village starts.
    if (const Preferences* prefs = world().services().Get<Preferences>()) {
        const Clock& clock = world().clock();
        village.OfflineTimeValue =
            idle::TimeAway(prefs->GetString(idle::kDateQuitKey), clock.Now() + clock.UtcOffset());
    }
}

void IdleState::Start() {
    LoadAll(false);
}

void IdleState::LoadAll(bool resume) {
    // The profile and the wallet first: the talents' first run reads the profile's points, and the other areas'
    // refreshes read the gold.
    std::vector<Area*> order;
    for (idle::SaveArea first : {idle::SaveArea::Profile, idle::SaveArea::Wallet})
        for (Area& area : areas_)
            if (area.area == first) order.push_back(&area);
    for (Area& area : areas_)
        if (area.area != idle::SaveArea::Profile && area.area != idle::SaveArea::Wallet) order.push_back(&area);
    for (Area* each : order) {
        Area& area = *each;
        auto live = area.live();
        idle::LoadOutcome outcome =
            resume ? area.manager->Resume(live, area.firstRun) : area.manager->LoadFile(live, area.firstRun);
        // Only a wallet that was just made refreshes among the new files; a kept or unreadable one stays as it is.
        if (outcome == idle::LoadOutcome::Loaded ||
            (outcome == idle::LoadOutcome::Created && area.area == idle::SaveArea::Wallet))
            Refresh(area);
    }
    loaded_ = true;
    for (const auto& after : afterLoad) after();
}

void IdleState::Refresh(Area& area) {
    if (!area.refresh) return;
    if (!idle::kSaveAreas[int(area.area)].delayedRefresh) return area.refresh();
    auto refresh = area.refresh;
    StartRoutine([](std::function<void()> refresh) -> Routine {
        co_await Seconds(kDelayedRefreshSeconds);
        refresh();
    }(std::move(refresh)));
}

void IdleState::SaveAll() {
    if (deleted_ || !loaded_) return;
    for (Area& area : areas_) area.manager->SaveFile(area.live());
    sinceSave_ = 0;
}

void IdleState::WalletDataSave() {
    SaveArea(idle::SaveArea::Wallet);
}

void IdleState::SaveArea(idle::SaveArea which) {
    if (deleted_ || !loaded_) return;
    for (Area& area : areas_)
        if (area.area == which) area.manager->SaveFile(area.live());
}

void IdleState::CheckSubHeroLevelPurchase() {
    for (const auto& check : purchaseChecks) check();
}

void IdleState::DeleteFiles() {
    deleted_ = true;
    for (Area& area : areas_) area.manager->DeleteFile();
}

void IdleState::CheckOfflineEarnings() {
    idle::OfflineEarningFirstCheck(village, boosts.ActivateOfflineEarningsCondition);
    // The boost may have switched off with its budget spent.
    if (refreshBoostButtons) refreshBoostButtons();
}

void IdleState::DisableOfflineEarnings() {
    idle::DisableOfflineEarnings(village, boosts.ActivateOfflineEarningsCondition);
    if (refreshBoostButtons) refreshBoostButtons();
}

float IdleState::TimeTravel() {
    // The total it leaves is cleared a moment later by the frame's watch, as for a time travel from the shop.
    return idle::TimeTravelActivate(village, wallet);
}

void IdleState::CollectOffline() {
    float paid = idle::OfflineCollectButton(village, wallet);
    if (onGoldEarned) onGoldEarned(paid);
}

void IdleState::Update() {
    float paid = idle::UpdateVillage(village, time().deltaTime, wallet, Bonuses());
    if (paid > 0 && onGoldEarned) onGoldEarned(paid);
    // A time travel's total stands for a moment, whoever paid it (the boost shop, a calendar day, a chest), and is
    // then cleared, so the next one counts from nothing.
    if (village.TotalTimeTravelEarningsCoinValue > 0 && !timeTravelClearing_) {
        timeTravelClearing_ = true;
        StartRoutine([](Ref<IdleState> self) -> Routine {
            co_await Seconds(kDelayedRefreshSeconds);
            if (!self) co_return;
            self->village.TotalTimeTravelEarningsCoinValue = 0;
            self->timeTravelClearing_ = false;
        }(*this));
    }
    sinceSave_ += time().unscaledDeltaTime;
    if (sinceSave_ >= idle::kAutosaveSeconds) SaveAll();
}

void IdleState::WriteDateQuit() {
    if (deleted_ || !boosts.ActivateOfflineEarningsCondition) return;
    Preferences* prefs = world().services().Get<Preferences>();
    if (!prefs) return;
    const Clock& clock = world().clock();
    std::string now = idle::DateQuitText(clock.Now() + clock.UtcOffset());
    prefs->SetString(idle::kDateQuitKey, now);
    LogInfo("[MarketManagerScript] {} {}", idle::kDateQuitKey, now);
    prefs->Save();
}

void IdleState::Leave() {
    WriteDateQuit();
    SaveAll();
}

void IdleState::OnPause(bool paused) {
    if (paused) return Leave();
    if (loaded_ && !deleted_) LoadAll(true);
}

void IdleState::OnFocus(bool focused) {
    if (!focused) Leave();
}

void IdleState::OnQuit() {
    Leave();
}

void IdleState::OnDestroy() {
    // Leaving the scene, as quitting does.
    Leave();
}

}  // namespace zirra
