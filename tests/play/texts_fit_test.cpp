// Every text a new player meets on the way through the word games fits its box, in both languages, in the
// narrowest window and in a wide one: nothing clipped and no word broken.

#include <unistd.h>

#include <fstream>

#include "player.h"

namespace zirra {
namespace {

using testing::IsEmpty;

// A walk through one scene: taps by node path, "back" for the back key and "check" to look at every text shown.
struct Walk {
    const char* scene;
    std::vector<std::string> steps;
};

const Walk kWalks[] = {
    {"loading", {"check", "loading/consent/card/accept/button", "wait 3.5", "check"}},
    {"connect",
     {"check", "connect/screens/main/settings/button", "check", "back", "connect/screens/main/packs/button", "check",
      "connect/screens/pack/list/content/pack/categories/category", "check", "back", "back",
      "connect/screens/main/play/button", "check"}},
    {"blocks",
     {"check", "blocks/screens/main/settings/button", "check", "back", "blocks/screens/main/levels/button", "check",
      "back", "blocks/screens/main/themes/button", "check", "back", "blocks/screens/main/play/button", "wait 1",
      "check", "blocks/screens/game/hints/extra words/button", "check"}},
    {"pack",
     {"check", "pack/top bar/menu/settings/button", "check", "back", "pack/top bar/store/button", "check", "back",
      "pack/screens/main/list/content/pool_object", "check"}},
    {"main",
     {"main/screens/main/home/panels/pager/content/page_0/lists/groups/scroll/content/zirra_On_Stage_001/"
      "category zirra_On_Stage_001",
      "check", "main/screens/levels/levels/list/content/list_item/list_row", "wait 1", "check",
      "main/screens/game/hints/letter hint/button", "check", "back", "main/top bar/back/button", "check"}},
    // The home's pet column, the records panel's tabs and the key exchange's prices.
    {"main",
     {"check", "main/screens/main/home/nav/tab_4", "check", "main/screens/main/home/top bar/keys/hit", "check"}},
    // The first challenge: a long word list, scaled down to fit its card.
    {"main",
     {"main/screens/main/home/nav/tab_1",
      "main/screens/main/home/panels/pager/content/page_1/levels/scroll/content/"
      "level 1/button",
      "wait 1", "check"}},
};

struct Window {
    const char* language;
    int width, height;
};

struct TextsFit : testing::TestWithParam<Window> {};

TEST_P(TextsFit, OnEveryScreenOfTheWordGames) {
    const Window window = GetParam();
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.scene);
        const auto data = std::filesystem::temp_directory_path() / ("zirra-texts-fit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(data / "preferences.json") << R"({"zirra_language": {"string": ")" << window.language << R"("}})";
        {
            drive::DriveOptions options;
            options.scene = walk.scene;
            options.width = window.width;
            options.height = window.height;
            Player player(options, data);
            player.Wait(1);
            for (const std::string& step : walk.steps) {
                if (step == "check") {
                    const nlohmann::json view = player.View();
                    for (const auto& node : view["nodes"])
                        EXPECT_FALSE(node.contains("fits"))
                            << node["path"] << " does not fit its box: " << node["text"] << " on " << view["screen"];
                } else if (step == "back") {
                    player.Do("back");
                } else if (step.starts_with("wait ")) {
                    player.Do(step);
                } else {
                    player.Tap(step);
                }
                player.Wait(0.8);
            }
            EXPECT_THAT(player.Problems(), IsEmpty());
        }
        std::filesystem::remove_all(data);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TextsFit,
                         testing::Values(Window{"en", 450, 975}, Window{"es", 450, 975}, Window{"en", 768, 1024},
                                         Window{"es", 768, 1024}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace zirra
