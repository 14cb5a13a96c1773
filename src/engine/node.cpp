/*
 * Keeps a tree in which a parent, or the scene for a root, owns its child nodes, and works out
 * which nodes are active and where they lie. Changes run downwards: a new active state goes
 * through the subtree at once and calls component hooks, while a layout change only marks cached
 * rectangles and matrices stale. Reads run upwards: a stale rectangle or matrix is rebuilt from
 * the parent's, which is brought up to date first. Giving a node another parent therefore needs
 * both passes.
 */
#include "engine/node.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "engine/world.h"

namespace zirra {
namespace {

// Shared by all nodes, so each number is handed out once and a remembered version can't match a
// later state.
uint64_t transformCounter = 0;

// Scales, then rotates, then moves. glm indexes columns first: with position (10, 0), 90 degrees
// and scale (2, 1), the point (1, 0) lands on (10, 2).
Affine Compose(Vec2 position, float degrees, Vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    Affine m(1.f);
    m[0][0] = c * scale.x;
    m[0][1] = s * scale.x;
    m[1][0] = -s * scale.y;
    m[1][1] = c * scale.y;
    m[2][0] = position.x;
    m[2][1] = position.y;
    return m;
}

}  // namespace

Node::Node(World& world, Scene& scene, Node* parent, std::string name)
    : world_(&world), scene_(&scene), parent_(parent), name_(std::move(name)) {
    ++world_->nodesAlive_;
}

Node::~Node() {
    // Children and components go first, while this node still stands.
    children_.clear();
    components_.clear();
    --world_->nodesAlive_;
}

std::string Node::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

Node& Node::AddChild(std::string name) {
    auto owned = std::unique_ptr<Node>(new Node(*world_, *scene_, this, std::move(name)));
    Node& child = *owned;
    children_.push_back(std::move(owned));
    child.UpdateActiveInHierarchy(activeInHierarchy_);
    return child;
}

// Hands the node to the caller, who must store it or the whole subtree is destroyed. parent_ and
// scene_ keep their old values.
std::unique_ptr<Node> Node::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        std::unique_ptr<Node> self = std::move(*it);
        siblings.erase(it);
        return self;
    }
    return nullptr;
}

void Node::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// A node can't go under itself or a descendant, which would form a loop that no scene owns.
// `keepWorld` restores only the pivot's position; rotation and scale then count relative to the
// new parent.
void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsDescendantOf(*this))) return;
    // Read before the detach, as it depends on the old parents.
    const Vec2 worldPosition = WorldPosition();
    std::unique_ptr<Node> self = DetachFromParent();
    if (!self) return;
    parent_ = parent;
    if (parent) {
        // Must follow the detach, which looks for a root in its old scene's list.
        if (parent->scene_ != scene_) SetSceneRecursive(*parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    // Needed even with `keepWorld`: if the anchored position comes out unchanged, its setter marks
    // nothing stale.
    TransformChanged();
    if (keepWorld) SetWorldPosition(worldPosition);
    const bool parentActive = parent ? parent->activeInHierarchy_ : scene_->active_;
    UpdateActiveInHierarchy(parentActive);
    world_->SetNeedsRedraw();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

// `index` is the final place: moving A to 2 in A B C D leaves B C D, then gives B C A D. An index
// out of range means last.
void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = SiblingIndex();
    if (from < 0) return;
    const int last = int(siblings.size()) - 1;
    const int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    TransformChanged();  // drawing order follows the siblings' order
    world_->SetNeedsRedraw();
}

// An empty path gives this node itself. The first child with a matching name is taken for good:
// with two children named a, "a/b" looks only in the first.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->active_;
    UpdateActiveInHierarchy(parentActive);
    TransformChanged();
    world_->SetNeedsRedraw();
}

// An unchanged state ends the walk, since the nodes below were already told of it. A node marked
// for destruction can't become active again.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !IsDoomed();
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Hooks may add components or children: indices, not iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            // Awake runs once per component. One that a hook adds to this active node was already
            // awoken by AttachComponent().
            if (!c.awoken_ && !c.IsDoomed()) {
                c.awoken_ = true;
                c.Awake();
            }
            c.RefreshLiveness();
        }
        // Passes the member, not `now`: a hook above may have deactivated this node in the
        // meantime.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(false);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLiveness();
    }
}

// The component is linked and listed before Awake runs. On an inactive node, Awake waits for the
// first activation.
void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        c.RefreshLiveness();
    }
    world_->SetNeedsRedraw();
}

// --- Layout rectangle ---

void Node::TransformChanged() {
    worldDirty_ = true;
    rectDirty_ = true;
    transformVersion_ = ++transformCounter;
    // Visits nodes that are stale already too, because their versions must still move on.
    for (auto& child : children_) child->TransformChanged();
}

void Node::SetAnchorMin(Vec2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    TransformChanged();
}
void Node::SetAnchorMax(Vec2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    TransformChanged();
}
void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    TransformChanged();
}
void Node::SetPivot(Vec2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    TransformChanged();
}
void Node::SetAnchoredPosition(Vec2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    TransformChanged();
}
void Node::SetSizeDelta(Vec2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    TransformChanged();
}
void Node::SetScale(Vec2 v) {
    if (scale_ == v) return;
    scale_ = v;
    TransformChanged();
}
void Node::SetRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    TransformChanged();
}

void Node::Stretch(Vec2 minOffset, Vec2 maxOffset) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(minOffset, -maxOffset);
}

// Solves the sum in rect() for the size delta: with anchors 0 to 1 in a parent 400 wide, a width
// of 300 needs -100.
void Node::SetSize(Vec2 size) {
    const Vec2 parentSize = parent_ ? parent_->size() : Vec2{0, 0};
    SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

Vec2 Node::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
Vec2 Node::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_);
}

// With pivot 0.5, offsets 10 and 110 on one axis give size delta 100 and anchored position 60.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    const Vec2 size = max - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + size * pivot_);
}

Rect Node::rect() const {
    if (!rectDirty_) return rect_;
    const Vec2 parentSize = parent_ ? parent_->size() : Vec2{0, 0};
    const Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectDirty_ = false;
    return rect_;
}

// Measured from the parent's pivot. In a parent 400 wide with pivot 0.5, both anchors at 1 and an
// anchored x of -10 give -200 + 400 - 10 = 190. A root ignores its anchors.
Vec2 Node::localPosition() const {
    if (!parent_) return anchoredPosition_;
    const Rect parentRect = parent_->rect();
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor + anchoredPosition_;
}

const Affine& Node::LocalToWorld() const {
    if (worldDirty_) {
        const Affine local = Compose(localPosition(), rotation_, scale_);
        world_matrix_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_matrix_;
}

Affine Node::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

// localPosition() is the anchored position plus terms independent of it, so shifting by the
// difference reaches the target.
void Node::SetWorldPosition(Vec2 world) {
    const Vec2 inParent = parent_ ? Apply(parent_->WorldToLocal(), world) : world;
    SetAnchoredPosition(anchoredPosition_ + (inParent - localPosition()));
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Rect r = rect();
    const Affine& m = LocalToWorld();
    return {Apply(m, {r.x, r.y}), Apply(m, {r.x, r.y + r.height}), Apply(m, {r.x + r.width, r.y + r.height}),
            Apply(m, {r.x + r.width, r.y})};
}

// A rotated node gets a larger box: 100 by 100 turned 45 degrees gives about 141 by 141.
Rect Node::WorldRect() const {
    const auto corners = WorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace zirra
