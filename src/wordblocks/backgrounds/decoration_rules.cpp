/*
 * Supplies the random draws and geometry behind the decorations as free functions that keep no
 * state; randomness comes in through the caller's generator. Integer ranges exclude their upper
 * bound, and degenerate input is caught before any division.
 */
#include "wordblocks/backgrounds/decoration_rules.h"

#include <algorithm>
#include <cmath>

namespace zirra::wordblocks {

std::pair<Edge, Edge> PickEdges(Random& random) {
    std::vector<Edge> edges = {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};
    const size_t first = size_t(random.Range(0, 4));
    const Edge in = edges[first];
    edges.erase(edges.begin() + long(first));
    // With the first edge erased three remain, so the second draw can't repeat it: drawing 0 and
    // then 0 gives Top and Bottom.
    return {in, edges[size_t(random.Range(0, 3))]};
}

Vec2 EdgePoint(Edge edge, Vec2 size, Random& random) {
    const float w = size.x / 2, h = size.y / 2;
    switch (edge) {
        case Edge::Top:
            return {random.Range(-w, w), h};
        case Edge::Bottom:
            return {random.Range(-w, w), -h};
        case Edge::Left:
            return {-w, random.Range(-h, h)};
        case Edge::Right:
            return {w, random.Range(-h, h)};
    }
    return {0, 0};
}

std::optional<float> LineAlpha(float distance, float threshold1, float threshold2, float alpha1, float alpha2) {
    // Equal thresholds would divide by zero below. With thresholds 100 and 50, a distance of 75
    // gives 25 / 50 = 0.5, times both alphas.
    if (!(distance < threshold1) || threshold1 == threshold2) return std::nullopt;
    return std::max(0.f, (threshold1 - distance) / (threshold1 - threshold2)) * alpha1 * alpha2;
}

std::optional<Vec2> RandomDirection(Random& random) {
    const Vec2 v{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 1e-5f) return std::nullopt;
    return Vec2{v.x / length, v.y / length};
}

int BubbleGroupSize(Random& random, int min, int max) {
    return std::max(0, random.Range(min, max));
}

float CloudTime(float x, float parentWidth, float cloudWidth, float fullTime) {
    const float span = parentWidth + cloudWidth;
    if (span <= 0) return 0;
    // The share of the way still ahead: with parent 300 and cloud 100, x = 200 gives the full
    // time, x = 0 half of it and x = -200 none.
    return fullTime * std::clamp((x + span / 2) / span, 0.f, 1.f);
}

std::vector<float> StreakLanes(float parentHeight, float spacing, float offset) {
    std::vector<float> lanes;
    // Without a positive spacing y would never grow and the loop wouldn't end, so only the lane of
    // i = 0 is returned.
    if (spacing <= 0) return {-offset};
    for (int i = 0;; ++i) {
        const float y = 2 * spacing * float(i) - offset;
        if (y > parentHeight / 2) break;
        if (i == 0) {
            lanes.push_back(y);
        } else {
            lanes.push_back(-y);
            lanes.push_back(y);
        }
    }
    return lanes;
}

int NextColorIndex(Random& random, int count, int current) {
    if (count < 2) return current;
    const int pick = random.Range(0, count - 1);
    // Drawing from one fewer and stepping over `current` keeps the odds even: with 4 colours and
    // current 1, picks 0, 1, 2 become 0, 2, 3.
    return pick >= current ? pick + 1 : pick;
}

}  // namespace zirra::wordblocks
