/*
 * Passes cursor images through the world's service to a recording host and checks that well-formed
 * ones arrive, malformed ones are logged and dropped, and a reset clears the current one.
 */
#include "engine/input/cursor_service.h"

#include <gtest/gtest.h>

#include "engine/input/recording_cursor.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {
namespace {

TEST(CursorService, ValidImagesReachTheHostAndBadOnesAreRefused) {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
    ResetCursor(world);  // no host: nothing to do, nothing breaks
    RecordingCursor cursor;
    world.services().Provide<CursorService>(&cursor);

    // 2 x 2 pixels of 4 bytes make exactly 16 bytes, so cutting one off below makes the image
    // invalid.
    CursorImage hand{2, 2, std::vector<uint8_t>(16, 255), 1, 0};
    SetCursor(world, hand);
    ASSERT_TRUE(cursor.current);
    EXPECT_EQ(cursor.current->hotspotX, 1);

    LogCapture capture;
    CursorImage shortPixels = hand, hotspotOutside = hand;
    shortPixels.rgba.resize(15);
    // Rows are numbered 0 and 1, so 2 is just outside.
    hotspotOutside.hotspotY = 2;
    SetCursor(world, shortPixels);
    SetCursor(world, hotspotOutside);
    EXPECT_EQ(capture.Take().size(), 2u);
    EXPECT_EQ(cursor.changes, 1);

    ResetCursor(world);
    EXPECT_FALSE(cursor.current);
}

}  // namespace
}  // namespace zirra
