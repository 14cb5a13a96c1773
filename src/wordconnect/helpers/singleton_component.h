#pragma once

// The word-connect game's scene singleton: the base of its screens' controller and its coin counter. Unlike the
// framework's, it runs no one-time initialisation, finds nothing quietly, and `Exists` looks the scene up when
// nothing is registered. Its registration is a weak handle: it reads as none once its object is gone, and the
// next `Instance` looks again.

#include <typeinfo>

#include "framework/singleton_component.h"

namespace zirra::wordconnect {

// `Base` is the component it extends: a view interface of the game, or a bare component.
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    // The registered instance; else the first active T of the scene, which is registered; else none.
    static T* Instance() {
        if (T* registered = instance_.get()) return registered;
        if (World* world = singleton_detail::CurrentWorld())
            for (T* candidate : world->FindObjectsOfType<T>(true))
                if (candidate->IsAlive() && singleton_detail::SetActiveUpwards(candidate->node())) {
                    instance_ = Ref<T>(candidate);
                    return candidate;
                }
        return nullptr;
    }
    static bool Exists() { return Instance() != nullptr; }

    // Registers this object unless another is registered; false (with a warning) then.
    bool SetInstance() {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self) {
            LogWarning("[SingletonComponent] Instance already set for type {}", singleton_detail::TypeName(typeid(T)));
            return false;
        }
        instance_ = Ref<T>(self);
        return true;
    }

protected:
    // Derived components call this first.
    void Awake() override {
        singleton_detail::Remember(*this);
        SetInstance();
    }

private:
    inline static Ref<T> instance_;
};

}  // namespace zirra::wordconnect
