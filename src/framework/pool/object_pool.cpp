/*
 * Builds pooled nodes and moves them between free and taken. A new object enters through
 * `ReturnObjectToPool`, the same way a used one comes back, so it starts hidden and free.
 * `GetObject` then shows it and clears `isInPool`, the flag that decides what may be handed out.
 */
#include "framework/pool/object_pool.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

ObjectPool::ObjectPool(World& world, PoolTemplate objectTemplate, int initialSize, Node* parent,
                       PoolBehaviour poolBehaviour, std::string objectName)
    : world_(world),
      objectTemplate_(std::move(objectTemplate)),
      parent_(parent),
      poolBehaviour_(poolBehaviour),
      objectName_(std::move(objectName)) {
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

// The object comes back still free: a caller that wants to keep it should go through `GetObject`,
// or the next request may hand it out again.
PoolObject& ObjectPool::CreateObject() {
    Node& clone = world_.activeScene().AddRoot(objectName_);
    if (objectTemplate_) objectTemplate_(clone);
    auto& marker = clone.Add<PoolObject>();
    marker.pool_ = this;
    // A weak link to the pool's life: once the pool is destroyed it expires, and `pool()` gives
    // null instead of a dangling pointer.
    marker.poolLife_ = life_;
    if (poolBehaviour_ == PoolBehaviour::GroupAlpha) {
        // Looked up after the template has run, so a canvas group the template added is reused.
        CanvasGroup* group = clone.Get<CanvasGroup>();
        marker.canvasGroup = group ? group : &clone.Add<CanvasGroup>();
    }
    poolObjects_.push_back(Ref<PoolObject>(marker));
    ReturnObjectToPool(marker);
    return marker;
}

Node& ObjectPool::GetObject(bool* instantiated) {
    if (instantiated) *instantiated = false;
    PoolObject* free = nullptr;
    for (auto& ref : poolObjects_)
        if (PoolObject* marker = ref.get(); marker && marker->isInPool) {
            free = marker;
            break;
        }
    // Reached when every object is taken or its marker is gone, as an empty `Ref` is skipped
    // above.
    if (!free) {
        free = &CreateObject();
        if (instantiated) *instantiated = true;
    }
    Show(*free);
    free->isInPool = false;
    return free->node();
}

Node& ObjectPool::GetObject(Node& parent, bool* instantiated) {
    Node& object = GetObject(instantiated);
    object.SetParent(&parent, false);
    return object;
}

void ObjectPool::Show(PoolObject& marker) {
    if (poolBehaviour_ == PoolBehaviour::ObjectActive) {
        marker.node().SetActive(true);
    } else if (CanvasGroup* group = marker.canvasGroup.get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->blocksRaycasts = true;
    }
}

void ObjectPool::Hide(PoolObject& marker) {
    if (poolBehaviour_ == PoolBehaviour::ObjectActive) {
        marker.node().SetActive(false);
    } else if (CanvasGroup* group = marker.canvasGroup.get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->blocksRaycasts = false;
    }
}

// Returning an object that is already free only repeats the same state, which
// `ReturnAllObjectsToPool` relies on.
void ObjectPool::ReturnObjectToPool(PoolObject& marker) {
    marker.node().SetParent(parent_.get(), false);
    Hide(marker);
    marker.isInPool = true;
}

void ObjectPool::ReturnObjectToPool(Node& object) {
    PoolObject* marker = object.Get<PoolObject>();
    ObjectPool* pool = marker ? marker->pool() : nullptr;
    if (!pool) {
        LogWarning("[ObjectPool] ReturnToPool: The node {} does not belong to any pool.", object.name());
        return;
    }
    pool->ReturnObjectToPool(*marker);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& ref : poolObjects_)
        if (PoolObject* marker = ref.get()) ReturnObjectToPool(*marker);
}

void ObjectPool::DestroyAllObjects() {
    for (auto& ref : poolObjects_)
        if (PoolObject* marker = ref.get()) world_.Destroy(*marker);
    // The pool stays usable: the next `GetObject` finds nothing free and builds anew.
    poolObjects_.clear();
}

// An object taken without a new parent stays under this inactive node, so pair it with the
// `GetObject` that takes a parent.
Node& ObjectPool::CreatePoolContainer(Node& containerParent, std::string name) {
    Node& container = containerParent.AddChild(std::move(name));
    container.SetActive(false);
    return container;
}

}  // namespace zirra
