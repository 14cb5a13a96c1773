#pragma once

// The wall clock and the random source, handed to the world so that a test or a recorded run can set them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

namespace zirra {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    // The present moment in UTC.
    virtual WallTime Now() const = 0;
    // The local time zone's offset from UTC at the present moment.
    virtual std::chrono::seconds UtcOffset() const { return std::chrono::seconds{0}; }
    // Milliseconds since 1970-01-01 in UTC.
    int64_t NowMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
    }
};

// The machine's own clock.
class SystemClock final : public Clock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

// A clock that moves only when told: with the frames, or by a jump either way.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start) : now_(start) {}
    WallTime Now() const override { return now_; }
    void Advance(std::chrono::duration<double> by) {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    }
    void Set(WallTime now) { now_ = now; }

private:
    WallTime now_;
};

// The random source of one world.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // An integer in [min, max), or min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    // A float in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        // Both ends included: the distribution's upper end is open, so it is moved one step past `max`.
        return std::min(max, std::uniform_real_distribution<float>(min, std::nextafter(max, INFINITY))(engine_));
    }
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace zirra
