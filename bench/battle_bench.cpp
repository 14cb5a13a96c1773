// The battle's rules for one frame with four heroes in the slots at full speed, every skill running, MAX chosen
// and the wallet at the 1e15 cap: the timers, the re-pricing of all fifty heroes, the hits and the labels.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "idle/battle/battle_frame.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/heroes.h"
#include "idle/battle/main_hero.h"
#include "idle/battle/skills.h"
#include "idle/battle/talents.h"

namespace zirra::idle {
namespace {

// A file that cannot be opened gives an empty string here, not an error; the caller looks only at
// the result of the parse.
std::string Read(std::string_view name) {
    std::ifstream in(std::string(ZIRRA_SOURCE_DIR) + "/content/idle/" + std::string(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BattleFrameAtTheCap(benchmark::State& state) {
    std::array<std::string, 6> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = Read(kBattleContentFiles[i]);
    // The texts go in by position, in the order of kBattleContentFiles, so reordering that list
    // changes which argument each file becomes.
    auto content = ParseBattleContent({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    if (!content) {
        state.SkipWithError("the battle content did not load");
        return;
    }
    Wallet wallet;
    Village village;
    float points = 10;
    bool doubleGold = true;
    Random random(3);
    Battle battle = NewBattle(*content, wallet, village, points, doubleGold, random);
    for (int h : {8, 22, 28, 36}) {
        GrantHeroCards(battle, h, 1);
        EquipSubHero(battle, h);
    }
    for (float& page : battle.talents.TalentCollectionValue) page = 1;
    // As a float this is 999999986991104, the nearest value to 1e15; neighbouring floats there lie
    // 67108864 apart.
    wallet.GoldWalletValue = 1e15f;
    SelectBuyMode(battle, kBuyMax);
    size_t characters = 0;
    for (auto _ : state) {
        // Refilled on every pass, so that gold spent or earned in one iteration does not change
        // the work of the next.
        wallet.GoldWalletValue = 1e15f;
        for (int skill = 0; skill < kSkillCount; ++skill) {
            // The countdown left by the previous pass is overwritten before the skill is activated
            // again, and all skills are activated before the frame that is to run with them.
            battle.skills.CurrentTimerCountdownValueCollection[skill] = -1;
            SkillActivate(battle, skill);
        }
        BattleFrame(battle, 1.f / 60);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            SlotHit(battle, slot);
            // The bool adds 0 or 1. Like the label lengths, it goes into the sum only so that the
            // result is used.
            characters += CanLevelSlot(battle, slot);
            characters += HeroDpsLabel(battle, battle.heroes.UnEquipActiveHeroID[slot]).size();
        }
        characters += MainHeroUpgradeLabel(battle.mainHero, true).size() + MainHeroDpsLabel(battle).size();
        characters += EnemyHealthText(battle.enemies.EnemyHealthValue).value_or("").size();
        for (int skill = 0; skill < kSkillCount; ++skill)
            characters += CooldownText(battle.skills, Skill(skill)).size();
    }
    // Makes the sum observable, so the compiler cannot drop the label work that feeds it.
    benchmark::DoNotOptimize(characters);
}
BENCHMARK(BattleFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra::idle
