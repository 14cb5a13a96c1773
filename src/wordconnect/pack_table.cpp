/*
 * Turns the content folder into packs in three stages. The table's text is first checked and read
 * as a whole, and one bad entry refuses all of it. The text of every level file named by the
 * ranges is then loaded, where a failure costs only that level. The level objects are built last
 * from the filled lists.
 */
#include "wordconnect/pack_table.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "wordconnect/level_order.h"

namespace zirra::wordconnect {

namespace {

// No value means the file could not be opened, which is not the same as an empty file, read as
// empty text. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// A key that is missing or not text reads as empty text.
std::string TextOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives false in every case, so a caller can set the reason and return in one statement; `error`
// may be null.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// "#RRGGBB", or none.
std::optional<Color> ColorOf(const std::string& text) {
    // Both letter cases are accepted, but the short form "#RGB" is not, as the length must be 7.
    // Each digit shifts the earlier ones up by four bits: "#FF8000" ends as 0xFF8000.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + uint32_t(digit);
    }
    return Color::Hex(rgb);
}

}  // namespace

std::string LevelFileName(int gameLevelNumber) {
    // Three digits is a minimum width, not a limit: 7 gives "007.json" and 1000 gives "1000.json".
    return fmt::format("{:03}.json", gameLevelNumber);
}

bool ParsePackTable(std::string_view text, PackList& packs, std::string* error) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an ordinary refusal.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("packs") || !json["packs"].is_array())
        return Fail(error, "it is not an object with a list of \"packs\"");
    // Packs gather here, and `packs` is replaced only at the end, so a refused table leaves the
    // caller's list as it was.
    PackList read;
    // Runs on across categories and packs alike: after a category of levels 1 to 20 the next must
    // start at 21, even when it opens another pack.
    int expectedFrom = 1;
    for (const auto& item : json["packs"]) {
        auto pack = std::make_shared<PackInfo>();
        // The object test has to come first, since value() throws on anything else. A missing name
        // reads as null and so fails the string test.
        if (!item.is_object() || !item.value("name", nlohmann::json()).is_string())
            return Fail(error, fmt::format("pack {} has no name", read.size() + 1));
        pack->packName = item["name"].get<std::string>();
        // A missing colour reads as empty text, which ColorOf refuses, so the colour is required.
        // The background below may be missing and is then empty.
        auto color = ColorOf(TextOf(item, "color"));
        if (!color) return Fail(error, fmt::format("the pack \"{}\" has no colour #RRGGBB", pack->packName));
        pack->color = *color;
        pack->background = TextOf(item, "background");
        if (!item.contains("categories") || !item["categories"].is_array())
            return Fail(error, fmt::format("the pack \"{}\" has no list of categories", pack->packName));
        for (const auto& entry : item["categories"]) {
            auto category = std::make_shared<CategoryInfo>();
            // A missing key, or a value that is not a whole number, gives -1. That fails each
            // check below: coins must be 0 or more, `from` must equal a number of at least 1, and
            // `to` must not be below `from`.
            auto whole = [&](const char* key) {
                auto it = entry.find(key);
                return it != entry.end() && it->is_number_integer() ? it->get<int>() : -1;
            };
            if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string())
                return Fail(error, fmt::format("a category of \"{}\" has no name", pack->packName));
            category->displayName = entry["name"].get<std::string>();
            category->coinsAwarded = whole("coins");
            int from = whole("from"), to = whole("to");
            if (category->coinsAwarded < 0)
                return Fail(error, fmt::format("\"{}\" has no coins", category->displayName));
            // The levels run on without a gap, so game numbers are the file numbers.
            if (from != expectedFrom || to < from)
                return Fail(error,
                            fmt::format("\"{}\" does not take on at level {}", category->displayName, expectedFrom));
            // Both ends belong to the range, so a category has at least one level. The texts stay
            // empty here; ReadPackTable fills them in.
            for (int n = from; n <= to; ++n) category->levelFiles.push_back({LevelFileName(n), {}});
            expectedFrom = to + 1;
            pack->categoryInfos.push_back(std::move(category));
        }
        read.push_back(std::move(pack));
    }
    packs = std::move(read);
    return true;
}

PackList ReadPackTable(const std::filesystem::path& folder) {
    auto table = folder / "packs.json";
    auto text = ReadText(table);
    PackList packs;
    std::string error;
    // Both failures return an empty list; only the log tells an unreadable table from a refused
    // one.
    if (!text) {
        LogError("[WordConnectGameManager] Cannot read {}", table.string());
        return {};
    }
    if (!ParsePackTable(*text, packs, &error)) {
        LogError("[WordConnectGameManager] {} is refused: {}", table.string(), error);
        return {};
    }
    for (auto& pack : packs)
        for (auto& category : pack->categoryInfos)
            for (LevelFile& file : category->levelFiles) {
                auto path = folder / "levels" / file.name;
                auto level = ReadText(path);
                if (!level) LogError("[WordConnectGameManager] Cannot read the level file {}", path.string());
                // The bare name becomes the full path, so the path has to be built before this. An
                // unreadable file gets empty text but its entry stays, keeping one entry for each
                // number in the range.
                file.name = path.string();
                file.text = level.value_or(std::string());
            }
    CreateCategoryLevelDatas(packs);
    return packs;
}

}  // namespace zirra::wordconnect
