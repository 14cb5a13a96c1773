#pragma once

// A list of callbacks that something raises: a button's click, a slider's new value. A subscription made with an
// owner ends by itself when the owner is destroyed, so a callback never reaches into a freed component.
//
//     button.onClick.Subscribe(*this, [this] { Close(); });
//     button.onClick.Subscribe(Bind(game, &GameManager::HintWord));
//
// Callbacks may subscribe and unsubscribe while the event is being raised; those added then first hear the next
// raise.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace zirra {

using SubscriptionId = uint64_t;

// A member function bound to a weakly held object: calling it does nothing once the object is gone. Subscribing
// one takes the object as the owner.
template <class T, class Method>
class Bound {
public:
    Bound(T& target, Method method) : target_(&target), method_(method) {}
    template <class... Args>
    void operator()(Args&&... args) const {
        if (T* t = target_.get()) std::invoke(method_, *t, std::forward<Args>(args)...);
    }
    std::weak_ptr<const void> LifeToken() const { return target_ ? target_->LifeToken() : std::weak_ptr<const void>{}; }

private:
    Ref<T> target_;
    Method method_;
};

template <class T, class Method>
Bound<T, Method> Bind(T& target, Method method) {
    return Bound<T, Method>(target, method);
}

template <class F>
concept HasLifeToken = requires(const F& f) {
    { f.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Callback callback) { return Add(std::move(callback), {}, false); }
    // Ends when `owner` is destroyed.
    SubscriptionId Subscribe(const Object& owner, Callback callback) {
        return Add(std::move(callback), owner.LifeToken(), true);
    }
    template <class F>
    requires HasLifeToken<F> SubscriptionId Subscribe(F bound) {
        auto token = bound.LifeToken();
        return Add(Callback(std::move(bound)), std::move(token), true);
    }
    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : entries_)
            if (entry->id == id) entry->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        Compact();
    }
    // Live subscriptions.
    size_t count() const {
        size_t n = 0;
        for (auto& entry : entries_) n += entry->Live() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++raising_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Entry> entry = entries_[i];  // kept while it runs, even if it unsubscribes itself
            if (entry->Live()) entry->callback(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        SubscriptionId id;
        Callback callback;
        std::weak_ptr<const void> owner;
        bool owned;
        // Marked rather than cleared: the callback may be the one running.
        bool removed = false;
        bool Live() const { return !removed && callback && !(owned && owner.expired()); }
    };

    SubscriptionId Add(Callback callback, std::weak_ptr<const void> owner, bool owned) {
        Compact();
        const SubscriptionId id = nextId_++;
        if (owned && owner.expired()) return id;  // the owner is already gone
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), std::move(owner), owned}));
        return id;
    }
    void Compact() {
        if (raising_ == 0) std::erase_if(entries_, [](const auto& e) { return !e->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    SubscriptionId nextId_ = 1;
    int raising_ = 0;
};

}  // namespace zirra
