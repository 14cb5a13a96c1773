#pragma once

// A long vertical list in a scroll view that makes row objects only for the rows on screen. Every item has an
// empty placeholder of the row's size, so the content has its full height and the scroll bar behaves as for a
// full list; a pooled row is put into a placeholder only while that placeholder is inside the viewport. The
// handler is a plain object owned by the screen that shows the list.

#include <any>
#include <functional>

#include "framework/list/list_rows.h"
#include "framework/ui/clickable_list_item.h"

namespace zirra {

template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    // Once, when the row object is made.
    virtual void Initialize(const T& item) = 0;
    // Every time the row is bound to an item.
    virtual void Setup(const T& item) = 0;
    // After the row went back to the pool.
    virtual void Removed() = 0;
};

template <class T>
class RecyclableListHandler : public ListRows<T, RecyclableListItem<T>> {
    using Base = ListRows<T, RecyclableListItem<T>>;

public:
    // `rowTemplate` builds a node with a RecyclableListItem<T> of `rowSize`; `content` is the scroll view's
    // content.
    RecyclableListHandler(std::shared_ptr<const std::vector<T>> items, PoolTemplate rowTemplate, Vec2 rowSize,
                          Node& content, ScrollView& scrollView)
        : Base(std::move(items), std::move(rowTemplate), rowSize, content, scrollView) {}

    // Raised once per new row object.
    std::function<void(RecyclableListItem<T>&)> OnListItemCreated;
    std::function<void(const T&)> OnListItemClicked;

    // Once per handler.
    void Setup() {
        this->Subscribe();
        SyncPlaceholdersObjects();
        this->RebuildLayout();
        Reset();
    }
    void UpdateDataObjects(std::shared_ptr<const std::vector<T>> items) {
        this->dataObjects_ = std::move(items);
        SyncPlaceholdersObjects();
        Reset();
    }
    // Back to the top, rebuilt from there.
    void Reset() {
        this->SetScrollOffset(0);
        this->RemoveAllListItems();
        this->RebuildLayout();
        this->topItemIndex_ = 0;
        this->bottomItemIndex_ = this->FillList(0, +1);
    }
    // Rows show changed item state without being rebuilt.
    void Refresh() {
        for (int i = this->topItemIndex_; i <= this->bottomItemIndex_; ++i)
            if (auto* row = this->RowAt(i); row && this->Item(i)) row->Setup(*this->Item(i));
    }
    void OnItemClicked(int, const std::any& data) {
        if (!OnListItemClicked) return;
        if (const T* item = std::any_cast<T>(&data)) OnListItemClicked(*item);
    }

protected:
    int Count() const override { return int(this->Items().size()); }

    void AddListItem(int index, Node& placeholder, bool) override {
        bool created = false;
        Node& object = this->TakeRow(placeholder, &created);
        auto* row = object.Get<RecyclableListItem<T>>();
        const T* item = this->Item(index);
        if (!row || !item) return;
        row->Index = index;
        if (OnListItemClicked) {
            row->Data = *item;
            std::weak_ptr<const void> life = this->life_;
            row->OnListItemClicked = [this, life](int i, const std::any& data) {
                if (!life.expired()) OnItemClicked(i, data);
            };
        }
        if (created) {
            if (OnListItemCreated) OnListItemCreated(*row);
            row->Initialize(*item);
        }
        row->Setup(*item);
    }

    void Removed(RecyclableListItem<T>& row) override { row.Removed(); }

private:
    // Surplus placeholders stay, out of the stack, for a longer list later.
    void SyncPlaceholdersObjects() {
        while (this->listItemPlaceholders_.size() < this->Items().size()) this->NewPlaceholder();
    }
};

}  // namespace zirra
