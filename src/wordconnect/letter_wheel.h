#pragma once

// The word-connect game's input: the level's letters on a circle, joined into a word by a drag across them. A
// line runs through the joined letters to the finger; every change of the joined letters and the finished word
// are reported. A shuffle moves the letters to new places on the circle.

#include <memory>
#include <vector>

#include "engine/input/pointer_events.h"
#include "wordconnect/game_views.h"
#include "wordconnect/helpers/object_pool.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordconnect {

class UILine;

// One letter of the wheel; its template sets both parts.
class LetterUI : public UIComponentBase {
public:
    Ref<Text> letterText;
    // Shown behind a joined letter.
    Ref<Image> selectedIndicator;
};

// How large the wheel and its letters are for levels of `letterCount` letters.
struct ScaleInfo {
    int letterCount = 0;
    float letterScale = 1;
    float rectTransformSize = 0;  // side of the square wheel, canvas units
};

class LetterWheel final : public LetterWheelView,
                          public PointerDownHandler,
                          public BeginDragHandler,
                          public DragHandler,
                          public PointerUpHandler {
public:
    enum class State { Idle, Selecting };
    static constexpr float kShuffleDuration = 0.35f;  // seconds

    Ref<UILine> uiLine;
    // Builds a letter: a node with a LetterUI and its two parts.
    PoolTemplate letterUIPrefab;
    float selectThreshold = 60;  // join distance, wheel units
    bool lineFollowsFinger = true;
    Color normalTextColor{0, 0, 0, 1};
    Color selectedTextColor{1, 1, 1, 1};
    std::vector<ScaleInfo> scaleInfos;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    // The shuffle button's.
    void Scramble() { Scramble(true); }
    void Scramble(bool animate);

    std::string GetSelectedWord() const;
    void ClearSelectedLetters();

    State state() const { return state_; }
    bool isAnimatingLetters() const { return isAnimatingLetters_; }
    const std::vector<Ref<LetterUI>>& letterUIs() const { return letterUIs_; }
    const std::vector<Ref<LetterUI>>& selectedLetterUIs() const { return selectedLetterUIs_; }
    // Slot i of n letters: up, turned anticlockwise by 360 / n x i degrees, at half the wheel's smaller side.
    std::vector<Vec2> CirclePositions(int n) const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void UpdateDrag(Vec2 screenPosition);
    void AddSelectedLetter(LetterUI& letter);
    // Through the joined letters, and on to `finger` when given and far enough from the last.
    void DrawLine(const Vec2* finger);
    Routine EndShuffle();

    std::unique_ptr<ObjectPool> letterUIPool_;
    std::vector<Ref<LetterUI>> letterUIs_;
    std::vector<Ref<LetterUI>> selectedLetterUIs_;
    State state_ = State::Idle;
    bool isAnimatingLetters_ = false;
    RoutineHandle shuffleEnd_;
    int pointer_ = -1;
};

}  // namespace zirra::wordconnect
