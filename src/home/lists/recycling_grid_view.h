#pragma once

// A vertical grid of equal cells, `columns` to a line, that makes cell objects only for the lines on screen and
// reuses them as the view scrolls. It stands on the scroll view of its own node and on the framework's
// recycling list, one list row per line of the grid; a one-column grid is a plain recycling list.
//
// The controller hands in a callback that fills a cell for an item (index, line and column); it returns false
// for an index it has no item for, and that cell stays hidden. Every cell carries a ListCell.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "framework/list/list_rows.h"
#include "framework/pool/object_pool.h"

namespace zirra::home {

class RecyclingGridView : public Component {
public:
    using OnGetItemByRowColumn = std::function<bool(Node& cell, int index, int row, int column)>;

    int columns = 1;
    Vec2 cellSize{200, 200};
    // Canvas units between two cells of a line.
    float columnSpacing = 0;
    // Around the grid and between its lines.
    ListMargins margins;
    // Builds one cell; the view gives it its size and a ListCell.
    PoolTemplate itemTemplate;

    RecyclingGridView();
    ~RecyclingGridView() override;

    // Shows `itemCount` items from the top. Needs the ScrollView of this node, with its content.
    void InitGridView(int itemCount, OnGetItemByRowColumn onGetItem);
    // A new count, shown from the top.
    void SetListItemCount(int itemCount);
    int ItemCount() const { return itemCount_; }
    int LineCount() const { return columns > 0 ? (itemCount_ + columns - 1) / columns : 0; }

    // Puts the line of `index` into view at once, `offset` canvas units below the viewport's top; the second
    // offset moves it across, which a vertical grid has no use for.
    void MovePanelToItemIndex(int index, float offset = 0, float offsetAcross = 0);
    // The same, carried there smoothly.
    void GlidePanelToItemIndex(int index, float offset = 0);
    // Fills every shown cell again, for item state that changed.
    void RefreshAllShownItem();

    // The cell that shows `index` now, or none.
    Node* ShownCell(int index) const;
    // The scroll offset (0 at the top) that shows `line` `offset` units below the viewport's top, kept within
    // the content.
    float OffsetForLine(int line, float offset) const;

private:
    class Lines;
    friend class GridLine;
    void FillLine(Node& line, int row);

    int itemCount_ = 0;
    OnGetItemByRowColumn onGetItem_;
    std::unique_ptr<Lines> lines_;
};

}  // namespace zirra::home
