#pragma once

// The base of a scene service that keeps its state in a save file of its own. The derived manager calls
// `InitSave` from its creation hook: it registers with the save manager, reads its file and receives it in
// `LoadSaveData`, setting its defaults when there is none. When it goes it is written once more.

#include <string>

#include "engine/data/json.h"
#include "engine/world.h"
#include "framework/owed.h"
#include "framework/save/save_manager.h"
#include "framework/save/saveable.h"
#include "framework/singleton_component.h"

namespace zirra {

template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
public:
    // The file's name without extension (a scene value).
    std::string saveId;

    std::string SaveId() const override { return saveId; }
    SaveMap Save() override = 0;
    // `exists` is false when there is no file, or it could not be read; `saveData` is its JSON root.
    virtual void LoadSaveData(bool exists, const JsonValue& saveData) = 0;
    std::weak_ptr<const void> SaveableLife() const override { return this->LifeToken(); }

protected:
    void InitSave() {
        JsonValue saveData;
        if (SaveManager* saves = SaveManager::Instance()) {
            saves->Register(*this);
            saveData = saves->LoadSave(*this);
        }
        LoadSaveData(saveData.exists(), saveData);
    }

    void OnDestroy() override {
        SingletonComponent<T>::OnDestroy();
        if (!SaveManager::Exists()) return;
        // What is owed lands in the state before it is written for the last time.
        OwedLedger::SettleAllIn(this->world());
        SaveManager::Instance()->Unregister(*this);
    }
};

}  // namespace zirra
