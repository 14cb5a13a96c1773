#pragma once

// Which entry of the journey, leaderboard and collection lists a drawer shows when asked, from the player's
// stored standing. The journey list runs from its last level at the top down to level 1 at the bottom, so the
// entry of level y+1 is m - y - 1. Each rule is a plain function; the drawer panel reads the store and moves.

#include <algorithm>

namespace zirra {
class Preferences;
}

namespace zirra::home {

// The player's standing as the store holds it.
struct DrawerStanding {
    int rank = 1000000;   // "Leaderboard_rankForYou"
    int levelMax = 50;    // "LevelMap_levelMax"
    int levelForYou = 0;  // "LevelMap_levelForYou", floored at 0
};
// `levelMaxFallback` is the list length assumed when none is stored.
DrawerStanding ReadStanding(const Preferences* store, int levelMaxFallback = 50);

namespace drawer_index {
inline int RankInitialShow(const DrawerStanding& s) {
    return s.rank - 5;
}
inline int RankGameInitial(const DrawerStanding& s) {
    return s.rank <= 1000 ? s.rank + 1008 : s.rank - 992;
}
// The game's final showing, the home's bottom menu and its panel all keep two entries above the player.
inline int RankNearPlayer(const DrawerStanding& s) {
    return s.rank - 2;
}
inline int LevelMapInitialShow(const DrawerStanding& s) {
    return std::max(s.levelMax - s.levelForYou, 5);
}
inline int LevelMapBottomMenuJump(const DrawerStanding& s) {
    return s.levelForYou == 0 ? s.levelMax - 6 : s.levelMax - s.levelForYou + 4;
}
inline int LevelMapBottomMenuGlide(const DrawerStanding& s) {
    return s.levelMax - s.levelForYou - 1;
}
inline int LevelMapPanelGlide(const DrawerStanding& s) {
    return s.levelMax - s.levelForYou - 2;
}
}  // namespace drawer_index

}  // namespace zirra::home
