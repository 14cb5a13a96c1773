#pragma once

// What nodes and components have in common: a life that weak handles can watch.
// A `Ref<T>` is the only pointer to a scene object that may be kept past the call that got it; it reads as none
// once the object is destroyed, so nothing dangles.

#include <memory>

namespace zirra {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False from the moment the object is marked for destruction.
    bool IsAlive() const { return alive_ && !doomed_; }
    // Watches this object's life; expires when it is freed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    friend class World;
    friend class Node;
    void MarkDoomed() { doomed_ = true; }
    void EndLife() {
        alive_ = false;
        life_.reset();
    }
    bool IsDoomed() const { return doomed_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
    bool alive_ = true;
    bool doomed_ = false;
};

// A weak handle. Reads as none once its target is freed; compare with nullptr or use as a bool.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace zirra
