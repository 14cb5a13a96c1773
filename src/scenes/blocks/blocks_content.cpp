/*
 * Reads a folder's game.json into one BlocksContent: hints, rewards, gifts and themes. A file that
 * is missing or does not parse gives default content, whereas a bad hint, gift or theme is logged
 * and left out on its own while the rest is kept. Nothing is thrown here or returned as an error,
 * so a caller learns of trouble from the log or from what the content lacks.
 */
#include "scenes/blocks/blocks_content.h"

#include <charconv>

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra {

namespace {

// "#RRGGBB"; false for anything else.
bool ReadColor(const JsonValue& value, uint32_t& rgb) {
    // The length is checked first so that the six digits exist. Parsing must then reach the very
    // end: "#FF8000" gives 0xFF8000, but "#12G456" stops at the G and fails, with `rgb` already
    // changed to 0x12.
    const std::string text = value.AsString();
    return text.size() == 7 && text[0] == '#' &&
           std::from_chars(text.data() + 1, text.data() + 7, rgb, 16).ptr == text.data() + 7;
}

}  // namespace

BlocksContent LoadBlocksContent(const std::filesystem::path& folder) {
    BlocksContent content;
    const auto file = folder / "game.json";
    const auto text = ReadWholeFile(file);
    std::string error;
    // `error` is filled only by a failed parse, so the message below tells a missing file apart by
    // `text`.
    const auto root = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    if (!root) {
        LogError("[WordBlocks] Cannot read {}: {}", file.string(), text ? error : "missing");
        return content;
    }
    const std::string where = file.string();
    for (const JsonValue& hint : (*root)["hints"].Items()) {
        wordblocks::HintInfo info{hint["id"].AsString(), hint["start"].AsInt(), hint["cost"].AsInt()};
        // Zero is allowed for both numbers: a hint may start with no stock or cost nothing.
        if (info.id.empty() || info.startAmount < 0 || info.cost < 0) {
            LogError("[WordBlocks] {}: a hint of \"hints\" needs an id, a stock and a cost of 0 or more", where);
            continue;
        }
        content.hints.push_back(std::move(info));
    }
    // A negative reward becomes 0 without a log line.
    content.packReward = std::max(0, (*root)["pack_reward"].AsInt());
    content.extraWordLetters = (*root)["extra_words"]["letters"].AsInt();
    content.extraWordsReward = (*root)["extra_words"]["reward"].AsInt();
    if (content.extraWordLetters <= 0) {
        LogError("[WordBlocks] {}: \"extra_words\" needs a positive number of letters", where);
        // Any count that is not positive is stored as 0, so -3 and 0 look the same to the reader
        // of the content.
        content.extraWordLetters = 0;
    }
    for (const JsonValue& gift : (*root)["gifts"].Items()) {
        wordblocks::GiftInfo info{gift["id"].AsString(), gift["amount"].AsInt(), gift["image"].AsString()};
        // Unlike a hint's stock, a gift's amount must be at least 1.
        if (info.giftId.empty() || info.giftAmount <= 0) {
            LogError("[WordBlocks] {}: a gift of \"gifts\" needs an id and a positive amount", where);
            continue;
        }
        content.gifts.push_back(std::move(info));
    }
    for (const JsonValue& theme : (*root)["themes"].Items()) {
        BlocksSkin skin;
        skin.name = theme["name"].AsString();
        skin.price = theme["price"].AsInt();
        // Cleared by any bad colour, but the loop goes on, so one run logs all the faulty colours
        // of a theme. Two bad ones give three lines, the last saying that the theme is left out.
        bool colors = true;
        for (auto [key, value] :
             {std::pair{"top", &skin.top}, std::pair{"bottom", &skin.bottom}, std::pair{"tile", &skin.tile},
              std::pair{"letter", &skin.letter}, std::pair{"selected", &skin.selected},
              std::pair{"selected_letter", &skin.selectedLetter}, std::pair{"hint", &skin.hint},
              std::pair{"hint_letter", &skin.hintLetter}})
            if (!ReadColor(theme[key], *value)) {
                LogError("[WordBlocks] {}: the theme \"{}\" has no colour \"{}\" of the form #RRGGBB", where, skin.name,
                         key);
                colors = false;
            }
        for (const JsonValue& decoration : theme["decorations"].Items())
            skin.decorations.push_back(decoration.AsString());
        if (skin.name.empty() || skin.price < 0 || !colors) {
            LogError("[WordBlocks] {}: the theme \"{}\" is left out", where, skin.name);
            continue;
        }
        // Themes keep the order they have in the file.
        content.skins.push_back(std::move(skin));
    }
    if (content.skins.empty()) LogError("[WordBlocks] {} lists no themes", where);
    return content;
}

}  // namespace zirra
