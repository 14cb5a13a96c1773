/*
 * Checks the world's promises to components: the order of hooks, the life of routines, scene
 * changes and cached rectangles. Components append to the fixture's log, and each test compares
 * that log after a known number of frames. Nothing advances between calls to world.Frame, so waits
 * are counted in steps of a sixtieth of a second. A routine started with StartRoutine ends when
 * its node is switched off, while a detached one runs on until it finishes, throws or is
 * cancelled.
 */
#include <gtest/gtest.h>

#include "engine/world.h"

namespace zirra {
namespace {

struct Recorder : Component {
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void Awake() override { log->push_back(name + ".Awake"); }
    void OnEnable() override { log->push_back(name + ".OnEnable"); }
    void Start() override { log->push_back(name + ".Start"); }
    void OnDisable() override { log->push_back(name + ".OnDisable"); }
    void OnDestroy() override { log->push_back(name + ".OnDestroy"); }
};

struct WorldFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the world, whose last hooks still write to it
    // clock and random stay above world: members are initialized in the order they are declared,
    // and world is built from both.
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
};

TEST_F(WorldFixture, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    world.RegisterScene("s", [&](Scene& scene) {
        Node& a = scene.AddRoot("a");
        a.Add<Recorder>(&log, "a");
        a.AddChild("b").Add<Recorder>(&log, "b");
    });
    world.Boot("s");
    // Boot wakes and enables each component before moving on to the child; Start waits for the
    // first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    log.clear();
    world.Frame(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start"}));
    log.clear();
    Node* a = world.Find("a");
    Ref<Node> b = world.Find("a/b");
    ASSERT_TRUE(a && b);
    world.Destroy(*a);
    EXPECT_TRUE(b);  // still there until the frame ends
    world.Frame(1 / 60.0);
    EXPECT_FALSE(b);
    // Destruction goes the other way from waking: the child is finished before its parent.
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

struct Waiter : Component {
    std::vector<std::string>* log;
    explicit Waiter(std::vector<std::string>* log) : log(log) {}
    Routine Inner() {
        co_await Seconds(0.5);
        log->push_back("inner");
    }
    Routine Outer() {
        log->push_back("begin");
        co_await Inner();
        log->push_back("end");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

TEST_F(WorldFixture, RoutinesWaitNestAndEndWithTheirOwner) {
    Node& root = world.activeScene().AddRoot("r");
    auto& w = root.Add<Waiter>(&log);
    w.StartRoutine(w.Outer());
    // A routine runs at once up to its first wait, so "begin" is there before any frame.
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // 20 frames are a third of a second, short of the half second Inner waits; 40 frames are two
    // thirds.
    for (int i = 0; i < 20; ++i) world.Frame(1 / 60.0);
    EXPECT_EQ(log.size(), 1u);
    for (int i = 0; i < 20; ++i) world.Frame(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "inner", "end"}));
    EXPECT_EQ(world.routines().alive(), 0u);

    log.clear();
    w.StartRoutine(w.Outer());
    w.Detach(w.Outer());
    root.SetActive(false);  // the routine ends, the detached task goes on
    for (int i = 0; i < 40; ++i) world.Frame(1 / 60.0);
    // Both calls logged "begin" before the node was switched off, but only the detached one
    // reached "inner" and "end".
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin", "inner", "end"}));

    // The exception comes on a later frame; it must not escape from Frame, and the task must not
    // stay among the living.
    w.Detach(w.Throws());
    world.Frame(1 / 60.0);
    world.Frame(1 / 60.0);
    EXPECT_EQ(world.routines().alive(), 0u);
}

struct Watcher : Component {
    Ref<Node> watched;
    bool done = false;
    Routine WaitForIt() {
        // The condition captures its own copy of the handle, so it does not read the component's
        // field while it waits.
        Ref<Node> target = watched;
        auto gone = WaitUntil([target] { return !target || !target->activeSelf(); });
        co_await gone;
        done = true;
    }
};

// A condition made inside the co_await expression would have its captures destroyed twice: it does not compile.
template <class T>
constexpr bool kAwaitable = requires {
    std::declval<T>().operator co_await();
};
// declval yields an rvalue for ConditionWait and an lvalue for ConditionWait&, so this holds only
// while a wait must be a named variable to be awaited.
static_assert(!kAwaitable<ConditionWait> && kAwaitable<ConditionWait&>);

TEST_F(WorldFixture, AWaitWhoseConditionHoldsAHandleEndsCleanly) {
    Node& root = world.activeScene().AddRoot("r");
    Node& other = world.activeScene().AddRoot("other");
    auto& w = root.Add<Watcher>();
    w.watched = other;
    w.StartRoutine(w.WaitForIt());
    world.Frame(1 / 60.0);
    EXPECT_FALSE(w.done);
    other.SetActive(false);
    world.Frame(1 / 60.0);
    EXPECT_TRUE(w.done);
    world.Destroy(other);
    world.Frame(1 / 60.0);
}

TEST_F(WorldFixture, TasksStopWhenCancelledAndScaledTimeFollowsTheScale) {
    Node& root = world.activeScene().AddRoot("r");
    auto& w = root.Add<Waiter>(&log);
    CancelSource cancel;
    w.Detach(w.Outer(), cancel.token());
    // Seconds counts scaled time: a full second of frames passes below without ending the
    // half-second wait.
    world.time().timeScale = 0;  // scaled waits stand still
    for (int i = 0; i < 60; ++i) world.Frame(1 / 60.0);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    cancel.Cancel();
    // With time running again, a task that was still alive would log "inner" within the next 60
    // frames.
    world.time().timeScale = 1;
    for (int i = 0; i < 60; ++i) world.Frame(1 / 60.0);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    EXPECT_EQ(world.routines().alive(), 0u);
}

TEST_F(WorldFixture, AnAsynchronousLoadWaitsToBeLetIn) {
    int builds = 0;
    world.RegisterScene("next", [&](Scene& scene) {
        ++builds;
        scene.AddRoot("here");
    });
    auto load = world.LoadSceneAsync("next");
    load->allowActivation = false;
    // Takes any redraw already asked for, so that the zero idle time below comes from the load
    // itself.
    world.TakeNeedsRedraw();
    EXPECT_EQ(world.IdleFor(), 0);  // climbing: it needs frames
    for (int i = 0; i < 10; ++i) world.Frame(1 / 60.0);
    // Progress stops at 0.9 while activation is held back, and the scene's builder has not run
    // yet.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(builds, 0);
    // Held back, it needs none: the loop may sleep until it is let in.
    world.TakeNeedsRedraw();
    EXPECT_GT(world.IdleFor(), 0);
    load->allowActivation = true;
    EXPECT_EQ(world.IdleFor(), 0);
    world.Frame(1 / 60.0);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.activeScene().name(), "next");
    EXPECT_NE(world.Find("here"), nullptr);
}

TEST_F(WorldFixture, SceneChangeHooksRunBetweenTheOldScenesEndAndTheNextOnesBuild) {
    for (const char* name : {"a", "b"})
        world.RegisterScene(name, [this, name](Scene& scene) {
            log.push_back(std::string("build ") + name);
            scene.AddRoot(name).Add<Recorder>(&log, name);
        });
    const int hook = world.AddFrameHook(FramePhase::SceneChange, [this] { log.push_back("change"); });
    world.Boot("a");
    world.Frame(1 / 60.0);
    log.clear();
    world.LoadScene("b");
    world.Frame(1 / 60.0);
    // "b.Start" is missing on purpose: what is built during a scene change starts on the following
    // frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "change", "build b", "b.Awake", "b.OnEnable"}));
    // Not part of an ordinary frame.
    log.clear();
    world.Frame(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start"}));
    world.RemoveFrameHook(hook);
}

TEST_F(WorldFixture, ANodeKeptAcrossScenesWhileItsSceneIsBuiltWakesAndStays) {
    world.RegisterScene("a", [&](Scene& scene) {
        Node& keeper = scene.AddRoot("keeper");
        keeper.SetTag("keeper");
        keeper.Add<Recorder>(&log, "keeper");
        // Called before the scene is finished, so the node must still get its Awake, OnEnable and
        // Start, once each.
        scene.world().KeepAcrossScenes(keeper);
    });
    world.RegisterScene("b", [](Scene& scene) { scene.AddRoot("other"); });
    world.Boot("a");
    world.Frame(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper.Awake", "keeper.OnEnable", "keeper.Start"}));
    world.LoadScene("b");
    world.Frame(1 / 60.0);
    EXPECT_NE(world.FindWithTag("keeper"), nullptr);
    EXPECT_EQ(log.size(), 3u);  // not destroyed with its first scene
}

// A stretched grandchild's rectangle, read before and after every kind of change above it: it is worked out once
// and kept, so a change that did not reach it would leave it stale.
TEST_F(WorldFixture, ARectangleFollowsEveryChangeAboveIt) {
    Node* root = nullptr;
    world.RegisterScene("s", [&](Scene& scene) { root = &scene.AddRoot("root"); });
    world.Boot("s");
    root->SetSizeDelta({400, 200});
    Node& other = root->AddChild("other");
    other.SetSizeDelta({40, 20});
    Node& middle = root->AddChild("middle");
    middle.Stretch({10, 10}, {10, 10});
    Node& leaf = middle.AddChild("leaf");
    leaf.Stretch({5, 5}, {5, 5});
    auto width = [&] { return leaf.rect().width; };
    ASSERT_EQ(width(), 400 - 20 - 10);
    root->SetSizeDelta({600, 200});
    EXPECT_EQ(width(), 600 - 20 - 10);
    // The anchors now span half of 600, and the margins of 10 on each side stay.
    middle.SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_EQ(width(), 300 - 20 - 10);
    middle.SetParent(&other, false);
    // The anchors now take half of the new parent's 40: 20 - 20 - 10 = -10. A width may go below
    // zero and is not clamped.
    EXPECT_EQ(width(), 40 / 2 - 20 - 10);
    leaf.SetSizeDelta({0, 0});
    // With a size delta of zero the leaf loses its own margins and matches middle, whose width is
    // 20 - 20 = 0.
    EXPECT_EQ(width(), 0);
    EXPECT_EQ(leaf.size().x, 0);
}

}  // namespace
}  // namespace zirra
