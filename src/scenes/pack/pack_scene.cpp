#include "scenes/pack/pack_scene.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "engine/data/folders.h"
#include "engine/world.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/ui/screen.h"
#include "framework/ui/screen_manager.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/look.h"
#include "scenes/main/main_scene.h"
#include "scenes/pack/blocks_pack_game.h"
#include "wordconnect/ui_controller.h"
#include "wordconnect/word_connect_game_manager.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

namespace {

namespace fs = std::filesystem;

// The home's three themed panels. The timed journey (whose clock the game keeps in the shared preferences), the
// challenge and daily lists and the song lists stay in the game's own scene.
constexpr std::array<std::string_view, 3> kThemedPanels = {"groups", "songs", "lyrics"};

// The themed categories that have levels to list, in the table's order.
std::vector<wordsearch::CategoryInfo> ThemedCategories(const fs::path& content) {
    std::vector<wordsearch::CategoryInfo> themed;
    for (wordsearch::CategoryInfo& category : wordsearch::LoadCategories(content / "wordsearch")) {
        const bool onPanel =
            std::find(kThemedPanels.begin(), kThemedPanels.end(), category.panel) != kThemedPanels.end();
        if (onPanel && !category.levelFiles.empty()) themed.push_back(std::move(category));
    }
    return themed;
}

// The games' icons, drawn on a 200 x 200 square: a letter grid with a found word marked, a letter wheel with
// a word traced across it, and a stack of letter tiles.
Sprite Icon(const char* name, std::string body) {
    return Sprite::FromSvg(
        name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)" + std::move(body) + "</svg>");
}

Sprite WordSearchIcon() {
    std::string cells;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            cells += fmt::format(R"(<circle cx="{}" cy="{}" r="11" fill="#6B3FE0" fill-opacity="0.35"/>)",
                                 52 + col * 48, 52 + row * 48);
    return Icon("pack_icon_wordsearch", R"(<rect x="14" y="14" width="172" height="172" rx="36" fill="#ffffff"/>)"
                                        R"(<rect x="30" y="80" width="140" height="40" rx="20" fill="#FFC533"/>)" +
                                            cells);
}

Sprite WordConnectIcon() {
    return Icon("pack_icon_wordconnect",
                R"(<circle cx="100" cy="100" r="88" fill="#ffffff"/>)"
                R"(<polyline points="100,48 56,130 144,130" fill="none" stroke="#F0559B" stroke-width="14")"
                R"( stroke-linecap="round" stroke-linejoin="round"/>)"
                R"(<circle cx="100" cy="48" r="22" fill="#F0559B"/><circle cx="56" cy="130" r="22" fill="#F0559B"/>)"
                R"(<circle cx="144" cy="130" r="22" fill="#F0559B"/>)");
}

Sprite WordBlocksIcon() {
    std::string tiles;
    for (auto [x, y] : {std::pair{20, 104}, {104, 104}, {104, 20}}) {
        tiles += fmt::format(R"(<rect x="{}" y="{}" width="76" height="76" rx="16" fill="#D9C9A3"/>)", x, y + 6);
        tiles += fmt::format(R"(<rect x="{}" y="{}" width="76" height="70" rx="16" fill="#FFF6DF"/>)", x, y);
    }
    return Icon("pack_icon_wordblocks", std::move(tiles));
}

PackGameInfo& HostWordSearch(PackScene& pack, const fs::path& content) {
    Node& node = pack.frame.managers->AddChild("wordsearch");
    MainScene board{pack.frame, &node.Add<wordsearch::WordSearchGameManager>(kPackWordSearchSaveId)};
    if (!content.empty()) board.wordSearch->categoryInfos = ThemedCategories(content);
    BuildWordSearchGame(board);
    PackGameInfo& info = pack.hub->packGameInfos.emplace_back();
    info.name = kit::Tr(*pack.hub, "Pack_Word_Search_ID");
    info.manager = node;
    info.gameScreenId = wordsearch::kGameScreenId;
    info.color = kit::colors::Violet;
    info.icon = WordSearchIcon();
    return info;
}

// The shell lists and begins the levels; the game's controller only plays them.
PackGameInfo& HostWordConnect(PackScene& pack) {
    ConnectScene connect = HostConnectGame(pack.frame, kPackWordConnectSaveId);
    connect.ui->packGameMode = true;
    connect.ui->gameScreenId = "connect-game";
    BuildConnectGame(connect);
    PackGameInfo& info = pack.hub->packGameInfos.emplace_back();
    info.name = kit::Tr(*pack.hub, "Connect_Title_ID");
    info.manager = connect.game->node();
    info.gameScreenId = connect.ui->gameScreenId;
    info.color = kit::colors::Blue;
    info.icon = WordConnectIcon();
    return info;
}

PackGameInfo& HostWordBlocks(PackScene& pack) {
    BlocksScene blocks = HostBlocksGame(pack.frame, kPackWordBlocksSaveId);
    blocks.game->gameScreenId = "blocks-game";
    BuildBlocksGameScreen(blocks);
    // The chosen theme's picture behind the board alone: the shell's lists keep the frame's own background.
    if (Screen* screen = pack.frame.screenManager->GetScreenById(blocks.game->gameScreenId))
        BuildBlocksBackdrop(blocks, &screen->node());
    BuildBlocksPlayPopups(blocks);
    Node& node = blocks.game->node();
    node.Add<BlocksPackGame>().game = *blocks.game;
    PackGameInfo& info = pack.hub->packGameInfos.emplace_back();
    info.name = kit::Tr(*pack.hub, "Blocks_Title_ID");
    info.manager = node;
    info.gameScreenId = blocks.game->gameScreenId;
    info.color = kit::colors::Pink;
    info.icon = WordBlocksIcon();
    return info;
}

void BuildPack(Scene& scene) {
    PackScene pack;
    pack.frame = BuildWordGameScene(scene, kPackScene, "home");
    const ContentFolder* content = scene.world().services().Get<ContentFolder>();
    const fs::path folder = content ? content->path : fs::path();
    // The hub wires itself into the games when it wakes, so it is made after them; the games come first.
    Node& hubNode = pack.frame.managers->AddChild("puzzle pack");
    hubNode.SetActive(false);
    pack.hub = &hubNode.Add<PuzzlePackGameManager>();
    HostWordSearch(pack, folder);
    HostWordConnect(pack);
    HostWordBlocks(pack);
    BuildPackScreens(pack);
    BuildPackPopups(pack);
    hubNode.SetActive(true);
}

}  // namespace

void RegisterPackScene(World& world) {
    world.RegisterScene(kPackScene, BuildPack);
}

}  // namespace zirra
