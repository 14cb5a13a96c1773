#pragma once

// Hands the player's input to the scene. Once a frame, in the world's input phase, it drains the input queue:
// each pointer is raycast (see raycast.h) and its press, release, click, hover, drag and wheel go to the handlers
// of pointer_events.h; keys go to the selected key handler, and the back key, when that does not use it, to the
// back handlers. It also keeps the pointers' state for those that poll it (a camera dragged by a finger).
//
// One per world: it provides itself as a world service for as long as it lives, and must not outlive the world.

#include <functional>
#include <map>
#include <vector>

#include "engine/geometry.h"
#include "engine/input/back_handlers.h"
#include "engine/input/raycast.h"
#include "engine/object.h"
#include "platform/input_event.h"

namespace zirra {

class Component;
class World;
struct PointerEvent;

// A pointer as polled, in window pixels with y upwards.
struct PointerInfo {
    int id = 0;
    Vec2 position;
    Vec2 frameDelta;  // movement during this frame's input
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool overCanvas = false;  // the last raycast hit a canvas graphic
};

class EventSystem {
public:
    // How far a press must move before it becomes a drag, in logical points (pixels at density 1).
    static constexpr float kDragThresholdPoints = 8;
    // Two clicks closer than this, in seconds, on the same handler count as a double click.
    static constexpr double kMultiClickSeconds = 0.4;

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The world's event system, or nullptr.
    static EventSystem* Of(const World& world);

    // Drains the world's input queue.
    void ProcessInput();
    void Handle(const InputEvent& event);
    // Window events in the queue (resize, minimise, focus, quit) are the host's: they go here, in their order
    // among the input, or are dropped.
    void SetWindowEventHandler(std::function<void(const InputEvent&)> handler) { windowEvents_ = std::move(handler); }

    // The object under a point in window pixels, y upwards.
    RaycastHit Raycast(Vec2 point) const;
    // Window pixels from the top-left to the y-up space that canvases and cameras use.
    Vec2 FromWindow(float x, float y) const;
    float dragThreshold() const;

    // --- Keyboard ---
    BackHandlers& backHandlers() { return backHandlers_; }
    // The component that hears keys and text; it must implement KeyHandler. nullptr selects nothing.
    void SetSelected(Component* keyHandler);
    Component* selected() const { return selected_.get(); }
    // As the last key event left them; pointer events carry these too.
    Modifiers modifiers() const { return modifiers_; }

    // --- Polling ---
    const PointerInfo* pointer(int id) const;
    // The fingers that are down, by id.
    std::vector<PointerInfo> touches() const;
    // Wheel notches during this frame's input.
    float wheel() const { return wheel_; }
    // Without multi-touch, a second finger is ignored while one is down.
    void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool multiTouch() const { return multiTouch_; }

private:
    struct Tracked {
        PointerInfo info;
        Vec2 pressPosition;
        Vec2 delta;
        std::vector<Ref<Node>> hoverChain;  // the hit node and its ancestors, told of the enter
        Ref<Node> hovered;
        Ref<Node> press;       // whose press handler took the press
        Ref<Component> click;  // the click handler under the press
        Ref<Component> drag;   // the drag handler, a candidate until the drag begins
        bool dragging = false;
        bool eligibleForClick = false;
        bool ignored = false;  // a finger refused without multi-touch
        int clickCount = 0;
        double lastClickTime = -1;
        Ref<Component> lastClick;
    };

    void PointerDown(Tracked& t, const InputEvent& e);
    void PointerMove(Tracked& t, const InputEvent& e);
    void PointerUp(Tracked& t, const InputEvent& e);
    void Wheel(const InputEvent& e);
    void KeyEvent(const InputEvent& e);
    void UpdateHover(Tracked& t, Node* hit);
    void BeginDrag(Tracked& t);
    PointerEvent MakeEvent(const Tracked& t) const;
    void Move(Tracked& t, Vec2 position);

    World& world_;
    int hookId_ = 0;
    std::map<int, Tracked> pointers_;
    BackHandlers backHandlers_;
    std::function<void(const InputEvent&)> windowEvents_;
    Ref<Component> selected_;
    Modifiers modifiers_;
    float wheel_ = 0;
    bool multiTouch_ = true;
    mutable bool warnedNoDisplay_ = false;
};

}  // namespace zirra
