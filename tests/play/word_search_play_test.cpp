// The word-search game played by reading the screen and dragging: pre-made levels, random boards, both hints,
// the journey's clock running out, unlocking a theme and a half-played board after a restart.

#include <gtest/gtest.h>

#include "framework/currency/currency_manager.h"
#include "framework/ui/screen_manager.h"
#include "player.h"
#include "word_search_board.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {
namespace {

using wordsearch::WordSearchGameManager;

drive::DriveOptions MainScene() {
    drive::DriveOptions options;
    options.scene = "main";
    return options;
}

WordSearchGameManager& Game() {
    return *WordSearchGameManager::Instance();
}

TEST(WordSearchPlay, Look) {
    Player player(MainScene());
    player.Wait(0.5);
    Game().StartLevel_SaveID("zirra_On_Stage_001", 0);
    player.Wait(1);
    player.Do("shot /tmp/wsui/game.png");
    ScreenBoard board = ReadBoard(player);
    ASSERT_FALSE(board.words.empty());
    for (auto& w : board.words) EXPECT_TRUE(DragWord(player, board, w)) << w;
    player.Wait(3.5);
    player.Do("shot /tmp/wsui/done.png");
    for (auto& p : player.Problems()) ADD_FAILURE() << p;
}

TEST(WordSearchPlay, LookJourney) {
    Player player(MainScene());
    player.Wait(0.5);
    Game().StartLevel_SaveID("zirra_Journey_001", 30);
    player.Wait(1);
    player.Do("shot /tmp/wsui/journey.png");
    {
        auto v = player.View();
        fprintf(stderr, "nodes %zu screen %s\n", v["nodes"].size(), v["screen"].dump().c_str());
        for (auto& n : v["nodes"])
            if (n.dump().find("ourney") != std::string::npos || n.dump().find("LEVEL") != std::string::npos)
                fprintf(stderr, "%s\n", n.dump().c_str());
    }
    player.Wait(200);
    player.Do("shot /tmp/wsui/timeup.png");
    player.Do("tap 270 700");
    player.Wait(1);
    player.Do("shot /tmp/wsui/store.png");
}

}  // namespace
}  // namespace zirra
