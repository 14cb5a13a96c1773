/*
 * Keeps, for each world, the watched groups and safe areas and a list of dirty subtree roots, and
 * lays those subtrees out in the frame's layout phase. Marking a node climbs to the outermost
 * group that its size can affect, so a subtree is laid out from the top. Each rebuild first adds
 * the watched items that changed unreported, then measures from the leaves up and places from the
 * root down, the horizontal axis before the vertical.
 */
#include "engine/ui/layout/layout_system.h"

#include <memory>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/safe_area.h"
#include "engine/world.h"

namespace zirra {
namespace {

// The state of one world's layouts. Its frame hook owns it, so it lives exactly as long as the world's hooks;
// the world's services point at it for the components.
class Layouts {
public:
    static Layouts* Find(World& world) { return world.services().Get<Layouts>(); }
    static Layouts& Of(World& world) {
        if (Layouts* found = Find(world)) return *found;
        auto owned = std::make_shared<Layouts>();
        Layouts* layouts = owned.get();
        world.services().Provide<Layouts>(layouts);
        // The hook's copy of `owned` keeps the state alive; the pointer given to the services does
        // not own it.
        world.AddFrameHook(FramePhase::Layout, [owned, &world] { owned->Rebuild(world); });
        return *layouts;
    }

    // Climbs while the parent has an enabled group, as a child's new size can change that group's
    // own size in turn. The first parent without one ends the climb, and a root already listed is
    // not added twice.
    void MarkDirty(Node& node) {
        Node* root = &node;
        while (Node* parent = root->parent()) {
            auto* group = parent->Get<LayoutGroup>();
            if (!group || !group->isActiveAndEnabled()) break;
            root = parent;
        }
        for (auto& d : dirty_)
            if (d == root) return;
        dirty_.push_back(Ref<Node>(root));
    }

    void Rebuild(World& world) {
        bool changed = false;
        // A few passes settle nested layouts whose sizes follow from the pass before.
        for (int pass = 0; pass < 8; ++pass) {
            // Checked again on every pass, since laying out one subtree can resize a group in
            // another. Roots still dirty after the last pass stay listed for the next rebuild.
            for (auto& area : areas_)
                if (area && area->isActiveAndEnabled() && area->ChangedSinceLayout()) MarkDirty(area->node());
            for (auto& group : groups_)
                if (group && group->isActiveAndEnabled() && group->ChangedSinceLayout()) MarkDirty(group->node());
            std::erase_if(groups_, [](const Ref<LayoutGroup>& g) { return !g; });
            std::erase_if(areas_, [](const Ref<SafeArea>& a) { return !a; });
            if (dirty_.empty()) break;
            // Takes the list away first, so that marks made during the layout go into a fresh list
            // for the next pass and do not disturb this loop.
            auto roots = std::exchange(dirty_, {});
            // Roots that have died or are inactive are dropped here, not kept for later.
            for (auto& root : roots)
                if (Node* n = root.get(); n && n->activeInHierarchy()) {
                    LaySubtree(*n);
                    changed = true;
                }
        }
        if (changed) world.SetNeedsRedraw();
    }

    void LaySubtree(Node& root) {
        ++laidOut_;
        std::vector<Node*> nodes;
        Collect(root, nodes);
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            // Backwards through the list means children before parents, so that a group sums up
            // sizes its children have just calculated.
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                for (const auto& owned : (*it)->components()) {
                    if (!owned->isActiveAndEnabled()) continue;
                    if (axis == Axis::Horizontal)
                        if (auto* group = dynamic_cast<LayoutGroup*>(owned.get())) group->GatherChildren();
                    if (auto* source = dynamic_cast<LayoutSource*>(owned.get())) source->CalculateLayoutInput(axis);
                }
            // From the root down, so that a group has its own size before it places its children.
            // On each node the controllers of the node itself go first: a group must align within
            // the size its fitter has just set.
            for (Node* n : nodes)
                for (bool self : {true, false})
                    for (const auto& owned : n->components()) {
                        if (!owned->isActiveAndEnabled()) continue;
                        auto* controller = dynamic_cast<LayoutController*>(owned.get());
                        if (controller && controller->controlsSelf() == self) controller->SetLayout(axis);
                    }
        }
        // Remembered only once both axes are done, or the layout's own writes would look like
        // changes on the next check.
        for (Node* n : nodes) {
            for (auto* group : n->GetAll<LayoutGroup>()) group->RememberLayout();
            for (auto* area : n->GetAll<SafeArea>()) area->RememberLayout();
        }
        // Setters may have marked this root again while it was being laid out; without this it
        // would be laid out once more for nothing.
        std::erase_if(dirty_, [&](const Ref<Node>& d) { return d == &root; });
    }

    std::vector<Ref<LayoutGroup>> groups_;
    std::vector<Ref<SafeArea>> areas_;
    uint64_t laidOut_ = 0;

private:
    // The root and the children its groups place, and theirs, in order from the root down.
    static void Collect(Node& node, std::vector<Node*>& out) {
        out.push_back(&node);
        auto* group = node.Get<LayoutGroup>();
        // A node without an enabled group ends the walk: groups further down are roots of their
        // own.
        if (!group || !group->isActiveAndEnabled()) return;
        group->GatherChildren();
        const std::vector<Node*> children = group->layoutChildren();
        for (Node* child : children) Collect(*child, out);
    }

    std::vector<Ref<Node>> dirty_;
};

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    // Also sweeps out references whose target is gone.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r == &item; });
}

}  // namespace

void LayoutSystem::Rebuild(World& world) {
    if (Layouts* layouts = Layouts::Find(world)) layouts->Rebuild(world);
}

// Works at once, outside the frame hook, and only from this node down: it does not climb to an
// outer group as `MarkDirty` does.
void LayoutSystem::ForceRebuild(Node& node) {
    Layouts::Of(node.world()).LaySubtree(node);
    node.world().SetNeedsRedraw();
}

void LayoutSystem::MarkDirty(Node& node) {
    Layouts::Of(node.world()).MarkDirty(node);
}

uint64_t LayoutSystem::subtreesLaidOut(World& world) {
    const Layouts* layouts = Layouts::Find(world);
    return layouts ? layouts->laidOut_ : 0;
}

void LayoutSystem::Watch(LayoutGroup& group) {
    Layouts::Of(group.world()).groups_.push_back(Ref<LayoutGroup>(group));
}

void LayoutSystem::Unwatch(LayoutGroup& group) {
    // Uses `Find`, so that unwatching never creates layout state for a world that has none.
    if (Layouts* layouts = Layouts::Find(group.world())) Remove(layouts->groups_, group);
}

void LayoutSystem::Watch(SafeArea& area) {
    Layouts::Of(area.world()).areas_.push_back(Ref<SafeArea>(area));
}

void LayoutSystem::Unwatch(SafeArea& area) {
    if (Layouts* layouts = Layouts::Find(area.world())) Remove(layouts->areas_, area);
}

}  // namespace zirra
