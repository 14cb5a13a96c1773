#pragma once

// The two item shops: hero summons (a single draw, or ten draws for one payment) that roll a rarity, a hero of
// it and its cards; and the artifact shop, whose first purchase owns an artifact and whose later ones add a copy.

#include <array>
#include <string>
#include <vector>

#include "idle/battle/battle_content.h"

namespace zirra {
class Random;
}

namespace zirra::idle {

struct Achievements;
struct Battle;

enum class Summon { Single, TenDraw };

struct SummonShop {
    std::array<int, 2> SubHeroPurchaseValueCount{1, 10};  // draws left per button
    std::array<int, 2> SubHeroPurchaseCostValue{150, 1350};
    std::array<bool, 2> interactable{};
    // Hero ids by rarity, in id order.
    std::vector<int> SubHeroLegendaryID, SubHeroEpicID, SubHeroRareID, SubHeroCommonID;
    int CollectCountButtonReference = 0;
    // A summon's draws are all granted when it is paid, so that leaving the pop-up loses none; the pop-up then
    // shows them one by one.
    struct Draw {
        int hero = -1;
        SubHeroType rarity = SubHeroType::Common;
        int cards = 0;
    };
    std::vector<Draw> draws;
    size_t shown = 0;  // the draw on the pop-up
    bool popupShown() const { return shown < draws.size(); }
    // "Remaining" on the pop-up: the draws of the summon not yet seen before this one.
    int remaining() const { return int(draws.size() - shown); }
};

// Builds the rarity lists from the heroes' table.
void BuildRarityLists(SummonShop& shop, const std::vector<HeroInfo>& heroes);
const std::vector<int>& RarityList(const SummonShop& shop, SubHeroType rarity);
// The 2, 8, 40 and 50 % rarity of a roll of 0 to 49.
SubHeroType RarityOfRoll(int roll);
void SummonButtonCheck(SummonShop& shop, float gems);
// One draw: rolls a rarity, a hero of it and its cards, and grants them.
SummonShop::Draw DrawHero(SummonShop& shop, Battle& battle, Achievements* achievements);
// Pays button `button` once and grants all its draws.
void PurchaseHero(SummonShop& shop, Battle& battle, Achievements* achievements, Summon button);
// The pop-up's collect: shows the next draw, or closes. True while the pop-up stays.
bool PurchaseHeroCollectButton(SummonShop& shop);

struct ArtifactShop {
    // Artifacts 0 and 1 cost what the login calendar pays back for them.
    std::vector<float> ArtifactCostValueCollection{2500, 2500, 3000, 4000, 5000, 3500, 6000, 4500, 5000};
    std::vector<bool> interactable = std::vector<bool>(9);
    int CollectCountButtonReference = -1;  // the artifact on the pop-up
    bool popupShown = false;
};
// The artifacts the shop sells; the others are won elsewhere.
bool ArtifactSold(int i);
// Each sold artifact's button is enabled only when its own price is affordable.
void ArtifactShopFirstCheck(ArtifactShop& shop, float gems);
void PurchaseArtifact(ArtifactShop& shop, Battle& battle, Achievements* achievements, int i);

}  // namespace zirra::idle
