/*
 * Builds the grid's node layers and pools once, then refills them for each board. Setup clears the
 * previous board, takes cells from the pool and keeps a pointer to the new board, which the
 * selection and hint code reads until Clear. A selection is the pair startCharacter_ and
 * lastEndCharacter_: a press sets both, dragging and the frame update move the end, and the
 * release reads the letters between them, asks the owner and resets the pair. Found words and word
 * hints both end in PaintWord, which adds a lasting capsule and marks the letters.
 */
#include "wordsearch/character_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/stock_art.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/ui_animation.h"
#include "platform/log.h"

namespace zirra::wordsearch {
namespace {

// The height of the capsule art's own rectangle: its size is scaled from this.
constexpr float kCapsuleHeight = 100;

// Gives the step along one axis: -7 becomes -1, 0 stays 0 and 4 becomes 1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

Node& Overlay(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.Stretch();
    return node;
}

}  // namespace

void SelectedWord::SetSelectedWord(const std::string& word, Color color) {
    if (selectedWordText) selectedWordText->SetText(word);
    if (selectedWordContainer) selectedWordContainer->SetActive(true);
    if (selectedWordBkgImage) selectedWordBkgImage->SetColor(color);
}

// The background keeps its last colour; SetSelectedWord sets it anew when the bubble next appears.
void SelectedWord::Clear() {
    if (selectedWordText) selectedWordText->SetText("");
    if (selectedWordContainer) selectedWordContainer->SetActive(false);
}

// Defined here because the header only declares ObjectPool, and the unique_ptr members need the
// full type to destroy it.
CharacterGrid::CharacterGrid() = default;
CharacterGrid::~CharacterGrid() = default;

// Runs once, from Awake or from the first Setup, whichever comes first. Font, letter size,
// sprites, marker look and highlightPosition are read here, so they must be set before it; a later
// change to them does not rebuild the layers or pools.
void CharacterGrid::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Node& self = node();
    if (!self.Get<Graphic>()) self.Add<Image>().SetColor(Color{0, 0, 0, 0});  // the whole rectangle takes the pointer
    if (!highlightSprite) highlightSprite = art::Capsule(kCapsuleHeight);
    if (!highlightLetterSprite) highlightLetterSprite = art::Circle();

    Node& grid = Overlay(self, "grid_container");
    grid.Add<GridLayout>();
    grid.Add<CanvasGroup>();
    gridContainer_ = grid;
    gridOverlayContainer_ = Overlay(self, "grid_overlay_container");
    if (highlightPosition == HighlighPosition::BelowLetters) {
        Node& under = Overlay(self, "grid_underlay_container");
        // First among the siblings puts this layer behind the letters. With AboveLetters it is not
        // made at all, and NewCapsule uses the overlay instead.
        under.SetAsFirstSibling();
        gridUnderlayContainer_ = under;
    }
    highlighLetterContainer_ = Overlay(self, "highligh_letter_container");

    Node& pool = self.AddChild("character_pool");
    pool.SetActive(false);
    // The pool's builder captures copies, not the grid, so it keeps using these values for every
    // cell it makes. Setup applies the current colour and offset again; font and size stay as
    // copied.
    const FontFace font = letterFont;
    const float size = letterFontSize;
    const Color color = letterColor;
    const Vec2 offset = letterOffsetInCell;
    characterPool_ = std::make_unique<ObjectPool>(
        world(),
        [font, size, color, offset](Node& item) {
            Node& textNode = item.AddChild("character_text");
            textNode.SetAnchoredPosition(offset);
            Text& text = textNode.Add<Text>();
            text.SetFont(font);
            text.SetFontSize(size);
            text.SetColor(color);
            text.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
            // The letters let the pointer through to the grid's own graphic, and HitTest finds the
            // cell.
            text.SetRaycastTarget(false);
            textNode.SetSize({size * 1.2f, size * 1.3f});
            auto& cell = item.Add<CharacterGridItem>();
            cell.characterText = text;
        },
        25, &pool, PoolBehaviour::ObjectActive, "character_grid_item");
    const Sprite marker = highlightLetterSprite;
    const Color markerColor = highlightLetterColor;
    const float markerSize = highlightLetterSize;
    highlightLetterPool_ = std::make_unique<ObjectPool>(
        world(),
        [marker, markerColor, markerSize](Node& item) {
            item.SetAnchors({0, 1}, {0, 1});
            item.SetSize({markerSize, markerSize});
            Image& image = item.Add<Image>(marker);
            image.SetColor(markerColor);
            image.SetRaycastTarget(false);
        },
        1, highlighLetterContainer_.get(), PoolBehaviour::ObjectActive, "highligh_image_obj");
    characterItems_.clear();
    highlights_.clear();
    // The selection's capsule is made once and reused. It is not put into `highlights_`, so Clear
    // does not destroy it. NewCapsule draws a colour for it, so `highlightColors` should be filled
    // before this point or an error is logged.
    selectingHighlight_ = NewCapsule();
    selectingHighlight_->node().SetActive(false);
    // -1 means that no pointer owns a selection.
    selectingPointerId_ = -1;
}

Color CharacterGrid::DrawColor() {
    if (highlightColors.empty()) {
        LogError("[CharacterGrid] Highlight Colors is empty.");
        return Color{1, 1, 1, 1};
    }
    // The index stays inside the list only as long as Range leaves out its upper bound.
    return highlightColors[size_t(world().random().Range(0, int(highlightColors.size())))];
}

Image& CharacterGrid::NewCapsule() {
    Node& parent = highlightPosition == HighlighPosition::AboveLetters || !gridUnderlayContainer_
                       ? *gridOverlayContainer_
                       : *gridUnderlayContainer_;
    Node& capsule = parent.AddChild("highlight");
    capsule.SetAnchors({0, 1}, {0, 1});
    Image& image = capsule.Add<Image>(highlightSprite, Image::Type::Sliced);
    image.SetFillCenter(true);
    image.SetColor(DrawColor());
    image.SetRaycastTarget(false);
    // The selection's capsule stays last, over the capsules of found words.
    if (selectingHighlight_) selectingHighlight_->node().SetAsLastSibling();
    return image;
}

// May run before Initialize, hence the checks. Cells go back to the pool before the list that
// refers to them is emptied. Floating words are not tracked here; they destroy themselves when
// their fade ends.
void CharacterGrid::Clear() {
    for (auto& row : characterItems_)
        for (auto& cell : row)
            if (cell) ObjectPool::ReturnObjectToPool(cell->node());
    if (highlightLetterPool_) highlightLetterPool_->ReturnAllObjectsToPool();
    characterItems_.clear();
    for (auto& capsule : highlights_)
        if (capsule) world().Destroy(capsule->node());
    highlights_.clear();
    if (gridContainer_) gridContainer_->Get<CanvasGroup>()->SetAlpha(0);
    currentBoard_ = nullptr;
    EndSelection();
}

void CharacterGrid::Setup(const Board& board) {
    Initialize();
    Clear();
    Node& grid = *gridContainer_;
    const Vec2 area = grid.size();
    // The largest square that fits both ways, up to `maxCellSize`. An area of 1080 by 1200 with 10
    // columns and 12 rows gives min(108, 100, 120) = 100. The max with 1 keeps an empty board from
    // dividing by zero.
    const float edge =
        std::min({area.x / float(std::max(1, board.cols)), area.y / float(std::max(1, board.rows)), maxCellSize});
    auto& layout = *grid.Get<GridLayout>();
    layout.SetCellSize({edge, edge});
    layout.SetChildAlignment(Alignment::MiddleCenter);
    layout.SetConstraint(GridLayout::Constraint::FixedColumnCount, board.cols);
    currentCellSize_ = edge;
    // Letter, marker and capsule settings are meant for a cell of `maxCellSize`, so a cell of 60
    // where 120 is the limit halves them all.
    currentScale_ = edge / maxCellSize;
    for (int r = 0; r < int(board.boardCharacters.size()); ++r) {
        auto& row = characterItems_.emplace_back();
        for (int c = 0; c < int(board.boardCharacters[size_t(r)].size()); ++c) {
            Node& item = characterPool_->GetObject(grid);
            auto* cell = item.Get<CharacterGridItem>();
            cell->Row = r;
            cell->Col = c;
            // A pooled cell still carries the state of an earlier board, so flag, text, colour,
            // scale and offset are all set again.
            cell->IsHighlighted = false;
            // The layout fills its columns in sibling order, so each cell must go to the end to
            // keep the letters row by row.
            item.SetAsLastSibling();
            Text& text = *cell->characterText;
            text.SetText(std::string(1, board.boardCharacters[size_t(r)][size_t(c)]));
            text.SetColor(letterColor);
            text.node().SetScale(currentScale_);
            text.node().SetAnchoredPosition(letterOffsetInCell * currentScale_);
            row.push_back(*cell);
        }
    }
    // The cells get their places now, not at a later layout pass, so hit tests and capsules work
    // right after Setup.
    LayoutSystem::ForceRebuild(grid);
    // Only the address is kept: the board must outlive its use here, until Clear or the next
    // Setup.
    currentBoard_ = &board;
    UIAnimation& fade = UIAnimation::Alpha(*grid.Get<CanvasGroup>(), 0, 1, 0.5f);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

// Gives null outside the grid, so callers can step along a run without checking bounds first.
CharacterGridItem* CharacterGrid::At(int row, int col) const {
    if (row < 0 || row >= int(characterItems_.size())) return nullptr;
    const auto& line = characterItems_[size_t(row)];
    return col >= 0 && col < int(line.size()) ? line[size_t(col)].get() : nullptr;
}

CharacterGridItem* CharacterGrid::HitTest(Vec2 world) const {
    const float half = currentCellSize_ * 0.5f;
    for (const auto& row : characterItems_)
        for (const auto& cell : row) {
            if (!cell) continue;
            // The test is done in the cell's own space, with its origin taken as the cell's
            // centre. For a cell of 100, local -50 to 50 becomes 0 to 100; the upper edge is left
            // out, so a shared edge does not count for both neighbours.
            const Vec2 local = Apply(cell->node().WorldToLocal(), world) + Vec2{half, half};
            if (local.x >= 0 && local.y >= 0 && local.x < currentCellSize_ && local.y < currentCellSize_)
                return cell.get();
        }
    return nullptr;
}

// Picks the nearest straight line through `start`. From row 2, column 2, a hit at row 3, column 6
// has dc 4 and dr 1; 4 - 1 is more than 1, so the row is dropped and the run ends at row 2, column
// 6. A hit at row 5, column 7 has dc 5 and dr 3; 5 - 3 is not more than 3, so it becomes the
// diagonal to row 5, column 5.
Cell CharacterGrid::SnapEnd(Cell start, Cell hit, int columns) {
    int dc = hit.col - start.col, dr = hit.row - start.row;
    // The other diagonal, where dr is -dc, goes on and comes out of the last branch unchanged.
    if (dc == 0 || dr == 0 || dr == dc) return hit;
    if (std::abs(dc) > std::abs(dr)) {
        if (std::abs(dc) - std::abs(dr) > std::abs(dr))
            dr = 0;
        else
            dc = Sign(dc) * std::abs(dr);
    } else {
        if (std::abs(dr) - std::abs(dc) > std::abs(dc))
            dc = 0;
        else
            dc = Sign(dc) * std::abs(dr);
    }
    // Only the branch for mostly vertical runs lengthens dc, so only the sides need a check. With
    // 10 columns, start row 2, column 7 and hit row 6, column 9, dc grows from 2 to 4 and would
    // reach column 11. It is cut back to 2 and dr with it, which keeps the diagonal: the run ends
    // at row 4, column 9.
    if (start.col + dc < 0) {
        dc = -start.col;
        dr = Sign(dr) * start.col;
    } else if (start.col + dc >= columns) {
        dc = columns - 1 - start.col;
        dr = Sign(dr) * std::abs(dc);
    }
    return {start.row + dr, start.col + dc};
}

void CharacterGrid::Sound(const char* id) {
    if (owner) owner->PlaySound(id);
}

void CharacterGrid::OnPointerDown(const PointerEvent& e) {
    // While one pointer selects, presses of others are ignored.
    if (selectingPointerId_ != -1 || !owner || !owner->BoardActive()) return;
    CharacterGridItem* cell = HitTest(e.position);
    if (!cell) return;
    isSelecting_ = true;
    selectingPointerId_ = e.pointer;
    startCharacter_ = cell;
    // Start and end are the same cell at first, so UpdateSelection sees no change of end and stays
    // silent; the sound of the press is played below.
    lastEndCharacter_ = cell;
    // One colour is drawn per selection; a word found by it keeps that colour.
    selectingHighlight_->SetColor(DrawColor());
    selectingHighlight_->node().SetActive(true);
    selectingHighlight_->node().SetAsLastSibling();
    UpdateSelection(e.position);
    UpdateBubble();
    Sound("highlight");
}

// Nothing to do: the press has already begun the selection.
void CharacterGrid::OnBeginDrag(const PointerEvent&) {}

void CharacterGrid::OnDrag(const PointerEvent& e) {
    if (e.pointer != selectingPointerId_ || !owner || !owner->BoardActive()) return;
    UpdateSelection(e.position);
    UpdateBubble();
}

void CharacterGrid::Update() {
    // The pointer is followed every frame, below the drag threshold too, so the run answers at once.
    if (!isSelecting_ || !owner || !owner->BoardActive()) return;
    if (EventSystem* events = EventSystem::Of(world()))
        if (const PointerInfo* pointer = events->pointer(selectingPointerId_); pointer && pointer->pressed) {
            // This runs beside OnDrag. For an unchanged position the second call paints the same
            // run again and plays no sound.
            UpdateSelection(pointer->position);
            UpdateBubble();
        }
}

void CharacterGrid::UpdateSelection(Vec2 world) {
    if (!isSelecting_ || !startCharacter_ || !currentBoard_) return;
    // Off the cells, or when the snapped cell does not exist, the run keeps its last end.
    CharacterGridItem* end = lastEndCharacter_.get();
    if (CharacterGridItem* hit = HitTest(world)) {
        const Cell at =
            SnapEnd({startCharacter_->Row, startCharacter_->Col}, {hit->Row, hit->Col}, currentBoard_->cols);
        if (CharacterGridItem* snapped = At(at.row, at.col)) end = snapped;
    }
    if (!end) return;
    // The old run is reset before the new one is painted; the other way round, the cells they
    // share would lose their highlight.
    if (lastEndCharacter_) PaintRun(*startCharacter_, *lastEndCharacter_, letterColor, false);
    PlaceCapsule(*selectingHighlight_, *startCharacter_, *end);
    PaintRun(*startCharacter_, *end, letterHighlightedColor, false);
    // Must come before `lastEndCharacter_` is updated, or the change of end could not be seen.
    if (end != lastEndCharacter_.get()) Sound("highlight");
    lastEndCharacter_ = end;
}

void CharacterGrid::UpdateBubble() {
    if (!selectedWord) return;
    if (startCharacter_ && lastEndCharacter_)
        selectedWord->SetSelectedWord(ReadRun(*startCharacter_, *lastEndCharacter_), selectingHighlight_->color());
    else
        selectedWord->Clear();
}

void CharacterGrid::OnPointerUp(const PointerEvent& e) {
    if (e.pointer != selectingPointerId_) return;
    if (startCharacter_ && lastEndCharacter_ && owner && owner->BoardActive()) {
        // Local copies, because the owner may clear the grid during OnWordSelected, which resets
        // the members.
        Ref<CharacterGridItem> start = startCharacter_, end = lastEndCharacter_;
        // The letters go back to normal first, so a run that is no word leaves no trace; ShowWord
        // paints them again if it is one.
        PaintRun(*start, *end, letterColor, false);
        const std::string text = ReadRun(*start, *end);
        const std::optional<std::string> word = owner->OnWordSelected(text);
        // The owner may have completed the board; the grid still paints the word it found.
        if (word && !word->empty() && start && end) {
            ShowWord(*start, *end, *word, true);
            Sound("word-found");
        }
    }
    EndSelection();
}

// Can be called with no selection running. The capsule is only hidden and keeps its colour for the
// next press to replace.
void CharacterGrid::EndSelection() {
    isSelecting_ = false;
    selectingPointerId_ = -1;
    startCharacter_.reset();
    lastEndCharacter_.reset();
    if (selectingHighlight_) selectingHighlight_->node().SetActive(false);
    if (selectedWord) selectedWord->Clear();
}

// Expects a straight run, as SnapEnd gives. From row 2, column 2 to row 5, column 5 the steps are
// 1 and 1 and n is 3, so four cells are painted. With `highlight` the cells are also marked as
// part of a word.
void CharacterGrid::PaintRun(const CharacterGridItem& from, const CharacterGridItem& to, Color color, bool highlight) {
    const int dr = Sign(to.Row - from.Row), dc = Sign(to.Col - from.Col);
    const int n = std::max(std::abs(to.Row - from.Row), std::abs(to.Col - from.Col));
    for (int i = 0; i <= n; ++i) {
        CharacterGridItem* cell = At(from.Row + i * dr, from.Col + i * dc);
        if (!cell || !cell->characterText) continue;
        // Letters of found or hinted words ignore `color`, so a selection dragged across them and
        // away again cannot reset them. The mark lasts until Setup reuses the cell.
        if (cell->IsHighlighted) {
            cell->characterText->SetColor(letterHighlightedColor);
            continue;
        }
        cell->characterText->SetColor(color);
        if (highlight) cell->IsHighlighted = true;
    }
}

// Reads the board, not the cell texts, in the order of the drag: from column 5 back to column 2
// the word comes out reversed. Matching it in either direction is left to the owner.
std::string CharacterGrid::ReadRun(const CharacterGridItem& from, const CharacterGridItem& to) const {
    std::string text;
    if (!currentBoard_) return text;
    const int dr = Sign(to.Row - from.Row), dc = Sign(to.Col - from.Col);
    const int n = std::max(std::abs(to.Row - from.Row), std::abs(to.Col - from.Col));
    for (int i = 0; i <= n; ++i) text.push_back(currentBoard_->At(from.Row + i * dr, from.Col + i * dc));
    return text;
}

void CharacterGrid::PlaceCapsule(Image& capsule, const CharacterGridItem& a, const CharacterGridItem& b) {
    Node& node = capsule.node();
    Node& parent = *node.parent();
    const Affine toParent = parent.WorldToLocal();
    const Vec2 pa = Apply(toParent, a.node().WorldPosition());
    const Vec2 pb = Apply(toParent, b.node().WorldPosition());
    const float thickness = currentCellSize_ + ScaledHighlighExtraSize();
    // The art is scaled as a whole from its own height, so its round ends keep their shape. With a
    // thickness of 80, k is 0.8; for centres 160 apart the width is (160 + 80) / 0.8 = 300, which
    // shows as 240 by 80 and reaches half a thickness past both centres.
    const float k = thickness / kCapsuleHeight;
    const Vec2 d = pb - pa;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    node.SetWorldPosition(Apply(parent.LocalToWorld(), (pa + pb) * 0.5f));
    node.SetScale(k);
    node.SetSizeDelta({(distance + thickness) / k, kCapsuleHeight});
    // The factor turns radians into degrees. A run of one letter has no direction and stays level.
    node.SetRotation(distance < 1e-15f ? 0.f : std::atan2(d.y, d.x) * 57.29578f);
}

Image& CharacterGrid::PaintWord(const CharacterGridItem& s, const CharacterGridItem& e, bool useSelectionColor) {
    Image& capsule = NewCapsule();
    // Listed here so that Clear destroys the capsule with the board.
    highlights_.push_back(capsule);
    PlaceCapsule(capsule, s, e);
    PaintRun(s, e, letterHighlightedColor, true);
    // Otherwise the capsule keeps the random colour from NewCapsule.
    if (useSelectionColor) capsule.SetColor(selectingHighlight_->color());
    return capsule;
}

void CharacterGrid::ShowWord(const CharacterGridItem& s, const CharacterGridItem& e, const std::string& word,
                             bool useSelectionColor) {
    Image& capsule = PaintWord(s, e, useSelectionColor);
    const Color color = capsule.color();
    Node& floating = gridOverlayContainer_->AddChild("found_word_floating_text");
    floating.SetAnchors({0, 1}, {0, 1});
    floating.SetScale(currentScale_);
    Text& text = floating.Add<Text>(word);
    text.SetFont(letterFont);
    text.SetFontSize(letterFontSize);
    text.SetColor(color);
    text.SetShadow({3, -4}, Color{0, 0, 0, 0.35f});
    text.SetRaycastTarget(false);
    // Measured only after font and size are set, since the text's size depends on both.
    floating.SetSize(text.PreferredSize());
    const Vec2 mid = (s.node().WorldPosition() + e.node().WorldPosition()) * 0.5f;
    floating.SetWorldPosition(mid);
    // Read after the world position is set, so the rise of 75 units starts from the middle of the
    // word.
    const float y = floating.anchoredPosition().y;
    UIAnimation::PositionY(floating, y, y + 75, 1).Play();
    UIAnimation& fade = UIAnimation::Color(text, color, color.WithAlpha(0), 1);
    // The fade's end destroys the node; the rise lasts just as long.
    fade.AddFinishedCallback([](Node& n) { n.world().Destroy(n); });
    fade.Play();
}

// Takes the first placement whose letters match, ignoring blanks and ASCII case. "Ice Cream" is
// compared as "icecream", nine letters, so the end lies 8 steps from the start. Use `start` and
// `end` only on true: on false they may be null.
bool CharacterGrid::FindPlacement(const std::string& word, CharacterGridItem*& start, CharacterGridItem*& end) {
    if (!currentBoard_) return false;
    // Blanks take no cell: a word is compared and measured by its letters alone.
    auto letters = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ') out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        return out;
    };
    const std::string wanted = letters(word);
    // An empty word would give a length of -1 below.
    if (wanted.empty()) return false;
    for (const auto& p : currentBoard_->wordPlacements) {
        if (letters(p.word) != wanted) continue;
        const int length = int(wanted.size()) - 1;
        start = At(p.startingPosition.row, p.startingPosition.col);
        end = At(p.startingPosition.row + length * p.verticalDirection,
                 p.startingPosition.col + length * p.horizontalDirection);
        return start && end;
    }
    return false;
}

// Paints without sound or floating text, in a random colour. A word that is not on the board is
// ignored.
void CharacterGrid::SetWordFound(const std::string& word) {
    CharacterGridItem *s = nullptr, *e = nullptr;
    if (FindPlacement(word, s, e)) PaintWord(*s, *e, false);
}

// Marks the letters like a found word and floats `word` as the caller spelled it.
void CharacterGrid::ShowWordHint(const std::string& word) {
    CharacterGridItem *s = nullptr, *e = nullptr;
    if (FindPlacement(word, s, e)) ShowWord(*s, *e, word, false);
}

void CharacterGrid::ShowLetterHint(char letter) {
    if (!currentBoard_) return;
    for (int r = 0; r < currentBoard_->rows; ++r)
        for (int c = 0; c < currentBoard_->cols; ++c) {
            // The comparison is exact, so the letter's case must match the board's.
            if (currentBoard_->At(r, c) != letter) continue;
            CharacterGridItem* cell = At(r, c);
            if (!cell) continue;
            Node& marker = highlightLetterPool_->GetObject(*highlighLetterContainer_);
            // Pooled markers are built at the unscaled size, so each is sized for the present
            // board. Clear returns them to the pool.
            marker.SetSize({ScaledHightlightLetterSize(), ScaledHightlightLetterSize()});
            marker.SetWorldPosition(cell->node().WorldPosition());
        }
}

}  // namespace zirra::wordsearch
