/*
 * Reads the random-board difficulty table from JSON and accepts it whole or not at all. Rows are
 * checked first, then the filler letters. A failure at either stage is logged and answered with an
 * empty table, so a caller sees a refused file as one without rows.
 */
#include "wordsearch/difficulties.h"

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra::wordsearch {

namespace {
constexpr int kMaxSide = 20;
}  // namespace

Difficulties LoadDifficulties(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "difficulties.json";
    Difficulties loaded;
    const std::optional<std::string> text = ReadWholeFile(file);
    std::string error;
    // An unreadable file skips the parse and reaches the same refusal as bad JSON, with the error
    // text left empty.
    const std::optional<JsonValue> document = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    if (!document || !document->IsObject() || !(*document)["difficulties"].IsArray()) {
        LogError("[Difficulties] {}: not a table of difficulties {}", file.string(), error);
        return loaded;
    }
    // Counted from 0, so the logged number matches the index by which the row would be looked up.
    int place = 0;
    for (const JsonValue& entry : (*document)["difficulties"].Items()) {
        DifficultyInfo row{entry["boardRowSize"].AsInt(), entry["boardColumnSize"].AsInt(), entry["maxWords"].AsInt(),
                           entry["maxWordLength"].AsInt()};
        const bool sound = row.boardRowSize >= 1 && row.boardColumnSize >= 1 && row.boardRowSize <= kMaxSide &&
                           row.boardColumnSize <= kMaxSide && row.maxWords >= 1 && row.maxWordLength >= 1;
        // Rows are known by their place: leaving one out would shift every row after it.
        if (!sound) {
            LogError("[Difficulties] {}: row {} is not a playable board; the file is refused", file.string(), place);
            // A fresh empty value is returned because the local one may already hold the rows
            // before this one.
            return {};
        }
        loaded.rows.push_back(row);
        ++place;
    }
    std::string characters = (*document)["characters"].AsString();
    for (char c : characters)
        if (c < 'A' || c > 'Z') {
            LogError("[Difficulties] {}: \"characters\" holds more than the letters A to Z; the file is refused",
                     file.string());
            return {};
        }
    // Stored only once each letter has passed; an empty string passes too and leaves no filler
    // letters.
    loaded.characters = std::move(characters);
    return loaded;
}

}  // namespace zirra::wordsearch
