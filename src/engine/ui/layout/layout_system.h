#pragma once

// Runs the layouts of one world: only the subtrees whose layout may have changed, once a frame.
//
// A subtree is marked dirty when a layout component is enabled or disabled, when a size source or a layout's
// settings change (they call `MarkDirty`), when a group's children come, go, switch on or off, change size or
// pivot, and when a group's own rectangle changes size. A dirty node is laid out from its layout root: the
// highest ancestor reached through parents that carry a layout group, since its size feeds theirs.
//
// One pass, per subtree: every size source works out its sizes along x, children before parents; the
// controllers set rectangles along x, parents before children, fitters before groups on the same node; then the
// same along y. Rectangles that change size on the way (a stretched child of a placed node) are picked up by a
// further pass in the same call.
//
// Order in a frame: `World` runs the layout phase after LateUpdate. The system adds its own layout-phase hook
// when the first layout component appears; whoever draws calls `Rebuild` first in its own hook (after fitting the
// root canvases to the display), since hooks run in the order added. A second call in the same frame finds
// nothing to do.

#include <cstdint>

namespace zirra {

class World;
class Node;
class LayoutGroup;
class SafeArea;

class LayoutSystem {
public:
    // Lays out whatever is dirty, now.
    static void Rebuild(World& world);
    // Lays out `node`'s subtree now, whether dirty or not (a list that must measure its content at once).
    static void ForceRebuild(Node& node);
    static void MarkDirty(Node& node);
    // Subtrees laid out in this world so far, for tests and the frame figures.
    static uint64_t subtreesLaidOut(World& world);

    // Groups and safe areas are checked for changes on every rebuild while they are enabled.
    static void Watch(LayoutGroup& group);
    static void Unwatch(LayoutGroup& group);
    static void Watch(SafeArea& area);
    static void Unwatch(SafeArea& area);
};

}  // namespace zirra
