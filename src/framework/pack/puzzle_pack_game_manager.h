#pragma once

// The puzzle-pack shell's hub: it knows the hosted games, wires itself into each, remembers the last completed
// level of every category of every game, keeps a player level with experience, and after each completed level
// opens "level_complete" and then goes on to the next level or back home.

#include <map>
#include <string>
#include <vector>

#include "framework/pack/pack_game.h"
#include "framework/save/saveable_manager.h"
#include "framework/ui/popup.h"

namespace zirra {

class PuzzlePackGameManager final : public SaveableManager<PuzzlePackGameManager> {
public:
    static constexpr const char* kDefaultSaveId = "puzzle_pack";

    explicit PuzzlePackGameManager(std::string saveId = kDefaultSaveId);

    // In display order; a game's place here is its pack game index.
    std::vector<PackGameInfo> packGameInfos;
    int firstLevelXpNeeded = 100;
    int additionalXpPerLevel = 50;
    int firstLevelCoinsReward = 100;
    int additionalCoinsPerLevel = 25;
    int xpGrantedPerLevelCompleted = 40;
    // A level-up's coins are owed from the level-up: the level-complete popup pays them when its bar has run,
    // and should it never open or close too soon they are paid this many seconds after the level-up.
    static constexpr float kLevelUpCoinsLatest = 2.f;

    int PlayerLevel = 1;
    // Gathered within the current player level.
    int PlayerXp = 0;
    // "game_category" to the highest completed level index, in the order first completed.
    std::vector<std::pair<std::string, int>> LastPackCategoryLevelsCompleted;

    // -1: the current player level.
    int GetNextLevelXp(int playerLevel = -1) const;
    int GetCoinsForLevel(int playerLevel = -1) const;
    // -1 when none of the category was completed.
    int GetLastCompletedCategoryLevelIndex(int gameIndex, int categoryIndex) const;
    bool IsPackCategoryComplete(int gameIndex, int categoryIndex);
    // True when the level is beyond the highest completed one, which it then becomes.
    bool SetLastCompletedLevel(int gameIndex, int categoryIndex, int levelIndex);

    void OnPackLevelStarted() {}
    void OnPackLevelComplete(const PackLevelCompleteData& data);

    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void OnInitialize() override;

private:
    static std::string Key(int gameIndex, int categoryIndex);
    IPackGameManager* Game(int gameIndex);
    void OnLevelCompletePopupClosed(const PackLevelCompleteData& data, bool cancelled, const PopupData& outData);
    void BeginNextLevel(const PackLevelCompleteData& data);
    void GoHome();
};

}  // namespace zirra
