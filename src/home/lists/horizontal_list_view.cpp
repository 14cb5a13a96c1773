#include "home/lists/horizontal_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/lists/list_cell.h"
#include "home/lists/scroll_glide.h"
#include "platform/log.h"

namespace zirra::home {

HorizontalListView::HorizontalListView() = default;
HorizontalListView::~HorizontalListView() = default;

namespace {
ScrollView* ViewOf(const Component& c) {
    return c.node().Get<ScrollView>();
}
}  // namespace

void HorizontalListView::InitListView(int itemCount, OnGetItemByIndex onGetItem) {
    ScrollView* view = ViewOf(*this);
    if (!view || !view->content) {
        LogError("[HorizontalListView] {} needs a scroll view with a content", node().Path());
        return;
    }
    Node& content = *view->content;
    itemCount_ = std::max(0, itemCount);
    onGetItem_ = std::move(onGetItem);
    if (!pool_) {
        Vec2 size = itemSize;
        PoolTemplate make = [size, build = itemTemplate](Node& item) {
            item.SetAnchors({0, 0.5f}, {0, 0.5f});
            item.SetPivot({0, 0.5f});
            item.SetSize(size);
            item.Add<ListCell>();
            if (build) build(item);
        };
        pool_ = std::make_unique<ObjectPool>(world(), std::move(make), 0, &ObjectPool::CreatePoolContainer(content),
                                             PoolBehaviour::ObjectActive, "list_item");
        Ref<HorizontalListView> self(*this);
        scrolled_ = view->onValueChanged.Subscribe([self](Vec2) {
            if (HorizontalListView* list = self.get()) list->UpdateShown(false);
        });
    }
    for (auto& s : shown_)
        if (s.item) ObjectPool::ReturnObjectToPool(*s.item);
    shown_.clear();
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    const float width = paddingLeft + itemCount_ * itemSize.x + std::max(0, itemCount_ - 1) * spacing + paddingRight;
    content.SetSizeDelta({width, 0});
    content.SetAnchoredPosition({0, 0});
    UpdateShown(false);
}

void HorizontalListView::OnDestroy() {
    if (ScrollView* view = ViewOf(*this)) view->onValueChanged.Unsubscribe(scrolled_);
}

float HorizontalListView::Offset() const {
    ScrollView* view = ViewOf(*this);
    return view && view->content ? -view->content->anchoredPosition().x : 0;
}

float HorizontalListView::Room() const {
    ScrollView* view = ViewOf(*this);
    if (!view || !view->content) return 0;
    Node& viewport = view->viewport ? *view->viewport : node();
    return std::max(0.f, view->content->size().x - viewport.size().x);
}

void HorizontalListView::Bind(Node& item, int index) {
    item.SetAnchoredPosition({paddingLeft + index * Stride(), 0});
    item.SetName("item_" + std::to_string(index));  // a path of its own, for whoever looks at the screen
    auto* mark = item.Get<ListCell>();
    const bool ok = onGetItem_ && onGetItem_(item, index);
    if (mark) mark->itemIndex = ok ? index : -1;
    item.SetActive(ok);
}

void HorizontalListView::UpdateShown(bool rebind) {
    ScrollView* view = ViewOf(*this);
    if (!pool_ || !view || !view->content) return;
    Node& viewport = view->viewport ? *view->viewport : node();
    const float left = Offset() - paddingLeft, width = viewport.size().x;
    // Strictly inside, as the vertical lists count it: an item that only touches an edge is not shown.
    int first = int(std::floor(left / Stride()));
    if (left - first * Stride() >= itemSize.x) ++first;
    int last = int(std::ceil((left + width) / Stride())) - 1;
    first = std::max(first, 0);
    last = std::min(last, itemCount_ - 1);
    if (width <= 0) last = first - 1;

    std::erase_if(shown_, [&](const Shown& s) {
        if (s.item && s.index >= first && s.index <= last) return false;
        if (s.item) ObjectPool::ReturnObjectToPool(*s.item);
        return true;
    });
    for (auto& s : shown_)
        if (rebind) Bind(*s.item, s.index);
    for (int index = first; index <= last; ++index) {
        if (std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.index == index; })) continue;
        Node& item = pool_->GetObject(*view->content);
        shown_.push_back({index, Ref<Node>(item)});
        Bind(item, index);
    }
}

void HorizontalListView::RefreshAllShownItem() {
    UpdateShown(true);
}

void HorizontalListView::MovePanelToItemIndex(int index, float offset) {
    ScrollView* view = ViewOf(*this);
    if (!view || !view->content) return;
    if (auto* glide = node().Get<ScrollGlide>()) glide->Stop();
    const float x = std::clamp(paddingLeft + index * Stride() - offset, 0.f, Room());
    view->content->SetAnchoredPosition({-x, view->content->anchoredPosition().y});
    UpdateShown(false);
}

void HorizontalListView::GlidePanelToItemIndex(int index, float offset) {
    ScrollView* view = ViewOf(*this);
    if (!view || !view->content) return;
    auto* glide = node().Get<ScrollGlide>();
    if (!glide) glide = &node().Add<ScrollGlide>();
    const float x = std::clamp(paddingLeft + index * Stride() - offset, 0.f, Room());
    glide->GlideTo({-x, view->content->anchoredPosition().y});
}

Node* HorizontalListView::ShownCell(int index) const {
    for (auto& s : shown_)
        if (s.index == index && s.item && s.item->activeSelf()) return s.item.get();
    return nullptr;
}

}  // namespace zirra::home
