#pragma once

// Moves a content node inside a viewport (which should carry a RectMask and a graphic that catches the pointer):
// by dragging, with the wheel, through scrollbars or from code. Past its edges the content stretches and springs
// back (elastic), stops (clamped) or goes on (unrestricted); let go while moving, it coasts and slows down.
//
// A view that scrolls one way only hands a drag that mostly goes the other way to the drag handler above it, so
// that a vertical list inside a horizontal pager works. A drag that begins on a button inside scrolls the view and
// the button does not click.
//
// Positions and speeds are in the content's parent's units (canvas units), speeds per second of unscaled time.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/input/pointer_events.h"

namespace zirra {

class Node;
class Scrollbar;

class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Node> content;
    // By default the scroll view's own node.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    // Seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // The fraction of its speed that coasting content keeps after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch.
    float scrollSensitivity = 120;
    // Raised with the normalized position whenever the content or its bounds move.
    Event<Vec2> onValueChanged;

    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    // 0 at the left or bottom edge, 1 at the right or top, per axis; 0 or 1 when the content fits.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetAxisPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetAxisPosition(1, value); }

    void OnPotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e, float notches) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;
    };
    Node& Viewport() const;
    Bounds ComputeBounds() const;
    Vec2 ToContentSpace(Vec2 worldPoint) const;
    Vec2 Offset(const Bounds& b, Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetAxisPosition(int axis, float value);
    void UpdateScrollbars(const Bounds& b);
    bool WouldPassDrag(const PointerEvent& e) const;

    Vec2 velocity_{0, 0};
    bool dragging_ = false;
    Vec2 pointerStart_{0, 0}, contentStart_{0, 0};
    Vec2 previousPosition_{0, 0};
    Rect previousView_, previousContent_;
    bool hasPrevious_ = false;
    Ref<Scrollbar> horizontalBar_, verticalBar_;
    SubscriptionId horizontalSub_ = 0, verticalSub_ = 0;
};

}  // namespace zirra
