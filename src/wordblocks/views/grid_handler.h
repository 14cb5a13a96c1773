#pragma once

// The word-blocks board on screen: the level's board as letter tiles that drop in, a drag that selects a
// straight run along one row or column, and the tiles' part in what the game decides — a found word's tiles fade
// and the tiles above fall, emptied columns close up, the tiles are re-dealt onto a new board, hint tiles light up,
// and an invalid or repeated word shakes or twists its tiles. Input is taken only while no tile moves and the
// owner accepts it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer_events.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/ui_component_base.h"
#include "wordblocks/drag_selection.h"
#include "wordblocks/level_save_data.h"
#include "wordblocks/selectable_words.h"

namespace zirra::wordblocks {

class GridLetterTile;

class GridHandler final : public UIComponentBase,
                          public PointerDownHandler,
                          public BeginDragHandler,
                          public DragHandler,
                          public PointerUpHandler {
public:
    // Builds one tile: a node of `tileSize` with a `GridLetterTile`.
    PoolTemplate letterTilePrefab;
    // The template tile's size: the largest tile allowed, in canvas units.
    Vec2 tileSize{150, 150};
    // Seconds between the columns of a board dropping in.
    float dropInStagger = 0.035f;

    std::function<void(const std::string&)> OnSelectedWordChanged;
    std::function<void(const std::string&, const std::vector<CellPos>&)> OnWordSelected;
    // Asked before a press is taken: the owner takes no selection while a board is being made.
    std::function<bool()> acceptsInput;
    std::function<void(const std::string&)> playSound;

    void Initialize();
    // Lays out the record's board; the tiles drop in.
    void Setup(std::shared_ptr<LevelSaveData> record);
    void Clear();
    void SetSelectableWords(const std::vector<SelectableWord>* words) { selectableWords_ = words; }

    // The record's board has already changed: the found word's tiles go, the drops play at once and the column
    // shift once they have landed.
    void NotifyWordFound(const std::vector<CellPos>& positions, const std::vector<TileMove>& drops,
                         const std::vector<TileMove>& shift);
    void NotifyWordAlreadyFound(const std::vector<CellPos>& positions);
    void NotifyWordNotValid(const std::vector<CellPos>& positions);
    void NotifyLevelCompleted();
    // The record holds a new board of the same letters: once no tile moves, the tiles move to it. A board that
    // does not fit the grid's cells, or whose letters are not the tiles', is laid out anew.
    void NotifyNewBoardData();
    void ShowHint(const SelectableWord& word, int letterIndex, bool animate);
    void UpdateTileHints(bool animate);

    std::vector<GridLetterTile*> GetLetterTiles(const std::vector<CellPos>& positions) const;
    GridLetterTile* TileAt(CellPos cell) const;
    Vec2 GetCellPosition(int row, int col) const;
    int numTilesMoving() const { return numTilesMoving_; }
    float activeTileSize() const { return activeTileSize_; }
    int rows() const { return int(grid_.size()); }
    int cols() const { return grid_.empty() ? 0 : int(grid_[0].size()); }
    Node* gridContainer() const { return gridContainer_.get(); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void Awake() override { WatchRect(); }
    void OnRectChanged() override;

private:
    bool TakesInput() const;
    Vec2 LocalPoint(const PointerEvent& e) const;
    GridGeometry Geometry() const;
    void ApplyStep(const SelectionStep& step);
    void Unselect();
    void SetupGrid(bool dropIn);
    GridLetterTile& TakeTile(char letter, CellPos cell);
    void MoveTile(TileMove move);
    void PlaceMoving(GridLetterTile& tile, Vec2 to, float delay = 0, float duration = -1);
    Routine ShiftAfterDrops(std::vector<TileMove> shift);
    Routine WaitForMovesThenShuffle();
    void ShuffleBoard();
    void Sound(const char* id) const;

    bool initialized_ = false;
    Ref<Node> gridContainer_;
    std::unique_ptr<ObjectPool> letterTilePool_;
    std::shared_ptr<LevelSaveData> record_;
    std::vector<std::vector<Ref<GridLetterTile>>> grid_;  // [row][col]; none for a blank cell
    const std::vector<SelectableWord>* selectableWords_ = nullptr;
    float activeTileSize_ = 0;
    int activePointerId_ = 0;
    bool pointerTaken_ = false;
    DragSelection selection_;
    int numTilesMoving_ = 0;
};

}  // namespace zirra::wordblocks
