/*
 * Gathers the letters still worth a hint and shows one pooled button for each. Each showing
 * returns the old buttons to the pool and takes as many as it needs, so their order has to be set
 * anew. A click travels from the button's callback to OnLetterButtonSelected, which closes the
 * popup with the letter.
 */
#include "wordsearch/ui/highlight_letter_popup.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/text.h"
#include "wordsearch/board.h"

namespace zirra::wordsearch {

std::vector<char> LettersToReveal(const Board& board) {
    std::vector<char> letters;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const char letter = board.At(r, c);
            // Blank cells have no letter to reveal. For the rows "TAT" and "CA" with A already
            // hinted, the result is C, T.
            if (letter == Board::BlankChar || board.letterHintsUsed.contains(letter)) continue;
            if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
        }
    std::sort(letters.begin(), letters.end());
    return letters;
}

void HighlightLetterButton::Setup(char letter) {
    if (Text* text = letterText.get()) text->SetText(std::string(1, letter));
}

void HighlightLetterPopup::Initialize() {
    Popup::Initialize();
    // The pool is built once, and only when both the prefab and the container are set; OnShowing
    // copes with its absence.
    if (!highlightLetterButtonPool_ && letterButtonPrefab && letterButtonContainer)
        highlightLetterButtonPool_ = std::make_unique<ObjectPool>(
            world(), letterButtonPrefab, 1, letterButtonContainer.get(), PoolBehaviour::ObjectActive, "letter_button");
}

void HighlightLetterPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (highlightLetterButtonPool_) highlightLetterButtonPool_->ReturnAllObjectsToPool();
    // The input must hold a `std::shared_ptr<Board>`; anything else, or an empty pointer, leaves
    // no letters and so brings up the notice.
    const auto* board = inData.empty() ? nullptr : std::any_cast<std::shared_ptr<Board>>(&inData[0]);
    const std::vector<char> letters = board && *board ? LettersToReveal(**board) : std::vector<char>{};
    if (Node* none = noLettersToShow.get()) none->SetActive(letters.empty());
    if (letters.empty() || !highlightLetterButtonPool_) return;
    Ref<HighlightLetterPopup> self = this;
    for (size_t i = 0; i < letters.size(); ++i) {
        Node& node = highlightLetterButtonPool_->GetObject(*letterButtonContainer);
        // A reused node may sit anywhere among its siblings; moving each to the end in turn puts
        // the buttons in letter order, which Buttons() also relies on.
        node.SetAsLastSibling();
        auto* button = node.Get<HighlightLetterButton>();
        if (!button) continue;
        button->Setup(letters[i]);
        button->Index = int(i);
        button->Data = letters[i];
        // The callback stays on a pooled button, so it goes through a Ref and checks it before
        // calling the popup.
        button->OnListItemClicked = [self](int index, const std::any& letter) {
            if (HighlightLetterPopup* popup = self.get()) popup->OnLetterButtonSelected(index, letter);
        };
    }
}

void HighlightLetterPopup::OnLetterButtonSelected(int, const std::any& letter) {
    Hide(false, PopupData{letter});
}

std::vector<HighlightLetterButton*> HighlightLetterPopup::Buttons() const {
    std::vector<HighlightLetterButton*> shown;
    if (Node* container = letterButtonContainer.get())
        for (size_t i = 0; i < container->childCount(); ++i)
            if (Node& child = container->child(i); child.activeSelf())
                if (auto* button = child.Get<HighlightLetterButton>()) shown.push_back(button);
    return shown;
}

}  // namespace zirra::wordsearch
