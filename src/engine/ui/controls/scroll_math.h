#pragma once

// The arithmetic of a scroll view, free of any scene: how far content has strayed past its viewport, how much a
// pull past the edge shows, and the spring that brings it back.

#include "engine/geometry.h"

namespace zirra {

// How far `content`, moved by `delta`, must move back so that it covers `view` on the enabled axes; zero where
// it already does. Content smaller than the view must be given the view's size first (see FitContentBounds).
Vec2 OverscrollOffset(const Rect& view, const Rect& content, Vec2 delta, bool horizontal, bool vertical);

// Content smaller than the view along an axis grows to the view's size about its pivot (fractions), so that it
// rests where its pivot puts it.
Rect FitContentBounds(const Rect& view, Rect content, Vec2 pivot);

// How far content pulled `overStretch` past the edge of a view `viewSize` long appears to move: less and less the
// further it is pulled, never more than the view's length.
float RubberDelta(float overStretch, float viewSize);

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime` seconds;
// `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace zirra
