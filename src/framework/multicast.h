#pragma once

// A callback list that several listeners join. A listener that joins with an owner leaves when its owner goes,
// so a subscription never calls into a freed object.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace zirra {

template <class... Args>
class Multicast {
public:
    using Id = int;

    Id Subscribe(std::function<void(Args...)> fn) { return Add(std::move(fn), {}, false); }
    Id Subscribe(const Object& owner, std::function<void(Args...)> fn) {
        return Add(std::move(fn), owner.LifeToken(), true);
    }
    void Unsubscribe(Id id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && l.owner.expired(); });
        // A copy: a listener may join or leave while it is called.
        const auto listeners = listeners_;
        for (const Listener& l : listeners)
            if (!l.owned || !l.owner.expired()) l.fn(args...);
    }

private:
    struct Listener {
        Id id;
        std::function<void(Args...)> fn;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    Id Add(std::function<void(Args...)> fn, std::weak_ptr<const void> owner, bool owned) {
        listeners_.push_back({++lastId_, std::move(fn), std::move(owner), owned});
        return lastId_;
    }

    std::vector<Listener> listeners_;
    Id lastId_ = 0;
};

}  // namespace zirra
