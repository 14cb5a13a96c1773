/*
 * Follows the consent answer, stored under "npa" with 0 for yes and 1 for no, from the popup into
 * the preferences and from there to the ads facade. The facade is told when a MobileToolsManager
 * is made or its setter is called, not by the popup.
 */
#include "app/consent.h"
#include "fixture.h"

namespace zirra {
namespace {

using Consent = AppFixture;

TEST_F(Consent, TheStoredAnswerReachesBothFacadeAnswersWhenAToolIsMade) {
    struct Case {
        int npa;  // -2: none stored
        bool consent;
    };
    for (Case c : {Case{-2, true}, Case{0, true}, Case{1, false}}) {
        if (c.npa == -2)
            preferences.DeleteKey("npa");
        else
            preferences.SetInt("npa", c.npa);
        // Both flags start at the opposite of the expected answer, so the checks pass only if
        // making the tool wrote them.
        ads.SetConsent(!c.consent);
        ads.SetDoNotSell(!c.consent);
        world->activeScene().AddRoot("tools").Add<MobileToolsManager>();
        EXPECT_EQ(ads.userConsent(), c.consent) << c.npa;
        EXPECT_EQ(ads.doNotSell(), c.consent) << c.npa;
    }
    // The tool's own setter reads a non-zero value as consent given.
    auto& tools = world->activeScene().AddRoot("more tools").Add<MobileToolsManager>();
    tools.SetConsentStatus(2);
    EXPECT_TRUE(ads.userConsent());
    tools.SetConsentStatus(0);
    EXPECT_FALSE(ads.doNotSell());
}

TEST_F(Consent, ThePopupWritesItsAnswerAndClosesWithoutTellingTheFacade) {
    Node& popup = world->activeScene().AddRoot("consent");
    GDPR& gdpr = popup.Add<GDPR>();
    // Starts as refused, so that the flag staying false after an accept shows the popup left the
    // facade alone.
    ads.SetConsent(false);
    gdpr.OnUserClickAccept();
    EXPECT_EQ(preferences.GetInt("npa", -1), 0);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(ads.userConsent());
    gdpr.OnUserClickCancel();
    EXPECT_EQ(preferences.GetInt("npa", -1), 1);
    gdpr.OnUserClickPrivacyPolicy();  // no address: nothing opens, nothing is logged
    EXPECT_TRUE(Problems().empty());
}

}  // namespace
}  // namespace zirra
