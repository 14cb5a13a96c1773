#pragma once

// A control that picks a value between a minimum and a maximum by dragging a handle along a track, or by pressing
// the track where the value should be. The fill grows from the start of the direction to the value.
//
// The track is the handle's parent, else the fill's parent, else the slider's own rectangle.

#include "engine/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slide_direction.h"

namespace zirra {

class Node;

class Slider : public Selectable, public DragHandler {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    // Shown across [0, value] of the track; its size delta along the direction should be 0.
    Ref<Node> fillRect;
    // Placed at the value; keeps its own size.
    Ref<Node> handleRect;
    // Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnEnable() override;

private:
    Node& Track() const;
    void Set(float value, bool notify);
    void DragTo(Vec2 worldPoint);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    // How far from the value the handle was grabbed, as a fraction of the track, so that it does not jump.
    float grabOffset_ = 0;
};

}  // namespace zirra
