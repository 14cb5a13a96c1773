/*
 * Takes a sprite from the pool each time a countdown runs out and fades sprites in and out; a
 * finished fade-out hands the sprite back, so a later spawn can reuse it.
 */
#include "framework/pool/object_spawner.h"

#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"

namespace zirra {

void SpawnObject::FadeIn(float duration) {
    // From its very first frame: the pool hands the object back at full alpha.
    CG().SetAlpha(0);
    UIAnimation& fade = UIAnimation::Alpha(CG(), 0, 1, duration);
    // A callback left from an earlier `FadeOut` would return the sprite to the pool once it had
    // faded in.
    fade.ClearFinishedCallbacks();
    fade.Play();
}

void SpawnObject::FadeOut(float duration) {
    UIAnimation& fade = UIAnimation::Alpha(CG(), 1, 0, duration);
    fade.ClearFinishedCallbacks();
    fade.AddFinishedCallback([](Node& sprite) { ObjectPool::ReturnObjectToPool(sprite); });
    fade.Play();
}

void ObjectSpawner::Start() {
    spawnObjectPool = std::make_unique<ObjectPool>(world(), spawnObjectTemplate, 0, &node(), PoolBehaviour::GroupAlpha,
                                                   "spawn_object");
}

void ObjectSpawner::Update() {
    timer -= time().deltaTime;
    // At most one spawn a frame, however long the frame was.
    if (timer <= 0) {
        Spawn();
        timer = spawnRate;
    }
}

void ObjectSpawner::Spawn() {
    if (!spawnObjectPool) return;
    if (SpawnObject* sprite = spawnObjectPool->GetObject<SpawnObject>()) sprite->Spawned();
}

}  // namespace zirra
