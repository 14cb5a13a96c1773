#pragma once

// The base of a service of which a scene holds one: the save manager, the currency store, the screen and popup
// managers and the games' managers. The first object of T registers itself when it wakes and is reached from
// anywhere through `Instance()`; asking before it woke finds it in the scene. Each object gets a one-time
// `OnInitialize`. The registration is a weak handle, so it ends with its object and a game can start again.

#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {
namespace singleton_detail {

// The type's full name, as the log shows it.
std::string TypeName(const std::type_info& type);
// Singletons remember the world they woke in, so that a static lookup can search it.
void Remember(Component& singleton);
World* CurrentWorld();
// True when the node and its parents are set active: the node is, or will be once its scene wakes.
bool SetActiveUpwards(const Node& node);

}  // namespace singleton_detail

template <class T>
class SingletonComponent : public Component {
public:
    // The registered instance; else the first T of the scene, which is registered and initialised; else none,
    // with a warning.
    static T* Instance() {
        if (T* registered = instance_.get()) return registered;
        if (World* world = singleton_detail::CurrentWorld()) {
            for (T* candidate : world->FindObjectsOfType<T>(true)) {
                if (!candidate->IsAlive() || !singleton_detail::SetActiveUpwards(candidate->node())) continue;
                instance_ = Ref<T>(candidate);
                candidate->Initialize();
                return candidate;
            }
        }
        LogWarning("[SingletonComponent] Returning null instance for component of type {}.",
                   singleton_detail::TypeName(typeid(T)));
        return nullptr;
    }
    static bool Exists() { return bool(instance_); }

    // Registers this object unless another is registered; false (with a warning) then.
    bool SetInstance() {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self) {
            LogWarning("[SingletonComponent] Instance already set for type {}", singleton_detail::TypeName(typeid(T)));
            return false;
        }
        instance_ = Ref<T>(self);
        Initialize();
        return true;
    }
    void Initialize() {
        if (initialized_) return;
        initialized_ = true;
        OnInitialize();
    }
    bool initialized() const { return initialized_; }

protected:
    // Derived services call these first.
    void Awake() override {
        singleton_detail::Remember(*this);
        SetInstance();
    }
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }
    virtual void OnInitialize() {}

private:
    inline static Ref<T> instance_;
    bool initialized_ = false;
};

}  // namespace zirra
