/*
 * Checks the drawn line from its arithmetic up to its mesh: a solver for three-diagonal systems,
 * the cubic spline, and the UI line that can pass its points through smoothing before it builds
 * triangles. The solver and spline answer bad input with an empty or false result and a logged
 * error, so their tests count errors as well as values. The line tests count triangles, which
 * tells quads, caps and joints apart.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "framework/fixture.h"
#include "wordconnect/cubic_spline.h"
#include "wordconnect/ui_line.h"

namespace zirra::wordconnect {
namespace {

TEST(TriDiagonal, SolvesItsSystemAndRefusesWhatItCannotHold) {
    LogCapture log;
    // 2x + y = 5, x + 3y + z = 8, y + 2z = 7: x = 2, y = 1, z = 3.
    TriDiagonalMatrixF m(3);
    m.B = {2, 3, 2};
    m.A = {0, 1, 1};
    m.C = {1, 1, 0};
    const std::vector<float> x = m.Solve({5, 8, 7});
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 2, 1e-5);
    EXPECT_NEAR(x[1], 1, 1e-5);
    EXPECT_NEAR(x[2], 3, 1e-5);
    // Cells outside the three diagonals read as 0, and reading one logs no error; writing one is
    // refused below.
    EXPECT_EQ(m.Get(0, 2), 0);
    EXPECT_EQ(m.Get(1, 0), 1);

    // Two right-hand values cannot belong to three equations. This and the refused Set make the
    // two errors counted.
    EXPECT_TRUE(m.Solve({1, 2}).empty());
    EXPECT_FALSE(m.Set(0, 2, 4));
    EXPECT_EQ(m.Get(0, 2), 0);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 2u);
    EXPECT_EQ(TriDiagonalMatrixF(0).ToDisplayString("", "> "), "> 0x0 Matrix");
}

TEST(CubicSpline, PassesThroughItsKnotsAndAnswersOnlyWhenFittedAndInOrder) {
    LogCapture log;
    CubicSpline spline;
    EXPECT_TRUE(spline.Eval({0}).empty());
    ASSERT_TRUE(spline.Fit({0, 1, 3, 4}, {1, 3, 2, 5}));
    const std::vector<float> knots = spline.Eval({0, 1, 3, 4});
    ASSERT_EQ(knots.size(), 4u);
    EXPECT_NEAR(knots[1], 3, 1e-5);
    EXPECT_NEAR(knots[2], 2, 1e-5);
    EXPECT_NEAR(knots[3], 5, 1e-5);
    // The x values must be in rising order. The three errors counted further down are the Eval
    // before any fit, this one, and the fit with an infinite slope.
    EXPECT_TRUE(spline.Eval({4, 0.5f}).empty());
    EXPECT_FALSE(spline.Fit({0, 1}, {0, 1}, std::numeric_limits<float>::infinity()));
    // A straight line stays straight, with its slope.
    const auto slope = CubicSpline({0, 1, 2}, {0, 2, 4}).EvalSlope({0.5f, 1.5f});
    ASSERT_EQ(slope.size(), 2u);
    EXPECT_NEAR(slope[0], 2, 1e-4);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 3u);

    std::vector<float> xs, ys;
    EXPECT_FALSE(CubicSpline::FitParametric({0, 1}, {0, 1}, 5, xs, ys, 0, 0, 1, 0));
    EXPECT_TRUE(xs.empty());
}

// The line is made by a lambda called at once, because a reference member has to be bound during
// construction. The base fixture is built first, so the world is there to hold the nodes.
struct Line : FrameworkFixture {
    UILine& line = [this]() -> UILine& {
        Node& canvas = world->activeScene().AddRoot("canvas");
        canvas.Add<Canvas>();
        auto& l = canvas.AddChild("line").Add<UILine>();
        l.thickness = 10;
        l.lineRoundness = 4;
        return l;
    }();
    size_t Triangles() { return line.mesh().indices.size() / 3; }
};

TEST_F(Line, DrawsAQuadPerSegmentWithCapsAndOneKindOfJointPerMode) {
    line.SetPoints({});
    EXPECT_EQ(Triangles(), 0u);
    line.SetPoints({{5, 5}});
    EXPECT_EQ(Triangles(), 0u);
    // Two points, one repeated: one quad and two half discs.
    line.SetPoints({{0, 0}, {0, 0}, {100, 0}});
    EXPECT_EQ(line.LinePoints().size(), 2u);
    EXPECT_EQ(Triangles(), 2u + 2 * 4);
    // A straight continuation has no joint; a right angle a round wedge.
    line.SetPoints({{0, 0}, {50, 0}, {100, 0}});
    EXPECT_EQ(Triangles(), 4u + 2 * 4);
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(Triangles(), 4u + 2 * 4 + 4);
    // Without roundness both the caps and the joint go, leaving two quads. The points are set
    // again so that the mesh is built with the new value.
    line.lineRoundness = 0;
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(Triangles(), 4u);
}

TEST_F(Line, SmoothedItRunsThroughAsManyPointsAsAskedFromTheFirstToTheLast) {
    line.cubicSpline = true;
    line.cubicSplinePoints = 20;
    line.SetPoints({{0, 0}, {100, 0}});
    EXPECT_EQ(line.LinePoints().size(), 2u);  // two points need no smoothing
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(line.LinePoints().size(), 20u);
    EXPECT_NEAR(line.LinePoints().front().x, 0, 1e-3);
    EXPECT_NEAR(line.LinePoints().back().x, 100, 0.05);
    EXPECT_NEAR(line.LinePoints().back().y, 100, 0.05);
    // Each turn of the smoothed line is one bevel triangle.
    EXPECT_EQ(Triangles(), 19u * 2 + 2 * 4 + 18);

    std::vector<Vec2> many;
    for (int i = 0; i < 25; ++i) many.push_back({float(i * 10), float((i % 2) * 10)});
    // More points than the setting allows raise it from 20 to 25, and it stays raised: the
    // three-point line that follows also comes out with 25.
    line.SetPoints(many);
    EXPECT_EQ(line.cubicSplinePoints, 25);
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(line.LinePoints().size(), 25u);
}

}  // namespace
}  // namespace zirra::wordconnect
