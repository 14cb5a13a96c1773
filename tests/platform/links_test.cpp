/*
 * Checks which addresses may be handed to the system for opening, and that a refused one is logged
 * without its control characters.
 */
#include "platform/links.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace zirra {
namespace {

// The scheme must stand at the very start, in either letter case, with something after it. A
// space, quote or line break anywhere refuses the whole address.
TEST(Links, OnlySecureWebAndStoreAddressesAreOpenable) {
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/page?a=1", true},
        {"HTTPS://example.org", true},
        {"market://details?id=some.game", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.org/ x", false},
        {"https://a.org/\"; rm -rf ~", false},
        {"https://a.org/\n", false},
        {"--help https://a.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.address), c.openable) << c.address;
}

TEST(Links, ARefusedAddressIsLoggedAndNotOpened) {
    LogCapture log;
    EXPECT_FALSE(OpenLink("file:///etc/passwd\x1b[2J"));
    const auto entries = log.Take();
    ASSERT_EQ(entries.size(), 1u);
    // The address may be quoted in the log, but its escape byte must not reach a terminal.
    EXPECT_EQ(entries[0].text.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace zirra
