#pragma once

// The base of a plain object, not a scene component, that keeps its state in a save file through the scene's
// save manager. `Register` joins it to the save manager, `Destroy` writes it once more and leaves.

#include <memory>
#include <string>

#include "framework/save/saveable.h"

namespace zirra {

class SaveableObject : public ISaveable {
public:
    ~SaveableObject() override;

    bool ShouldSave = false;
    virtual std::string SaveVersion() const = 0;

    void Register();
    void Destroy();
    std::weak_ptr<const void> SaveableLife() const override { return life_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace zirra
