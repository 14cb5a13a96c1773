// What every word-game scene shares through its frame: a save every five seconds in plain text, one coin file
// across scenes, and a save on leaving.

#include <fstream>
#include <sstream>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/screen.h"
#include "player.h"
#include "scenes/word_game_scene.h"

namespace zirra {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WordGameScene, SavesEveryFiveSecondsInPlainTextAndSharesCoinsAcrossScenes) {
    drive::DriveOptions options;
    options.scene = "main";
    options.moreScenes = [](World& world) {
        world.RegisterScene("other",
                            [](Scene& scene) { BuildWordGameScene(scene, "other", "game").AddScreen("main"); });
    };
    Player player(options);
    const auto coinsFile = player.data / "files" / "SaveFiles" / "currency.json";
    player.Wait(0.5);
    const int start = CurrencyManager::Instance()->GetAmount("coins");
    EXPECT_GT(start, 0);  // a new player has coins for a few hints
    CurrencyManager::Instance()->Give("coins", 7);
    player.Wait(2);
    EXPECT_EQ(Read(coinsFile).find(std::to_string(start + 7)), std::string::npos);  // not yet: every 5 seconds
    player.Wait(3.5);
    EXPECT_NE(Read(coinsFile).find("\"coins\":" + std::to_string(start + 7)), std::string::npos) << Read(coinsFile);

    // Leaving a scene saves it at once, and the next scene reads the same coins.
    CurrencyManager::Instance()->Give("coins", 5);
    player.world->LoadScene("other");
    player.Wait(0.2);
    EXPECT_NE(Read(coinsFile).find(std::to_string(start + 12)), std::string::npos);
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount("coins"), start + 12);
    // Its home screen's back key leads to the game's home, not out of the game.
    player.Do("back");
    player.Wait(0.5);
    EXPECT_FALSE(player.driver->quit());
    EXPECT_EQ(player.Scene(), "main");
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace zirra
