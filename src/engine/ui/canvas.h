#pragma once

// A canvas draws the graphics below it, over the world's cameras. A root canvas scales the design size of
// 1080 x 1920 units to fit the window whole (the other axis grows), and places its node over the window, so that
// the world space of everything below it is window pixels with y upwards. A nested canvas with
// `overrideSorting` draws in its own sorting order.

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    bool isRoot() const;
    // The root canvas above this one, or this one.
    Canvas& rootCanvas();
    // Window pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    // The order in which canvases draw and receive the pointer: sorting order, then creation.
    int effectiveOrder() const;

    // Fits a root canvas to the window. Called by the canvas system before layout.
    void FitToDisplay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    uint64_t fittedVersion_ = 0;
};

// Fades and gates everything below it. Values multiply with those of groups above, unless `ignoreParentGroups`.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float value);
    // Sets `interactable` and shows the change on the controls below, which cannot see it for themselves: one
    // turned grey while the group was off would stay grey once it is on again.
    void SetInteractable(bool value);

    // The combined values for a node, from its own groups up.
    static float EffectiveAlpha(const Node& node);
    static bool EffectiveInteractable(const Node& node);
    static bool EffectiveBlocksRaycasts(const Node& node);
};

// Clips the graphics below it to its rectangle, and the pointer too.
class RectMask : public Component {
public:
    // Inward margins in canvas units, left, bottom, right, top.
    float padding[4] = {0, 0, 0, 0};
    // The clip rectangle in world space.
    Rect ClipRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zirra
