#pragma once

// A battle over the shipped content, with its wallet, village and profile points, as a scene starts it.

#include <fstream>
#include <sstream>

#include "idle/battle/battle.h"

namespace zirra::idle {

inline std::string ReadContent(std::string_view name) {
    std::ifstream in(std::string(ZIRRA_CONTENT_DIR) + "/idle/" + std::string(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const BattleContent& ShippedBattle() {
    static const BattleContent content = [] {
        std::array<std::string, 6> texts;
        for (size_t i = 0; i < texts.size(); ++i) texts[i] = ReadContent(kBattleContentFiles[i]);
        auto parsed = ParseBattleContent({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
        return parsed ? *parsed : BattleContent{};
    }();
    return content;
}

struct BattleFixture {
    Wallet wallet;
    Village village;
    float points = 0;
    bool doubleGold = false;
    Random random{7};
    Battle battle = NewBattle(ShippedBattle(), wallet, village, points, doubleGold, random);
};

}  // namespace zirra::idle
