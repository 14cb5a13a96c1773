#pragma once

// A value over time, given by keyframes with tangents and joined by cubic Hermite segments. Before the first key
// and after the last it holds their values.

#include <vector>

namespace zirra {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes, in value per second, arriving at and leaving the key. An infinite slope holds the value until the
    // next key (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), leaving and arriving with zero slope.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // The time of the last key, or 0.
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace zirra
