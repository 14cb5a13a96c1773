/*
 * Keeps the progress of started levels in a map by id, with a separate list for the order they
 * were started in. Loading fills both, RecordFor adds to both when a level starts, and saving
 * walks the list first to write the levels in that order. Records are shared with whoever asked
 * for them, so changes made during play are in the next save without being handed back.
 */
#include "wordconnect/save_block.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::wordconnect {

nlohmann::ordered_json SaveBlock::Save() const {
    auto levels = nlohmann::ordered_json::array();
    auto write = [&](const std::string& id, const LevelSaveData& record) {
        nlohmann::ordered_json entry;
        entry["id"] = id;
        entry["data"] = record.ToJson();
        levels.push_back(std::move(entry));
    };
    // Guards against an id listed twice in the order. With the order B, A, B and records A, B, C,
    // the result is B, A, C: the second B is skipped and C follows from the map. Null records are
    // left out.
    std::vector<std::string> written;
    for (const std::string& id : startOrder)
        if (auto it = levelSaveDatas.find(id); it != levelSaveDatas.end() && it->second &&
                                               std::find(written.begin(), written.end(), id) == written.end()) {
            write(id, *it->second);
            written.push_back(id);
        }
    // Records set by hand without a place in the order follow, so that none is lost.
    for (const auto& [id, record] : levelSaveDatas)
        if (record && std::find(written.begin(), written.end(), id) == written.end()) write(id, *record);
    nlohmann::ordered_json block;
    block["levels"] = std::move(levels);
    block["game_points"] = GamePoints;
    block["last_completed_level_number"] = LastCompletedLevelNumber;
    return block;
}

void SaveBlock::LoadSaveData(bool exists, const nlohmann::json* saveData) {
    // Everything is reset before the checks, so a missing or malformed block leaves a new player's
    // state and nothing of the previous one.
    levelSaveDatas.clear();
    startOrder.clear();
    GamePoints = 0;
    LastCompletedLevelNumber = 0;
    if (!exists || !saveData || !saveData->is_object()) return;
    auto whole = [&](const char* key) {
        auto it = saveData->find(key);
        return it != saveData->end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    GamePoints = whole("game_points");
    // A negative number is raised to 0, the value for a new player; the points are taken as they
    // are.
    LastCompletedLevelNumber = std::max(0, whole("last_completed_level_number"));
    auto levels = saveData->find("levels");
    if (levels == saveData->end() || !levels->is_array()) return;
    for (const auto& entry : *levels) {
        if (!entry.is_object()) continue;
        auto id = entry.find("id");
        auto data = entry.find("data");
        if (id == entry.end() || !id->is_string()) continue;
        // A repeated id keeps its first place and its last record.
        if (!levelSaveDatas.contains(id->get<std::string>())) startOrder.push_back(id->get<std::string>());
        // An entry without data still gets a record, read from an empty object. Whether it fits
        // its level is tested only in RecordFor, as no level is at hand here.
        levelSaveDatas[id->get<std::string>()] = std::make_shared<LevelSaveData>(
            LevelSaveData::FromJson(data != entry.end() ? *data : nlohmann::json::object()));
    }
}

std::shared_ptr<LevelSaveData> SaveBlock::RecordFor(const LevelData& level) {
    if (!levelSaveDatas.contains(level.Id())) {
        // Started now: a completed level started again goes to the end.
        std::erase(startOrder, level.Id());
        startOrder.push_back(level.Id());
    }
    // This must be a reference, so that the assignments below land in the map. A new id gets a
    // null record here and takes the same path as one that was dropped for not fitting; the latter
    // keeps its place in the order.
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
