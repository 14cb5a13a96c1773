#pragma once

// The arithmetic of the animated backgrounds, apart from their sprites: positions are in the parent's units with
// the origin at its centre; `size` is the parent's width and height.

#include <optional>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace zirra::wordblocks {

enum class Edge { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// Two different edges: where a dot comes in and where it leaves.
std::pair<Edge, Edge> PickEdges(Random& random);
Vec2 EdgePoint(Edge edge, Vec2 size, Random& random);

// The alpha of the line between two dots `distance` apart, or none beyond `threshold1`.
std::optional<float> LineAlpha(float distance, float threshold1, float threshold2, float alpha1, float alpha2);

// A random direction of length 1, or none when the drawn vector is too short to point anywhere.
std::optional<Vec2> RandomDirection(Random& random);

// How many bubbles a group has: from `min` up to `max` - 1, and never fewer than none.
int BubbleGroupSize(Random& random, int min, int max);

// The seconds a cloud at `x` takes to leave by the left edge, when crossing the whole parent takes `fullTime`.
float CloudTime(float x, float parentWidth, float cloudWidth, float fullTime);

// The lanes of the diagonal streaks on one side: y = 2 * spacing * i - offset while it stays within the top half,
// mirrored below for every i above 0.
std::vector<float> StreakLanes(float parentHeight, float spacing, float offset);

// The next colour of a changing background: any other than `current`; `current` itself with fewer than two.
int NextColorIndex(Random& random, int count, int current);

}  // namespace zirra::wordblocks
