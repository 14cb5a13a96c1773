#include "wordconnect/save_block.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::wordconnect {

nlohmann::ordered_json SaveBlock::Save() const {
    auto levels = nlohmann::ordered_json::array();
    for (const auto& [id, record] : levelSaveDatas) {
        nlohmann::ordered_json entry;
        entry["id"] = id;
        entry["data"] = record->ToJson();
        levels.push_back(std::move(entry));
    }
    nlohmann::ordered_json block;
    block["levels"] = std::move(levels);
    block["game_points"] = GamePoints;
    block["last_completed_level_number"] = LastCompletedLevelNumber;
    return block;
}

void SaveBlock::LoadSaveData(bool exists, const nlohmann::json* saveData) {
    levelSaveDatas.clear();
    GamePoints = 0;
    LastCompletedLevelNumber = 0;
    if (!exists || !saveData || !saveData->is_object()) return;
    auto whole = [&](const char* key) {
        auto it = saveData->find(key);
        return it != saveData->end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    GamePoints = whole("game_points");
    LastCompletedLevelNumber = std::max(0, whole("last_completed_level_number"));
    auto levels = saveData->find("levels");
    if (levels == saveData->end() || !levels->is_array()) return;
    for (const auto& entry : *levels) {
        if (!entry.is_object()) continue;
        auto id = entry.find("id");
        auto data = entry.find("data");
        if (id == entry.end() || !id->is_string()) continue;
        levelSaveDatas[id->get<std::string>()] = std::make_shared<LevelSaveData>(
            LevelSaveData::FromJson(data != entry.end() ? *data : nlohmann::json::object()));
    }
}

std::shared_ptr<LevelSaveData> SaveBlock::RecordFor(const LevelData& level) {
    auto& record = levelSaveDatas[level.Id()];
    if (record && !record->Fits(level)) {
        LogWarning("[WordConnectGameManager] The saved progress of level {} does not fit it and starts again",
                   level.Id());
        record.reset();
    }
    if (!record) record = std::make_shared<LevelSaveData>(level);
    return record;
}

}  // namespace zirra::wordconnect
