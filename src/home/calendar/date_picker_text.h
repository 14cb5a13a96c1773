#pragma once

// The label every part of the calendar writes through. It keeps its five values (text, colour, size, style,
// alignment) and puts a text component on its target node of the kind the calendar's root asks for, plain or
// with markup, in the root's font for that kind; when the kind or a font changes it replaces the component on the
// next frames and applies the five values again.

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "home/calendar/date_picker_settings.h"

namespace zirra {
class Text;
}

namespace zirra::home {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Upper, middle and lower rows (0-2, 3-5, 6-8) of left, centre and right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class DatePickerText : public DatePickerElement, public IDatePickerSettingsItem {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    Color GetColor() const { return color; }
    void SetColor(Color value);
    int TextSize() const { return textSize; }
    void SetTextSize(int value);
    home::FontStyle GetFontStyle() const { return fontStyle; }
    void SetStyle(home::FontStyle value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    // The node that carries the text; none: the element's own.
    Node* ContentObject() const { return contentObject.get(); }
    void SetContentObject(Node* node);

    // The component in use, once made.
    zirra::Text* textObject() const { return mTextObject.get(); }
    void RecreateTextObject(bool overrideCheck);

    void SetMain(DatePickerSettings& settings) override;
    void SetContent(DatePickerContent& content) override;
    void SettingsEdited() override;
    std::string EditorTitle() const override { return node().name(); }
    int Order() const override { return 8; }

protected:
    void OnEnable() override;
    Ref<DatePickerContent> Content;
    Ref<DatePickerSettings> mMain;

private:
    Routine Recreate(bool fromSettingsEdit);
    void ApplyAll();
    Node& Target() const;

    Ref<Node> contentObject;
    std::string text;
    Color color = colors::White;
    int textSize = 14;
    home::FontStyle fontStyle = home::FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    bool mValidate = false;
    Ref<zirra::Text> mTextObject;
    RoutineHandle recreating_;
    bool subscribed_ = false;
};

// Writes a text and a colour to the text component of its own node.
class TextMediator final : public Component {
public:
    void SetText(const std::string& text);
    void SetColor(Color color);
};

// A label that a scene may put in place of a text component.
class DatePickerLabel : public Component {
public:
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace zirra::home
