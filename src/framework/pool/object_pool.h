#pragma once

// Hands out objects that appear in numbers (list rows, letter tiles, flying coins) and takes them back, so that
// they are built once and then only hidden and shown. A pool grows one object at a time and never shrinks; the
// earliest-made free object goes out first. Every pooled node carries a `PoolObject` that knows its pool, so any
// code can give a node back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/object.h"

namespace zirra {

class CanvasGroup;
class ObjectPool;
class World;

// How a pooled object is hidden: inactive, or active and see-through behind a canvas group that takes no input.
enum class PoolBehaviour { ObjectActive = 0, GroupAlpha = 1 };

// Builds one object of the pool on a new node.
using PoolTemplate = std::function<void(Node& clone)>;

class PoolObject final : public Component {
public:
    bool isInPool = false;
    // None once its pool is gone.
    ObjectPool* pool() const { return poolLife_.expired() ? nullptr : pool_; }
    Ref<CanvasGroup> canvasGroup;

private:
    friend class ObjectPool;
    ObjectPool* pool_ = nullptr;
    std::weak_ptr<const void> poolLife_;
};

class ObjectPool {
public:
    ObjectPool(World& world, PoolTemplate objectTemplate, int initialSize, Node* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::ObjectActive, std::string objectName = "pool_object");
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    PoolObject& CreateObject();
    // A free object, shown, still under the pool's parent; `instantiated` tells whether it had to be made.
    Node& GetObject(bool* instantiated = nullptr);
    // The same, moved under `parent` keeping its local place.
    Node& GetObject(Node& parent, bool* instantiated = nullptr);
    template <class T>
    T* GetObject(bool* instantiated = nullptr) {
        return GetObject(instantiated).Get<T>();
    }
    template <class T>
    T* GetObject(Node& parent, bool* instantiated = nullptr) {
        return GetObject(parent, instantiated).Get<T>();
    }

    void ReturnObjectToPool(PoolObject& marker);
    // Gives a node back to the pool it came from.
    static void ReturnObjectToPool(Node& object);
    void ReturnAllObjectsToPool();
    // Takes the markers off every object, which stay where they are, and forgets them.
    void DestroyAllObjects();

    // A new inactive node under `containerParent`, for the pool's parent: returned objects are hidden by it too.
    static Node& CreatePoolContainer(Node& containerParent, std::string name = "pool_container");

    size_t size() const { return poolObjects_.size(); }

private:
    void Hide(PoolObject& marker);
    void Show(PoolObject& marker);

    World& world_;
    PoolTemplate objectTemplate_;
    std::vector<Ref<PoolObject>> poolObjects_;
    Ref<Node> parent_;
    PoolBehaviour poolBehaviour_;
    std::string objectName_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace zirra
