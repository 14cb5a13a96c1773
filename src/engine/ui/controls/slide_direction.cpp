/*
 * Converts between world points and anchors on one side and fractions of a track on the other,
 * mirroring them for reversed directions.
 */
#include "engine/ui/controls/slide_direction.h"

#include <algorithm>

#include "engine/node.h"

namespace zirra {

float FractionAt(const Node& track, SlideDirection d, Vec2 worldPoint) {
    const int axis = AxisOf(d);
    const Vec2 local = Apply(track.WorldToLocal(), worldPoint);
    const Rect r = track.rect();
    const float length = r.size()[axis];
    if (length <= 0) return 0;
    const float t = std::clamp((local[axis] - r.min()[axis]) / length, 0.f, 1.f);
    return IsReversed(d) ? 1 - t : t;
}

void SpanAlong(Node& node, SlideDirection d, float from, float to) {
    const int axis = AxisOf(d);
    if (IsReversed(d)) {
        // The ends swap as they are mirrored, so that from stays the lower anchor: 0 to 0.3
        // becomes 0.7 to 1.
        const float a = 1 - to, b = 1 - from;
        from = a;
        to = b;
    }
    Vec2 min{0, 0}, max{1, 1};
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

}  // namespace zirra
