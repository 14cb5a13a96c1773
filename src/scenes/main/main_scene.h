#pragma once

// The `main` scene: the home screen with its five panels and the word-search game behind it. The frame and the
// word-search manager are made here; the word-search screens and popups (word_search_screens.cpp) and the home
// screen (home_screens.cpp) are built into it, in that order, and bind to each other through `MainScene`.

#include "scenes/word_game_scene.h"

namespace zirra {

class World;
namespace wordsearch {
class WordSearchGameManager;
}

inline constexpr const char* kMainScene = "main";

struct MainScene {
    WordGameScene frame;
    wordsearch::WordSearchGameManager* wordSearch = nullptr;
    // Whether the home screen builds the key exchange and the video-coins popup (with its free-coins button);
    // where it does not (the puzzle pack), the word search builds plain ones.
    bool homeBuildsStore = false;
};

void RegisterMainScene(World& world);

// The "levels" and "game" screens, the top bar and the word-search popups.
void BuildWordSearchScreens(MainScene& main);
// The manager's scene values, the "game" screen and the word-search popups: what any scene that plays a board
// needs.
void BuildWordSearchGame(MainScene& main);
// The home screen ("main") with its panels, its popups and the more-games list.
void BuildHomeScreens(MainScene& main);

}  // namespace zirra
