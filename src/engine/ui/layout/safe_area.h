#pragma once

// Fits its node to the part of the window that notches and system bars leave free. The node is meant to stretch
// over a root canvas; its edges move inward by the display's insets, turned into canvas units. Each edge can be
// left alone.

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ui/layout/layout_source.h"

namespace zirra {

struct Display;

// The insets of the safe area from the window's edges in pixels: left, bottom, right, top.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};
Insets SafeAreaInsets(const Display& display);

class SafeArea : public Component, public LayoutController {
public:
    bool left = true, bottom = true, right = true, top = true;

    void SetLayout(Axis axis) override;
    bool controlsSelf() const override { return true; }

    bool ChangedSinceLayout() const;
    void RememberLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float CanvasScale() const;
    uint64_t displayVersion_ = 0;
    float scale_ = 0;
};

}  // namespace zirra
