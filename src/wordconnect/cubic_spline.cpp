/*
 * Fits a piecewise cubic through knots by solving for the slope at each knot, then evaluates it or
 * its derivative. Fit fills a tridiagonal system, Solve yields the slopes, and these become one
 * coefficient pair per interval in a_ and b_; an empty a_ means nothing has been fitted. Eval and
 * EvalSlope walk the intervals through the shared lastIndex_, so they change the object and need
 * ascending input. FitParametric runs two such splines, x and y against distance, to draw a curve
 * that may turn back on itself.
 */
#include "wordconnect/cubic_spline.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"

namespace zirra::wordconnect {

// --- The matrix ---

float TriDiagonalMatrixF::Get(int row, int col) const {
    if (row < 0 || row >= N()) return 0;
    if (col == row) return B[size_t(row)];
    if (col == row - 1) return A[size_t(row)];
    if (col == row + 1) return C[size_t(row)];
    return 0;
}

bool TriDiagonalMatrixF::Set(int row, int col, float value) {
    if (row >= 0 && row < N()) {
        // The comma operator stores the value and then returns true.
        if (col == row) return B[size_t(row)] = value, true;
        if (col == row - 1) return A[size_t(row)] = value, true;
        if (col == row + 1) return C[size_t(row)] = value, true;
    }
    LogError("[TriDiagonalMatrixF] Only the main, super, and sub diagonals can be set.");
    return false;
}

std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    const int n = N();
    if (int(d.size()) != n) {
        LogError("[TriDiagonalMatrixF] The input d is not the same size as this matrix.");
        return {};
    }
    // An empty system has no first row for the sweep below to read.
    if (n == 0) return {};
    std::vector<float> c(static_cast<size_t>(n)), dd(c), x(c);
    c[0] = C[0] / B[0];
    dd[0] = d[0] / B[0];
    for (size_t i = 1; i < size_t(n); ++i) {
        // The forward sweep removes the entry below the diagonal, leaving each unknown dependent
        // only on the next. There is no pivoting, so m must not become zero; Fit's rows meet this
        // for ascending knots, since each diagonal entry outweighs its neighbours.
        const float m = B[i] - c[i - 1] * A[i];
        c[i] = C[i] / m;
        dd[i] = (d[i] - dd[i - 1] * A[i]) / m;
    }
    x[size_t(n - 1)] = dd[size_t(n - 1)];
    // Back substitution from the last unknown. For the rows 2, 1 and 1, 2 with d = 3, 3 the sweep
    // gives c[0] = 0.5 and dd = 1.5, 1, so x[1] = 1 and x[0] = 1.5 - 0.5 = 1.
    for (int i = n - 2; i >= 0; --i) x[size_t(i)] = dd[size_t(i)] - c[size_t(i)] * x[size_t(i + 1)];
    return x;
}

std::string TriDiagonalMatrixF::ToDisplayString(const std::string& format, const std::string& prefix) const {
    if (N() == 0) return prefix + "0x0 Matrix";
    // A format of ":.2f" becomes the pattern "{:.2f}". It is known only at run time, so a
    // malformed one makes fmt throw instead of failing to compile.
    const std::string cell = "{" + format + "}";
    std::string text;
    for (int row = 0; row < N(); ++row) {
        if (row) text += '\n';
        text += prefix;
        for (int col = 0; col < N(); ++col) {
            if (col) text += ", ";
            text += fmt::format(fmt::runtime(cell), Get(row, col));
        }
    }
    return text;
}

// --- The spline ---

CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
                         bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
}

bool CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
                      bool /*debug*/) {
    if (std::isinf(startSlope) || std::isinf(endSlope)) {
        LogError("[CubicSpline] startSlope and endSlope cannot be infinity.");
        return false;
    }
    // Both checks come before anything is stored, so a refused call leaves an earlier fit usable.
    // The order of x is not checked: it must strictly ascend, because every gap between knots is a
    // divisor below.
    const size_t n = x.size();
    if (n < 2 || y.size() != n) {
        LogError("[CubicSpline] A fit needs two knots or more, with a value for each");
        return false;
    }
    xOrig_ = x;
    yOrig_ = y;
    TriDiagonalMatrixF m(static_cast<int>(n));
    std::vector<float> r(n);
    // A free end asks for zero curvature there, which ties the first two slopes together. A given
    // slope instead turns the row into k[0] = startSlope.
    if (std::isnan(startSlope)) {
        const float h = x[1] - x[0];
        m.C[0] = 1 / h;
        m.B[0] = 2 * m.C[0];
        r[0] = 3 * (y[1] - y[0]) / (h * h);
    } else {
        m.B[0] = 1;
        r[0] = startSlope;
    }
    // Each inner row makes the curvature of the two neighbouring pieces agree at their shared
    // knot. With only two knots the loop does not run, and two free ends give a straight line.
    for (size_t i = 1; i + 1 < n; ++i) {
        const float h1 = x[i] - x[i - 1], h2 = x[i + 1] - x[i];
        m.A[i] = 1 / h1;
        m.C[i] = 1 / h2;
        m.B[i] = 2 * (m.A[i] + m.C[i]);
        r[i] = 3 * ((y[i] - y[i - 1]) / (h1 * h1) + (y[i + 1] - y[i]) / (h2 * h2));
    }
    if (std::isnan(endSlope)) {
        const float h = x[n - 1] - x[n - 2];
        m.A[n - 1] = 1 / h;
        m.B[n - 1] = 2 * m.A[n - 1];
        r[n - 1] = 3 * (y[n - 1] - y[n - 2]) / (h * h);
    } else {
        m.B[n - 1] = 1;
        r[n - 1] = endSlope;
    }
    // k holds the slope at each knot. For knots 0, 1, 2 with values 0, 1, 0 and free ends it is
    // 1.5, 0, -1.5.
    const std::vector<float> k = m.Solve(r);
    a_.assign(n - 1, 0);
    b_.assign(n - 1, 0);
    for (size_t i = 1; i < n; ++i) {
        const float h = x[i] - x[i - 1], dy = y[i] - y[i - 1];
        // a_ and b_ measure how far the end slopes depart from the straight chord, so both are
        // zero on a straight piece. In the example above the first piece gets a = 0.5 and b = 1.
        a_[i - 1] = k[i - 1] * h - dy;
        b_[i - 1] = -k[i] * h + dy;
    }
    return true;
}

int CubicSpline::Interval(float v) {
    const int n = int(xOrig_.size());
    // Compares with the start of the current piece, so a step back within that piece is still
    // accepted. A value before the first knot is refused too.
    if (v < xOrig_[size_t(lastIndex_)]) return -1;
    while (lastIndex_ < n - 2 && v > xOrig_[size_t(lastIndex_ + 1)]) ++lastIndex_;
    // The walk stops at n - 2, so the knot at index + 1 exists. A value exactly on an inner knot
    // reached from the left stays in the left piece, with t = 1.
    return lastIndex_;
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    if (a_.empty()) {
        LogError("[CubicSpline] Fit must be called before you can evaluate.");
        return {};
    }
    // An index left from an earlier call would make smaller values look out of order.
    lastIndex_ = 0;
    std::vector<float> y;
    y.reserve(x.size());
    for (float v : x) {
        const int j = Interval(v);
        if (j < 0) {
            LogError("[CubicSpline] The X values to evaluate must be sorted.");
            return {};
        }
        const size_t i = size_t(j);
        const float t = (v - xOrig_[i]) / (xOrig_[i + 1] - xOrig_[i]);
        // The chord plus a cubic term that vanishes at t = 0 and t = 1, so the curve passes
        // through its knots. With a = 0.5 and b = 1 between values 0 and 1, t = 0.5 gives 0.5 +
        // 0.25 * 0.75 = 0.6875.
        y.push_back((1 - t) * yOrig_[i] + t * yOrig_[i + 1] + t * (1 - t) * ((1 - t) * a_[i] + t * b_[i]));
        if (debug) LogInfo("xs = {}, j = {}, t = {}", v, j, t);
    }
    return y;
}

std::vector<float> CubicSpline::EvalSlope(const std::vector<float>& x, bool debug) {
    if (a_.empty()) {
        LogError("[CubicSpline] Fit must be called before you can evaluate.");
        return {};
    }
    lastIndex_ = 0;
    std::vector<float> slopes;
    slopes.reserve(x.size());
    for (size_t k = 0; k < x.size(); ++k) {
        const float v = x[k];
        const int j = Interval(v);
        if (j < 0) {
            LogError("[CubicSpline] The X values to evaluate must be sorted.");
            return {};
        }
        const size_t i = size_t(j);
        const float h = xOrig_[i + 1] - xOrig_[i];
        const float t = (v - xOrig_[i]) / h;
        // The derivative of Eval's formula by t, divided by h to make it a slope in x. At t = 0 it
        // reduces to the slope solved for that knot.
        slopes.push_back((yOrig_[i + 1] - yOrig_[i]) / h + (1 - 2 * t) * ((1 - t) * a_[i] + t * b_[i]) / h +
                         t * (1 - t) * (b_[i] - a_[i]) / h);
        if (debug) LogInfo("[{}]: xs = {}, j = {}, t = {}", k, v, j, t);
    }
    return slopes;
}

std::vector<float> CubicSpline::FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                           const std::vector<float>& xs, float startSlope, float endSlope, bool debug) {
    if (!Fit(x, y, startSlope, endSlope, debug)) return {};
    return Eval(xs, debug);
}

std::vector<float> CubicSpline::Compute(const std::vector<float>& x, const std::vector<float>& y,
                                        const std::vector<float>& xs, float startSlope, float endSlope, bool debug) {
    return CubicSpline().FitAndEval(x, y, xs, startSlope, endSlope, debug);
}

namespace {

// Makes (dx, dy) unit; both NaN stay NaN. False for a direction too short to have one.
bool Normalise(float& dx, float& dy) {
    // One NaN component frees both, so the x and y curves agree on whether that end is free.
    if (std::isnan(dx) || std::isnan(dy)) {
        dx = dy = CubicSpline::kFree;
        return true;
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    // Guards the division below: (3, 4) becomes (0.6, 0.8), while (0, 0) is refused.
    if (!(length > std::numeric_limits<float>::min())) {
        LogError("[CubicSpline] The input vector is too small to be normalized.");
        return false;
    }
    dx /= length;
    dy /= length;
    return true;
}

}  // namespace

bool CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
    const size_t n = x.size();
    if (n < 2 || y.size() != n || nOutputPoints < 2) {
        LogError("[CubicSpline] A parametric fit needs two points or more and two outputs or more");
        return false;
    }
    // The vector starts zeroed, so the first point lies at distance 0. Points (0, 0), (3, 4), (3,
    // 10) give 0, 5, 11, and 12 outputs then lie 1 apart.
    std::vector<float> dist(n);
    for (size_t i = 1; i < n; ++i) {
        const float dx = x[i] - x[i - 1], dy = y[i] - y[i - 1];
        dist[i] = dist[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    const float dt = dist[n - 1] / float(nOutputPoints - 1);
    std::vector<float> times(static_cast<size_t>(nOutputPoints));
    // Summing steps can round the last time slightly past the final knot, which Eval accepts by
    // carrying on the last piece.
    for (size_t k = 1; k < times.size(); ++k) times[k] = times[k - 1] + dt;
    if (!Normalise(firstDx, firstDy) || !Normalise(lastDx, lastDy)) return false;
    CubicSpline curveX, curveY;
    if (!curveX.Fit(dist, x, firstDx / dt, lastDx / dt) || !curveY.Fit(dist, y, firstDy / dt, lastDy / dt))
        return false;
    std::vector<float> outX = curveX.Eval(times), outY = curveY.Eval(times);
    // Eval reports failure by an empty result, which shows here as a wrong size.
    if (outX.size() != times.size() || outY.size() != times.size()) return false;
    // The outputs are written last, so a failure leaves them alone and they may be the same
    // vectors as the inputs.
    xs = std::move(outX);
    ys = std::move(outY);
    return true;
}

}  // namespace zirra::wordconnect
