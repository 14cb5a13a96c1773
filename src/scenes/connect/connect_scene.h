#pragma once

// The `connect` scene: the word-connect game on its own screens. The frame, the game's manager and its screens'
// controller are made here; the home, pack and level screens (connect_menus.cpp), the game screen with its board
// and wheel (connect_game.cpp) and the popups (connect_popups.cpp) are built into it and bind to each other
// through `ConnectScene`.

#include <string>

#include "scenes/word_game_scene.h"

namespace zirra {

class World;
namespace wordconnect {
class UIController;
class WordConnectGameManager;
}  // namespace wordconnect

inline constexpr const char* kConnectScene = "connect";

struct ConnectScene {
    WordGameScene frame;
    wordconnect::WordConnectGameManager* game = nullptr;
    wordconnect::UIController* ui = nullptr;
    // Over the screens and under the popups: the back button, the titles and the coins.
    Node* topBar = nullptr;
    // Over everything: coins fly here.
    Node* coinLayer = nullptr;
};

void RegisterConnectScene(World& world);

// The game's manager under `saveId` and its screens' controller, in `frame`; the screens are built after.
ConnectScene HostConnectGame(WordGameScene frame, const std::string& saveId);

// The top bar with the coin counter.
void BuildConnectTopBar(ConnectScene& connect);
// The home screen ("main"), the packs ("pack") and a category's levels ("level").
void BuildConnectMenus(ConnectScene& connect);
// The "game" screen: the crossword, the strip, the wheel and the hint buttons.
void BuildConnectGame(ConnectScene& connect);
// "level_complete", "settings" and "not_enough_coins".
void BuildConnectPopups(ConnectScene& connect);
// The "settings" popup with the shared music and sound switches, for any word-game frame.
void BuildConnectSettings(WordGameScene& frame);

}  // namespace zirra
