#pragma once

// The text of the moment the player last left with the offline earnings on, kept in the preference store under
// kDateQuitKey: month/day/year and a 24-hour time, as the invariant culture writes a local date and time.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zirra::idle {

inline constexpr std::string_view kDateQuitKey = "Date Quit";

// A local wall-clock reading: the UTC time point shifted by the zone's offset.
using LocalTime = std::chrono::system_clock::time_point;

// "12/29/2026 09:05:07".
std::string DateQuitText(LocalTime when);
// The moment a DateQuitText names; none for any other text.
std::optional<LocalTime> ParseDateQuit(std::string_view text);

// Seconds from `dateQuit` to `now`; 0 when there is no text, when it is not a date (logged) and when it is not
// earlier than now, as after the clock was moved back.
float TimeAway(std::string_view dateQuit, LocalTime now);

}  // namespace zirra::idle
