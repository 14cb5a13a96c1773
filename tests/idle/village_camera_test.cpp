/*
 * Checks the camera over the village: dragging, zooming by wheel or pinch, the borders, and the
 * labels that appear close up. Input is a plain struct for one frame, so a gesture is a series of
 * update calls on the same camera. A smaller orthographic size means a closer view.
 */
#include "idle/economy/village_camera.h"

#include <gtest/gtest.h>

namespace zirra::idle {
namespace {

// A 1000 x 800 pixel view at size 4: 100 pixels to the unit.
const CameraScreen kScreen{{500, 400}, {1000, 800}};

TEST(VillageCamera, ADragKeepsTheWorldPointUnderTheFinger) {
    VillageCamera camera;
    camera.orthographicSize = 4;
    CameraInput down{.primaryDown = true, .primaryHeld = true, .primary = {500, 400}};
    // The press has to be its own frame before the drag: it fixes the world point that later
    // frames hold under the finger.
    CameraMovementUpdate(camera, kScreen, down);
    Vec2 grabbed = ScreenToWorld(camera, kScreen, {500, 400});
    CameraInput held{.primaryHeld = true, .primary = {300, 500}};
    CameraMovementUpdate(camera, kScreen, held);
    // The finger went 200 pixels left and 100 up, which is (-2, 1) units, so the camera moves the
    // opposite way.
    EXPECT_FLOAT_EQ(camera.position.x, 2);
    EXPECT_FLOAT_EQ(camera.position.y, -1);
    Vec2 under = ScreenToWorld(camera, kScreen, {300, 500});
    EXPECT_FLOAT_EQ(under.x, grabbed.x);
    EXPECT_FLOAT_EQ(under.y, grabbed.y);
}

TEST(VillageCamera, WheelAndPinchZoomWithinTheLimitsAndNamesShowOnlyClose) {
    struct Case {
        float size;
        CameraInput input;
        float expected;
    };
    CameraInput widened{.touchCount = 2};
    widened.touch[0] = {100, 100};
    widened.touch[1] = {400, 100};
    // The earlier position is the current one minus the delta: 400 - 100 = 300, which is 200 from
    // the other finger, against 300 now.
    widened.touchDelta[1] = {100, 0};  // 200 pixels apart a frame ago
    CameraInput steady = widened;
    steady.touchDelta[0] = {50, 0};
    steady.touchDelta[1] = {50, 0};
    CameraInput oneFinger = widened;
    oneFinger.touchCount = 1;
    for (const Case& c : {
             Case{5, {.wheel = 1}, 4},
             Case{5, {.wheel = -10}, 7},    // no farther than zoomOutMax
             Case{4, {.wheel = 10}, 3.5f},  // no closer than zoomOutMin
             Case{5, widened, 4},           // 100 pixels wider: one unit closer
             Case{5, steady, 5},            // fingers that keep their distance
             Case{5, oneFinger, 5},
         }) {
        VillageCamera camera;
        camera.orthographicSize = c.size;
        CameraMovementUpdate(camera, kScreen, c.input);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.expected);
        // With zoomOutMin at 3.5 the labels show up to size 4.5, so 4 shows them and 5 does not.
        EXPECT_EQ(camera.namesShown, c.expected <= camera.zoomOutMin + 1) << c.expected;
    }
}

TEST(VillageCamera, TheBareMovementZoomsButLeavesTheLabels) {
    VillageCamera camera;
    camera.orthographicSize = 4;
    CameraMovement(camera, kScreen, {.wheel = -2});
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
    EXPECT_FALSE(camera.namesShown);
    // Sets the labels against what the zoomed-out size calls for, to show that this call does not
    // touch them in either state.
    camera.namesShown = true;
    CameraMovement(camera, kScreen, {.wheel = -2});
    EXPECT_TRUE(camera.namesShown);
}

TEST(VillageCamera, ACoveredVillageTakesNoInputAndKeepsItsLabels) {
    VillageCamera camera;
    camera.namesShown = true;
    // A press and a wheel turn that would both act on an uncovered village.
    CameraInput input{.covered = true, .primaryDown = true, .primaryHeld = true, .primary = {0, 0}, .wheel = -3};
    CameraMovementUpdate(camera, kScreen, input);
    EXPECT_EQ(camera.position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_TRUE(camera.namesShown);
}

TEST(VillageCamera, TheViewStaysInsideTheBorders) {
    VillageCamera camera;  // borders ±12 by ±10, size 5
    struct Case {
        Vec2 from, to;
        float aspect;
    };
    for (const Case& c : {
             Case{{-20, 30}, {-12 + 5, 10 - 5}, 1},
             Case{{20, -30}, {12 - 5, -10 + 5}, 1},
             Case{{1, 2}, {1, 2}, 1},
             // Wider than the borders: below the left bound takes it, anything else the right one.
             Case{{-20, 0}, {-12 + 15, 0}, 3},
             Case{{5, 0}, {12 - 15, 0}, 3},
         }) {
        camera.position = c.from;
        // The half-width is 5 times the aspect. At aspect 3 it is 15, so the left bound, -12 + 15
        // = 3, lies right of the right bound, 12 - 15 = -3. The left is tested first: -20 goes to
        // 3, while 5 is not below 3 and goes to -3.
        ClampCamera(camera, c.aspect);
        EXPECT_EQ(camera.position, c.to);
    }
}

}  // namespace
}  // namespace zirra::idle
