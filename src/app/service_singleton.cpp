#include "app/service_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zirra::service_detail {

namespace {
World* world_ = nullptr;
// Starts at 1 because the singletons' own run marks start at 0, which must not match a live run.
unsigned run_ = 1;
}  // namespace

void SetWorld(World* world) {
    world_ = world;
    ++run_;
}

World* CurrentWorld() {
    return world_;
}

unsigned Run() {
    return run_;
}

std::string FullName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. A failure falls back to the raw type
    // name.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace zirra::service_detail
