/*
 * Builds an untextured mesh for a polyline: a quad per segment, then discs that fill the wedges at
 * the bends and, when asked, round the ends. The setters store their value and request a redraw;
 * the mesh is made from the current state each time BuildWorldMesh runs.
 */
#include "engine/scene2d/line_renderer.h"

#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace zirra {
namespace {

constexpr int kDiscSegments = 12;

void AddDisc(Mesh& mesh, Vec2 centre, float radius, Color color) {
    const uint32_t middle = mesh.AddVertex(centre, {0, 0}, color);
    uint32_t previous = 0;
    // Goes one step past the segment count, so the last rim vertex repeats the first position and
    // closes the fan: 14 vertices for 12 triangles.
    for (int i = 0; i <= kDiscSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kDiscSegments;
        const uint32_t v = mesh.AddVertex(centre + radius * Vec2{std::cos(angle), std::sin(angle)}, {0, 0}, color);
        if (i > 0) mesh.AddTriangle(middle, previous, v);
        previous = v;
    }
}

}  // namespace

void LineRenderer::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    world().SetNeedsRedraw();
}

void LineRenderer::SetPointCount(size_t count) {
    points_.resize(count);
    world().SetNeedsRedraw();
}

void LineRenderer::SetPoint(size_t index, Vec2 point) {
    if (index >= points_.size()) return;
    points_[index] = point;
    world().SetNeedsRedraw();
}

void LineRenderer::SetWidth(float width) {
    width_ = std::max(0.f, width);
    world().SetNeedsRedraw();
}

void LineRenderer::SetColor(Color color) {
    color_ = color;
    world().SetNeedsRedraw();
}

void LineRenderer::SetRoundCaps(bool round) {
    roundCaps_ = round;
    world().SetNeedsRedraw();
}

void LineRenderer::BuildWorldMesh(Mesh& mesh) const {
    if (points_.size() < 2 || width_ <= 0) return;
    // Works on a copy, so the stored points stay in the space they were given in.
    std::vector<Vec2> at(points_);
    if (!useWorldSpace) {
        const Affine& m = node().LocalToWorld();
        for (Vec2& p : at) p = Apply(m, p);
    }
    // The width is applied after the points are transformed, so the node's scale moves the points
    // apart without thickening the line.
    const float half = width_ / 2;
    mesh.SetTexture(-1);
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        const Vec2 d = at[i + 1] - at[i];
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Coinciding points give no direction, and dividing by their distance would spoil the
        // corners.
        if (length <= 1e-6f) continue;
        // Perpendicular to the segment and half the width long: d = {3, 4} with width 2 gives
        // {-0.8, 0.6}.
        const Vec2 n = Vec2{-d.y, d.x} * (half / length);
        const Vec2 corners[4] = {at[i] - n, at[i] + n, at[i + 1] + n, at[i + 1] - n};
        const Vec2 uvs[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
        mesh.AddQuad(corners, uvs, color_);
    }
    for (size_t i = 1; i + 1 < at.size(); ++i) AddDisc(mesh, at[i], half, color_);
    if (roundCaps_) {
        AddDisc(mesh, at.front(), half, color_);
        AddDisc(mesh, at.back(), half, color_);
    }
}

}  // namespace zirra
