/*
 * Builds the triangles of a thick line and moves two kinds of progress display. The line stores
 * its points and marks its vertices dirty; Populate then emits a cap, one quad per segment with a
 * wedge at each turn, and a closing cap. The bar turns progress into a width, set at once or by a
 * tween, while the ring turns it into the rotation of two halves.
 */
#include "framework/ui/ui_line.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "framework/ui/ui_animation.h"
#include "platform/log.h"

namespace zirra {
namespace {

constexpr float kDegrees = 57.29578f;

// A vector too short to have a direction gives zero, which avoids dividing by almost nothing.
Vec2 Normalised(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length <= 1e-5f ? Vec2{0, 0} : v / length;
}

// Turns `v` anticlockwise by `degrees`.
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees / kDegrees, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Only neighbours are compared, so A, A, B, A becomes A, B, A and a line may still return to an
// earlier point.
void UILine::SetPoints(const std::vector<Vec2>& points) {
    linePoints_.clear();
    for (size_t i = 0; i < points.size(); ++i)
        if (i == 0 || points[i] != points[i - 1]) linePoints_.push_back(points[i]);
    SetVerticesDirty();
}

// Draws a fan centred on `direction`: it starts half the angle to one side and steps across to the
// other. With 2 triangles, 180 degrees and direction (1, 0), the rim points lie at 90, 0 and -90
// degrees. A negative angle sweeps the other way.
void UILine::PopulateCircle(Mesh& mesh, Vec2 centre, Vec2 direction, float angle) const {
    const int k = lineRoundness;
    if (k < 1) return;
    const Color c = color();
    Vec2 previous = Normalised(Turn(direction, angle / 2));
    const Vec2 r0 = previous;
    for (int j = 1; j <= k; ++j) {
        const Vec2 rj = Normalised(Turn(r0, -float(j) * angle / float(k)));
        const uint32_t a = mesh.AddVertex(centre + previous * thickness, {0, 0}, c);
        const uint32_t b = mesh.AddVertex(centre + rj * thickness, {0, 0}, c);
        const uint32_t m = mesh.AddVertex(centre, {0, 0}, c);
        mesh.AddTriangle(a, b, m);
        previous = rj;
    }
}

void UILine::FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const {
    PopulateCircle(mesh, pivot, (point1 + point2) * 0.5f - pivot, angle);
}

void UILine::Populate(Mesh& mesh) {
    const auto& points = linePoints_;
    if (points.size() < 2) return;
    const Color c = color();
    PopulateCircle(mesh, points[0], points[0] - points[1], 180);
    Vec2 previousDir{0, 0}, previousEndPlus{0, 0}, previousEndMinus{0, 0};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 p = points[i - 1], q = points[i];
        // Points edited in place may repeat; such a segment has no direction, and the previous one
        // is kept for the next joint.
        if (p == q) continue;
        const Vec2 dir = Normalised(q - p);
        // The direction turned clockwise by 90 degrees, so `p + o` lies on the right of the line
        // and `p - o` on the left.
        const Vec2 m = Normalised(Vec2{dir.y, -dir.x});
        const Vec2 o = m * thickness;
        const uint32_t first = mesh.AddVertex(p - o, {0, 0}, c);
        mesh.AddVertex(q - o, {0, 0}, c);
        mesh.AddVertex(q + o, {0, 0}, c);
        mesh.AddVertex(p + o, {0, 0}, c);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
        if (i >= 2) {
            // Cross and dot product give the signed turn, positive to the left. From (1, 0) to (0,
            // 1) they are 1 and 0, so the turn is 90 degrees. A left turn opens the gap on the
            // right side, hence the plus corners; a right turn needs the minus corners.
            const float cross = previousDir.x * dir.y - previousDir.y * dir.x;
            const float dot = previousDir.x * dir.x + previousDir.y * dir.y;
            const float turn = std::atan2(cross, dot) * kDegrees;
            if (turn > 0)
                FillGap(mesh, previousEndPlus, p + o, p, turn);
            else if (turn < 0)
                FillGap(mesh, p - o, previousEndMinus, p, turn);
        }
        previousDir = dir;
        previousEndPlus = q + o;
        previousEndMinus = q - o;
    }
    PopulateCircle(mesh, points.back(), points.back() - points[points.size() - 2], 180);
}

void ProgressBar::SetProgress(float progress) {
    if (bar) bar->SetSizeDelta({GetBarWidth(progress), bar->sizeDelta().y});
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float duration, float startDelay) {
    if (!bar) return;
    // Removes every tween on the bar, not just the width, so no older one keeps writing to it or
    // passes its options on.
    UIAnimation::DestroyAllAnimations(*bar);
    const float from = GetBarWidth(fromProgress), to = GetBarWidth(toProgress);
    LogInfo("[Anim] Bar fromProgress:{}, toProgress:{}, fromBarWidth:{}, toBarWidth:{}", fromProgress, toProgress, from,
            to);
    // Shows the starting width at once, also while the start delay is still running.
    bar->SetSizeDelta({from, bar->sizeDelta().y});
    UIAnimation& tween = UIAnimation::Width(*bar, from, to, duration);
    tween.startDelay = startDelay;
    tween.Play();
}

// At 0.25 the halves stand at 90 and 180 degrees, at 0.75 at 0 and 90. Clamping holds the second
// half at 180 until the first is done, and the first at 0 afterwards.
void ProgressRing::SetProgress(float fraction) {
    const float a = std::clamp(2 * fraction, 0.f, 1.f);
    const float b = std::clamp(2 * (fraction - 0.5f), 0.f, 1.f);
    if (firstHalf) firstHalf->SetRotation(180 - 180 * a);
    if (secondHalf) secondHalf->SetRotation(180 - 180 * b);
}

}  // namespace zirra
