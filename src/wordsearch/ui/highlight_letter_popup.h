#pragma once

// The popup ("choose_highlight_letter") of the letter hint: one button for each distinct letter of the board not
// revealed yet, in character order. Picking one closes it with that letter; a board with nothing left to reveal
// shows a notice instead, and the popup closes cancelled by its close button or the back key.

#include <memory>
#include <vector>

#include "framework/pool/object_pool.h"
#include "framework/ui/clickable_list_item.h"
#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::wordsearch {

class Board;

// The letters to offer: every letter of the grid (filler too) not in the board's letter hints, once, sorted.
std::vector<char> LettersToReveal(const Board& board);

// A letter button; its data is the letter (a char).
class HighlightLetterButton final : public ClickableListItem {
public:
    Ref<Text> letterText;
    void Setup(char letter);
};

class HighlightLetterPopup final : public Popup {
public:
    PoolTemplate letterButtonPrefab;  // builds a node with a `HighlightLetterButton`
    Ref<Node> letterButtonContainer;
    Ref<Node> noLettersToShow;

    void Initialize() override;
    void OnLetterButtonSelected(int index, const std::any& letter);
    // The buttons showing now, in order.
    std::vector<HighlightLetterButton*> Buttons() const;

protected:
    void OnShowing(const PopupData& inData) override;

private:
    std::unique_ptr<ObjectPool> highlightLetterButtonPool_;
};

}  // namespace zirra::wordsearch
