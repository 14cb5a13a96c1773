#include "framework/ui/ui_line.h"

#include <gtest/gtest.h>

#include "engine/world_fixture.h"

namespace zirra {
namespace {

struct LineFixture : testing::WorldFixture {
    UILine& line = world.activeScene().AddRoot("line").Add<UILine>();
    const Mesh& Build(std::vector<Vec2> points, int roundness) {
        line.thickness = 5;
        line.lineRoundness = roundness;
        line.SetPoints(points);
        return line.mesh();
    }
};

TEST_F(LineFixture, SegmentsCapsAndJoints) {
    struct Case {
        std::vector<Vec2> points;
        int roundness;
        size_t triangles;
    };
    const Case cases[] = {
        {{{0, 0}}, 8, 0},                             // one point draws nothing
        {{{0, 0}, {10, 0}}, 0, 2},                    // a square-ended quad
        {{{0, 0}, {10, 0}}, 8, 2 + 16},               // with two half discs
        {{{0, 0}, {5, 0}, {10, 0}}, 4, 4 + 8},        // collinear: no joint
        {{{0, 0}, {10, 0}, {10, 10}}, 4, 4 + 8 + 4},  // a left turn gets a joint fan
        {{{0, 0}, {0, 0}, {10, 0}, {10, 0}}, 0, 2},   // repeats are stored once
    };
    for (const Case& c : cases) {
        const Mesh& mesh = Build(c.points, c.roundness);
        EXPECT_EQ(mesh.indices.size() / 3, c.triangles) << c.points.size() << " points, roundness " << c.roundness;
    }
    // The quad of a two-point line spans twice the thickness.
    const Mesh& quad = Build({{0, 0}, {10, 0}}, 0);
    EXPECT_EQ(quad.vertices[0].position, Vec2(0, 5));
    EXPECT_EQ(quad.vertices[3].position, Vec2(0, -5));
}

TEST_F(LineFixture, RingAndBarFollowTheirProgress) {
    Node& root = world.activeScene().AddRoot("ring");
    auto& ring = root.Add<ProgressRing>();
    ring.firstHalf = &root.AddChild("a");
    ring.secondHalf = &root.AddChild("b");
    ring.SetProgress(0.75f);
    EXPECT_FLOAT_EQ(ring.firstHalf->rotation(), 0);
    EXPECT_FLOAT_EQ(ring.secondHalf->rotation(), 90);
    auto& bar = root.Add<ProgressBar>();
    bar.bar = &root.AddChild("bar");
    bar.minSize = 10;
    bar.maxSize = 110;
    bar.SetProgress(1.2f);
    EXPECT_FLOAT_EQ(bar.bar->sizeDelta().x, 130);
}

}  // namespace
}  // namespace zirra
