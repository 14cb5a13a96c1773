/*
 * Keeps two scenes, one replaced on each scene change and one persistent, and drives their
 * components through frames. Waking components enter an update list and, until started, a start
 * queue; Frame drains the queue, walks the list and ticks routines between the two walks. Destroy
 * only marks and queues, and the end of the frame runs the hooks and frees the memory, so pointers
 * taken during Update outlast that pass. Scene changes wait in a pending name or load that Frame
 * looks at last, after destruction; Boot alone changes scene at once.
 */
#include "engine/world.h"

#include "platform/log.h"

namespace zirra {
namespace {

// Built on first use, so hooks can be added from static initialisers in other files, whatever
// order those run in.
std::vector<std::function<void(World&)>>& StartupHooks() {
    static std::vector<std::function<void(World&)>> hooks;
    return hooks;
}

}  // namespace

Node& Scene::AddRoot(std::string name) {
    auto owned = std::unique_ptr<Node>(new Node(world_, *this, nullptr, std::move(name)));
    Node& root = *owned;
    roots_.push_back(std::move(owned));
    // While a scene is being built `active_` is false, so the root sleeps until Activate; added to
    // an active scene, it wakes here, already listed in `roots_`.
    root.UpdateActiveInHierarchy(active_);
    return root;
}

Node* Scene::Find(std::string_view path) const {
    // "Canvas/Panel/Title" splits into the root "Canvas" and the rest "Panel/Title"; without a
    // slash the whole path is the root's name. The first root of that name decides, even if the
    // rest is not found under it.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& root : roots_)
        if (root->name() == first)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

World::World(const Clock& clock, Random& random) : clock_(clock), random_(random) {
    persistent_ = std::make_unique<Scene>(*this, "persistent");
    persistent_->active_ = true;
    active_ = std::make_unique<Scene>(*this, "");
    active_->active_ = true;
}

World::~World() {
    routines_.StopAll();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        for (auto& root : scene->roots_) RunHooksForDestruction(*root);
        // Stopped again because OnDestroy may have started routines. All hooks of a scene run
        // before its first root is freed, so they can still reach one another's nodes.
        routines_.StopAll();
        scene->roots_.clear();
    }
}

void World::AddStartupHook(std::function<void(World&)> hook) {
    StartupHooks().push_back(std::move(hook));
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void World::Boot(std::string_view first) {
    if (!booted_) {
        booted_ = true;
        for (auto& hook : StartupHooks()) hook(*this);
    }
    pendingScene_ = std::string(first);
    ChangeScene();
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        LogError("There is no scene named {}", name);
        return;
    }
    pendingScene_ = std::string(name);
}

// The handle is never null. For an unknown name it is not queued, so its progress stays 0 and
// `isDone` false. A newer load takes the place of one still pending, whose handle then stops
// advancing.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::string(name);
    if (!HasScene(name)) {
        LogError("There is no scene named {}", name);
        return load;
    }
    pendingLoad_ = load;
    return load;
}

void World::KeepAcrossScenes(Node& node) {
    if (node.parent()) {
        LogWarning("Only a root node can be kept across scenes: {}", node.Path());
        return;
    }
    if (node.scene_ == persistent_.get()) return;
    // `owned` keeps the node alive between leaving the old scene's roots and joining the
    // persistent ones.
    std::unique_ptr<Node> owned = node.DetachFromParent();
    node.SetSceneRecursive(*persistent_);
    persistent_->roots_.push_back(std::move(owned));
    // Kept while its scene is still being built, it wakes now: the persistent scene is always active.
    node.UpdateActiveInHierarchy(persistent_->active_);
}

void World::ChangeScene() {
    // Taken and cleared first, so a LoadScene called by a hook, the builder or a waking component
    // is kept as a new request. An unregistered name leaves the current scene standing.
    const std::string name = std::exchange(pendingScene_, {});
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    // The old scene goes with all its hooks before the new one is built.
    for (auto& root : active_->roots_) RunHooksForDestruction(*root);
    {
        auto old = std::move(active_->roots_);
        old.clear();
    }
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == FramePhase::SceneChange) hooks_[i].fn();
    active_ = std::make_unique<Scene>(*this, name);
    it->second(*active_);
    Activate(*active_);
    SetNeedsRedraw();
}

void World::Activate(Scene& scene) {
    // Set before the walk, so a root added by a waking component wakes in AddRoot. Such additions
    // can reallocate `roots_`, hence the index and the size read anew each time.
    scene.active_ = true;
    for (size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->UpdateActiveInHierarchy(true);
}

void World::Enlist(Component& c) {
    c.updateSlot_ = int(updateList_.size());
    updateList_.push_back(&c);
    // A component enabled again after its Start goes back to the update list only, so Start is not
    // repeated.
    if (!c.started_) startQueue_.push_back(&c);
}

void World::Unlist(Component& c) {
    if (c.updateSlot_ >= 0) {
        // A hole rather than an erase, because this may run in the middle of Frame's walk, where
        // shifting would skip a component. Unlisting B from [A, B, C] leaves [A, null, C];
        // compaction later moves C from slot 2 to 1.
        updateList_[c.updateSlot_] = nullptr;
        ++updateHoles_;
    }
    c.updateSlot_ = -1;
    std::erase(startQueue_, &c);
}

void World::CompactUpdateList() {
    if (updateHoles_ == 0) return;
    size_t out = 0;
    for (Component* c : updateList_) {
        if (!c) continue;
        c->updateSlot_ = int(out);
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateHoles_ = 0;
}

void World::Destroy(Node& node) {
    if (node.IsDoomed()) return;
    auto doom = [](auto& self, Node& n) -> void {
        // The whole subtree is marked at once, but only its top is queued, since the children are
        // freed with it. A later Destroy of a node inside it returns early.
        n.MarkDoomed();
        for (auto& c : n.components_) c->MarkDoomed();
        for (auto& child : n.children_) self(self, *child);
    };
    doom(doom, node);
    doomedNodes_.push_back(Ref<Node>(node));
}

void World::Destroy(Component& component) {
    if (component.IsDoomed()) return;
    component.MarkDoomed();
    doomedComponents_.push_back(Ref<Component>(component));
}

void World::DestroyNow(Node& node) {
    // Marks the subtree and queues it as well; once the node is freed here, the queued handle
    // reads null and FlushDestroyed passes over it.
    Destroy(node);
    RunHooksForDestruction(node);
    if (auto owned = node.DetachFromParent()) FreeNode(std::move(owned));
}

void World::RunHooksForDestruction(Node& node) {
    // Children first leave the update list, then everything hears of its end, depth first.
    for (size_t i = 0; i < node.children_.size(); ++i) RunHooksForDestruction(*node.children_[i]);
    for (size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        c.MarkDoomed();
        c.RefreshLiveness();
        routines_.StopOwnedBy(&c, false);
        // OnDestroy runs at most once, and only for components that awoke. If a child and then its
        // parent are destroyed in one frame, this visits the child twice, and the cleared flag
        // silences the second visit.
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
    }
    node.activeInHierarchy_ = false;
}

void World::FreeNode(std::unique_ptr<Node> node) {
    SetNeedsRedraw();
    node.reset();
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more, so this repeats until both queues are empty. Each batch is
    // swapped out first, so new entries go to a fresh vector and not to the one being walked.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        auto components = std::exchange(doomedComponents_, {});
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            c->RefreshLiveness();
            routines_.StopOwnedBy(c, false);
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            auto& list = c->node_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    // Moved out before the erase, so the component's destructor runs when the list
                    // no longer holds it.
                    auto owned = std::move(*it);
                    list.erase(it);
                    break;
                }
            SetNeedsRedraw();
        }
        auto nodes = std::exchange(doomedNodes_, {});
        for (auto& ref : nodes) {
            Node* n = ref.get();
            if (!n) continue;  // went with an ancestor
            RunHooksForDestruction(*n);
        }
        // A second pass, so that the hooks of the whole batch have run before any of its nodes is
        // freed.
        for (auto& ref : nodes) {
            Node* n = ref.get();
            if (!n) continue;
            if (auto owned = n->DetachFromParent()) FreeNode(std::move(owned));
        }
    }
}

template <class F>
void World::ForEachLive(F&& f) {
    // Copied: the hooks may enable and disable components.
    CompactUpdateList();
    // Handles read null for components freed by an earlier hook, and `live_` is checked at the
    // moment of the call. Components enabled during the walk are not visited.
    std::vector<Ref<Component>> live(updateList_.begin(), updateList_.end());
    for (auto& ref : live)
        if (Component* c = ref.get(); c && c->live_) f(*c);
}

void World::Frame(double realDeltaSeconds) {
    // A negative delta counts as 0 and a long stall is cut: with a maximum of 0.1 and a time scale
    // of 0.5, a 2 second gap advances unscaled time by 0.1 and game time by 0.05.
    const float unscaled = float(std::min<double>(std::max(0.0, realDeltaSeconds), time_.maximumDeltaTime));
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == FramePhase::Input) hooks_[i].fn();

    // Components enlisted by a Start are started in this same frame. The checks are repeated for
    // each one, as an earlier Start may have disabled or destroyed it.
    while (!startQueue_.empty()) {
        auto queue = std::exchange(startQueue_, {});
        for (Component* c : queue) {
            if (!c->live_ || c->started_ || c->IsDoomed()) continue;
            c->started_ = true;
            c->Start();
        }
    }

    CompactUpdateList();
    // `n` is fixed before the walk: components enlisted during it land beyond `n`, and those
    // unlisted leave a null.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i)
        if (Component* c = updateList_[i]; c && c->started_ && !c->IsDoomed()) c->Update();

    routines_.Tick(time_.time, time_.unscaledTime, time_.frameCount);

    CompactUpdateList();
    // A component enlisted during Update is in range by now, but `started_` holds it back until
    // its Start in the next frame.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i)
        if (Component* c = updateList_[i]; c && c->started_ && !c->IsDoomed()) c->LateUpdate();

    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == FramePhase::Layout) hooks_[i].fn();
    ReportRectChanges();

    routines_.TickEndOfFrame(time_.frameCount);
    FlushDestroyed();

    if (pendingLoad_) {
        auto& load = *pendingLoad_;
        // Progress goes 0.3, 0.6, 0.9, so an unhindered load activates on its third pass here.
        if (load.progress < 0.9f) load.progress = std::min(0.9f, load.progress + 0.3f);
        if (load.progress >= 0.9f && load.allowActivation) {
            pendingScene_ = load.scene;
            // Emptied before the change, so a load requested by the new scene is not lost; `done`
            // keeps the object behind `load` alive. `isDone` turns true only after the new scene
            // is awake.
            auto done = std::exchange(pendingLoad_, {});
            ChangeScene();
            done->progress = 1;
            done->isDone = true;
        }
    }
    if (!pendingScene_.empty()) ChangeScene();
}

void World::WatchRect(Component& component) {
    for (const RectWatch& watch : rectWatches_)
        if (watch.component == &component) return;
    // The present size is the baseline, so the first report comes only after a change from it.
    rectWatches_.push_back({Ref<Component>(component), component.node().size()});
}

void World::ReportRectChanges() {
    std::erase_if(rectWatches_, [](const RectWatch& w) { return !w.component; });
    // By index: a report may start another watch.
    for (size_t i = 0; i < rectWatches_.size(); ++i) {
        Component* c = rectWatches_[i].component.get();
        // The stored size is left alone while the component is inactive, so a change made
        // meanwhile is reported once it is enabled again.
        if (!c || !c->isActiveAndEnabled()) continue;
        const Vec2 size = c->node().size();
        if (size == rectWatches_[i].size) continue;
        rectWatches_[i].size = size;
        c->OnRectChanged();
    }
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Frame does not read this flag: pausing tells the components but does not stop the clocks.
    paused_ = paused;
    ForEachLive([paused](Component& c) { c.OnPause(paused); });
}

void World::SetFocused(bool focused) {
    ForEachLive([focused](Component& c) { c.OnFocus(focused); });
}

void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    ForEachLive([](Component& c) { c.OnQuit(); });
}

double World::IdleFor() const {
    // A load held back at 0.9 waits for whatever allows it (a tap, a routine), which wakes the world itself.
    const bool loading = pendingLoad_ && (pendingLoad_->progress < 0.9f || pendingLoad_->allowActivation);
    // KeepAwake at frame 10 sets 12, so this returns 0 at frames 10 and 11 and asks the routines
    // from 12 on.
    if (needsRedraw_ || awakeUntilFrame_ > time_.frameCount || loading || !pendingScene_.empty()) return 0;
    return routines_.NextWake(time_.time, time_.unscaledTime, time_.timeScale);
}

Node* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    auto visit = [&](auto& self, Node& n) -> void {
        // An inactive node hides its whole subtree from the search. Parents come before their
        // children, and the active scene before the persistent one.
        if (!n.activeInHierarchy()) return;
        if (n.tag() == tag) found.push_back(&n);
        for (auto& child : n.children()) self(self, *child);
    };
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots()) visit(visit, *root);
    return found;
}

Node* World::Find(std::string_view path) const {
    if (Node* n = active_->Find(path)) return n;
    return persistent_->Find(path);
}

}  // namespace zirra
