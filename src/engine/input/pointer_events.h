#pragma once

// What a component implements to hear the pointer and the keyboard. The event system finds the topmost
// graphic under the pointer that receives raycasts, then the nearest component at or above it that implements
// the handler for each event.
//
// A press goes to the nearest press handler; the click goes on release over the same object to its nearest
// click handler. A drag begins once the pointer has moved past a threshold and goes to the nearest drag handler;
// a handler whose drag is not its own (a button, a horizontal pager asked to move vertically) hands the drag to
// the next one above by calling `PassDragToParent` in its OnBeginDrag.

#include "engine/geometry.h"
#include "platform/input_event.h"

namespace zirra {

class Node;

struct PointerEvent {
    int pointer = 0;     // 0 the mouse, 1 and up fingers
    Vec2 position;       // window pixels, y upwards (the canvas world space)
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    Modifiers modifiers;
    int clickCount = 1;
    bool dragging = false;
    Node* pressed = nullptr;  // the object that received the press, if any
    // Set by a begin-drag handler that declines the drag: it goes to the next handler above.
    mutable bool passDragToParent = false;
    void PassDragToParent() const { passDragToParent = true; }
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    // `notches` positive away from the player.
    virtual void OnScroll(const PointerEvent& e, float notches) = 0;
};

// The selected object (a focused text field) hears the keyboard. Return true when the key was used, so that it
// does not also act as the back key.
struct KeyHandler {
    virtual ~KeyHandler() = default;
    virtual bool OnKey(Key key, Modifiers modifiers) = 0;
    virtual void OnText(const std::string& /*utf8*/) {}
    virtual void OnDeselect() {}
};

}  // namespace zirra
