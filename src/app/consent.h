#pragma once

// The player's answer on personalised advertising, kept in the preference "npa" (0 accepted, 1 refused, absent
// not yet answered):
//   GDPR               the consent popup; its buttons write the answer and close it;
//   GDPRPopupManager   holds the popup's object;
//   MobileToolsManager applies the stored answer to the ads facade when it is created, and opens the privacy
//                      policy.
// The facade's two answers (consent, do-not-sell) always get the same value.

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace zirra {

class Ads;
class Node;
class Preferences;
class World;

// Sets both facade answers from "npa" read with `fallback`: 0 both true, 1 both false, anything else leaves them.
void ApplyStoredConsent(Ads& ads, const Preferences& preferences, int fallback);
// Starts the world's ad service with the stored answer applied (fallback 0); the stored "npa" (fallback 0), or
// nothing when the world has no ad service or no preference store.
std::optional<int> StartAdsWithStoredConsent(World& world);

class GDPR : public Component {
public:
    std::string privacyPolicyUrl;  // a setting; empty hides the link

    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void CheckForGDPR();

protected:
    void Start() override;

private:
    void Answer(int npa);
};

class GDPRPopupManager : public Component {
public:
    Ref<Node> gdprObject;
};

class MobileToolsManager : public Component {
public:
    std::string privacyPolicyUrl;
    int npaValue = -1;

    // A non-zero `consent` means consent given, the opposite sense of "npa".
    void SetConsentStatus(int consent);
    void OpenPrivacyPolicy();

protected:
    void Awake() override;
};

}  // namespace zirra
