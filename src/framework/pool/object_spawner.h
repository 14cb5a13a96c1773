#pragma once

// Timed background effects on a pool: the spawner takes a sprite from its pool at a fixed rate, and the sprite
// (a `SpawnObject`) moves itself and goes back to the pool when it is done.

#include <memory>

#include "framework/pool/object_pool.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {

class SpawnObject : public UIComponentBase {
public:
    // The parent's rectangle, inside which a sprite places itself.
    Node* ParentRectT() const { return node().parent(); }
    // Called each time it comes out of the pool; subclasses start their motion here.
    virtual void Spawned() {}
    void Die() { ObjectPool::ReturnObjectToPool(node()); }
    // Fades its canvas group in from clear over `duration` seconds of game time.
    void FadeIn(float duration);
    // Fades it out over `duration` seconds, then gives it back to the pool.
    void FadeOut(float duration);
};

class ObjectSpawner : public UIComponentBase {
public:
    // `spawnObjectTemplate` builds a node with a `SpawnObject`; `spawnRate` is seconds between spawns.
    ObjectSpawner(PoolTemplate spawnObjectTemplate, float spawnRate)
        : spawnObjectTemplate(std::move(spawnObjectTemplate)), spawnRate(spawnRate) {}

    PoolTemplate spawnObjectTemplate;
    float spawnRate;
    std::unique_ptr<ObjectPool> spawnObjectPool;
    // Seconds to the next spawn: the first one comes on the first frame.
    float timer = 0;

    virtual void Spawn();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zirra
