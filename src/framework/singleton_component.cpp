/*
 * Holds one process-wide list of weak handles to the singletons that woke, through which a static
 * lookup finds a world to search.
 */
#include "framework/singleton_component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace zirra::singleton_detail {
namespace {

std::vector<Ref<Component>>& Anchors() {
    static std::vector<Ref<Component>> anchors;
    return anchors;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc buffer, hence std::free as its deleter; on failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void Remember(Component& singleton) {
    auto& anchors = Anchors();
    std::erase_if(anchors, [](const Ref<Component>& a) { return !a; });
    anchors.push_back(Ref<Component>(singleton));
}

World* CurrentWorld() {
    auto& anchors = Anchors();
    // With the dead handles gone, back() is the latest singleton to wake that still exists, so its
    // world wins when there are several.
    std::erase_if(anchors, [](const Ref<Component>& a) { return !a; });
    return anchors.empty() ? nullptr : &anchors.back()->world();
}

bool SetActiveUpwards(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (!n->activeSelf() || !n->IsAlive()) return false;
    return true;
}

}  // namespace zirra::singleton_detail
