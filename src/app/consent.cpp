/*
 * Carries the player's advertising answer from the popup's buttons to the preference store, and
 * from the store to the ads facade. The popup writes the answer and switches its node off; the
 * manager reads it back when it wakes and keeps a copy. A world without the services it needs is
 * left as it is.
 */
#include "app/consent.h"

#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/world.h"
#include "platform/links.h"
#include "platform/log.h"
#include "services/ads.h"

namespace zirra {

namespace {

void Open(const std::string& address) {
    if (address.empty()) return;
    if (!OpenLink(address)) LogWarning("Could not open {}", address);
}

}  // namespace

void ApplyStoredConsent(Ads& ads, const Preferences& preferences, int fallback) {
    const int npa = preferences.GetInt("npa", fallback);
    // A fallback of -1 lets a caller leave the facade untouched while no answer is stored.
    if (npa != 0 && npa != 1) return;
    ads.SetConsent(npa == 0);
    ads.SetDoNotSell(npa == 0);
}

void GDPR::Start() {
    // The popup comes in as a parameter because a coroutine keeps its parameters, while a capture
    // would die with the temporary lambda.
    Detach([](GDPR& self) -> Routine {
        co_await Seconds(1);
        self.CheckForGDPR();
    }(*this));
}

void GDPR::CheckForGDPR() {
    if (const Preferences* store = world().services().Get<Preferences>()) (void)store->GetInt("npa", -1);
}

void GDPR::Answer(int npa) {
    if (Preferences* store = world().services().Get<Preferences>()) store->SetInt("npa", npa);
    node().SetActive(false);
}

void GDPR::OnUserClickAccept() {
    Answer(0);
}

void GDPR::OnUserClickCancel() {
    Answer(1);
}

void GDPR::OnUserClickPrivacyPolicy() {
    Open(privacyPolicyUrl);
}

std::optional<int> StartAdsWithStoredConsent(World& world) {
    Ads* ads = world.services().Get<Ads>();
    const Preferences* store = world.services().Get<Preferences>();
    if (!ads || !store) return std::nullopt;
    ads->Initialize();
    ApplyStoredConsent(*ads, *store, 0);
    return store->GetInt("npa", 0);
}

void MobileToolsManager::Awake() {
    // Without an ad service or a store npaValue stays at -1.
    if (auto npa = StartAdsWithStoredConsent(world())) npaValue = *npa;
}

void MobileToolsManager::SetConsentStatus(int consent) {
    if (Ads* ads = world().services().Get<Ads>()) {
        ads->SetConsent(consent != 0);
        ads->SetDoNotSell(consent != 0);
    }
}

void MobileToolsManager::OpenPrivacyPolicy() {
    Open(privacyPolicyUrl);
}

}  // namespace zirra
