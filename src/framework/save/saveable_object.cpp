/*
 * Both calls do nothing without a save manager, and leaving tests Exists first so that it never
 * asks for an instance then.
 */
#include "framework/save/saveable_object.h"

#include "framework/save/save_manager.h"

namespace zirra {

SaveableObject::~SaveableObject() = default;

void SaveableObject::Register() {
    if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
}

void SaveableObject::Destroy() {
    if (SaveManager::Exists()) SaveManager::Instance()->Unregister(*this);
}

}  // namespace zirra
