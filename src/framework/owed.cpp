/*
 * Keeps a list of unpaid callbacks on a component that hangs on a persistent root. Settling takes
 * an entry off the list first and then hands it to Pay, whether by id, by a full drain, or on
 * pause, quit and destruction.
 */
#include "framework/owed.h"

#include <exception>

#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

OwedLedger& OwedLedger::Of(World& world) {
    // A root that is no longer alive is passed over, so a new debt goes into a fresh ledger.
    for (auto& root : world.persistentScene().roots())
        if (root->IsAlive())
            if (auto* ledger = root->Get<OwedLedger>()) return *ledger;
    Node& node = world.persistentScene().AddRoot("owed");
    return node.Add<OwedLedger>();
}

void OwedLedger::SettleAllIn(World& world) {
    for (auto& root : world.persistentScene().roots())
        if (auto* ledger = root->Get<OwedLedger>()) ledger->SettleAll();
}

OwedId OwedLedger::Owe(std::string what, std::function<void()> settle) {
    // Ids start at 1, so callers can use 0 for "nothing owed".
    debts_.push_back({++lastId_, std::move(what), std::move(settle)});
    return lastId_;
}

bool OwedLedger::Settle(OwedId id) {
    for (auto it = debts_.begin(); it != debts_.end(); ++it)
        if (it->id == id) {
            // Out of the book before it is paid: paying may settle or owe again.
            Debt debt = std::move(*it);
            debts_.erase(it);
            Pay(std::move(debt));
            return true;
        }
    return false;
}

void OwedLedger::SettleAll() {
    // Starts from the front each round, because paying may change the vector and invalidate an
    // iterator.
    while (!debts_.empty()) {
        Debt debt = std::move(debts_.front());
        debts_.erase(debts_.begin());
        Pay(std::move(debt));
    }
}

bool OwedLedger::IsOwed(OwedId id) const {
    for (const Debt& debt : debts_)
        if (debt.id == id) return true;
    return false;
}

void OwedLedger::Pay(Debt debt) {
    if (!debt.settle) return;
    // A throw ends here, so SettleAll goes on to the next debt; the failed one is already off the
    // list and is not tried again.
    try {
        debt.settle();
    } catch (const std::exception& e) {
        LogError("[OwedLedger] Settling {} failed: {}", debt.what, e.what());
    } catch (...) {
        LogError("[OwedLedger] Settling {} failed", debt.what);
    }
}

void OwedLedger::OnPause(bool paused) {
    if (paused) SettleAll();
}

void OwedLedger::OnQuit() {
    SettleAll();
}

void OwedLedger::OnDestroy() {
    SettleAll();
}

}  // namespace zirra
