/*
 * Checks that a debt in the world's ledger is paid once, whether it is settled by its id or by the
 * world pausing or quitting. Each debt is a callback that adds to a local counter, so a double
 * payment shows in the sum.
 */
#include "framework/owed.h"

#include "fixture.h"

namespace zirra {
namespace {

using Owed = FrameworkFixture;

TEST_F(Owed, EachDebtIsPaidExactlyOnceWhicheverComesFirst) {
    OwedLedger& ledger = OwedLedger::Of(*world);
    EXPECT_EQ(&ledger, &OwedLedger::Of(*world));
    int coins = 0;
    const OwedId flight = ledger.Owe("flight", [&] { coins += 10; });
    const OwedId reward = ledger.Owe("reward", [&] {
        coins += 100;
        // Paying may owe something new; it is paid in the same settling.
        OwedLedger::Of(*world).Owe("bonus", [&] { coins += 1000; });
    });
    EXPECT_TRUE(ledger.Settle(flight));
    EXPECT_FALSE(ledger.Settle(flight));
    EXPECT_EQ(coins, 10);
    // Pausing settles what is left: 10 + 100, and the 1000 that the reward owes while being paid.
    world->SetPaused(true);
    EXPECT_EQ(coins, 1110);
    EXPECT_FALSE(ledger.IsOwed(reward));
    EXPECT_FALSE(ledger.Settle(reward));
    world->SetPaused(false);
    world->SetPaused(true);
    EXPECT_EQ(coins, 1110);
}

TEST_F(Owed, AFailingDebtIsLoggedAndTheOthersArePaid) {
    int paid = 0;
    OwedLedger& ledger = OwedLedger::Of(*world);
    ledger.Owe("broken", [] { throw std::runtime_error("no target"); });
    ledger.Owe("fine", [&] { ++paid; });
    // Quitting settles too, and the throw from the first debt must not stop the second.
    world->Quit();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Texts(LogLevel::Error), std::vector<std::string>{"[OwedLedger] Settling broken failed: no target"});
    EXPECT_EQ(ledger.outstanding(), 0u);
}

}  // namespace
}  // namespace zirra
