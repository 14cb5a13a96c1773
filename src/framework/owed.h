#pragma once

// What the player has paid for or claimed but receives after a delay (coins still flying to the counter, a reward
// paid when its popup closes) is owed. Whatever makes the player wait writes the debt here and settles it when the
// wait is over. Before the saves that come with a pause, a change of scene or quitting, everything still owed is
// settled, so that no save misses it; each debt is settled exactly once, whichever comes first. A debt whose
// waiter goes before its wait is over (a popup closed with its scene) stays owed until that settling.
//
// The ledger is one per world, kept across scenes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace zirra {

class World;

using OwedId = uint64_t;

class OwedLedger final : public Component {
public:
    // The world's ledger, made when first needed.
    static OwedLedger& Of(World& world);
    // Settles everything owed in the world, if anything ever was.
    static void SettleAllIn(World& world);

    // Writes a debt; `settle` pays it, on the main thread. `what` names it in the log.
    OwedId Owe(std::string what, std::function<void()> settle);
    // Pays the debt now, when it is still owed; true when this call paid it.
    bool Settle(OwedId id);
    // Pays every debt, oldest first, also those that paying writes.
    void SettleAll();
    bool IsOwed(OwedId id) const;
    size_t outstanding() const { return debts_.size(); }

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Debt {
        OwedId id;
        std::string what;
        std::function<void()> settle;
    };
    void Pay(Debt debt);

    std::vector<Debt> debts_;
    OwedId lastId_ = 0;
};

}  // namespace zirra
