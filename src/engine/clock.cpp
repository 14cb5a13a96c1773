/*
 * Reads the local offset from tm_gmtoff, in seconds east of UTC, daylight saving included.
 */
#include "engine/clock.h"

#include <ctime>

namespace zirra {

std::chrono::seconds SystemClock::UtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace zirra
