/*
 * Hands out copies of one template and takes them back, with a node's own active flag as the sole
 * record of whether it is in use. Objects are remembered by weak handles, so one destroyed
 * elsewhere is skipped by each loop here, though it still counts in the size.
 */
#include "wordconnect/helpers/object_pool.h"

#include "engine/world.h"

namespace zirra::wordconnect {

ObjectPool::ObjectPool(PoolTemplate objectPrefab, int initialSize, Node& parent, std::string objectName)
    : objectPrefab_(std::move(objectPrefab)), parent_(parent), objectName_(std::move(objectName)) {
    for (int i = 0; i < initialSize; ++i) Instantiate().SetActive(false);
}

Node& ObjectPool::CreatePoolContainer(Node& containerParent, std::string poolContainerName) {
    Node& container = containerParent.AddChild(std::move(poolContainerName));
    return container;
}

Node& ObjectPool::Instantiate() {
    Node& object = parent_->AddChild(objectName_);
    if (objectPrefab_) objectPrefab_(object);
    instantiatedObjects_.emplace_back(object);
    return object;
}

// Tests the object's own flag, so one hidden only through an inactive parent still counts as in
// use. With three objects all out, the fourth request makes a fourth.
Node& ObjectPool::GetObject() {
    for (const Ref<Node>& object : instantiatedObjects_)
        if (object && !object->activeSelf()) {
            object->SetActive(true);
            return *object;
        }
    return Instantiate();
}

Node& ObjectPool::GetObject(Node& parent) {
    Node& object = GetObject();
    if (object.parent() != &parent) object.SetParent(&parent);
    return object;
}

void ObjectPool::ReturnObjectToPool(Node& object) {
    object.SetActive(false);
    // Once the container is gone, the object stays under its present parent, merely hidden.
    if (parent_ && object.parent() != parent_.get()) object.SetParent(parent_.get());
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const Ref<Node>& object : instantiatedObjects_)
        if (object) ReturnObjectToPool(*object);
}

void ObjectPool::DestroyAllObjects() {
    for (const Ref<Node>& object : instantiatedObjects_)
        if (object) object->world().Destroy(*object);
    instantiatedObjects_.clear();
}

}  // namespace zirra::wordconnect
