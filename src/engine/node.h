#pragma once

// A node of a scene: a name, a tag, a parent that owns it, the children it owns, the components it owns, and a
// layout rectangle. Every node has the rectangle; one that is not under a canvas uses it as a plain transform
// (its position is its anchored position, its size unused).
//
// The rectangle follows the usual anchor model with y upwards: anchors are fractions of the parent's rectangle,
// the pivot a fraction of the node's own, the anchored position the pivot's offset from the anchor point and the
// size delta what the node's size adds to the span of its anchors.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace zirra {

class Component;
class World;
class Scene;

class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Names from the scene root down to this node, joined by "/".
    std::string Path() const;

    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }
    Node* parent() const { return parent_; }

    // --- Hierarchy ---
    Node& AddChild(std::string name);
    size_t childCount() const { return children_.size(); }
    Node& child(size_t index) const { return *children_[index]; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Moves this node under `parent` (nullptr: a root of its scene), last among its siblings. With `keepWorld`
    // the node keeps its place on screen; without it, its local values.
    void SetParent(Node* parent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // The descendant at `path` (child names joined by "/"), or nullptr.
    Node* Find(std::string_view path) const;
    bool IsDescendantOf(const Node& ancestor) const;

    // --- Activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Components ---
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    // This node's first T, or its descendants' in depth-first order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- Layout rectangle ---
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 scale() const { return scale_; }
    // Degrees, anticlockwise.
    float rotation() const { return rotation_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetScale(Vec2 v);
    void SetScale(float s) { SetScale(Vec2{s, s}); }
    void SetRotation(float degrees);
    // Anchors over the whole parent, with the given margins (left, bottom) and (right, top) inward.
    void Stretch(Vec2 minOffset = {0, 0}, Vec2 maxOffset = {0, 0});
    // The size along one axis that does not depend on the anchors: sets the size delta so that the node has this size.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // The node's rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The pivot's position in the parent's space.
    Vec2 localPosition() const;
    // The pivot's position in world space (canvas pixels for UI, world units otherwise).
    Vec2 WorldPosition() const { return Apply(LocalToWorld(), {0, 0}); }
    void SetWorldPosition(Vec2 world);
    const Affine& LocalToWorld() const;
    Affine WorldToLocal() const;
    // The four corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    // The bounding box of the world corners.
    Rect WorldRect() const;
    // Bumped whenever this node's rectangle or place may have changed, by its own or an ancestor's change.
    uint64_t transformVersion() const { return transformVersion_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    Node(World& world, Scene& scene, Node* parent, std::string name);

    void TransformChanged();
    void UpdateActiveInHierarchy(bool parentActive);
    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Node> DetachFromParent();
    void SetSceneRecursive(Scene& scene);

    World* world_;
    Scene* scene_;
    Node* parent_;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0}, sizeDelta_{100, 100}, scale_{1, 1};
    float rotation_ = 0;
    mutable Affine world_matrix_{1.f};
    mutable bool worldDirty_ = true;
    // The layout rectangle, kept until TransformChanged: a node's rectangle follows from its parent's, so without
    // it every call walked up to the root.
    mutable Rect rect_{};
    mutable bool rectDirty_ = true;
    uint64_t transformVersion_ = 0;
};

}  // namespace zirra

#include "engine/component.h"

namespace zirra {

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    AttachComponent(std::move(owned));
    return component;
}

template <class T>
T* Node::Get() const {
    for (auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get()); found && c->IsAlive()) return found;
    return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = Get<T>()) return own;
    for (auto& child : children_)
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* Node::GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (T* found = n->Get<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
    std::vector<T*> result;
    for (auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get()); found && c->IsAlive()) result.push_back(found);
    return result;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> result;
    auto visit = [&](auto& self, const Node& n) -> void {
        if (!includeInactive && !n.activeInHierarchy_) return;
        for (T* c : n.GetAll<T>()) result.push_back(c);
        for (auto& child : n.children_) self(self, *child);
    };
    visit(visit, *this);
    return result;
}

}  // namespace zirra
