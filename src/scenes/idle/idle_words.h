#pragma once

// The idle game's texts in the player's language where the rules and the content tables write them in English:
// the rules head a few shown texts with a fixed word ("UPGRADE\n1.15K", "LVL:4", "RESET"), and the tables hold
// the heroes', items', enemies', lands' and talents' words by index. Each falls back to the English it replaces,
// so a language without the key reads as before.

#include <string>

namespace zirra {

class Node;

namespace idle {
struct HeroInfo;
struct ItemInfo;
}  // namespace idle

// `text` with the rule word at its head in the player's language; a text with no such head as it is.
std::string IdleWords(const Node& from, const std::string& text);

// A hero's description, with its line, its attack and its rarity in the player's language.
std::string HeroDescriptionText(const Node& from, const idle::HeroInfo& hero, int h);
// "LEGENDARY", "EPIC", "RARE", "COMMON" in the player's language.
std::string RarityWord(const Node& from, int rarity);

std::string ItemName(const Node& from, const idle::ItemInfo& item, int i);
std::string ItemDescription(const Node& from, const idle::ItemInfo& item, int i);
// The enemy, the land and the talent page by their place in the content tables.
std::string EnemyNameText(const Node& from, const std::string& english, int i);
std::string BiomeName(const Node& from, const std::string& english, int i);
std::string TalentName(const Node& from, const std::string& english, int p);

}  // namespace zirra
