/*
 * Creates the per-world registry on demand and reports trigger contacts to listeners once per
 * frame, in the Layout phase. UpdateContacts compares the pairs touching now with contacts_, kept
 * from the frame before: a pair only in the old set exits, one only in the new set enters, and one
 * in both stays. Callbacks may disable or destroy colliders, so pairs are held as Refs and checked
 * again between calls.
 */
#include "engine/scene2d/scene2d_registry.h"

#include <memory>

#include "engine/scene2d/collider.h"
#include "engine/world.h"

namespace zirra {

Scene2DRegistry* Scene2DRegistry::Find(World& world) {
    return world.services().Get<Scene2DRegistry>();
}

Scene2DRegistry& Scene2DRegistry::Of(World& world) {
    if (Scene2DRegistry* found = Find(world)) return *found;
    auto owned = std::make_shared<Scene2DRegistry>();
    world.services().Provide<Scene2DRegistry>(owned.get());
    // The captured shared_ptr keeps the registry alive for as long as the hook exists; the
    // services were given a bare pointer.
    world.AddFrameHook(FramePhase::Layout, [owned] { owned->UpdateContacts(); });
    return *owned;
}

namespace {

// Runs `call` on the active listeners of self's node. It walks by index and asks for the size each
// turn, because a callback may add or remove components and so invalidate iterators.
template <class Call>
void Tell(Collider2D& self, Collider2D& other, Call call) {
    Ref<Collider2D> guardSelf(self), guardOther(other);
    Node& node = self.node();
    for (size_t i = 0; i < node.components().size(); ++i) {
        // Once a callback has destroyed either collider there is no valid pair left to report.
        if (!guardSelf || !guardOther) return;
        Component* c = node.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<TriggerListener*>(c)) call(*listener, other);
    }
}

bool Present(const Collider2D* c) {
    return c && c->IsAlive() && c->isActiveAndEnabled();
}

// Only a collider that is still there hears that a contact ended.
void Exit(Collider2D* a, Collider2D* b) {
    if (!a || !b) return;
    Ref<Collider2D> second(b);
    if (Present(a)) Tell(*a, *b, [](TriggerListener& l, Collider2D& o) { l.OnTriggerExit(o); });
    if (second && Present(b)) Tell(*b, *a, [](TriggerListener& l, Collider2D& o) { l.OnTriggerExit(o); });
}

}  // namespace

void Scene2DRegistry::UpdateContacts() {
    // Contacts whose colliders went away (disabled, destroyed, or to be freed at the end of this frame) end first.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Collider2D* a = it->second.a.get();
        Collider2D* b = it->second.b.get();
        if (Present(a) && Present(b)) {
            ++it;
            continue;
        }
        // The entry goes before the callbacks run, so the end of a contact is told once; a and b
        // were read out beforehand.
        it = contacts_.erase(it);
        Exit(a, b);
    }

    // Sweep along x: only colliders whose bounds overlap there are compared.
    struct Entry {
        Collider2D* collider;
        WorldShape shape;
        Rect bounds;
    };
    std::vector<Entry> entries;
    bool anyTrigger = false;
    for (auto& ref : colliders)
        if (Collider2D* c = ref.get(); Present(c)) {
            // Computed once per collider here, not once per pair in the sweep.
            const WorldShape shape = c->Shape();
            entries.push_back({c, shape, shape.Bounds()});
            anyTrigger = anyTrigger || c->isTrigger;
        }
    // Without a trigger no contact can begin, and without old contacts none can end. When old ones
    // remain the work goes on even with no trigger left, as their exits are still due.
    if (!anyTrigger && contacts_.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.bounds.x < b.bounds.x; });

    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> touching;
    // Sorted by left edge, so the inner loop can stop at the first entry that starts beyond this
    // one's right edge. With x ranges 0-2, 1-3 and 5-6, the first is compared with the second and
    // the third ends the loop.
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size() && entries[j].bounds.x <= entries[i].bounds.max().x; ++j) {
            const Entry &a = entries[i], &b = entries[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (a.bounds.y > b.bounds.max().y || b.bounds.y > a.bounds.max().y) continue;
            if (!Overlap(a.shape, b.shape)) continue;
            // One key per pair, whichever comes first in the sweep.
            const bool aFirst = a.collider < b.collider;
            // The lower address goes first, so a pair still matches last frame's key after the two
            // have swapped places along x.
            touching.emplace_back(aFirst ? a.collider : b.collider, aFirst ? b.collider : a.collider);
        }

    std::map<std::pair<const void*, const void*>, bool> seen;
    // Keys are taken before the callbacks below can clear a Ref.
    for (auto& [a, b] : touching) seen[{a.get(), b.get()}] = true;
    // Ended contacts.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // Copied out, because erasing destroys the entry that Exit needs.
        Contact ended = it->second;
        it = contacts_.erase(it);
        Exit(ended.a.get(), ended.b.get());
    }
    // New and lasting contacts; the callbacks may switch colliders off, so each pair is checked again first.
    for (auto& [a, b] : touching) {
        // A skipped pair keeps any entry it has in contacts_; the first loop of the next run ends
        // it if a collider is still disabled by then.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        const std::pair<const void*, const void*> key{a.get(), b.get()};
        // emplace leaves an existing entry alone and reports false, so one lookup both records the
        // pair and tells enter from stay. Recording comes before the callbacks, so a collider
        // disabled in OnTriggerEnter still leads to an exit on the next run.
        const bool fresh = contacts_.emplace(key, Contact{a, b}).second;
        if (fresh) {
            Tell(*a, *b, [](TriggerListener& l, Collider2D& o) { l.OnTriggerEnter(o); });
            if (a && b) Tell(*b, *a, [](TriggerListener& l, Collider2D& o) { l.OnTriggerEnter(o); });
        } else {
            Tell(*a, *b, [](TriggerListener& l, Collider2D& o) { l.OnTriggerStay(o); });
            if (a && b) Tell(*b, *a, [](TriggerListener& l, Collider2D& o) { l.OnTriggerStay(o); });
        }
    }
}

}  // namespace zirra
