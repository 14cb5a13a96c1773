#pragma once

// What the world is handed from outside, by type: the clock, the preference store, the platform's services.
// Whoever provides an object keeps it alive for as long as the world uses it.

#include <typeindex>
#include <unordered_map>

namespace zirra {

class Services {
public:
    template <class T>
    void Provide(T* service) {
        if (service)
            byType_[typeid(T)] = service;
        else
            byType_.erase(typeid(T));
    }
    // The provided T, or nullptr.
    template <class T>
    T* Get() const {
        auto it = byType_.find(typeid(T));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> byType_;
};

}  // namespace zirra
