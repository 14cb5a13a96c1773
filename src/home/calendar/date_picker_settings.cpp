/*
 * Holds the text settings of a calendar and links its parts to the root and its content. An
 * element looks upward for the root, and the root looks downward for the content and keeps it. The
 * element then receives both and subscribes to the content's changes. Font and text type changes
 * travel separately, through the root's own event.
 */
#include "home/calendar/date_picker_settings.h"

#include "engine/node.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"

namespace zirra::home {

void DatePickerSettings::SetTextFont(FontFace font) {
    textFont_ = font;
    // Raised even when the value is the same, so each call makes the subscribed labels rebuild.
    TextTypeChanged.Invoke();
}

void DatePickerSettings::SetTextType(TextTypeEnum type) {
    textType_ = type;
    TextTypeChanged.Invoke();
}

void DatePickerSettings::SetFontAsset(FontFace font) {
    fontAsset_ = font;
    TextTypeChanged.Invoke();
}

DatePickerContent* DatePickerSettings::Content() {
    // Only a successful search is kept. After a failure the next call searches, and logs, again,
    // so a content added later is still found.
    if (mContent) return mContent.get();
    const std::vector<DatePickerContent*> found = node().GetAllInChildren<DatePickerContent>(true);
    if (found.empty()) {
        LogError("[DatePickerSettings] A DatePickerSettings must parent a DatePickerContent in a child object");
        return nullptr;
    }
    if (found.size() > 1) {
        LogError("A DatePickerSettings behaviout may only have one child DatePickerContent behaviour ");
        return nullptr;
    }
    mContent = found.front();
    return found.front();
}

void DatePickerSettings::GetReward_1() {
    if (DatePickerContent* content = Content()) content->OpenReward_1();
}
void DatePickerSettings::GetReward_2() {
    if (DatePickerContent* content = Content()) content->OpenReward_2();
}
void DatePickerSettings::GetReward_3() {
    if (DatePickerContent* content = Content()) content->OpenReward_3();
}
void DatePickerSettings::SetReward_1() {
    if (DatePickerContent* content = Content()) content->GrantedReward_1();
}
void DatePickerSettings::SetReward_2() {
    if (DatePickerContent* content = Content()) content->GrantedReward_2();
}
void DatePickerSettings::SetReward_3() {
    if (DatePickerContent* content = Content()) content->GrantedReward_3();
}

void DatePickerSettings::SettingsEdited() {
    for (DatePickerElement* element : node().GetAllInChildren<DatePickerElement>(true)) element->SettingsEdited();
}

void DatePickerElement::Start() {
    SetLinkedElements();
}

void DatePickerElement::SettingsEdited() {
    // An inactive element is skipped here.
    if (isActiveAndEnabled()) SetLinkedElements();
}

void DatePickerElement::SetLinkedElements() {
    DatePickerSettings* settings = node().GetInParent<DatePickerSettings>();
    if (!settings) {
        LogError("[DatePickerElement] Calendar elements need a parent carrying the DatePickerSettings component ({})",
                 node().Path());
        return;
    }
    DatePickerContent* content = settings->Content();
    // Content() has already logged the reason.
    if (!content) return;
    // The root is handed over before the content, and both before the subscription, so
    // OnSettingsChanged can count on them.
    SetMain(*settings);
    SetContent(*content);
    // Linking can happen many times. Dropping the earlier subscription first keeps it to one, so a
    // change calls OnSettingsChanged once, even after a move to another content.
    if (DatePickerContent* old = subscribedTo_.get()) old->SettingsChanged.Unsubscribe(subscription_);
    subscription_ = content->SettingsChanged.Subscribe(*this, [this] { OnSettingsChanged(); });
    subscribedTo_ = content;
}

}  // namespace zirra::home
