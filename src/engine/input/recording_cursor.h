#pragma once

// A cursor service that remembers what it was told, for tests.

#include <optional>

#include "engine/input/cursor_service.h"

namespace zirra {

class RecordingCursor final : public CursorService {
public:
    void SetCursor(const CursorImage& image) override {
        current = image;
        ++changes;
    }
    void ResetCursor() override {
        current.reset();
        ++changes;
    }

    // The image shown, or none for the system's arrow.
    std::optional<CursorImage> current;
    int changes = 0;
};

}  // namespace zirra
