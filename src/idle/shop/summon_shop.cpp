/*
 * Sells hero summons and artifacts for gems and grants them at once. BuildRarityLists must run
 * before the first draw, since DrawHero picks from its lists. PurchaseHero pays once and stores
 * every draw, and PurchaseHeroCollectButton then only moves through those results. The purchase
 * functions do not compare the wallet with the price; the check functions do that for the buttons.
 */
#include "idle/shop/summon_shop.h"

#include "engine/clock.h"
#include "idle/battle/artifacts.h"
#include "idle/battle/battle.h"
#include "idle/battle/heroes.h"
#include "idle/economy/wallet.h"
#include "idle/shop/achievements.h"
#include "platform/log.h"

namespace zirra::idle {

namespace {
std::vector<int>& ListOf(SummonShop& shop, SubHeroType rarity) {
    switch (rarity) {
        case SubHeroType::Legendary:
            return shop.SubHeroLegendaryID;
        case SubHeroType::Epic:
            return shop.SubHeroEpicID;
        case SubHeroType::Rare:
            return shop.SubHeroRareID;
        default:
            return shop.SubHeroCommonID;
    }
}
}  // namespace

void BuildRarityLists(SummonShop& shop, const std::vector<HeroInfo>& heroes) {
    // Emptied first, so that building the lists again does not enter a hero twice.
    for (SubHeroType rarity : {SubHeroType::Legendary, SubHeroType::Epic, SubHeroType::Rare, SubHeroType::Common})
        ListOf(shop, rarity).clear();
    for (size_t id = 0; id < heroes.size(); ++id) ListOf(shop, heroes[id].rarity).push_back(int(id));
}

const std::vector<int>& RarityList(const SummonShop& shop, SubHeroType rarity) {
    // The cast only lets ListOf serve both kinds of access; nothing is written, and the list goes
    // out as const.
    return ListOf(const_cast<SummonShop&>(shop), rarity);
}

SubHeroType RarityOfRoll(int r) {
    // Of the 50 rolls, 49 alone is Legendary, 45 to 48 are Epic, 25 to 44 Rare and the other 25
    // Common. The tests run from the top, so their order matters.
    if (r == 49) return SubHeroType::Legendary;
    if (r >= 45) return SubHeroType::Epic;
    if (r >= 25) return SubHeroType::Rare;
    return SubHeroType::Common;
}

void SummonButtonCheck(SummonShop& shop, float gems) {
    for (size_t i = 0; i < shop.interactable.size(); ++i)
        shop.interactable[i] = gems >= float(shop.SubHeroPurchaseCostValue[i]);
}

SummonShop::Draw DrawHero(SummonShop& shop, Battle& battle, Achievements* achievements) {
    if (achievements) {
        ReportOnce(*achievements, AchievementSlot::FirstHero);
        ReportAdd(*achievements, AchievementSlot::CollectedHeroes);
        OneShotCheck(*achievements, AchievementSlot::FirstHero);
    }
    Random& random = *battle.random;
    const SubHeroType rarity = RarityOfRoll(random.Range(0, 50));
    if (rarity == SubHeroType::Legendary && achievements) ReportAdd(*achievements, AchievementSlot::LegendaryHero);
    const std::vector<int>& list = RarityList(shop, rarity);
    // The empty draw returned here has hero -1 and still enters shop.draws, so whoever shows a
    // draw must expect that id.
    if (list.empty()) {
        LogError("summon: no hero of the rolled rarity");
        return {};
    }
    const int hero = list[size_t(random.Range(0, int(list.size())))];
    // Range does not reach its upper bound: Legendary gives 1 to 3 cards, Rare 3 to 8 and Common 4
    // to 10.
    int cards = 0;
    switch (rarity) {
        case SubHeroType::Legendary:
            cards = random.Range(1, 4);
            break;
        case SubHeroType::Epic:
            cards = 2;
            break;
        case SubHeroType::Rare:
            cards = random.Range(3, 9);
            break;
        case SubHeroType::Common:
            cards = random.Range(4, 11);
            break;
    }
    Heroes& heroes = battle.heroes;
    // This check covers SubHeroActive too, which must be at least as long as SubHeroItemCount.
    if (size_t(hero) < heroes.SubHeroItemCount.size()) {
        heroes.SubHeroItemCount[size_t(hero)] += float(cards);
        heroes.SubHeroActive[size_t(hero)] = true;
        PutFirstInRoster(heroes, hero);
    }
    return {hero, rarity, cards};
}

void PurchaseHero(SummonShop& shop, Battle& battle, Achievements* achievements, Summon button) {
    const size_t b = size_t(button);
    if (battle.wallet) {
        battle.wallet->GemWalletValue -= float(shop.SubHeroPurchaseCostValue[b]);
        RefreshWallet(*battle.wallet);
        // The lower balance may shut the buttons: with 1400 gems, ten draws leave 50, too few for
        // either.
        SummonButtonCheck(shop, battle.wallet->GemWalletValue);
    }
    shop.CollectCountButtonReference = int(b);
    shop.draws.clear();
    shop.shown = 0;
    for (int i = 0; i < shop.SubHeroPurchaseValueCount[b]; ++i)
        shop.draws.push_back(DrawHero(shop, battle, achievements));
}

bool PurchaseHeroCollectButton(SummonShop& shop) {
    // After ten draws, the tenth press makes `shown` equal to the size and closes the pop-up;
    // further presses change nothing.
    if (shop.popupShown()) ++shop.shown;
    return shop.popupShown();
}

bool ArtifactSold(int i) {
    return i == 0 || i == 2 || i == 5 || i == 7 || i == 8;
}

void ArtifactShopFirstCheck(ArtifactShop& shop, float gems) {
    for (size_t i = 0; i < shop.interactable.size() && i < shop.ArtifactCostValueCollection.size(); ++i)
        shop.interactable[i] = ArtifactSold(int(i)) && gems >= shop.ArtifactCostValueCollection[i];
}

void PurchaseArtifact(ArtifactShop& shop, Battle& battle, Achievements* achievements, int i) {
    // Checked before anything is reported or paid. ArtifactSold is not asked, so artifact 1 can be
    // bought here although ArtifactShopFirstCheck leaves its button off.
    if (i < 0 || size_t(i) >= shop.ArtifactCostValueCollection.size()) return;
    if (achievements) ReportAdd(*achievements, AchievementSlot::CollectedArtifactCounts);
    if (battle.wallet) {
        battle.wallet->GemWalletValue -= shop.ArtifactCostValueCollection[size_t(i)];
        RefreshWallet(*battle.wallet);
    }
    GrantArtifact(battle, i);
    if (achievements) OneShotCheck(*achievements, AchievementSlot::Artifact);
    shop.CollectCountButtonReference = i;
    shop.popupShown = true;
}

}  // namespace zirra::idle
