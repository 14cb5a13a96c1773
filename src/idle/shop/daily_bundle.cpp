/*
 * Rolls, sells and hands over the daily bundle. BundleStart must run first, as it reads the fixes
 * that tell BundleRollOrRestore which stored indices to keep; BundleFix then makes the rolled
 * offers last. DailyBundlePurchase turns the kinds and indices into grants, applies them at once
 * and stores the lock, and HeroCollectAcquiredBundle only moves the pop-up through the finished
 * list. The fixes outlast the purchase and are cleared together with the lock by a later
 * BundleStart, which is what brings new offers.
 */
#include "idle/shop/daily_bundle.h"

#include "engine/clock.h"
#include "engine/data/preferences.h"
#include "idle/battle/artifacts.h"
#include "idle/battle/battle.h"
#include "idle/battle/heroes.h"
#include "idle/economy/wallet.h"
#include "idle/shop/achievements.h"
#include "idle/shop/boost_shop.h"

namespace zirra::idle {

namespace {

using K = BundleCollectionType;
// The keys stand in slot order, so slot k uses entry k of both arrays. Renaming one abandons the
// values already stored under it.
constexpr std::array<const char*, 3> kFixKeys{"FirstBundleFix", "SecondBundleFix", "ThirdBundleFix"};
constexpr std::array<const char*, 3> kSavedKeys{"SavedFirstBundle", "SavedSecondBundle", "SavedThirdBundle"};
constexpr const char* kLockKey = "LastPurchaseTime";
constexpr int kChestPulls = 11;

// Passes over the pulls that a legendary chest makes unseen: its first and its last.
void SkipUnseen(DailyBundle& bundle) {
    // Pulls 1 to 9 stop the loop, and so does -1, which marks a grant from any other kind. Two
    // unseen grants in a row are passed in one call, and the end of the list closes the pop-up.
    while (bundle.popupShown()) {
        const int pull = bundle.grants[bundle.shown].pull;
        if (pull != 0 && pull != kChestPulls - 1) return;
        ++bundle.shown;
    }
}

// How many indices a kind rolls from; 0 for the chests.
int Choices(K kind, const SummonShop& summons) {
    // The result is the exclusive upper bound for a roll and for checking a stored index. Chests
    // give 0 because their heroes are rolled at the purchase, not when the offer is made.
    switch (kind) {
        case K::Rare_Hero:
            return int(summons.SubHeroRareID.size());
        case K::Epic_Hero:
            return int(summons.SubHeroEpicID.size());
        case K::Legendary_Hero:
            return int(summons.SubHeroLegendaryID.size());
        case K::Artifact_Chest:
            return 9;
        case K::Boost_Chest:
            return 4;
        default:
            return 0;
    }
}

SubHeroType RarityOf(K kind) {
    return kind == K::Legendary_Hero ? SubHeroType::Legendary
           : kind == K::Epic_Hero    ? SubHeroType::Epic
                                     : SubHeroType::Rare;
}

void GrantHero(Battle& battle, Achievements* achievements, int hero, SubHeroType rarity) {
    if (achievements) {
        ReportAdd(*achievements, AchievementSlot::CollectedHeroes);
        if (rarity == SubHeroType::Legendary) ReportAdd(*achievements, AchievementSlot::LegendaryHero);
    }
    Heroes& heroes = battle.heroes;
    // Hero -1, which a grant keeps when no hero was found, must not reach the arrays.
    if (hero >= 0 && size_t(hero) < heroes.SubHeroItemCount.size()) {
        heroes.SubHeroItemCount[size_t(hero)] += 1;
        heroes.SubHeroActive[size_t(hero)] = true;
        PutFirstInRoster(heroes, hero);
    }
}

// A chest's hero: the 2, 8, 40 and 50 % rarity roll, then any hero of it.
DailyBundle::Grant ChestHero(const SummonShop& summons, Random& random, int slot, K kind) {
    DailyBundle::Grant g{slot, kind};
    // The roll has 50 equally likely values, so each one weighs 2%; the 8% rarity takes four of
    // them.
    g.rarity = RarityOfRoll(random.Range(0, 50));
    const auto& list = RarityList(summons, g.rarity);
    if (!list.empty()) g.hero = list[size_t(random.Range(0, int(list.size())))];
    return g;
}

}  // namespace

int DailyBundle::price() const {
    return BundleID >= 0 && size_t(BundleID) < BundleCollectionPurchaseCost.size()
               ? BundleCollectionPurchaseCost[size_t(BundleID)]
               : 0;
}

BundleCollectionType DailyBundle::kind(int slot) const {
    // A BundleID past the end uses the last definition, so the list must hold at least one. The
    // slot is not checked and must be 0 to 2.
    return definitions[size_t(std::clamp(BundleID, 0, int(definitions.size()) - 1))][size_t(slot)];
}

std::optional<Color> BundleCircleColor(const DailyBundle::Grant& grant) {
    // The kind decides only whether there is a circle. The colour comes from the granted rarity,
    // since a chest's kind does not tell which hero came out.
    if (grant.kind == K::Artifact_Chest || grant.kind == K::Boost_Chest) return std::nullopt;
    switch (grant.rarity) {
        case SubHeroType::Common:
            return Color{0, 1, 0, 1};
        case SubHeroType::Rare:
            return Color{0, 0, 1, 1};
        default:
            return Color{28 / 255.f, 0, 128 / 255.f, 1};
    }
}

void BundleStart(DailyBundle& bundle, Preferences& prefs, LocalTime now) {
    if (prefs.HasKey(kLockKey)) {
        const auto until = ParseDateQuit(prefs.GetString(kLockKey));
        // An unreadable lock is no lock.
        if (!until || now >= *until) {
            // Fixes and lock go together: a fix left at 1 would bring back the offers that were
            // already bought.
            for (const char* key : kFixKeys) prefs.SetInt(key, 0);
            prefs.DeleteKey(kLockKey);
            prefs.Save();
        }
    }
    // Read after the clearing above, so an expired lock leaves all three slots open for a new
    // roll.
    for (size_t k = 0; k < 3; ++k) bundle.fixed[k] = prefs.GetInt(kFixKeys[k]) == 1;
}

void BundleRollOrRestore(DailyBundle& bundle, Preferences& prefs, const SummonShop& summons, Random& random) {
    bool wrote = false;
    for (int k = 0; k < 3; ++k) {
        const int choices = Choices(bundle.kind(k), summons);
        int& index = bundle.index[size_t(k)];
        if (bundle.fixed[size_t(k)]) {
            // A chest has no choices to check against, so its stored index is accepted as it is.
            // For the others the range can shrink between sessions: index 5 is rolled again once
            // its rarity's list holds only five heroes.
            index = prefs.GetInt(kSavedKeys[size_t(k)]);
            // A stored index out of range is rolled anew.
            if (choices == 0 || (index >= 0 && index < choices)) continue;
        }
        index = random.Range(0, choices);
        // The index is stored at once, but it counts only after BundleFix. A restart before that
        // finds the fix unset and rolls again.
        prefs.SetInt(kSavedKeys[size_t(k)], index);
        wrote = true;
    }
    if (wrote) prefs.Save();
}

void BundleFix(DailyBundle& bundle, Preferences& prefs) {
    for (size_t k = 0; k < 3; ++k) {
        bundle.fixed[k] = true;
        prefs.SetInt(kFixKeys[k], 1);
    }
    prefs.Save();
}

bool BundleLocked(const Preferences& prefs, LocalTime now) {
    if (!prefs.HasKey(kLockKey)) return false;
    const auto until = ParseDateQuit(prefs.GetString(kLockKey));
    // The counterpart of the test in BundleStart: at the stored second itself the bundle is no
    // longer locked, and an unreadable text does not lock.
    return until && now < *until;
}

void BundleButtonCheck(DailyBundle& bundle, const Preferences& prefs, LocalTime now, float gems) {
    bundle.interactable = !BundleLocked(prefs, now) && gems >= float(bundle.price());
}

void DailyBundlePurchase(DailyBundle& bundle, Preferences& prefs, LocalTime now, Battle& battle, BoostShop& shop,
                         Boosts& boosts, const SummonShop& summons, Achievements* achievements,
                         const std::function<void()>& saveGrant) {
    if (achievements) {
        ReportOnce(*achievements, AchievementSlot::FirstHero);
        OneShotCheck(*achievements, AchievementSlot::FirstHero);
    }
    if (battle.wallet) {
        // Neither the gems nor the lock is tested here; BundleButtonCheck does that through
        // `interactable`, so it has to run before the purchase is offered.
        battle.wallet->GemWalletValue -= float(bundle.price());
        RefreshWallet(*battle.wallet);
    }
    // The list of an earlier purchase is dropped and the position reset, or the pop-up would start
    // in the middle of the new one.
    bundle.grants.clear();
    bundle.shown = 0;
    Random& random = *battle.random;
    for (int k = 0; k < 3; ++k) {
        const K kind = bundle.kind(k);
        const int index = bundle.index[size_t(k)];
        // Grants count slots from 1 for the pop-up's counter, while kind and index count from 0.
        DailyBundle::Grant g{k + 1, kind};
        switch (kind) {
            case K::Rare_Hero:
            case K::Epic_Hero:
            case K::Legendary_Hero: {
                g.rarity = RarityOf(kind);
                const auto& list = RarityList(summons, g.rarity);
                if (index >= 0 && size_t(index) < list.size()) g.hero = list[size_t(index)];
                GrantHero(battle, achievements, g.hero, g.rarity);
                bundle.grants.push_back(g);
                break;
            }
            case K::Artifact_Chest:
                g.artifact = index;
                GrantArtifact(battle, index);
                if (achievements) OneShotCheck(*achievements, AchievementSlot::Artifact);
                bundle.grants.push_back(g);
                break;
            case K::Boost_Chest:
                g.boost = index;
                // The clamp keeps the cast within the four boosts, whatever index was stored.
                GrantBoost(shop, boosts, battle, Boost(std::clamp(index, 0, kBoostCount - 1)));
                bundle.grants.push_back(g);
                break;
            case K::Normal_Chest:
                g = ChestHero(summons, random, k + 1, kind);
                GrantHero(battle, achievements, g.hero, g.rarity);
                bundle.grants.push_back(g);
                break;
            case K::Legendary_Chest:
                for (int pull = 0; pull < kChestPulls; ++pull) {
                    g = ChestHero(summons, random, k + 1, kind);
                    // ChestHero returns a fresh grant with pull -1, so the number has to be set
                    // after it; SkipUnseen depends on it.
                    g.pull = pull;
                    GrantHero(battle, achievements, g.hero, g.rarity);
                    bundle.grants.push_back(g);
                }
                break;
        }
    }
    // A legendary chest in the first slot would otherwise open the pop-up on its unseen pull 0.
    SkipUnseen(bundle);
    bundle.interactable = false;
    if (saveGrant) saveGrant();
    // Midnight of today plus 86399 seconds is 23:59:59, so a purchase at 09:00 locks for just
    // under 15 hours and one at 22:00 for just under two.
    const LocalTime endOfDay = std::chrono::floor<std::chrono::days>(now) + std::chrono::seconds(86399);
    prefs.SetString(kLockKey, DateQuitText(endOfDay));
    prefs.Save();
}

bool HeroCollectAcquiredBundle(DailyBundle& bundle) {
    // The test keeps `shown` from running past the end when the control is pressed on a closed
    // pop-up.
    if (bundle.popupShown()) ++bundle.shown;
    SkipUnseen(bundle);
    return bundle.popupShown();
}

}  // namespace zirra::idle
