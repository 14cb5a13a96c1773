#pragma once

// The base of the app's services (the boot object, the ads manager, the hub and the small managers): one object
// of T per run, reached only through `Instance()`. An object of T standing in the scene is taken as it is;
// otherwise one is made, named "(Singleton) " and T's full name, and kept across scenes. Once the run quits, or an
// object of T is destroyed, `Instance()` yields none for the rest of that run.
//
// A run is one world: the start-up hook names the world, and a new world starts every T afresh.

#include <mutex>
#include <string>
#include <typeinfo>

#include "app/logger.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"

namespace zirra {
namespace service_detail {

// The world of the current run and its number; a new world gets a new number.
void SetWorld(World* world);
World* CurrentWorld();
unsigned Run();
std::string FullName(const std::type_info& type);

}  // namespace service_detail

template <class T>
class TVM_Singleton : public Component {
public:
    static T* Instance() {
        const unsigned run = service_detail::Run();
        if (shuttingDownRun_ == run) {
            TVM_Logger::LogWarning("[Singleton] Instance of " + service_detail::FullName(typeid(T)) +
                                   " already destroyed.");
            return nullptr;
        }
        std::scoped_lock lock(lock_);
        if (instanceRun_ != run) instance_ = {};
        T* instance = instance_.get();
        World* world = service_detail::CurrentWorld();
        if (!instance && world) {
            for (T* found : world->FindObjectsOfType<T>(true))
                if (found->IsAlive()) {
                    instance = found;
                    break;
                }
        }
        if (!instance && world) {
            Node& node = world->activeScene().AddRoot("(Singleton) " + service_detail::FullName(typeid(T)));
            instance = &node.Add<T>();
            world->KeepAcrossScenes(node);
        }
        instance_ = instance ? Ref<T>(instance) : Ref<T>();
        instanceRun_ = run;
        return instance;
    }
    static bool isShuttingDown() { return shuttingDownRun_ == service_detail::Run(); }

protected:
    void OnQuit() override { MarkShuttingDown(); }
    void OnDestroy() override { MarkShuttingDown(); }
    static void MarkShuttingDown() { shuttingDownRun_ = service_detail::Run(); }

private:
    inline static Ref<T> instance_;
    inline static unsigned instanceRun_ = 0;
    inline static unsigned shuttingDownRun_ = 0;
    inline static std::mutex lock_;
};

}  // namespace zirra
