#pragma once

// The base of a settings record of which the game holds one, found by its type's name among the settings the
// content registers. A name that nothing registered gives a new record with its defaults, held in memory only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/singleton_component.h"

namespace zirra {

// The settings records that the content provides, by name.
class SettingsAssets {
public:
    // Registers what `name` loads; the record is made on first use.
    static void Provide(std::string name, std::function<std::shared_ptr<void>()> make);
    // The record registered under `name`, or none.
    static std::shared_ptr<void> Load(std::string_view name);
};

template <class T>
class SingletonAsset {
public:
    static T& Instance() {
        if (!instance_) instance_ = GetInstance(singleton_detail::TypeName(typeid(T)));
        return *instance_;
    }

    static std::shared_ptr<T> GetInstance(const std::string& name) {
        if (auto found = SettingsAssets::Load(name)) return std::static_pointer_cast<T>(found);
        LogInfo("Creating Resources/{}.asset", name);
        return std::make_shared<T>();
    }

private:
    inline static std::shared_ptr<T> instance_;
};

}  // namespace zirra
