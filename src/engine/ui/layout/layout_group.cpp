/*
 * Holds what the concrete layouts share: choosing the children that take part, aligning content
 * inside the padding, and turning a position measured from the top-left into anchors and an
 * anchored position. It also lets the layout system notice changes nobody reported, by comparing
 * the node's size and a hash of its children's rectangles with those remembered after the last
 * pass.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/node.h"
#include "engine/ui/layout/layout_query.h"
#include "engine/ui/layout/layout_system.h"

namespace zirra {
namespace {

// FNV-1a over the raw bytes of each value.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& value) {
        // Reads the whole object, padding bytes included, so add only types without them;
        // otherwise equal values could hash differently.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    }
};

}  // namespace

void LayoutGroup::SetPadding(Padding padding) {
    if (padding_ == padding) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutSystem::MarkDirty(node());
}

void LayoutGroup::GatherChildren() {
    children_.clear();
    for (const auto& child : node().children())
        if (child->activeInHierarchy() && child->IsAlive() && !IgnoresLayout(*child)) children_.push_back(child.get());
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // Relies on the order of the `Alignment` values, three to a row: `LowerCenter` is 7, so 7 % 3
    // = 1 gives 0.5 across and 7 / 3 = 2 gives 1 down.
    const int a = int(alignment_);
    const int step = axis == Axis::Horizontal ? a % 3 : a / 3;
    return step * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + padding_.along(axis);
    const float available = node().size()[Index(axis)];
    // Content of 200 with padding 10 on both sides, centred in 400, starts at 10 + (400 - 220) *
    // 0.5 = 100. Content too large makes the difference negative, so centred content overflows on
    // both sides.
    return padding_.start(axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInput(Axis axis, float min, float preferred, float flexible) {
    totals_[Index(axis)] = {min, preferred, flexible};
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position, float size) {
    const int i = Index(axis);
    Vec2 delta = child.sizeDelta();
    delta[i] = size;
    // With both anchors on the same point, the size delta is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(delta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float position) {
    const int i = Index(axis);
    child.SetAnchors({0, 1}, {0, 1});
    // With size 100 and a centred pivot, position 20 becomes x = 70, or y = -70.
    const float size = child.sizeDelta()[i];
    Vec2 at = child.anchoredPosition();
    // From the top-left anchor: x grows rightwards, y downwards, to the child's pivot.
    at[i] = axis == Axis::Horizontal ? position + size * child.pivot().x : -position - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(at);
}

// Covers the identity, order, size, pivot and anchors of the children, but not their positions:
// moving a child does not by itself cause a new layout.
uint64_t LayoutGroup::Signature() const {
    Hasher hash;
    for (const auto& owned : node().children()) {
        const Node& child = *owned;
        // A child that takes no part counts as absent, so that its leaving later changes nothing.
        if (!child.activeSelf() || !child.IsAlive() || IgnoresLayout(child)) continue;
        hash.Add(&child);
        hash.Add(child.sizeDelta());
        hash.Add(child.pivot());
        hash.Add(child.anchorMin());
        hash.Add(child.anchorMax());
    }
    return hash.h;
}

bool LayoutGroup::ChangedSinceLayout() const {
    return !laidOut_ || node().size() != laidOutSize_ || Signature() != signature_;
}

// Call it after both axes are set, because the layout itself changes the sizes that go into the
// hash.
void LayoutGroup::RememberLayout() {
    laidOut_ = true;
    laidOutSize_ = node().size();
    signature_ = Signature();
}

void LayoutGroup::OnEnable() {
    // Forces a layout after enabling, even if size and children match what was remembered before.
    laidOut_ = false;
    LayoutSystem::Watch(*this);
    LayoutSystem::MarkDirty(node());
}

void LayoutGroup::OnDisable() {
    LayoutSystem::Unwatch(*this);
    // The parent's layout loses what this group reported.
    if (Node* parent = node().parent()) LayoutSystem::MarkDirty(*parent);
}

}  // namespace zirra
