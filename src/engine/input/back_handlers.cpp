/*
 * Keeps the handlers in the order they were added and walks them from the back on a press. An
 * entry whose owner has expired, or whose handler is empty, is not counted and is dropped at the
 * next press.
 */
#include "engine/input/back_handlers.h"

#include "engine/object.h"

namespace zirra {

int BackHandlers::Add(Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(handler), {}, false}));
    return nextId_++;
}

int BackHandlers::Add(const Object& owner, Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(handler), owner.LifeToken(), true}));
    return nextId_++;
}

void BackHandlers::Remove(int id) {
    std::erase_if(entries_, [id](const auto& e) { return e->id == id; });
}

bool BackHandlers::Press() {
    std::erase_if(entries_, [](const auto& e) { return !e->Live(); });
    // A snapshot: a handler may add or remove handlers (close a popup) while the key is handed down.
    const auto snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& entry = *it;
        // A handler removed by a newer one during this press is skipped, and one added during it
        // waits for the next press. With 1, 2 and 3 added, if 3 removes 2 and returns false, 1 is
        // asked next.
        const bool stillThere = std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
        if (stillThere && entry->Live() && entry->handler()) return true;
    }
    return false;
}

size_t BackHandlers::count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->Live(); }));
}

}  // namespace zirra
