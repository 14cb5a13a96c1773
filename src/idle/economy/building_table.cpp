/*
 * Turns the building table's JSON text into BuildingInfo records, all or nothing. The outer shape
 * and the count are checked first, then each entry in order, and the first bad one is logged and
 * ends the parse, so a caller never gets a partly filled list.
 */
#include "idle/economy/building_table.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::idle {

std::optional<std::vector<BuildingInfo>> ParseBuildingTable(std::string_view text, std::string_view file) {
    using nlohmann::json;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into a logged failure.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("buildings") || !root["buildings"].is_array()) {
        LogError("[{}] is not a building table: an object with a \"buildings\" list", file);
        return std::nullopt;
    }
    const json& list = root["buildings"];
    // The exact count also keeps the index into kBuildingStems within range in the failure message
    // below.
    if (list.size() != kBuildingCount) {
        LogError("[{}] lists {} buildings where the village has {}", file, list.size(), kBuildingCount);
        return std::nullopt;
    }
    std::vector<BuildingInfo> buildings;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        auto fail = [&](std::string_view why) {
            LogError("[{}] building {} ({}): {}", file, i, kBuildingStems[i], why);
            return std::nullopt;
        };
        if (!entry.is_object()) return fail("is not an object");
        BuildingInfo info;
        for (auto [key, target] :
             {std::pair{"name", &info.name}, {"description", &info.description}, {"emoji", &info.emoji}}) {
            auto found = entry.find(key);
            if (found == entry.end() || !found->is_string() || found->get<std::string>().empty())
                return fail(fmt::format("\"{}\" is not a text", key));
            *target = found->get<std::string>();
        }
        for (auto [key, target] : {std::pair{"price", &info.price}, {"income", &info.income}, {"cycle", &info.cycle}}) {
            // Both comparisons are negated so that a NaN would fail them too. The upper bound is
            // tested on the double, before narrowing: 1e39 is refused rather than becoming
            // infinite as a float.
            auto found = entry.find(key);
            if (found == entry.end() || !found->is_number() || !(found->get<double>() > 0) ||
                !(found->get<double>() <= std::numeric_limits<float>::max()))
                return fail(fmt::format("\"{}\" is not a positive number", key));
            *target = float(found->get<double>());
        }
        auto stages = entry.find("stageLevels");
        if (stages == entry.end() || !stages->is_array() || stages->empty())
            return fail("\"stageLevels\" is not a list of levels");
        // Each level must exceed the one before, so 10, 25, 50 passes and 10, 10 fails; the first
        // has nothing to be compared with.
        for (const json& level : *stages) {
            if (!level.is_number_integer() ||
                (!info.stageLevels.empty() && level.get<int>() <= info.stageLevels.back()))
                return fail("\"stageLevels\" do not rise");
            info.stageLevels.push_back(level.get<int>());
        }
        buildings.push_back(std::move(info));
    }
    return buildings;
}

}  // namespace zirra::idle
