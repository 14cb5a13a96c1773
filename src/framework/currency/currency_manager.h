#pragma once

// The amounts of the game's currencies by id ("coins", "keys"), kept in one save file that every word-game scene
// shares. Each change can write the new amount into a bound label, and is announced to listeners.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "framework/label.h"
#include "framework/save/saveable_manager.h"

namespace zirra {

struct CurrencyInfo {
    struct Settings {
        bool autoUpdateCurrencyText = true;
        Label currencyText;
    };
    std::string id;
    int startingAmount = 0;
    Settings settings;
};

class CurrencyManager final : public SaveableManager<CurrencyManager> {
public:
    // The word games' currencies: a new player starts with enough coins for a few hints.
    static std::vector<CurrencyInfo> DefaultCurrencies();
    static constexpr const char* kDefaultSaveId = "currency";

    explicit CurrencyManager(std::vector<CurrencyInfo> infos = DefaultCurrencies(),
                             std::string saveId = kDefaultSaveId);

    std::vector<CurrencyInfo> currencyInfos;
    // Raised with the currency's id after every change.
    Event<const std::string&> OnCurrencyChanged;

    bool CheckCurrencyExists(const std::string& currencyId) const;
    CurrencyInfo* GetCurrencyInfo(const std::string& currencyId);
    int GetAmount(const std::string& currencyId) const;
    // Adds (or with a negative amount takes) and returns the new amount; 0 for an unknown currency.
    int Give(const std::string& currencyId, int amount);
    // "id;amount".
    void Give(const std::string& data);
    void SetAmount(const std::string& currencyId, int amount);
    // Takes the amount when there is enough, and refreshes the label whatever its setting.
    bool TrySpend(const std::string& currencyId, int amount);
    // Amounts stop at the limits of an int instead of wrapping.
    int ChangeCurrency(const std::string& currencyId, int64_t amount, bool forceUpdateCurrencyText);

    // Shows `specificAmount` when it is 0 or more, else the amount held.
    void UpdateCurrencyText(const std::string& currencyId, int specificAmount = -1);
    // A counting-up label: `SetMarker` remembers the amount shown, each step shows `amount` more, up to the amount
    // held.
    void SetMarker(const std::string& currencyId);
    void UpdateCurrencyTextFromMarker(const std::string& currencyId, int amount);
    void SetStartingValues();

    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void Awake() override;

private:
    int* Find(std::vector<std::pair<std::string, int>>& table, const std::string& id);
    const int* Find(const std::vector<std::pair<std::string, int>>& table, const std::string& id) const;
    void Put(std::vector<std::pair<std::string, int>>& table, const std::string& id, int value);

    // In the order the amounts were first set, which is the order of the save file.
    std::vector<std::pair<std::string, int>> currencyAmounts_;
    std::vector<std::pair<std::string, int>> currencyMarkers_;
};

}  // namespace zirra
