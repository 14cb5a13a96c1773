/*
 * Reads the pack table and its level files, numbers the levels in one run across the packs, and
 * maps a level number back to a pack and an index. LoadPacks fills in the name, colour and files
 * of each pack. NumberLevels must run after it, because GetPackAndLevel relies on the ranges set
 * there.
 */
#include "wordblocks/pack_info.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra::wordblocks {

void NumberLevels(std::vector<PackInfo>& packs) {
    int counter = 1;
    for (PackInfo& pack : packs) {
        const int files = int(pack.levelFiles.size());
        pack.FromLevelNumber = counter;
        // Both ends are inclusive: packs of 3 and 2 files cover 1 to 3 and 4 to 5. A pack without
        // files ends one below its start, so no number falls in it.
        pack.ToLevelNumber = counter + files - 1;
        // Cleared so that numbering the same packs again does not append a second set of levels.
        pack.LevelDatas.clear();
        for (int i = 0; i < files; ++i)
            pack.LevelDatas.push_back(std::make_shared<LevelData>(pack.levelFiles[size_t(i)].name,
                                                                  pack.levelFiles[size_t(i)].text, counter + i));
        counter += files;
    }
}

bool GetPackAndLevel(const std::vector<PackInfo>& packs, int levelNumber, int& packIndex, int& levelIndex) {
    for (size_t i = 0; i < packs.size(); ++i) {
        if (packs[i].ToLevelNumber >= levelNumber && levelNumber >= packs[i].FromLevelNumber) {
            packIndex = int(i);
            // Level 5 in a pack that starts at 4 has index 1.
            levelIndex = levelNumber - packs[i].FromLevelNumber;
            return true;
        }
    }
    packIndex = levelIndex = 0;
    return false;
}

std::vector<PackInfo> LoadPacks(const std::filesystem::path& folder) {
    const auto table = folder / "packs.json";
    const auto text = ReadWholeFile(table);
    std::string error;
    const auto root = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    if (!root) {
        LogError("[WordBlocksGameManager] Cannot read {}: {}", table.string(), text ? error : "missing");
        return {};
    }
    std::vector<PackInfo> packs;
    int expected = 1;
    for (const JsonValue& entry : (*root)["packs"].Items()) {
        PackInfo pack;
        pack.displayName = entry["name"].AsString();
        pack.color = entry["color"].AsString();
        const int from = entry["from"].AsInt(), to = entry["to"].AsInt();
        // Ranges must adjoin: after a pack of 1 to 10 the next must start at 11. A gap or overlap
        // would make the numbers NumberLevels counts out differ from those in the file names, so
        // it rejects the whole table.
        if (pack.displayName.empty() || from != expected || to < from) {
            LogError("[WordBlocksGameManager] {}: the pack \"{}\" must have a name and cover levels from {}",
                     table.string(), pack.displayName, expected);
            return {};
        }
        for (int n = from; n <= to; ++n) {
            // Padded to at least three digits: 7 reads 007.txt, and 1000 keeps its four.
            const std::string name = fmt::format("{:03}", n);
            const auto file = folder / "levels" / (name + ".txt");
            auto level = ReadWholeFile(file);
            if (!level) LogError("[WordBlocksGameManager] Cannot read the level file {}", file.string());
            // An unreadable file still takes its place, with empty text, so the levels after it
            // keep their numbers.
            pack.levelFiles.push_back({name, level.value_or("")});
        }
        expected = to + 1;
        packs.push_back(std::move(pack));
    }
    if (packs.empty()) LogError("[WordBlocksGameManager] {} lists no packs", table.string());
    return packs;
}

}  // namespace zirra::wordblocks
