/*
 * Shows one page of a set at a time by switching nodes on and off. SwitchPages returns a handler
 * that keeps the page list and a Ref to the control, so it can outlive both the control and the
 * pages.
 */
#include "scenes/idle/tab_control.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"

namespace zirra {

void TabControl::ShowObject(Node& object) {
    object.SetActive(true);
}

void TabControl::HideObject(Node& object) {
    object.SetActive(false);
}

void TabControl::ShowCanvas(Canvas& canvas) {
    canvas.SetEnabled(true);
}

void TabControl::HideCanvas(Canvas& canvas) {
    canvas.SetEnabled(false);
}

std::function<void(int)> SwitchPages(Node& at, std::vector<Ref<Node>> pages) {
    // Reuses a control already on the node, so several sets of pages can share one.
    TabControl* existing = at.Get<TabControl>();
    Ref<TabControl> control = existing ? *existing : at.Add<TabControl>();
    return [control, pages = std::move(pages)](int index) {
        TabControl* tabs = control.get();
        if (!tabs) return;
        // Hidden first, so that no two pages show in between.
        for (size_t i = 0; i < pages.size(); ++i)
            if (Node* page = pages[i].get(); page && int(i) != index) tabs->HideObject(*page);
        // An index outside the list leaves every page hidden: with three pages, 1 hides 0 and 2
        // and shows 1, while -1 hides all three.
        if (index >= 0 && size_t(index) < pages.size())
            if (Node* page = pages[size_t(index)].get()) tabs->ShowObject(*page);
    };
}

}  // namespace zirra
