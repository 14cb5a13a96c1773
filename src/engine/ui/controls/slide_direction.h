#pragma once

// The way a slider or scrollbar grows, and the arithmetic both do along it: where a point falls on the track, and
// how a fill or handle spans a part of it. Fractions run from 0 at the start of the direction to 1 at its end.

#include "engine/geometry.h"

namespace zirra {

class Node;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 for horizontal, 1 for vertical.
inline int AxisOf(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// The fraction of `track`'s rectangle at a world point, clamped to [0, 1].
float FractionAt(const Node& track, SlideDirection d, Vec2 worldPoint);
// Anchors `node` over the fractions [from, to] of its parent along the direction, and over the whole parent
// across it.
void SpanAlong(Node& node, SlideDirection d, float from, float to);

}  // namespace zirra
