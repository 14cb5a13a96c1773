#pragma once

// "level_complete" of the shell: the finished game and level, the player level with its experience bar running
// from before to after, and, when the level raised the player level, the level-up coins flying in from
// `coinsFromMarker`. The coins are owed from the moment the popup learns of the level-up, so closing it or
// quitting during the wait pays them all the same, exactly once.

#include "engine/routine.h"
#include "framework/pack/pack_game.h"
#include "framework/ui/popup.h"

namespace zirra {

class ProgressBar;
class Text;

class PackLevelCompletePopup final : public Popup {
public:
    // The bar runs for kBarSeconds after kBarDelay; the coins come kLevelUpWait after showing.
    static constexpr float kBarSeconds = 0.5f, kBarDelay = 0.5f, kLevelUpWait = 1.f;
    // The text of the level line, "{0}: Lvl {1}" in English.
    static constexpr const char* kLevelLineKey = "Pack_Level_Line_ID";

    Ref<Text> gameNameText, gameLevelText, playerLevelText;
    Ref<ProgressBar> playerLevelProgressBar;
    Ref<Node> coinsFromMarker;
    PackLevelCompleteData data;

    void OnNextLevelClicked();

protected:
    void OnShowing(const PopupData& inData) override;
};

}  // namespace zirra
