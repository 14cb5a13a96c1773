#pragma once

// The battle's content tables: heroes, biomes, enemies, equipment, talent pages and artifacts, and the numbers
// the battle grows by. Read from content/idle/; a table that breaks a rule is refused whole, with its file and
// entry on the log.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirra::idle {

inline constexpr int kHeroCount = 50;
inline constexpr int kBiomeCount = 20;
inline constexpr int kTalentPageCount = 14;
inline constexpr int kStarLevels = 6;

enum class SubHeroType { Legendary, Epic, Rare, Common };
inline constexpr int kRarityCount = 4;

// A rarity's damage and card need at each star level 0 to 5.
struct RarityGrowth {
    std::array<float, kStarLevels> dps{};
    std::array<float, kStarLevels> cards{};
};

struct HeroInfo {
    std::string name;
    std::string flavour;
    std::string attack;      // the attack's name
    std::string emoji;       // its picture
    std::string projectile;  // what it throws
    SubHeroType rarity = SubHeroType::Common;
    float speed = 2;  // attacks per second of its clip, before the cap of the animator
};

enum class BiomesClassificationType {
    LAKA_01,
    WEJSCIE_02,
    LAS_03,
    PALACY_04,
    LAWOWY_05,
    WULKANY_06,
    SKALISTY_07,
    JASKINIA_08,
    PODZIEMIA_09,
    LOCHY_10,
    KOSZMAR_11,
    PRZYSZIE_12,
    POSTAPO_13,
    PUSTYNNIA_14,
    OAZA_15,
    MIASTO_16,
    STATE_17,
    KRAINA_18,
    WEJSCIE_19,
    POZIOM_20,
};

struct BiomeInfo {
    std::string name;
    std::string top, bottom;         // background gradient, "#RRGGBB"
    std::string scenery;             // emoji strewn over the ground
    int firstItem = 0, endItem = 0;  // item ids that drop here: [firstItem, endItem)
};

struct EnemyInfo {
    std::string name;
    std::array<std::string, 3> pictures;  // base, second and third evolution
};

enum class ItemClass {  // ItemClassifcationType
    INCREASEDPS,
    BOSSGOLDDROP,
    ATTACKSPEED,
    CRITICALDAMAGEINCREASE,
    SPELLCOOLDOWN,
    VILLAGEINCOMEINCREASE,
};
enum class ItemSlot { WEAPON, HEAD, CHEST, ACCESSORY, LEGS, SHOES };  // ItemEquipType

struct ItemInfo {
    std::string name;
    std::string description;
    std::string emoji;
    ItemClass itemClass = ItemClass::INCREASEDPS;
    ItemSlot slot = ItemSlot::WEAPON;
    float value = 0;  // the stat, a fraction for the classes that multiply
    float raise = 0;  // added by each upgrade
};

struct TalentPageInfo {
    std::string name;
    std::string description;
    std::string emoji;
    std::vector<int> unlocks;  // pages a purchase opens
    bool unlocked = false;     // before the first reset
};

struct ArtifactInfo {
    std::string name;
    std::string description;
    std::string emoji;
    float skill = 0;     // starting skill value
    float increase = 0;  // gained per evolve
    float require = 1;   // copies per evolve
};

struct BattleContent {
    std::vector<HeroInfo> heroes;
    std::array<RarityGrowth, kRarityCount> rarity{};
    std::vector<BiomeInfo> biomes;
    std::vector<EnemyInfo> enemies;
    std::vector<ItemInfo> items;
    std::vector<TalentPageInfo> talents;
    std::vector<ArtifactInfo> artifacts;
};

// Parses the six tables, one text each. None when any is refused.
struct BattleTexts {
    std::string_view heroes, biomes, enemies, items, talents, artifacts;
};
std::optional<BattleContent> ParseBattleContent(const BattleTexts& texts);

// The content files' names under content/idle/, in BattleTexts order.
inline constexpr std::array<std::string_view, 6> kBattleContentFiles{"heroes.json", "biomes.json",  "enemies.json",
                                                                     "items.json",  "talents.json", "artifacts.json"};

}  // namespace zirra::idle
