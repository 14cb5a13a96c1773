/*
 * Writes the held amount into the label once at the start, then again whenever the manager
 * announces a change of the same currency.
 */
#include "framework/currency/currency_text.h"

#include "framework/currency/currency_manager.h"

namespace zirra {

void CurrencyText::Start() {
    if (!uiText) uiText = Label::On(node());
    UpdateAmountText();
    // Joined with this component as owner: the subscription ends with it.
    if (CurrencyManager* store = CurrencyManager::Instance())
        store->OnCurrencyChanged.Subscribe(*this, [this](const std::string& id) { OnCurrencyChanged(id); });
}

void CurrencyText::UpdateAmountText() {
    CurrencyManager* store = CurrencyManager::Instance();
    const int amount = store ? store->GetAmount(currencyId) : 0;
    // Without a manager the amount counts as 0, so `zeroString` can appear then too.
    uiText.Show(amount == 0 && displayZeroString ? zeroString : std::to_string(amount));
}

void CurrencyText::OnCurrencyChanged(const std::string& id) {
    if (id == currencyId) UpdateAmountText();
}

}  // namespace zirra
