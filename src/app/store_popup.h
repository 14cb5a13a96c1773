#pragma once

// The key exchange (popup id "store"): five fixed rates of coins for keys. The coins go at once; the keys land
// with their fly-in 2.01 s later and are owed meanwhile, so a pause, a change of scene or quitting during the
// wait pays them then, exactly once.

#include <array>

#include "engine/object.h"
#include "framework/ui/popup.h"

namespace zirra {

struct KeyRate {
    int coins;
    int keys;
    const char* itemId;  // as analytics names it
};
inline constexpr std::array<KeyRate, 5> kKeyRates = {{
    {1000, 1, "BuyItem_key_1"},
    {1800, 2, "BuyItem_key_2"},
    {2400, 3, "BuyItem_key_3"},
    {7000, 10, "BuyItem_key_4"},
    {50000, 100, "BuyItem_key_5"},
}};
// Seconds from a purchase until its keys land.
inline constexpr double kKeyFlightSeconds = 2.01;

class StorePopup : public Popup {
public:
    Ref<Node> effectCoinsAttraction, effectKeysAttraction;

    // Buys row `index` (0 to 4) of the table.
    void BuyItem(size_t index);
    void BuyItem_key_1() { BuyItem(0); }
    void BuyItem_key_2() { BuyItem(1); }
    void BuyItem_key_3() { BuyItem(2); }
    void BuyItem_key_4() { BuyItem(3); }
    void BuyItem_key_5() { BuyItem(4); }
    void GiveKeysItem(int keys);

protected:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;
};

}  // namespace zirra
