#pragma once

// A bar whose handle shows which part of a longer content is in view: `size` is the visible fraction, `value`
// how far along the view is. Dragging the handle moves the view; pressing the track beside it moves one page.
//
// The track is the handle's parent, else the scrollbar's own rectangle.

#include "engine/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slide_direction.h"

namespace zirra {

class Node;

class Scrollbar : public Selectable, public DragHandler {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<Node> handleRect;
    // Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1 for a continuous value; otherwise the value snaps to this many evenly spaced places.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnEnable() override;

private:
    Node& Track() const;
    void Set(float value, bool notify);
    void DragTo(Vec2 worldPoint);
    void UpdateVisuals();

    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    // Where the handle's start lay from the press, as a fraction of the track.
    float grabOffset_ = 0;
};

}  // namespace zirra
