#pragma once

// The cameras, renderers and colliders of one world that are enabled now, in the order they were enabled.
// Created when the first of them appears; its frame hook owns it and checks the trigger contacts each frame.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace zirra {

class World;
class Camera;
class WorldRenderer;
class Collider2D;

class Scene2DRegistry {
public:
    static Scene2DRegistry* Find(World& world);
    static Scene2DRegistry& Of(World& world);

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<WorldRenderer>> renderers;
    std::vector<Ref<Collider2D>> colliders;
    uint64_t nextSequence = 1;

    // Enter, stay and exit calls for the pairs of colliders that touch, one of them a trigger.
    void UpdateContacts();

    template <class T>
    static void Remove(std::vector<Ref<T>>& list, const T& item) {
        std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
    }

private:
    struct Contact {
        Ref<Collider2D> a, b;
    };
    std::map<std::pair<const void*, const void*>, Contact> contacts_;
};

}  // namespace zirra
