#pragma once

// The word-blocks game's tables from content/wordblocks/game.json: the hints, the rewards, the daily gifts and
// the themes. Bad entries are reported with the file and the key and left out; a file that cannot be read gives
// empty tables.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "wordblocks/gift/daily_gift_manager.h"
#include "wordblocks/level_save_data.h"

namespace zirra {

// One theme as the table gives it; its decorations are named.
struct BlocksSkin {
    std::string name;
    int price = 0;  // 0: free
    uint32_t top = 0, bottom = 0;
    uint32_t tile = 0, letter = 0, selected = 0, selectedLetter = 0, hint = 0, hintLetter = 0;
    std::vector<std::string> decorations;
};

struct BlocksContent {
    std::vector<wordblocks::HintInfo> hints;
    int packReward = 0;
    int extraWordLetters = 0;
    int extraWordsReward = 0;
    std::vector<wordblocks::GiftInfo> gifts;
    std::vector<BlocksSkin> skins;
};

BlocksContent LoadBlocksContent(const std::filesystem::path& folder);

}  // namespace zirra
