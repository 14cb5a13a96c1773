#pragma once

// The letter grid of the word-search game screen. It lays a board's letters out in square cells fitted to its
// own rectangle, lets one pointer select a straight run by pressing and dragging, snaps the run to one of the
// eight directions, draws a coloured capsule over it and shows its letters in a bubble; on release it asks its
// owner whether the run is a word. Found words stay painted; hints paint a word or mark a letter's cells.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer_events.h"
#include "platform/fonts.h"
#include "wordsearch/board.h"

namespace zirra {
class Image;
class Text;
class ObjectPool;
}  // namespace zirra

namespace zirra::wordsearch {

// What the grid needs of the game that owns it.
struct GridOwner {
    virtual ~GridOwner() = default;
    // Selections work only while the board is active.
    virtual bool BoardActive() const = 0;
    // The board word that `selected` found, or nothing.
    virtual std::optional<std::string> OnWordSelected(const std::string& selected) = 0;
    // Plays a sound id ("highlight", "word-found"); nothing when the scene has no sound.
    virtual void PlaySound(const std::string& /*id*/) {}
};

// One letter cell.
class CharacterGridItem : public Component {
public:
    Ref<Text> characterText;
    int Row = 0, Col = 0;
    // The letter belongs to a found or hinted word on this board.
    bool IsHighlighted = false;
};

// The bubble that shows the run being selected.
class SelectedWord : public Component {
public:
    Ref<Text> selectedWordText;
    Ref<Node> selectedWordContainer;
    Ref<Image> selectedWordBkgImage;
    void SetSelectedWord(const std::string& word, Color color);
    void Clear();
};

class CharacterGrid : public Component,
                      public PointerDownHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler,
                      public PointerUpHandler {
public:
    enum class HighlighPosition { AboveLetters, BelowLetters };

    // Settings, in canvas units at scale 1.
    float maxCellSize = 120;
    Ref<SelectedWord> selectedWord;
    FontFace letterFont = FontFace::Text;
    float letterFontSize = 64;
    Color letterColor = Color{1, 1, 1, 1};
    Color letterHighlightedColor = Color{1, 1, 1, 1};
    Vec2 letterOffsetInCell{0, 0};
    HighlighPosition highlightPosition = HighlighPosition::BelowLetters;
    Sprite highlightSprite;
    float highlightExtraSize = 0;
    std::vector<Color> highlightColors;
    Sprite highlightLetterSprite;
    float highlightLetterSize = 40;
    Color highlightLetterColor = Color{1, 1, 1, 1};
    GridOwner* owner = nullptr;

    CharacterGrid();
    ~CharacterGrid() override;

    void Initialize();
    void Setup(const Board& board);
    void Clear();
    void SetWordFound(const std::string& word);
    void ShowWordHint(const std::string& word);
    void ShowLetterHint(char letter);

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& e) override;

    // Read-only values of the present board.
    float currentScale() const { return currentScale_; }
    float currentCellSize() const { return currentCellSize_; }
    float ScaledHighlighExtraSize() const { return highlightExtraSize * currentScale_; }
    Vec2 ScaledLetterOffsetInCell() const { return letterOffsetInCell * currentScale_; }
    float ScaledHightlightLetterSize() const { return highlightLetterSize * currentScale_; }
    bool isSelecting() const { return isSelecting_; }
    const std::vector<std::vector<Ref<CharacterGridItem>>>& characterItems() const { return characterItems_; }
    // The cell under a point in world space (window pixels, y upwards), or none.
    CharacterGridItem* HitTest(Vec2 world) const;
    // The cell a selection from `start` would end at for a pointer over `hit` (snapped and kept on the board).
    static Cell SnapEnd(Cell start, Cell hit, int columns);

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    Image& NewCapsule();
    Color DrawColor();
    void UpdateSelection(Vec2 world);
    void UpdateBubble();
    void PaintRun(const CharacterGridItem& from, const CharacterGridItem& to, Color color, bool highlight);
    std::string ReadRun(const CharacterGridItem& from, const CharacterGridItem& to) const;
    void PlaceCapsule(Image& capsule, const CharacterGridItem& a, const CharacterGridItem& b);
    Image& PaintWord(const CharacterGridItem& s, const CharacterGridItem& e, bool useSelectionColor);
    void ShowWord(const CharacterGridItem& s, const CharacterGridItem& e, const std::string& word,
                  bool useSelectionColor);
    bool FindPlacement(const std::string& word, CharacterGridItem*& start, CharacterGridItem*& end);
    CharacterGridItem* At(int row, int col) const;
    void Sound(const char* id);
    void EndSelection();

    const Board* currentBoard_ = nullptr;
    bool initialized_ = false;
    Ref<Node> gridContainer_, gridOverlayContainer_, gridUnderlayContainer_, highlighLetterContainer_;
    std::unique_ptr<ObjectPool> characterPool_, highlightLetterPool_;
    std::vector<std::vector<Ref<CharacterGridItem>>> characterItems_;
    std::vector<Ref<Image>> highlights_;
    float currentScale_ = 1;
    float currentCellSize_ = 0;
    Ref<Image> selectingHighlight_;
    bool isSelecting_ = false;
    int selectingPointerId_ = -1;
    Ref<CharacterGridItem> startCharacter_, lastEndCharacter_;
};

}  // namespace zirra::wordsearch
