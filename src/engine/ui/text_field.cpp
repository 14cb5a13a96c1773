/*
 * Shows and edits a string through `edit_`, which holds the text, caret and selection, and three
 * child graphics: a placeholder, a label and a caret layer. Pointer and key handlers change
 * `edit_` first and then call `Refresh`, which brings the labels, scroll and highlight in line
 * with it. Typing, deleting and pasting go through `Edited`, which calls `onChanged`; setting the
 * text from code does not. While the field is focused, the `Blink` routine also calls `Refresh`,
 * twice a cycle.
 */
#include "engine/ui/text_field.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/clipboard.h"

namespace zirra {

namespace {
constexpr Color kInk = Color::Hex(0x2B2250);
constexpr Color kViolet = Color::Hex(0x6B3FE0);
constexpr float kFontSize = 40;
constexpr float kCaretWidth = 4;  // canvas units
}  // namespace

// The caret and the selection's highlight, in the text label's space: a child stretched over the label.
class TextFieldCaret final : public Graphic {
public:
    void Show(std::vector<Rect> selection, std::optional<Rect> caret) {
        selection_ = std::move(selection);
        caret_ = caret;
        SetVerticesDirty();
    }
    void Populate(Mesh& mesh) override {
        mesh.SetTexture(-1);
        for (const Rect& r : selection_) mesh.AddRect(r, {0, 0}, {0, 0}, kViolet.WithAlpha(0.3f * color().a));
        if (caret_) mesh.AddRect(*caret_, {0, 0}, {0, 0}, color());
    }

private:
    std::vector<Rect> selection_;
    std::optional<Rect> caret_;
};

void TextField::Awake() {
    EnsureParts();
}

void TextField::EnsureParts() {
    if (built_) return;
    // Set before anything is built, because `SetMultiLine` and `Refresh` below call back into this
    // method and would otherwise build the parts again without end.
    built_ = true;
    Node& n = node();
    if (!n.Get<RectMask>()) n.Add<RectMask>();

    auto label = [&](const char* name) -> Text& {
        Node& child = n.AddChild(name);
        Text& text = child.Add<Text>();
        // Markup stays off so that typed tags show as written and the label's byte offsets match
        // those of `edit_`.
        text.SetRichText(false);
        text.SetColor(kInk);
        text.SetFontSize(kFontSize);
        return text;
    };
    Text& placeholder = label("placeholder");
    placeholder.SetColor(kInk.WithAlpha(0.45f));
    placeholder.SetRaycastTarget(false);
    placeholder_ = placeholder;
    text_ = label("text");

    Node& caretNode = text_->node().AddChild("caret");
    caretNode.Stretch();
    TextFieldCaret& caret = caretNode.Add<TextFieldCaret>();
    caret.SetColor(kViolet);
    caret.SetRaycastTarget(false);
    caret_ = caret;
    SetMultiLine(edit_.multiLine());
}

Text& TextField::textLabel() {
    EnsureParts();
    return *text_;
}

Text& TextField::placeholderLabel() {
    EnsureParts();
    return *placeholder_;
}

void TextField::SetText(std::string_view text) {
    edit_.SetText(text);
    Refresh();
}

void TextField::SetPlaceholder(std::string text) {
    EnsureParts();
    if (placeholder_) placeholder_->SetText(std::move(text));
}

void TextField::SetCharacterLimit(int characters) {
    edit_.SetCharacterLimit(characters);
    Refresh();
}

void TextField::SetMultiLine(bool value) {
    edit_.SetMultiLine(value);
    EnsureParts();
    // The placeholder gets the same wrapping and alignment, so that the first typed character
    // appears on the line where the placeholder stood.
    for (Text* label : {text_.get(), placeholder_.get()}) {
        if (!label) continue;
        label->SetWrap(value);
        label->SetAlignment(HorizontalAlign::Left, value ? VerticalAlign::Top : VerticalAlign::Middle);
    }
    scroll_ = 0;
    Refresh();
}

void TextField::SetPadding(float padding) {
    padding_ = std::max(0.f, padding);
    Refresh();
}

void TextField::Focus() {
    focused_ = true;
    RestartBlink();
    Refresh();
}

void TextField::OnDeselect() {
    focused_ = false;
    RestartBlink();
    Refresh();
}

void TextField::OnDisable() {
    // Its parts may be going too: only hide the caret.
    focused_ = false;
    caretShown_ = false;
    if (caret_) caret_->Show({}, std::nullopt);
}

size_t TextField::OffsetAtPointer(const PointerEvent& e) {
    EnsureParts();
    if (!text_) return edit_.caret();
    Node& label = text_->node();
    // `Refresh` scrolls by moving the label's node, so this transform already includes the scroll
    // and `scroll_` must not be applied again.
    return text_->OffsetAt(Apply(label.WorldToLocal(), e.position));
}

void TextField::OnPointerDown(const PointerEvent& e) {
    focused_ = true;
    edit_.SetCaret(OffsetAtPointer(e), e.modifiers.shift);
    RestartBlink();
    Refresh();
}

void TextField::OnPointerClick(const PointerEvent& e) {
    if (e.clickCount < 2) return;
    edit_.SelectAll();
    Refresh();
}

// Returns true when the key is used up. The letter keys return true even without control or
// command, since the character itself comes through `OnText`.
bool TextField::OnKey(Key key, Modifiers modifiers) {
    if (!focused_) return false;
    const bool command = modifiers.control || modifiers.command;
    const bool shift = modifiers.shift;
    auto moved = [&] {
        RestartBlink();
        Refresh();
        return true;
    };
    switch (key) {
        case Key::Backspace:
            return Edited(edit_.Backspace()), true;
        case Key::Delete:
            return Edited(edit_.Delete()), true;
        case Key::Left:
            return edit_.MoveLeft(shift), moved();
        case Key::Right:
            return edit_.MoveRight(shift), moved();
        case Key::Home:
            return edit_.Home(shift), moved();
        case Key::End:
            return edit_.End(shift), moved();
        case Key::Up:
        case Key::Down:
            return false;
        case Key::A:
            if (command) edit_.SelectAll(), moved();
            return true;
        case Key::C:
            if (command && edit_.hasSelection()) SetClipboardText(edit_.selectedText());
            return true;
        case Key::X:
            if (command && edit_.hasSelection()) {
                // Copied before the deletion, which takes the selected text away.
                SetClipboardText(edit_.selectedText());
                Edited(edit_.DeleteSelection());
            }
            return true;
        case Key::V:
            if (command) Edited(edit_.Insert(ClipboardText()));
            return true;
        case Key::Enter:
            // In a multi-line field plain Enter adds a line, and Enter with control or command
            // submits; in a single-line field both submit.
            if (edit_.multiLine() && !command) {
                Edited(edit_.Insert("\n"));
            } else if (onSubmit) {
                auto submit = onSubmit;  // the callback may replace itself
                submit(std::string(edit_.text()));
            }
            return true;
        // Typed characters arrive as text; the key itself is used up so that it presses nothing else.
        case Key::Space:
            return true;
        case Key::Back:
        case Key::Tab:
        case Key::Unknown:
            return false;
    }
    return false;
}

void TextField::OnText(const std::string& utf8) {
    if (!focused_) return;
    Edited(edit_.Insert(utf8));
}

void TextField::Edited(bool changed) {
    RestartBlink();
    // The label is brought up to date before the callback runs, so a handler that reads or
    // replaces the text finds the two in step.
    Refresh();
    if (changed && onChanged) {
        auto changedCallback = onChanged;
        changedCallback(std::string(edit_.text()));
    }
}

void TextField::RestartBlink() {
    StopRoutine(blink_);
    blink_ = {};
    // A fresh `Blink` begins with its shown half, so the caret stays visible while keys keep
    // coming. Without focus, or while disabled, none is started and the caret stays hidden.
    caretShown_ = false;
    if (focused_ && isActiveAndEnabled()) blink_ = StartRoutine(Blink());
}

Routine TextField::Blink() {
    for (;;) {
        caretShown_ = true;
        Refresh();
        co_await RealSeconds(kBlinkSeconds / 2);
        caretShown_ = false;
        Refresh();
        co_await RealSeconds(kBlinkSeconds / 2);
    }
}

void TextField::Refresh() {
    EnsureParts();
    if (!text_ || !placeholder_ || !caret_) return;
    Text& text = *text_;
    const bool multi = edit_.multiLine();
    placeholder_->node().SetActive(edit_.text().empty());
    // The label ignores an unchanged string, so the refreshes made by blinking do not force a new
    // layout.
    text.SetText(edit_.text());

    const Vec2 margin{padding_, multi ? padding_ : 0.f};
    placeholder_->node().Stretch(margin, margin);
    const float visible = std::max(0.f, node().rect().width - 2 * padding_);
    if (multi) {
        scroll_ = 0;
    } else {
        // Keep the caret in view: the label moves left under the mask as the line grows past the box.
        const float caretX = text.CaretPosition(edit_.caret()).x - text.node().rect().x;
        // `caretX` is measured from the label's left edge, so moving the label does not change it.
        // With 300 visible and the caret at 350, the scroll goes from 0 to 50. The clamp pulls the
        // line back after deletions: once the text is 200 wide, the limit is 0.
        if (caretX - scroll_ > visible) scroll_ = caretX - visible;
        if (caretX < scroll_) scroll_ = caretX;
        scroll_ = std::clamp(scroll_, 0.f, std::max(0.f, text.layout().width + kCaretWidth - visible));
    }
    // Both margins shift by the same amount, so the label moves without changing width: padding 20
    // and scroll 50 give -30 on the left and 70 on the right.
    text.node().Stretch({margin.x - scroll_, margin.y}, {margin.x + scroll_, margin.y});

    std::vector<Rect> selection;
    if (focused_ && edit_.hasSelection()) {
        float bottom = 0, top = 0, endBottom = 0, endTop = 0;
        const Vec2 from = text.CaretPosition(edit_.selectionBegin(), &bottom, &top);
        const Vec2 to = text.CaretPosition(edit_.selectionEnd(), &endBottom, &endTop);
        const TextLayout& l = text.layout();
        // One stretch per line: from the start on its first line, to the end on its last, whole lines between.
        for (const TextLine& line : l.lines) {
            const float lineTop = line.baseline + l.ascent, lineBottom = lineTop - l.lineHeight;
            // y grows upwards, so this skips lines above the first selected one and below the
            // last. The 0.01 allows for rounding.
            if (lineTop > top + 0.01f || lineTop < endTop - 0.01f) continue;
            // For a selection from x 30 on the first of three lines to x 50 on the third, the
            // stretches run from 30 to the first line's end, over the whole second line, and from
            // the third line's start to 50.
            const float x0 = std::abs(lineTop - top) < 0.01f ? from.x : line.x;
            const float x1 = std::abs(lineTop - endTop) < 0.01f ? to.x : line.x + line.width;
            if (x1 > x0) selection.push_back({x0, lineBottom, x1 - x0, lineTop - lineBottom});
        }
    }
    std::optional<Rect> caret;
    if (focused_ && caretShown_) {
        float bottom = 0, top = 0;
        const Vec2 at = text.CaretPosition(edit_.caret(), &bottom, &top);
        // Centred on the character boundary: at x 100 the caret covers 98 to 102.
        caret = Rect{at.x - kCaretWidth * 0.5f, bottom, kCaretWidth, top - bottom};
    }
    caret_->Show(std::move(selection), caret);
}

}  // namespace zirra
