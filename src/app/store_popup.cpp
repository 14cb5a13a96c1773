/*
 * Trades coins for keys in two steps: BuyItem checks and takes the coins, then GiveKeysItem
 * records the keys as a debt and starts the timer that settles it.
 */
#include "app/store_popup.h"

#include <string>

#include "app/game_manager.h"
#include "engine/node.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "framework/ui/popup_manager.h"

namespace zirra {

void StorePopup::BuyItem(size_t index) {
    // `at` throws for an index past 4, before any coins move.
    const KeyRate& rate = kKeyRates.at(index);
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (!currencies) return;
    const int coins = currencies->GetAmount("coins");
    if (coins < rate.coins) {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("store");
        return;
    }
    // With 2500 coins, row 2 leaves 100 and owes 3 keys.
    currencies->SetAmount("coins", coins - rate.coins);
    GiveKeysItem(rate.keys);
    if (GameManager* hub = GameManager::Instance()) {
        hub->Event_Analytics_Coins_Spent(float(rate.coins), "Coins", rate.itemId);
        hub->Event_Analytics_Keys_Earned(float(rate.coins), "Keys", rate.itemId);
    }
}

void StorePopup::GiveKeysItem(int keys) {
    if (Node* effect = effectKeysAttraction.get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // The wait belongs to the ledger, not to this popup: closing or destroying the popup loses nothing.
    OwedLedger& ledger = OwedLedger::Of(world());
    const OwedId id = ledger.Owe("keys from the exchange", [keys] {
        if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->Give("keys", keys);
    });
    // The lambda captures nothing: its parameters are copied into the coroutine's frame, while
    // captures would die with the temporary lambda at the first wait.
    ledger.Detach([](OwedLedger& owner, OwedId debt) -> Routine {
        co_await Seconds(kKeyFlightSeconds);
        owner.Settle(debt);
    }(ledger, id));
}

void StorePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (Node* effect = effectCoinsAttraction.get()) effect->SetActive(false);
}

void StorePopup::OnHiding() {
    Popup::OnHiding();  // which also lets the journey countdown go on
}

}  // namespace zirra
