#pragma once

// The recycling list with rows that grow in place to show more (a pack row opening into its levels). At most one
// row is expanded: expanding one collapses the other, the heights animate, the list scrolls the expanded row to
// the middle of the viewport, and the player cannot scroll while that runs.

#include <memory>

#include "engine/component.h"
#include "framework/list/list_rows.h"
#include "framework/routine_starter.h"

namespace zirra {

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public Component {
public:
    int Index = 0;
    bool IsExpanded = false;
    Node& RectT() const { return this->node(); }
    // None once the handler is gone.
    ExpandableListHandler<T>* Handler() const { return handlerLife_.expired() ? nullptr : handler_; }

    // Once, when the row object is made.
    virtual void Initialize(const T& item) = 0;
    // At every binding.
    virtual void Setup(const T& item, bool isExpanded) = 0;
    // When its collapse animation ends.
    virtual void Collapsed() = 0;
    // After it went back to the pool.
    virtual void Removed() = 0;
    // When the list scrolled to it on request.
    virtual void ItemClicked() = 0;

    // Grows this row by `extraHeight` canvas units.
    void Expand(float extraHeight) {
        if (auto* handler = Handler()) handler->ExpandListItem(Index, extraHeight);
    }
    void Collapse() {
        if (auto* handler = Handler()) handler->CollapseListItem(Index, false);
    }

private:
    friend class ExpandableListHandler<T>;
    ExpandableListHandler<T>* handler_ = nullptr;
    std::weak_ptr<const void> handlerLife_;
};

template <class T>
class ExpandableListHandler : public ListRows<T, ExpandableListItem<T>> {
    using Base = ListRows<T, ExpandableListItem<T>>;
    using Row = ExpandableListItem<T>;

public:
    // `expandAnimDuration`: seconds of every expand, collapse and scroll animation.
    ExpandableListHandler(std::shared_ptr<const std::vector<T>> items, PoolTemplate rowTemplate, Vec2 rowSize,
                          Node& content, ScrollView& scrollView, float expandAnimDuration)
        : Base(std::move(items), std::move(rowTemplate), rowSize, content, scrollView),
          expandAnimDuration(expandAnimDuration) {}

    float expandAnimDuration;
    // Raised once per new row object.
    std::function<void(Row&)> OnItemCreated;

    bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
    int expandedItemIndex() const { return expandedItemIndex_; }
    float expandedHeight() const { return expandedHeight_; }

    // Once per handler.
    void Setup() {
        this->Subscribe();
        for (size_t i = 0; i < this->Items().size(); ++i) this->NewPlaceholder();
        this->RebuildLayout();
        Reset();
    }
    // Back to the top with every row collapsed at once; a running animation is left alone.
    void Reset() {
        this->SetScrollOffset(0);
        for (auto& placeholder : this->listItemPlaceholders_) {
            if (!placeholder) continue;
            this->RemoveListItem(*placeholder);
            placeholder->SetSize(this->ListItemSize());
        }
        this->RebuildLayout();
        expandedItemIndex_ = -1;
        this->topItemIndex_ = 0;
        this->bottomItemIndex_ = this->FillList(0, +1);
    }
    void Refresh() {
        for (int i = this->topItemIndex_; i <= this->bottomItemIndex_; ++i)
            if (Row* row = this->RowAt(i); row && this->Item(i)) {
                row->IsExpanded = i == expandedItemIndex_;
                row->Setup(*this->Item(i), row->IsExpanded);
            }
    }

    void ExpandListItem(int index, float extraHeight) {
        Node* placeholder = this->Placeholder(index);
        if (isExpandingOrCollapsing_ || !placeholder) return;
        if (expandedItemIndex_ != -1) CollapseListItem(expandedItemIndex_, true);
        isExpandingOrCollapsing_ = true;
        const float height = RowHeight() + extraHeight;
        // Worked out while the expanded index still names the row that collapses.
        ScrollToMiddle(*placeholder, height, index, true);
        expandedItemIndex_ = index;
        expandedHeight_ = height;
        this->Show(*placeholder);  // its tween runs only while it is active
        UIAnimation& grow = UIAnimation::Height(*placeholder, placeholder->size().y, height, expandAnimDuration);
        grow.ClearFinishedCallbacks();
        std::weak_ptr<const void> life = this->life_;
        grow.AddFinishedCallback([this, life](Node& grown) {
            if (!life.expired()) this->Park(grown);
        });
        LockScroll();
        grow.AddFinishedCallback(Unlocker());
        PlayAnimation(grow);
        StartWhileAnimating();
        if (Row* row = this->RowAt(index)) row->IsExpanded = true;
    }

    // `isExpandingNewItem`: on behalf of an expansion that does its own scroll and lock.
    void CollapseListItem(int index, bool isExpandingNewItem) {
        Node* placeholder = this->Placeholder(index);
        if (isExpandingOrCollapsing_ || index != expandedItemIndex_ || !placeholder) return;
        isExpandingOrCollapsing_ = true;
        this->Show(*placeholder);
        UIAnimation& shrink = UIAnimation::Height(*placeholder, placeholder->size().y, RowHeight(), expandAnimDuration);
        shrink.ClearFinishedCallbacks();
        Ref<Node> held(*placeholder);
        std::weak_ptr<const void> life = this->life_;
        shrink.AddFinishedCallback([this, life, held](Node&) {
            if (!held) return;
            if (held->childCount() == 1)
                if (Row* row = held->child(0).template Get<Row>()) row->Collapsed();
            if (!life.expired()) this->Park(*held);
        });
        if (!isExpandingNewItem) {
            ScrollToMiddle(*placeholder, RowHeight(), index, true);
            expandedItemIndex_ = -1;
            LockScroll();
            shrink.AddFinishedCallback(Unlocker());
            StartWhileAnimating();
        }
        PlayAnimation(shrink);
        if (Row* row = this->RowAt(index)) row->IsExpanded = false;
    }

    // Centres the row at its collapsed height at once, then tells it that it was picked.
    void ScrollToMiddle(int index) {
        Node* placeholder = this->Placeholder(index);
        if (!placeholder) return;
        ScrollToMiddle(*placeholder, RowHeight(), index, false);
        this->UpdateList(false);
        if (Row* row = this->RowAt(index)) row->ItemClicked();
    }

    // The scroll that brings the placeholder, once `height` tall, to the middle of the viewport; its top edge
    // stays where it is while its height changes.
    void ScrollToMiddle(Node& placeholder, float height, int index, bool animate) {
        const float c = this->ScrollOffset(), v = this->ViewportHeight();
        const float top = -placeholder.anchoredPosition().y - placeholder.size().y / 2;
        float depth = top + height / 2;
        // An expanded row above will collapse.
        if (expandedItemIndex_ != -1 && expandedItemIndex_ < index) depth -= expandedHeight_ - RowHeight();
        float e = depth - (c + v / 2);
        // Taller than the viewport: its top edge goes to the viewport's top instead.
        if (height > v) e -= (height - v) / 2;
        if (e > 0) {
            const float contentHeight = this->listContainer_ ? this->listContainer_->size().y : 0;
            const float end = expandedItemIndex_ == -1 ? contentHeight + height - RowHeight() : contentHeight;
            e = std::min(e, end - c - v);
        } else if (e < 0 && c < -e) {
            e = -c;  // never past the top
        }
        const float target = c + e;
        if (!animate || !this->listContainer_) return this->SetScrollOffset(target);
        UIAnimation& scroll = UIAnimation::PositionY(*this->listContainer_, target, expandAnimDuration);
        scroll.ClearFinishedCallbacks();
        PlayAnimation(scroll);
    }

protected:
    int Count() const override { return int(this->listItemPlaceholders_.size()); }

    void AddListItem(int index, Node& placeholder, bool addingOnTop) override {
        bool created = false;
        Node& object = this->TakeRow(placeholder, &created);
        SetPlaceholderSize(index, placeholder, addingOnTop);
        object.SetAnchors({0, 0}, {1, 1});
        object.SetOffsets({0, 0}, {0, 0});
        Row* row = object.Get<Row>();
        const T* item = this->Item(index);
        if (!row || !item) return;
        row->Index = index;
        row->handler_ = this;
        row->handlerLife_ = this->life_;
        if (created) {
            if (OnItemCreated) OnItemCreated(*row);
            row->Initialize(*item);
        }
        row->IsExpanded = index == expandedItemIndex_;
        row->Setup(*item, row->IsExpanded);
    }

    void Removed(Row& row) override { row.Removed(); }

private:
    float RowHeight() const { return this->ListItemSize().y; }

    // A row bound above the visible ones moves the content by its change of height, so those do not jump.
    void SetPlaceholderSize(int index, Node& placeholder, bool addingOnTop) {
        const float height = index == expandedItemIndex_ ? expandedHeight_ : RowHeight();
        if (height == placeholder.size().y) return;
        if (addingOnTop) this->SetScrollOffset(this->ScrollOffset() + height - placeholder.size().y);
        placeholder.SetHeight(height);
        this->RebuildLayout();
    }

    void LockScroll() {
        if (!this->listScrollRect_) return;
        this->listScrollRect_->StopMovement();
        this->listScrollRect_->SetEnabled(false);
    }
    UIAnimation::FinishedCallback Unlocker() {
        std::weak_ptr<const void> life = this->life_;
        return [this, life](Node&) {
            if (life.expired()) return;
            if (this->listScrollRect_) this->listScrollRect_->SetEnabled(true);
            isExpandingOrCollapsing_ = false;
        };
    }
    static void PlayAnimation(UIAnimation& tween) {
        tween.style = UIAnimation::Style::EaseOut;
        tween.startOnFirstFrame = true;
        tween.Play();
    }

    void StartWhileAnimating() {
        if (this->listContainer_)
            RoutineStarter::StartRoutine(this->listContainer_->world(), WhileAnimating(this->life_));
    }
    // Rows are restacked, recycled and bound once a frame while placeholders change height and the content
    // scrolls.
    Routine WhileAnimating(std::weak_ptr<const void> life) {
        while (!life.expired() && isExpandingOrCollapsing_) {
            co_await EndOfFrame();
            if (life.expired()) co_return;
            this->RebuildLayout();
            this->UpdateList(false);
        }
    }

    int expandedItemIndex_ = -1;
    float expandedHeight_ = 0;
    bool isExpandingOrCollapsing_ = false;
};

}  // namespace zirra
