#pragma once

// The `blocks` scene: the word-blocks game on the shared word-game frame. Its main screen ("main") leads to the
// game, the level list ("levels"), the themes ("themes") and back to the scene `main`; the board screen is
// "game". The frame and the managers are made in blocks_scene.cpp; the themes (blocks_themes.cpp), the screens
// (blocks_screens.cpp, blocks_game_screen.cpp) and the popups (blocks_popups.cpp) are built into it and bind to
// each other through `BlocksScene`.

#include <string>
#include <vector>

#include "scenes/blocks/blocks_content.h"
#include "scenes/word_game_scene.h"

namespace zirra {

class World;
namespace wordblocks {
class DailyGiftManager;
class GameController;
struct ItemId;
class ThemeManager;
class WordBlocksGameManager;
struct Theme;
}  // namespace wordblocks

struct BlocksSkin;

inline constexpr const char* kBlocksScene = "blocks";

struct BlocksScene {
    WordGameScene frame;
    wordblocks::WordBlocksGameManager* game = nullptr;
    wordblocks::ThemeManager* themes = nullptr;
    wordblocks::DailyGiftManager* gift = nullptr;
    wordblocks::GameController* controller = nullptr;  // the board's, once the game screen is built
    BlocksContent table;
};

void RegisterBlocksScene(World& world);

// The game's content, its themes and its manager under `saveId`, in `frame`; the screens are built after.
BlocksScene HostBlocksGame(WordGameScene frame, const std::string& saveId);

// The themeable items and the themes of the table's skins, each with its own colours and decorations.
std::vector<wordblocks::ItemId> BlocksThemeIds();
std::vector<wordblocks::Theme> BlocksThemes(const std::vector<BlocksSkin>& skins);
// The themed backdrop behind every screen, or, given `under`, behind that one node's own content.
void BuildBlocksBackdrop(BlocksScene& blocks, Node* under = nullptr);
// The screens "main", "levels" and "themes", with the top bar.
void BuildBlocksMenuScreens(BlocksScene& blocks);
// The screen "game": the word list, the board, the hint buttons and the level-complete overlay.
void BuildBlocksGameScreen(BlocksScene& blocks);
// The popups "extra_words", "daily_gift", "unlock_theme", "settings", "not_enough_coins" and "cannot_play".
void BuildBlocksPopups(BlocksScene& blocks);
// Of those, the ones the game screen opens while a level is played: "extra_words", "cannot_play" and, unless the
// scene has one, "not_enough_coins".
void BuildBlocksPlayPopups(BlocksScene& blocks);

}  // namespace zirra
