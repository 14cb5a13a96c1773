#pragma once

// The word-connect game's pool of objects that appear in numbers: wheel letters, board cells, flying coins and
// list rows. Unlike the framework's it marks nothing: an object is free exactly when it is inactive, so one that
// other code hid counts as free and goes out again under whatever parent it has. Returning an object is asked of
// its pool, and the pool's container stays active.

#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/pool/object_pool.h"

namespace zirra::wordconnect {

class ObjectPool {
public:
    // Makes `initialSize` objects under `parent`, each inactive.
    ObjectPool(PoolTemplate objectPrefab, int initialSize, Node& parent, std::string objectName = "pool_object");
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A new active node under `containerParent`, kept at its place on screen.
    static Node& CreatePoolContainer(Node& containerParent, std::string poolContainerName);

    // The earliest-made free object, shown; a new copy of the template under the pool's parent when none is free.
    Node& GetObject();
    // The same, moved under `parent` keeping its local place.
    Node& GetObject(Node& parent);
    template <class T>
    T* GetObject() {
        return GetObject().Get<T>();
    }
    template <class T>
    T* GetObject(Node& parent) {
        return GetObject(parent).Get<T>();
    }

    void ReturnObjectToPool(Node& object);
    // Every object the pool made, free or not.
    void ReturnAllObjectsToPool();
    // Destroys every object and forgets them.
    void DestroyAllObjects();

    size_t size() const { return instantiatedObjects_.size(); }

private:
    Node& Instantiate();

    PoolTemplate objectPrefab_;
    std::vector<Ref<Node>> instantiatedObjects_;
    Ref<Node> parent_;
    std::string objectName_;
};

}  // namespace zirra::wordconnect
