/*
 * Shows the words of a board as coloured items in rows and marks them as they are found. WordList
 * keeps two records, the plain items and a map from word to pooled view, so the found state is
 * tracked even where no view could be made. Initialize must run before Setup for views to appear,
 * because it creates the pool. The layout group measures the same items and breaks them into rows
 * by the rule WordListRows uses, and the two must stay in step.
 */
#include "wordsearch/word_list.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_query.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_animation.h"
#include "platform/log.h"

namespace zirra::wordsearch {
namespace {

// The table's length is repeated as 24 in WordListColorKey and WordListColor, so all three change
// together.
constexpr Color kColors[24] = {
    {0.462f, 0.275f, 0.984f, 1}, {0.53f, 0, 0.66f, 1},       {0.68f, 0, 0.05f, 1},       {0.86f, 0.2f, 0, 1},
    {0.9f, 0, 0.52f, 1},         {0.56f, 0, 0.5f, 1},        {0, 0.45f, 0.01f, 1},       {0, 0.35f, 0.44f, 1},
    {0, 0.28f, 0.55f, 1},        {0, 0.332f, 0.651f, 1},     {0.651f, 0, 0.629f, 1},     {0.651f, 0, 0.353f, 1},
    {0.651f, 0, 0.128f, 1},      {0.651f, 0.237f, 0, 1},     {0.651f, 0.514f, 0, 1},     {0.363f, 0.651f, 0, 1},
    {0, 0.651f, 0.138f, 1},      {0, 0.639f, 0.651f, 1},     {0, 0.414f, 0.651f, 1},     {0.274f, 0.496f, 0.623f, 1},
    {0.274f, 0.341f, 0.623f, 1}, {0.27f, 0.443f, 0.351f, 1}, {0.27f, 0.337f, 0.443f, 1}, {0.433f, 0.421f, 0.211f, 1},
};

}  // namespace

// The sum moves by one from level to level and wraps after 23: level index 30, mode 2, challenge 0
// and day 15 give 47, which is key 23, and the next level gets key 0. In C++ the remainder of a
// negative sum is negative or zero, hence the test.
int WordListColorKey(int activeLevelIndex, int gameMode, int levelChallenge, int dayOfMonth) {
    const int key = (activeLevelIndex + gameMode + levelChallenge + dayOfMonth) % 24;
    return key < 0 ? 0 : key;
}

Color WordListColor(int key) {
    return kColors[key >= 0 && key < 24 ? key : 0];
}

// Four items of width 100 with spacing 10 and two rows total 430, so a row aims for 215. The
// running width is 110, then 220, which closes the row, and the items land two by two with a width
// of 220. Each item adds its gap, the last of a row included.
WordListLayout WordListRows(const std::vector<float>& widths, float spacing, int rows) {
    WordListLayout layout;
    if (widths.empty() || rows <= 0) return layout;
    float total = spacing * float(widths.size() - 1);
    for (float w : widths) total += w;
    const float rowWidth = total / float(rows);
    float running = 0;
    int column = 0, row = 0;
    for (float w : widths) {
        layout.cells.emplace_back(column++, row);
        running += w + spacing;
        // Only closed rows are measured. A last row left open is narrower than the average, and so
        // than any closed one.
        if (running >= rowWidth) {
            layout.width = std::max(layout.width, running);
            running = 0;
            column = 0;
            ++row;
        }
    }
    return layout;
}

std::vector<float> WordListLayoutGroup::Widths() const {
    std::vector<float> widths;
    for (const Node* child : layoutChildren()) widths.push_back(LayoutPreferredSize(*child, Axis::Horizontal));
    return widths;
}

void WordListLayoutGroup::CalculateLayoutInput(Axis axis) {
    // The children are gathered in the horizontal pass only, so that pass has to come before the
    // vertical one.
    if (axis == Axis::Horizontal) GatherChildren();
    float size = padding().along(axis);
    if (axis == Axis::Horizontal) {
        size += WordListRows(Widths(), spacing, rows).width;
    } else if (!layoutChildren().empty()) {
        // The height takes the first child as the measure for each row: height 40, two rows and
        // spacing 10 give 90 plus padding.
        size +=
            LayoutPreferredSize(*layoutChildren().front(), Axis::Vertical) * float(rows) + spacing * float(rows - 1);
    }
    SetLayoutInput(axis, size, size, size);
}

// Each call walks both directions, since the row breaks depend on the widths, but places the
// children along the given axis only.
void WordListLayoutGroup::SetLayout(Axis axis) {
    const std::vector<float> widths = Widths();
    // The maximum keeps the unsigned size from wrapping below zero when there are no children.
    float total = spacing * float(std::max<size_t>(widths.size(), 1) - 1);
    for (float w : widths) total += w;
    const float rowWidth = rows > 0 ? total / float(rows) : total;
    const float x0 = StartOffset(Axis::Horizontal, 0), y0 = StartOffset(Axis::Vertical, 0);
    float x = x0, y = y0;
    for (size_t i = 0; i < layoutChildren().size(); ++i) {
        Node& child = *layoutChildren()[i];
        const float height = LayoutPreferredSize(child, Axis::Vertical);
        SetChildAlongAxis(child, axis, axis == Axis::Horizontal ? x : y, axis == Axis::Horizontal ? widths[i] : height);
        x += widths[i] + spacing;
        // The same break rule as in WordListRows, measured from the start offset; a change to one
        // alone would make the reserved width wrong.
        if (x - x0 >= rowWidth) {
            x = x0;
            y += height + spacing;
        }
    }
}

// Pooled items come back with the last level's state, so the found mark is hidden and the colour
// set anew.
void WordListItem::Setup(const std::string& word, int colorKey) {
    if (Text* text = wordText.get()) text->SetText(word);
    if (Node* indicator = foundIndicator.get()) indicator->SetActive(false);
    SetColorWord_BG(colorKey);
}

void WordListItem::SetWordFound() {
    if (Node* indicator = foundIndicator.get()) indicator->SetActive(true);
}

void WordListItem::SetColorWord_BG(int colorKey) {
    if (Image* background = imageWord_BG.get()) background->SetColor(WordListColor(colorKey));
}

void WordList::Initialize() {
    items_.clear();
    wordListItems_.clear();
    Node* container = wordListContainer.get();
    // The pool is made once; a second call clears the records but keeps it.
    if (container && wordListItemPrefab && !wordListItemPool_)
        wordListItemPool_ =
            std::make_unique<ObjectPool>(world(), wordListItemPrefab, 10, &ObjectPool::CreatePoolContainer(node()));
}

void WordList::OnDestroy() {
    wordListItemPool_.reset();
}

// The height drops to zero while the width stays, and the list turns clear so that Setup can fade
// it in.
void WordList::Clear() {
    items_.clear();
    wordListItems_.clear();
    if (wordListItemPool_) wordListItemPool_->ReturnAllObjectsToPool();
    if (Node* container = wordListContainer.get()) container->SetSizeDelta({container->sizeDelta().x, 0});
    if (CanvasGroup* group = wordListCanvasGroup.get()) group->SetAlpha(0);
}

// Null when the word is unknown or has no view, so callers test the result.
WordListItem* WordList::ItemOf(const std::string& word) const {
    auto found = wordListItems_.find(word);
    return found == wordListItems_.end() ? nullptr : found->second.get();
}

WordListItem* WordList::CreateWordListItem(const std::string& word) {
    Node* container = wordListContainer.get();
    if (!wordListItemPool_ || !container) return nullptr;
    WordListItem* item = wordListItemPool_->GetObject<WordListItem>(*container);
    if (!item) return nullptr;
    item->Setup(word, colorKey);
    wordListItems_[word] = Ref<WordListItem>(item);
    return item;
}

// The colour key has to be set before this call, as it is copied into each item here.
void WordList::Setup(const Board& board) {
    Clear();
    for (const std::string& word : board.words) {
        // A repeated word is listed once, because words are the keys by which views and found
        // marks are looked up.
        if (std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.word == word; })) {
            LogWarning("[WordList] Board contains duplicate words. Word: {}", word);
            continue;
        }
        items_.push_back({word, false, WordListColor(colorKey)});
        CreateWordListItem(word);
    }
    if (CanvasGroup* group = wordListCanvasGroup.get()) {
        UIAnimation& fade = UIAnimation::Alpha(*group, 0, 1, 0.5f);
        fade.style = UIAnimation::Style::EaseOut;
        fade.Play();
    }
}

// The word must be spelled as the board holds it, blanks included. The record is marked first, and
// the view only if there is one.
void WordList::SetWordFound(const std::string& word) {
    for (Item& item : items_)
        if (item.word == word) {
            item.found = true;
            if (WordListItem* view = ItemOf(word)) view->SetWordFound();
            return;
        }
    LogError("[WordList] Word does not exist in the word list: {}", word);
}

}  // namespace zirra::wordsearch
