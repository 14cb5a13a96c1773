#include "wordconnect/word_connect_game_manager.h"

#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/ui/display.h"
#include "framework/currency/currency_manager.h"
#include "framework/fixture.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"
#include "framework/work/worker.h"
#include "wordconnect/word_checks.h"

namespace zirra::wordconnect {
namespace {

// E A T .
// . . E .
// . . A T     EAT across, TEA down from its T, AT across from TEA's A; level order AT, EAT, TEA.
std::string Crossword(const std::string& id) {
    return fmt::format(R"({{"id":"{}","letters":"TEA","rowCount":3,"colCount":4,"words":[
        {{"word":"EAT","vertical":false,"rowIndex":0,"colIndex":0}},
        {{"word":"TEA","vertical":true,"rowIndex":0,"colIndex":2}},
        {{"word":"AT","vertical":false,"rowIndex":2,"colIndex":2}}]}})",
                       id);
}
// One word, two letters.
std::string Pair(const std::string& id) {
    return fmt::format(R"({{"id":"{}","letters":"NO","rowCount":1,"colCount":2,"words":[
        {{"word":"NO","vertical":false,"rowIndex":0,"colIndex":0}}]}})",
                       id);
}

// What the views were asked to do, one line a call.
struct Calls {
    std::vector<std::string> lines;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct Board : WordBoardView {
    Calls* calls = nullptr;
    const ActiveLevel* shown = nullptr;
    void Initialize() override { calls->lines.push_back("board init"); }
    void Setup(const ActiveLevel& level) override {
        shown = &level;
        calls->lines.push_back("board setup " + level.levelData->Id());
    }
    void ShowWord(const WordData& word) override { calls->lines.push_back("show " + word.Word); }
    void ShowLetterForHint(const WordData& word, int i) override {
        calls->lines.push_back(fmt::format("hint {} {}", word.Word, i));
    }
    void ShakeWord(const WordData& word) override { calls->lines.push_back("shake " + word.Word); }
};
struct Wheel : LetterWheelView {
    Calls* calls = nullptr;
    void Setup(const ActiveLevel& level) override { calls->lines.push_back("wheel " + level.levelData->Letters()); }
};
struct Strip : SelectedLettersView {
    Calls* calls = nullptr;
    void SetSelectedLetters(const std::string& letters, Color) override { calls->lines.push_back("strip " + letters); }
    void SetCorrect() override { calls->lines.push_back("correct"); }
    void SetWrong() override { calls->lines.push_back("wrong"); }
    void SetAlreadyFound() override { calls->lines.push_back("found before"); }
    void SetExtraWord(Node& to) override { calls->lines.push_back("extra to " + to.name()); }
};
struct Extra : ExtraWordsView {
    Calls* calls = nullptr;
    void SetNumExtraWordsFound(int count) override { calls->lines.push_back(fmt::format("extras {}", count)); }
    void Shake() override { calls->lines.push_back("extras shake"); }
};
struct Screens : GameScreensView {
    Calls* calls = nullptr;
    void OnNewLevelStarted() override { calls->lines.push_back("new level"); }
    void UpdateUI() override { calls->lines.push_back("update ui"); }
    void UpdatePlayerSelectingHint() override { calls->lines.push_back("selecting"); }
};
struct Counter : CoinCounterView {
    Calls* calls = nullptr;
    void SetCoinsText(int amount) override { calls->lines.push_back(fmt::format("coins {}", amount)); }
};
// Keeps what it was opened with.
struct Recorder : Popup {
    std::vector<PopupData> opened;
    void OnShowing(const PopupData& inData) override { opened.push_back(inData); }
};

// Two packs: "Garden" with the categories Seeds (two crosswords, a prize of 30) and Roots (one pair); "Sky" with
// one category of one pair.
struct Game : FrameworkFixture {
    Display display;
    Calls calls;
    // One file a test: ctest runs the tests side by side, and one test must not read another's half-written file.
    const std::string ownDictionary = testing::TempDir() + "/wordconnect_words_" + std::to_string(::getpid()) + ".txt";
    std::string dictionary = ownDictionary;  // a test may point it at the built one instead
    bool withExtraWords = true;
    int startingCoins = 100;
    WordConnectGameManager* game = nullptr;
    Recorder *notEnoughCoins = nullptr, *levelComplete = nullptr;
    ScreenManager* screens = nullptr;

    Game() {
        world->services().Provide(&display);
        std::ofstream(dictionary) << "ate\r\neta\nTae\n";
    }
    ~Game() override { std::remove(ownDictionary.c_str()); }

    static PackList Packs() {
        auto category = [](std::string name, int prize, std::vector<LevelFile> files) {
            auto c = std::make_shared<CategoryInfo>();
            c->displayName = std::move(name);
            c->coinsAwarded = prize;
            c->levelFiles = std::move(files);
            return c;
        };
        auto garden = std::make_shared<PackInfo>();
        garden->packName = "Garden";
        garden->categoryInfos = {category("Seeds", 30, {{"001", Crossword("a")}, {"002", Crossword("b")}}),
                                 category("Roots", 0, {{"003", Pair("c")}})};
        auto sky = std::make_shared<PackInfo>();
        sky->packName = "Sky";
        sky->categoryInfos = {category("Birds", 0, {{"004", Pair("d")}})};
        return {garden, sky};
    }

    // The scene as a builder makes it: every reference set before anything wakes.
    WordConnectGameManager& Start(PackList packs = Packs()) {
        Scene& scene = world->activeScene();
        Node& root = scene.AddRoot("game");
        root.SetActive(false);
        root.Add<SaveManager>();
        root.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", startingCoins, {}}});
        auto& popups = root.Add<PopupManager>();
        notEnoughCoins = &root.AddChild("not_enough_coins").Add<Recorder>();
        levelComplete = &root.AddChild("level_complete").Add<Recorder>();
        popups.popupInfos = {{"not_enough_coins", notEnoughCoins}, {"level_complete", levelComplete}};
        screens = &root.Add<ScreenManager>();
        AddScreens(*screens, root, {"main", "game"});
        game = &root.Add<WordConnectGameManager>(std::move(packs), dictionary);
        game->wordBoardGrid = View<Board>(root, "board");
        game->letterWheel = View<Wheel>(root, "wheel");
        game->selectedLetters = View<Strip>(root, "strip");
        if (withExtraWords) game->extraWords = View<Extra>(root, "extra_words");
        game->uiController = View<Screens>(root, "screens");
        game->coinController = View<Counter>(root, "counter");
        root.SetActive(true);
        Frames(1);
        calls.Take();
        return *game;
    }
    template <class T>
    Ref<T> View(Node& root, const char* name) {
        T& view = root.AddChild(name).Add<T>();
        view.calls = &calls;
        return view;
    }
    // Frames until the dictionary is taken over, bounded so that a fault fails instead of hanging.
    bool Loaded() {
        for (int i = 0; i < 2000 && !game->AllWords(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return game->AllWords() != nullptr;
    }
    // Waits, within a bound, for every job's thread to end.
    static bool NoJobRunning() {
        for (int i = 0; i < 5000 && Worker::RunningCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Worker::RunningCount() == 0;
    }
    Board& board() { return static_cast<Board&>(*game->wordBoardGrid); }
    Wheel& wheel() { return static_cast<Wheel&>(*game->letterWheel); }
    int Coins() { return game->Coins(); }
    const LevelSaveData& Record() { return *game->CurrentActiveLevel()->levelSaveData; }
    void Form(std::initializer_list<const char*> words) {
        for (const char* w : words) wheel().OnWordSelected.Invoke(w);
    }
    template <class T>
    T Value(size_t i) {
        return std::any_cast<T>(levelComplete->opened.back().at(i));
    }
};

TEST_F(Game, EachWordIsJudgedAndPlayedOnTheBoardTheStripAndTheCounter) {
    Start();
    game->StartLevel(1);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"board setup a", "extras 0", "wheel TEA", "new level"}));
    ASSERT_TRUE(Loaded());

    // TEA's E and A shown by hints: EAT's T then completes TEA, which the board shows before EAT.
    for (int row : {1, 2}) {
        game->TogglePlayerSelectingHint();
        board().OnWordBoardCellClicked.Invoke(row, 2);
    }
    calls.Take();
    Form({"EAT"});
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"show TEA", "show EAT", "correct"}));

    wheel().OnSelectedLettersUpdated.Invoke("TE");
    Form({"EAT", "ATE", "ATE", "TAE", "TTT"});
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"strip TE", "found before", "shake EAT",  //
                                                      "extras 1", "extra to extra_words", "found before",
                                                      "extras shake", "extras 2", "extra to extra_words", "wrong"}));
    EXPECT_EQ(Record().foundWords, (std::vector<std::string>{"EAT", "TEA", "ATE", "TAE"}));
    EXPECT_EQ(Record().extraWords, 2);
}

TEST_F(Game, AWordFormedBeforeTheDictionaryIsTakenOverOrWithoutAnExtraWordsViewIsWrong) {
    withExtraWords = false;
    ASSERT_TRUE(NoJobRunning());  // the jobs of earlier tests have ended
    Start();
    EXPECT_FALSE(game->LoadingExtraWords());
    EXPECT_EQ(Worker::RunningCount(), 0);
    game->StartLevel(1);
    calls.Take();
    Frames(3);
    Form({"ATE"});
    EXPECT_EQ(calls.Take(), std::vector<std::string>{"wrong"});
    EXPECT_EQ(game->AllWords(), nullptr);
}

TEST_F(Game, TheDictionaryIsDroppedCleanlyWhenTheManagerGoesWhileItLoads) {
    dictionary = ZIRRA_DICTIONARY;
    Start();
    EXPECT_TRUE(game->LoadingExtraWords());
    world.reset();
    EXPECT_TRUE(NoJobRunning());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Game, HintsCostOnlyWhenTheyRevealAndNeverMoreThanTheBalance) {
    startingCoins = 9;
    Start();
    game->StartLevel(1);
    calls.Take();
    game->ShowHint();  // 9 coins, the hint costs 10
    EXPECT_EQ(notEnoughCoins->opened.size(), 1u);
    EXPECT_EQ(Coins(), 9);
    notEnoughCoins->Hide(true);
    Frames(30);

    game->SetCoins(100);
    game->ShowHint();  // AT's A: AT comes first of the three words hidden from their first letter
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"coins 90", "hint AT 0"}));

    // The target hint pays at the tap and tests the balance again there.
    game->TogglePlayerSelectingHint();
    EXPECT_TRUE(game->PlayerSelectingHint());
    board().OnWordBoardCellClicked.Invoke(2, 2);  // AT's A, shown already: nothing, the mode stays
    EXPECT_TRUE(game->PlayerSelectingHint());
    game->SetCoins(24);
    board().OnWordBoardCellClicked.Invoke(0, 0);
    EXPECT_EQ(notEnoughCoins->opened.size(), 2u);
    EXPECT_EQ(Coins(), 24);
    EXPECT_FALSE(game->PlayerSelectingHint());
    game->SetCoins(100);
    game->TogglePlayerSelectingHint();
    board().OnWordBoardCellClicked.Invoke(0, 0);
    EXPECT_EQ(Coins(), 75);
    EXPECT_FALSE(game->PlayerSelectingHint());
    EXPECT_EQ(calls.Take(),
              (std::vector<std::string>{"selecting", "selecting", "selecting", "coins 75", "selecting", "hint EAT 0"}));

    // Three hidden cells left: the multi hint shows them all, completes the level and costs its whole price.
    Form({"AT"});
    calls.Take();
    game->ShowMultiHint();
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(AllWordsFound(*game->CurrentActiveLevel()->levelData, Record()));
    const auto shown = calls.Take();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](auto& l) { return l.rfind("hint ", 0) == 0; }), 3);

    // With nothing left to reveal, no hint takes anything.
    const int before = Coins();
    game->ShowHint();
    game->ShowMultiHint();
    EXPECT_EQ(Coins(), before);
}

TEST_F(Game, ALevelPaysOnceThenItsPopupOpensAndLeadsOn) {
    Start();
    ASSERT_TRUE(Loaded());
    game->StartLevel(2);  // the last level of Seeds, which pays its prize of 30 on its first completion
    Form({"ATE", "TEA", "EAT", "AT"});
    // Whatever is pressed before the popup opens pays nothing more, and a drag puts no letters on the strip.
    calls.Take();
    wheel().OnSelectedLettersUpdated.Invoke("ET");
    EXPECT_TRUE(calls.Take().empty());
    Form({"ETA", "EAT"});
    game->ShowHint();
    game->ShowMultiHint();
    EXPECT_EQ(Coins(), 100 + 30 + 1);
    EXPECT_EQ(game->GamePoints(), 3 * 1);  // 3 letters x the root of 2, rounded
    EXPECT_EQ(game->LastCompletedLevelNumber(), 2);
    EXPECT_TRUE(levelComplete->opened.empty());
    Frames(40);
    ASSERT_EQ(levelComplete->opened.size(), 1u);
    EXPECT_EQ(Value<ActiveLevel>(0).levelData->Id(), "b");
    EXPECT_EQ(levelComplete->opened.back().size(), 11u);
    EXPECT_FALSE(Value<bool>(1));
    EXPECT_EQ(Value<int>(2), 0);
    EXPECT_EQ(Value<int>(3), 3);
    EXPECT_EQ(Value<int>(4), 30);
    EXPECT_EQ(Value<int>(5), 100);
    EXPECT_EQ(Value<int>(6), 130);
    EXPECT_EQ(Value<int>(7), 1);
    EXPECT_EQ(Value<int>(8), 130);
    EXPECT_EQ(Value<int>(9), 131);
    EXPECT_FALSE(Value<bool>(10));
    EXPECT_FALSE(game->Progress().levelSaveDatas.contains("b"));

    levelComplete->HideWithAction("play_next");  // on to Roots
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "c");

    // A replay pays nothing and shows the popup in its replay form.
    game->StartLevel(1);
    game->StartLevel(2);
    Form({"AT", "EAT", "TEA"});
    Frames(40);
    ASSERT_EQ(levelComplete->opened.size(), 2u);
    EXPECT_TRUE(Value<bool>(1));
    EXPECT_EQ(Value<int>(3), 0);
    EXPECT_EQ(Value<int>(4), 0);
    EXPECT_EQ(Coins(), 131);
    EXPECT_EQ(game->GamePoints(), 3);
}

TEST_F(Game, AStartBeforeThePopupOpensDropsThePopupNotThePay) {
    Start();
    game->StartLevel(3);
    Form({"NO"});
    calls.Take();
    game->StartLevel(4);
    Frames(40);
    EXPECT_TRUE(levelComplete->opened.empty());
    EXPECT_EQ(game->LastCompletedLevelNumber(), 3);
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "d");
    EXPECT_EQ(calls.Take().front(), "coins 100");
}

TEST_F(Game, AfterTheLastLevelThePopupSaysSoAndPlayingOnGoesHome) {
    Start();
    screens->Show("game");
    game->StartLevel(4);
    calls.Take();
    Form({"NO"});
    Frames(40);
    ASSERT_EQ(levelComplete->opened.size(), 1u);
    EXPECT_TRUE(Value<bool>(10));
    levelComplete->HideWithAction("play_next");
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"show NO", "correct", "update ui"}));

    // The back key closes the popup as cancelled: back one screen.
    screens->Show("game");
    game->StartLevel(4);
    Form({"NO"});
    Frames(40);
    ASSERT_EQ(levelComplete->opened.size(), 2u);
    levelComplete->Hide(true);
    EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_F(Game, AnUnplayableLevelCannotStartAndPlayingOnPassesOverIt) {
    PackList packs = Packs();
    packs[0]->categoryInfos[1]->levelFiles[0].text = R"({"id":"c","letters":"NO","rowCount":1,"colCount":1,"words":[
        {"word":"NO","vertical":false,"rowIndex":0,"colIndex":0}]})";  // leaves the board
    Start(std::move(packs));
    game->StartLevel(3);
    EXPECT_FALSE(game->CurrentActiveLevel());
    log.Take();
    game->StartLevel(2);
    Form({"AT", "EAT", "TEA"});
    Frames(40);
    levelComplete->HideWithAction("play_next");
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "d");
}

TEST_F(Game, ProgressOfAnUnfinishedLevelOutlivesTheScene) {
    Start();
    ASSERT_TRUE(Loaded());
    game->StartLevel(1);
    Form({"AT", "TEA", "ETA"});
    world.reset();
    world = NewWorld();
    world->services().Provide(&display);
    Start();
    game->StartLevel(1);
    EXPECT_EQ(Record().foundWords, (std::vector<std::string>{"AT", "TEA", "ETA"}));
    EXPECT_EQ(board().shown, &*game->CurrentActiveLevel());
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"board setup a", "extras 1", "wheel TEA", "new level"}));
}

TEST_F(Game, HostedByThePuzzlePackShellItOffersTheFirstPackAndOnlyReportsCompletions) {
    Start();
    game->coinController = nullptr;  // the shell's scene has no counter of ours
    Node& shell = world->activeScene().AddRoot("shell");
    shell.SetActive(false);
    auto& hub = shell.Add<PuzzlePackGameManager>();
    PackGameInfo connect;
    connect.manager = &game->node();
    connect.color = colors::Black;
    hub.packGameInfos = {PackGameInfo{}, connect};
    shell.SetActive(true);
    log.Take();  // the empty first entry has no game

    std::vector<std::string> names;
    for (auto& category : game->GetPackCategories()) names.push_back(category.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Seeds", "Roots"}));
    EXPECT_EQ(game->GetPackCategoryLevels(0).size(), 2u);
    EXPECT_TRUE(game->GetPackCategoryLevels(2).empty());

    game->BeginLevel(0, 1);
    EXPECT_EQ(game->PackInfos()[0]->color, colors::Black);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"board setup b", "extras 0", "wheel TEA"}));
    Form({"AT", "EAT", "TEA"});
    Frames(40);
    // The shell opened its own popup; the game paid nothing and kept no record.
    ASSERT_EQ(levelComplete->opened.size(), 1u);
    const auto data = std::any_cast<PackLevelCompleteData>(levelComplete->opened[0].at(0));
    EXPECT_EQ(data.packGameIndex, 1);
    EXPECT_EQ(data.categoryIndex, 0);
    EXPECT_EQ(data.levelIndex, 1);
    EXPECT_EQ(hub.GetLastCompletedCategoryLevelIndex(1, 0), 1);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 0);
    EXPECT_EQ(game->GamePoints(), 0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(game->Progress().levelSaveDatas.contains("b"));

    // The shell goes on to the next category of the first pack.
    levelComplete->HideWithAction("next-level");
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "c");
}

}  // namespace
}  // namespace zirra::wordconnect
