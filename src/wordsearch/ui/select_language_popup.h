#pragma once

// The popup ("select_language") that steps through the languages of the texts service and keeps the one chosen.

#include "framework/ui/popup.h"

namespace zirra {
class Localization;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

class SelectLanguagePopup final : public Popup {
public:
    Ref<Text> languageText, prevText, nextText, saveText;

    void RefreshTexts();
    void NextLanguage();
    void PrevLanguage();
    void SaveLanguage();

protected:
    void OnShowing(const PopupData& inData) override;
    void Start() override { RefreshTexts(); }

private:
    Localization* Texts() const;
};

}  // namespace zirra::wordsearch
