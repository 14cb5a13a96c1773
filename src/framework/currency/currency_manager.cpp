/*
 * Keeps a table of held amounts beside the list of configured currencies, and sends gifts,
 * spending and overwrites through `ChangeCurrency`, which clamps the sum, writes the label and
 * then raises the event. Starting and loaded values are put into the table directly, so listeners
 * hear nothing of them. `Awake` has to fill the table first: until then `CheckCurrencyExists`
 * fails for every id. A second table of markers serves only the counting-up labels and never
 * alters an amount.
 */
#include "framework/currency/currency_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/data/texts.h"
#include "platform/log.h"

namespace zirra {

std::vector<CurrencyInfo> CurrencyManager::DefaultCurrencies() {
    // The empty settings keep their defaults: the label is updated automatically, but none is
    // bound yet.
    return {{"coins", 300, {}}, {"keys", 0, {}}};
}

CurrencyManager::CurrencyManager(std::vector<CurrencyInfo> infos, std::string id) : currencyInfos(std::move(infos)) {
    // Assigned in the body because `saveId` is inherited, and a base's member cannot stand in this
    // initializer list.
    saveId = std::move(id);
}

// Null when the id is absent. The pointer leads into the vector, so it must not be kept across a
// `Put` that may append.
int* CurrencyManager::Find(std::vector<std::pair<std::string, int>>& table, const std::string& id) {
    for (auto& [key, value] : table)
        if (key == id) return &value;
    return nullptr;
}

const int* CurrencyManager::Find(const std::vector<std::pair<std::string, int>>& table, const std::string& id) const {
    for (auto& [key, value] : table)
        if (key == id) return &value;
    return nullptr;
}

// Overwrites in place or appends, so an id appears once and keeps its position.
void CurrencyManager::Put(std::vector<std::pair<std::string, int>>& table, const std::string& id, int value) {
    if (int* held = Find(table, id))
        *held = value;
    else
        table.emplace_back(id, value);
}

// Needs both a configured currency and an entry in the amounts, which is what lets callers
// dereference `Find` unchecked afterwards. A miss logs an error; `GetCurrencyInfo` is the silent
// lookup.
bool CurrencyManager::CheckCurrencyExists(const std::string& currencyId) const {
    for (const CurrencyInfo& info : currencyInfos)
        if (info.id == currencyId && Find(currencyAmounts_, currencyId)) return true;
    LogError("[CurrencyManager] CheckCurrencyExists : The given currencyId \"{}\" does not exist", currencyId);
    return false;
}

CurrencyInfo* CurrencyManager::GetCurrencyInfo(const std::string& currencyId) {
    for (CurrencyInfo& info : currencyInfos)
        if (info.id == currencyId) return &info;
    return nullptr;
}

int CurrencyManager::GetAmount(const std::string& currencyId) const {
    return CheckCurrencyExists(currencyId) ? *Find(currencyAmounts_, currencyId) : 0;
}

int CurrencyManager::Give(const std::string& currencyId, int amount) {
    // Not forced: the label changes only if the currency's settings allow it, whereas the string
    // form below always refreshes it.
    return CheckCurrencyExists(currencyId) ? ChangeCurrency(currencyId, amount, false) : 0;
}

void CurrencyManager::Give(const std::string& data) {
    // Only the outer whitespace is trimmed: " coins;50 " gives "coins" and 50, but "coins ;50"
    // looks for an id that ends in a space.
    std::string_view text = data;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    const size_t split = text.find(';');
    // Exactly one semicolon is accepted, so both "coins" and "coins;5;6" are refused before
    // anything changes.
    if (split == std::string_view::npos || text.find(';', split + 1) != std::string_view::npos) {
        LogError("[CurrencyManager] Give(string data) : Data format incorrect: \"{}\", should be \"id;amount\"", data);
        return;
    }
    const std::optional<int32_t> amount = ParseInt(text.substr(split + 1));
    if (!amount) {
        LogError("[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"{}\"", data);
        return;
    }
    const std::string id(text.substr(0, split));
    if (CheckCurrencyExists(id)) ChangeCurrency(id, *amount, true);
}

void CurrencyManager::SetAmount(const std::string& currencyId, int amount) {
    if (!CheckCurrencyExists(currencyId)) return;
    // Turned into a difference so that the label and event follow as for any change: 300 held and
    // 50 wanted gives -250. The subtraction is done in 64 bits because two ints can lie further
    // apart than an int can hold.
    ChangeCurrency(currencyId, int64_t(amount) - *Find(currencyAmounts_, currencyId), false);
}

bool CurrencyManager::TrySpend(const std::string& currencyId, int amount) {
    // Spending exactly what is held is allowed: with 300 held, 300 leaves 0 while 301 returns
    // false, with no change and no event.
    if (!CheckCurrencyExists(currencyId) || *Find(currencyAmounts_, currencyId) < amount) return false;
    ChangeCurrency(currencyId, -int64_t(amount), true);
    return true;
}

int CurrencyManager::ChangeCurrency(const std::string& currencyId, int64_t amount, bool forceUpdateCurrencyText) {
    int* held = Find(currencyAmounts_, currencyId);
    if (!held) return 0;
    // Callers pass at most the difference of two ints, so the 64-bit sum cannot overflow before it
    // is clamped.
    const int64_t sum = int64_t(*held) + amount;
    *held = int(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Copied before the listeners run: one of them may change this currency again, and the caller
    // should get the result of its own change.
    const int now = *held;
    if (CurrencyInfo* info = GetCurrencyInfo(currencyId))
        if (info->settings.autoUpdateCurrencyText || forceUpdateCurrencyText)
            info->settings.currencyText.Show(std::to_string(now));
    // Raised last, so listeners already read the new amount, and raised even when the amount
    // stayed the same.
    OnCurrencyChanged.Invoke(currencyId);
    return now;
}

void CurrencyManager::UpdateCurrencyText(const std::string& currencyId, int specificAmount) {
    CurrencyInfo* info = GetCurrencyInfo(currencyId);
    if (!info || !info->settings.currencyText) return;
    const int* held = Find(currencyAmounts_, currencyId);
    // A negative `specificAmount` selects the held amount, or 0 when there is none. Only the label
    // is written.
    const int shown = specificAmount >= 0 ? specificAmount : held ? *held : 0;
    info->settings.currencyText.Show(std::to_string(shown));
}

void CurrencyManager::SetMarker(const std::string& currencyId) {
    if (const int* held = Find(currencyAmounts_, currencyId)) Put(currencyMarkers_, currencyId, *held);
}

// With a marker of 300, 350 held and steps of 20, the label shows 320, 340 and then 350. The
// marker itself moves on to 360, so a new count needs `SetMarker` first. Without a live label the
// marker does not move.
void CurrencyManager::UpdateCurrencyTextFromMarker(const std::string& currencyId, int amount) {
    CurrencyInfo* info = GetCurrencyInfo(currencyId);
    const int* held = Find(currencyAmounts_, currencyId);
    int* marker = Find(currencyMarkers_, currencyId);
    if (!info || !info->settings.currencyText || !held || !marker) return;
    const int64_t step = int64_t(*marker) + amount;
    info->settings.currencyText.Show(std::to_string(std::min<int64_t>(*held, step)));
    *marker = int(std::clamp<int64_t>(step, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CurrencyManager::SetStartingValues() {
    // Replaces amounts already held, without touching labels or raising the event.
    for (const CurrencyInfo& info : currencyInfos) Put(currencyAmounts_, info.id, info.startingAmount);
}

SaveMap CurrencyManager::Save() {
    SaveMap amounts;
    for (auto& [id, amount] : currencyAmounts_) amounts[id] = amount;
    // Nested under the same "amounts" key that `LoadSaveData` reads.
    return SaveMap{{"amounts", amounts}};
}

void CurrencyManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    if (!exists) {
        SetStartingValues();
        return;
    }
    for (auto& [id, value] : saveData["amounts"].Members()) {
        // An id that is no longer configured is dropped here, and so is missing from the next
        // save.
        if (!GetCurrencyInfo(id)) continue;
        // No one can hold less than nothing: a negative amount is a damaged file, and reads as none.
        if (value.AsInt() < 0) LogWarning("[CurrencyManager] {} {} in the save file read as 0", value.AsInt(), id);
        Put(currencyAmounts_, id, std::max(0, value.AsInt()));
    }
    // A currency added since the file was written starts with its starting amount.
    for (const CurrencyInfo& info : currencyInfos)
        if (!Find(currencyAmounts_, info.id)) Put(currencyAmounts_, info.id, info.startingAmount);
}

void CurrencyManager::Awake() {
    SaveableManager<CurrencyManager>::Awake();
    // Cleared before the save is read, since `LoadSaveData` gives a starting amount only to
    // currencies that have no entry yet.
    currencyAmounts_.clear();
    currencyMarkers_.clear();
    InitSave();
    // The unchecked dereference relies on `InitSave` having led to `LoadSaveData`, both of whose
    // branches leave an entry for every configured currency.
    for (const CurrencyInfo& info : currencyInfos) UpdateCurrencyText(info.id, *Find(currencyAmounts_, info.id));
}

}  // namespace zirra
