#pragma once

// The mouse pointer as a hand: one picture at rest, one while the button is held and one once it is let go.
// `HandCursor` points with the hand's fingertip near its top-left; `HandCursor_Left`, the mirrored hand, near
// its top-right.

#include "engine/component.h"
#include "engine/input/cursor_service.h"

namespace zirra::home {

class HandCursor : public Component {
public:
    CursorImage cursorTex, cursorTexDown, cursorTexUp;

protected:
    void Start() override;
    void Update() override;
    // The pixel of the pictures that points.
    virtual std::pair<int, int> Hotspot() const { return {45, 25}; }

private:
    void Show(CursorImage image);
};

class HandCursor_Left final : public HandCursor {
public:
    float offset_x = 0, offset_y = 0;

protected:
    std::pair<int, int> Hotspot() const override { return {275 + int(offset_x), 25 + int(offset_y)}; }
};

}  // namespace zirra::home
