#pragma once

// A label that shows one currency and follows its changes.

#include <string>

#include "engine/component.h"
#include "framework/label.h"

namespace zirra {

class CurrencyText final : public Component {
public:
    explicit CurrencyText(std::string currencyId = {}, bool displayZeroString = false, std::string zeroString = {})
        : currencyId(std::move(currencyId)), displayZeroString(displayZeroString), zeroString(std::move(zeroString)) {}

    std::string currencyId;
    bool displayZeroString = false;
    std::string zeroString;
    // The label of its own node, found on the first frame unless set before.
    Label uiText;

    void UpdateAmountText();

protected:
    void Start() override;

private:
    void OnCurrencyChanged(const std::string& id);
};

}  // namespace zirra
