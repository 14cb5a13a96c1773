#pragma once

// What a drawer or a control panel needs of a list: its length, and its two ways of bringing an entry into view.
// Made from either list view; each call does nothing once the view is gone.

#include <functional>

namespace zirra::home {

class HorizontalListView;
class RecyclingGridView;

struct ListScroller {
    std::function<int()> count;
    std::function<void(int)> jump, glide;
};

ListScroller ScrollerOf(RecyclingGridView& view);
ListScroller ScrollerOf(HorizontalListView& view);

}  // namespace zirra::home
