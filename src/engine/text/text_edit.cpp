/*
 * Edits UTF-8 text through a caret and an anchor, both byte offsets into it. Typed, pasted and
 * assigned text all pass through Insert, which cleans it and applies the limit. Removals end in
 * DeleteSelection, Backspace and Delete first selecting one neighbouring cluster. Caret moves end
 * in Place, which clamps the offset and decides whether the anchor follows. Cluster boundaries
 * come from utf8.h.
 */
#include "engine/text/text_edit.h"

#include "engine/text/utf8.h"

namespace zirra {

void TextEdit::SetText(std::string_view text) {
    text_.clear();
    // Emptied first, so that Insert counts the limit against the new text alone.
    caret_ = anchor_ = 0;
    Insert(text);
}

void TextEdit::SetCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    if (limit_ > 0 && int(CountClusters(text_)) > limit_) {
        const auto clusters = SplitClusters(text_);
        // With a limit of 3 the text is cut at the end of its third cluster. Caret and anchor may
        // then point past the end, hence the clamping below.
        text_.resize(clusters[size_t(limit_) - 1].end);
        caret_ = std::min(caret_, text_.size());
        anchor_ = std::min(anchor_, text_.size());
    }
}

std::string TextEdit::selectedText() const {
    return text_.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

std::string TextEdit::Clean(std::string_view typed) const {
    // Re-encoding drops malformed bytes; control characters other than the line feed never enter a field.
    std::string out;
    for (size_t pos = 0; pos < typed.size();) {
        char32_t cp = DecodeUtf8(typed, pos);
        if (cp == '\r') {
            // Of "\r\n" only the line feed is kept, on the next round; a lone '\r' becomes a line
            // feed. This comes before the single-line test so that either form ends up as one
            // space there.
            if (pos < typed.size() && typed[pos] == '\n') continue;
            cp = '\n';
        }
        if (cp == '\n' && !multiLine_) cp = ' ';
        if (cp == '\t') cp = ' ';
        if ((cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp < 0xA0)) continue;
        AppendUtf8(out, cp);
    }
    return out;
}

bool TextEdit::Insert(std::string_view typed) {
    std::string piece = Clean(typed);
    if (piece.empty()) return false;  // an empty paste leaves a selection standing
    const size_t begin = selectionBegin(), end = selectionEnd();
    const std::string before = text_.substr(0, begin), after = text_.substr(end);
    if (limit_ > 0) {
        // The selection is about to be replaced, so it doesn't count. With limit 5 and "bc"
        // selected in "abcde", three characters remain and two may enter: pasting "xyz" gives
        // "axyde".
        const int room = limit_ - int(CountClusters(before + after));
        if (room <= 0) return false;
        const auto clusters = SplitClusters(piece);
        if (int(clusters.size()) > room) piece.resize(clusters[size_t(room) - 1].end);
        // A combining mark may join what stands around it; cut until the whole fits.
        while (!piece.empty() && int(CountClusters(before + piece + after)) > limit_)
            piece.resize(PreviousClusterBoundary(piece, piece.size()));
        // Nothing fits, so text and selection stay as they were.
        if (piece.empty()) return false;
    }
    text_ = before + piece + after;
    caret_ = anchor_ = begin + piece.size();
    return true;
}

bool TextEdit::DeleteSelection() {
    if (!hasSelection()) return false;
    const size_t begin = selectionBegin();
    text_.erase(begin, selectionEnd() - begin);
    caret_ = anchor_ = begin;
    return true;
}

bool TextEdit::Backspace() {
    if (hasSelection()) return DeleteSelection();
    if (caret_ == 0) return false;
    // Caret and anchor are equal here, so moving the anchor back one cluster selects exactly what
    // is to be deleted.
    anchor_ = PreviousClusterBoundary(text_, caret_);
    return DeleteSelection();
}

bool TextEdit::Delete() {
    if (hasSelection()) return DeleteSelection();
    if (caret_ >= text_.size()) return false;
    anchor_ = NextClusterBoundary(text_, caret_);
    return DeleteSelection();
}

void TextEdit::Place(size_t offset, bool extend) {
    caret_ = std::min(offset, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEdit::MoveLeft(bool extend) {
    // Without shift, a selection collapses to its start.
    if (hasSelection() && !extend) return Place(selectionBegin(), false);
    Place(PreviousClusterBoundary(text_, caret_), extend);
}

void TextEdit::MoveRight(bool extend) {
    if (hasSelection() && !extend) return Place(selectionEnd(), false);
    Place(NextClusterBoundary(text_, caret_), extend);
}

void TextEdit::Home(bool extend) {
    // Looks for a feed strictly before the caret. In "ab\ncd" with the caret at 4 it finds offset
    // 2 and goes to 3. At caret 0 the subtraction would wrap around and search the whole text, so
    // that case is set apart.
    const size_t feed = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
    Place(multiLine_ && feed != std::string::npos ? feed + 1 : 0, extend);
}

void TextEdit::End(bool extend) {
    const size_t feed = text_.find('\n', caret_);
    Place(multiLine_ && feed != std::string::npos ? feed : text_.size(), extend);
}

void TextEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEdit::SetCaret(size_t offset, bool extend) {
    // An offset is a boundary when stepping back one cluster and forward again returns to it. In
    // "éa", with a two-byte é, offset 1 steps to 0 and then to 2, so it snaps to 0; offset 2 comes
    // back to 2 and stays.
    offset = std::min(offset, text_.size());
    // Snap into the cluster boundaries.
    if (offset < text_.size() && NextClusterBoundary(text_, PreviousClusterBoundary(text_, offset)) != offset)
        offset = PreviousClusterBoundary(text_, offset);
    Place(offset, extend);
}

}  // namespace zirra
