// Putting a board on the screen: a pre-made level from its file or its board in progress, or a random board of
// a category's words made in the background.

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/ui/layout/layout_system.h"
#include "framework/ui/screen_manager.h"
#include "platform/log.h"
#include "wordsearch/board_creator.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/word_list.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {
namespace {

std::string Underscored(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

}  // namespace

// In mode 1 the rows go round in threes: n = 1, 2, 3 give 4, 6, 7 with 8, 10, 11 words, n = 4 is
// back at 4, and n = 0 gives 5. In other modes n = 1 to 5 give rows 3 to 7, then repeat, and
// `wordCount` keeps the caller's value.
int CasualDifficulty(int gameMode, int n, int& wordCount) {
    if (gameMode == 1) {
        const int r = (n - 1) % 3;  // keeps the sign of n - 1
        const int difficulty = r < 0 ? 5 : r == 0 ? 4 : r == 1 ? 6 : 7;
        wordCount = difficulty + 4;
        return difficulty;
    }
    return (n - 1) % 5 + 3;
}

GameFieldOffsets GameFieldSize(int rows, int cols) {
    if (rows == cols) return {0, 0, 115, 150, -102, -28};
    // Depends on the order of the sizes: 8 rows by 10 columns get 105, while 10 rows by 8 columns
    // get 115.
    const float bottom = rows == 8 && cols == 10 ? 105.f : 115.f;
    return {bottom, -bottom, 140, 280, -112, -38};
}

void WordSearchGameManager::SetGameFieldSize(int rows, int cols) {
    const GameFieldOffsets o = GameFieldSize(rows, cols);
    const auto place = [](Node* area, float bottom, float top) {
        if (!area) return;
        // Only the vertical offsets change; the horizontal ones are read first and put back as
        // they were.
        Vec2 min = area->offsetMin(), max = area->offsetMax();
        min.y = bottom;
        max.y = top;
        area->SetOffsets(min, max);
    };
    place(_gameFieldBackground.get(), o.backgroundBottom, o.backgroundTop);
    place(_gameFieldButtonContainer.get(), o.buttonsBottom, o.buttonsTop);
    place(_gameFieldHeaderContainer.get(), o.headerBottom, o.headerTop);
}

void WordSearchGameManager::ShowGameScreen() {
    ApplyAdsCooldown();
    if (ScreenManager::Exists()) ScreenManager::Instance()->Show(kGameScreenId);
}

void WordSearchGameManager::StartLevel_SaveID(const std::string& id, int levelIndex) {
    HideCountdown();
    SetActiveCategory_SaveID(id);
    const CategoryInfo* category = ActiveCategoryInfo();
    // The screen is shown only after the level is set up, so an unknown category or a refused
    // level does not open it.
    if (category && SetupLevel(*category, levelIndex)) ShowGameScreen();
}

void WordSearchGameManager::StartLevel(const CategoryInfo& category, int levelIndex) {
    HideCountdown();
    if (SetupLevel(category, levelIndex)) ShowGameScreen();
}

void WordSearchGameManager::StartNextLevel(const CategoryInfo& category) {
    // Has to come first: with no levels the clamp below would give level -1.
    if (category.levelFiles.empty()) {
        LogWarning("[WordSearchGameManager] StartNextLevel: {} has no levels", category.saveId);
        return;
    }
    auto recorded = LastCompletedLevels.find(category.saveId);
    // Levels count from 0. With 20 levels, a last completed 4 starts 5, while 19 would give 20 and
    // is held at 19, so the last level is played again.
    int level = recorded == LastCompletedLevels.end() ? 0 : recorded->second + 1;
    level = std::min(level, int(category.levelFiles.size()) - 1);
    StartLevel(category, level);
}

void WordSearchGameManager::StartCasual_SaveID(const std::string& id, int n, int wordCount) {
    HideCountdown();
    SetActiveCategory_SaveID(id);
    // `wordCount` is passed by reference: game mode 1 replaces the caller's number, other modes
    // leave it.
    const int difficulty = CasualDifficulty(HubGameMode(), n, wordCount);
    StartCasualBoard(difficulty, wordCount);
}

// Picks the difficulty from the category id alone and switches the hub to game mode 1. A full id
// match comes first, then the last three characters.
void WordSearchGameManager::StartCasual_SaveID(const std::string& id) {
    if (GameManager* hub = Hub()) hub->game_mode = 1;
    HideCountdown();
    SetActiveCategory_SaveID(id);
    static const std::pair<const char*, int> kGroups[] = {
        {"zirra_Groups_001", 1}, {"zirra_Groups_002", 2}, {"zirra_Groups_003", 3}};
    int group = 0;
    for (auto& [groupId, g] : kGroups)
        if (id == groupId) group = g;
    // An id ending in "002" counts as group 2 whatever comes before. The length check keeps size()
    // - 3 from wrapping below zero.
    if (group == 0 && id.size() >= 3) {
        const std::string suffix = id.substr(id.size() - 3);
        for (int g = 1; g <= 3; ++g)
            if (suffix == "00" + std::to_string(g)) {
                LogInfo("[WordSearchGameManager] StartCasual_SaveID: suffix {}", suffix);
                group = g;
            }
    }
    // Groups 1, 2 and 3 play rows 6, 9 and 11 with 10, 13 and 15 words; an id of no group plays
    // row 7 with 11.
    const int difficulty = group == 1 ? 6 : group == 2 ? 9 : group == 3 ? 11 : 7;
    StartCasualBoard(difficulty, difficulty + 4);
}

void WordSearchGameManager::StartCasual(const CategoryInfo& category, int difficultyIndex) {
    HideCountdown();
    SetActiveCategory(category);
    // A count of 0 lets GenerateRandomBoard use the difficulty row's own maxWords.
    StartCasualBoard(difficultyIndex, 0);
}

// A row outside the table changes nothing. Otherwise the game screen opens before the board
// exists, and OnCasualBoardCreated fills it when the search ends.
void WordSearchGameManager::StartCasualBoard(int difficulty, int wordCount) {
    if (difficulty < 0 || difficulty >= int(difficultyInfos.size())) {
        LogError("[WordSearchGameManager] There is no difficulty row {}", difficulty);
        return;
    }
    ActiveDifficultyIndex = difficulty;
    // -1 stands for a casual board, here and as the level index under which it is stored and
    // looked up.
    ActiveLevelIndex = -1;
    ActiveGameMode = GameMode::Casual;
    // The last board's letters and words would otherwise stay in view while the new one is being
    // made.
    if (CharacterGrid* grid = characterGrid.get()) grid->Clear();
    if (WordList* list = wordList.get()) list->Clear();
    GenerateRandomBoard(difficultyInfos[size_t(difficulty)], wordCount);
    ShowGameScreen();
}

void WordSearchGameManager::ContinueCasual(const CategoryInfo& category) {
    std::shared_ptr<Board> board = GetSavedBoard(category, -1);
    if (!board) {
        LogError("[GameManager] ContinueCasual: There is no saved casual board for category {}", category.saveId);
        return;
    }
    BoardCreator::Stop();
    SetActiveCategory(category);
    // The row travels with the saved board, where OnCasualBoardCreated put it, since no caller
    // passes one here.
    ActiveDifficultyIndex = board->difficultyIndex;
    ActiveLevelIndex = -1;
    ActiveGameMode = GameMode::Casual;
    SetupGame(board);
    ShowGameScreen();
}

// Everything that can fail comes before the first change of state, so false means the game in
// play, its category and any running board job are untouched.
bool WordSearchGameManager::SetupLevel(const CategoryInfo& category, int levelIndex) {
    if (levelIndex < 0 || levelIndex >= int(category.levelFiles.size())) {
        LogError("[WordSearchGameManager] {} has no level {}", category.saveId, levelIndex);
        return false;
    }
    // A board in progress wins over the level file, so found words and used hints come back.
    std::shared_ptr<Board> board = GetSavedBoard(category, levelIndex);
    if (!board) {
        std::optional<Board> loaded = LoadLevelFile(category.levelFiles[size_t(levelIndex)]);
        // A damaged level file leaves the player where they were.
        if (!loaded) return false;
        board = std::make_shared<Board>(std::move(*loaded));
    }
    // A board still being made for an earlier start would replace this one when it arrives.
    BoardCreator::Stop();
    SetActiveCategory(category);
    ActiveDifficultyIndex = -1;
    ActiveLevelIndex = levelIndex;
    ActiveGameMode = GameMode::Progress;
    GameManager* hub = Hub();
    if (hub) hub->activeCategoryInfo_displayName = category.displayName;
    ActiveBoard = board;
    SetupCountdown(levelIndex);
    SetupGame(board);
    // The board is shared, so what is recorded here is the same object SetupGame has just stripped
    // of repeated words and later play will change.
    SetBoardInProgress(board, category, levelIndex);
    // Analytics gets levels counted from 1, so index 0 is reported as 1.
    if (hub) hub->Event_Analytics_NewProgressionEvent_Start(Underscored(category.displayName), levelIndex + 1, 0);
    if (Preferences* prefs = Prefs()) {
        prefs->SetInt("ActiveLevelIndex", levelIndex);
        prefs->Save();
    }
    return true;
}

// Shows a new or a restored board: the grid and list are built first, then the saved progress is
// painted on them. Parts of the screen that are absent are skipped.
void WordSearchGameManager::SetupGame(std::shared_ptr<Board> board) {
    ActiveBoard = std::move(board);
    Board& active = *ActiveBoard;
    std::vector<std::string> distinct;
    // Complete() compares the number of words with the size of a set. With "CAT" listed twice the
    // set could hold it once only, and the board would never be complete.
    for (const std::string& word : active.words)
        if (std::find(distinct.begin(), distinct.end(), word) == distinct.end()) distinct.push_back(word);
    active.words = std::move(distinct);
    // A restored board may already have every word found, and then no further find would bring
    // about its completion.
    if (active.Complete()) {
        BoardCompleted();
        if (switchTimeAttack)
            if (CountdownTimer* timer = timer_TimeAttack.get()) timer->StopTimer();
    }
    SetGameFieldSize(active.rows, active.cols);
    if (WordList* list = wordList.get()) {
        const GameManager* hub = Hub();
        const Preferences* prefs = Prefs();
        list->colorKey =
            WordListColorKey(prefs ? prefs->GetInt("ActiveLevelIndex", 0) : 0, hub ? hub->game_mode : 0,
                             hub ? hub->level_Challenge : 0, hub ? int(unsigned(hub->date_DailyChallenge.day())) : 0);
        list->Setup(active);
    }
    if (CharacterGrid* grid = characterGrid.get()) grid->Setup(active);
    // The found words are painted over cells that must already stand where they will be seen.
    LayoutSystem::Rebuild(world());
    for (const std::string& word : active.foundWords) {
        if (CharacterGrid* grid = characterGrid.get()) grid->SetWordFound(word);
        if (WordList* list = wordList.get()) list->SetWordFound(word);
    }
    for (char letter : active.letterHintsUsed)
        if (CharacterGrid* grid = characterGrid.get()) grid->ShowLetterHint(letter);
    ActiveGameState = GameState::BoardActive;
}

void WordSearchGameManager::GenerateRandomBoard(const DifficultyInfo& difficulty, int wordCount) {
    const CategoryInfo* category = ActiveCategoryInfo();
    if (!category) return;
    std::vector<std::string> words = LoadWords(*category, difficulty.maxWordLength);
    // A positive count from the caller goes before the row's own maximum.
    const size_t limit = size_t(wordCount > 0 ? wordCount : difficulty.maxWords);
    BoardConfig config;
    // Replaces the config's own random seed, so the layout draws follow from the world's
    // generator.
    config.random.seed(world().random().engine()());
    std::vector<std::string> chosen;
    for (size_t i = 0; i < words.size() && chosen.size() < limit; ++i) {
        // Swaps a random word from the rest of the list into place i, so no entry is chosen twice.
        // With 10 words and i = 3, Range must give 0 to 6, its upper bound left out, for j to stay
        // within 3 to 9. A list shorter than the limit is used whole.
        const size_t j = i + size_t(world().random().Range(0, int(words.size() - i)));
        std::swap(words[i], words[j]);
        chosen.push_back(words[i]);
    }
    config.rows = difficulty.boardRowSize;
    config.cols = difficulty.boardColumnSize;
    config.words = std::move(chosen);
    config.randomCharacters = characters;
    ActiveGameState = GameState::GeneratingBoard;
    ActiveBoard.reset();
    if (Node* indicator = loadingIndicator.get()) indicator->SetActive(true);
    // BoardCreator keeps the callback in a static member, so it can outlive this manager; the
    // token is checked before `this` is used.
    BoardCreator::CreateBoard(world(), std::move(config), [life = LifeToken(), this](std::optional<Board> board) {
        if (!life.expired()) OnCasualBoardCreated(std::move(board));
    });
}

void WordSearchGameManager::OnCasualBoardCreated(std::optional<Board> board) {
    if (Node* indicator = loadingIndicator.get()) indicator->SetActive(false);
    const CategoryInfo* category = ActiveCategoryInfo();
    if (!board || !category) {
        // Nothing to play: the player is told and taken back, by the way that pops in every game mode.
        ActiveGameState = GameState::None;
        if (OnGameScreen()) ScreenManager::Instance()->Back_LevelComplete();
        ShowPopup("board_failed");
        if (onBoardFailed) onBoardFailed();
        return;
    }
    // The generator leaves this at -1; ContinueCasual needs the real row when the saved board is
    // resumed.
    board->difficultyIndex = ActiveDifficultyIndex;
    auto shared = std::make_shared<Board>(std::move(*board));
    SetupGame(shared);
    // Stored under -1, the index with which ContinueCasual asks for it.
    SetBoardInProgress(shared, *category, -1);
}

// A stopped job never calls back, so the indicator and the state that OnCasualBoardCreated would
// have reset are reset here. With no job running, the board in play is left alone.
void WordSearchGameManager::OnGameScreenLeft() {
    if (BoardCreator::IsRunning()) {
        BoardCreator::Stop();
        if (Node* indicator = loadingIndicator.get()) indicator->SetActive(false);
        ActiveGameState = GameState::None;
    }
}

}  // namespace zirra::wordsearch
