/*
 * Gives clips their length and translates each animated property to and from a plain float on a
 * node. The animator reads a property only when it blends a partly weighted layer, and writes the
 * result back, so the two switches must agree on what each property means.
 */
#include "engine/anim/animation_clip.h"

#include "engine/node.h"
#include "engine/scene2d/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace zirra {

float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& track : tracks) end = std::max(end, track.curve.duration());
    for (const auto& event : events) end = std::max(end, event.time);
    return end;
}

float ReadProperty(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::PositionX:
            return node.anchoredPosition().x;
        case AnimatedProperty::PositionY:
            return node.anchoredPosition().y;
        case AnimatedProperty::ScaleX:
        // The uniform scale is read from x alone, so blending it on a node scaled 2 by 3 starts
        // from 2 and makes both axes equal.
        case AnimatedProperty::Scale:
            return node.scale().x;
        case AnimatedProperty::ScaleY:
            return node.scale().y;
        case AnimatedProperty::Rotation:
            return node.rotation();
        case AnimatedProperty::Alpha:
            if (const auto* g = node.Get<Graphic>()) return g->color().a;
            if (const auto* s = node.Get<SpriteRenderer>()) return s->color().a;
            if (const auto* group = node.Get<CanvasGroup>()) return group->alpha;
            return 1;
        case AnimatedProperty::Active:
            return node.activeSelf() ? 1 : 0;
    }
    return 0;
}

void WriteProperty(Node& node, AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::PositionX:
            // The other axis is read back, so separate X and Y tracks do not undo each other.
            node.SetAnchoredPosition({value, node.anchoredPosition().y});
            break;
        case AnimatedProperty::PositionY:
            node.SetAnchoredPosition({node.anchoredPosition().x, value});
            break;
        case AnimatedProperty::ScaleX:
            node.SetScale(Vec2{value, node.scale().y});
            break;
        case AnimatedProperty::ScaleY:
            node.SetScale(Vec2{node.scale().x, value});
            break;
        case AnimatedProperty::Scale:
            node.SetScale(value);
            break;
        case AnimatedProperty::Rotation:
            node.SetRotation(value);
            break;
        case AnimatedProperty::Alpha:
            // The same order as in ReadProperty, so a blend reads and writes the same component. A
            // node with none of the three is left alone.
            if (auto* g = node.Get<Graphic>())
                g->SetColor(g->color().WithAlpha(value));
            else if (auto* s = node.Get<SpriteRenderer>())
                s->SetColor(s->color().WithAlpha(value));
            else if (auto* group = node.Get<CanvasGroup>())
                group->SetAlpha(value);
            break;
        case AnimatedProperty::Active:
            // Exactly 0.5 hides: a half-weight blend of a hidden node with a curve value of 1
            // leaves it hidden.
            node.SetActive(value > 0.5f);
            break;
    }
}

}  // namespace zirra
