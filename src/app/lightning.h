#pragma once

// A short-lived bolt between two points, drawn by the line renderer on its node: ten points along the way,
// jittered by smooth noise every frame, gone half a second after it was struck.

#include <array>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace zirra {

class LineRenderer;

// Smooth noise of a point: in [0, 1], equal at equal points, and changing gently between near ones.
float SmoothNoise(float x, float y);

class Lightning : public Component {
public:
    static constexpr int kPoints = 10;
    static constexpr double kLifeSeconds = 0.5;

    std::array<Vec2, kPoints> posList{};
    Ref<LineRenderer> line;
    float amplitude = 5;  // kept for the designer; the bolt's jitter does not read it
    Vec2 pos1{}, pos2{};
    bool perlin = true;

    void SetLight(Vec2 position1, Vec2 position2);
    void StartLight();
    void Kill();

protected:
    void OnEnable() override;

private:
    Routine Bolt();
};

}  // namespace zirra
