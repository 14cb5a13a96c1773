/*
 * Keeps page_ as the page to rest on and moves the content to match it. LayoutPages puts page i at
 * i widths from the content's left edge, so the content's x at rest is minus the page number times
 * the width. LateUpdate notices the end of a drag and picks a page from the distance moved. That
 * choice and SelectPage both go through GoTo, which clamps the page, moves the content and reports
 * a change.
 */
#include "home/lists/swipe_snap_pager.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/lists/scroll_glide.h"

namespace zirra::home {

ScrollView* SwipeSnapPager::View() const {
    return node().Get<ScrollView>();
}

float SwipeSnapPager::PageWidth() const {
    ScrollView* view = View();
    if (!view) return 0;
    Node& viewport = view->viewport ? *view->viewport : node();
    return viewport.size().x;
}

int SwipeSnapPager::PageCount() const {
    ScrollView* view = View();
    return view && view->content ? int(view->content->childCount()) : 0;
}

void SwipeSnapPager::Awake() {
    if (ScrollView* view = View()) {
        view->horizontal = true;
        view->vertical = false;
        view->inertia = false;
    }
    if (!node().Get<ScrollGlide>()) node().Add<ScrollGlide>().speed = 0.7f;
    WatchRect();
    LayoutPages();
}

void SwipeSnapPager::LayoutPages() {
    ScrollView* view = View();
    if (!view || !view->content) return;
    const float width = PageWidth();
    // Kept so that OnRectChanged lays the pages out again only when the width differs; the anchors
    // already stretch them to a new height.
    laidOutWidth_ = width;
    Node& content = *view->content;
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({width * PageCount(), 0});
    for (int i = 0; i < PageCount(); ++i) {
        Node& page = content.child(size_t(i));
        page.SetAnchors({0, 0}, {0, 1});
        page.SetPivot({0, 0.5f});
        page.SetSizeDelta({width, 0});
        page.SetAnchoredPosition({width * i, 0});
        // A page clips to itself, so a pointer over one page is never looked for in the others.
        if (!page.Get<RectMask>()) page.Add<RectMask>();
    }
    // Holds the current page through a resize: page 2 sits at -800 with a width of 400 and at
    // -1000 with 500.
    content.SetAnchoredPosition({-width * page_, 0});
}

void SwipeSnapPager::OnRectChanged() {
    if (PageWidth() != laidOutWidth_) LayoutPages();
}

int SwipeSnapPager::CenteredPage() const {
    ScrollView* view = View();
    const float width = PageWidth();
    if (!view || !view->content || width <= 0 || PageCount() == 0) return page_;
    // At x = -950 with a width of 400 the quotient is 2.375, so page 2 is nearest.
    return std::clamp(int(std::lround(-view->content->anchoredPosition().x / width)), 0, PageCount() - 1);
}

void SwipeSnapPager::SelectPage(int page, bool animate) {
    GoTo(page, animate);
}

void SwipeSnapPager::GoTo(int page, bool animate) {
    ScrollView* view = View();
    if (!view || !view->content || PageCount() == 0) return;
    page = std::clamp(page, 0, PageCount() - 1);
    const bool changed = page != page_;
    page_ = page;
    const Vec2 target{-PageWidth() * page, 0};
    if (auto* glide = node().Get<ScrollGlide>(); glide && animate) {
        glide->GlideTo(target);
    } else {
        if (glide) glide->Stop();
        view->StopMovement();
        view->content->SetAnchoredPosition(target);
    }
    // Raised last, when page_ is set and the move is under way, so a handler reads the new page;
    // falling back to the same page raises nothing.
    if (changed && onPageChanged) onPageChanged(page_);
}

void SwipeSnapPager::LateUpdate() {
    ScrollView* view = View();
    if (!view || !view->content) return;
    const bool dragging = view->dragging();
    const float x = view->content->anchoredPosition().x;
    if (dragging && !wasDragging_) dragStartX_ = x;
    if (!dragging && wasDragging_) {
        // Pages move left (x falls) as the player swipes towards the next one.
        const float moved = (dragStartX_ - x) / std::max(1.f, PageWidth());
        // With a width of 400 and the default share, a drag of 40 is 0.1 of a page and returns to
        // page_; 70 is 0.175, which rounds to 0 and is raised to one page; 640 is 1.6 and goes two
        // pages.
        int target = page_;
        if (moved > swipeShare)
            target = page_ + std::max(1, int(std::lround(moved)));
        else if (moved < -swipeShare)
            target = page_ - std::max(1, int(std::lround(-moved)));
        GoTo(target, true);
    }
    wasDragging_ = dragging;
}

}  // namespace zirra::home
