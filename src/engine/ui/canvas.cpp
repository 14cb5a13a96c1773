/*
 * Places root canvases over the window and answers questions about order, fading, input gating and
 * clipping by walking up the node tree. Ancestors are looked up afresh on each query. The
 * exception is a nested canvas's scale factor, which FitToDisplay copies from the root, so the
 * root has to be fitted first for the copy to be current.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/controls/selectable.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    world().SetNeedsRedraw();
}

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting_ == value) return;
    overrideSorting_ = value;
    world().SetNeedsRedraw();
}

bool Canvas::isRoot() const {
    for (Node* n = node().parent(); n; n = n->parent())
        if (n->Get<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Node* n = node().parent(); n; n = n->parent())
        if (auto* c = n->Get<Canvas>()) root = c;
    return *root;
}

// A nested canvas without its own sorting defers to the nearest canvas above, which may defer in
// turn: below a root of order 5 and an overriding canvas of order 9, it gets 9.
int Canvas::effectiveOrder() const {
    if (isRoot() || overrideSorting_) return sortingOrder_;
    for (Node* n = node().parent(); n; n = n->parent())
        if (auto* c = n->Get<Canvas>()) return c->effectiveOrder();
    return sortingOrder_;
}

void Canvas::Awake() {
    FitToDisplay();
}
void Canvas::OnEnable() {
    world().SetNeedsRedraw();
}
void Canvas::OnDisable() {
    world().SetNeedsRedraw();
}

void Canvas::FitToDisplay() {
    if (!isRoot()) {
        scaleFactor_ = rootCanvas().scaleFactor();
        return;
    }
    const Display* display = world().services().Get<Display>();
    if (!display) return;
    if (display->version == fittedVersion_ && node().parent() == nullptr) return;
    fittedVersion_ = display->version;
    const float w = float(display->width), h = float(display->height);
    // The smaller ratio keeps the whole design size in view: a 1080 x 2400 window gives min(1,
    // 1.25) = 1 and a canvas of 1080 x 2400 units. The lower bound keeps the divisions below from
    // dividing by zero in an empty window.
    scaleFactor_ = std::max(1e-4f, std::min(w / kDesignSize.x, h / kDesignSize.y));
    Node& n = node();
    n.SetAnchors({0, 0}, {0, 0});
    n.SetPivot({0.5f, 0.5f});
    n.SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    n.SetScale(scaleFactor_);
    n.SetRotation(0);
    n.SetAnchoredPosition({w * 0.5f, h * 0.5f});
    world().SetNeedsRedraw();
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    for (Selectable* control : node().GetAllInChildren<Selectable>()) control->RefreshState();
}

void CanvasGroup::SetAlpha(float value) {
    if (alpha == value) return;
    alpha = value;
    world().SetNeedsRedraw();
}

namespace {
// Visits enabled groups from the node upwards. A group with ignoreParentGroups ends the walk only
// after its whole node is done, so its siblings on that node still count; a disabled group neither
// counts nor stops the walk.
template <class F>
void ForGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (auto* g : n->GetAll<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    ForGroups(node, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Node& node) {
    bool v = true;
    ForGroups(node, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node& node) {
    bool v = true;
    ForGroups(node, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

Rect RectMask::ClipRect() const {
    const Node& n = node();
    const Rect r = n.rect();
    const Affine& m = n.LocalToWorld();
    const Vec2 a = Apply(m, {r.x + padding[0], r.y + padding[1]});
    const Vec2 b = Apply(m, {r.x + r.width - padding[2], r.y + r.height - padding[3]});
    // A negative scale swaps the two corners, so they are sorted to keep the width and height from
    // turning negative.
    const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectMask::OnEnable() {
    world().SetNeedsRedraw();
}
void RectMask::OnDisable() {
    world().SetNeedsRedraw();
}

}  // namespace zirra
