/*
 * Turns six JSON texts into one BattleContent, or into nothing when a single rule is broken. Each
 * Read function parses its text, fetches the table's list through a TableReader and checks the
 * entries one by one, appending a record only once its fields have passed. The reader logs a fault
 * and returns false, and that false travels straight up to ParseBattleContent, which drops the
 * partly filled content. Items must be read before biomes, because a biome's item range is checked
 * against the item count.
 */
#include "idle/battle/battle_content.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::idle {

namespace {

using nlohmann::json;

// Reads one table's entries, naming the file and the entry of the first fault.
class TableReader {
public:
    TableReader(std::string_view file) : file_(file) {}

    // The returned pointer points into root, so root must outlive it; the Read functions keep both
    // as locals. The bounds are inclusive, and passing the same number twice demands an exact
    // count.
    const json* List(const json& root, const char* key, size_t least, size_t most) {
        // The key is tested before root[key] because indexing a const json object with a missing
        // key is undefined. The comma logs the fault and then yields nullptr, since Fail itself
        // gives a bool.
        if (!root.is_object() || !root.contains(key) || !root[key].is_array())
            return Fail(fmt::format("has no \"{}\" list", key)), nullptr;
        const json& list = root[key];
        if (list.size() < least || list.size() > most)
            return Fail(fmt::format("lists {} entries under \"{}\"", list.size(), key)), nullptr;
        return &list;
    }

    // A missing key, another type and an empty string are all refused; out is written only on
    // success.
    bool Text(const json& entry, const char* key, std::string& out) {
        auto found = entry.find(key);
        if (found == entry.end() || !found->is_string() || found->get<std::string>().empty())
            return Fail(fmt::format("\"{}\" is not a text", key));
        out = found->get<std::string>();
        return true;
    }

    bool Number(const json& entry, const char* key, float& out, float least) {
        auto found = entry.find(key);
        // In the form !(x >= least) a NaN would fail too. The check runs on the double, before the
        // narrowing to float.
        if (found == entry.end() || !found->is_number() || !(found->get<double>() >= least) ||
            !(found->get<double>() <= 1e15))
            return Fail(fmt::format("\"{}\" is not a number of at least {}", key, least));
        out = float(found->get<double>());
        return true;
    }

    // Uses the position of the text in words as the enum value, so the array must keep the enum's
    // order: "Rare" is at 2 in kRarityWords, and 2 is SubHeroType::Rare. The match is exact, case
    // included.
    template <class Enum, size_t N>
    bool Word(const json& entry, const char* key, const std::array<std::string_view, N>& words, Enum& out) {
        std::string word;
        // Text has already logged a missing or empty word, so a plain false keeps it to one log
        // line.
        if (!Text(entry, key, word)) return false;
        auto it = std::find(words.begin(), words.end(), word);
        if (it == words.end()) return Fail(fmt::format("\"{}\" is not one of its words", key));
        out = Enum(it - words.begin());
        return true;
    }

    // Always false, so that a check can log and leave in one return statement.
    bool Fail(std::string_view why) {
        LogError("[{}] entry {}: {}", file_, entry_, why);
        return false;
    }

    // Sets the index that Fail logs. The Read loops call it before they check an entry; otherwise
    // a fault would be pinned on the entry before.
    void At(size_t entry) { entry_ = entry; }

private:
    std::string_view file_;
    size_t entry_ = 0;
};

// A failure comes back as a null value. List then refuses it as not an object, so the callers need
// no check of their own between the two calls.
json Parse(std::string_view text, std::string_view file) {
    // The false turns exceptions off: broken text gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        LogError("[{}] is not a JSON object", file);
        return json();
    }
    return root;
}

constexpr std::array<std::string_view, kRarityCount> kRarityWords{"Legendary", "Epic", "Rare", "Common"};
// In the order of ItemClass, as the slots below are in that of ItemSlot. A new enum value needs
// its word at the same position and a larger array.
constexpr std::array<std::string_view, 6> kClassWords{
    "INCREASEDPS", "BOSSGOLDDROP", "ATTACKSPEED", "CRITICALDAMAGEINCREASE", "SPELLCOOLDOWN", "VILLAGEINCOMEINCREASE"};
constexpr std::array<std::string_view, 6> kSlotWords{"WEAPON", "HEAD", "CHEST", "ACCESSORY", "LEGS", "SHOES"};

// Fills two tables from one text: exactly kHeroCount heroes, then the growth numbers of the
// rarities.
bool ReadHeroes(std::string_view text, BattleContent& content) {
    std::string_view file = kBattleContentFiles[0];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "heroes", kHeroCount, kHeroCount);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        HeroInfo hero;
        if (!reader.Text(entry, "name", hero.name) || !reader.Text(entry, "flavour", hero.flavour) ||
            !reader.Text(entry, "attack", hero.attack) || !reader.Text(entry, "emoji", hero.emoji) ||
            !reader.Text(entry, "projectile", hero.projectile) ||
            !reader.Word(entry, "rarity", kRarityWords, hero.rarity) ||
            !reader.Number(entry, "speed", hero.speed, 0.1f))
            return false;
        content.heroes.push_back(std::move(hero));
    }
    const json* rarity = reader.List(root, "rarity", kRarityCount, kRarityCount);
    if (!rarity) return false;
    // Position decides which rarity an entry describes: entry 0 fills content.rarity[0],
    // Legendary's place in SubHeroType.
    for (size_t r = 0; r < kRarityCount; ++r) {
        reader.At(r);
        const json& entry = (*rarity)[r];
        if (!entry.is_object()) return reader.Fail("is not an object");
        // Runs the same checks for both keys, with out pointing at the array to fill. A list of
        // five or seven numbers is refused before any of it is copied, as kStarLevels is 6.
        for (auto [key, out] : {std::pair{"dps", &content.rarity[r].dps}, {"cards", &content.rarity[r].cards}}) {
            auto found = entry.find(key);
            if (found == entry.end() || !found->is_array() || found->size() != kStarLevels)
                return reader.Fail(fmt::format("\"{}\" is not a list of {} numbers", key, kStarLevels));
            for (size_t s = 0; s < kStarLevels; ++s) {
                // Zero passes; a negative number is refused with the same message as a value of
                // another type.
                if (!(*found)[s].is_number() || (*found)[s].get<double>() < 0)
                    return reader.Fail(fmt::format("\"{}\" entry {} is not a number", key, s));
                (*out)[s] = (*found)[s].get<float>();
            }
        }
    }
    return true;
}

// The items argument is the length of the item table already read, the upper limit for endItem.
bool ReadBiomes(std::string_view text, BattleContent& content, size_t items) {
    std::string_view file = kBattleContentFiles[1];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "biomes", kBiomeCount, kBiomeCount);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        BiomeInfo biome;
        float first = 0, end = 0;
        if (!reader.Text(entry, "name", biome.name) || !reader.Text(entry, "top", biome.top) ||
            !reader.Text(entry, "bottom", biome.bottom) || !reader.Text(entry, "scenery", biome.scenery) ||
            !reader.Number(entry, "firstItem", first, 0) || !reader.Number(entry, "endItem", end, 0))
            return false;
        biome.firstItem = int(first);
        biome.endItem = int(end);
        // With 36 items, 33 to 36 is accepted and covers items 33, 34 and 35; 5 to 5 is refused as
        // empty and 35 to 37 as beyond the table. endItem may equal the count because it is
        // exclusive.
        if (biome.firstItem >= biome.endItem || biome.endItem > int(items))
            return reader.Fail("its item range is empty or beyond the item table");
        content.biomes.push_back(std::move(biome));
    }
    return true;
}

bool ReadEnemies(std::string_view text, BattleContent& content) {
    std::string_view file = kBattleContentFiles[2];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "enemies", 20, 1000);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        EnemyInfo enemy;
        if (!reader.Text(entry, "name", enemy.name)) return false;
        auto pictures = entry.find("pictures");
        if (pictures == entry.end() || !pictures->is_array() || pictures->size() != 3)
            return reader.Fail("\"pictures\" is not a list of three");
        // The order in the file is kept, as EnemyInfo tells the evolutions apart by position
        // alone.
        for (size_t p = 0; p < 3; ++p) {
            if (!(*pictures)[p].is_string() || (*pictures)[p].get<std::string>().empty())
                return reader.Fail("a picture is not a text");
            enemy.pictures[p] = (*pictures)[p].get<std::string>();
        }
        content.enemies.push_back(std::move(enemy));
    }
    return true;
}

// An item's id is its position in this list and the biomes' ranges refer to it, so moving an entry
// changes what a biome can drop.
bool ReadItems(std::string_view text, BattleContent& content) {
    std::string_view file = kBattleContentFiles[3];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "items", 36, 1000);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        ItemInfo item;
        if (!reader.Text(entry, "name", item.name) || !reader.Text(entry, "description", item.description) ||
            !reader.Text(entry, "emoji", item.emoji) || !reader.Word(entry, "class", kClassWords, item.itemClass) ||
            !reader.Word(entry, "slot", kSlotWords, item.slot) || !reader.Number(entry, "value", item.value, 0) ||
            !reader.Number(entry, "raise", item.raise, 0))
            return false;
        content.items.push_back(std::move(item));
    }
    return true;
}

bool ReadTalents(std::string_view text, BattleContent& content) {
    std::string_view file = kBattleContentFiles[4];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "pages", kTalentPageCount, kTalentPageCount);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        TalentPageInfo page;
        if (!reader.Text(entry, "name", page.name) || !reader.Text(entry, "description", page.description) ||
            !reader.Text(entry, "emoji", page.emoji))
            return false;
        // Unlike the texts above, "unlocked" and "unlocks" may be absent: the page then starts
        // closed, or opens no others. A value of the wrong type is still refused.
        auto unlocked = entry.find("unlocked");
        if (unlocked != entry.end() && !unlocked->is_boolean()) return reader.Fail("\"unlocked\" is not true or false");
        page.unlocked = unlocked != entry.end() && unlocked->get<bool>();
        auto unlocks = entry.find("unlocks");
        if (unlocks != entry.end()) {
            if (!unlocks->is_array()) return reader.Fail("\"unlocks\" is not a list");
            for (const json& p : *unlocks) {
                // With 14 pages, 1 to 13 are accepted, while 0 and 14 are refused, and so is 2.0,
                // which is parsed as a floating-point number. The type is tested first because
                // get<int> throws on a text.
                if (!p.is_number_integer() || p.get<int>() < 1 || p.get<int>() >= kTalentPageCount)
                    return reader.Fail("\"unlocks\" names a page that is not a talent");
                page.unlocks.push_back(p.get<int>());
            }
        }
        content.talents.push_back(std::move(page));
    }
    return true;
}

// Demands exactly nine entries. "require" must be at least 1, while "skill" and "increase" may be
// 0.
bool ReadArtifacts(std::string_view text, BattleContent& content) {
    std::string_view file = kBattleContentFiles[5];
    json root = Parse(text, file);
    TableReader reader(file);
    const json* list = reader.List(root, "artifacts", 9, 9);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        reader.At(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.Fail("is not an object");
        ArtifactInfo artifact;
        if (!reader.Text(entry, "name", artifact.name) || !reader.Text(entry, "description", artifact.description) ||
            !reader.Text(entry, "emoji", artifact.emoji) || !reader.Number(entry, "skill", artifact.skill, 0) ||
            !reader.Number(entry, "increase", artifact.increase, 0) ||
            !reader.Number(entry, "require", artifact.require, 1))
            return false;
        content.artifacts.push_back(std::move(artifact));
    }
    return true;
}

}  // namespace

std::optional<BattleContent> ParseBattleContent(const BattleTexts& texts) {
    BattleContent content;
    // The chain stops at the first refused table, so later ones are not read and their faults are
    // not logged. ReadBiomes takes content.items.size(), which is 0 until ReadItems has run; in
    // the other order every biome would be refused.
    if (!ReadHeroes(texts.heroes, content) || !ReadItems(texts.items, content) ||
        !ReadBiomes(texts.biomes, content, content.items.size()) || !ReadEnemies(texts.enemies, content) ||
        !ReadTalents(texts.talents, content) || !ReadArtifacts(texts.artifacts, content))
        return std::nullopt;
    return content;
}

}  // namespace zirra::idle
