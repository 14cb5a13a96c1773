#pragma once

// A behaviour attached to a node. Its hooks run on the frame loop:
//   Awake      once, when the component first finds its node active (at once if it already is);
//   OnEnable   each time it becomes enabled on an active node, right after Awake the first time;
//   Start      once, before its first Update;
//   Update, LateUpdate  every frame while enabled and active, LateUpdate after every Update and routine;
//   OnDisable  each time it stops being enabled and active, and before OnDestroy;
//   OnDestroy  once, when its node or it is destroyed (at the end of the frame; from the moment it is destroyed
//              it gets no Start, Update or LateUpdate);
//   OnPause, OnFocus, OnQuit  the application's state, for every enabled component.

#include <string_view>

#include "engine/object.h"
#include "engine/routine.h"

namespace zirra {

class Node;
class World;
struct Time;

class Component : public Object {
public:
    Node& node() const { return *node_; }
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // A routine runs on the frame loop until it ends, it is stopped, or this component stops being active and
    // enabled. It starts at once and runs to its first wait before this returns.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // A detached task runs until it ends, is cancelled, or this component is destroyed; disabling does not stop it.
    RoutineHandle Detach(Routine task, CancelToken token = {});

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // After the frame's layout, when the node's rectangle has changed its size; only once WatchRect was called.
    virtual void OnRectChanged() {}
    // Asks for OnRectChanged from now on, for as long as the component lives.
    void WatchRect();

private:
    friend class Node;
    friend class World;

    void RefreshLiveness();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;    // OnEnable has run and OnDisable not since
    int updateSlot_ = -1;  // place in the world's update list while live
};

}  // namespace zirra
