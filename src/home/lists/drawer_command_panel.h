#pragma once

// A panel that slides in from the right edge over the home screen and holds lists; its requests bring an entry
// of its first list into view, at once (a jump) or carried there smoothly. The named requests find the entry of
// the player's journey level, leaderboard rank or a collection year from the preference store.
//
// A request for an entry outside the first list does nothing.

#include <vector>

#include "engine/component.h"
#include "home/lists/list_scroller.h"

namespace zirra::home {

class DrawerCommandPanel : public Component {
public:
    std::vector<ListScroller> lists;
    // Seconds the panel takes to slide in or out.
    float slideSeconds = 0.25f;
    // A drawer that stands in a panel of its own is open from the start.
    bool startsOpen = true;

    void Open();
    void Close();
    void Toggle() { open_ ? Close() : Open(); }
    bool isOpen() const { return open_; }

    // The two movements every request ends in: false, and nothing moves, for an entry the first list lacks.
    bool JumpToItem(int index);
    bool SmoothScrollToItem(int index);

    void RequestScrollToSpecified_Rank_InitialShow();
    void RequestSmoothScrollToSpecified_Rank_Game_Initial();
    void RequestSmoothScrollToSpecified_Rank_Game_Final_0();
    void RequestSmoothScrollToSpecified_Rank_Game_Final();
    void RequestSmoothScrollToSpecified_Rank_Home_BottomMenu();
    void RequestSmoothScrollToSpecified_Rank_Home_Panel();
    void RequestScrollToSpecified_Level_Map_InitialShow();
    void RequestScrollToSpecified_Level_Map_Home_BottomMenu();
    void RequestSmoothScrollToSpecified_Level_Map_Home_BottomMenu();
    void RequestSmoothScrollToSpecified_Level_Map_Home_Panel();
    void RequestSmoothScrollToSpecified_Collection_Home_BottomMenu(int indexYear);
    void RequestScrollToSpecified_Collection_Home_BottomMenu(int indexYear);

protected:
    void Awake() override;

private:
    const ListScroller* FirstList() const;
    bool Fits(int index) const;
    Routine Slide(bool open);
    bool open_ = false;
    RoutineHandle sliding_;
};

}  // namespace zirra::home
