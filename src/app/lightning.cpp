/*
 * Draws a short-lived bolt between two points and then destroys its node. Enabling starts it with
 * default ends, and SetLight starts it again with the given ones. Bolt recomputes every point each
 * frame, which makes the line flicker, while a separate routine counts down to Kill.
 */
#include "app/lightning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/node.h"
#include "engine/scene2d/line_renderer.h"
#include "engine/world.h"

namespace zirra {

namespace {

// A value in [0, 1] for each lattice corner.
float Lattice(int x, int y) {
    // Unsigned arithmetic wraps by definition, so negative corners work too, and a corner gives
    // the same value every time.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

// Flat at 0 and 1, so neighbouring cells join without a crease; 0.25 gives 0.15625.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float SmoothNoise(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

void Lightning::OnEnable() {
    pos1 = {0, 0};
    pos2 = {0, 5};
    StartLight();
}

void Lightning::SetLight(Vec2 position1, Vec2 position2) {
    pos1 = position1;
    pos2 = position2;
    StartLight();
}

void Lightning::StartLight() {
    line = node().Get<LineRenderer>();
    StartRoutine(Bolt());
    Detach([](Lightning& self) -> Routine {
        co_await Seconds(kLifeSeconds);
        self.Kill();
    }(*this));
}

void Lightning::Kill() {
    world().Destroy(node());
}

Routine Lightning::Bolt() {
    while (IsAlive()) {
        posList = {};
        LineRenderer* renderer = line.get();
        if (renderer) renderer->SetPointCount(kPoints);
        Random& random = world().random();
        for (int i = 0; i < kPoints; ++i) {
            const float along = std::clamp(float(i) / kPoints, 0.f, 1.f);
            Vec2 point = pos1 + (pos2 - pos1) * along;
            // Only the height is disturbed, so a point keeps its horizontal place.
            if (perlin) point.y += SmoothNoise(random.Value(), random.Value()) * random.Range(-1.f, 1.f);
            posList[size_t(i)] = point;
            if (renderer) renderer->SetPoint(size_t(i), point);
        }
        co_await EndOfFrame();
    }
}

}  // namespace zirra
