#pragma once

// A box the player types into: one line (or several, with `multiLine`), a placeholder while empty, a character
// limit, a blinking caret and a selection, editing and moving by keys, the clipboard with Ctrl (or Command)
// + A, C, V, X, and Enter to submit. A press selects it; the event system then hands it the keyboard until it is
// deselected. It builds its text, placeholder and caret under its own node.
//
// The callbacks outlive the call that sets them: what they capture is held by `Ref`.

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/input/pointer_events.h"
#include "engine/object.h"
#include "engine/text/text_edit.h"

namespace zirra {

class Text;
class TextFieldCaret;

class TextField : public Component, public PointerDownHandler, public PointerClickHandler, public KeyHandler {
public:
    const std::string& text() const { return edit_.text(); }
    // Sets the content as code does: cleaned and cut to the limit, without calling `onChanged`.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string text);
    void SetCharacterLimit(int characters);
    void SetMultiLine(bool value);
    // The inner margin between the box and its text, in canvas units.
    void SetPadding(float padding);

    // The label that shows the content, and the placeholder: style them as any label, while the field stands.
    Text& textLabel();
    Text& placeholderLabel();
    const TextEdit& edit() const { return edit_; }

    bool focused() const { return focused_; }
    // As when the player presses it; the event system decides who has the keyboard.
    void Focus();

    // After every change the player makes, with the new text.
    std::function<void(const std::string&)> onChanged;
    // Enter (Ctrl + Enter when multi-line), with the text.
    std::function<void(const std::string&)> onSubmit;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    bool OnKey(Key key, Modifiers modifiers) override;
    void OnText(const std::string& utf8) override;
    void OnDeselect() override;

    // Blink period of the caret, in seconds: shown for half of it.
    static constexpr double kBlinkSeconds = 1.0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void EnsureParts();
    void Edited(bool changed);
    void Refresh();
    void RestartBlink();
    Routine Blink();
    size_t OffsetAtPointer(const PointerEvent& e);

    TextEdit edit_;
    Ref<Text> text_;
    Ref<Text> placeholder_;
    Ref<TextFieldCaret> caret_;
    RoutineHandle blink_;
    bool built_ = false;
    bool focused_ = false;
    bool caretShown_ = false;
    float padding_ = 24;
    float scroll_ = 0;  // how far a long single line is moved left to keep the caret in view
};

}  // namespace zirra
