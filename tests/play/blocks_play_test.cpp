// Word blocks as a player plays it: reading the tiles on screen and dragging across them, through a whole pack
// and its reward, with hints, an extra word, a restart in the middle of a level, a theme bought and the next
// day's gift.

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "engine/ui/controls/button.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/ui_animation.h"
#include "player.h"
#include "wordblocks/backgrounds/decorations.h"
#include "wordblocks/gift/daily_gift_popup.h"
#include "wordblocks/themes/theme_manager.h"
#include "wordblocks/views/game_controller.h"
#include "wordblocks/views/grid_handler.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra {
namespace {

using wordblocks::GameController;
using wordblocks::GridHandler;
using wordblocks::WordBlocksGameManager;

// These are node paths, with names joined by slashes from the scene's root. They have to match the
// tree exactly, so renaming a node means changing its path here too.
constexpr const char* kPlay = "blocks/screens/main/play/button";
constexpr const char* kThemes = "blocks/screens/main/themes/button";
constexpr const char* kNext = "blocks/screens/game/level complete/card/next/button";
constexpr const char* kBack = "blocks/top bar/back/button";
constexpr const char* kTitle = "blocks/top bar/title/text";
// The tiles all share this one path, so it picks out the whole grid at once instead of a single
// tile.
constexpr const char* kTileLetter = "blocks/screens/game/board/grid/grid_container/tile/tile/face/letter";
constexpr const char* kReward = "blocks/screens/game/level complete/card/progress/reward/pill/value/label";
constexpr const char* kPackProgress = "blocks/screens/game/level complete/card/progress/bar/label";
constexpr const char* kUnlock = "blocks/popups/unlock_theme popup/card/body/ok/button";

// A tile as the player sees it: its letter and where its middle is on the window.
struct SeenTile {
    char letter;
    double x, y;
};

// A straight run of tiles that reads a word, from its first letter to its last.
struct TileRun {
    std::string word;
    // Points into the vector the run was read from, so that vector has to outlive the run.
    std::vector<const SeenTile*> tiles;
};

// Drives the game only through what is on screen, and asks the managers just for what to look for
// and what came of it. The tests repeat one cycle: settle, read the tiles, find a run that spells
// a wanted word, drag it, settle and compare. Managers are fetched anew on each call, so the
// helpers keep working after Restart swaps the player. A reference a test took before that does
// not.
struct BlocksPlay : testing::Test {
    std::unique_ptr<Player> player = std::make_unique<Player>(InScene("blocks"));
    // Counts of what the boards did during play: tiles moved within their columns, tiles moved to
    // new columns, and shuffles checked. The long test wants each above zero, so a run that never
    // met one of these cases fails.
    int falls = 0, closings = 0, redeals = 0;

    WordBlocksGameManager& Game() { return *WordBlocksGameManager::Instance(); }
    GridHandler& Grid() { return *player->world->FindObjectOfType<GridHandler>(); }
    int Coins() { return CurrencyManager::Instance()->GetAmount("coins"); }

    // Until no tile moves and no board is being made.
    void Settle() {
        // Waits before looking, so that a move set off by the last input has time to start. Gives
        // up after 100 steps of 0.1 s, that is 10 s of game time.
        for (int i = 0; i < 100; ++i) {
            player->Wait(0.1);
            auto* controller = player->world->FindObjectOfType<GameController>();
            if (Grid().numTilesMoving() == 0 && controller && !controller->IsBoardPending()) return;
        }
        // This failure does not stop the test; the caller goes on with the board as it is.
        ADD_FAILURE() << "the tiles never settle";
    }
    std::vector<SeenTile> Tiles() {
        std::vector<SeenTile> tiles;
        // Kept in a variable because the loop walks a part of it, which a temporary would not keep
        // alive.
        const nlohmann::json view = player->View();
        for (const auto& node : view["nodes"])
            if (node["path"] == kTileLetter && !node["text"].get<std::string>().empty()) {
                // The rectangle is x, y, width, height. With x 100 and width 60 the middle is at
                // 130.
                const auto& r = node["rect"];
                tiles.push_back({node["text"].get<std::string>()[0], r[0].get<double>() + r[2].get<double>() / 2,
                                 r[1].get<double>() + r[3].get<double>() / 2});
            }
        return tiles;
    }
    // Every straight run of neighbouring tiles, both ways, that reads one of `words`.
    static std::vector<TileRun> Runs(const std::vector<SeenTile>& tiles,
                                     const std::function<bool(const std::string&)>& wanted) {
        std::vector<TileRun> runs;
        if (tiles.empty()) return runs;
        // The distance between neighbouring tiles is measured, not assumed, because it can differ
        // from board to board. It is the smallest gap above 5 pixels, taking the larger of the x
        // and y differences. Tiles at (100, 200), (200, 200) and (200, 300) give 100. The limit of
        // 5 leaves out a tile compared with itself.
        double pitch = 1e9;
        for (const auto& a : tiles)
            for (const auto& b : tiles) {
                const double d = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
                if (d > 5) pitch = std::min(pitch, d);
            }
        std::map<std::pair<int, int>, const SeenTile*> cells;
        // Turns pixels into grid cells: with a pitch of 100, x 230 becomes column 2 and x 330
        // column 3. A lone tile leaves the pitch at 1e9 and lands in cell (0, 0), which yields no
        // run.
        for (const auto& t : tiles) cells[{int(std::lround(t.x / pitch)), int(std::lround(t.y / pitch))}] = &t;
        // Starts from each tile in four directions, so words are also read right to left and
        // bottom to top, but not diagonally. The map's order makes the result the same for the
        // same board.
        for (const auto& [at, first] : cells)
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                TileRun run;
                // Ends at the first empty cell. The count check also means the lookups below never
                // add a cell to the map while it is being walked.
                for (std::pair<int, int> c = at; cells.count(c); c = {c.first + dx, c.second + dy}) {
                    run.word += cells[c]->letter;
                    run.tiles.push_back(cells[c]);
                    // Tests each prefix as the run grows. A row C, A, T, S asks for CA, CAT and
                    // CATS, and if both CAT and CATS are wanted, both are kept, the shorter first.
                    if (run.word.size() > 1 && wanted(run.word)) runs.push_back(run);
                }
            }
        return runs;
    }
    void Drag(const TileRun& run) {
        std::string line = "drag";
        // Passes through the middle of each tile in reading order, in whole pixels, for example
        // "drag 130 200 230 200 330 200" for three tiles in a row.
        for (const SeenTile* t : run.tiles) line += fmt::format(" {} {}", std::lround(t->x), std::lround(t->y));
        player->Do(line);
    }
    std::set<std::string> Unfound() {
        std::set<std::string> words;
        for (const auto& w : Game().ActiveLevel()->record().UnfoundWords()) words.insert(w);
        return words;
    }
    // Drags one unfound word read off the tiles, and tells how the other tiles moved.
    bool FindOneWord() {
        // Tiles read in mid-move would give positions that are stale by the time of the drag.
        Settle();
        const auto before = Tiles();
        const auto unfound = Unfound();
        const auto runs = Runs(before, [&](const std::string& w) { return unfound.count(w) > 0; });
        // False means that no unfound word lies in a straight line on this board; nothing has been
        // dragged then.
        if (runs.empty()) return false;
        const TileRun& run = runs.front();
        const std::string word = run.word;
        Drag(run);
        // Found, or the last word, after which the level's record starts over.
        EXPECT_TRUE(Game().ActiveLevel()->IsComplete() || Game().ActiveLevel()->record().foundLevelWords.count(word))
            << word;
        Settle();
        const auto after = Tiles();
        // Positions of the tiles that were not dragged, before and after. The dragged ones are
        // recognised by address, which works because the run points into `before`.
        std::set<std::pair<long, long>> was, is;
        for (const auto& t : before)
            if (std::find(run.tiles.begin(), run.tiles.end(), &t) == run.tiles.end())
                was.insert({std::lround(t.x), std::lround(t.y)});
        for (const auto& t : after) is.insert({std::lround(t.x), std::lround(t.y)});
        std::set<long> xsWas, xsIs;
        for (auto [x, y] : was) xsWas.insert(x);
        for (auto [x, y] : is) xsIs.insert(x);
        // A fall changes y but not x, so an x that no remaining tile had before means that columns
        // moved together. With columns at 100, 200 and 300, a word that empties the middle one
        // leaves 100 and 300; tiles then found at 200 count as a closing. Both sets are sorted, as
        // std::includes requires.
        if (!std::includes(xsWas.begin(), xsWas.end(), xsIs.begin(), xsIs.end()))
            ++closings;
        else if (was != is)
            ++falls;
        return true;
    }
    bool FindExtraWord() {
        Settle();
        const auto& extra = Game().state.ExtraWords;
        const auto level = Game().ActiveLevel();
        const std::vector<SeenTile> tiles = Tiles();  // the runs point into it
        // Accepts a word of three letters or more from the extra list, unless the level itself
        // asks for it, since that would count as a level word.
        const auto runs = Runs(tiles, [&](const std::string& w) {
            return w.size() >= 3 && extra.count(w) && !level->level().IsWordInLevel(w);
        });
        if (runs.empty()) return false;
        const std::string word = runs.front().word;
        Drag(runs.front());
        EXPECT_TRUE(level->record().foundExtraWords.count(word)) << word;
        return true;
    }
    void Restart(const std::string& now) {
        // Copied, because the player that holds the path is destroyed two lines down.
        const auto data = player->data;
        // The data folder passes from the old player to the new one, which starts from the same
        // saves. Ownership is off while the old one goes and on again once the new one exists.
        player->owned = false;
        // The old player has to go first. Assigning the new one directly would construct it while
        // the old world was still running.
        player.reset();
        player = std::make_unique<Player>(InScene("blocks", now), data);
        player->owned = true;
        player->Wait(1);
    }
    std::vector<std::string> Problems() { return player->Problems(); }
    // Taps the middle of the first label that reads `text`: its tap lands on the button around it.
    void TapText(const std::string& text) {
        const auto node = player->WithText("", text);
        if (!node) {
            ADD_FAILURE() << "no label reads " << text;
            return;
        }
        player->TapAt(*node);
    }
};

TEST_F(BlocksPlay, ALevelWithoutWordsTellsThePlayerAndLeavesThemWhereTheyWere) {
    player->Wait(1);
    // A reference into the game's own pack list, so replacing the level here changes what Play
    // opens. The wait above comes first so that the packs are there.
    auto& first = Game().state.packInfos[0].LevelDatas[0];
    // Keeps the name and number and swaps only the text for one without words. The old level's
    // values are read before the pointer is replaced.
    first = std::make_shared<const wordblocks::LevelData>(first->Name(), "Only a hint line", first->LevelNumber());
    player->Tap(kPlay);
    player->Wait(0.6);
    EXPECT_EQ(player->Screen(), "main");
    EXPECT_THAT(PopupManager::Instance()->ActivePopupIds(), testing::ElementsAre("cannot_play"));
    auto problems = player->Problems();
    // Exactly one problem, the expected one: the refusal is reported once and brings no other
    // trouble with it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], testing::HasSubstr("has no words"));
}

TEST_F(BlocksPlay, APlayerFinishesAPackBuysAThemeAndTakesTomorrowsGift) {
    player->Wait(1);
    EXPECT_FALSE(player->Shows("blocks/popups/daily_gift popup/card"));  // not on the first day
    // The first level, from the first pack of the level list.
    player->Tap("blocks/screens/main/levels/button");
    player->Wait(0.6);
    TapText("FIRST STEPS");
    player->Wait(0.8);
    EXPECT_TRUE(
        player->Shows("blocks/screens/levels/list/content/list_item/list_row/levels/level_row/card/locked/glyph"));
    TapText("Level 1");
    bool extra = false, hints = false, restarted = false;
    int coinsBeforeLast = 0;
    for (int level = 1; level <= 10; ++level) {
        Settle();
        // Shows that Next, or the tap on "Level 1" the first time, led to the right level before
        // anything is played on it.
        ASSERT_EQ(Game().ActiveLevel()->level().LevelNumber(), level);
        if (level == 2 && !hints) {
            hints = true;
            // Read before the taps, as each tap spends one hint of its kind.
            const int letters = Game().state.HintAmount("letter"), tiles = Game().state.HintAmount("tile");
            player->Tap("blocks/screens/game/hints/letter/button");
            player->Tap("blocks/screens/game/hints/tile/button");
            EXPECT_EQ(Game().state.HintAmount("letter"), letters - 1);
            EXPECT_EQ(Game().state.HintAmount("tile"), tiles - 1);
            EXPECT_FALSE(Game().ActiveLevel()->record().letterHints.empty());
            EXPECT_FALSE(Game().ActiveLevel()->record().tileHints.empty());
            std::string lettersBefore;
            for (const auto& t : Tiles()) lettersBefore += t.letter;
            // Sorted, the letters can be compared whatever their places: TAC and CAT both become
            // ACT.
            std::sort(lettersBefore.begin(), lettersBefore.end());
            player->Tap("blocks/screens/game/hints/shuffle/button");
            Settle();
            std::string lettersAfter;
            for (const auto& t : Tiles()) lettersAfter += t.letter;
            std::sort(lettersAfter.begin(), lettersAfter.end());
            EXPECT_EQ(lettersAfter, lettersBefore);  // the same tiles, dealt anew
            ++redeals;
        }
        while (!Game().ActiveLevel()->IsComplete()) {
            // Tried before each level word until it succeeds once, because the board changes as
            // words go and new runs appear.
            if (!extra) extra = FindExtraWord();
            // Waits until at least one word has been found, so that there is progress to lose:
            // with 4 words in the level, 3 or fewer still unfound.
            if (level == 4 && !restarted && Unfound().size() < Game().ActiveLevel()->level().Words().size()) {
                // Quitting in the middle of a level keeps its board and its words.
                restarted = true;
                // Copies, not references: the record they come from goes away with the old player.
                const auto found = Game().ActiveLevel()->record().foundLevelWords;
                const auto board = *Game().ActiveLevel()->record().boardData;
                Restart("2027-03-17T11:00:00");
                player->Tap(kPlay);
                Settle();
                EXPECT_EQ(Game().ActiveLevel()->record().foundLevelWords, found);
                EXPECT_EQ(*Game().ActiveLevel()->record().boardData, board);
                continue;
            }
            // Taken just before the word that fills the pack, and after this pass's try for an
            // extra word, so that the difference checked later is the pack's reward alone.
            if (level == 10 && Unfound().size() == 1) coinsBeforeLast = Coins();
            ASSERT_TRUE(FindOneWord()) << "no word can be read on level " << level;
        }
        player->Wait(0.5);
        if (level == 10) {
            // The pack is full: its reward shows, then flies to the counter.
            EXPECT_TRUE(player->Shows(kReward));
            ASSERT_TRUE(player->Shows(kPackProgress));
            EXPECT_EQ(player->Find(kPackProgress)->at("text"), "10 / 10");
            // The coins are counted only once the reward has left the card, 3 s after the last
            // word settled.
            player->Wait(2.5);
            EXPECT_EQ(Coins(), coinsBeforeLast + Game().state.packCompleteReward);
            EXPECT_FALSE(player->Shows(kReward));
        }
        player->Wait(1);
        ASSERT_TRUE(player->Shows(kNext)) << level;
        // Offered in its colour once the overlay is in, and the bar names the level it leads to.
        EXPECT_EQ(player->world->Find(kNext)->Get<Button>()->state(), SelectionState::Normal) << level;
        player->Tap(kNext);
        player->Wait(1);
        // Numbering runs on across packs, so after the tenth level the title reads "LEVEL 11".
        EXPECT_EQ(player->Find(kTitle)->at("text"), fmt::format("LEVEL {}", level + 1));
    }
    EXPECT_TRUE(extra) << "no extra word could be read on any board";
    EXPECT_GT(falls, 0);
    EXPECT_GT(closings, 0);
    EXPECT_GT(redeals, 0);
    EXPECT_EQ(Game().state.LastCompletedLevel, 10);
    // The next pack's first level shows its reward coins again.
    Settle();
    while (!Game().ActiveLevel()->IsComplete()) ASSERT_TRUE(FindOneWord());
    player->Wait(0.5);
    EXPECT_TRUE(player->Shows(kReward));
    // The bar counts within the pack: level 11 is the first of the second pack.
    EXPECT_EQ(player->Find(kPackProgress)->at("text"), "1 / 10");
    player->Wait(1);

    // A theme for coins.
    player->Tap(kNext);
    player->Wait(1);
    player->Tap(kBack);
    player->Wait(0.6);
    player->Tap(kThemes);
    player->Wait(0.6);
    // Read after several waits, because coins still arriving would spoil the exact difference of
    // 150 below.
    const int coins = Coins();
    std::optional<nlohmann::json> meadow;
    const nlohmann::json themes = player->View();
    // Checks that a node has text before reading it, since looking up a missing key in a constant
    // JSON object is undefined.
    for (const auto& node : themes["nodes"])
        if (node.contains("text") && node["text"] == "Meadow") meadow = node;
    ASSERT_TRUE(meadow);
    const auto& r = (*meadow)["rect"];
    // The label only names the theme, so the tap goes 100 pixels above its top, level with its
    // middle. A label at (200, 900) that is 160 wide gives a tap at (280, 800).
    player->Do(fmt::format("tap {} {}", r[0].get<int>() + r[2].get<int>() / 2, r[1].get<int>() - 100));
    player->Wait(0.6);
    player->Tap(kUnlock);
    player->Wait(0.6);
    EXPECT_EQ(Coins(), coins - 150);
    // Buying also puts the theme to use; there is no separate tap to choose it.
    EXPECT_EQ(wordblocks::ThemeManager::Instance()->ActiveThemeIndex, 2);
    // The meadow's clouds drift behind the screens.
    player->Wait(2);
    EXPECT_TRUE(player->world->FindObjectOfType<wordblocks::CloudImage>());
    EXPECT_FALSE(player->world->FindObjectOfType<wordblocks::BubbleImage>());
    // Asked for here because Restart replaces the player that holds them.
    for (const auto& problem : Problems()) ADD_FAILURE() << problem;

    // The next day a gift waits.
    Restart("2027-03-18T08:00:00");
    ASSERT_TRUE(player->Shows("blocks/popups/daily_gift popup/card/body/boxes/box 2"));
    const int coinsBefore = Coins();
    // The gift may be coins or hints of one of three kinds, so both totals are noted and a rise in
    // either will do.
    const int hintsBefore =
        Game().state.HintAmount("shuffle") + Game().state.HintAmount("letter") + Game().state.HintAmount("tile");
    player->Tap("blocks/popups/daily_gift popup/card/body/boxes/box 2");
    // Half-way, the chosen box's swell stands where the popup's curve puts it.
    player->Wait(0.5);
    auto& gift = player->Object<wordblocks::DailyGiftPopup>();
    // Index 1 is the box called "box 2" in the path, as the list counts from zero.
    Node& chosen = gift.giftBoxes.at(1)->node();
    const UIAnimation* swell = UIAnimation::GetAnimation(chosen, UIAnimation::Type::ScaleX);
    // Guards the pointer, and makes sure the comparison falls inside the animation and not after
    // its end.
    ASSERT_TRUE(swell && swell->IsPlaying());
    // Compares progress with the curve, both as fractions. If the scale runs from 1 to 1.2 and
    // stands at 1.15, progress is 0.75, and the curve at the elapsed share of the time must give
    // 0.75 within 0.001.
    EXPECT_NEAR((chosen.scale().x - swell->fromValue) / (swell->toValue - swell->fromValue),
                gift.giftAnimCurve.Evaluate(swell->elapsedTime / swell->duration), 1e-3);
    player->Wait(4.5);
    EXPECT_FALSE(player->Shows("blocks/popups/daily_gift popup/card/body/boxes/box 1"));
    const int hintsAfter =
        Game().state.HintAmount("shuffle") + Game().state.HintAmount("letter") + Game().state.HintAmount("tile");
    EXPECT_TRUE(Coins() > coinsBefore || hintsAfter > hintsBefore);
    EXPECT_EQ(wordblocks::ThemeManager::Instance()->ActiveThemeIndex, 2);  // the theme bought stays
    // And the main screen's back button leads to the other games.
    player->Tap(kBack);
    player->Wait(1);
    EXPECT_EQ(player->Scene(), "main");
    for (const auto& problem : Problems()) ADD_FAILURE() << problem;
}

// Pack names follow the player's language, in the level list and in the puzzle pack's category list alike.
TEST(BlocksInSpanish, PackNamesAreInThePlayersLanguage) {
    // The process id keeps runs at the same time apart. The folder is emptied first because an id
    // can come round again.
    const auto data = std::filesystem::temp_directory_path() / ("zirra-blocks-es-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Written before the player starts, so that the language is there from the first screen. The
    // unnamed stream closes at the end of the statement, which puts the text on disk.
    std::ofstream(data / "preferences.json") << R"({"zirra_language": {"string": "es"}})";
    {
        // Lives in its own block so that the game has shut down before its folder is removed.
        Player player(InScene("blocks", "2027-03-17T10:00:00"), data);
        player.Wait(1);
        player.Tap("blocks/screens/main/levels/button");
        player.Wait(0.6);
        const auto name = player.Find("blocks/screens/levels/list/content/list_item/list_row/header/card/name/text");
        ASSERT_TRUE(name);
        EXPECT_EQ((*name)["text"], "PRIMEROS PASOS");
        // The second list is asked directly, without its screen; its last name shows that it is
        // translated as well.
        const auto categories = WordBlocksGameManager::Instance()->GetPackCategories();
        ASSERT_EQ(categories.size(), 10u);
        EXPECT_EQ(categories.back(), "Superestrella");
        EXPECT_THAT(player.Problems(), testing::IsEmpty());
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra
