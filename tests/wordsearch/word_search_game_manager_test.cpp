/*
 * Runs the word-search manager inside a small scene and checks what a player's actions do to
 * boards, coins, popups, the journey countdown and the saved state. The WordSearch fixture builds
 * that scene, and calling Start() again stands for a restart of the game: the world is new, the
 * save storage and the preferences file are the old ones. Time moves only when a test calls Run(),
 * while random boards come from a background thread that AwaitBoard() gives real time to finish.
 * Other tests call the plain rule functions for coins, difficulty, layout and category loading
 * directly, and WordListView lays out a word list on a canvas of its own.
 */
#include "wordsearch/word_search_game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/data/preferences.h"
#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/memory_save_storage.h"
#include "framework/save/save_manager.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "wordsearch/board_creator.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/ui/category_selected_popup.h"
#include "wordsearch/word_list.h"

namespace zirra::wordsearch {
namespace {

// C A T
// D O G
// S U N
constexpr const char* kLevel = R"({"rows":3,"cols":3,"words":["CAT","DOG","SUN"],
    "boardCharacters":[["C","A","T"],["D","O","G"],["S","U","N"]],
    "wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0},{"word":"DOG","row":1,"col":0,"h":1,"v":0},
                      {"word":"SUN","row":2,"col":0,"h":1,"v":0}]})";
// The same grid listing one word twice and one with a blank.
constexpr const char* kTwice = R"({"rows":3,"cols":3,"words":["CAT","DOG","CAT","SU N"],
    "boardCharacters":[["C","A","T"],["D","O","G"],["S","U","N"]],
    "wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0},{"word":"DOG","row":1,"col":0,"h":1,"v":0},
                      {"word":"SUN","row":2,"col":0,"h":1,"v":0}]})";

// A scene with the save, currency, popup and screen managers and the word-search manager with a free category, a
// category for coins and the journey.
struct WordSearch : ::testing::Test {
    LogCapture log;
    // Moves only through Run(), so countdown values do not depend on how fast the machine is.
    ManualClock clock{WallTime{}};
    Random random{7};
    Display display;
    InputQueue input;
    std::unique_ptr<EventSystem> events;
    // Lives in the fixture and not in the world, so a second Start() finds what the earlier world
    // saved.
    MemorySaveStorage storage;
    // One file per test: ctest runs the tests side by side.
    std::filesystem::path prefsFile =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("wordsearch_prefs_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<World> world;
    // This pointer and the ones below point into the current scene. Start() destroys that scene
    // and sets them again, so a test must not keep a component pointer across a restart.
    WordSearchGameManager* game = nullptr;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    std::map<std::string, Popup*> popup;
    std::vector<std::string> shown;
    int gameMode = 0;  // the hub's, as the screen manager reads it
    // The lambda reads the field at the time of the call, so a test can change gameMode after
    // Start() and the running scene sees it.
    FrameworkSeams seams{.gameMode = [this] { return gameMode; }};

    void SetUp() override {
        // A run that was cut short can leave its file behind, and old preferences would change
        // what the countdown test sees.
        RemovePath(prefsFile);
        Start();
    }
    void TearDown() override {
        // The event system is built on a reference to the world, so it has to go first.
        events.reset();
        world.reset();
        RemovePath(prefsFile);
    }

    // Builds a fresh world over the kept storage and preferences file. The first call comes from
    // SetUp(); a test calls it again to check what survives a restart. The old event system and
    // world go before the preferences are replaced, because the world was given a raw pointer to
    // them.
    void Start(std::function<void(WordSearchGameManager&)> configure = {}) {
        events.reset();
        world.reset();
        prefs = std::make_unique<Preferences>(prefsFile);
        world = std::make_unique<World>(clock, random);
        display.Resize(1080, 1920);
        world->services().Provide(&display);
        world->services().Provide(&input);
        // The type is spelled out so that the storage is provided as SaveStorage; deduction would
        // take the type MemorySaveStorage from the pointer.
        world->services().Provide<SaveStorage>(&storage);
        world->services().Provide(prefs.get());
        world->services().Provide(&seams);
        world->RegisterScene("main", [this, configure](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            Node& managers = scene.AddRoot("managers");
            managers.Add<SaveManager>();
            managers.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 0, {}}, {"keys", 0, {}}});
            screens = &managers.Add<ScreenManager>();
            AddScreens(*screens, canvas, {"main", "levels", "game"});
            Node& gridNode = canvas.AddChild("grid");
            gridNode.SetSize({600, 600});
            CharacterGrid& grid = gridNode.Add<CharacterGrid>();
            grid.highlightColors = {Color::Hex(0xF0559B)};
            popups = &managers.Add<PopupManager>();
            for (const char* id : {"level_completed", "not_enough_coins", "not_enough_keys", "choose_highlight_letter",
                                   "level_continue", "board_failed", "level_pause"}) {
                popup[id] = &canvas.AddChild(id).Add<Popup>();
                popups->popupInfos.push_back({id, popup[id]});
            }
            Node& node = managers.AddChild("wordsearch");
            auto& timer = node.Add<CountdownTimer>();
            auto& list = node.Add<WordList>();
            Node& timerView = node.AddChild("timer");
            auto& manager = node.Add<WordSearchGameManager>();
            manager.timer_TimeAttack = &timer;
            manager.characterGrid = &grid;
            manager.wordList = &list;
            manager.gameobject_Timer = &timerView;
            manager.coinCostWordHint = 20;
            manager.coinCostLetterHint = 10;
            // Twelve equal rows give each difficulty index from 0 to 11 an entry, such as the 7
            // that a random board with n = 5 asks for. Tests can then check the index without
            // caring which row it picks.
            manager.difficultyInfos.assign(12, DifficultyInfo{6, 6, 3, 6});
            // The tests rely on this order: Cat(0) is free, Cat(1) costs 50 coins and Cat(2) is
            // the journey. The first entry is also what a lookup with an unknown save ID returns.
            manager.categoryInfos = {Category("Free", "zirra_Songs_001", CategoryInfo::LockType::None, 0),
                                     Category("Paid", "zirra_Songs_002", CategoryInfo::LockType::Coins, 50),
                                     Category("Journey", kJourneySaveId, CategoryInfo::LockType::None, 0)};
            if (configure) configure(manager);
            game = &manager;
        });
        world->Boot("main");
        events = std::make_unique<EventSystem>(*world);
        Run(0.1);
    }
    // Presses on one cell, drags over to another and lets go, a frame for each step.
    void Drag(Cell from, Cell to) {
        // The pointer first moves onto the start cell, so the press happens where the pointer
        // already is. The cells are looked up by row, then column, and their positions are read
        // anew for each step.
        const auto& cells = game->characterGrid->characterItems();
        for (auto [kind, cell] : {std::pair{InputEvent::Kind::PointerMove, from},
                                  {InputEvent::Kind::PointerDown, from},
                                  {InputEvent::Kind::PointerMove, to},
                                  {InputEvent::Kind::PointerUp, to}}) {
            const Vec2 p = cells[size_t(cell.row)][size_t(cell.col)]->node().WorldPosition();
            InputEvent e;
            e.kind = kind;
            e.x = p.x;
            // Input counts y down from the top of the display and the world counts it up from the
            // bottom. With a height of 1920, a cell at y = 1500 is pressed at 420.
            e.y = float(display.height) - p.y;
            input.events.push_back(e);
            Run(1 / 60.0);
            // Emptied after its frame, so that no event is handed to two frames.
            input.events.clear();
        }
    }
    // The level at index 1 is the one with the repeated word and the blank; 0 and 2 share the
    // plain grid. The word file feeds the random boards, so a test that empties it makes their
    // generation fail.
    static CategoryInfo Category(const char* name, const char* id, CategoryInfo::LockType lock, int price) {
        CategoryInfo info;
        info.displayName = name;
        info.saveId = id;
        info.lockType = lock;
        info.unlockAmount = price;
        info.wordFile = {"words", "cat\ndog\nsun\nmoon\nstar\nsong\n"};
        info.levelFiles = {{"001", kLevel}, {"002", kTwice}, {"003", kLevel}};
        return info;
    }
    // Turns seconds into frames of 1/60 s, rounded to the nearest and at least one: 0.1 gives 6
    // frames, and 0 would still give one. The clock and the frame advance by the same step, so
    // code that reads the clock agrees with code that adds up frame times.
    void Run(double seconds) {
        for (int i = 0, n = std::max(1, int(std::lround(seconds * 60))); i < n; ++i) {
            clock.Advance(std::chrono::duration<double>(1 / 60.0));
            world->Frame(1 / 60.0);
        }
    }
    // Frames until the background board arrives, at most two seconds.
    void AwaitBoard() {
        // Each round sleeps 5 ms of real time for the worker thread and then runs one simulated
        // frame, in which a finished board can be delivered. Running out of the 400 rounds is no
        // failure here; the caller's own checks on the board show it. Simulated time passes too,
        // so a running countdown would lose time during the wait.
        for (int i = 0; i < 400 && BoardCreator::IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Run(1 / 60.0);
        }
    }
    void SetCoins(int coins) { CurrencyManager::Instance()->SetAmount("coins", coins); }
    int Coins() { return CurrencyManager::Instance()->GetAmount("coins"); }
    std::vector<std::string> Open() { return popups->ActivePopupIds(); }
    CategoryInfo& Cat(int i) { return game->categoryInfos[size_t(i)]; }
    // Taking the messages also removes them from the capture, so a second call returns only what
    // was logged since the first. A test that needs the texts twice has to keep the result.
    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (auto& e : log.Take(LogLevel::Error)) texts.push_back(e.text);
        return texts;
    }
};

// The first level is open from the start, and each later one needs the record of the level before
// it: a record of 0 opens level 1 but not level 2. Index -1 is a valid part of a save key, since
// random boards are stored under it.
TEST_F(WordSearch, SaveKeysAndLevelLocks) {
    EXPECT_EQ(WordSearchGameManager::GetSaveKey(Cat(2), 3), "zirra_Journey_001_3");
    EXPECT_EQ(WordSearchGameManager::GetSaveKey(Cat(2), -1), "zirra_Journey_001_-1");
    EXPECT_FALSE(game->IsLevelLocked(Cat(0), 0));
    EXPECT_TRUE(game->IsLevelLocked(Cat(0), 1));
    game->LastCompletedLevels["zirra_Songs_001"] = 0;
    EXPECT_FALSE(game->IsLevelLocked(Cat(0), 1));
    EXPECT_TRUE(game->IsLevelLocked(Cat(0), 2));
    EXPECT_TRUE(game->IsLevelCompleted(Cat(0), 0));
    EXPECT_FALSE(game->AllLevelsComplete(Cat(0)));
    game->disableLevelLocking = true;
    EXPECT_FALSE(game->IsLevelLocked(Cat(0), 2));
    // An unknown save ID is treated differently by the two calls: reading falls back to the first
    // category, while setting the active category leaves the earlier choice in place.
    EXPECT_EQ(game->Read_CategoryInfo_SaveID("nope").saveId, "zirra_Songs_001");
    game->SetActiveCategory_SaveID("zirra_Songs_002");
    game->SetActiveCategory_SaveID("nope");
    EXPECT_EQ(game->ActiveCategoryInfo()->saveId, "zirra_Songs_002");
}

// The price is 50, so 49 is refused without taking a coin and 50 is accepted and leaves 0.
TEST_F(WordSearch, UnlockingTakesTheExactPriceOrShowsThePopup) {
    EXPECT_TRUE(game->IsCategoryLocked(Cat(1)));
    SetCoins(49);
    EXPECT_FALSE(game->UnlockCategory(Cat(1)));
    EXPECT_EQ(Open(), std::vector<std::string>{"not_enough_coins"});
    EXPECT_EQ(Coins(), 49);
    SetCoins(50);
    EXPECT_TRUE(game->UnlockCategory(Cat(1)));
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(game->IsCategoryLocked(Cat(1)));
    EXPECT_FALSE(game->IsCategoryLocked(Cat(0)));
    // The result tells whether this call unlocked something, not whether the category is open: the
    // free category is open and still gives false.
    EXPECT_FALSE(game->UnlockCategory(Cat(0)));
}

// After a restart the boards stay in SavedBoards as raw JSON until one is asked for. Save() has to
// write those unopened entries back, or progress in levels the player did not visit in this
// session would be lost.
TEST_F(WordSearch, SavedBoardsOutliveTheSceneAndADamagedOneIsDropped) {
    game->StartLevel(Cat(0), 0);
    ASSERT_TRUE(game->ActiveBoard);
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_EQ(game->OnWordSelected("TAC"), "CAT");  // read backwards
    // Written straight into the board, so that the hint state can be checked after the restart
    // without paying for a hint.
    game->ActiveBoard->letterHintsUsed.insert('O');
    game->LastCompletedLevels["zirra_Songs_002"] = 4;
    game->UnlockedCategories.insert("zirra_Songs_002");
    Start();

    // Written back as loaded, without being opened.
    SaveMap saved = game->Save();
    EXPECT_EQ(game->SavedBoards.size(), 1u);
    const SaveList* boards = saved.Find("saved_boards")->get<SaveList>();
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->size(), 1u);
    EXPECT_EQ(game->LastCompletedLevels.at("zirra_Songs_002"), 4);
    EXPECT_FALSE(game->IsCategoryLocked(Cat(1)));

    std::shared_ptr<Board> board = game->GetSavedBoard(Cat(0), 0);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->foundWords, std::set<std::string>{"CAT"});
    EXPECT_EQ(board->letterHintsUsed, std::set<char>{'O'});
    // Opening a board takes it out of the raw store and keeps the parsed one. The second request
    // returns the same object, so there are never two copies of one level's progress.
    EXPECT_TRUE(game->SavedBoards.empty());
    EXPECT_EQ(game->GetSavedBoard(Cat(0), 0), board);

    // A board whose grid disagrees with its size is refused, and the level starts from its file.
    auto damaged = JsonValue::Parse(R"({"rows":4,"cols":3,"words":["CAT"],"boardCharacters":[["C","A","T"]]})");
    // The size says four rows and the grid has one. The key ends in the level index, so this is
    // the saved board that the start of level 2 finds first.
    game->SavedBoards["zirra_Songs_001_2"] = *damaged;
    game->StartLevel(Cat(0), 2);
    EXPECT_EQ(Errors().size(), 1u);
    ASSERT_TRUE(game->ActiveBoard);
    EXPECT_EQ(game->ActiveBoard->rows, 3);
    EXPECT_TRUE(game->ActiveBoard->foundWords.empty());
}

// The level file declares two columns and holds three letters. The new board has to be parsed
// before the active board or level index changes; otherwise a failure would leave the player
// between two levels. Comparing the shared pointers shows that it is the same board and not an
// equal one loaded again.
TEST_F(WordSearch, ADamagedLevelFileLeavesThePlayerWhereTheyWere) {
    game->StartLevel(Cat(0), 0);
    std::shared_ptr<Board> before = game->ActiveBoard;
    Cat(0).levelFiles[1].text = R"({"rows":1,"cols":2,"boardCharacters":[["a","b","c"]]})";
    game->StartLevel(Cat(0), 1);
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(game->ActiveBoard, before);
    EXPECT_EQ(game->ActiveLevelIndex, 0);
}

// A category without pre-made levels offers neither the next level (which would be level -1) nor the level list,
// and asking for its next level starts nothing.
TEST_F(WordSearch, ACategoryWithoutLevelsOffersOnlyRandomBoards) {
    Node& canvas = *popup["level_completed"]->node().parent();
    Node& node = canvas.AddChild("category_selected");
    auto& chooser = node.Add<CategorySelectedPopup>();
    chooser.progressPlayButton = node.AddChild("next").Add<CanvasGroup>();
    chooser.progressLevelsButton = node.AddChild("all levels").Add<CanvasGroup>();
    Cat(0).levelFiles.clear();
    // The second category keeps its three levels and serves as the counter-check: buttons that
    // were off for both would fail here.
    for (int i : {0, 1}) {
        chooser.Show(PopupData{&std::as_const(Cat(i)), false, false}, {});
        Run(0.5);
        EXPECT_EQ(chooser.progressPlayButton->interactable, i == 1) << Cat(i).displayName;
        EXPECT_EQ(chooser.progressLevelsButton->interactable, i == 1) << Cat(i).displayName;
        chooser.Hide(true);
        Run(0.5);
    }
    game->StartNextLevel(Cat(0));
    Run(0.1);
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    EXPECT_EQ(game->ActiveBoard, nullptr);
    EXPECT_TRUE(Errors().empty());
}

// Level 1 lists CAT, DOG, CAT and "SU N"; the repeat is dropped on loading, so three words
// complete it. NUS matches "SU N" because a selection is compared in both directions and without
// the blank, and the result is the spelling from the list. The level is still locked at this
// point, yet StartLevel() starts it, so a caller has to check the lock itself.
TEST_F(WordSearch, FindingEveryWordCompletesTheLevelOnce) {
    game->StartLevel(Cat(0), 1);
    EXPECT_EQ(game->ActiveBoard->words, (std::vector<std::string>{"CAT", "DOG", "SU N"}));
    EXPECT_EQ(game->wordList->items().size(), 3u);
    EXPECT_EQ(game->OnWordSelected("XYZ"), std::nullopt);
    EXPECT_EQ(game->OnWordSelected("CAT"), "CAT");
    EXPECT_EQ(game->OnWordSelected("CAT"), std::nullopt);  // found already
    EXPECT_EQ(game->OnWordSelected("NUS"), "SU N");
    EXPECT_TRUE(game->wordList->items()[2].found);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(game->OnWordSelected("DOG"), "DOG");
    EXPECT_EQ(Open(), std::vector<std::string>{"level_completed"});
    EXPECT_EQ(game->LastCompletedLevels.at("zirra_Songs_001"), 1);
    // A completed level leaves the boards in progress, so the next start begins with an empty
    // board instead of a finished one.
    EXPECT_FALSE(game->BoardsInProgress.contains("zirra_Songs_001_1"));

    // A replay of an earlier level does not lower the record; a complete board completes as it is set up.
    popup["level_completed"]->Hide(true);
    Run(0.5);
    game->StartLevel(Cat(0), 0);
    // This completes level 0 while the record stands at 1. The record keeps the higher index;
    // lowering it would lock levels that the player had already opened.
    for (const char* w : {"CAT", "DOG", "SUN"}) game->OnWordSelected(w);
    EXPECT_EQ(game->LastCompletedLevels.at("zirra_Songs_001"), 1);
}

TEST_F(WordSearch, DragsOnTheGridWinTheLevelAndItsBoardSurvivesARestart) {
    game->StartLevel(Cat(0), 0);
    // Gives the new grid a few frames before Drag() reads the positions of its cells.
    Run(0.1);
    Drag({0, 2}, {0, 0});  // CAT, right to left
    EXPECT_EQ(game->ActiveBoard->foundWords, std::set<std::string>{"CAT"});
    Drag({1, 1}, {2, 2});  // OU.. runs off the words: nothing
    EXPECT_EQ(game->ActiveBoard->foundWords.size(), 1u);
    Start();
    game->StartLevel(Cat(0), 0);
    Run(0.1);
    EXPECT_EQ(game->ActiveBoard->foundWords, std::set<std::string>{"CAT"});
    // The middle letter of CAT is highlighted without a new drag, so the found words are drawn
    // again from the saved board.
    EXPECT_TRUE(game->characterGrid->characterItems()[0][1]->IsHighlighted);
    // DOG and SUN are enough to win now, because CAT came back with the saved board.
    Drag({1, 0}, {1, 2});
    Drag({2, 0}, {2, 2});
    EXPECT_EQ(Open(), std::vector<std::string>{"level_completed"});
    EXPECT_EQ(game->LastCompletedLevels.at("zirra_Songs_001"), 0);
}

// Closing the popup with false lets the game go on at once: the level index moves from 0 to 1
// without any frame being run, and the new board has no found words.
TEST_F(WordSearch, TheNextLevelFollowsTheCompletedPopup) {
    game->StartLevel(Cat(0), 0);
    for (const char* w : {"CAT", "DOG", "SUN"}) game->OnWordSelected(w);
    popup["level_completed"]->Hide(false);
    EXPECT_EQ(game->ActiveLevelIndex, 1);
    EXPECT_TRUE(game->ActiveBoard->foundWords.empty());
}

// The price is 20. With 19 coins the popup opens and the board stays untouched. With CAT and DOG
// found, the one word left for the hint is SUN, so the purchase also completes the level.
TEST_F(WordSearch, HintsCostTheirPriceAndAWordHintCanWin) {
    game->StartLevel(Cat(0), 0);
    SetCoins(19);
    game->HintHighlightWord();
    EXPECT_EQ(Open(), std::vector<std::string>{"not_enough_coins"});
    EXPECT_TRUE(game->ActiveBoard->foundWords.empty());
    popup["not_enough_coins"]->Hide(true);
    Run(0.5);

    game->OnWordSelected("CAT");
    game->OnWordSelected("DOG");
    SetCoins(20);
    game->HintHighlightWord();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game->ActiveBoard->Complete());
    EXPECT_EQ(Open(), std::vector<std::string>{"level_completed"});
    SetCoins(100);
    game->HintHighlightWord();  // nothing left to find
    EXPECT_EQ(Coins(), 100);
}

// Opening the chooser costs nothing, and closing it with true counts as no choice: the 10 coins
// stay. Only closing it with false and a letter takes the price and records the letter on the
// board.
TEST_F(WordSearch, ALetterHintIsPaidWhenTheLetterIsChosen) {
    game->StartLevel(Cat(0), 0);
    SetCoins(10);
    game->HintHighlightLetter();
    EXPECT_EQ(Open(), std::vector<std::string>{"choose_highlight_letter"});
    popup["choose_highlight_letter"]->Hide(true);
    EXPECT_EQ(Coins(), 10);
    Run(0.5);
    game->HintHighlightLetter();
    popup["choose_highlight_letter"]->Hide(false, PopupData{'O'});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(game->ActiveBoard->letterHintsUsed, std::set<char>{'O'});
}

TEST_F(WordSearch, TheJourneyCountdownRunsOnlyOnAnUnfinishedTimedLevelOnTheGameScreen) {
    CountdownTimer& timer = *game->timer_TimeAttack;
    game->StartLevel(Cat(2), 0);
    EXPECT_FALSE(game->switchTimeAttack);
    EXPECT_FALSE(game->gameobject_Timer->activeSelf());

    // A recorded level other than the one being started means that no time is left over to resume,
    // so level 2 gets the full 30 seconds.
    prefs->SetInt("lastTimedLevel", 1);
    game->StartLevel(Cat(2), 2);
    EXPECT_TRUE(game->switchTimeAttack);
    EXPECT_TRUE(game->gameobject_Timer->activeSelf());
    EXPECT_DOUBLE_EQ(game->startTimeTimeAttack, 30);
    // The timer is set one second above the nominal time, here and wherever time is given: 30
    // becomes 31, the stored 12 comes back as 13, and 30 added seconds raise it by 31.
    EXPECT_DOUBLE_EQ(timer.gameTime, 31);
    EXPECT_EQ(prefs->GetInt("lastTimedLevel"), 2);
    Run(1);
    EXPECT_NEAR(timer.gameTime, 30, 0.05);
    // The bar is measured against the nominal 30 seconds, so after the first second it is still
    // full.
    EXPECT_NEAR(game->TimerBar(), 1, 0.01);

    // The home button stores the whole seconds left; the same level resumes from them.
    timer.gameTime = 12.7;
    game->StopTimer_TimeAttack();
    EXPECT_EQ(prefs->GetInt("startTimeTimeAttack"), 12);
    screens->Home();
    game->StartTimer_TimeAttack();  // a popup on the home screen does not start it
    Run(1);
    EXPECT_FALSE(timer.counting());
    game->StartLevel(Cat(2), 2);
    // The 12.7 seconds were stored as 12, and the extra second makes 13. The level matches the
    // recorded one, so the stored time is used instead of a new 30.
    EXPECT_DOUBLE_EQ(timer.gameTime, 13);
    Run(1 / 60.0);
    EXPECT_NEAR(game->TimerBar(), 13.f / 30, 0.01);

    game->AddTime_Timer_TimeAttack(30);
    // The one frame run since the resume has taken 1/60 s off the 13. The tolerance is tiny
    // because no other time may have been counted.
    EXPECT_NEAR(timer.gameTime, 13 - 1 / 60.0 + 31, 1e-9);

    // Time up opens the continue popup once.
    timer.gameTime = 0.1;
    // The 0.1 seconds are used up after about six of these thirty frames. The frames that follow,
    // and the direct call below, show that an expired timer does not open a second popup.
    Run(0.5);
    EXPECT_EQ(Open(), std::vector<std::string>{"level_continue"});
    game->OnTimeUp();
    EXPECT_EQ(Open().size(), 1u);

    // Giving up sets the recorded level back from 2 to 1 and drops the board. The next start of
    // level 2 then counts as a new one, with an empty board and the full time.
    game->SetNoThanks();
    EXPECT_EQ(prefs->GetInt("lastTimedLevel"), 1);
    EXPECT_FALSE(game->BoardsInProgress.contains("zirra_Journey_001_2"));
}

// The request to go on after a popup must have no effect once the level is won, or the time could
// run out on a finished board. The second half leaves a running journey countdown for a random
// board: the timer must freeze there, and the exact comparison shows that not one frame was taken
// off.
TEST_F(WordSearch, TheCountdownStopsOnAWonLevelAndOnARandomBoardAfterTheJourney) {
    CountdownTimer& timer = *game->timer_TimeAttack;
    game->StartLevel(Cat(2), 1);
    for (const char* w : {"CAT", "DOG", "SUN"}) game->OnWordSelected(w);
    EXPECT_FALSE(timer.counting());
    game->StartTimer_TimeAttack();  // the popup opening asks it to go on
    EXPECT_FALSE(timer.counting());

    popup["level_completed"]->Hide(true);
    Run(0.5);
    game->StartLevel(Cat(2), 2);
    EXPECT_TRUE(timer.counting());
    game->StartCasual(Cat(0), 3);
    AwaitBoard();
    ASSERT_TRUE(game->ActiveBoard);
    const double left = timer.gameTime;
    Run(1);
    EXPECT_DOUBLE_EQ(timer.gameTime, left);
    EXPECT_TRUE(Open().empty());
}

// The screen changes at once, while the board follows from the worker thread; until then the state
// is GeneratingBoard and there is no board to play. The finished board is filed under index -1,
// which is how ContinueCasual() finds it again.
TEST_F(WordSearch, ARandomBoardArrivesOnALaterFrameAndIsKeptInProgress) {
    game->StartCasual_SaveID("zirra_Songs_001", 5, 4);  // n = 5 gives row 7
    EXPECT_EQ(game->ActiveDifficultyIndex, 7);
    EXPECT_EQ(game->ActiveGameState, WordSearchGameManager::GameState::GeneratingBoard);
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    AwaitBoard();
    ASSERT_EQ(game->ActiveGameState, WordSearchGameManager::GameState::BoardActive);
    EXPECT_EQ(game->ActiveBoard->words.size(), 4u);
    EXPECT_EQ(game->ActiveBoard->difficultyIndex, 7);
    EXPECT_EQ(game->GetSavedBoard(Cat(0), -1), game->ActiveBoard);

    Start();
    game->ContinueCasual(Cat(0));
    ASSERT_TRUE(game->ActiveBoard);
    // The manager is new after the restart, so this 7 can only come from the saved board.
    EXPECT_EQ(game->ActiveDifficultyIndex, 7);
    game->ContinueCasual(Cat(1));
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "[GameManager] ContinueCasual: There is no saved casual board for category zirra_Songs_002"});
}

// A generation that is under way when the player starts a level or goes back must have no effect
// when it ends. It may neither replace the board in play nor be filed as the category's random
// board, since ContinueCasual() would then offer a game that the player never saw.
TEST_F(WordSearch, ALateBoardNeverReplacesTheLevelInPlay) {
    game->StartCasual(Cat(0), 3);
    game->StartLevel(Cat(0), 0);
    std::shared_ptr<Board> level = game->ActiveBoard;
    AwaitBoard();
    // More frames after the wait, in which a late result could still be delivered.
    Run(0.2);
    EXPECT_EQ(game->ActiveBoard, level);
    EXPECT_FALSE(game->BoardsInProgress.contains("zirra_Songs_001_-1"));

    game->StartCasual(Cat(0), 3);
    screens->Back();
    AwaitBoard();
    EXPECT_EQ(game->ActiveGameState, WordSearchGameManager::GameState::None);
    EXPECT_FALSE(game->BoardsInProgress.contains("zirra_Songs_001_-1"));
}

// An empty word list makes the generation fail in each of the three modes. The player must leave
// the game screen, which has no board to show, and get one popup that says so.
TEST_F(WordSearch, NoBoardTakesThePlayerBackAndTellsThem) {
    Cat(0).wordFile.text = "";
    // A challenge and a daily pause on the plain back; the way back must not.
    for (int mode : {0, 1, 3}) {
        gameMode = mode;
        game->StartCasual(Cat(0), 3);
        AwaitBoard();
        EXPECT_EQ(game->ActiveGameState, WordSearchGameManager::GameState::None) << mode;
        EXPECT_NE(screens->CurrentScreenId(), "game") << mode;
        EXPECT_EQ(Open(), std::vector<std::string>{"board_failed"}) << mode;
        // Closed before the next round, so that the popup found there belongs to that round's
        // mode.
        popup["board_failed"]->Hide(true);
        Run(0.5);
    }
}

TEST(WordListLook, ColourKeysAndRows) {
    EXPECT_EQ(WordListColorKey(3, 2, 0, 21), 2);
    EXPECT_EQ(WordListColor(2), (Color{0.68f, 0, 0.05f, 1}));
    EXPECT_EQ(WordListColorKey(20, 2, 1, 1), 0);
    EXPECT_EQ(WordListColorKey(-5, 0, 0, 1), 0);
    // Each cell is a pair of column and row. With five items in two rows, the first row takes 100,
    // 60 and 80 and the second takes 40 and 120.
    WordListLayout layout = WordListRows({100, 60, 80, 40, 120}, 10, 2);
    // 100 + 60 + 80 plus three gaps of 10: the gap after the last item of the row counts as well.
    EXPECT_FLOAT_EQ(layout.width, 270);
    EXPECT_EQ(layout.cells, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    EXPECT_FLOAT_EQ(WordListRows({}, 10, 2).width, 0);
}

// A faulty category is dropped alone and the others still load. An unreadable colour is milder:
// the category stays and turns white.
TEST(Categories, LoadFromTheContentFolderWithSortedLevels) {
    LogCapture log;
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "wordsearch_categories_test";
    RemovePath(root);
    MakeFolders(root / "words");
    MakeFolders(root / "levels" / "zirra_Songs_001");
    WriteDurable(root / "categories.json",
                 R"([{"displayName":"Hits","saveId":"zirra_Songs_001","lockType":"coins","unlockAmount":30,
                      "wordFile":"hits","color":"#6B3FEZ"},
                     {"displayName":"Bad","saveId":"../x"},
                     {"displayName":"Empty","saveId":"zirra_Songs_002","lockType":"keys","unlockAmount":2}])");
    WriteDurable(root / "words" / "hits.txt", "cat\ndog\n");
    // Written before 001, so that the order of creation cannot pass for sorting. The bare "{}"
    // loads without an error because a level file is only read as text here, and its board is
    // parsed when the level starts.
    WriteDurable(root / "levels" / "zirra_Songs_001" / "002.json", "{}");
    WriteDurable(root / "levels" / "zirra_Songs_001" / "001.json", kLevel);
    std::vector<CategoryInfo> categories = LoadCategories(root);
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].lockType, CategoryInfo::LockType::Coins);
    EXPECT_EQ(categories[0].wordFile.text, "cat\ndog\n");
    ASSERT_EQ(categories[0].levelFiles.size(), 2u);
    EXPECT_EQ(categories[0].levelFiles[0].name, "001");
    EXPECT_EQ(categories[0].categoryColor, colors::White);  // its colour is not "#RRGGBB"
    EXPECT_TRUE(categories[1].levelFiles.empty());
    // One error for the save ID "../x", which would lead out of the content folder, and one for
    // the colour. The category without a level folder or word file adds none.
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 2u);
    RemovePath(root);
}

}  // namespace
}  // namespace zirra::wordsearch

namespace zirra::wordsearch {
namespace {

// In mode 1 the reward follows (levelChallenge - 1) % 3: 4 gives 0 and 2 coins, 5 gives 1 and 5
// coins, 6 gives 2 and 10 coins. A challenge of 0 gives -1, which is neither 0 nor 1 and earns the
// same 10. A mode that is not known, such as 9, earns nothing.
TEST(WordSearchRules, CoinsByGameMode) {
    struct Row {
        int mode, levelChallenge;
        bool journey, timed;
        int rows, coins;
    } rows[] = {
        {0, 0, false, false, 6, 5},  {1, 4, false, false, 6, 2},  {1, 5, false, false, 6, 5},
        {1, 6, false, false, 6, 10}, {1, 0, false, false, 6, 10},  // r = -1 % 3 keeps its sign
        {2, 0, true, false, 6, 1},   {2, 0, true, true, 8, 8},    {2, 0, false, true, 8, 0},
        {3, 0, false, false, 6, 12}, {9, 0, false, false, 6, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CompletionCoins(r.mode, r.levelChallenge, r.journey, r.timed, r.rows), r.coins)
            << r.mode << " " << r.levelChallenge;
}

TEST(WordSearchRules, CasualDifficultyAndWordCount) {
    struct Row {
        int mode, n, words, difficulty, wordsAfter;
    } rows[] = {
        {1, 1, 3, 4, 8},  {1, 5, 3, 6, 10}, {1, 3, 3, 7, 11}, {1, 0, 3, 5, 9},
        {3, 12, 9, 4, 9}, {0, 1, 6, 3, 6},  {0, 5, 6, 7, 6},
    };
    for (const Row& r : rows) {
        // A copy, because the call takes the word count by reference and may change it. In mode 1
        // the count of 3 is replaced by the difficulty plus 4, for example 4 + 4 = 8; in modes 0
        // and 3 it comes back as it was.
        int words = r.words;
        EXPECT_EQ(CasualDifficulty(r.mode, r.n, words), r.difficulty) << r.mode << " " << r.n;
        EXPECT_EQ(words, r.wordsAfter);
    }
}

// The background moves by equal and opposite amounts at bottom and top, 105 and -105 for 8 by 10,
// and a square board does not move it at all.
TEST(WordSearchRules, GameFieldFollowsTheBoardShape) {
    EXPECT_EQ(GameFieldSize(8, 10).backgroundBottom, 105);
    EXPECT_EQ(GameFieldSize(8, 10).backgroundTop, -105);
    EXPECT_EQ(GameFieldSize(7, 9).backgroundTop, -115);
    EXPECT_EQ(GameFieldSize(8, 8).backgroundBottom, 0);
    EXPECT_EQ(GameFieldSize(8, 8).buttonsTop, 150);
    EXPECT_EQ(GameFieldSize(7, 9).headerBottom, -112);
}

}  // namespace
}  // namespace zirra::wordsearch

namespace zirra::wordsearch {
namespace {

// A list on a canvas whose items are as wide as their words have letters, times 20.
struct WordListView : ::testing::Test {
    LogCapture log;
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    // Built from references to the clock and the random generator, so it has to be declared after
    // them: members are initialised in the order of their declaration.
    std::unique_ptr<World> world = std::make_unique<World>(clock, random);
    WordList* list = nullptr;
    Node* container = nullptr;

    void SetUp() override {
        world->services().Provide(&display);
        world->RegisterScene("s", [this](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            container = &canvas.AddChild("words");
            auto& layout = container->Add<WordListLayoutGroup>();
            layout.spacing = 10;
            layout.rows = 2;
            // Without the fitter the container would not take the size that the layout group works
            // out, and the test reads exactly that size.
            container->Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                       ContentSizeFitter::Fit::PreferredSize);
            list = &canvas.Add<WordList>();
            list->wordListContainer = container;
            // The prefab is a function that fills an empty node for each word. The height is fixed
            // at 50; the width is left to the test, because it depends on the word.
            list->wordListItemPrefab = [](Node& clone) {
                auto& item = clone.Add<WordListItem>();
                item.wordText = &clone.Add<Text>();
                item.foundIndicator = &clone.AddChild("found");
                clone.Add<LayoutElement>().SetPreferredHeight(50);
            };
            // Comes after the container and the prefab are set, and before the first Setup().
            list->Initialize();
        });
        world->Boot("s");
        world->Frame(1 / 60.0);
    }
};

TEST_F(WordListView, ItemsStandInRowsAndShowWhatIsFound) {
    Board board;
    board.words = {"ABCDE", "ABC", "ABCD", "AB", "ABCDEF", "AB"};
    list->Setup(board);
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 1u);  // the repeat
    std::vector<Node*> nodes;
    for (const char* w : {"ABCDE", "ABC", "ABCD", "AB", "ABCDEF"}) {
        WordListItem* item = list->ItemOf(w);
        ASSERT_TRUE(item) << w;
        // Twenty for each letter gives 100, 60, 80, 40 and 120, the same widths as in the test of
        // WordListRows().
        item->node().Get<LayoutElement>()->SetPreferredWidth(20.f * float(std::string(w).size()));
        nodes.push_back(&item->node());
    }
    world->Frame(1 / 60.0);
    // Widths 100, 60, 80, 40, 120: the first row ends after the third item.
    EXPECT_FLOAT_EQ(container->size().x, 270);
    // Two rows of 50 and the one gap of 10 between them.
    EXPECT_FLOAT_EQ(container->size().y, 110);
    EXPECT_FLOAT_EQ(nodes[2]->rect().width, 80);
    // The fourth item opens the second row: it starts at the same x as the first and, as world y
    // grows upwards, has a smaller y.
    EXPECT_EQ(nodes[3]->WorldRect().x, nodes[0]->WorldRect().x);
    EXPECT_LT(nodes[3]->WorldRect().y, nodes[0]->WorldRect().y);

    list->SetWordFound("ABC");
    EXPECT_TRUE(list->ItemOf("ABC")->foundIndicator->activeSelf());
    EXPECT_FALSE(list->ItemOf("AB")->foundIndicator->activeSelf());
    list->SetWordFound("NONE");
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    list->Clear();
    EXPECT_EQ(list->ItemOf("ABC"), nullptr);
}

}  // namespace
}  // namespace zirra::wordsearch

namespace zirra::wordsearch {
namespace {

// Stop() ends the generation for callers at once, while the worker thread may need a moment to
// notice. That is why IsRunning() is checked straight away, but the thread count gets up to 200 ms
// of real time to fall back to where it was.
TEST_F(WordSearch, AStoppedGenerationEndsAtOnceAndNeverCallsBack) {
    const int before = Worker::RunningCount();
    BoardConfig config;
    config.rows = config.cols = 3;
    config.words = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD"};  // none fits: it would sample for its whole budget
    bool called = false;
    BoardCreator::CreateBoard(*world, std::move(config), [&](std::optional<Board>) { called = true; });
    EXPECT_TRUE(BoardCreator::IsRunning());
    BoardCreator::Stop();
    EXPECT_FALSE(BoardCreator::IsRunning());
    for (int i = 0; i < 100 && Worker::RunningCount() > before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(Worker::RunningCount(), before);
    // Frames in which a result that was still queued would reach the callback.
    Run(0.1);
    EXPECT_FALSE(called);
}

// An exception on the worker thread that nobody catches would end the whole program. It has to
// become one logged error that names the board's size and word count, and the callback must still
// run, or the game would wait for a board for good.
TEST_F(WordSearch, AFailureInsideTheBoardSearchIsLoggedWithItsBoard) {
    BoardConfig config;
    config.rows = config.cols = std::numeric_limits<int>::max();  // more cells than a vector can hold: it throws
    config.words = {"CAT"};
    // The outer optional tells whether the callback ran, the inner one whether it brought a board.
    // The test expects the first without the second.
    std::optional<std::optional<Board>> arrived;
    BoardCreator::CreateBoard(*world, std::move(config), [&](std::optional<Board> board) { arrived = board; });
    for (int i = 0; i < 400 && BoardCreator::IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Run(1 / 60.0);
    }
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(*arrived);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[BoardCreator] The board search of 2147483647 x 2147483647 with 1 words failed"))
        << errors[0];
}

}  // namespace
}  // namespace zirra::wordsearch
