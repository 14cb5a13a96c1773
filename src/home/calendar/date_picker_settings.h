#pragma once

// The root of a calendar: the text settings every label follows, the one content somewhere below it, and the
// base of the elements (titles, text boxes, buttons) that link themselves to both when they start.

#include "engine/component.h"
#include "engine/event.h"
#include "platform/fonts.h"

namespace zirra::home {

class DatePickerContent;

enum class TextTypeEnum { StandardText = 0, RichText = 1 };

class DatePickerSettings : public Component {
public:
    // Raised when the text type or either font changes.
    Event<> TextTypeChanged;

    FontFace textFont() const { return textFont_; }
    void SetTextFont(FontFace font);
    TextTypeEnum textType() const { return textType_; }
    void SetTextType(TextTypeEnum type);
    FontFace fontAsset() const { return fontAsset_; }
    void SetFontAsset(FontFace font);

    // The one content below this root, found once and kept; none (logged) when there is none or more than one.
    DatePickerContent* Content();

    // The three monthly chests: open one (its popup, or its claimed look) and mark one as paid.
    void GetReward_1();
    void GetReward_2();
    void GetReward_3();
    void SetReward_1();
    void SetReward_2();
    void SetReward_3();

    // After the settings were changed by hand: every element below links again.
    void SettingsEdited();

private:
    FontFace textFont_ = FontFace::Text;
    TextTypeEnum textType_ = TextTypeEnum::StandardText;
    FontFace fontAsset_ = FontFace::Text;
    Ref<DatePickerContent> mContent;
};

// What the content and the elements say of themselves, for listing a calendar's parts.
struct IDatePickerSettingsItem {
    virtual ~IDatePickerSettingsItem() = default;
    virtual std::string EditorTitle() const = 0;
    virtual int Order() const = 0;
};

class DatePickerElement : public Component {
public:
    // Kept for listing tools; no effect.
    bool isOpen = false;

    // Called whenever the content's layout or selection settings change.
    virtual void OnSettingsChanged() {}
    // After the element's settings were changed by hand: links again while active.
    virtual void SettingsEdited();
    virtual void SetMain(DatePickerSettings& settings) = 0;
    virtual void SetContent(DatePickerContent& content) = 0;

protected:
    void Start() override;
    // Finds the root above and its content, and hands both to the element.
    void SetLinkedElements();

private:
    Ref<DatePickerContent> subscribedTo_;
    uint64_t subscription_ = 0;
};

}  // namespace zirra::home
