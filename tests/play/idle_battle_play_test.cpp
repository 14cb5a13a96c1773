// The idle game's battle and team views played by taps: heroes equipped, levelled and evolved, waves won and
// lost, talents bought and reset, each skill used twice, an item found, equipped and upgraded, a new biome, and
// all of it found again after a restart.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include <fstream>

#include "engine/data/folders.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "idle/battle/artifacts.h"
#include "idle/battle/bulk_price.h"
#include "idle/battle/heroes.h"
#include "idle/battle/inventory.h"
#include "idle/economy/large_value.h"
#include "player.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_settings.h"
#include "scenes/idle/idle_state.h"

namespace zirra {
namespace {

// The frame shows one view at a time through its navigation; these tests stand on the battle's views alone.
void ShowView(Player& player, const std::string& name) {
    for (const char* view : {"village", "battle", "team", "shop"})
        if (Node* node = player.world->activeScene().Find(std::string("idle/") + view)) node->SetActive(view == name);
}

constexpr const char* kRoster = "idle/team/pages/heroes/roster/list/content/hero ";
constexpr const char* kCardEquip = "idle/popups/hero card/card/body/equip/button";
constexpr const char* kCardDetails = "idle/popups/hero card/card/body/details/button";
constexpr const char* kDetailsEquip = "idle/popups/hero details/card/body/equip/button";
constexpr const char* kDetailsClose = "idle/popups/hero details/card/close";
constexpr const char* kSlotPicture = "idle/team/pages/heroes/slots/slot ";
constexpr const char* kSlotEvolve = "idle/popups/slot details/card/body/evolve/button";
constexpr const char* kSlotRemove = "idle/popups/slot details/card/body/remove/button";
constexpr const char* kLevelUp = "idle/battle/team/slots/slot 1/card/upgrade/button";
constexpr const char* kLevelUpLabel = "idle/battle/team/slots/slot 1/card/upgrade/button/face/label";
constexpr const char* kBuyMode = "idle/battle/team/buy/modes/tab_";
constexpr const char* kTeamTab = "idle/team/tabs/tabs/tab_";
constexpr const char* kTalentPage = "idle/team/pages/talents/tree card/tree/page ";
constexpr const char* kTalentBuy = "idle/team/pages/talents/tree card/page/buy/button";
constexpr const char* kSkill = "idle/battle/skills/skill ";
constexpr const char* kItem = "idle/team/pages/main hero/items/list/content/item ";
constexpr const char* kItemEquip = "idle/popups/item/card/body/equip/button";
constexpr const char* kLeaderSlot = "idle/team/pages/main hero/hero/slot ";
constexpr const char* kWornUpgrade = "idle/popups/worn item/card/body/upgrade/button";
constexpr const char* kWornClose = "idle/popups/worn item/card/close";

// The equipment slot on the leader's tab that holds items of `type`.
int LeaderSlot(idle::ItemSlot type) {
    static constexpr std::array<idle::ItemSlot, 6> order{idle::ItemSlot::WEAPON, idle::ItemSlot::HEAD,
                                                         idle::ItemSlot::CHEST,  idle::ItemSlot::ACCESSORY,
                                                         idle::ItemSlot::LEGS,   idle::ItemSlot::SHOES};
    return int(std::find(order.begin(), order.end(), type) - order.begin()) + 1;
}

struct Found {
    int cinderLevel = 0, cinderStars = 0, wave = 0, biome = 0, item = -1, itemLevel = 0, fragments = 0;
    float cinderCost = 0, itemValue = 0, points = 0;
    std::vector<float> talents;
    std::vector<int> slots;
};

Found Look(const IdleBattle& s, int item) {
    const idle::Battle& b = s.battle;
    Found f;
    f.cinderLevel = b.heroes.SubHeroLevel[6];
    f.cinderStars = b.heroes.SubHeroEvolveLevelID[6];
    f.cinderCost = b.heroes.SubHeroLevelPurchaseCost[6];
    f.wave = int(b.enemies.WaveMinCountValue);
    f.biome = b.enemies.ImageBackgroundIDCount;
    f.points = b.talents.TalentPointValue;
    f.talents = b.talents.TalentCollectionValue;
    for (int slot = 0; slot < idle::kSlotCount; ++slot)
        f.slots.push_back(b.heroes.SubHeroActiveHeroConditionCollection[size_t(slot)]
                              ? b.heroes.UnEquipActiveHeroID[size_t(slot)]
                              : -1);
    if (item >= 0) {
        f.item = b.inventory.ItemEquipList[size_t(item)] ? item : -1;
        f.itemLevel = b.inventory.InventoryLevelCollectionList[size_t(item)];
        f.fragments = b.inventory.InventoryFragmentCollectionList[size_t(item)];
        f.itemValue = b.inventory.ItemPercentageIncrease[size_t(item)];
    }
    return f;
}

TEST(IdleBattlePlay, APlayerBuildsATeamFightsThroughABiomeAndFindsItAllAfterARestart) {
    const auto data = FreshDataFolder("zirra-idle-battle-");
    {
        // A save that owns a few heroes, as summons leave one, with gold and talent points to spend.
        Player player(InScene("idle"), data);
        player.Wait(0.1);
        player.Tap("idle/tutorial/card/skip/button");  // a player who knows the way
        IdleBattle& state = player.Object<IdleBattle>();
        idle::GrantHeroCards(state.battle, 6, 4);  // Cinder Toad, common: two cards a star
        idle::GrantHeroCards(state.battle, 1, 1);
        idle::GrantHeroCards(state.battle, 4, 1);
        state.battle.wallet->GoldWalletValue = 2e6f;
        state.battle.talents.TalentPointValue = 5;
        player.Problems();
    }
    Found before;
    int item = -1;
    {
        Player player(InScene("idle"), data);
        player.Wait(0.1);
        IdleBattle& state = player.Object<IdleBattle>();
        idle::Battle& b = state.battle;
        ASSERT_TRUE(b.heroes.SubHeroActive[6]);
        // The profile keeps the prestige points, which a talent reset gives back.
        *b.PointsValue = 5;
        ASSERT_EQ(b.wallet->GoldWalletValue, 2e6f);

        // Two heroes into the team: one from its card, one from its details.
        ShowView(player, "team");
        player.Wait(0.1);
        player.Tap(std::string(kRoster) + "7");
        player.Tap(kCardEquip);
        player.Tap(std::string(kRoster) + "2");
        player.Tap(kCardDetails);
        player.Tap(kDetailsEquip);
        player.Tap(kDetailsClose);
        player.Wait(0.1);
        EXPECT_EQ(idle::PlayerActiveCountInField(b.heroes), 2);
        EXPECT_EQ(b.heroes.UnEquipActiveHeroID[0], 6);
        EXPECT_EQ(b.heroes.UnEquipActiveHeroID[1], 1);
        EXPECT_FALSE(player.Shows(std::string(kRoster) + "7"));  // it stands in its slot now

        // Levels: one, then ten, each charging exactly the price it shows.
        ShowView(player, "battle");
        player.Wait(0.1);
        float gold = b.wallet->GoldWalletValue;
        EXPECT_EQ(player.Text(kLevelUpLabel), "UPGRADE\n150");
        player.Tap(kLevelUp);
        EXPECT_EQ(b.wallet->GoldWalletValue, gold - 150);
        EXPECT_EQ(b.heroes.SubHeroLevel[6], 2);
        player.Tap(std::string(kBuyMode) + "1");
        player.Wait(0.1);
        const float shown = b.heroes.SubHeroLevelPurchaseCostTemp[6];
        EXPECT_EQ(shown, idle::BulkPrice(b.heroes.SubHeroLevelPurchaseCost[6], 10));
        gold = b.wallet->GoldWalletValue;
        player.Tap(kLevelUp);
        EXPECT_EQ(b.wallet->GoldWalletValue, gold - shown);
        EXPECT_EQ(b.heroes.SubHeroLevel[6], 12);
        // MAX buys what the gold pays, and never more.
        player.Tap(std::string(kBuyMode) + "3");
        player.Wait(0.1);
        const int count = b.heroes.FinalTempMaxPurchaseGroupValue[6];
        EXPECT_GT(count, 50);
        player.Tap(kLevelUp);
        EXPECT_EQ(b.heroes.SubHeroLevel[6], 12 + count);
        EXPECT_GE(b.wallet->GoldWalletValue, 0);
        player.Tap(std::string(kBuyMode) + "0");

        // An evolve from the slot's pop-up spends its cards.
        ShowView(player, "team");
        player.Tap(std::string(kSlotPicture) + "1/card/picture");
        player.Tap(kSlotEvolve);
        EXPECT_EQ(b.heroes.SubHeroEvolveLevelID[6], 1);
        EXPECT_EQ(b.heroes.SubHeroItemCount[6], 2);
        player.Tap("idle/popups/slot details/card/close");

        // Talents: one bought and reset, then the four skills' pages.
        player.Tap(std::string(kTeamTab) + "2");
        player.Tap(std::string(kTalentPage) + "2");
        player.Tap(kTalentBuy);
        EXPECT_EQ(b.talents.TalentCollectionValue[1], 1);
        EXPECT_EQ(b.talents.TalentPointValue, 4);
        player.Tap(std::string(kTalentPage) + "1");
        EXPECT_EQ(player.Text(std::string(kTalentBuy) + "/face/label"), "RESET");
        player.Tap(kTalentBuy);
        EXPECT_EQ(b.talents.TalentCollectionValue[1], 0);
        EXPECT_EQ(b.talents.TalentPointValue, 5);
        for (int page : {11, 12, 13, 14}) {
            player.Tap(std::string(kTalentPage) + std::to_string(page));
            player.Tap(kTalentBuy);
        }
        EXPECT_EQ(b.talents.TalentPointValue, 1);

        // The battle: waves are won, and each skill works every time it is used.
        ShowView(player, "battle");
        player.Wait(5);
        EXPECT_GT(b.enemies.WaveMinCountValue, 1);
        for (int use = 0; use < 2; ++use) {
            for (int skill = 1; skill <= 4; ++skill)
                player.Tap(std::string(kSkill) + std::to_string(skill) + "/button");
            player.Wait(0.3);
            EXPECT_TRUE(player.Shows("idle/battle/field/lightning/glyph"));
            EXPECT_TRUE(b.talents.IceSpikeSkillActivate) << "use " << use;
            EXPECT_TRUE(b.talents.ScaryScreamSkillActivate) << "use " << use;
            player.Wait(70);  // the longest cooldown, 90 units, runs out
        }

        // A wave is lost without a team, and won again with it.
        ShowView(player, "team");
        player.Tap(std::string(kTeamTab) + "0");
        for (int slot : {2, 1}) {
            player.Tap(std::string(kSlotPicture) + std::to_string(slot) + "/card/picture");
            player.Tap(kSlotRemove);
        }
        EXPECT_EQ(idle::PlayerActiveCountInField(b.heroes), 0);
        const float wave = b.enemies.WaveMinCountValue;
        player.Wait(61);
        EXPECT_EQ(b.enemies.WaveMinCountValue, wave - 1);
        player.Tap(std::string(kRoster) + "7");
        player.Tap(kCardEquip);
        ShowView(player, "battle");
        player.Tap(std::string(kBuyMode) + "3");
        player.Tap(kLevelUp);

        // Fights until the first biome change, and an item found twice to upgrade it.
        auto upgradable = [&] {
            for (int i = 0; i < b.inventory.itemCount(); ++i)
                if (b.inventory.InventoryFragmentCollectionList[size_t(i)] >= 2) return i;
            return -1;
        };
        for (int minute = 0; minute < 40 && (b.enemies.ImageBackgroundIDCount == 0 || upgradable() < 0); ++minute) {
            player.Wait(60);
            player.Tap(kLevelUp);
        }
        ASSERT_GE(b.enemies.ImageBackgroundIDCount, 1);
        EXPECT_EQ(b.enemies.TempPointsCount, b.enemies.ImageBackgroundIDCount);  // a prestige point per biome
        item = upgradable();
        ASSERT_GE(item, 0);

        // The item equipped from the leader's tab, then upgraded in its slot.
        ShowView(player, "team");
        player.Tap(std::string(kTeamTab) + "1");
        player.Tap(std::string(kItem) + std::to_string(item + 1));
        player.Tap(kItemEquip);
        EXPECT_TRUE(b.inventory.ItemEquipList[size_t(item)]);
        const float value = b.inventory.ItemPercentageIncrease[size_t(item)];
        const int fragments = b.inventory.InventoryFragmentCollectionList[size_t(item)];
        player.Tap(std::string(kLeaderSlot) +
                   std::to_string(LeaderSlot(b.inventory.ItemEquipClassification[size_t(item)])) + "/button");
        player.Tap(kWornUpgrade);
        EXPECT_EQ(b.inventory.InventoryFragmentCollectionList[size_t(item)], fragments - 2);
        EXPECT_GT(b.inventory.ItemPercentageIncrease[size_t(item)], value);
        player.Tap(kWornClose);
        before = Look(state, item);
        EXPECT_THAT(player.Problems(), testing::IsEmpty());
    }
    {
        Player player(InScene("idle"), data);
        player.Wait(0.1);
        const Found after = Look(player.Object<IdleBattle>(), item);
        EXPECT_EQ(after.cinderLevel, before.cinderLevel);
        EXPECT_EQ(after.cinderStars, 1);
        EXPECT_EQ(after.cinderCost, before.cinderCost);
        EXPECT_EQ(after.wave, before.wave);
        EXPECT_EQ(after.biome, before.biome);
        EXPECT_EQ(after.item, item);
        EXPECT_EQ(after.fragments, before.fragments);
        EXPECT_EQ(after.itemValue, before.itemValue);
        EXPECT_EQ(after.talents, before.talents);
        EXPECT_EQ(after.points, before.points);
        EXPECT_EQ(after.slots, before.slots);
        // The battle view shows the new biome's wave and the team as it was.
        ShowView(player, "battle");
        player.Wait(0.2);
        EXPECT_THAT(player.Text("idle/battle/field/head/title/text"), testing::HasSubstr("Wave"));
        EXPECT_TRUE(player.Shows("idle/battle/field/spot 1/hero/picture"));
        EXPECT_THAT(player.Problems(), testing::IsEmpty());
    }
    std::filesystem::remove_all(data);
}

TEST(IdleBattlePlay, Look) {
    const char* dir = std::getenv("ZIRRA_SHOTS");
    if (!dir) GTEST_SKIP() << "set ZIRRA_SHOTS to a folder for the pictures";
    for (auto [w, h] : {std::pair{540, 960}, std::pair{450, 975}, std::pair{768, 1024}}) {
        Player player(InScene("idle", {}, w, h));
        player.Wait(0.2);
        player.Tap("idle/tutorial/card/skip/button");
        IdleBattle& state = player.Object<IdleBattle>();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        ShowView(player, "battle");
        player.Wait(0.3);
        player.Do(std::string("shot ") + dir + "/fresh-" + size + ".png");
        ShowView(player, "team");
        player.Tap("idle/team/tabs/tabs/tab_1");
        player.Wait(0.3);
        player.Do(std::string("shot ") + dir + "/fresh-leader-" + size + ".png");
        player.Tap("idle/team/tabs/tabs/tab_0");
        for (int hero : {6, 1, 4}) {
            idle::GrantHeroCards(state.battle, hero, 3);
            idle::EquipSubHero(state.battle, hero);
        }
        idle::GrantHeroCards(state.battle, 9, 1);
        for (int page = 10; page <= 13; ++page) state.battle.talents.TalentCollectionValue[size_t(page)] = 1;
        state.Changed();
        ShowView(player, "battle");
        player.Wait(1.3);
        player.Do(std::string("shot ") + dir + "/battle-" + size + ".png");
        for (int skill : {0, 2, 3}) state.UseSkill(skill);
        player.Wait(0.45);
        player.Do(std::string("shot ") + dir + "/skills-" + size + ".png");
        player.Wait(1);
        state.UseSkill(1);
        player.Wait(0.5);
        player.Do(std::string("shot ") + dir + "/meteor-" + size + ".png");
        state.battle.enemies.ImageBackgroundIDCount = 10;
        state.battle.enemies.EnemyID = 31;
        state.battle.enemies.scale = 0.5f;
        player.Wait(0.5);
        player.Do(std::string("shot ") + dir + "/night-" + size + ".png");
        state.battle.enemies.ImageBackgroundIDCount = 4;
        player.Wait(0.5);
        player.Do(std::string("shot ") + dir + "/lava-" + size + ".png");
        ShowView(player, "team");
        player.Wait(0.2);
        auto shot = [&](const std::string& name) {
            player.Wait(0.3);
            player.Do(std::string("shot ") + dir + "/" + name + "-" + size + ".png");
        };
        shot("team");
        player.Tap("idle/team/pages/heroes/roster/list/content/hero 10");
        shot("card");
        player.Tap("idle/popups/hero card/card/body/details/button");
        shot("details");
        player.Tap("idle/popups/hero details/card/close");
        player.Tap("idle/team/pages/heroes/slots/slot 1/card/picture");
        shot("slot");
        player.Tap("idle/popups/slot details/card/close");
        for (int item : {0, 3, 7}) idle::AddFragment(state.battle.inventory, item);
        idle::EquipItem(state.battle, 3);
        idle::GrantArtifact(state.battle, 5);
        state.Changed();
        player.Tap("idle/team/tabs/tabs/tab_1");
        shot("leader");
        player.Tap("idle/team/pages/main hero/items/list/content/item 1");
        shot("item");
        player.Tap("idle/popups/item/card/close");
        player.Tap("idle/team/tabs/tabs/tab_2");
        shot("talents");
        player.Tap("idle/team/tabs/tabs/tab_3");
        player.Tap("idle/team/pages/artifacts/grid/artifact 6");
        shot("artifacts");
        for (auto& p : player.Problems()) std::cout << p << "\n";
    }
}

namespace zirra {
namespace {

// The team keeps fighting while the player looks at another view: its hits land at once there, and what was in
// the air when the field went away lands too.
TEST(IdleBattlePlay, TheFightGoesOnBehindTheTeamView) {
    Player player(InScene("idle"));
    player.Wait(0.1);
    player.Tap("idle/tutorial/card/skip/button");  // a player who knows the way: every tab is open
    IdleBattle& state = player.Object<IdleBattle>();
    idle::GrantHeroCards(state.battle, 6, 1);  // as a summon grants it
    state.Changed();
    ShowView(player, "team");
    player.Wait(0.1);
    player.Tap(std::string(kRoster) + "7");
    player.Tap(kCardEquip);
    ShowView(player, "battle");
    player.Wait(1.5);
    const float health = state.battle.enemies.EnemyHealthValue;
    EXPECT_LT(health, state.battle.enemies.EnemyMaxHealthValue);
    ShowView(player, "team");
    player.Wait(30);
    EXPECT_GT(state.battle.enemies.WaveMinCountValue, 1);
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

// The data reset deletes the battle's files, and leaving the scene afterwards writes none of them again.
TEST(IdleBattlePlay, AfterTheDataResetLeavingTheSceneSavesNothing) {
    const auto data = FreshDataFolder("zirra-idle-reset-");
    {
        Player player(InScene("idle"), data);
        player.Wait(0.1);
        EXPECT_TRUE(std::filesystem::exists(data / "filesSubHeroes_Stats.text"));
        player.Object<IdleBattle>().DeleteFiles();
        player.Problems();
    }
    for (const char* file : {"SubHeroes_Stats.text", "Talent_Stats.text", "Artifact_Stats.text", "Enemy_Stats.text",
                             "MainHero_Stats.text", "Inventory_Stats.text"})
        EXPECT_FALSE(std::filesystem::exists(data / (std::string("files") + file))) << file;
    std::filesystem::remove_all(data);
}

// What the battle view's slots, wave labels and artifact panel show as the team changes.
TEST(IdleBattlePlay, TheSlotsAndPanelsShowWhatTheBattleHolds) {
    Player player(InScene("idle"));
    player.Wait(0.1);
    player.Tap("idle/tutorial/card/skip/button");  // a player who knows the way: every tab is open
    IdleBattle& state = player.Object<IdleBattle>();
    idle::Battle& b = state.battle;
    ShowView(player, "battle");
    const std::string slot = "idle/battle/team/slots/slot 1/card/";
    idle::GrantHeroCards(b, 6, 1);
    idle::EquipSubHero(b, 6);
    state.Changed();
    player.Wait(0.05);
    EXPECT_EQ(player.Text(slot + "name/text"), state.content.heroes[6].name);
    EXPECT_EQ(player.Text(slot + "dps/text"), "DPS:" + *idle::FormatLargeValue(b.heroes.SubHeroActiveAttack[0]));
    EXPECT_EQ(player.Text("idle/battle/field/head/next wave/text/text"), "Wave 2");
    *const_cast<bool*>(b.ActivateDoubleGoldIncomeCondition) = true;
    // The boost shop runs the switch down with its timer: give it a minute.
    if (auto* shared = player.world->FindObjectOfType<IdleState>())
        shared->boosts.DoubleGoldIncomeCountDownTimerValue = 60;
    idle::RefreshSlots(b);
    state.Changed();
    player.Wait(0.05);
    EXPECT_EQ(player.Text(slot + "dps/text"), "DPS:" + *idle::FormatLargeValue(b.heroes.SubHeroActiveAttack[0], " X2"));
    *const_cast<bool*>(b.ActivateDoubleGoldIncomeCondition) = false;

    // A freed slot wears hero 0's rarity colour, and its labels go.
    idle::UnEquipSubHero(b, 0);
    state.Changed();
    player.Wait(0.05);
    Node* back = player.world->activeScene().Find(slot + "picture/back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Get<Image>()->color(), battle_ui::SlotRarityColor(state.content.heroes[0].rarity));
    EXPECT_EQ(player.Text(slot + "dps/text"), "");
    EXPECT_EQ(player.Text(slot + "name/text"), "");

    // Only owned artifacts have a button on the panel.
    ShowView(player, "team");
    player.Wait(0.05);  // the tutorial's card moves clear of the team's tabs
    player.Tap(std::string(kTeamTab) + "3");
    EXPECT_FALSE(player.Shows("idle/team/pages/artifacts/grid/artifact 6"));
    b.artifacts.ArtifactActiveCollection[5] = true;
    state.Changed();
    player.Wait(0.05);
    EXPECT_TRUE(player.Shows("idle/team/pages/artifacts/grid/artifact 6"));
    EXPECT_FALSE(player.Shows("idle/team/pages/artifacts/grid/artifact 1"));
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

// The slot views' short waits and the switches buttons bind to.
TEST(IdleBattlePlay, TheSlotViewsWaitsAndTheSettingsSwitches) {
    Player player(InScene("idle"));
    player.Wait(0.1);
    IdleBattle& state = player.Object<IdleBattle>();
    idle::Battle& b = state.battle;
    idle::GrantHeroCards(b, 6, 1);
    idle::EquipSubHero(b, 6);
    state.Changed();
    ShowView(player, "team");
    player.Wait(0.05);

    // Taking the hero out hides the roster's heading while it settles; it is back 0.1 s later.
    const std::string heading = "idle/team/pages/heroes/heading/text";
    player.Tap(std::string(kSlotPicture) + "1/card/picture");
    player.Tap(kSlotRemove);
    EXPECT_FALSE(player.Shows(heading));
    player.Wait(0.15);
    EXPECT_TRUE(player.Shows(heading));

    // The slot's pictures go back to their defaults; a delayed load redraws them from the battle.
    idle::GrantHeroCards(b, 1, 1);
    idle::EquipSubHero(b, 1);
    state.Changed();
    player.Wait(0.05);
    const std::string picture = std::string(kSlotPicture) + "1/card/picture/hero";
    state.ResetDefaultImage(0);
    EXPECT_EQ(player.Text(picture), "➕");
    b.wallet->SubHeroTotalDPS = 0;
    state.LoadAnimation();
    player.Wait(0.05);
    EXPECT_EQ(player.Text(picture), "➕");
    player.Wait(0.1);
    EXPECT_EQ(player.Text(picture), state.content.heroes[1].emoji);
    EXPECT_GT(b.wallet->SubHeroTotalDPS, 0);

    // A settings button toggles its panel; the notices hide as a group, and a skill button toggles its object.
    auto* settings = player.world->FindObjectOfType<GameplaySettingsManagerScript>();
    ASSERT_NE(settings, nullptr);
    Node& panel = player.world->activeScene().AddRoot("panel");
    GameplaySettingsManagerScript::GameplayButtonSettings(panel);
    EXPECT_FALSE(panel.activeSelf());
    GameplaySettingsManagerScript::GameplayButtonSettings(panel);
    EXPECT_TRUE(panel.activeSelf());
    Node& village = panel.AddChild("village notice");
    Node& battle = panel.AddChild("battle notice");
    settings->VillageAchievementsCollection.push_back(village);
    settings->GameplayAchievementsCollection.push_back(battle);
    settings->DisableVillageAchivementDisplay();
    EXPECT_FALSE(village.activeSelf());
    EXPECT_TRUE(battle.activeSelf());
    settings->DisableGameplayAchivementDisplay();
    EXPECT_FALSE(battle.activeSelf());
    SkillActiveButton(battle);
    EXPECT_TRUE(battle.activeSelf());
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The battle's files are the scene state's: made in a fresh folder after the profile, written on a loss of focus
// and read again on resume, as the village's are.
TEST(IdleBattlePlay, TheBattleFilesFollowTheProfileAndTheScenesSaves) {
    Player player(InScene("idle"));
    player.Wait(0.1);
    IdleBattle& state = player.Object<IdleBattle>();
    EXPECT_EQ(state.battle.talents.TalentPointValue, 4);  // the profile's first-run points
    EXPECT_THAT(FileText(player.data / "filesTalent_Stats.text"), testing::HasSubstr("\"_JSONTalentPointValue\":4"));
    EXPECT_THAT(player.Problems(), testing::IsEmpty());  // every file made, none "Could not save"

    state.battle.heroes.SubHeroItemCount[3] = 7;
    player.world->SetFocused(false);
    player.world->SetFocused(true);
    EXPECT_THAT(FileText(player.data / "filesSubHeroes_Stats.text"), testing::HasSubstr(",7,"));
    player.Do("pause");
    state.battle.heroes.SubHeroItemCount[3] = 9;  // after the pause's save: the resume reads the file over it
    player.Do("resume");
    player.Wait(0.2);
    EXPECT_EQ(state.battle.heroes.SubHeroItemCount[3], 7);

    // An achievement's reward writes the wallet at once, and the wallet alone.
    IdleState& scene = *player.world->FindObjectOfType<IdleState>();
    scene.wallet.GoldWalletValue = 4321;
    state.battle.heroes.SubHeroItemCount[3] = 11;
    scene.WalletDataSave();
    EXPECT_THAT(FileText(player.data / "filesWallet_Stats.text"), testing::HasSubstr(":4321,"));
    EXPECT_THAT(FileText(player.data / "filesSubHeroes_Stats.text"), testing::Not(testing::HasSubstr(",11,")));
    // The buy buttons that hang on the amounts are checked again when asked.
    const uint64_t version = state.version;
    scene.CheckSubHeroLevelPurchase();
    EXPECT_GT(state.version, version);
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

// A damaged battle table with a save on disk: the battle rests and says so, and the save outlives the visit.
TEST(IdleBattlePlay, RefusedTablesLeaveTheSaveAsItWas) {
    const auto base = FreshDataFolder("zirra-idle-refused-");
    const auto data = base / "data", content = base / "content";
    {
        Player player(InScene("idle"), data);
        player.Wait(0.1);
        idle::GrantHeroCards(player.Object<IdleBattle>().battle, 6, 1);
        idle::EquipSubHero(player.Object<IdleBattle>().battle, 6);
        player.driver->Quit();
    }
    const std::string heroes = FileText(data / "filesSubHeroes_Stats.text");
    ASSERT_THAT(heroes, testing::HasSubstr("true"));
    std::filesystem::copy(ZIRRA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "idle" / "heroes.json", std::ios::trunc) << "{ damaged";
    {
        drive::DriveOptions options = InScene("idle");
        options.moreScenes = [content](World& world) { world.services().Get<ContentFolder>()->path = content; };
        Player player(options, data);
        player.Wait(1);
        ShowView(player, "battle");
        player.Wait(0.5);
        EXPECT_TRUE(player.Object<IdleBattle>().refused());
        EXPECT_TRUE(player.Shows("idle/battle/field/no team/text/label"));
        player.Wait(idle::kAutosaveSeconds + 1);
        player.Do("pause");
        player.driver->Quit();
        player.Problems();
    }
    EXPECT_EQ(FileText(data / "filesSubHeroes_Stats.text"), heroes);
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace zirra

// The rule words, the heroes' lines and the talents' names follow the player's language, numbers kept.
TEST(IdleBattlePlay, TheTeamsWordsFollowTheLanguage) {
    Player player(InScene("idle"));
    player.Wait(0.1);
    player.Tap("idle/tutorial/card/skip/button");
    IdleBattle& state = player.Object<IdleBattle>();
    idle::GrantHeroCards(state.battle, 6, 4);
    state.battle.talents.TalentPointValue = 5;
    state.Changed();
    struct Words {
        const char *language, *points, *reset, *talent, *level, *upgrade, *rarity, *description;
    };
    for (const Words& w :
         {Words{"en", "POINTS: 5", "RESET", "Rebirth", "LVL:1", "UPGRADE\n", "COMMON",
                "Lives in lava and spits what it eats. \n Attack: Magma Spits \n Rarity: Common \n FUTURE UPDATE: "
                "Bonuses"},
          Words{"es", "PUNTOS: 5", "REINICIAR", "Renacer", "NV:1", "MEJORAR\n", "COMÚN",
                "Vive en la lava y escupe lo que come. \n Ataque: Escupitajos de magma \n Rareza: Común \n "
                "PRÓXIMAMENTE: bonificaciones"}}) {
        SCOPED_TRACE(w.language);
        ShowView(player, "village");
        player.Tap("idle/village/side/settings/button");
        player.Tap(fmt::format("idle/popups/settings/card/body/languages/{}/button", w.language));
        player.Do("back");
        ShowView(player, "team");
        player.Tap(std::string(kTeamTab) + "2");
        EXPECT_EQ(player.Text("idle/team/pages/talents/tree card/points/text"), w.points);
        EXPECT_EQ(player.Text("idle/team/pages/talents/tree card/page/buy/button/face/label"), w.reset);
        EXPECT_EQ(player.Text("idle/team/pages/talents/tree card/page/name/text"), w.talent);
        player.Tap(std::string(kTeamTab) + "1");
        EXPECT_EQ(player.Text("idle/team/pages/main hero/hero/level/text"), w.level);
        EXPECT_TRUE(player.Text("idle/team/pages/main hero/hero/upgrade/button/face/label").starts_with(w.upgrade));
        player.Tap(std::string(kTeamTab) + "0");
        player.Tap(std::string(kRoster) + "7");
        player.Tap(kCardDetails);
        EXPECT_EQ(player.Text("idle/popups/hero details/card/body/rarity/text"), std::string(w.rarity) + "  ");
        EXPECT_EQ(player.Text("idle/popups/hero details/card/body/description/text"), w.description);
        player.Tap(kDetailsClose);
    }
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace zirra
