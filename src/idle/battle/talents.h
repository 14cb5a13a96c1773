#pragma once

// The talent tree's rules: buying a page's level with a point and its effect, the free reset that returns every
// point, the page texts, and the timers of the two lasting skills.

#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

inline constexpr int kResetPage = 0;
// Pages of the four active skills.
inline constexpr int kLightningPage = 10, kMeteorPage = 11, kIcePage = 12, kScreamPage = 13;

// The words after the value on the skill pages, in the player's language.
struct TalentWords {
    std::string ofBossHealth = " OF BOSS HEALTH", ofBossHealthOver = " OF BOSS HEALTH OVER ",
                secondsDuration = " SECONDS  DURATION", forWord = " FOR ", seconds = " SECONDS",
                moreDamageFor = " MORE DAMAGE BY ALL HEROES FOR ";
};
// The shown page's text: its description and the value it grants now.
std::string TalentPageText(const Battle& battle, const TalentPageInfo& page, int p, const TalentWords& words = {});

struct TalentButton {
    std::string text;
    bool interactable = false;
};
// "RESET" on page 0; "LOCKED", or "UNLOCK: points/required".
TalentButton TalentButtonState(const Battle& battle, int p);

// The buy button on page TalentPageCount: a level of a talent, or the reset on page 0. False, changing nothing,
// when the page is locked or the points do not suffice. The scene then re-prices the village.
bool ButtonPurchase(Battle& battle);

// A skill effect starts: 11 the meteor damage, 12 the ice spike, 13 the scary scream; others nothing.
void SkillValueManualUpdate(Battle& battle, int id);
// The lightning damage from the enemy's health left.
void AdditionalBossDamageHealthPercentageUpdate(Battle& battle);
// The ice spike's and the scary scream's seconds left, each frame.
void TickTalentSkills(Battle& battle, float seconds);

// The skill holders: page 10 to 13 bought.
bool SkillAvailable(const Talents& talents, Skill skill);
// "POINTS: 3".
std::string TalentPointsText(const Talents& talents);

}  // namespace zirra::idle
