#pragma once

// The hero roster's rules: rebuilding a hero's numbers, its damage per second, the buy modes and level-ups,
// evolving, the team slots and the prestige reset of a slot.

#include <array>
#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// Recomputes every hero's attack, fallback attack and card need from its stars, applies the speed talent, prices
// every hero in the buy mode in force and refreshes the slots.
void RebuildRoster(Battle& battle);

// Hero damage per second: its attack, level damage and milestone bonus again, the talent bonus and the
// triple-sword share; doubled under double gold.
float HeroDps(const Battle& battle, int h);

// Selects buy mode `mode` (0 one level, 1 ten, 2 a hundred, 3 MAX) and prices every hero and the main hero in it.
void SelectBuyMode(Battle& battle, int mode);

// Prices every hero for the buy mode in force: what a level-up press would charge now.
void RepriceHeroes(Battle& battle);

// Levels one press buys for hero `h` in mode `mode`, against the gold held.
int DetermineLevelsPurchased(const Battle& battle, int mode, int h);

// The slot's level-up button: the slot is used and the gold covers the shown price of at least one level.
bool CanLevelSlot(const Battle& battle, int slot);

// Buys levels for the slot's hero in the buy mode in force, charging exactly the shown price. Every press counts
// toward the milestone. Returns the levels bought.
int UpgradeHeroBaseDPS(Battle& battle, int slot);

// The evolve buttons: the hero is owned, below five stars and holds the cards its next star needs.
bool CanEvolveHero(const Battle& battle, int h);
// Spends the cards for one star and rebuilds; false, changing nothing, when CanEvolveHero is false.
bool EvolveHero(Battle& battle, int h);

// A grant of `cards` hero cards from a summon or a bundle; a first card makes the hero owned. Rebuilds.
void GrantHeroCards(Battle& battle, int h, float cards);
// Puts hero `h`, just obtained, at the head of the roster.
void PutFirstInRoster(Heroes& heroes, int h);

// Puts owned hero `h` in the first free slot; the slot, or -1 when none is free or the hero is already in one.
int EquipSubHero(Battle& battle, int h);
// Frees slot `slot`: its hero falls back to its default levels.
void UnEquipSubHero(Battle& battle, int slot);
// The slots' damage, speed and hit damage from their heroes, and the team total into the wallet.
void RefreshSlots(Battle& battle);
// The number of used slots.
int PlayerActiveCountInField(const Heroes& heroes);
// The details pop-up's equip button for the selected hero: interactable when the hero is owned, in no slot, and a
// slot is free. Each used slot met before the first free one recomputes its hit on the way.
bool CheckEquipButton(Battle& battle);

// Returns the hero in slot `UnEquipButtonID` to its default levels and clears the slot's numbers.
void PrestigeResetSubHero(Battle& battle);

// Adds the saved speed talent to the speeds that still hold one of the four scene values.
void ResetSpeedTalent(Battle& battle);
// The speeds without talent.
void ResetSpeedTalent2(Battle& battle);

// The words of a hero's details text, in the player's language; the leader's rarity is written apart.
struct HeroWords {
    std::string attack = "Attack: ", rarity = "Rarity: ", future = "FUTURE UPDATE: Bonuses", leaderRarity = "EPIC";
    std::array<std::string, kRarityCount> rarities{"Legendary", "Epic", "Rare", "Common"};
};
// The details text of hero `h`: flavour, attack, rarity and the bonus line.
std::string HeroDescription(const HeroInfo& hero, int h, const HeroWords& words = {});
// "DPS: 12K" on the roster card, " X2" after the letter under double gold; empty above the cap.
std::string HeroDpsLabel(const Battle& battle, int h);

}  // namespace zirra::idle
