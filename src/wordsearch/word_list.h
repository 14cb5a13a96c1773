#pragma once

// The words of the active board beside the grid, each marked once found. Every item of a level shares one
// background colour from a table of 24, picked by the level and the play mode so that consecutive levels differ.
// The rows are laid out by `WordListRows`: a row ends after the item that makes it reach the average row width.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/pool/object_pool.h"
#include "wordsearch/board.h"

namespace zirra {
class CanvasGroup;
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

// The colour key of the level: the sum's remainder by 24; a negative sum gives key 0.
int WordListColorKey(int activeLevelIndex, int gameMode, int levelChallenge, int dayOfMonth);
Color WordListColor(int key);

struct WordListLayout {
    float width = 0;                         // without padding
    std::vector<std::pair<int, int>> cells;  // column and row of each item
};
// The widest row and where each item stands, for items of the given widths, a gap in canvas units and the rows
// to aim for.
WordListLayout WordListRows(const std::vector<float>& widths, float spacing, int rows);

// Rows of items, each row ending once it reaches the average row width (`WordListRows`).
class WordListLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;  // canvas units, both directions
    int rows = 2;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    std::vector<float> Widths() const;
};

// One word of the list.
class WordListItem final : public Component {
public:
    Ref<Text> wordText;
    Ref<Node> foundIndicator;  // shown once the word is found
    Ref<Image> imageWord_BG;

    void Setup(const std::string& word, int colorKey);
    void SetWordFound();
    void SetColorWord_BG(int colorKey);
};

class WordList final : public Component {
public:
    struct Item {
        std::string word;  // as the board holds it
        bool found = false;
        Color background;
    };

    // Scene values; without a container and template the list keeps its items without showing them.
    Ref<Node> wordListContainer;
    PoolTemplate wordListItemPrefab;  // builds a node carrying a `WordListItem`
    Ref<CanvasGroup> wordListCanvasGroup;
    // Read when a board is set up.
    int colorKey = 0;

    void Initialize();
    void Setup(const Board& board);
    void Clear();
    void SetWordFound(const std::string& word);
    const std::vector<Item>& items() const { return items_; }
    WordListItem* ItemOf(const std::string& word) const;

protected:
    void OnDestroy() override;

private:
    WordListItem* CreateWordListItem(const std::string& word);

    std::vector<Item> items_;
    std::unique_ptr<ObjectPool> wordListItemPool_;
    std::map<std::string, Ref<WordListItem>> wordListItems_;
};

}  // namespace zirra::wordsearch
