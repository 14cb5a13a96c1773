#pragma once

// The daily bundle: three offers rolled from the bundle's definition, kept in the preference store until the
// player buys them, then locked until the end of that day. Everything bought is granted at the purchase, so that
// nothing is lost when the player leaves; the pop-up then hands the items over one by one.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "idle/economy/date_quit.h"
#include "idle/shop/summon_shop.h"

namespace zirra {
class Preferences;
}

namespace zirra::idle {

struct Achievements;
struct Battle;
struct BoostShop;
struct Boosts;

enum class BundleCollectionType {
    Rare_Hero,
    Epic_Hero,
    Legendary_Hero,
    Artifact_Chest,
    Boost_Chest,
    Normal_Chest,
    Legendary_Chest
};

struct DailyBundle {
    int BundleID = 0;
    // The artifact slot is the only source of the artifacts that the shop does not sell (3, 4 and 6).
    std::vector<std::array<BundleCollectionType, 3>> definitions{
        {BundleCollectionType::Rare_Hero, BundleCollectionType::Artifact_Chest, BundleCollectionType::Legendary_Chest}};
    std::vector<int> BundleCollectionPurchaseCost{3000};
    std::array<int, 3> index{};  // per slot: a place in the rarity's list, an artifact or a boost
    std::array<bool, 3> fixed{};
    bool interactable = false;

    // One handed-over item on the pop-up.
    struct Grant {
        int slot = 1;  // the counter: slot number, then "/3"
        BundleCollectionType kind = BundleCollectionType::Rare_Hero;
        int hero = -1;      // the hero granted, for the hero kinds and chests
        int artifact = -1;  // or the artifact
        int boost = -1;     // or the boost
        SubHeroType rarity = SubHeroType::Common;
        int pull = -1;  // a legendary chest's pull, 0 to 10
    };
    std::vector<Grant> grants;
    size_t shown = 0;
    bool popupShown() const { return shown < grants.size(); }

    int price() const;
    BundleCollectionType kind(int slot) const;  // slot 0..2
};

// The circle behind a granted hero, coloured by its rarity: common green, rare blue, epic and legendary violet.
// An artifact or a boost shows no circle.
std::optional<Color> BundleCircleColor(const DailyBundle::Grant& grant);

// The scene's start: a lock that has passed, or that cannot be read, is cleared with the fixes; the fixes are read.
void BundleStart(DailyBundle& bundle, Preferences& prefs, LocalTime now);
// Restores the fixed offers and rolls the others, writing their indices.
void BundleRollOrRestore(DailyBundle& bundle, Preferences& prefs, const SummonShop& summons, Random& random);
// A second after a roll, the offers are fixed.
void BundleFix(DailyBundle& bundle, Preferences& prefs);
bool BundleLocked(const Preferences& prefs, LocalTime now);
void BundleButtonCheck(DailyBundle& bundle, const Preferences& prefs, LocalTime now, float gems);
// Pays, grants the three offers that were shown, and locks until 23:59:59 today; `saveGrant` runs before the lock
// is stored, so that what was paid for is kept first.
void DailyBundlePurchase(DailyBundle& bundle, Preferences& prefs, LocalTime now, Battle& battle, BoostShop& shop,
                         Boosts& boosts, const SummonShop& summons, Achievements* achievements,
                         const std::function<void()>& saveGrant = {});
// The pop-up's control: the next item, or it closes. True while it stays. A legendary chest opens with two
// pulls and its eleventh comes with the next slot, so those two heroes are granted without a showing of their own:
// the chest's eleven heroes take ten presses.
bool HeroCollectAcquiredBundle(DailyBundle& bundle);

}  // namespace zirra::idle
