/*
 * Lays the level's words out in centred rows of pooled letter tiles and keeps the tiles by word,
 * so that found words and hints can reach them later. Setup picks a tile size from the table,
 * shrinks it until the words fit the width and then the height, and fills each tile from the
 * level's saved record. Initialize must run before Setup, since it creates the pool the tiles come
 * from.
 */
#include "wordblocks/views/word_list_handler.h"

#include <algorithm>

#include "engine/node.h"
#include "platform/log.h"
#include "wordblocks/views/letter_tile.h"

namespace zirra::wordblocks {

// The table is taken by value, so sorting it leaves the caller's order alone. With sizes 80 for 4
// words and 60 for 8, a level of 5 words gets 80, one of 6 is a tie and gets 60, and one of 20
// gets 60.
int GetTileSize(std::vector<TileSizeInfo> tileSizes, int wordCount) {
    if (tileSizes.empty()) return 50;
    std::sort(tileSizes.begin(), tileSizes.end(),
              [](const TileSizeInfo& a, const TileSizeInfo& b) { return a.numWordsInLevel < b.numWordsInLevel; });
    for (size_t i = 0; i < tileSizes.size(); ++i) {
        const TileSizeInfo& entry = tileSizes[i];
        if (entry.numWordsInLevel == wordCount) return entry.tileSizeToUse;
        if (entry.numWordsInLevel > wordCount) {
            // Fewer words than the smallest entry: there is no lower neighbour to compare with.
            if (i == 0) return entry.tileSizeToUse;
            const TileSizeInfo& below = tileSizes[i - 1];
            return wordCount - below.numWordsInLevel < entry.numWordsInLevel - wordCount ? below.tileSizeToUse
                                                                                         : entry.tileSizeToUse;
        }
    }
    return tileSizes.back().tileSizeToUse;
}

// Fills rows greedily in the given order. With tiles of 50, letter gaps of 2 and word gaps of 15,
// a three-letter word is 154 wide. A second one needs 169 more, so it starts at x 169 in a list
// 330 wide but opens row 1 at x 0 in a list 300 wide.
std::vector<WordPlacement> PlaceWords(const std::vector<std::string>& words, float tileSize, float listWidth,
                                      float spaceBetweenLetters, float spaceBetweenWords) {
    std::vector<WordPlacement> placements;
    int row = 0;
    float used = 0;
    bool rowHasWord = false;
    for (const std::string& word : words) {
        const float letters = float(word.size());
        const float own = tileSize * letters + spaceBetweenLetters * std::max(0.f, letters - 1);
        float width = own + (rowHasWord ? spaceBetweenWords : 0);
        if (used + width > listWidth) {
            if (rowHasWord) {
                ++row;
                used = 0;
                // The word opens the new row: no gap before it.
                width = own;
            } else {
                LogWarning("The word \"{}\" is to large to fit in the tileContainer using a size of {}", word,
                           tileSize);
            }
        }
        // Each word gets a placement, even one too wide for its row, because Setup matches words
        // and placements by index. The difference between width and own is the gap before the
        // word.
        placements.push_back({row, used + (width - own), own});
        used += width;
        rowHasWord = true;
    }
    return placements;
}

void WordListHandler::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Node& poolContainer = ObjectPool::CreatePoolContainer(node(), "letter_tile_pool");
    PoolTemplate make = [this](Node& tile) {
        // Sized before the prefab runs, so the prefab can build its contents to the final size.
        tile.SetSize(letterTileSize);
        if (letterTilePrefab) letterTilePrefab(tile);
    };
    letterTilePool_ =
        std::make_unique<ObjectPool>(world(), make, 1, &poolContainer, PoolBehaviour::ObjectActive, "letter_tile");
}

void WordListHandler::Clear() {
    // The tiles go back to the pool for reuse, so pointers from GetLetterTiles should not be kept
    // across a Clear or Setup.
    if (letterTilePool_) letterTilePool_->ReturnAllObjectsToPool();
    wordLetterCells_.clear();
}

void WordListHandler::Setup(const LevelData& level, const LevelSaveData& record) {
    Clear();
    const std::vector<std::string>& words = level.Words();
    tileSize_ = float(GetTileSize(tileSizes, int(words.size())));
    const Vec2 area = node().size();
    // Large words on a narrow list: the tiles shrink until the longest fits a row.
    for (const std::string& word : words) {
        const float letters = float(word.size());
        // The widest tile that lets this word fill one row: 8 letters with gaps of 2 in a list 400
        // wide give (400 - 14) / 8 = 48.25. The size never drops below 10, even if the word then
        // overflows.
        const float fit = (area.x - spaceBetweenLetters * (letters - 1)) / std::max(1.f, letters);
        tileSize_ = std::max(10.f, std::min(tileSize_, fit));
    }
    auto placements = PlaceWords(words, tileSize_, area.x, spaceBetweenLetters, spaceBetweenWords);
    // And until every row fits the height.
    int rowsUsed = placements.empty() ? 0 : placements.back().row + 1;
    // Smaller tiles can also let more words share a row, so the words are placed again after each
    // 8 percent step, as from 50 to 46. Shrinking stops once the size is 20 or less, whether or
    // not the rows fit.
    while (rowsUsed > 0 && tileSize_ > 20 && rowsUsed * tileSize_ + float(rowsUsed - 1) * spaceBetweenRows > area.y) {
        tileSize_ *= 0.92f;
        placements = PlaceWords(words, tileSize_, area.x, spaceBetweenLetters, spaceBetweenWords);
        rowsUsed = placements.back().row + 1;
    }
    // Rows are centred across the list, and the block of rows down it.
    std::vector<float> rowWidth(size_t(rowsUsed), 0);
    for (const WordPlacement& p : placements)
        rowWidth[size_t(p.row)] = std::max(rowWidth[size_t(p.row)], p.x + p.width);
    const float blockHeight = float(rowsUsed) * tileSize_ + float(std::max(0, rowsUsed - 1)) * spaceBetweenRows;
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        const WordPlacement& p = placements[w];
        const bool found = record.foundLevelWords.contains(word);
        const auto hint = record.letterHints.find(word);
        // Positions are measured from the list's centre, to match the anchors set below. Two rows
        // of 50 with a gap of 15 make a block 115 high, with row centres at 32.5 and -32.5.
        const float left = -rowWidth[size_t(p.row)] / 2 + p.x;
        const float y = blockHeight / 2 - tileSize_ / 2 - float(p.row) * (tileSize_ + spaceBetweenRows);
        auto& cells = wordLetterCells_[word];
        cells.clear();
        for (size_t i = 0; i < word.size(); ++i) {
            Node& tileNode = letterTilePool_->GetObject(node());
            tileNode.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            tileNode.SetSize(letterTileSize);
            // The tile keeps its built size and is scaled instead, so its contents shrink with it:
            // 50 against a built size of 100 gives 0.5. The smaller ratio keeps a tile that is not
            // square inside its cell.
            tileNode.SetScale(std::min(tileSize_ / letterTileSize.x, tileSize_ / letterTileSize.y));
            tileNode.SetAnchoredPosition({left + tileSize_ / 2 + float(i) * (tileSize_ + spaceBetweenLetters), y});
            WordLetterTile& tile = *tileNode.Get<WordLetterTile>();
            // Setup comes first even for hidden words: it stores the letter that a later hint or
            // find reveals.
            tile.Setup(word[i]);
            if (!found) {
                tile.SetBlank();
                // The record holds the last hinted index, so a value of 2 shows letters 0, 1 and
                // 2.
                if (hint != record.letterHints.end() && int(i) <= hint->second) tile.ShowAsHint(false);
            }
            cells.push_back(tile);
        }
    }
}

// An unknown word gives an empty list, which makes the two calls below do nothing for it.
std::vector<WordLetterTile*> WordListHandler::GetLetterTiles(const std::string& word) const {
    std::vector<WordLetterTile*> tiles;
    if (auto it = wordLetterCells_.find(word); it != wordLetterCells_.end())
        for (const auto& tile : it->second)
            if (tile) tiles.push_back(tile.get());
    return tiles;
}

void WordListHandler::NotifyWordFound(const std::string& word) {
    const auto tiles = GetLetterTiles(word);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->Show(int(i));
}

void WordListHandler::ShowLetterAsHint(const std::string& word, int letterIndex) {
    const auto tiles = GetLetterTiles(word);
    // An index outside the word is ignored.
    if (letterIndex >= 0 && letterIndex < int(tiles.size())) tiles[size_t(letterIndex)]->ShowAsHint(true);
}

}  // namespace zirra::wordblocks
