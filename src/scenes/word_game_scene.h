#pragma once

// The frame every word-game scene stands on: its managers (saves on the shipped settings, the shared coins and
// keys, the shared sound switches, popups and screens), its canvas with the screens under the popups, and the
// calls the framework makes upwards. The scene adds its screens and popups through `AddScreen` and `AddPopup`,
// and fills in the seams it has. The back key on the home screen of any scene but `main` goes to `main`.

#include <filesystem>
#include <string>

#include "engine/component.h"
#include "framework/seams.h"

namespace zirra {

class CoinAnimationManager;
class CurrencyManager;
class Node;
class Popup;
class PopupManager;
class SaveManager;
class Scene;
class Screen;
class ScreenManager;
class SoundManager;
class Text;

// Holds the scene's seams and hands them to the world while the scene lives.
class SceneSeams final : public Component {
public:
    FrameworkSeams seams;

protected:
    void Awake() override;
    void OnDestroy() override;
};

struct WordGameScene {
    Node* managers = nullptr;  // the scene's managers sit here
    Node* canvas = nullptr;    // the screen-space canvas, over the whole window
    Node* screens = nullptr;   // one child per screen, below the popups
    Node* popups = nullptr;    // one child per popup, over the screens
    SaveManager* saves = nullptr;
    CurrencyManager* currency = nullptr;
    SoundManager* sound = nullptr;
    PopupManager* popupManager = nullptr;
    ScreenManager* screenManager = nullptr;
    FrameworkSeams* seams = nullptr;

    // A full-window screen node under `screens`, registered with the screen manager under `id`.
    Screen& AddScreen(const std::string& id, bool swipe = true);
    // Registers a popup built under `popups` with the popup manager.
    void AddPopup(const std::string& id, Popup& popup);
    // Makes a coin pill of the kit the scene's coin counter: `value` shows the balance, and coins paid fly over the
    // popups to the pill's icon.
    CoinAnimationManager& ShowCoinsIn(Node& pill, Text& value);
};

// Builds the frame in `scene`: the canvas node is called `name` and shows the background art `background`.
WordGameScene BuildWordGameScene(Scene& scene, const std::string& name, const std::string& background);

// The extra-words dictionary that word connect and word blocks share, made by the build: among `content`, where an
// installed copy has it, or, for a game reading the source tree's content from its build folder, in that folder.
// An installed copy never reads a build folder, which may be gone or hold another version.
std::filesystem::path DictionaryFile(const std::filesystem::path& content);

}  // namespace zirra
