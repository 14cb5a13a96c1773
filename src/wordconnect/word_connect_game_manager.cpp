/*
 * Connects the board and the wheel to the game, loads the extra-words dictionary, sets levels up
 * and carries the progress to and from the save. Each way of starting a level here ends in
 * SetupLevel, which replaces the active level only after its checks have passed and then hands it
 * to the views. The dictionary is built by a job on a detached thread, and Update polls for its
 * end once a frame. Views and shared managers are optional, so their absence is tested before they
 * are used.
 */
#include "wordconnect/word_connect_game_manager.h"

#include <exception>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/currency/currency_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "platform/log.h"
#include "wordconnect/load_extra_words_worker.h"
#include "wordconnect/texts.h"

namespace zirra::wordconnect {

WordConnectGameManager::WordConnectGameManager(PackList packs, std::filesystem::path wordFile, std::string id)
    : packInfos_(std::move(packs)), wordFile_(std::move(wordFile)) {
    saveId = std::move(id);
}

void WordConnectGameManager::Awake() {
    PackGameManager<WordConnectGameManager>::Awake();
    if (WordBoardView* board = wordBoardGrid.get()) {
        board->Initialize();
        board->OnWordBoardCellClicked.Subscribe(Bind(*this, &WordConnectGameManager::OnWordGridCellClicked));
    }
    if (LetterWheelView* wheel = letterWheel.get()) {
        wheel->Initialize();
        wheel->OnWordSelected.Subscribe(Bind(*this, &WordConnectGameManager::OnWordSelected));
        wheel->OnSelectedLettersUpdated.Subscribe(Bind(*this, &WordConnectGameManager::OnSelectedLettersUpdated));
    }
    CreateCategoryLevelDatas(packInfos_);
    InitSave();
    if (extraWords) LoadWordFile();
}

void WordConnectGameManager::Update() {
    TakeOverExtraWords();
}

void WordConnectGameManager::OnDestroy() {
    // The job keeps itself alive on its thread and ends there; nothing of ours is left for it to touch.
    if (loadExtraWordsWorker_) loadExtraWordsWorker_->Stop();
    loadExtraWordsWorker_.reset();
    PackGameManager<WordConnectGameManager>::OnDestroy();
}

// --- The dictionary ---

void WordConnectGameManager::LoadWordFile() {
    if (wordFile_.empty()) {
        LogWarning("[WordConnectGameManager] No extra-words dictionary is set");
        return;
    }
    // The file is read here, on the calling thread; only the work on its text goes to the new one.
    auto text = ReadExtraWordsFile(wordFile_);
    if (!text) return;
    // Owned by the thread's lambda and by the manager together, so either may let go of it first.
    auto job = std::make_shared<LoadExtraWordsWorker>(std::move(*text));
    try {
        // Never joined: the thread keeps its job alive and ends once the words are built.
        std::thread([job, mark = std::make_unique<zirra::Worker::RunningMark>()] { job->Run(); }).detach();
    } catch (const std::exception& e) {
        LogError("[WordConnectGameManager] Could not start the dictionary's thread: {}", e.what());
        return;
    }
    // Set only once the thread has started: after a failed start LoadingExtraWords() stays false
    // and Update has nothing to poll.
    loadExtraWordsWorker_ = std::move(job);
}

void WordConnectGameManager::TakeOverExtraWords() {
    // Until the job has stopped, its thread may still be building the words, so they are not
    // touched before that. After the takeover the pointer is null and further calls do nothing,
    // which lets both Update and OnWordSelected call this freely.
    if (!loadExtraWordsWorker_ || !loadExtraWordsWorker_->Stopped()) return;
    allWords_ = std::move(loadExtraWordsWorker_->allWords);
    loadExtraWordsWorker_.reset();
}

// --- Coins, sounds, popups and screens ---

int WordConnectGameManager::Coins() const {
    return CurrencyManager::Exists() ? CurrencyManager::Instance()->GetAmount(kCoins) : 0;
}

void WordConnectGameManager::SetCoins(int amount) {
    if (CurrencyManager::Exists()) CurrencyManager::Instance()->SetAmount(kCoins, amount);
}

void WordConnectGameManager::ShowCoins() {
    if (CoinCounterView* counter = coinController.get()) counter->SetCoinsText(Coins());
}

void WordConnectGameManager::PlaySound(const char* id) {
    if (SoundManager::Exists()) SoundManager::Instance()->Play(id);
}

// Without a popup manager `closed` is dropped uncalled, so a step that hangs on the popup's
// answer, such as going on to the next level, does not happen.
void WordConnectGameManager::OpenPopup(const char* id, PopupData inData, PopupClosed closed) {
    if (!PopupManager::Exists()) {
        LogWarning("[WordConnectGameManager] No popup manager to open {}", id);
        return;
    }
    PopupManager::Instance()->Show(id, std::move(inData), std::move(closed));
}

void WordConnectGameManager::GoHome() {
    if (ScreenManager::Exists()) ScreenManager::Instance()->Home();
}

// --- Level order ---

bool WordConnectGameManager::IsLevelLocked(const LevelData& level) const {
    // The namespace is spelled out to reach the free function: inside the class the plain name
    // would find this member instead. The queries below do the same.
    return wordconnect::IsLevelLocked(packInfos_, level, LastCompletedLevelNumber());
}

bool WordConnectGameManager::IsLevelCompleted(const LevelData& level) const {
    return wordconnect::IsLevelCompleted(level, LastCompletedLevelNumber());
}

bool WordConnectGameManager::IsCategoryLocked(const CategoryInfo& category) const {
    return wordconnect::IsCategoryLocked(packInfos_, category, LastCompletedLevelNumber());
}

bool WordConnectGameManager::IsCategoryCompleted(const CategoryInfo& category) const {
    return wordconnect::IsCategoryCompleted(category, LastCompletedLevelNumber());
}

bool WordConnectGameManager::IsPackCompleted(const PackInfo& pack) const {
    return wordconnect::IsPackCompleted(pack, LastCompletedLevelNumber());
}

bool WordConnectGameManager::IsLastLevelInGameCompleted() const {
    return wordconnect::IsLastLevelInGameCompleted(packInfos_, LastCompletedLevelNumber());
}

// --- Starting levels ---

void WordConnectGameManager::StartLevel(int gameLevelNumber) {
    if (auto place = FindLevel(packInfos_, gameLevelNumber))
        StartLevel(place->pack, place->category, place->levelIndex);
}

void WordConnectGameManager::StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                                        const std::shared_ptr<CategoryInfo>& categoryInfo, int levelIndex) {
    // The category is tested here because its list is read before SetupLevel makes its own null
    // checks. The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!categoryInfo || levelIndex < 0 || levelIndex >= int(categoryInfo->LevelDatas.size())) return;
    SetupLevel(packInfo, categoryInfo, categoryInfo->LevelDatas[size_t(levelIndex)]);
}

void WordConnectGameManager::StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                                        const std::shared_ptr<CategoryInfo>& categoryInfo,
                                        const std::shared_ptr<LevelData>& levelData) {
    SetupLevel(packInfo, categoryInfo, levelData);
}

// Each failure returns before the manager's own state changes: the former level stays active, and
// a completion popup that is still waiting opens as planned.
bool WordConnectGameManager::SetupLevel(const std::shared_ptr<PackInfo>& packInfo,
                                        const std::shared_ptr<CategoryInfo>& categoryInfo,
                                        const std::shared_ptr<LevelData>& levelData) {
    if (!packInfo || !categoryInfo || !levelData) return false;
    levelData->ParseLevelFile();
    if (!levelData->IsPlayable()) {
        LogWarning("[WordConnectGameManager] Level {} cannot be played", levelData->GameLevelNumber);
        return false;
    }
    // The player moved on before the last level's popup opened; its coins are paid already.
    if (pendingPopup_) {
        StopRoutine(pendingPopup_);
        pendingPopup_ = {};
        // CompleteLevel changes the balance but not the counter, so with its popup called off the
        // counter is brought up to date here.
        ShowCoins();
    }
    // The new value is built in full before it is assigned, so the arguments may themselves refer
    // to parts of the current level. References to the active level held elsewhere show the new
    // level from here on.
    currentActiveLevel_ = ActiveLevel{packInfo, categoryInfo, levelData, block_.RecordFor(*levelData)};
    // Cleared before the views are set up, so that PlayingLevel() already gives the new level to
    // whatever they call back.
    levelComplete_ = false;
    const ActiveLevel& level = *currentActiveLevel_;
    if (WordBoardView* board = wordBoardGrid.get()) board->Setup(level);
    if (ExtraWordsView* extra = extraWords.get()) extra->SetNumExtraWordsFound(level.levelSaveData->extraWords);
    if (LetterWheelView* wheel = letterWheel.get()) wheel->Setup(level);
    if (coinController)
        if (GameScreensView* screens = uiController.get()) screens->OnNewLevelStarted();
    return true;
}

// Points into the manager's own storage: after another SetupLevel the same pointer shows the new
// level, so it is asked for afresh in each handler and not kept.
ActiveLevel* WordConnectGameManager::PlayingLevel() {
    return currentActiveLevel_ && !levelComplete_ ? &*currentActiveLevel_ : nullptr;
}

// --- The puzzle-pack shell ---

std::vector<PackCategoryInfo> WordConnectGameManager::GetPackCategories() {
    std::vector<PackCategoryInfo> categories;
    if (packInfos_.empty()) return categories;
    for (const auto& category : packInfos_.front()->categoryInfos)
        categories.push_back(PackCategoryInfo{NameText(*this, category->displayName)});
    return categories;
}

std::vector<PackCategoryLevelInfo> WordConnectGameManager::GetPackCategoryLevels(int categoryIndex) {
    if (packInfos_.empty()) return {};
    const auto& categories = packInfos_.front()->categoryInfos;
    if (categoryIndex < 0 || categoryIndex >= int(categories.size())) return {};
    // The entries are default-made and carry nothing but their number: a category of 12 levels
    // gives 12 equal ones.
    return std::vector<PackCategoryLevelInfo>(categories[size_t(categoryIndex)]->LevelDatas.size());
}

void WordConnectGameManager::BeginLevel(int categoryIndex, int levelIndex) {
    if (packInfos_.empty()) return;
    const std::shared_ptr<PackInfo>& pack = packInfos_.front();
    if (categoryIndex < 0 || categoryIndex >= int(pack->categoryInfos.size())) {
        LogWarning("[WordConnectGameManager] The first pack has no category {}", categoryIndex);
        return;
    }
    // Written into the shared pack, because the letter strip takes its colour from the active
    // level's pack at each change of the selected letters.
    if (const auto& host = GetPackGameInfo()) pack->color = host->color;
    const auto& category = pack->categoryInfos[size_t(categoryIndex)];
    if (levelIndex < 0 || levelIndex >= int(category->LevelDatas.size())) {
        LogWarning("[WordConnectGameManager] Category {} has no level {}", category->displayName, levelIndex);
        return;
    }
    // The shell hears of a start only when the level really is set up; a refused level is not
    // reported.
    if (SetupLevel(pack, category, category->LevelDatas[size_t(levelIndex)])) ReportPackLevelStarted();
}

// --- The save block ---

SaveMap WordConnectGameManager::Save() {
    SaveMap map;
    // The block writes nlohmann JSON while the save map holds JsonValue, so each top-level value
    // crosses over as text. A value that JsonValue cannot parse back is left out of the map, and
    // the others are still saved.
    const nlohmann::ordered_json block = block_.Save();
    for (const auto& [key, value] : block.items())
        if (auto json = JsonValue::Parse(value.dump())) map[key] = *json;
    return map;
}

void WordConnectGameManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    // The `false` turns parse exceptions off: unreadable text gives a discarded value instead of a
    // throw. With nothing saved the block gets a null value, and `exists` tells it so.
    const nlohmann::json data = exists ? nlohmann::json::parse(saveData.Dump(), nullptr, false) : nlohmann::json();
    block_.LoadSaveData(exists, &data);
}

}  // namespace zirra::wordconnect
