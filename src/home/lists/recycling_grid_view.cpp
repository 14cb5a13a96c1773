/*
 * Turns an item count into lines of cells and lets the recycling list pool and refill those lines.
 * InitGridView gives the list a template for a line; GridLine makes the line's cells in
 * Initialize, and its Setup passes the line to FillLine, which asks the controller's callback cell
 * by cell. InitGridView must come first: until it has made lines_, new counts, moves and refreshes
 * do nothing. Jumps and glides share OffsetForLine, so both aim at the same place.
 */
#include "home/lists/recycling_grid_view.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/list/recyclable_list.h"
#include "home/lists/list_cell.h"
#include "home/lists/scroll_glide.h"
#include "platform/log.h"

namespace zirra::home {

namespace {
// A list row of the grid: the line's number.
struct GridLineData {
    int row = 0;
};
}  // namespace

// One line of cells; its cells are made with it and follow it through the pool.
class GridLine : public RecyclableListItem<GridLineData> {
public:
    Ref<RecyclingGridView> grid;
    void Initialize(const GridLineData&) override {
        RecyclingGridView* view = grid.get();
        if (!view) return;
        for (int c = 0; c < view->columns; ++c) {
            Node& cell = node().AddChild("cell_" + std::to_string(c));
            // Centres the cells on the line: with 3 columns, a cell width of 200 and spacing 10, x
            // is -210, 0 and 210.
            const float x = (c - (view->columns - 1) / 2.f) * (view->cellSize.x + view->columnSpacing);
            cell.SetSize(view->cellSize);
            cell.SetAnchoredPosition({x, 0});
            cell.Add<ListCell>();
            if (view->itemTemplate) view->itemTemplate(cell);
        }
    }
    void Setup(const GridLineData& line) override {
        if (RecyclingGridView* view = grid.get()) view->FillLine(node(), line.row);
    }
    // A removed line shows nothing, so its cells give up their indices and can't be taken for the
    // items they showed.
    void Removed() override {
        for (auto& cell : node().children())
            if (auto* mark = cell->Get<ListCell>()) mark->itemIndex = -1;
    }
};

class RecyclingGridView::Lines : public RecyclableListHandler<GridLineData> {
public:
    using RecyclableListHandler::RecyclableListHandler;
    void JumpTo(float offset) {
        SetScrollOffset(offset);
        UpdateList(false);
    }
    float ContentHeight() const { return listContainer_ ? listContainer_->size().y : 0; }
    float Viewport() const { return ViewportHeight(); }
};

// Defined here, where Lines is complete, because a unique_ptr can't destroy a type that is only
// declared.
RecyclingGridView::RecyclingGridView() = default;
RecyclingGridView::~RecyclingGridView() = default;

namespace {
std::shared_ptr<std::vector<GridLineData>> LinesOf(int count) {
    auto lines = std::make_shared<std::vector<GridLineData>>();
    for (int i = 0; i < count; ++i) lines->push_back({i});
    return lines;
}
}  // namespace

void RecyclingGridView::InitGridView(int itemCount, OnGetItemByRowColumn onGetItem) {
    auto* view = node().Get<ScrollView>();
    if (!view || !view->content || columns < 1) {
        LogError("[RecyclingGridView] {} needs a scroll view with a content and at least one column", node().Path());
        return;
    }
    // Set before LinesOf is called below, since LineCount reads it; a negative count becomes 0.
    itemCount_ = std::max(0, itemCount);
    onGetItem_ = std::move(onGetItem);
    const Vec2 lineSize{columns * cellSize.x + (columns - 1) * columnSpacing, cellSize.y};
    Ref<RecyclingGridView> self(*this);
    PoolTemplate lineTemplate = [self, lineSize](Node& line) {
        line.SetSize(lineSize);
        line.Add<Button>();  // the list row's click, which no graphic of a line takes: cells have their own
        line.Add<GridLine>().grid = self;
    };
    lines_ = std::make_unique<Lines>(LinesOf(LineCount()), std::move(lineTemplate), lineSize, *view->content, *view);
    lines_->margins = margins;
    lines_->Setup();
}

void RecyclingGridView::SetListItemCount(int itemCount) {
    if (!lines_) return;
    itemCount_ = std::max(0, itemCount);
    lines_->UpdateDataObjects(LinesOf(LineCount()));
}

void RecyclingGridView::FillLine(Node& line, int row) {
    for (int c = 0; c < int(line.childCount()); ++c) {
        Node& cell = line.child(size_t(c));
        auto* mark = cell.Get<ListCell>();
        if (!mark) continue;
        const int index = row * columns + c;
        const bool shown = index < itemCount_ && onGetItem_ && onGetItem_(cell, index, row, c);
        mark->itemIndex = shown ? index : -1;
        cell.SetActive(shown);
    }
}

float RecyclingGridView::OffsetForLine(int line, float offset) const {
    if (!lines_) return 0;
    // The inner max keeps the range valid in an empty grid, where LineCount() - 1 is -1.
    line = std::clamp(line, 0, std::max(0, LineCount() - 1));
    const float top = margins.top + float(line) * (cellSize.y + margins.spacing);
    const float room = std::max(0.f, lines_->ContentHeight() - lines_->Viewport());
    return std::clamp(top - offset, 0.f, room);
}

void RecyclingGridView::MovePanelToItemIndex(int index, float offset, float) {
    if (!lines_ || columns < 1) return;
    // A glide still running would pull the content on to its own target at its next Update.
    if (auto* glide = node().Get<ScrollGlide>()) glide->Stop();
    lines_->JumpTo(OffsetForLine(index / columns, offset));
}

void RecyclingGridView::GlidePanelToItemIndex(int index, float offset) {
    if (!lines_ || columns < 1) return;
    auto* view = node().Get<ScrollView>();
    auto* glide = node().Get<ScrollGlide>();
    if (!glide) glide = &node().Add<ScrollGlide>();
    // The current x is also the target x, so the glide moves the content only vertically.
    glide->GlideTo({view->content->anchoredPosition().x, OffsetForLine(index / columns, offset)});
}

void RecyclingGridView::RefreshAllShownItem() {
    if (lines_) lines_->Refresh();
}

Node* RecyclingGridView::ShownCell(int index) const {
    if (!lines_ || columns < 1 || index < 0 || index >= itemCount_) return nullptr;
    RecyclableListItem<GridLineData>* line = lines_->RowAt(index / columns);
    if (!line) return nullptr;
    Node& cell = line->node().child(size_t(index % columns));
    // A cell that FillLine hid holds no item, so it counts as none.
    return cell.activeSelf() ? &cell : nullptr;
}

}  // namespace zirra::home
