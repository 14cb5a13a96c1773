#pragma once

// What the recycling and the expandable lists share: one empty placeholder per item, stacked from the content's
// top so that the content has its full height, and a pool of real rows that are put into the placeholders inside
// the viewport and taken back as soon as they leave it.
//
// The list stacks its placeholders itself, with `margins`, and keeps under the content only those that hold a row
// (or are changing height); the others wait, with their places, under an inactive sibling of the content. Each
// frame the engine walks the content's children, and a layout group would hash them all, so a list of ten
// thousand would otherwise cost a hundred times one of a hundred. The content should carry no layout group.
//
// Coordinates: C is the content's anchored y, the scroll offset (0 at the top, growing as the list scrolls down);
// a placeholder's anchored y is minus the depth of its centre below the content's top; h is its height and V the
// viewport's height. Placeholders are anchored at the top with their pivot at their vertical centre.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/world.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/ui_animation.h"

namespace zirra {

// Canvas units around and between the placeholders.
struct ListMargins {
    float top = 0, bottom = 0, spacing = 0;
};

template <class T, class Row>
class ListRows {
public:
    ListMargins margins;

    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;
    virtual ~ListRows() {
        if (listScrollRect_) listScrollRect_->onValueChanged.Unsubscribe(scrolled_);
    }

    // The size of a row as its template makes it; every placeholder starts at this size.
    Vec2 ListItemSize() const { return listItemSize_; }
    const std::vector<Ref<Node>>& listItemPlaceholders() const { return listItemPlaceholders_; }
    int topItemIndex() const { return topItemIndex_; }
    int bottomItemIndex() const { return bottomItemIndex_; }
    ObjectPool& listItemPool() { return *listItemPool_; }
    // The row in the placeholder of `index`, or none.
    Row* RowAt(int index) const {
        if (index < 0 || size_t(index) >= listItemPlaceholders_.size()) return nullptr;
        Node* placeholder = listItemPlaceholders_[size_t(index)].get();
        return placeholder && placeholder->childCount() == 1 ? placeholder->child(0).Get<Row>() : nullptr;
    }

    void OnListScrolled(Vec2) { UpdateList(false); }

    void UpdateList(bool reset) {
        if (reset) {
            topItemIndex_ = 0;
            bottomItemIndex_ = FillList(0, +1);
            return;
        }
        RecycleList();
        topItemIndex_ = FillList(topItemIndex_, -1);
        bottomItemIndex_ = FillList(bottomItemIndex_, +1);
    }

protected:
    // `items` is shared, not copied: the caller may change it and then refresh or update the list.
    ListRows(std::shared_ptr<const std::vector<T>> items, PoolTemplate rowTemplate, Vec2 rowSize, Node& content,
             ScrollView& scrollView)
        : dataObjects_(std::move(items)),
          listItemSize_(rowSize),
          listContainer_(&content),
          listScrollRect_(&scrollView) {
        Node& poolContainer = ObjectPool::CreatePoolContainer(content);
        Node* parent = content.parent();
        placeholderStore_ = parent ? &parent->AddChild("list_placeholders") : &poolContainer;
        placeholderStore_->SetActive(false);
        listItemPool_ = std::make_unique<ObjectPool>(content.world(), std::move(rowTemplate), 0, &poolContainer,
                                                     PoolBehaviour::ObjectActive, "list_row");
    }

    // The number of placeholders the walks may touch.
    virtual int Count() const = 0;
    virtual void AddListItem(int index, Node& placeholder, bool addingOnTop) = 0;
    virtual void Removed(Row& row) = 0;

    const std::vector<T>& Items() const {
        static const std::vector<T> none;
        return dataObjects_ ? *dataObjects_ : none;
    }
    const T* Item(int index) const {
        const auto& items = Items();
        return index >= 0 && size_t(index) < items.size() ? &items[size_t(index)] : nullptr;
    }

    void Subscribe() {
        if (!listScrollRect_) return;
        std::weak_ptr<const void> life = life_;
        scrolled_ = listScrollRect_->onValueChanged.Subscribe([this, life](Vec2 position) {
            if (!life.expired()) OnListScrolled(position);
        });
    }

    Node& NewPlaceholder() {
        Node& placeholder = placeholderStore_->AddChild("list_item");
        placeholder.SetAnchors({0.5f, 1}, {0.5f, 1});
        placeholder.SetSize(listItemSize_);
        listItemPlaceholders_.push_back(Ref<Node>(placeholder));
        return placeholder;
    }

    float ScrollOffset() const { return listContainer_ ? listContainer_->anchoredPosition().y : 0; }
    void SetScrollOffset(float c) {
        if (!listContainer_) return;
        listContainer_->SetAnchoredPosition({listContainer_->anchoredPosition().x, c});
    }
    float ViewportHeight() const {
        if (!listScrollRect_) return 0;
        Node* viewport = listScrollRect_->viewport ? listScrollRect_->viewport.get() : &listScrollRect_->node();
        return viewport->size().y;
    }
    // Stacks the placeholders in use from the top and gives the content their height.
    void RebuildLayout() {
        if (!listContainer_) return;
        float depth = margins.top;
        const int n = std::min(Count(), int(listItemPlaceholders_.size()));
        for (int i = 0; i < n; ++i) {
            Node* placeholder = listItemPlaceholders_[size_t(i)].get();
            if (!placeholder) continue;
            const float h = placeholder->size().y;
            placeholder->SetAnchoredPosition({0, -(depth + h / 2)});
            depth += h + (i + 1 < n ? margins.spacing : 0);
        }
        listContainer_->SetHeight(depth + margins.bottom);
    }
    Node* Placeholder(int index) const {
        return index >= 0 && size_t(index) < listItemPlaceholders_.size() ? listItemPlaceholders_[size_t(index)].get()
                                                                          : nullptr;
    }

    // Strictly inside: a placeholder whose edge only touches the viewport's edge is hidden.
    bool IsVisible(int index) const {
        Node* placeholder = Placeholder(index);
        if (!placeholder) return false;
        const float y = placeholder->anchoredPosition().y, h = placeholder->size().y;
        const float c = ScrollOffset();
        return c < h / 2 - y && -y - h / 2 < c + ViewportHeight();
    }

    // Walks from `start` by `step`, binding rows into visible empty placeholders, and stops at the first hidden
    // one; the last visible index walked, or `start` when it is hidden itself.
    int FillList(int start, int step) {
        int last = start;
        for (int index = start; index >= 0 && index < Count(); index += step) {
            if (!IsVisible(index)) break;
            Node& placeholder = *Placeholder(index);
            if (placeholder.childCount() == 0) AddListItem(index, placeholder, step < 0);
            last = index;
        }
        return last;
    }

    void RecycleList() {
        const int n = Count();
        for (; topItemIndex_ <= bottomItemIndex_ && topItemIndex_ < n; ++topItemIndex_) {
            if (IsVisible(topItemIndex_)) break;
            RemoveListItem(*Placeholder(topItemIndex_));
        }
        for (; bottomItemIndex_ >= topItemIndex_ && bottomItemIndex_ >= 0; --bottomItemIndex_) {
            if (bottomItemIndex_ >= n) continue;
            if (IsVisible(bottomItemIndex_)) break;
            RemoveListItem(*Placeholder(bottomItemIndex_));
        }
        if (topItemIndex_ <= bottomItemIndex_ || n == 0) return;
        // A fast scroll moved every row out of view: spread out again from the first visible placeholder found
        // on the side where the viewport now lies.
        const int anchor = std::clamp(topItemIndex_ < n ? topItemIndex_ : bottomItemIndex_, 0, n - 1);
        const bool below = ScrollOffset() > -Placeholder(anchor)->anchoredPosition().y;
        for (int index = anchor; index >= 0 && index < n; index += below ? 1 : -1)
            if (IsVisible(index)) {
                topItemIndex_ = bottomItemIndex_ = index;
                return;
            }
    }

    // A row from the pool, in the placeholder, which is shown while it holds it.
    Node& TakeRow(Node& placeholder, bool* created) {
        Show(placeholder);
        return listItemPool_->GetObject(placeholder, created);
    }
    // Under the content, keeping its place there.
    void Show(Node& placeholder) {
        if (listContainer_ && placeholder.parent() != listContainer_.get()) placeholder.SetParent(listContainer_.get());
    }
    // Gives the row in the placeholder back to the pool.
    void RemoveListItem(Node& placeholder) {
        if (placeholder.childCount() != 1) return;
        Node& row = placeholder.child(0);
        ObjectPool::ReturnObjectToPool(row);
        Park(placeholder);
        if (Row* item = row.Get<Row>()) Removed(*item);
    }
    // Puts an empty placeholder away, unless its height is still animating, which needs it active.
    void Park(Node& placeholder) {
        if (placeholder.childCount() != 0 || !placeholderStore_) return;
        for (UIAnimation* tween : placeholder.GetAll<UIAnimation>())
            if (tween->IsPlaying()) return;
        placeholder.SetParent(placeholderStore_.get());
    }
    void RemoveAllListItems() {
        for (auto& placeholder : listItemPlaceholders_)
            if (placeholder) RemoveListItem(*placeholder);
    }

    std::shared_ptr<const std::vector<T>> dataObjects_;
    Vec2 listItemSize_;
    Ref<Node> listContainer_;
    Ref<ScrollView> listScrollRect_;
    std::unique_ptr<ObjectPool> listItemPool_;
    std::vector<Ref<Node>> listItemPlaceholders_;
    Ref<Node> placeholderStore_;
    int topItemIndex_ = 0, bottomItemIndex_ = 0;
    // Watched by the callbacks and routines that may outlive the handler.
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);

private:
    SubscriptionId scrolled_ = 0;
};

}  // namespace zirra
