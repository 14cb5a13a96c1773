/*
 * Keeps a label's values apart from the text component that shows them, so the component can be
 * thrown away and rebuilt without losing anything. Each setter stores its value first and passes
 * it on only if a component exists. Rebuilding runs as a routine over one or more frames and ends
 * by applying the stored values. It is started by linking, enabling, a new target node or a change
 * of font or text type.
 */
#include "home/calendar/date_picker_text.h"

#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"

namespace zirra::home {

namespace {

// Bold ignores the base face. With a base of Text, Normal gives Medium and Bold gives Text;
// another base is kept for the plain styles.
FontFace FaceFor(FontFace base, home::FontStyle style) {
    // The game's faces have no italics; bold is the text face, the plain styles its lighter cut.
    if (style == home::FontStyle::Bold || style == home::FontStyle::BoldAndItalic) return FontFace::Text;
    return base == FontFace::Text ? FontFace::Medium : base;
}

}  // namespace

Node& DatePickerText::Target() const {
    Node* target = contentObject.get();
    return target ? *target : node();
}

void DatePickerText::SetText(std::string value) {
    text = std::move(value);
    if (zirra::Text* label = mTextObject.get()) label->SetText(text);
}

void DatePickerText::SetColor(Color value) {
    color = value;
    if (zirra::Text* label = mTextObject.get()) label->SetColor(color);
}

void DatePickerText::SetTextSize(int value) {
    textSize = value;
    // The size is an upper bound: 14 lets the text shrink to 8.4 to fit.
    if (zirra::Text* label = mTextObject.get()) label->SetAutoSize(float(textSize) * 0.6f, float(textSize));
}

void DatePickerText::SetStyle(home::FontStyle value) {
    fontStyle = value;
    // The font depends on the root, so before linking the style is only stored; Recreate applies
    // it later.
    if (zirra::Text* label = mTextObject.get(); label && mMain) {
        const FontFace base = mMain->textType() == TextTypeEnum::RichText ? mMain->fontAsset() : mMain->textFont();
        label->SetFont(FaceFor(base, fontStyle));
    }
}

void DatePickerText::SetAlignment(TextAnchor value) {
    alignment = value;
    zirra::Text* label = mTextObject.get();
    if (!label) return;
    const int index = int(alignment);
    // A value cast from outside the nine anchors would index past the tables, so the label keeps
    // its alignment.
    if (index < 0 || index > 8) return;
    static constexpr HorizontalAlign kColumns[] = {HorizontalAlign::Left, HorizontalAlign::Center,
                                                   HorizontalAlign::Right};
    static constexpr VerticalAlign kRows[] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    // Column is the remainder and row the quotient: MiddleRight is 5, so 5 % 3 = 2 gives Right and
    // 5 / 3 = 1 gives Middle.
    label->SetAlignment(kColumns[index % 3], kRows[index / 3]);
}

void DatePickerText::SetContent(DatePickerContent& content) {
    Content = &content;
}

void DatePickerText::SetContentObject(Node* node) {
    contentObject = node;
    RecreateTextObject(false);
}

void DatePickerText::ApplyAll() {
    SetText(text);
    SetTextSize(textSize);
    SetColor(color);
    SetAlignment(alignment);
    SetStyle(fontStyle);
}

void DatePickerText::SetMain(DatePickerSettings& settings) {
    mMain = &settings;
    // SetMain runs again on every relink; the flag prevents a second subscription, which would
    // restart the rebuild twice per change.
    if (!subscribed_) {
        settings.TextTypeChanged.Subscribe(*this, [this] { RecreateTextObject(false); });
        subscribed_ = true;
    }
    if (!mTextObject) RecreateTextObject(false);
}

void DatePickerText::OnEnable() {
    if (!mTextObject) RecreateTextObject(true);
}

void DatePickerText::RecreateTextObject(bool /*overrideCheck*/) {
    // A routine runs only on a live owner; an inactive element makes its text when it is enabled.
    if (!isActiveAndEnabled()) return;
    // A rebuild still waiting is dropped, so two never run at once and the last request wins.
    StopRoutine(recreating_);
    recreating_ = StartRoutine(Recreate(mValidate));
}

void DatePickerText::SettingsEdited() {
    // The flag is passed by value when the routine is created, so clearing it at the end doesn't
    // affect a rebuild already started.
    mValidate = true;
    if (isActiveAndEnabled()) SetLinkedElements();
    if (mTextObject) RecreateTextObject(false);
    ApplyAll();
    mValidate = false;
}

Routine DatePickerText::Recreate(bool fromSettingsEdit) {
    if (fromSettingsEdit) co_await NextFrame();
    Node& own = node();
    // This looks on the element's own node, not the target, so a text left there goes too when the
    // label lives elsewhere.
    zirra::Text* existing = own.Get<zirra::Text>();
    if (mTextObject || existing) {
        if (zirra::Text* old = mTextObject.get()) world().Destroy(*old);
        if (existing) world().Destroy(*existing);
        mTextObject.reset();
        // Gives the destruction a frame to take effect; otherwise the lookup below could pick up
        // the component being removed.
        co_await NextFrame();
    }
    // Read after the waits, because the root may have gone in the meantime.
    DatePickerSettings* main = mMain.get();
    if (!main) co_return;
    Node& target = Target();
    const bool rich = main->textType() == TextTypeEnum::RichText;
    zirra::Text* label = target.Get<zirra::Text>();
    if (!label) label = &target.Add<zirra::Text>();
    label->SetRichText(rich);
    label->SetRaycastTarget(false);
    label->SetWrap(false);
    label->SetFont(FaceFor(rich ? main->fontAsset() : main->textFont(), fontStyle));
    // Must be set before ApplyAll, whose setters write through it.
    mTextObject = label;
    ApplyAll();
}

void TextMediator::SetText(const std::string& text) {
    if (zirra::Text* label = node().Get<zirra::Text>()) label->SetText(text);
}

void TextMediator::SetColor(Color color) {
    if (zirra::Text* label = node().Get<zirra::Text>()) label->SetColor(color);
}

}  // namespace zirra::home
