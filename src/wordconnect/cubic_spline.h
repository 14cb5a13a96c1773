#pragma once

// A natural cubic spline, and the tridiagonal system its slopes solve. The wheel's line runs its points through a
// curve of x and of y against the distance travelled along them, so that a drag reads as one smooth stroke.
// Every computation is in single precision. A call that cannot be met (no fit yet, values out of order, a
// direction of zero length, sizes that disagree) logs the reason and returns nothing.

#include <limits>
#include <string>
#include <vector>

namespace zirra::wordconnect {

// An n x n matrix with only its three middle diagonals: A below (A[i] at column i - 1), B on, C above (C[i] at
// column i + 1). A[0] and C[n - 1] are never read.
class TriDiagonalMatrixF {
public:
    std::vector<float> A, B, C;

    explicit TriDiagonalMatrixF(int n) : A(size_t(n)), B(size_t(n)), C(size_t(n)) {}
    int N() const { return int(A.size()); }

    // 0 off the three diagonals.
    float Get(int row, int col) const;
    // False, and logged, off the three diagonals.
    bool Set(int row, int col, float value);

    // x with M x = d (Thomas' algorithm); empty when d's length is not N.
    std::vector<float> Solve(const std::vector<float>& d) const;
    // Each row on its own line, after `prefix`, its cells formatted with `format` ("{" + format + "}").
    std::string ToDisplayString(const std::string& format = "", const std::string& prefix = "") const;
};

class CubicSpline {
public:
    static constexpr float kFree = std::numeric_limits<float>::quiet_NaN();

    CubicSpline() = default;
    // Fits at once.
    CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kFree,
                float endSlope = kFree, bool debug = false);

    // Fits y against ascending x; a NaN slope leaves that end free. False when a slope is infinite.
    bool Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kFree, float endSlope = kFree,
             bool debug = false);
    // The curve's values at ascending x; past the last knot the last piece goes on.
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);
    // The curve's first derivative at ascending x.
    std::vector<float> EvalSlope(const std::vector<float>& x, bool debug = false);
    std::vector<float> FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                  const std::vector<float>& xs, float startSlope = kFree, float endSlope = kFree,
                                  bool debug = false);
    static std::vector<float> Compute(const std::vector<float>& x, const std::vector<float>& y,
                                      const std::vector<float>& xs, float startSlope = kFree, float endSlope = kFree,
                                      bool debug = false);

    // `nOutputPoints` points of a curve through (x[i], y[i]), parameterised by the distance along the straight
    // segments, evenly spaced from the first point to the last. NaN directions leave the ends free. False, with
    // nothing written, when an end direction has zero length or the input cannot be fitted.
    static bool FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx = kFree,
                              float firstDy = kFree, float lastDx = kFree, float lastDy = kFree);

private:
    // The piece that holds `v`, walking on from the last one; -1 when `v` lies before it.
    int Interval(float v);

    std::vector<float> a_, b_;  // one pair per interval between knots
    std::vector<float> xOrig_, yOrig_;
    int lastIndex_ = 0;
};

}  // namespace zirra::wordconnect
