/*
 * Turns the record's board into pooled letter tiles and keeps grid_ as the map of which tile
 * stands on which cell. Pointer events pass through DragSelection, whose steps are painted on the
 * tiles, and the release hands the finished word to OnWordSelected. The owner answers through the
 * Notify methods, which move or remove tiles but leave the record's board unchanged. Each counted
 * move raises numTilesMoving_ and lowers it on landing; that count blocks input and holds back the
 * routines that must wait for tiles to settle. Initialize has to run before Setup, since it makes
 * the container and the pool.
 */
#include "wordblocks/views/grid_handler.h"

#include <algorithm>
#include <map>

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"
#include "wordblocks/views/letter_tile.h"

namespace zirra::wordblocks {

void GridHandler::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    // The whole rectangle takes the pointer, blank cells and the room around the tiles included.
    if (!node().Get<Graphic>()) node().Add<Image>().SetColor(colors::Clear);
    Node& container = node().AddChild("grid_container");
    container.Stretch();
    gridContainer_ = container;
    // tileSize and letterTilePrefab are read when a tile is built, not copied here, so both must
    // be set before the pool builds its first one.
    PoolTemplate make = [this](Node& tile) {
        tile.SetSize(tileSize);
        if (letterTilePrefab) letterTilePrefab(tile);
    };
    letterTilePool_ = std::make_unique<ObjectPool>(world(), make, 15, &container, PoolBehaviour::GroupAlpha, "tile");
}

// The pointer handlers dereference record_->boardData right after this check, so the board test
// must stay part of it. An unset acceptsInput counts as consent.
bool GridHandler::TakesInput() const {
    return record_ && record_->boardData && numTilesMoving_ == 0 && (!acceptsInput || acceptsInput());
}

Vec2 GridHandler::LocalPoint(const PointerEvent& e) const {
    return gridContainer_ ? Apply(gridContainer_->WorldToLocal(), e.position) : Vec2{0, 0};
}

GridGeometry GridHandler::Geometry() const {
    return {activeTileSize_, rows(), cols(), gridContainer_ ? gridContainer_->size().y : 0};
}

Vec2 GridHandler::GetCellPosition(int row, int col) const {
    return wordblocks::GetCellPosition(row, col, activeTileSize_, cols(), Geometry().height);
}

// Null means either a cell outside the grid or a blank one, so callers can pass unchecked
// positions and need only test the result.
GridLetterTile* GridHandler::TileAt(CellPos cell) const {
    if (cell.row < 0 || cell.row >= rows() || cell.col < 0 || cell.col >= cols()) return nullptr;
    return grid_[size_t(cell.row)][size_t(cell.col)].get();
}

// Cells without a tile are skipped, so the result can be shorter than positions and its indexes
// need not match.
std::vector<GridLetterTile*> GridHandler::GetLetterTiles(const std::vector<CellPos>& positions) const {
    std::vector<GridLetterTile*> tiles;
    for (const CellPos& cell : positions)
        if (GridLetterTile* tile = TileAt(cell)) tiles.push_back(tile);
    return tiles;
}

void GridHandler::Sound(const char* id) const {
    if (playSound) playSound(id);
}

// --- Laying out ---

void GridHandler::Clear() {
    selection_.Clear();
    pointerTaken_ = false;
    // A routine still waiting for tiles to land would see the count drop to zero below and play
    // its moves on the next board.
    StopAllRoutines();
    numTilesMoving_ = 0;
    if (letterTilePool_) letterTilePool_->ReturnAllObjectsToPool();
    grid_.clear();
    record_.reset();
}

void GridHandler::Setup(std::shared_ptr<LevelSaveData> record) {
    Clear();
    record_ = std::move(record);
    SetupGrid(true);
    // This needs the word list, so SetSelectableWords has to come before Setup for saved hints to
    // show at once.
    UpdateTileHints(false);
}

GridLetterTile& GridHandler::TakeTile(char letter, CellPos cell) {
    Node& node = letterTilePool_->GetObject(*gridContainer_);
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetSize(tileSize);
    node.SetRotation(0);
    // The node keeps its template size and is scaled to fit instead: an active size of 75 on a 150
    // by 150 tile gives 0.5.
    const float s = std::min(activeTileSize_ / tileSize.x, activeTileSize_ / tileSize.y);
    node.SetScale(s);
    node.SetAnchoredPosition(GetCellPosition(cell.row, cell.col));
    GridLetterTile& tile = *node.Get<GridLetterTile>();
    // A reused node may still carry animations from its last use, which would pull it away from
    // the place just set.
    UIAnimation::DestroyAllAnimations(node);
    tile.Setup(letter);
    grid_[size_t(cell.row)][size_t(cell.col)] = tile;
    return tile;
}

void GridHandler::SetupGrid(bool dropIn) {
    if (letterTilePool_) letterTilePool_->ReturnAllObjectsToPool();
    grid_.clear();
    if (!record_ || !record_->boardData || !gridContainer_) return;
    const BoardData& board = *record_->boardData;
    activeTileSize_ = ActiveTileSize(tileSize, gridContainer_->size(), board.rows, board.cols);
    // The grid is sized before any tile is placed, because GetCellPosition takes its column count
    // from grid_.
    grid_.assign(size_t(board.rows), std::vector<Ref<GridLetterTile>>(size_t(board.cols)));
    const float fall = gridContainer_->size().y;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const char letter = board.At(r, c);
            if (letter == BoardData::Empty) continue;
            GridLetterTile& tile = TakeTile(letter, {r, c});
            if (!dropIn) continue;
            // Each tile falls in from above the board, the bottom rows and the left columns first.
            const Vec2 to = tile.position;
            tile.node().SetAnchoredPosition({to.x, to.y + fall});
            // With the default stagger of 0.035, the tile at row 2, column 3 starts after 0.035 *
            // (3 + 4) = 0.245 seconds.
            PlaceMoving(tile, to, dropInStagger * float(c + 2 * r), 0.45f);
        }
}

// Counts the tile as moving before the move starts and uncounts it on landing. The callback may
// outlive this handler, so it checks the life token before touching the member. The floor at zero
// covers a landing reported after Clear or OnRectChanged has already reset the count.
void GridHandler::PlaceMoving(GridLetterTile& tile, Vec2 to, float delay, float duration) {
    ++numTilesMoving_;
    std::weak_ptr<const void> life = LifeToken();
    tile.Move(
        to,
        [this, life] {
            if (!life.expired()) numTilesMoving_ = std::max(0, numTilesMoving_ - 1);
        },
        duration, delay);
}

void GridHandler::MoveTile(TileMove move) {
    GridLetterTile* tile = TileAt(move.from);
    if (!tile) return;
    // Emptying the source before filling the target keeps the tile when both are the same cell.
    // The target must lie inside the grid and already be vacated, or the tile there loses its
    // place in grid_; the order of a move list therefore matters.
    grid_[size_t(move.from.row)][size_t(move.from.col)].reset();
    grid_[size_t(move.to.row)][size_t(move.to.col)] = tile;
    PlaceMoving(*tile, GetCellPosition(move.to.row, move.to.col));
}

void GridHandler::OnRectChanged() {
    if (!record_ || !record_->boardData || grid_.empty()) return;
    // The window changed shape: the tiles stand at once where the new size puts them.
    activeTileSize_ = ActiveTileSize(tileSize, gridContainer_->size(), rows(), cols());
    const float s = std::min(activeTileSize_ / tileSize.x, activeTileSize_ / tileSize.y);
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            if (GridLetterTile* tile = TileAt({r, c})) {
                UIAnimation::DestroyAllAnimations(tile->node());
                tile->node().SetScale(s);
                tile->scale = {s, s};
                tile->position = GetCellPosition(r, c);
                tile->node().SetAnchoredPosition(tile->position);
                // An animation cut short above may have left the tile partly transparent.
                tile->node().Get<CanvasGroup>()->SetAlpha(1);
            }
    // The tiles already stand at their destinations, so routines waiting for them can go on.
    numTilesMoving_ = 0;
}

// --- Pointer ---

void GridHandler::OnPointerDown(const PointerEvent& e) {
    if (!TakesInput()) return;
    // A finger does not take over a drag held by the mouse (pointer 0); a second finger takes over a finger's.
    if (pointerTaken_ && activePointerId_ == 0 && e.pointer != 0) return;
    activePointerId_ = e.pointer;
    pointerTaken_ = true;
    ApplyStep(selection_.Update(*record_->boardData, Geometry(), LocalPoint(e)));
}

void GridHandler::OnBeginDrag(const PointerEvent& e) {
    OnDrag(e);
}

void GridHandler::OnDrag(const PointerEvent& e) {
    if (!pointerTaken_ || e.pointer != activePointerId_ || !TakesInput()) return;
    ApplyStep(selection_.Update(*record_->boardData, Geometry(), LocalPoint(e)));
}

void GridHandler::OnPointerUp(const PointerEvent& e) {
    if (!pointerTaken_ || e.pointer != activePointerId_ || !TakesInput()) return;
    pointerTaken_ = false;
    const auto step = selection_.Update(*record_->boardData, Geometry(), LocalPoint(e));
    ApplyStep(step);
    // The word and cells are copied out and the selection cleared before the callback, so the
    // owner can change the board from inside it without meeting a stale selection.
    const bool selecting = selection_.selecting();
    const std::string word = selection_.word();
    const std::vector<CellPos> cells = selection_.cells();
    Unselect();
    selection_.Clear();
    if (selecting && OnWordSelected) OnWordSelected(word, cells);
}

void GridHandler::Unselect() {
    for (const CellPos& cell : selection_.cells())
        if (GridLetterTile* tile = TileAt(cell)) tile->SetSelected(false, false);
}

void GridHandler::ApplyStep(const SelectionStep& step) {
    if (!step.selecting) return;
    // The whole grid is swept, not just selection_.cells(), because tiles that have left the
    // selection are no longer in that list.
    for (auto& row : grid_)
        for (auto& tile : row)
            if (tile && tile->isSelected()) tile->SetSelected(false, false);
    for (const CellPos& cell : selection_.cells()) {
        GridLetterTile* tile = TileAt(cell);
        if (!tile) continue;
        const bool just =
            std::find(step.justSelected.begin(), step.justSelected.end(), cell) != step.justSelected.end();
        if (just) tile->node().SetAsLastSibling();
        tile->SetSelected(true, just);
    }
    // Growing from 3 to 4 letters plays the first sound, shrinking from 4 to 2 the second; a step
    // that keeps the length is silent.
    if (step.after > step.before) Sound("tile-selected");
    if (step.after < step.before) Sound("tile-deselected");
    if (OnSelectedWordChanged) OnSelectedWordChanged(selection_.word());
}

// --- Outcomes ---

void GridHandler::NotifyWordFound(const std::vector<CellPos>& positions, const std::vector<TileMove>& drops,
                                  const std::vector<TileMove>& shift) {
    for (const CellPos& cell : positions) {
        GridLetterTile* tile = TileAt(cell);
        if (!tile) continue;
        // The cell is freed at once, while the tile is still on its way out, so the drops below
        // can land in it. The removal is not added to numTilesMoving_, so nothing here waits for
        // it.
        grid_[size_t(cell.row)][size_t(cell.col)].reset();
        Ref<Node> held = tile->node();
        tile->Remove([held] {
            if (held) ObjectPool::ReturnObjectToPool(*held);
        });
    }
    for (const TileMove& move : drops) MoveTile(move);
    // The shift's source cells are those the tiles hold after the drops, so it cannot be played
    // together with them.
    if (!shift.empty()) StartRoutine(ShiftAfterDrops(shift));
}

// Takes the list by value: the routine resumes on later frames, when the caller's vector may be
// gone. With no drops the wait ends at its first check.
Routine GridHandler::ShiftAfterDrops(std::vector<TileMove> shift) {
    while (numTilesMoving_ > 0) co_await EndOfFrame();
    for (const TileMove& move : shift) MoveTile(move);
}

void GridHandler::NotifyWordAlreadyFound(const std::vector<CellPos>& positions) {
    for (GridLetterTile* tile : GetLetterTiles(positions)) tile->Twist();
}

void GridHandler::NotifyWordNotValid(const std::vector<CellPos>& positions) {
    for (GridLetterTile* tile : GetLetterTiles(positions)) tile->Shake();
}

void GridHandler::NotifyLevelCompleted() {
    selection_.Clear();
    pointerTaken_ = false;
    // Without a record, input stops and resizes are ignored, while the tiles stay on screen until
    // the next Clear.
    record_.reset();
}

void GridHandler::NotifyNewBoardData() {
    StartRoutine(WaitForMovesThenShuffle());
}

// The record is read only after the first wait, so the board in it at that moment is the one
// dealt. Hints come after the second wait, once the tiles stand on their new cells.
Routine GridHandler::WaitForMovesThenShuffle() {
    while (numTilesMoving_ > 0) co_await EndOfFrame();
    ShuffleBoard();
    while (numTilesMoving_ > 0) co_await EndOfFrame();
    UpdateTileHints(true);
}

void GridHandler::ShuffleBoard() {
    if (!record_ || !record_->boardData) return;
    const BoardData& next = *record_->boardData;
    // The starting board is read off the tiles, since the record already holds the new one.
    BoardData shown = EmptyBoard(rows(), cols());
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            if (GridLetterTile* tile = TileAt({r, c})) shown.At(r, c) = tile->letter();
    const auto moves = RedealMoves(shown, next);
    const bool refit = ActiveTileSize(tileSize, gridContainer_->size(), next.rows, next.cols) != activeTileSize_;
    if (!moves || NeedsNewGrid(next, rows(), cols()) || refit) {
        // A board of another size, or tiles that cannot make it: the grid is built anew for it.
        SetupGrid(true);
        return;
    }
    // Moves may swap tiles: if A goes from column 0 to 1 and B from 1 to 0, writing A first would
    // overwrite B. Reading sources from a copy makes the order of the moves irrelevant.
    std::vector<std::vector<Ref<GridLetterTile>>> old = grid_;
    for (auto& row : grid_) std::fill(row.begin(), row.end(), Ref<GridLetterTile>());
    for (const TileMove& move : *moves) {
        GridLetterTile* tile = old[size_t(move.from.row)][size_t(move.from.col)].get();
        if (!tile) continue;
        grid_[size_t(move.to.row)][size_t(move.to.col)] = tile;
        tile->Setup(next.At(move.to.row, move.to.col));
        PlaceMoving(*tile, GetCellPosition(move.to.row, move.to.col));
    }
}

void GridHandler::ShowHint(const SelectableWord& word, int letterIndex, bool animate) {
    if (GridLetterTile* tile = TileAt(GetHintTileRowCol(word, letterIndex))) tile->ShowHint(animate);
}

// Compares the wanted marks with those displayed and touches only tiles that differ, so repeated
// calls do not replay a hint. After a re-deal this also clears marks that tiles carried to other
// cells. selectableWords_ is borrowed, so its owner must keep the list alive.
void GridHandler::UpdateTileHints(bool animate) {
    if (!record_ || record_->tileHints.empty() || !selectableWords_) return;
    const std::vector<CellPos> marked = TileHintCells(*selectableWords_, record_->tileHints);
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            GridLetterTile* tile = TileAt({r, c});
            if (!tile) continue;
            const bool hinted = std::find(marked.begin(), marked.end(), CellPos{r, c}) != marked.end();
            if (hinted && !tile->isHintDisplayed()) tile->ShowHint(animate);
            if (!hinted && tile->isHintDisplayed()) tile->HideHint(animate);
        }
}

}  // namespace zirra::wordblocks
