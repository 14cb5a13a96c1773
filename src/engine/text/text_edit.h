#pragma once

// What a text field holds while it is edited: UTF-8 text with a caret and a selection, edited and moved by whole
// characters, so an emoji or an accented letter goes in one keystroke. The selection runs between the anchor and
// the caret. The character limit counts characters; what is typed or pasted past it is dropped.

#include <string>
#include <string_view>

namespace zirra {

class TextEdit {
public:
    const std::string& text() const { return text_; }
    // Replaces the whole text, cleaned and cut to the limit; the caret goes to its end.
    void SetText(std::string_view text);

    // 0: no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    // Single-line text keeps no line feeds: they turn into spaces.
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool value) { multiLine_ = value; }

    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    size_t selectionBegin() const { return std::min(caret_, anchor_); }
    size_t selectionEnd() const { return std::max(caret_, anchor_); }
    std::string selectedText() const;

    // Each returns whether the text changed.
    bool Insert(std::string_view typed);
    bool Backspace();
    bool Delete();
    bool DeleteSelection();

    // With `extend` the anchor stays and the selection grows or shrinks.
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    // The start and end of the line (of the whole text when single-line).
    void Home(bool extend);
    void End(bool extend);
    void SelectAll();
    // To a byte offset, snapped to the character boundary at or before it.
    void SetCaret(size_t offset, bool extend);

private:
    void Place(size_t offset, bool extend);
    std::string Clean(std::string_view typed) const;

    std::string text_;
    size_t caret_ = 0, anchor_ = 0;
    int limit_ = 0;
    bool multiLine_ = false;
};

}  // namespace zirra
