#pragma once

// A list that runs from left to right and makes item objects only for the items on screen, taking them from a
// pool and giving back those that scroll out. It stands on the scroll view of its own node, whose content it
// sizes; items are of one size. The controller's callback fills an item for an index and returns false when it
// has none for it. Every item carries a ListCell.

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "framework/pool/object_pool.h"

namespace zirra::home {

class HorizontalListView : public Component {
public:
    using OnGetItemByIndex = std::function<bool(Node& item, int index)>;

    Vec2 itemSize{300, 400};
    // Canvas units before the first item, between two and after the last.
    float paddingLeft = 0, spacing = 0, paddingRight = 0;
    PoolTemplate itemTemplate;

    HorizontalListView();
    ~HorizontalListView() override;

    // Shows `itemCount` items from the left. Needs the ScrollView of this node, with its content.
    void InitListView(int itemCount, OnGetItemByIndex onGetItem);
    int ItemCount() const { return itemCount_; }
    void RefreshAllShownItem();
    // Puts `index` at the viewport's left edge, plus `offset`, at once or carried there smoothly.
    void MovePanelToItemIndex(int index, float offset = 0);
    void GlidePanelToItemIndex(int index, float offset = 0);
    Node* ShownCell(int index) const;
    // The number of item objects made so far: those shown and those waiting in the pool.
    size_t madeCount() const { return pool_ ? pool_->size() : 0; }

protected:
    void OnDestroy() override;

private:
    struct Shown {
        int index;
        Ref<Node> item;
    };
    float Stride() const { return itemSize.x + spacing; }
    float Offset() const;
    float Room() const;
    void UpdateShown(bool rebind);
    void Bind(Node& item, int index);

    int itemCount_ = 0;
    OnGetItemByIndex onGetItem_;
    std::unique_ptr<ObjectPool> pool_;
    std::vector<Shown> shown_;
    SubscriptionId scrolled_ = 0;
};

}  // namespace zirra::home
