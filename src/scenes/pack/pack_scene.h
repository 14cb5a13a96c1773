#pragma once

// The `pack` scene: the three word games behind one shell. Each game's real manager is hosted here under a save
// id of its own, so play here neither changes nor loses the progress of the game's own scene; the coins and the
// sound switches are the shared ones. The shell's screens and bar (pack_screens.cpp) and its popups
// (pack_popups.cpp) are built into the frame beside the games' own screens.

#include "scenes/word_game_scene.h"

namespace zirra {

class PuzzlePackGameManager;
class World;

inline constexpr const char* kPackScene = "pack";

// The hosted games' files, apart from those of their own scenes.
inline constexpr const char* kPackWordSearchSaveId = "pack_wordsearch";
inline constexpr const char* kPackWordConnectSaveId = "pack_wordconnect";
inline constexpr const char* kPackWordBlocksSaveId = "pack_wordblocks";

struct PackScene {
    WordGameScene frame;
    PuzzlePackGameManager* hub = nullptr;
};

void RegisterPackScene(World& world);

// The games list ("main"), the categories and the levels, with the bar over them.
void BuildPackScreens(PackScene& pack);
// "level_complete" and "settings"; the store comes with the games.
void BuildPackPopups(PackScene& pack);

}  // namespace zirra
