/*
 * Checks how pooled nodes are made, handed out, hidden and taken back, first on the pool itself
 * and then through a spawner that uses one. A node's PoolObject component ties it to its pool,
 * which is why the static return call needs only the node. The spawner tests count spawns through
 * a Bubble and step time in known amounts.
 */
#include "framework/pool/object_pool.h"

#include "engine/ui/canvas.h"
#include "fixture.h"
#include "framework/pool/object_spawner.h"

namespace zirra {
namespace {

using Pools = FrameworkFixture;

TEST_F(Pools, ObjectsAreMadeOnDemandAndTheOldestFreeOneGoesOutFirst) {
    Node& owner = world->activeScene().AddRoot("owner");
    Node& container = ObjectPool::CreatePoolContainer(owner);
    // Being inactive, the container hides whatever is parked under it.
    EXPECT_FALSE(container.activeSelf());
    int built = 0;
    // With an initial size of 0 nothing is built yet, so built counts only what GetObject had to
    // make.
    ObjectPool pool(
        *world, [&](Node&) { ++built; }, 0, &container);

    bool instantiated = false;
    Node& first = pool.GetObject(&instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_TRUE(first.activeSelf());
    Node& second = pool.GetObject(owner, &instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(second.parent(), &owner);

    // Second goes back before first, yet first is handed out next: the order of return doesn't
    // decide.
    ObjectPool::ReturnObjectToPool(second);
    ObjectPool::ReturnObjectToPool(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(&pool.GetObject(&instantiated), &first);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(built, 2);

    // Everything comes back, also what was moved elsewhere.
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(first.parent(), &container);
    EXPECT_EQ(second.parent(), &container);
    EXPECT_TRUE(first.Get<PoolObject>()->isInPool);
}

TEST_F(Pools, GroupAlphaPoolsHideBehindACanvasGroupAndStrangersAreRefused) {
    ObjectPool pool(*world, nullptr, 1, nullptr, PoolBehaviour::GroupAlpha);
    Node& object = pool.GetObject();
    CanvasGroup* group = object.Get<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha, 1);
    ObjectPool::ReturnObjectToPool(object);
    // In this mode the node stays active while pooled; alpha 0 hides it and the raycast flag keeps
    // it from catching input.
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);

    Node& stranger = world->activeScene().AddRoot("stranger");
    // A node without a pool is left alone and named in a warning, not thrown on.
    ObjectPool::ReturnObjectToPool(stranger);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"[ObjectPool] ReturnToPool: The node stranger does not belong to any pool."});
}

struct Bubble : SpawnObject {
    // The spawner makes the nodes itself, so each one reports to the test's counter through this
    // pointer.
    int* spawned;
    explicit Bubble(int* spawned) : spawned(spawned) {}
    void Spawned() override { ++*spawned; }
};

TEST_F(Pools, ASpawnerSpawnsOnItsFirstFrameAndThenAtItsRate) {
    int spawned = 0;
    world->activeScene().AddRoot("spawner").Add<ObjectSpawner>([&](Node& n) { n.Add<Bubble>(&spawned); }, 2.f);
    Frames(1, 0.25);
    EXPECT_EQ(spawned, 1);
    // Seven steps add 1.75 s, just short of the rate of 2 s; the eighth reaches it. Steps of 0.25
    // add up exactly in binary, so the limit is hit without rounding.
    Frames(7, 0.25);
    EXPECT_EQ(spawned, 1);
    Frames(1, 0.25);
    EXPECT_EQ(spawned, 2);
}

TEST_F(Pools, ASpriteFadesInAndFadingOutGoesBackToItsPool) {
    int spawned = 0;
    auto& spawner =
        world->activeScene().AddRoot("spawner").Add<ObjectSpawner>([&](Node& n) { n.Add<Bubble>(&spawned); }, 100.f);
    // The first frame spawns one sprite, and the rate of 100 s keeps a second from appearing
    // during the fades.
    Frames(1);
    Node& sprite = spawner.node().child(0);
    auto* bubble = sprite.Get<Bubble>();
    bubble->FadeIn(0.5f);
    // 15 frames are 0.25 s, half of the fade; the 20 after them pass its end.
    Frames(15);
    const float halfway = sprite.Get<CanvasGroup>()->alpha;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    Frames(20);
    EXPECT_FLOAT_EQ(sprite.Get<CanvasGroup>()->alpha, 1);
    bubble->FadeOut(0.5f);
    Frames(35);
    EXPECT_TRUE(sprite.Get<PoolObject>()->isInPool);
}

}  // namespace
}  // namespace zirra
