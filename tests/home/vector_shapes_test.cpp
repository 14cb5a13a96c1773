#include "home/calendar/vector_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/world.h"
#include "home/calendar/common_vectors.h"

namespace zirra::home {
namespace {

struct Shapes : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};

    template <class T>
    T& Make(Vec2 size) {
        Node& node = world.activeScene().AddRoot("shape");
        node.SetSizeDelta(size);
        node.SetPivot({0, 0});
        return node.Add<T>();
    }
};

TEST_F(Shapes, TheGridDrawsItsInnerLines) {
    auto& grid = Make<FlexibleGrid>({700, 600});
    const Mesh& mesh = grid.mesh();
    ASSERT_EQ(mesh.vertices.size(), 44u);
    EXPECT_EQ(mesh.indices.size() / 3, 22u);
    // The first vertical line, 2 units wide at x = 100, and the last horizontal one at y = 500, across the whole.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(99, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(101, 600));
    EXPECT_EQ(mesh.vertices[40].position, Vec2(0, 499));
    EXPECT_EQ(mesh.vertices[42].position, Vec2(700, 501));
}

TEST_F(Shapes, TheFrameMovesOutwardsByItsOffset) {
    auto& frame = Make<FlexibleFrame>({100, 50});
    frame.Offset = 5;
    frame.ShowTop = false;
    frame.SetVerticesDirty();
    const Mesh& mesh = frame.mesh();
    ASSERT_EQ(mesh.vertices.size(), 12u);  // left, right and the upper edge
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-6, 0));
    EXPECT_EQ(mesh.vertices[4].position, Vec2(104, 0));
    EXPECT_EQ(mesh.vertices[8].position, Vec2(0, 54));
}

TEST_F(Shapes, PolygonsCentreOnTheirRectangle) {
    std::vector<Vec2> square;
    CommonVectors::NPolygon(4, 1, 0, square);
    const float h = std::sqrt(0.5f);
    const Vec2 expected[] = {{h, h}, {-h, h}, {-h, -h}, {h, -h}};  // 45, 135, 225 and 315 degrees
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(square[i], expected[i]), 0, 1e-5) << i;

    auto& triangle = Make<ParameterizedShape>({100, 100});
    EXPECT_EQ(triangle.mesh().vertices.size(), 4u);
    EXPECT_EQ(triangle.mesh().indices.size(), 9u);
    EXPECT_EQ(triangle.mesh().vertices[0].position, Vec2(50, 50));
    triangle.EdgeRoundingOffset = 5;
    triangle.EdgeRoundingSegments = 4;
    triangle.SetVerticesDirty();
    EXPECT_EQ(triangle.mesh().vertices.size(), 1u + 3 * 5);
    triangle.EdgeCount = 2;
    triangle.SetVerticesDirty();
    EXPECT_TRUE(triangle.mesh().empty());
}

TEST(SmoothCorners, ACornerThatCannotBeRoundedStaysPlain) {
    // No segments: the corner itself, where a division by no steps would give no point at all.
    const std::vector<Vec2> square = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> out;
    CommonVectors::SmoothCorners(square, 0.2f, 0, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], square[1]);  // the first corner produced is the one at point 1
    for (const Vec2& p : out) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // A point in the middle of an edge: its two edges are parallel, so it stays where it is while the real
    // corners are rounded.
    const std::vector<Vec2> withMidpoint = {{1, 1}, {0, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    out.clear();
    CommonVectors::SmoothCorners(withMidpoint, 0.2f, 2, out);
    ASSERT_EQ(out.size(), 1u + 4 * 3);
    EXPECT_EQ(out[0], Vec2(0, 1));
    for (const Vec2& p : out) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // A rounded corner leaves and rejoins its edges `offset` from the corner, on an arc inside it.
    EXPECT_NEAR(glm::distance(out[1], Vec2(-0.8f, 1)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(out[3], Vec2(-1, 0.8f)), 0, 1e-5);
    EXPECT_LT(glm::distance(out[2], Vec2(-1, 1)), 0.2f);

    // Below zero segments a corner adds nothing.
    out.clear();
    CommonVectors::SmoothCorners(square, 0.2f, -1, out);
    EXPECT_TRUE(out.empty());
}

TEST(LineInsersection, CrossesOrSaysParallel) {
    const auto cross = CommonVectors::LineInsersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    ASSERT_TRUE(cross);
    EXPECT_NEAR(glm::distance(*cross, Vec2(1, 1)), 0, 1e-6);
    EXPECT_FALSE(CommonVectors::LineInsersection({0, 0}, {1, 0}, {0, 1}, {5, 1}));
}

}  // namespace
}  // namespace zirra::home
