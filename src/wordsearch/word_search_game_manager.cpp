/*
 * Keeps the player's word-search progress: the active category, unlocked categories, completed
 * levels and boards that can be resumed. Board JSON from the save waits in SavedBoards until
 * GetSavedBoard parses it into BoardsInProgress, and Save writes both maps back. Progress is keyed
 * by a category's saveId, while the active category is an index into categoryInfos. The hub,
 * preferences, currencies, sound and popups are looked up again for each call, and the code here
 * carries on without those that are absent.
 */
#include "wordsearch/word_search_game_manager.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "framework/currency/currency_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "platform/log.h"
#include "wordsearch/board_creator.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/word_list.h"

namespace zirra::wordsearch {

WordSearchGameManager::WordSearchGameManager(std::string id) {
    saveId = std::move(id);
}

void WordSearchGameManager::OnInitialize() {
    // The grid, list and timer references may be unset, and each is skipped on its own. The
    // timer's callback captures this without owning it, so it must not fire once the manager is
    // gone.
    if (CharacterGrid* grid = characterGrid.get()) grid->owner = this;
    if (WordList* list = wordList.get()) list->Initialize();
    if (CountdownTimer* timer = timer_TimeAttack.get()) timer->onTimeUp = [this] { OnTimeUp(); };
    InitSave();
}

void WordSearchGameManager::OnDestroy() {
    // Board creation is stopped before the base class's teardown runs.
    BoardCreator::Stop();
    PackGameManager<WordSearchGameManager>::OnDestroy();
}

GameManager* WordSearchGameManager::Hub() const {
    // Looked up, never made: a scene without the hub skips its calls.
    for (GameManager* hub : world().FindObjectsOfType<GameManager>(true))
        if (hub->IsAlive()) return hub;
    return nullptr;
}

Preferences* WordSearchGameManager::Prefs() const {
    return world().services().Get<Preferences>();
}

// No hub reads as mode 0, which is also the category mode, so a caller cannot tell the two apart.
int WordSearchGameManager::HubGameMode() const {
    const GameManager* hub = Hub();
    return hub ? hub->game_mode : 0;
}

// Without a popup manager the data and the closed callback are both discarded, so work that must
// happen cannot rely on closed alone.
void WordSearchGameManager::ShowPopup(const char* id, PopupData data, PopupClosed closed) {
    if (PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr)
        popups->Show(id, std::move(data), std::move(closed));
}

void WordSearchGameManager::PlaySound(const std::string& id) {
    if (SoundManager::Exists()) SoundManager::Instance()->Play(id);
}

void WordSearchGameManager::ApplyAdsCooldown() {
    GameManager* hub = Hub();
    const Preferences* prefs = Prefs();
    // Missing preferences pass 0, the same value as a missing key.
    if (hub) hub->Set_AB_Test_CooldownTimes_Ads(prefs ? prefs->GetInt("ab_ads_time", 0) : 0);
}

// Save data.

std::string WordSearchGameManager::GetSaveKey(const CategoryInfo& category, int levelIndex) {
    // Level 4 of a category saved as "animals" gives "animals_4". Index -1 gives "animals_-1", the
    // slot of the casual board.
    return category.saveId + "_" + std::to_string(levelIndex);
}

SaveMap WordSearchGameManager::Save() {
    SaveList boards;
    for (auto& [key, board] : BoardsInProgress) {
        // The board's text is parsed again so that it nests in the save as JSON and not as a
        // quoted string. A board whose text does not parse is left out.
        std::optional<JsonValue> json = JsonValue::Parse(board->ToJson());
        if (json) boards.push_back(SaveMap{{"key", key}, {"board", *json}});
    }
    // Boards loaded earlier but not reopened are carried over unchanged. The live board wins over
    // saved JSON of the same key, so a key is written once.
    for (auto& [key, json] : SavedBoards)
        if (!BoardsInProgress.contains(key)) boards.push_back(SaveMap{{"key", key}, {"board", json}});
    SaveList levels;
    for (auto& [key, index] : LastCompletedLevels) levels.push_back(SaveMap{{"key", key}, {"index", index}});
    SaveList unlocked;
    for (const std::string& id : UnlockedCategories) unlocked.push_back(id);
    return SaveMap{{"saved_boards", boards}, {"last_completed_levels", levels}, {"unlocked_categories", unlocked}};
}

// Adds to the maps without clearing them. Entries of the wrong shape are skipped one by one, and
// of two entries with the same key the later wins.
void WordSearchGameManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    if (!exists) return;
    for (const JsonValue& entry : saveData["saved_boards"].Items())
        if (entry["key"].IsString() && entry["board"].exists()) SavedBoards[entry["key"].AsString()] = entry["board"];
    for (const JsonValue& entry : saveData["last_completed_levels"].Items())
        if (entry["key"].IsString()) LastCompletedLevels[entry["key"].AsString()] = entry["index"].AsInt();
    for (const JsonValue& id : saveData["unlocked_categories"].Items())
        if (id.IsString()) UnlockedCategories.insert(id.AsString());
}

// Parses a saved board on first request and hands out the same shared object afterwards, so Save
// sees the moves made on it. Returns null when nothing usable is stored.
std::shared_ptr<Board> WordSearchGameManager::GetSavedBoard(const CategoryInfo& category, int levelIndex) {
    const std::string key = GetSaveKey(category, levelIndex);
    if (auto found = BoardsInProgress.find(key); found != BoardsInProgress.end()) return found->second;
    auto saved = SavedBoards.find(key);
    if (saved == SavedBoards.end()) return nullptr;
    std::string error;
    std::optional<Board> board = Board::FromJson(saved->second.Dump(), &error);
    // Erased before the result is checked: a good board moves to the other map and a damaged one
    // is reported once. The iterator is dead from here on.
    SavedBoards.erase(saved);
    if (!board) {
        // A damaged board is dropped: the level starts again from its file.
        LogError("[WordSearchGameManager] The saved board {} is damaged and is dropped: {}", key, error);
        return nullptr;
    }
    auto shared = std::make_shared<Board>(std::move(*board));
    BoardsInProgress[key] = shared;
    return shared;
}

void WordSearchGameManager::SetBoardInProgress(std::shared_ptr<Board> board, const CategoryInfo& category,
                                               int levelIndex) {
    // Replaces a board already held under the key. JSON left in SavedBoards for that key is then
    // ignored by both GetSavedBoard and Save.
    BoardsInProgress[GetSaveKey(category, levelIndex)] = std::move(board);
}

// More than a query: it parses the stored board and moves it to BoardsInProgress, and a damaged
// one is dropped here and answers false.
bool WordSearchGameManager::HasSavedCasualBoard(const CategoryInfo& category) {
    return GetSavedBoard(category, -1) != nullptr;
}

// Categories and levels.

const CategoryInfo* WordSearchGameManager::ActiveCategoryInfo() const {
    // Null until a category is chosen, or when the index no longer fits. The pointer leads into
    // categoryInfos, so resizing that vector invalidates it.
    return activeCategory_ >= 0 && activeCategory_ < int(categoryInfos.size()) ? &categoryInfos[size_t(activeCategory_)]
                                                                               : nullptr;
}

int WordSearchGameManager::CategoryIndex() const {
    return activeCategory_;
}

// Searches from the back, so the last of several equal ids wins. An unknown id yields the first
// category, not an error.
const CategoryInfo& WordSearchGameManager::Read_CategoryInfo_SaveID(const std::string& id) const {
    for (size_t i = categoryInfos.size(); i-- > 0;)
        if (categoryInfos[i].saveId == id) return categoryInfos[i];
    // Static because the function returns a reference, which must outlive the call.
    static const CategoryInfo kNone;
    return categoryInfos.empty() ? kNone : categoryInfos.front();
}

// Compares addresses, not ids: the argument must be an element of categoryInfos, and a copy
// changes nothing.
void WordSearchGameManager::SetActiveCategory(const CategoryInfo& category) {
    for (size_t i = 0; i < categoryInfos.size(); ++i)
        if (&categoryInfos[i] == &category) activeCategory_ = int(i);
}

// Picks the last match, as Read_CategoryInfo_SaveID does, but an unknown id leaves the active
// category as it was.
void WordSearchGameManager::SetActiveCategory_SaveID(const std::string& id) {
    for (size_t i = categoryInfos.size(); i-- > 0;)
        if (categoryInfos[i].saveId == id) {
            activeCategory_ = int(i);
            return;
        }
}

bool WordSearchGameManager::IsCategoryLocked(const CategoryInfo& category) const {
    return category.lockType != CategoryInfo::LockType::None && !UnlockedCategories.contains(category.saveId);
}

// Also makes the category active.
bool WordSearchGameManager::IsCategoryLocked_SaveID(const std::string& id) {
    SetActiveCategory_SaveID(id);
    const CategoryInfo* active = ActiveCategoryInfo();
    return active && IsCategoryLocked(*active);
}

// Returns true only when this call paid for the unlock, so a category without a lock gives false.
// With a balance of 50 and a price of 30, 20 remain; a balance equal to the price is enough.
bool WordSearchGameManager::UnlockCategory(const CategoryInfo& category) {
    using LockType = CategoryInfo::LockType;
    if (category.lockType == LockType::None) return false;
    // A lock type other than None and Keys is paid in coins.
    const bool keys = category.lockType == LockType::Keys;
    const int balance = keys ? Keys() : Coins();
    if (balance < category.unlockAmount) {
        ShowPopup(keys ? "not_enough_keys" : "not_enough_coins");
        return false;
    }
    if (keys) {
        SetKeys(balance - category.unlockAmount);
    } else {
        SetCoins(balance - category.unlockAmount);
    }
    UnlockedCategories.insert(category.saveId);
    // The unlock stands without a hub; only the analytics event is lost. A price of 0 reports no
    // spending.
    if (GameManager* hub = Hub(); hub && category.unlockAmount > 0) {
        if (keys) {
            hub->Event_Analytics_Keys_Spent(float(category.unlockAmount), "UnlockCategory", "UnlockCategory_Keys");
        } else {
            hub->Event_Analytics_Coins_Spent(float(category.unlockAmount), "Coins", "UnlockCategory_Coins");
        }
    }
    return true;
}

int WordSearchGameManager::JourneyLevelCount() const {
    for (const CategoryInfo& category : categoryInfos)
        if (category.saveId == kJourneySaveId) return int(category.levelFiles.size());
    return 0;
}

// Ten level files need a stored index of 9.
bool WordSearchGameManager::AllLevelsComplete(const CategoryInfo& category) const {
    auto found = LastCompletedLevels.find(category.saveId);
    return found != LastCompletedLevels.end() && found->second >= int(category.levelFiles.size()) - 1;
}

// Only the highest index is stored, so finishing level 5 marks levels 0 to 5 as completed.
bool WordSearchGameManager::IsLevelCompleted(const CategoryInfo& category, int levelIndex) const {
    auto found = LastCompletedLevels.find(category.saveId);
    return found != LastCompletedLevels.end() && found->second >= levelIndex;
}

// With level 3 as the last completed, level 4 is open (3 + 1 < 4 is false) and level 5 is locked.
// Without a record only level 0 and negative indexes are open.
bool WordSearchGameManager::IsLevelLocked(const CategoryInfo& category, int levelIndex) const {
    if (levelIndex <= 0 || disableLevelLocking) return false;
    auto found = LastCompletedLevels.find(category.saveId);
    return found == LastCompletedLevels.end() || found->second + 1 < levelIndex;
}

std::optional<Board> WordSearchGameManager::LoadLevelFile(const TextAsset& levelFile) const {
    std::string error;
    std::optional<Board> board = Board::FromJson(levelFile.text, &error);
    if (!board) LogError("[WordSearchGameManager] The level file {} is not a board: {}", levelFile.name, error);
    return board;
}

std::vector<std::string> WordSearchGameManager::LoadWords(const CategoryInfo& category, int maxLength) const {
    return ParseWordFile(category.wordFile.text, maxLength);
}

// Currencies.

int WordSearchGameManager::Coins() const {
    // Without a currency manager the balance is 0, so an unlock with a price is refused.
    return CurrencyManager::Exists() ? CurrencyManager::Instance()->GetAmount("coins") : 0;
}
void WordSearchGameManager::SetCoins(int amount) {
    if (CurrencyManager::Exists()) CurrencyManager::Instance()->SetAmount("coins", amount);
}
int WordSearchGameManager::Keys() const {
    return CurrencyManager::Exists() ? CurrencyManager::Instance()->GetAmount("keys") : 0;
}
void WordSearchGameManager::SetKeys(int amount) {
    if (CurrencyManager::Exists()) CurrencyManager::Instance()->SetAmount("keys", amount);
}
// A negative amount takes coins away; the sum is not clamped here.
void WordSearchGameManager::GiveCoins(int amount) {
    SetCoins(Coins() + amount);
}

// Puzzle-pack contract.

std::vector<PackCategoryInfo> WordSearchGameManager::GetPackCategories() {
    std::vector<PackCategoryInfo> categories;
    for (const CategoryInfo& info : categoryInfos) categories.push_back({info.displayName});
    return categories;
}

std::vector<PackCategoryLevelInfo> WordSearchGameManager::GetPackCategoryLevels(int categoryIndex) {
    if (categoryIndex < 0 || categoryIndex >= int(categoryInfos.size())) return {};
    // Only the count carries information: one default entry for each level file.
    return std::vector<PackCategoryLevelInfo>(categoryInfos[size_t(categoryIndex)].levelFiles.size());
}

void WordSearchGameManager::BeginLevel(int categoryIndex, int levelIndex) {
    if (categoryIndex < 0 || categoryIndex >= int(categoryInfos.size())) return;
    // The start is reported only after the board was set up, so a level that could not be read
    // does not count as started.
    if (SetupLevel(categoryInfos[size_t(categoryIndex)], levelIndex)) ReportPackLevelStarted();
}

}  // namespace zirra::wordsearch
