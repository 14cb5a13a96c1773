#pragma once

// The home screen's lists, pets and drawers, each built under a given parent (which it fills) and returned as
// the component the home controller drives:
//   the pager of the five panels (its pages are the content's children: fill page i with PagerPage);
//   the song-challenge cards, the level grid (the journey map), the pet shop popup ("pet_shop");
//   the pet on the home screen (with its level and experience) and on the play screens;
//   the drawers with the journey, collection and leaderboard lists, which answer the scroll requests.

#include <functional>
#include <string>

namespace zirra {

class Node;
struct MainScene;

namespace home {
class Character_Pet_Game_UI;
class Character_Pet_Main_UI;
class DrawerCommandPanel;
class GridViewComplexDemoScript_Home;
class GridViewDemoScript_Home;
class ListViewLeftToRightDemoScript_PetShop;
class SwipeSnapPager;
}  // namespace home

inline constexpr const char* kPetShopPopup = "pet_shop";
// Pets of the shop and the displays, in the order of their stored indices.
int PetCount();

// `pageCount` pages, named "page_0" on.
home::SwipeSnapPager& BuildHomePager(Node& parent, int pageCount);
Node& PagerPage(home::SwipeSnapPager& pager, int page);

// `playSongChallenge` is the home controller's launch, by the challenge's number (1 for the first card).
home::GridViewDemoScript_Home& BuildChallengeCardGrid(Node& parent, std::function<void(int)> playSongChallenge,
                                                      int cardCount = 18);
// Levels 1 to `levelCount` top down, opening on the player's current one; `playLevel` gets an open level's number.
home::GridViewComplexDemoScript_Home& BuildLevelGrid(Node& parent, std::function<void(int)> playLevel,
                                                     int levelCount = 50);

// The popup with the pet list; `onPetChosen` hears the new choice after it is stored.
home::ListViewLeftToRightDemoScript_PetShop& BuildPetShopPopup(MainScene& main, std::function<void(int)> onPetChosen);
// A tap on the pet calls `openShop`.
home::Character_Pet_Main_UI& BuildHomePetDisplay(Node& parent, std::function<void()> openShop);
home::Character_Pet_Game_UI& BuildGamePetDisplay(Node& parent);

// The journey from its last level at the top down to level 1, as its scroll requests count the entries; without
// a `levelCount` it has the journey's length that the hub stored ("LevelMap_levelMax").
home::DrawerCommandPanel& BuildJourneyDrawer(Node& parent, std::function<void(int)> playLevel, int levelCount = 0);
// A year's row and then its twelve months, `firstYear` first; `summary` tells what the player collected in a year
// (month 0) or a month, and a tap on a month calls `openMonth`.
inline constexpr int kCollectionRowsPerYear = 13;
home::DrawerCommandPanel& BuildCollectionDrawer(Node& parent, int firstYear, int lastYear,
                                                std::function<std::string(int year, int month)> summary,
                                                std::function<void(int year, int month)> openMonth);
// The player's own standing, when one is stored; an honest empty list otherwise.
home::DrawerCommandPanel& BuildLeaderboardDrawer(Node& parent);

}  // namespace zirra
