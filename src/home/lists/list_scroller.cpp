/*
 * Builds the same three callables over either list view from one template, so both views must keep
 * the called methods under the same names.
 */
#include "home/lists/list_scroller.h"

#include "home/lists/horizontal_list_view.h"
#include "home/lists/recycling_grid_view.h"

namespace zirra::home {

namespace {
template <class View>
ListScroller Make(View& view) {
    // Each closure keeps its own copy of this reference and tests it at call time.
    Ref<View> ref(view);
    return {
        [ref] { return ref ? ref->ItemCount() : 0; },
        [ref](int index) {
            if (ref) ref->MovePanelToItemIndex(index);
        },
        [ref](int index) {
            if (ref) ref->GlidePanelToItemIndex(index);
        },
    };
}
}  // namespace

ListScroller ScrollerOf(RecyclingGridView& view) {
    return Make(view);
}
ListScroller ScrollerOf(HorizontalListView& view) {
    return Make(view);
}

}  // namespace zirra::home
