/*
 * Steps the localization service through its languages and redraws the popup's own labels after
 * each step. The service holds the current language; the popup keeps no copy of it, so a step
 * takes effect at once and not on saving.
 */
#include "wordsearch/ui/select_language_popup.h"

#include "engine/ui/text.h"
#include "engine/world.h"
#include "services/localization.h"

namespace zirra::wordsearch {

Localization* SelectLanguagePopup::Texts() const {
    return world().services().Get<Localization>();
}

void SelectLanguagePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    RefreshTexts();
}

void SelectLanguagePopup::RefreshTexts() {
    const Localization* texts = Texts();
    // Without the service the labels keep the text they had.
    if (!texts) return;
    if (Text* t = languageText.get()) t->SetText(Localization::Name(texts->current()));
    if (Text* t = nextText.get()) t->SetText(texts->Text("Button_NEXT_ID"));
    if (Text* t = prevText.get()) t->SetText(texts->Text("Button_PREVIOUS_ID"));
    if (Text* t = saveText.get()) t->SetText(texts->Text("Button_SAVE_ID"));
}

void SelectLanguagePopup::NextLanguage() {
    if (Localization* texts = Texts()) texts->SetCurrent(texts->Next());
    RefreshTexts();
}

void SelectLanguagePopup::PrevLanguage() {
    if (Localization* texts = Texts()) texts->SetCurrent(texts->Previous());
    RefreshTexts();
}

// Next and Previous have already switched the language, so this passes the current one to
// SetCurrent once more.
void SelectLanguagePopup::SaveLanguage() {
    if (Localization* texts = Texts()) texts->SetCurrent(texts->current());
}

}  // namespace zirra::wordsearch
