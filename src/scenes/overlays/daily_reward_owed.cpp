#include "scenes/overlays/daily_reward_owed.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "home/reward_granted_popup.h"
#include "platform/log.h"

namespace zirra::overlays {

namespace {

CurrencyManager* Currencies() {
    return CurrencyManager::Exists() ? CurrencyManager::Instance() : nullptr;
}

// Writes the currency file; what is still owed (keys in flight) is settled first, so the file never holds half an
// exchange.
void SaveCurrencies(World& world) {
    OwedLedger::SettleAllIn(world);
    if (SaveManager::Exists())
        if (CurrencyManager* currencies = Currencies()) SaveManager::Instance()->Save(*currencies);
}

// The coins are in memory already: the amount they make is written first, then the currency file, then the debt
// is struck. A cut between the first two leaves the amount unreached; one after the second finds it reached.
void StrikePaid(World& world, Preferences& store) {
    OwedLedger::SettleAllIn(world);
    CurrencyManager* currencies = Currencies();
    if (!currencies) return;
    store.SetInt(kOwedDaySevenPaidKey, currencies->GetAmount("coins"));
    store.Save();
    SaveCurrencies(world);
    store.DeleteKey(kOwedDaySevenKey);
    store.DeleteKey(kOwedDaySevenPaidKey);
    store.Save();
}

int PlainCoins(int index) {
    const home::RewardRow* row = home::RewardFor(index);
    return row ? row->coins : 0;
}

// Pays the plain amount straight into the currency store.
void PayPlain(World& world, Preferences& store, int index) {
    CurrencyManager* currencies = Currencies();
    if (!currencies) return;
    currencies->Give("coins", PlainCoins(index));
    StrikePaid(world, store);
}

}  // namespace

void OweDaySeven(Preferences& store, int index) {
    store.SetInt(kOwedDaySevenKey, index);
    store.DeleteKey(kOwedDaySevenPaidKey);
}

void OfferDaySeven(World& world) {
    Preferences* store = world.services().Get<Preferences>();
    if (!store || !store->HasKey(kOwedDaySevenKey)) return;
    const int index = store->GetInt(kOwedDaySevenKey);
    PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
    GameManager* hub = GameManager::Instance();
    auto* popup =
        popups ? dynamic_cast<home::RewardGrantedPopup*>(popups->GetPopupById(home::kRewardGrantedPopup)) : nullptr;
    if (!hub || !popup) {
        PayPlain(world, *store, index);
        return;
    }
    hub->indexReward_Granted = index;
    popups->Show(home::kRewardGrantedPopup);
    // The popup pays the plain, the doubled or (closed without a claim) again the plain amount, once.
    popup->onGranted = [&world, store] { StrikePaid(world, *store); };
}

void ResumeDaySeven(World& world) {
    Preferences* store = world.services().Get<Preferences>();
    CurrencyManager* currencies = Currencies();
    if (!store || !currencies || !store->HasKey(kOwedDaySevenKey)) return;
    if (!store->HasKey(kOwedDaySevenPaidKey)) {
        LogInfo("[DailyReward] The day-seven reward {} is still owed: it is offered again",
                store->GetInt(kOwedDaySevenKey));
        OfferDaySeven(world);
        return;
    }
    // A payment cut short: the coins arrived when the currency file holds the amount they made.
    const int target = store->GetInt(kOwedDaySevenPaidKey);
    const int held = currencies->GetAmount("coins");
    if (held < target) {
        const int missing =
            std::min(target - held, 2 * PlainCoins(store->GetInt(kOwedDaySevenKey)));  // doubled at most
        LogInfo("[DailyReward] The day-seven payment was cut short: {} coins follow", missing);
        currencies->Give("coins", missing);
        SaveCurrencies(world);
    }
    store->DeleteKey(kOwedDaySevenKey);
    store->DeleteKey(kOwedDaySevenPaidKey);
    store->Save();
}

void OwedDaySevenOffer::Start() {
    ResumeDaySeven(world());
}

}  // namespace zirra::overlays
