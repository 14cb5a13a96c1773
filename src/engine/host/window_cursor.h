#pragma once

// The pointer's picture, shown by the game's window.

#include "engine/input/cursor_service.h"

namespace zirra {

class Window;

class WindowCursor final : public CursorService {
public:
    explicit WindowCursor(Window& window) : window_(window) {}
    void SetCursor(const CursorImage& image) override;
    void ResetCursor() override;

private:
    Window& window_;
};

}  // namespace zirra
