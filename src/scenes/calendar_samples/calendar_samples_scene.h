#pragma once

// The `calendar_samples` scene: the calendar's two demonstrations on a page each, the month display with its
// year jump and drop-down, and the selection with its modes. No menu of the game leads here.

namespace zirra {

class World;

inline constexpr const char* kCalendarSamplesScene = "calendar_samples";

void RegisterCalendarSamplesScene(World& world);

}  // namespace zirra
