/*
 * Keeps makers and the records they made in two maps behind one mutex: the first Load of a name
 * runs its maker, and later ones return the same shared record.
 */
#include "framework/singleton_asset.h"

#include <map>
#include <mutex>

namespace zirra {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::function<std::shared_ptr<void>()>, std::less<>> makers;
    std::map<std::string, std::shared_ptr<void>, std::less<>> made;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void SettingsAssets::Provide(std::string name, std::function<std::shared_ptr<void>()> make) {
    Registry& r = TheRegistry();
    std::scoped_lock lock(r.mutex);
    // Forgets what an earlier maker made, so the next Load runs the new one; whoever holds the old
    // record keeps it.
    r.made.erase(name);
    r.makers[std::move(name)] = std::move(make);
}

std::shared_ptr<void> SettingsAssets::Load(std::string_view name) {
    Registry& r = TheRegistry();
    std::scoped_lock lock(r.mutex);
    if (auto it = r.made.find(name); it != r.made.end()) return it->second;
    auto it = r.makers.find(name);
    if (it == r.makers.end() || !it->second) return nullptr;
    // Runs under the lock, which is not recursive, so a maker must not call Load or Provide.
    auto record = it->second();
    r.made.emplace(std::string(name), record);
    return record;
}

}  // namespace zirra
