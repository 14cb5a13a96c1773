#pragma once

// An orthographic view of the 2D world, centred on its node's world position. `orthographicSize` is half the
// view's height in world units; the width follows from the viewport's shape. The viewport is a rectangle of the
// window in fractions, y upwards from the bottom-left. Cameras draw in order of depth, lowest first, before
// every canvas.
//
// Screen points here are window pixels with y upwards, as pointer events give them.

#include <cstdint>

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

struct Display;

class Camera : public Component {
public:
    enum class Clear { SolidColor, Nothing };

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size);
    const Rect& viewport() const { return viewport_; }
    void SetViewport(Rect viewport);
    float depth() const { return depth_; }
    void SetDepth(float depth);
    Color backgroundColor = Color::Hex(0x1B1633);
    Clear clear = Clear::SolidColor;
    // Bit n set: renderers of layer n are drawn.
    uint32_t cullingMask = ~0u;

    // The viewport in window pixels, y upwards.
    Rect PixelRect() const;
    // Width over height of the viewport.
    float aspect() const;
    // The part of the world in view.
    Rect ViewRect() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Display& display() const;

    float size_ = 5;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0;
};

}  // namespace zirra
