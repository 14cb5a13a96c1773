/*
 * Turns drags, wheel notches and scrollbar values into positions of the content node, then settles
 * it once per frame. Handlers move the content directly; LateUpdate springs, coasts or clamps it,
 * measures the speed of a drag, and refreshes the scrollbars and notifies listeners when the
 * position or bounds differ from the last frame. Geometry is compared in the space of the
 * content's parent, where a change of anchoredPosition counts as an equal move of the bounds.
 * Clearing hasPrevious_ drops that baseline, so the next update refreshes the scrollbars without
 * notifying.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/controls/scroll_math.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/world.h"

namespace zirra {

namespace {

// Below this speed, in units per second, coasting content stops.
constexpr float kRestSpeed = 1;
// Closer than this to its resting place, in units, springing content snaps there so that the loop can sleep.
constexpr float kRestDistance = 0.05f;

// Corners pass through world space, so nodes with different parents can be compared; without a
// space the box stays in world units.
Rect BoundsIn(const Node* space, const Node& node) {
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 corner : node.WorldCorners()) {
        const Vec2 p = space ? Apply(space->WorldToLocal(), corner) : corner;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Node& ScrollView::Viewport() const {
    return viewport ? *viewport : node();
}

// Needs content to be set, which callers test first. The returned content is at least as large as
// the view, since smaller content is grown here.
ScrollView::Bounds ScrollView::ComputeBounds() const {
    const Node* space = content->parent();
    const Rect view = BoundsIn(space, Viewport());
    return {view, FitContentBounds(view, BoundsIn(space, *content), content->pivot())};
}

Vec2 ScrollView::ToContentSpace(Vec2 worldPoint) const {
    const Node* space = content ? content->parent() : nullptr;
    return space ? Apply(space->WorldToLocal(), worldPoint) : worldPoint;
}

Vec2 ScrollView::Offset(const Bounds& b, Vec2 delta) const {
    if (movement == Movement::Unrestricted) return {0, 0};
    return OverscrollOffset(b.view, b.content, delta, horizontal, vertical);
}

void ScrollView::SetContentPosition(Vec2 position) {
    Vec2 current = content->anchoredPosition();
    if (horizontal) current.x = position.x;
    if (vertical) current.y = position.y;
    if (current != content->anchoredPosition()) content->SetAnchoredPosition(current);
}

void ScrollView::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar is unsubscribed first, or it would go on moving the content. A null bar only
    // detaches.
    if (Scrollbar* old = horizontalBar_.get()) old->onValueChanged.Unsubscribe(horizontalSub_);
    horizontalBar_ = bar;
    if (bar) horizontalSub_ = bar->onValueChanged.Subscribe(*this, [this](float v) { SetAxisPosition(0, v); });
    hasPrevious_ = false;
}

void ScrollView::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalBar_.get()) old->onValueChanged.Unsubscribe(verticalSub_);
    verticalBar_ = bar;
    if (bar) verticalSub_ = bar->onValueChanged.Subscribe(*this, [this](float v) { SetAxisPosition(1, v); });
    hasPrevious_ = false;
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 0};
    const Bounds b = ComputeBounds();
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.content.size()[axis] - b.view.size()[axis];
        const float beyond = b.view.min()[axis] - b.content.min()[axis];
        // Content 300 long in a view of 100 hides 200; with its low edge 50 below the view's, the
        // position is 50 / 200 = 0.25.
        result[axis] = hidden <= 0 ? (beyond > 0 ? 1.f : 0.f) : beyond / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollView::SetAxisPosition(int axis, float value) {
    if (!content || !std::isfinite(value)) return;
    const Bounds b = ComputeBounds();
    const float hidden = b.content.size()[axis] - b.view.size()[axis];
    // The reverse of normalizedPosition: with 200 hidden and the view starting at 0, a value of
    // 0.25 puts the content's low edge at -50. The value is not clamped, so one outside 0 to 1
    // leaves the content past its edge.
    const float targetMin = b.view.min()[axis] - value * hidden;
    Vec2 position = content->anchoredPosition();
    const float moved = position[axis] + targetMin - b.content.min()[axis];
    // Returning before the speed is cleared lets a caller write back the present position without
    // stopping content that is coasting.
    if (std::abs(moved - position[axis]) < 0.01f) return;
    position[axis] = moved;
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

bool ScrollView::WouldPassDrag(const PointerEvent& e) const {
    if (horizontal == vertical) return false;
    const Vec2 d = e.position - e.pressPosition;
    const bool mostlyHorizontal = std::abs(d.x) > std::abs(d.y);
    // In a vertical view a pull of (30, 10) is mostly horizontal and may be passed on, while (10,
    // 30) is kept. An exact diagonal counts as vertical.
    if (mostlyHorizontal == horizontal) return false;
    // Only when something above can take it; otherwise this view keeps the drag, and a button under it its click
    // stays cancelled.
    for (Node* n = node().parent(); n; n = n->parent())
        for (auto& c : n->components())
            if (c->isActiveAndEnabled() && dynamic_cast<DragHandler*>(c.get())) return true;
    return false;
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    if (!content || WouldPassDrag(e)) {
        e.PassDragToParent();
        return;
    }
    StopMovement();
    dragging_ = true;
    // OnDrag works from these starting points rather than from step to step, so resistance past
    // the edge does not build up an error between pointer and content.
    pointerStart_ = ToContentSpace(e.position);
    contentStart_ = content->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    Vec2 position = contentStart_ + ToContentSpace(e.position) - pointerStart_;
    const Bounds b = ComputeBounds();
    const Vec2 offset = Offset(b, position - content->anchoredPosition());
    // First back to the edge, then out again by the reduced amount: 100 past the low edge of a
    // view 1000 long gives offset -100, and the content ends about 52 past it.
    position += offset;
    if (movement == Movement::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], b.view.size()[axis]);
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent&, float notches) {
    if (!content || notches == 0) return;
    // Away from the player shows what lies above, or to the left in a view that only scrolls sideways.
    Vec2 position = content->anchoredPosition();
    if (vertical)
        position.y -= notches * scrollSensitivity;
    else if (horizontal)
        position.x += notches * scrollSensitivity;
    // The wheel gets no rubber band: elastic content is held at its edge just like clamped
    // content.
    if (movement != Movement::Unrestricted) position += Offset(ComputeBounds(), position - content->anchoredPosition());
    StopMovement();
    SetContentPosition(position);
}

void ScrollView::OnEnable() {
    hasPrevious_ = false;
}

void ScrollView::OnDisable() {
    // Later drag events of the same gesture are then ignored, even if the view is enabled again
    // before the release.
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = time().unscaledDeltaTime;
    Bounds b = ComputeBounds();
    const Vec2 offset = Offset(b, {0, 0});
    if (!dragging_ && dt > 0 && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
        Vec2 position = content->anchoredPosition();
        const bool axes[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!axes[axis]) {
                velocity_[axis] = 0;
            } else if (movement == Movement::Elastic && offset[axis] != 0) {
                // The offset leads to the nearest resting place, and the coasting speed is handed
                // to the spring, so content that runs past the edge slows down smoothly.
                const float target = position[axis] + offset[axis];
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], target, speed, elasticity, dt);
                if (std::abs(target - position[axis]) < kRestDistance) {
                    position[axis] = target;
                    speed = 0;
                }
                if (std::abs(speed) < kRestSpeed) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the frame's length makes the slowing independent of frame
                // rate: 0.135 per second is about 0.967 per frame at 60 frames a second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Offset wants the move since the bounds were measured, hence the difference from the
        // position still set on the node.
        if (movement == Movement::Clamped) position += Offset(b, position - content->anchoredPosition());
        SetContentPosition(position);
        // The content has moved, and the comparisons and scrollbars below need its present bounds.
        b = ComputeBounds();
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the latest speed, a sixth of the way at 60 frames a second, so one uneven
        // frame does not decide the fling, and a pointer held still before release lets the speed
        // die away.
        velocity_ = velocity_ + (moved - velocity_) * std::min(1.f, dt * 10);
    }
    const Vec2 position = content->anchoredPosition();
    if (!hasPrevious_ || position != previousPosition_ || !(b.view == previousView_) ||
        !(b.content == previousContent_)) {
        UpdateScrollbars(b);
        if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
    }
    // These are the values from before the listeners ran, so a listener that moves the content is
    // noticed on the next frame.
    previousPosition_ = position;
    previousView_ = b.view;
    previousContent_ = b.content;
    hasPrevious_ = true;
    // Asks for further frames while the content is held, moving or away from its resting place.
    if (dragging_ || velocity_ != Vec2{0, 0} || Offset(b, {0, 0}) != Vec2{0, 0}) world().KeepAwake();
}

void ScrollView::UpdateScrollbars(const Bounds& b) {
    const Vec2 n = normalizedPosition();
    Scrollbar* bars[2] = {horizontalBar_.get(), verticalBar_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float length = b.content.size()[axis];
        bars[axis]->SetSize(length > 0 ? std::clamp(b.view.size()[axis] / length, 0.f, 1.f) : 1.f);
        // A notifying call would come back through SetAxisPosition, which can clear the speed and
        // stop the coasting.
        bars[axis]->SetValueWithoutNotify(n[axis]);
    }
}

}  // namespace zirra
