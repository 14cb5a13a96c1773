#pragma once

// What the save manager writes: an object with a save id, the name of its file, and its state as a map.

#include <memory>
#include <string>

#include "framework/save/save_value.h"

namespace zirra {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual std::string SaveId() const = 0;
    virtual SaveMap Save() = 0;
    // Expires when the object is gone, so that the save manager never writes through a freed one.
    virtual std::weak_ptr<const void> SaveableLife() const = 0;
};

}  // namespace zirra
