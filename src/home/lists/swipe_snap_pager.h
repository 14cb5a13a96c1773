#pragma once

// Pages side by side in a horizontal scroll view, one viewport wide each: the player swipes between them, or
// code selects one by index, and the view always comes to rest on a whole page. The pages are the children of
// the scroll view's content; the pager lays them out and keeps them one viewport wide as the window changes.
//
// A swipe that moved the pages by `swipeShare` of a page goes on to the neighbour on that side; a shorter one
// falls back to the page it started on. Each page clips what it shows, and the pointer, to its own rectangle.

#include <functional>

#include "engine/component.h"

namespace zirra {
class ScrollView;
}

namespace zirra::home {

class SwipeSnapPager : public Component {
public:
    float swipeShare = 0.15f;
    // Raised with the page the view is heading for whenever that changes.
    std::function<void(int)> onPageChanged;

    int PageCount() const;
    // The page the view rests on or is heading for.
    int currentPage() const { return page_; }
    // The page nearest the viewport's middle now, as the player drags.
    int CenteredPage() const;
    void SelectPage(int page, bool animate = true);
    void Next() { SelectPage(page_ + 1); }
    void Previous() { SelectPage(page_ - 1); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnRectChanged() override;

private:
    ScrollView* View() const;
    float PageWidth() const;
    void LayoutPages();
    void GoTo(int page, bool animate);

    int page_ = 0;
    bool wasDragging_ = false;
    float dragStartX_ = 0;
    float laidOutWidth_ = -1;
};

}  // namespace zirra::home
