#include "home/lists/drawer_command_panel.h"

#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/world.h"
#include "home/lists/drawer_requests.h"

namespace zirra::home {

DrawerStanding ReadStanding(const Preferences* store, int levelMaxFallback) {
    DrawerStanding s;
    s.levelMax = levelMaxFallback;
    if (!store) return s;
    s.rank = store->GetInt("Leaderboard_rankForYou", s.rank);
    s.levelMax = store->GetInt("LevelMap_levelMax", levelMaxFallback);
    s.levelForYou = std::max(0, store->GetInt("LevelMap_levelForYou", 0));
    return s;
}

namespace {
// Off-screen to the right by the panel's own width.
float HiddenX(const Node& panel) {
    return panel.size().x;
}
}  // namespace

void DrawerCommandPanel::Awake() {
    open_ = startsOpen;
    if (!open_) {
        node().SetAnchoredPosition({HiddenX(node()), node().anchoredPosition().y});
        node().SetActive(false);
    }
}

void DrawerCommandPanel::Open() {
    if (open_) return;
    open_ = true;
    node().SetActive(true);
    StopRoutine(sliding_);
    sliding_ = StartRoutine(Slide(true));
}

void DrawerCommandPanel::Close() {
    if (!open_) return;
    open_ = false;
    StopRoutine(sliding_);
    sliding_ = StartRoutine(Slide(false));
}

Routine DrawerCommandPanel::Slide(bool open) {
    const float from = node().anchoredPosition().x, to = open ? 0 : HiddenX(node());
    const float steps = std::max(1.f, slideSeconds * 60);
    for (float i = 1; i <= steps; ++i) {
        const float t = i / steps, eased = 1 - (1 - t) * (1 - t) * (1 - t);
        node().SetAnchoredPosition({from + (to - from) * eased, node().anchoredPosition().y});
        co_await Seconds(slideSeconds / steps);
    }
    if (!open) node().SetActive(false);
}

const ListScroller* DrawerCommandPanel::FirstList() const {
    return lists.empty() ? nullptr : &lists.front();
}

bool DrawerCommandPanel::Fits(int index) const {
    const ListScroller* list = FirstList();
    return list && list->count && index >= 0 && index + 1 <= list->count();
}

bool DrawerCommandPanel::JumpToItem(int index) {
    if (!Fits(index) || !FirstList()->jump) return false;
    FirstList()->jump(index);
    return true;
}

bool DrawerCommandPanel::SmoothScrollToItem(int index) {
    if (!Fits(index) || !FirstList()->glide) return false;
    FirstList()->glide(index);
    return true;
}

namespace {
const Preferences* Store(const Component& c) {
    return c.world().services().Get<Preferences>();
}
}  // namespace

void DrawerCommandPanel::RequestScrollToSpecified_Rank_InitialShow() {
    JumpToItem(drawer_index::RankInitialShow(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Rank_Game_Initial() {
    JumpToItem(drawer_index::RankGameInitial(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Rank_Game_Final_0() {
    SmoothScrollToItem(drawer_index::RankNearPlayer(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Rank_Game_Final() {
    SmoothScrollToItem(drawer_index::RankNearPlayer(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Rank_Home_BottomMenu() {
    SmoothScrollToItem(drawer_index::RankNearPlayer(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Rank_Home_Panel() {
    SmoothScrollToItem(drawer_index::RankNearPlayer(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestScrollToSpecified_Level_Map_InitialShow() {
    JumpToItem(drawer_index::LevelMapInitialShow(ReadStanding(Store(*this), 200)));
}
void DrawerCommandPanel::RequestScrollToSpecified_Level_Map_Home_BottomMenu() {
    JumpToItem(drawer_index::LevelMapBottomMenuJump(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Level_Map_Home_BottomMenu() {
    SmoothScrollToItem(drawer_index::LevelMapBottomMenuGlide(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Level_Map_Home_Panel() {
    SmoothScrollToItem(drawer_index::LevelMapPanelGlide(ReadStanding(Store(*this))));
}
void DrawerCommandPanel::RequestSmoothScrollToSpecified_Collection_Home_BottomMenu(int indexYear) {
    SmoothScrollToItem(indexYear);
}
void DrawerCommandPanel::RequestScrollToSpecified_Collection_Home_BottomMenu(int indexYear) {
    JumpToItem(indexYear);
}

}  // namespace zirra::home
