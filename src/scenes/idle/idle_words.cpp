/*
 * Puts the English words of the idle game's rules and content tables into the player's language.
 * The table functions build a key from an entry's index and hand TextOr the English as the
 * fallback, so moving an entry in its table changes which translation it gets. IdleWords has no
 * index to go by and finds the key from the start of the text itself.
 */
#include "scenes/idle/idle_words.h"

#include <fmt/format.h>
#include <array>

#include "idle/battle/heroes.h"
#include "scenes/idle/idle_village.h"

namespace zirra {

namespace {
struct Lead {
    const char* english;  // as the rules write it
    // The spaces and colons of a head are replaced along with it, so the translation under this
    // key has to bring its own.
    const char* key;
};
// No head is the start of another, so the first match is the only one.
constexpr std::array kLeads{
    Lead{"UPGRADE", "Idle_Word_Upgrade_ID"},
    Lead{"Count: ", "Idle_Word_Count_ID"},
    Lead{"LVL:", "Idle_Word_Level_ID"},
    Lead{"POINTS: ", "Idle_Word_Points_ID"},
    Lead{"RESET", "Idle_Word_Reset_ID"},
    Lead{"LOCKED", "Idle_Word_Locked_ID"},
    Lead{"UNLOCK: ", "Idle_Word_Unlock_ID"},
    Lead{"EVOLVE", "Idle_Word_Evolve_ID"},
    Lead{"Wave ", "Idle_Word_Wave_ID"},
    Lead{"MAX!!!", "Idle_Word_Max_ID"},
    Lead{"Miss", "Idle_Word_Miss_ID"},
    // An item's stat, by its class.
    Lead{"INCREASE DPS: ", "Idle_Word_Stat_0_ID"},
    Lead{"BOSS GOLD DROP: ", "Idle_Word_Stat_1_ID"},
    Lead{"ATTACK SPEED: ", "Idle_Word_Stat_2_ID"},
    Lead{"CRITICAL DAMAGE INCREASE: ", "Idle_Word_Stat_3_ID"},
    Lead{"SPELL COOLDOWN: ", "Idle_Word_Stat_4_ID"},
    Lead{"VILLAGE INCOME INCREASE: ", "Idle_Word_Stat_5_ID"},
};
}  // namespace

// Swaps only the head and keeps the rest byte for byte: "Wave 12" matches the five characters of
// "Wave ", so "12" is appended to the translation. The match is case-sensitive and only at the
// very start.
std::string IdleWords(const Node& from, const std::string& text) {
    for (const Lead& lead : kLeads) {
        const std::string_view head = lead.english;
        if (text.starts_with(head)) return TextOr(from, lead.key, std::string(head)) + text.substr(head.size());
    }
    return text;
}

std::string HeroDescriptionText(const Node& from, const idle::HeroInfo& hero, int h) {
    // Works on a copy, so the content table keeps its English and a later change of language can
    // start from it again.
    idle::HeroInfo shown = hero;
    shown.flavour = TextOr(from, fmt::format("Idle_HERO_{}_LINE_ID", h), hero.flavour);
    shown.attack = TextOr(from, fmt::format("Idle_HERO_{}_ATTACK_ID", h), hero.attack);
    // A default HeroWords holds the English wording, which serves as the fallback for each word
    // below.
    const idle::HeroWords english;
    idle::HeroWords words{TextOr(from, "Idle_Hero_Attack_ID", english.attack),
                          TextOr(from, "Idle_Hero_Rarity_ID", english.rarity),
                          TextOr(from, "Idle_Hero_Future_ID", english.future),
                          TextOr(from, "Idle_Hero_Leader_Rarity_ID", english.leaderRarity)};
    for (size_t r = 0; r < words.rarities.size(); ++r)
        words.rarities[r] = TextOr(from, fmt::format("Idle_Hero_Rarity_{}_ID", r), english.rarities[r]);
    return idle::HeroDescription(shown, h, words);
}

// An index outside the table gives an empty string without any lookup; 1 looks up
// "Idle_Rarity_1_ID" and falls back to "EPIC".
std::string RarityWord(const Node& from, int rarity) {
    static constexpr std::array<const char*, idle::kRarityCount> english{"LEGENDARY", "EPIC", "RARE", "COMMON"};
    if (rarity < 0 || rarity >= idle::kRarityCount) return "";
    return TextOr(from, fmt::format("Idle_Rarity_{}_ID", rarity), english[size_t(rarity)]);
}

// The key comes from `i` and the fallback from `item`, so both must mean the same entry.
std::string ItemName(const Node& from, const idle::ItemInfo& item, int i) {
    return TextOr(from, fmt::format("Idle_ITEM_{}_ID", i), item.name);
}

std::string ItemDescription(const Node& from, const idle::ItemInfo& item, int i) {
    return TextOr(from, fmt::format("Idle_ITEM_{}_LINE_ID", i), item.description);
}

std::string EnemyNameText(const Node& from, const std::string& english, int i) {
    return TextOr(from, fmt::format("Idle_ENEMY_{}_ID", i), english);
}

std::string BiomeName(const Node& from, const std::string& english, int i) {
    return TextOr(from, fmt::format("Idle_BIOME_{}_ID", i), english);
}

std::string TalentName(const Node& from, const std::string& english, int p) {
    return TextOr(from, fmt::format("Idle_TALENT_{}_ID", p), english);
}

}  // namespace zirra
