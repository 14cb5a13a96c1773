/*
 * Checks which cursor picture and hotspot the hand cursors hand to the platform. A recording
 * service takes the place of the real one in the world, so a test reads back the sequence of calls
 * instead of looking at a screen. The pictures differ in width alone, and that width identifies
 * them.
 */
#include "home/effects/hand_cursor.h"

#include <gtest/gtest.h>

#include "engine/pointer_fixture.h"

namespace zirra::home {
namespace {

struct RecordedCursor final : CursorService {
    std::vector<CursorImage> shown;
    void SetCursor(const CursorImage& image) override { shown.push_back(image); }
    void ResetCursor() override {}
};

CursorImage Picture(int width) {
    CursorImage image;
    image.width = width;
    image.height = 64;
    image.rgba.assign(size_t(width) * 64 * 4, 255);
    return image;
}

struct HandCursors : testing::PointerFixture {
    RecordedCursor cursor;
    // Registered under the interface type, since that is the type a cursor component can ask for.
    HandCursors() { world.services().Provide<CursorService>(&cursor); }
    template <class T>
    T& Make() {
        auto& hand = canvas->AddChild("hand").Add<T>();
        hand.cursorTex = Picture(300);
        hand.cursorTexDown = Picture(301);
        hand.cursorTexUp = Picture(302);
        return hand;
    }
};

TEST_F(HandCursors, ThePictureFollowsTheButton) {
    Make<HandCursor>();
    Frame();
    Down({100, 100});
    Frame();
    Up({100, 100});
    // Exactly three: one call per picture, with no repeat for a frame in which nothing changed.
    ASSERT_EQ(cursor.shown.size(), 3u);
    EXPECT_EQ(cursor.shown[0].width, 300);
    EXPECT_EQ(cursor.shown[1].width, 301);
    EXPECT_EQ(cursor.shown[2].width, 302);
    for (const CursorImage& image : cursor.shown)
        EXPECT_EQ(std::pair(image.hotspotX, image.hotspotY), std::pair(45, 25));
}

TEST_F(HandCursors, TheLeftHandPointsFromItsOtherSide) {
    auto& hand = Make<HandCursor_Left>();
    hand.offset_x = 4;
    hand.offset_y = -5;
    Frame();
    ASSERT_EQ(cursor.shown.size(), 1u);
    // Without the offsets this is (275, 25): 25 pixels in from the right edge of the 300 wide
    // picture, and 25 down. The offsets then add 4 and take off 5.
    EXPECT_EQ(std::pair(cursor.shown[0].hotspotX, cursor.shown[0].hotspotY), std::pair(279, 20));
}

}  // namespace
}  // namespace zirra::home
