#pragma once

// A clip: curves that move properties of a node and its descendants, and named events at given times. Clips are
// plain data, built in code or from content, and shared between the animators that play them.

#include <string>
#include <vector>

#include "engine/anim/curve.h"

namespace zirra {

class Node;

enum class AnimatedProperty {
    PositionX,  // the anchored position
    PositionY,
    ScaleX,
    ScaleY,
    Scale,     // both axes alike
    Rotation,  // degrees, anticlockwise
    Alpha,     // of the node's graphic or sprite, else of its canvas group
    Active,    // shown above 0.5
};

struct AnimationTrack {
    std::string path;  // from the animator's node, child names joined by "/"; empty for the node itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    Curve curve;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string name;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    // Seconds; 0 takes the last key of any track.
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float Length() const;
};

// Reads and writes one animated property of a node.
float ReadProperty(const Node& node, AnimatedProperty property);
void WriteProperty(Node& node, AnimatedProperty property, float value);

}  // namespace zirra
