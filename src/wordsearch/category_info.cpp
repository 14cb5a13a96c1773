/*
 * Turns the category table and the files it points to into CategoryInfo records held in memory.
 * LoadCategories walks the entries in table order, checks each one, then pulls in its word file
 * and level texts through the helpers above it. A bad colour or a missing word file leaves the
 * category in the result, while a bad save id, lock type or word file name drops it. Each of these
 * problems is logged, and the loop goes on with the next entry.
 */
#include "wordsearch/category_info.h"

#include <algorithm>
#include <charconv>

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra::wordsearch {
namespace {

// The match is exact, so "Coins" is not "coins". On false `type` keeps its old value.
bool ReadLockType(const std::string& text, CategoryInfo::LockType& type) {
    static const std::pair<const char*, CategoryInfo::LockType> kTypes[] = {
        {"none", CategoryInfo::LockType::None},
        {"coins", CategoryInfo::LockType::Coins},
        {"keys", CategoryInfo::LockType::Keys},
    };
    for (auto& [name, value] : kTypes)
        if (text == name) {
            type = value;
            return true;
        }
    return false;
}

// White, with a logged error, for a colour that is not "#RRGGBB"; white without one when there is none.
Color ReadColor(const std::filesystem::path& file, const std::string& saveId, const std::string& text) {
    uint32_t rgb = 0;
    if (text.empty()) return colors::White;
    const char* end = text.data() + text.size();
    if (text.size() == 7 && text[0] == '#') {
        const auto [last, error] = std::from_chars(text.data() + 1, end, rgb, 16);
        // Parsing must use up all six digits: "#FF8000" gives 0xFF8000, while "#12G456" stops at
        // the G, so `last` is not `end` and the colour counts as bad.
        if (error == std::errc() && last == end) return Color::Hex(rgb);
    }
    LogError("[Categories] {}: {} has the bad \"color\" \"{}\"", file.string(), saveId, text);
    return colors::White;
}

std::vector<TextAsset> ReadLevels(const std::filesystem::path& folder) {
    std::vector<std::string> names = ListFolder(folder);
    // The position in this list becomes the level index, so the order must be fixed. Names compare
    // as text: "10.json" comes before "2.json".
    std::sort(names.begin(), names.end());
    std::vector<TextAsset> levels;
    for (const std::string& name : names) {
        const std::filesystem::path path = folder / name;
        if (path.extension() != ".json") continue;
        // A level that cannot be read leaves no gap, so the levels after it move down one index.
        if (auto text = ReadWholeFile(path)) {
            levels.push_back({path.stem().string(), std::move(*text)});
        } else {
            LogError("[Categories] {}: cannot be read", path.string());
        }
    }
    return levels;
}

}  // namespace

bool IsThemed(const CategoryInfo& category) {
    return category.panel == "groups" || category.panel == "songs" || category.panel == "lyrics";
}

std::vector<CategoryInfo> LoadCategories(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "categories.json";
    std::vector<CategoryInfo> categories;
    const std::optional<std::string> text = ReadWholeFile(file);
    std::string error;
    // Without a file there is nothing to parse, and `error` stays empty in the log line below.
    const std::optional<JsonValue> document = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    // The table is an object whose "categories" holds the list.
    const std::optional<JsonValue> root =
        document && document->IsObject() ? std::optional<JsonValue>((*document)["categories"]) : document;
    // A bare array at the top of the file is accepted too, because `root` is then the document
    // itself.
    if (!root || !root->IsArray()) {
        LogError("[Categories] {}: not a list of categories {}", file.string(), error);
        return categories;
    }
    for (const JsonValue& entry : root->Items()) {
        CategoryInfo info;
        info.displayName = entry["displayName"].AsString();
        info.saveId = entry["saveId"].AsString();
        info.icon = entry["icon"].AsString();
        info.panel = entry["panel"].AsString();
        info.categoryColor = ReadColor(file, info.saveId, entry["color"].AsString());
        info.unlockAmount = entry["unlockAmount"].AsInt();
        const std::string lock = entry["lockType"].exists() ? entry["lockType"].AsString() : "none";
        std::string wordFile = entry["wordFile"].AsString();
        // Named with or without its extension.
        if (wordFile.size() > 4 && wordFile.compare(wordFile.size() - 4, 4, ".txt") == 0)
            wordFile.resize(wordFile.size() - 4);
        // A save id names a folder: it may not lead out of the levels folder.
        const bool plainId = !info.saveId.empty() && info.saveId.find_first_of("/\\.") == std::string::npos;
        // An empty id would make the levels path below the levels folder itself.
        if (!plainId) {
            LogError("[Categories] {}: bad \"saveId\" \"{}\"", file.string(), info.saveId);
            continue;
        }
        if (!ReadLockType(lock, info.lockType)) {
            LogError("[Categories] {}: {} has the unknown \"lockType\" \"{}\"", file.string(), info.saveId, lock);
            continue;
        }
        if (!wordFile.empty()) {
            const std::filesystem::path words = folder / "words" / (wordFile + ".txt");
            // The path above is only put together; nothing is read until the name has passed this
            // check.
            if (wordFile.find_first_of("/\\") != std::string::npos) {
                LogError("[Categories] {}: {} has the bad \"wordFile\" \"{}\"", file.string(), info.saveId, wordFile);
                continue;
            }
            if (auto wordText = ReadWholeFile(words)) {
                info.wordFile = {wordFile, std::move(*wordText)};
            } else {
                // The category stays in the list, with an empty `wordFile`.
                LogError("[Categories] {}: {} names the missing \"wordFile\" {}", file.string(), info.saveId,
                         words.string());
            }
        }
        // Read last, so an entry dropped above costs no level reading.
        info.levelFiles = ReadLevels(folder / "levels" / info.saveId);
        categories.push_back(std::move(info));
    }
    return categories;
}

}  // namespace zirra::wordsearch
