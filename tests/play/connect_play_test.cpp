// Word connect played by drags on the wheel: a whole category from its first level to its prize, with a word
// found again, an extra word, a wrong word, the shuffle, the three hints and a restart halfway through a level.

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "engine/ui/controls/button.h"
#include "framework/currency/currency_manager.h"
#include "player.h"
#include "wordconnect/level_save_data.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {
namespace {

using testing::IsEmpty;
using wordconnect::WordConnectGameManager;

constexpr const char* kGame = "connect/screens/game/";
constexpr const char* kNext = "connect/popups/level complete/card/body/next/button";

struct Point {
    int x, y;
};

Point Centre(const nlohmann::json& node) {
    const auto& r = node["rect"];
    return {r[0].get<int>() + r[2].get<int>() / 2, r[1].get<int>() + r[3].get<int>() / 2};
}

struct ConnectPlay : testing::Test {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zirra-connect-play-" + std::to_string(::getpid()));
    std::unique_ptr<Player> player;

    ConnectPlay() {
        std::filesystem::remove_all(data);
        Start();
    }
    ~ConnectPlay() override {
        player.reset();
        std::filesystem::remove_all(data);
    }
    // The game opened on the same data, as after quitting it.
    void Start() {
        drive::DriveOptions options;
        options.scene = "connect";
        player.reset();
        player = std::make_unique<Player>(options, data);
        player->Wait(0.5);
        // The dictionary loads on a thread of its own, behind the scene.
        for (int i = 0; i < 200 && !Game().AllWords(); ++i) {
            ::usleep(20000);
            player->Wait(0.02);
        }
        ASSERT_NE(Game().AllWords(), nullptr);
    }

    WordConnectGameManager& Game() { return *WordConnectGameManager::Instance(); }
    const wordconnect::ActiveLevel& Level() { return *Game().CurrentActiveLevel(); }
    wordconnect::LevelSaveData& Record() { return *Level().levelSaveData; }
    int Coins() { return Game().Coins(); }

    // The wheel's letters where they stand now.
    std::vector<std::pair<char, Point>> Letters() {
        std::vector<std::pair<char, Point>> letters;
        const nlohmann::json view = player->View();
        for (const auto& node : view["nodes"])
            if (node["path"] == std::string(kGame) + "wheel/letter/text")
                letters.emplace_back(node["text"].get<std::string>()[0], Centre(node));
        return letters;
    }
    Point WheelCentre() { return Centre(*player->Find(std::string(kGame) + "wheel/disc")); }

    // Drags across the letters of `word`, passing through the wheel's middle between two letters so that no
    // other letter is crossed. Answers what the strip above the wheel read just after the lift.
    std::string Form(const std::string& word) {
        std::string read;
        FormReading(word, read);
        return read;
    }
    void FormReading(const std::string& word, std::string& read) {
        auto letters = Letters();
        const Point middle = WheelCentre();
        std::string path = "drag";
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = char(std::toupper(word[i]));
            auto it = std::find_if(letters.begin(), letters.end(), [c](const auto& l) { return l.first == c; });
            ASSERT_NE(it, letters.end()) << word << " cannot be formed";
            if (i > 0) path += fmt::format(" {} {}", middle.x, middle.y);
            path += fmt::format(" {} {}", it->second.x, it->second.y);
            letters.erase(it);
        }
        if (word.size() == 1) path += fmt::format(" {} {}", letters.empty() ? 0 : middle.x, middle.y);
        player->Do(path);
        player->Wait(0.1);
        if (auto strip = player->Find(std::string(kGame) + "selected letters/container/letters"))
            read = (*strip)["text"].get<std::string>();
        player->Wait(0.3);
    }

    std::vector<std::string> MissingWords() {
        std::vector<std::string> missing;
        for (const auto& word : Level().levelData->Words())
            if (!Record().IsFound(word.Word)) missing.push_back(word.Word);
        return missing;
    }

    // Strings of the wheel's letters, two letters or more, in the order a loop over them makes them.
    std::vector<std::string> Spellings() {
        std::string letters = wordconnect::ToLower(Level().levelData->Letters());
        std::sort(letters.begin(), letters.end());
        std::vector<std::string> out;
        for (size_t length = 2; length <= letters.size(); ++length) {
            std::string pool = letters;
            do {
                out.push_back(pool.substr(0, length));
            } while (std::next_permutation(pool.begin(), pool.end()));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    bool IsLevelWord(const std::string& word) { return Level().levelData->GetLevelWordData(word) != nullptr; }

    void Finish() {
        for (const std::string& word : MissingWords()) Form(word);
        ASSERT_THAT(MissingWords(), IsEmpty());
        player->Wait(1.2);
        ASSERT_TRUE(player->Shows(kNext));
    }
};

TEST_F(ConnectPlay, APlayerFinishesTheFirstCategoryByDragsAndCollectsItsPrize) {
    player->Tap("connect/screens/main/play/button");
    player->Wait(0.6);
    ASSERT_EQ(Level().levelData->GameLevelNumber, 1);
    ASSERT_EQ(player->Find("connect/top bar/level/text").value()["text"], "LEVEL 1");

    // A wrong word shakes and changes nothing.
    const auto spellings = Spellings();
    const auto wrong = std::find_if(spellings.begin(), spellings.end(), [&](const std::string& s) {
        return !IsLevelWord(s) && !wordconnect::IsExtraWord(*Game().AllWords(), s);
    });
    ASSERT_NE(wrong, spellings.end());
    const int coinsBefore = Coins();
    std::string shown = *wrong;
    for (char& c : shown) c = char(std::toupper(c));
    EXPECT_EQ(Form(*wrong), shown);
    EXPECT_THAT(Record().foundWords, IsEmpty());
    EXPECT_EQ(Record().extraWords, 0);
    EXPECT_EQ(Coins(), coinsBefore);

    // A level word fills its cells; formed again it is only found before.
    const std::string first = Level().levelData->Words().front().Word;
    Form(first);
    EXPECT_TRUE(Record().IsFound(first));
    const int coinsAfterFirst = Coins();
    EXPECT_EQ(Form(first), first);
    EXPECT_EQ(Record().foundWords.size(), 1u);
    EXPECT_EQ(Coins(), coinsAfterFirst);
    Finish();
    player->Tap(kNext);
    player->Wait(0.6);

    bool metExtra = false, usedHints = false, restarted = false, shuffled = false;
    for (int number = 2; number <= 10; ++number) {
        ASSERT_EQ(Level().levelData->GameLevelNumber, number);
        if (!shuffled && Level().levelData->Letters().size() >= 3) {
            const auto before = Letters();
            player->Tap(std::string(kGame) + "shuffle/button");
            player->Wait(0.6);
            EXPECT_NE(Letters()[0].second.x * 10000 + Letters()[0].second.y,
                      before[0].second.x * 10000 + before[0].second.y);
            shuffled = true;
        }
        if (!usedHints && MissingWords().size() >= 2) {
            const auto hidden = [&] {
                int n = 0;
                for (const auto& row : Record().characterGrid)
                    n += int(std::count(row.begin(), row.end(), wordconnect::LevelSaveData::Hidden));
                return n;
            };
            // The target hint first: a tapped cell shows its letter.
            int coins = Coins(), cells = hidden();
            player->Tap(std::string(kGame) + "target hint/button");
            player->Wait(0.3);
            EXPECT_TRUE(player->Shows(std::string(kGame) + "pick a cell/text/text"));
            int row = -1, col = -1;
            for (int r = 0; r < Level().levelData->BoardRows() && row < 0; ++r)
                for (int c = 0; c < Level().levelData->BoardCols() && row < 0; ++c)
                    if (Record().IsHidden(r, c)) row = r, col = c;
            ASSERT_GE(row, 0);
            player->Tap(fmt::format("{}board/board_container/cell_{}_{}/word_board_cell/blank", kGame, row, col));
            player->Wait(0.6);
            EXPECT_FALSE(Record().IsHidden(row, col));
            EXPECT_EQ(Coins(), coins - Game().coinCostPerTargetHint);
            EXPECT_FALSE(player->Shows(std::string(kGame) + "pick a cell/text/text"));
            // Then one letter, then several: here the last of them complete the level.
            coins = Coins(), cells = hidden();
            player->Tap(std::string(kGame) + "hint/button");
            player->Wait(0.4);
            EXPECT_EQ(Coins(), coins - Game().coinCostPerHint);
            EXPECT_EQ(hidden(), cells - 1);
            coins = Coins(), cells = hidden();
            player->Tap(std::string(kGame) + "multi hint/button");
            player->Wait(0.4);
            EXPECT_EQ(Coins(), coins - Game().coinCostPerMultiHint);
            EXPECT_LT(hidden(), cells);
            usedHints = true;
        }
        if (!metExtra && !MissingWords().empty())
            for (const std::string& s : Spellings())
                if (!IsLevelWord(s) && wordconnect::IsExtraWord(*Game().AllWords(), s)) {
                    std::string shown = s;
                    for (char& c : shown) c = char(std::toupper(c));
                    EXPECT_EQ(Form(s), shown);
                    EXPECT_EQ(Record().extraWords, 1);
                    EXPECT_EQ(player->Find(std::string(kGame) + "extra words/badge/text").value()["text"], "1");
                    Form(s);  // again: found before, counted once
                    EXPECT_EQ(Record().extraWords, 1);
                    metExtra = true;
                    break;
                }
        if (!restarted && number >= 5 && MissingWords().size() >= 2) {
            const std::string word = MissingWords().front();
            Form(word);
            Start();  // quit halfway and come back
            EXPECT_EQ(player->Find("connect/screens/main/play/button/face/label").value()["text"],
                      fmt::format("PLAY LEVEL {}", number));
            player->Tap("connect/screens/main/play/button");
            player->Wait(0.6);
            EXPECT_TRUE(Record().IsFound(word));
            restarted = true;
        }
        if (number < 10) {
            Finish();
            player->Tap(kNext);
            player->Wait(0.6);
            continue;
        }
        // The category's last level pays its prize, which flies to the counter.
        const int before = Coins();
        Finish();
        EXPECT_GE(Coins(), before + Level().categoryInfo->coinsAwarded);
        player->Wait(3);
        EXPECT_EQ(player->Find("connect/top bar/coins/value/label").value()["text"], std::to_string(Coins()));
        player->Tap(kNext);
        player->Wait(0.6);
    }
    // Short of coins, a hint asks for more instead.
    Game().SetCoins(5);
    player->Tap(std::string(kGame) + "hint/button");
    player->Wait(0.5);
    EXPECT_EQ(Coins(), 5);
    ASSERT_TRUE(player->Shows("connect/popups/not enough coins/card/close/button"));
    player->Tap("connect/popups/not enough coins/card/close/button");
    player->Wait(0.5);
    EXPECT_FALSE(player->Shows("connect/popups/not enough coins/card/close/button"));

    EXPECT_TRUE(metExtra);
    EXPECT_TRUE(usedHints);
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(shuffled);
    EXPECT_EQ(Game().LastCompletedLevelNumber(), 10);
    EXPECT_THAT(player->Problems(), IsEmpty());
}

// Leaving a finished level by the back key: the home offers the next level, and its play button, pressed before the
// home went away, comes back in its colour rather than greyed.
TEST_F(ConnectPlay, TheHomeAfterAFinishedLevelOffersTheNextInItsColour) {
    const std::string play = "connect/screens/main/play/button";
    player->Tap(play);
    player->Wait(0.6);
    Finish();
    player->Do("back");
    player->Wait(1);
    ASSERT_TRUE(player->Shows(play));
    EXPECT_EQ((*player->Find(play + "/face/label"))["text"], "PLAY LEVEL 2");
    EXPECT_EQ(player->world->Find(play)->Get<Button>()->state(), SelectionState::Normal);
    EXPECT_THAT(player->Problems(), IsEmpty());
}

// The popup's BACK closes the popup only: the finished board stays on screen and the next level is not started.
TEST_F(ConnectPlay, TheLevelCompletePopupsBackLeavesTheFinishedBoardOnScreen) {
    player->Tap("connect/screens/main/play/button");
    player->Wait(0.6);
    Finish();
    player->Tap("connect/popups/level complete/card/body/back/button");
    player->Wait(0.6);
    EXPECT_FALSE(player->Shows(kNext));
    EXPECT_EQ(player->Screen(), "game");
    EXPECT_EQ(Level().levelData->GameLevelNumber, 1);
    EXPECT_EQ(Game().LastCompletedLevelNumber(), 1);
    EXPECT_THAT(player->Problems(), IsEmpty());
}

TEST_F(ConnectPlay, PackAndCategoryNamesAreInThePlayersLanguage) {
    // Chosen at home before the game opens.
    player.reset();
    std::ofstream(data / "preferences.json") << R"({"zirra_language": {"string": "es"}})";
    Start();
    player->Tap("connect/screens/main/packs/button");
    player->Wait(0.6);
    const auto header = player->Find("connect/screens/pack/list/content/pack/header/text");
    ASSERT_TRUE(header);
    EXPECT_EQ((*header)["text"], "Pradera");
    const auto category = player->Find("connect/screens/pack/list/content/pack/categories/category/name/text");
    ASSERT_TRUE(category);
    EXPECT_EQ((*category)["text"], "Semilla");
    EXPECT_THAT(player->Problems(), IsEmpty());
}

TEST_F(ConnectPlay, TheHomeScreenLeadsBackToTheOtherGamesByItsButtonAndTheBackKey) {
    player->Tap("connect/screens/main/all games/button");
    player->Wait(0.5);
    EXPECT_EQ(player->Scene(), "main");
    Start();
    player->Tap("connect/screens/main/packs/button");
    player->Wait(0.6);
    player->Do("back");  // a screen back first
    player->Wait(0.6);
    EXPECT_EQ(player->Screen(), "main");
    player->Do("back");
    player->Wait(0.5);
    EXPECT_EQ(player->Scene(), "main");
    EXPECT_THAT(player->Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
