#pragma once

// The level's words above the board, each a row of letter placeholders, packed into rows that fit the list's
// width. A found word's letters appear one after another; a letter hint shows one letter on its placeholder.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/object_pool.h"
#include "framework/ui/ui_component_base.h"
#include "wordblocks/level_data.h"
#include "wordblocks/level_save_data.h"

namespace zirra::wordblocks {

class WordLetterTile;

struct TileSizeInfo {
    int numWordsInLevel = 0;
    int tileSizeToUse = 0;
};

// The tile size for a level of `wordCount` words: the entry for that count, else the nearer of the entries
// around it (the larger count on a tie), the last entry beyond the table and 50 for an empty table.
int GetTileSize(std::vector<TileSizeInfo> tileSizes, int wordCount);

// Where the words go: for each word, its row and its left edge, in list units from the list's left edge.
struct WordPlacement {
    int row = 0;
    float x = 0;
    float width = 0;
};
std::vector<WordPlacement> PlaceWords(const std::vector<std::string>& words, float tileSize, float listWidth,
                                      float spaceBetweenLetters, float spaceBetweenWords);

class WordListHandler final : public UIComponentBase {
public:
    // Builds one tile: a node with a `WordLetterTile`, sized `letterTileSize`.
    PoolTemplate letterTilePrefab;
    Vec2 letterTileSize{100, 100};
    float spaceBetweenLetters = 2;
    float spaceBetweenWords = 15;
    float spaceBetweenRows = 15;
    std::vector<TileSizeInfo> tileSizes;

    void Initialize();
    void Setup(const LevelData& level, const LevelSaveData& record);
    void Clear();
    std::vector<WordLetterTile*> GetLetterTiles(const std::string& word) const;
    void NotifyWordFound(const std::string& word);
    void ShowLetterAsHint(const std::string& word, int letterIndex);
    float tileSize() const { return tileSize_; }

private:
    bool initialized_ = false;
    std::unique_ptr<ObjectPool> letterTilePool_;
    std::map<std::string, std::vector<Ref<WordLetterTile>>> wordLetterCells_;
    float tileSize_ = 0;
};

}  // namespace zirra::wordblocks
