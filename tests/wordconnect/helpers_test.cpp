/*
 * Tries out the shared helpers on small node trees: a pool that reuses hidden nodes, fades that
 * lend a node a CanvasGroup, a fit that only shrinks, and a component of which one instance
 * counts. Frames are run between an action and its check where the effect is not there at once.
 * The JSON writer is checked without a world.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "framework/fixture.h"
#include "wordconnect/helpers/object_pool.h"
#include "wordconnect/helpers/scale_to_fit.h"
#include "wordconnect/helpers/singleton_component.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/helpers/utilities.h"

namespace zirra::wordconnect {
namespace {

using Helpers = FrameworkFixture;

TEST_F(Helpers, APoolHandsOutWhatIsInactiveWhereverItStands) {
    Node& owner = world->activeScene().AddRoot("owner");
    Node& container = ObjectPool::CreatePoolContainer(owner, "pool_container");
    EXPECT_TRUE(container.activeSelf());
    int built = 0;
    ObjectPool pool([&](Node&) { ++built; }, 2, container);
    EXPECT_EQ(built, 2);
    Node& first = pool.GetObject(owner);
    EXPECT_EQ(first.parent(), &owner);
    // Hidden by someone else, it is free again and goes out where it is.
    first.SetActive(false);
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_EQ(first.parent(), &owner);
    // The first node is active again, so the second prebuilt one goes out here, and the next call
    // finds none free and builds a third.
    Node& second = pool.GetObject();
    Node& third = pool.GetObject();
    EXPECT_EQ(built, 3);
    pool.ReturnAllObjectsToPool();
    for (Node* object : {&first, &second, &third}) {
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->parent(), &container);
    }
}

TEST_F(Helpers, AFadeTakesAwayTheGroupItAddedButLeavesOneThatWasThere) {
    Node& canvas = world->activeScene().AddRoot("canvas");
    canvas.Add<Canvas>();
    Node& bare = canvas.AddChild("bare");
    Node& owned = canvas.AddChild("owned");
    owned.Add<CanvasGroup>();
    auto& fade = UIAnimation::Alpha(bare, 1, 0, 0.1f);
    EXPECT_EQ(bare.Get<CanvasGroup>(), nullptr);  // the group comes with Play
    fade.Play();
    UIAnimation::Alpha(owned, 1, 0, 0.1f).Play();
    ASSERT_NE(bare.Get<CanvasGroup>(), nullptr);
    EXPECT_FALSE(bare.Get<CanvasGroup>()->blocksRaycasts);
    // These frames have to outlast the fade of 0.1 seconds, since the borrowed group goes only at
    // its end.
    Frames(12);
    EXPECT_EQ(bare.Get<CanvasGroup>(), nullptr);  // fully shown again
    ASSERT_NE(owned.Get<CanvasGroup>(), nullptr);
    EXPECT_EQ(owned.Get<CanvasGroup>()->alpha, 0);

    UIAnimation::Alpha(bare, 1, 0, 1).Play();
    UIAnimation::DestroyAllAnimations(bare);
    Frames(1);
    EXPECT_EQ(bare.Get<CanvasGroup>(), nullptr);  // removed before its end, it takes its group along
}

TEST_F(Helpers, ScaleToFitOnlyShrinks) {
    Node& canvas = world->activeScene().AddRoot("canvas");
    canvas.Add<Canvas>();
    Node& parent = canvas.AddChild("parent");
    parent.SetSize({200, 100});
    Node& big = parent.AddChild("big");
    big.Add<ScaleToFit>();
    Node& small = parent.AddChild("small");
    small.Add<ScaleToFit>();
    big.SetSize({400, 100});
    small.SetSize({50, 50});
    // The big node gets the smaller of 200/400 and 100/100, so 0.5. The small one could grow by
    // 200/50 or 100/50, but its scale stops at 1.
    Frames(1);
    EXPECT_FLOAT_EQ(big.scale().x, 0.5f);
    EXPECT_FLOAT_EQ(small.scale().x, 1);
}

// Naming itself as the template argument gives Counter a base class, and with it static functions,
// shared with no other component type.
struct Counter : SingletonComponent<Counter> {};

TEST_F(Helpers, TheSingletonIsFoundInTheSceneAndForgottenWithItsObject) {
    EXPECT_FALSE(Counter::Exists());
    Node& holder = world->activeScene().AddRoot("holder");
    Counter& counter = holder.Add<Counter>();
    EXPECT_TRUE(Counter::Exists());
    EXPECT_EQ(Counter::Instance(), &counter);
    Node& other = world->activeScene().AddRoot("other");
    other.Add<Counter>();
    EXPECT_EQ(Counter::Instance(), &counter);
    EXPECT_EQ(Texts().size(), 1u);  // the second one is refused
    // The refused component goes as well, as it would otherwise still stand in the scene when the
    // holder is gone.
    world->Destroy(holder);
    world->Destroy(other);
    Frames(1);
    EXPECT_FALSE(Counter::Exists());
}

TEST(Utilities, TheJsonWriterKeepsKeyOrderAndReadableTexts) {
    SaveMap map;
    map["b"] = 1;
    map["a"] = SaveList{true, "say \"hi\""};
    // The key b stays before a because it was put in first; sorted keys would swap them.
    EXPECT_EQ(Utilities::ConvertToJsonString(map, true), R"({"b":1,"a":[true,"say \"hi\""]})");
}

}  // namespace
}  // namespace zirra::wordconnect
