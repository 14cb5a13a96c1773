#include "wordsearch/word_list.h"

#include <algorithm>

#include "platform/log.h"

namespace zirra::wordsearch {
namespace {

constexpr Color kColors[24] = {
    {0.462f, 0.275f, 0.984f, 1}, {0.53f, 0, 0.66f, 1},       {0.68f, 0, 0.05f, 1},       {0.86f, 0.2f, 0, 1},
    {0.9f, 0, 0.52f, 1},         {0.56f, 0, 0.5f, 1},        {0, 0.45f, 0.01f, 1},       {0, 0.35f, 0.44f, 1},
    {0, 0.28f, 0.55f, 1},        {0, 0.332f, 0.651f, 1},     {0.651f, 0, 0.629f, 1},     {0.651f, 0, 0.353f, 1},
    {0.651f, 0, 0.128f, 1},      {0.651f, 0.237f, 0, 1},     {0.651f, 0.514f, 0, 1},     {0.363f, 0.651f, 0, 1},
    {0, 0.651f, 0.138f, 1},      {0, 0.639f, 0.651f, 1},     {0, 0.414f, 0.651f, 1},     {0.274f, 0.496f, 0.623f, 1},
    {0.274f, 0.341f, 0.623f, 1}, {0.27f, 0.443f, 0.351f, 1}, {0.27f, 0.337f, 0.443f, 1}, {0.433f, 0.421f, 0.211f, 1},
};

}  // namespace

int WordListColorKey(int activeLevelIndex, int gameMode, int levelChallenge, int dayOfMonth) {
    const int key = (activeLevelIndex + gameMode + levelChallenge + dayOfMonth) % 24;
    return key < 0 ? 0 : key;
}

Color WordListColor(int key) {
    return kColors[key >= 0 && key < 24 ? key : 0];
}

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
        if (running >= rowWidth) {
            layout.width = std::max(layout.width, running);
            running = 0;
            column = 0;
            ++row;
        }
    }
    return layout;
}

void WordList::Setup(const Board& board) {
    Clear();
    for (const std::string& word : board.words) {
        if (std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.word == word; })) {
            LogWarning("[WordList] Board contains duplicate words. Word: {}", word);
            continue;
        }
        items_.push_back({word, false, WordListColor(colorKey)});
    }
}

void WordList::SetWordFound(const std::string& word) {
    for (Item& item : items_)
        if (item.word == word) {
            item.found = true;
            return;
        }
    LogError("[WordList] Word does not exist in the word list: {}", word);
}

}  // namespace zirra::wordsearch
