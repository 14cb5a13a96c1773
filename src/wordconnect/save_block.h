#pragma once

// The player's word-connect progress as the save files keep it: the game points, the last completed game
// number and the progress of every level started and not completed, by level id.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "wordconnect/level_save_data.h"

namespace zirra::wordconnect {

class SaveBlock {
public:
    int GamePoints = 0;
    int LastCompletedLevelNumber = 0;  // 0 for a new player
    std::map<std::string, std::shared_ptr<LevelSaveData>> levelSaveDatas;
    // The ids of `levelSaveDatas` in the order the levels were started, as "levels" is written out; an id no
    // longer in the map is skipped.
    std::vector<std::string> startOrder;

    // The block's JSON form: "levels", "game_points", "last_completed_level_number", in that order.
    nlohmann::ordered_json Save() const;
    // Replaces the whole block; `saveData` is none or ignored when no block was saved. A later entry with the
    // same id replaces an earlier one.
    void LoadSaveData(bool exists, const nlohmann::json* saveData);

    // The level's progress, stored under its id: the saved one, or a fresh one when there is none or the saved
    // one does not fit the level (a changed level file would otherwise index a grid of another shape).
    std::shared_ptr<LevelSaveData> RecordFor(const LevelData& level);
    // Forgets the level's progress once it is completed.
    void Remove(const LevelData& level) {
        levelSaveDatas.erase(level.Id());
        std::erase(startOrder, level.Id());
    }
};

}  // namespace zirra::wordconnect
