/*
 * Combines the layout sources on a node into one size per question. Minimum, preferred and
 * flexible are resolved separately, so each may come from a different component.
 */
#include "engine/ui/layout/layout_query.h"

#include "engine/node.h"
#include "engine/ui/layout/layout_element.h"

namespace zirra {
namespace {

// Disabled sources and negative answers are skipped; among the rest the highest priority wins, and
// a tie goes to the larger value. An answer of 50 at priority 1 beats 80 at priority 0, but at
// equal priority 80 wins. With no answer the size is 0.
template <class Read>
float ReadSize(const Node& node, Read read) {
    float value = 0;
    int best = std::numeric_limits<int>::min();
    for (const auto& owned : node.components()) {
        const Component* c = owned.get();
        if (!c->isActiveAndEnabled()) continue;
        const auto* source = dynamic_cast<const LayoutSource*>(c);
        if (!source) continue;
        const float v = read(*source);
        if (v < 0) continue;
        const int priority = source->LayoutPriority();
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutMinSize(const Node& node, Axis axis) {
    return ReadSize(node, [axis](const LayoutSource& s) { return s.MinSize(axis); });
}

float LayoutPreferredSize(const Node& node, Axis axis) {
    // A minimum of 120 set by one source lifts a preferred size of 80 from another to 120.
    return std::max(LayoutMinSize(node, axis),
                    ReadSize(node, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
}

float LayoutFlexibleSize(const Node& node, Axis axis) {
    return ReadSize(node, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
}

bool IgnoresLayout(const Node& node) {
    // Asked for every child of every group on each frame: no lists are made.
    for (const auto& owned : node.components())
        if (const auto* e = dynamic_cast<const LayoutElement*>(owned.get());
            e && e->isActiveAndEnabled() && e->ignoreLayout())
            return true;
    return false;
}

}  // namespace zirra
