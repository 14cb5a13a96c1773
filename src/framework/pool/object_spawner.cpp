#include "framework/pool/object_spawner.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace zirra {

void SpawnObject::FadeIn(float duration) {
    StopAllRoutines();
    StartRoutine(Fade(0, 1, duration, false));
}

void SpawnObject::FadeOut(float duration) {
    StopAllRoutines();
    StartRoutine(Fade(1, 0, duration, true));
}

Routine SpawnObject::Fade(float from, float to, float duration, bool thenDie) {
    CanvasGroup* group = node().Get<CanvasGroup>();
    if (!group) group = &node().Add<CanvasGroup>();
    Ref<CanvasGroup> fading(group);
    group->SetAlpha(from);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += time().deltaTime;
        if (!fading) co_return;
        fading->SetAlpha(from + (to - from) * std::min(1.f, elapsed / duration));
        world().KeepAwake();
    }
    if (fading) fading->SetAlpha(to);
    if (thenDie) Die();
}

void ObjectSpawner::Start() {
    spawnObjectPool = std::make_unique<ObjectPool>(world(), spawnObjectTemplate, 0, &node(), PoolBehaviour::GroupAlpha,
                                                   "spawn_object");
}

void ObjectSpawner::Update() {
    timer -= time().deltaTime;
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
