#pragma once

// The controller of the word-search game: its configuration, the player's progress (boards in progress, the
// highest completed level of each category, unlocked categories), the board being played and the operations
// the menus, popups and the puzzle-pack shell call. Starting boards, matching and completion, hints and the
// journey countdown are spread over files named for them.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/pack/pack_game.h"
#include "framework/ui/popup.h"
#include "wordsearch/board.h"
#include "wordsearch/category_info.h"
#include "wordsearch/character_grid.h"

namespace zirra {
class GameManager;
class Preferences;
class Slider;
}  // namespace zirra

namespace zirra::wordsearch {

class CountdownTimer;
class WordList;

inline constexpr const char* kJourneySaveId = "zirra_Journey_001";
inline constexpr const char* kGameScreenId = "game";

// The coins a completed board earns, by the hub's game mode (0 category, 1 challenge, 2 journey, 3 daily).
int CompletionCoins(int gameMode, int levelChallenge, bool journey, bool timed, int rows);
// The difficulty row of a launch's random board for its level number `n`; in a challenge the word count
// becomes the row + 4, otherwise it stays.
int CasualDifficulty(int gameMode, int n, int& wordCount);

// The vertical offsets (bottom, top) of the game-field areas for a board shape.
struct GameFieldOffsets {
    float backgroundBottom, backgroundTop, buttonsBottom, buttonsTop, headerBottom, headerTop;
};
GameFieldOffsets GameFieldSize(int rows, int cols);

class WordSearchGameManager final : public PackGameManager<WordSearchGameManager>, public GridOwner {
public:
    enum class GameMode { Casual = 0, Progress = 1 };
    enum class GameState { None = 0, GeneratingBoard = 1, BoardActive = 2 };

    // Scene values.
    std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<CategoryInfo> categoryInfos;
    std::vector<DifficultyInfo> difficultyInfos;
    int coinCostWordHint = 0;
    int coinCostLetterHint = 0;
    Ref<Node> gameobject_Timer_TimeAttack, gameobject_Timer;
    Ref<CountdownTimer> timer_TimeAttack;
    Ref<Slider> sliderTimer_TimeAttack;  // the bar of the time left, 0 to 1
    Ref<CharacterGrid> characterGrid;
    Ref<WordList> wordList;
    Ref<Node> loadingIndicator;
    // Fly-in effects that the hub switches off and on.
    Ref<Node> effectCoinsAttraction, effectKeysAttraction;
    // Game-field areas whose vertical offsets follow the board's shape.
    Ref<Node> _gameFieldBackground, _gameFieldButtonContainer, _gameFieldHeaderContainer;
    bool disableLevelLocking = false;
    // Told when a random board could not be made, after the player was taken back.
    std::function<void()> onBoardFailed;

    // Countdown state.
    bool switchTimeAttack = false;
    double startTimeTimeAttack = 0;   // seconds
    float startTimeTimeAttack_1 = 0;  // 1 / the fresh budget

    // Run-time state.
    const CategoryInfo* ActiveCategoryInfo() const;
    int ActiveDifficultyIndex = -1;
    int ActiveLevelIndex = -1;
    GameMode ActiveGameMode = GameMode::Casual;
    GameState ActiveGameState = GameState::None;
    std::shared_ptr<Board> ActiveBoard;
    std::map<std::string, std::shared_ptr<Board>> BoardsInProgress;
    std::map<std::string, JsonValue> SavedBoards;
    std::map<std::string, int> LastCompletedLevels;
    std::set<std::string> UnlockedCategories;

    explicit WordSearchGameManager(std::string saveId = "wordsearch");

    const std::vector<CategoryInfo>& CategoryInfos() const { return categoryInfos; }
    int CoinCostWordHint() const { return coinCostWordHint; }
    int CoinCostLetterHint() const { return coinCostLetterHint; }

    // Save data.
    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;
    static std::string GetSaveKey(const CategoryInfo& category, int levelIndex);
    std::shared_ptr<Board> GetSavedBoard(const CategoryInfo& category, int levelIndex);
    void SetBoardInProgress(std::shared_ptr<Board> board, const CategoryInfo& category, int levelIndex);
    bool HasSavedCasualBoard(const CategoryInfo& category);

    // Categories and levels.
    const CategoryInfo& Read_CategoryInfo_SaveID(const std::string& saveId) const;
    void SetActiveCategory(const CategoryInfo& category);
    void SetActiveCategory_SaveID(const std::string& saveId);
    bool IsCategoryLocked(const CategoryInfo& category) const;
    bool IsCategoryLocked_SaveID(const std::string& saveId);
    bool UnlockCategory(const CategoryInfo& category);
    bool AllLevelsComplete(const CategoryInfo& category) const;
    // The journey's pre-made levels: as many as its content holds, 0 without it.
    int JourneyLevelCount() const;
    bool IsLevelCompleted(const CategoryInfo& category, int levelIndex) const;
    bool IsLevelLocked(const CategoryInfo& category, int levelIndex) const;
    std::optional<Board> LoadLevelFile(const TextAsset& levelFile) const;
    std::vector<std::string> LoadWords(const CategoryInfo& category, int maxLength) const;

    // Currencies.
    int Coins() const;
    void SetCoins(int amount);
    int Keys() const;
    void SetKeys(int amount);
    void GiveCoins(int amount);

    // Puzzle-pack contract.
    std::vector<PackCategoryInfo> GetPackCategories() override;
    std::vector<PackCategoryLevelInfo> GetPackCategoryLevels(int categoryIndex) override;
    void BeginLevel(int categoryIndex, int levelIndex) override;

    // Word matching and completion.
    std::optional<std::string> OnWordSelected(const std::string& selected) override;
    bool BoardActive() const override { return ActiveGameState == GameState::BoardActive; }
    void PlaySound(const std::string& id) override;
    void BoardCompleted();
    void OnLevelCompletedPopupClosed(bool cancelled, const PopupData& outData);
    // Recounts the daily challenges won in the month of the hub's daily date and writes its trophy flags.
    void CheckNumberOfThropy_ThisMonth();

    // Hints.
    void HintHighlightWord();
    void HintHighlightLetter();
    void OnChooseHighlightLetterPopupClosed(bool cancelled, const PopupData& outData);

    // Journey countdown.
    void SetupCountdown(int levelIndex);
    void StopTimer_TimeAttack();
    void StartTimer_TimeAttack();
    void AddTime_Timer_TimeAttack(double seconds);
    void SetNoThanks();
    void OnTimeUp();
    // True while an unfinished timed journey level is in play on the game screen: the only time the clock runs.
    bool CountdownMayRun() const;
    // The share of the fresh budget left, as the bar shows it.
    float TimerBar() const { return timerBar_; }

    // Starting levels and random boards.
    void StartLevel_SaveID(const std::string& saveId, int levelIndex);
    void StartLevel(const CategoryInfo& category, int levelIndex);
    void StartNextLevel(const CategoryInfo& category);
    void StartCasual_SaveID(const std::string& saveId, int levelIndex, int wordCount);
    void StartCasual_SaveID(const std::string& saveId);
    void StartCasual(const CategoryInfo& category, int difficultyIndex);
    void ContinueCasual(const CategoryInfo& category);
    // False when the level could not be read; the player stays where they were.
    bool SetupLevel(const CategoryInfo& category, int levelIndex);
    void SetupGame(std::shared_ptr<Board> board);
    void SetGameFieldSize(int rows, int cols);
    void GenerateRandomBoard(const DifficultyInfo& difficulty, int wordCount);
    void OnCasualBoardCreated(std::optional<Board> board);
    // The screen manager tells the manager when the game screen goes, so that a late board is dropped.
    void OnGameScreenLeft();

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameManager* Hub() const;
    Preferences* Prefs() const;
    int HubGameMode() const;
    void ShowPopup(const char* id, PopupData data = {}, PopupClosed closed = {});
    void ShowGameScreen();
    void HideCountdown();
    bool OnGameScreen() const;
    int CategoryIndex() const;
    void ApplyAdsCooldown();
    void StartCasualBoard(int difficulty, int wordCount);

    void SetTimerBar(float value);

    int activeCategory_ = -1;
    float timerBar_ = 0;
    bool timeUpShown_ = false;
};

}  // namespace zirra::wordsearch
