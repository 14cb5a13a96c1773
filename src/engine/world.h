#pragma once

// The world: the scenes, the frame loop's phases, deferred destruction and the services handed in.
//
// One frame, in order: the clocks advance; the input phase; Start for components that have not started; Update;
// routines; LateUpdate; the layout phase (layout and drawing lists); routines waiting for the end of the frame;
// destruction of what was destroyed during the frame; a scene change that was asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "engine/time.h"

namespace zirra {

class World;

// The nodes of one loaded scene. A scene being built is not active: its components wake when it is activated,
// all of them after the whole scene stands, so that each finds the others.
class Scene {
public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    World& world() const { return world_; }
    Node& AddRoot(std::string name);
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    bool active() const { return active_; }
    // The root named `path`'s first part, then down the rest of the path.
    Node* Find(std::string_view path) const;

private:
    friend class World;
    friend class Node;
    World& world_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
    bool active_ = false;
};

// Builds a scene's nodes. A template is the same idea for a subtree: a function that builds it.
using SceneBuilder = std::function<void(Scene&)>;

// An asynchronous scene load. Its progress climbs to 0.9 and waits there while activation is held back.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// SceneChange hooks run when the active scene is replaced: after the old scene is gone, before the next is built.
enum class FramePhase { Input, Layout, SceneChange };

class World {
public:
    World(const Clock& clock, Random& random);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Time& time() const { return time_; }
    Time& time() { return time_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Services& services() { return services_; }
    RoutineRunner& routines() { return routines_; }

    // --- Scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Runs the start-up hooks once, then loads `first` at once.
    void Boot(std::string_view first);
    Scene& activeScene() { return *active_; }
    // Objects kept across scene changes live here.
    Scene& persistentScene() { return *persistent_; }
    // Replaces the active scene at the end of this frame. Unknown names are logged and ignored.
    void LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // Moves a root node into the persistent scene.
    void KeepAcrossScenes(Node& node);
    // Functions run once by every world at boot, before its first scene.
    static void AddStartupHook(std::function<void(World&)> hook);

    // --- Destruction, at the end of the frame ---
    void Destroy(Node& node);
    void Destroy(Component& component);
    // At once, with its hooks. Not from inside the node's own hooks.
    void DestroyNow(Node& node);

    // --- Search over the active and persistent scenes ---
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    // "Root/child/grandchild" in the active scene, then the persistent one.
    Node* Find(std::string_view path) const;

    // --- The frame ---
    void Frame(double realDeltaSeconds);
    // Called in their phase every frame, in the order added. The returned id removes one.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool paused() const { return paused_; }
    // Tells every live component that the application quits.
    void Quit();
    bool quitting() const { return quitting_; }
    // Asks the program to end after this frame; the host loop reads it.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Seconds of unscaled time until something is due: 0 while anything animates or waits for frames.
    double IdleFor() const;
    // Anything may mark the world as needing a redraw; the host clears it when it draws.
    void SetNeedsRedraw() { needsRedraw_ = true; }
    bool TakeNeedsRedraw() { return std::exchange(needsRedraw_, false); }
    // Marks that something moves every frame (a tween, an animator), so the host keeps drawing.
    void KeepAwake() { awakeUntilFrame_ = time_.frameCount + 2; }
    size_t nodesAlive() const { return nodesAlive_; }
    // Components told after each frame's layout when their node's rectangle changed its size.
    void WatchRect(Component& component);

private:
    friend class Node;
    friend class Component;

    void Activate(Scene& scene);
    void ChangeScene();
    void Enlist(Component& c);
    void Unlist(Component& c);
    void FlushDestroyed();
    void FreeNode(std::unique_ptr<Node> node);
    void RunHooksForDestruction(Node& node);
    template <class F>
    void ForEachLive(F&& f);
    void CompactUpdateList();
    void ReportRectChanges();

    const Clock& clock_;
    Random& random_;
    Services services_;
    Time time_;
    RoutineRunner routines_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    std::vector<Component*> updateList_;
    size_t updateHoles_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool paused_ = false;
    bool quitting_ = false;
    bool quitRequested_ = false;
    bool needsRedraw_ = true;
    bool booted_ = false;
    uint64_t awakeUntilFrame_ = 0;
    size_t nodesAlive_ = 0;
    struct RectWatch {
        Ref<Component> component;
        Vec2 size;
    };
    std::vector<RectWatch> rectWatches_;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots())
            if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots())
            for (T* found : root->GetAllInChildren<T>(includeInactive)) result.push_back(found);
    }
    return result;
}

}  // namespace zirra
