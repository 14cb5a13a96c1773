/*
 * Turns queued input events into handler calls on the scene's components. A frame hook runs
 * ProcessInput, which clears the per-frame state, takes the queue and passes the events to Handle,
 * which sends them on by kind. What a press finds (the pressed node, the click handler, the drag
 * candidate) stays in that pointer's Tracked entry from PointerDown through PointerMove to
 * PointerUp, which clears it. A handler may disable or remove components, so the entry holds them
 * as Ref and As checks them again before a call.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/input_queue.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

namespace {

// Handlers must be alive and running to hear anything.
template <class H>
H* As(Component* c) {
    // The handler interfaces do not derive from Component, so this is a cast across to another
    // base of the same object; it gives null when the component does not implement H.
    return c && c->IsAlive() && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

template <class H>
H* As(const Ref<Component>& c) {
    return As<H>(c.get());
}

// The first component implementing H on `from` or above it.
template <class H>
Component* Nearest(Node* from) {
    // A disabled handler does not stop the search: the next one on the node, or above it, is
    // taken. The result is a Component so that it can be kept as a Ref and asked for other
    // interfaces.
    for (Node* n = from; n; n = n->parent())
        for (auto& c : n->components())
            if (As<H>(c.get())) return c.get();
    return nullptr;
}

// Every running component of one node that implements H.
template <class H, class F>
void ForEachOn(Node* node, F&& f) {
    if (!node || !node->IsAlive()) return;
    // Collected before the first call, because a handler may change the node's component list. As
    // is asked again in the second loop, so a component disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> found;
    for (auto& c : node->components())
        if (As<H>(c.get())) found.emplace_back(c.get());
    for (auto& c : found)
        if (H* h = As<H>(c)) f(*h);
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world_.services().Provide<EventSystem>(this);
    hookId_ = world_.AddFrameHook(FramePhase::Input, [this] { ProcessInput(); });
}

EventSystem::~EventSystem() {
    world_.RemoveFrameHook(hookId_);
    // Withdraws the service only while it is still this one; an event system provided later stays
    // in place.
    if (world_.services().Get<EventSystem>() == this) world_.services().Provide<EventSystem>(nullptr);
}

EventSystem* EventSystem::Of(const World& world) {
    return const_cast<World&>(world).services().Get<EventSystem>();
}

void EventSystem::ProcessInput() {
    // The per-frame values are cleared before the early return below, so a frame without events
    // polls as no movement, no wheel and no press.
    wheel_ = 0;
    // A lifted finger keeps its entry until the next frame's input, so releasedThisFrame can be
    // polled for one frame. The mouse, id 0, is kept for good.
    std::erase_if(pointers_, [](const auto& p) { return p.first != 0 && !p.second.info.pressed; });
    for (auto& [id, t] : pointers_) {
        t.info.frameDelta = {0, 0};
        t.info.pressedThisFrame = t.info.releasedThisFrame = false;
    }
    auto* queue = world_.services().Get<InputQueue>();
    if (!queue || queue->events.empty()) return;
    // Handlers may make the host queue more (a text field asking for the keyboard); those wait for the next frame.
    std::vector<InputEvent> events;
    events.swap(queue->events);
    for (size_t i = 0; i < events.size(); ++i) {
        // A run of moves of one pointer needs only its last: each raycasts the whole screen.
        const InputEvent& e = events[i];
        // Skipping loses no distance, since Move measures from the last position handled: from x
        // 10, moves to 20 and 30 become one move with a delta of 20. An event of another kind or
        // pointer in between ends the run, which keeps the order.
        const bool superseded = e.kind == InputEvent::Kind::PointerMove && i + 1 < events.size() &&
                                events[i + 1].kind == InputEvent::Kind::PointerMove &&
                                events[i + 1].pointer == e.pointer;
        if (!superseded) Handle(e);
    }
}

void EventSystem::Handle(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: {
            Tracked& t = pointers_[e.pointer];
            t.info.id = e.pointer;
            if (e.kind == Kind::PointerDown)
                PointerDown(t, e);
            else if (e.kind == Kind::PointerMove)
                PointerMove(t, e);
            else
                PointerUp(t, e);
            world_.SetNeedsRedraw();
            break;
        }
        case Kind::PointerLeave:
            if (auto it = pointers_.find(e.pointer); it != pointers_.end()) UpdateHover(it->second, nullptr);
            break;
        case Kind::Wheel:
            Wheel(e);
            world_.SetNeedsRedraw();
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Text:
            KeyEvent(e);
            world_.SetNeedsRedraw();
            break;
        default:
            // Keys let go while the window was away are never reported.
            if (e.kind == Kind::FocusLost) modifiers_ = {};
            if (windowEvents_) windowEvents_(e);
            break;
    }
}

RaycastHit EventSystem::Raycast(Vec2 point) const {
    return RaycastPointer(world_, point);
}

Vec2 EventSystem::FromWindow(float x, float y) const {
    const Display* display = world_.services().Get<Display>();
    if (!display) {
        if (!warnedNoDisplay_) LogWarning("The event system has no display; pointer positions are not flipped");
        warnedNoDisplay_ = true;
        return {x, y};
    }
    // With a display 1080 high, a window y of 100 becomes 980.
    return {x, float(display->height) - y};
}

float EventSystem::dragThreshold() const {
    const Display* display = world_.services().Get<Display>();
    // At density 3 the threshold is 24 pixels; a density below 1 still gives 8.
    return kDragThresholdPoints * (display ? std::max(1.f, display->density) : 1.f);
}

void EventSystem::SetSelected(Component* keyHandler) {
    if (keyHandler && !dynamic_cast<KeyHandler*>(keyHandler)) {
        LogWarning("Cannot select {}: it does not hear keys", keyHandler->node().Path());
        keyHandler = nullptr;
    }
    if (selected_.get() == keyHandler) return;
    Ref<Component> previous = selected_;
    // Changed before OnDeselect runs, so a handler that asks for the selection there sees the new
    // one.
    selected_ = keyHandler;
    if (auto* h = As<KeyHandler>(previous)) h->OnDeselect();
}

const PointerInfo* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.info;
}

std::vector<PointerInfo> EventSystem::touches() const {
    std::vector<PointerInfo> result;
    // The map is ordered, so the ids come out ascending; the mouse and refused fingers are left
    // out.
    for (auto& [id, t] : pointers_)
        if (id != 0 && t.info.pressed && !t.ignored) result.push_back(t.info);
    return result;
}

PointerEvent EventSystem::MakeEvent(const Tracked& t) const {
    PointerEvent e;
    e.pointer = t.info.id;
    e.position = t.info.position;
    e.pressPosition = t.pressPosition;
    e.delta = t.delta;
    e.modifiers = modifiers_;
    // The count is 0 until the pointer's first click, and is reported as 1.
    e.clickCount = std::max(1, t.clickCount);
    e.dragging = t.dragging;
    e.pressed = t.press.get();
    e.hovered = t.hovered.get();
    e.dragged = t.dragging && t.drag ? &t.drag->node() : nullptr;
    return e;
}

void EventSystem::Move(Tracked& t, Vec2 position) {
    t.delta = position - t.info.position;
    // Adds up over the frame while delta holds the last step: steps of 5 and 7 leave a delta of 7
    // and a frameDelta of 12.
    t.info.frameDelta += t.delta;
    t.info.position = position;
}

// Compares the old and new chains of ancestors and tells only the nodes that differ, exits before
// enters. Going from a button to a label in the same panel, the button hears an exit and the label
// an enter; the panel hears nothing.
void EventSystem::UpdateHover(Tracked& t, Node* hit) {
    t.hovered = hit;
    std::vector<Ref<Node>> chain;
    for (Node* n = hit; n; n = n->parent()) chain.emplace_back(n);
    auto contains = [](const std::vector<Ref<Node>>& list, const Ref<Node>& n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    const std::vector<Ref<Node>> previous = std::exchange(t.hoverChain, chain);
    const PointerEvent e = MakeEvent(t);
    for (const Ref<Node>& n : previous)
        if (n && !contains(chain, n)) ForEachOn<PointerExitHandler>(n.get(), [&](auto& h) { h.OnPointerExit(e); });
    for (const Ref<Node>& n : chain)
        if (n && !contains(previous, n)) ForEachOn<PointerEnterHandler>(n.get(), [&](auto& h) { h.OnPointerEnter(e); });
}

void EventSystem::PointerDown(Tracked& t, const InputEvent& ev) {
    if (t.info.pressed) return;  // a second press of one pointer without a release between
    const bool otherFingerDown = std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& p) {
        return p.first != 0 && p.first != ev.pointer && p.second.info.pressed && !p.second.ignored;
    });
    // The mouse is not refused, nor does it count as a finger that is down. A refused finger stays
    // so until its own release, even if the first one lifts before it.
    t.ignored = ev.pointer != 0 && !multiTouch_ && otherFingerDown;
    const Vec2 position = FromWindow(ev.x, ev.y);
    if (ev.pointer != 0) t.info.position = position;  // a finger appears where it lands: it has not moved
    Move(t, position);
    // Set for a refused finger too, because PointerUp needs it to get as far as clearing the
    // refusal.
    t.info.pressed = true;
    t.info.pressedThisFrame = true;
    if (t.ignored) return;
    t.pressPosition = position;
    t.delta = {0, 0};
    t.dragging = false;
    t.eligibleForClick = true;

    const RaycastHit hit = Raycast(position);
    t.info.overCanvas = hit.onCanvas;
    UpdateHover(t, hit.node);

    Component* keys = Nearest<KeyHandler>(hit.node);
    // A press with no key handler at or above the hit node passes nullptr, which drops the
    // selection.
    SetSelected(keys);

    Component* down = Nearest<PointerDownHandler>(hit.node);
    Component* click = Nearest<PointerClickHandler>(hit.node);
    // Without a press handler the click handler's node stands in, so it still gets the pointer up,
    // on release or when a drag takes over.
    t.press = down ? &down->node() : click ? &click->node() : nullptr;
    t.click = click;
    t.drag = Nearest<DragHandler>(hit.node);
    const PointerEvent e = MakeEvent(t);
    if (auto* h = As<PointerDownHandler>(down)) h->OnPointerDown(e);
    if (auto* h = As<PotentialDragHandler>(t.drag)) h->OnPotentialDrag(e);
}

void EventSystem::PointerMove(Tracked& t, const InputEvent& ev) {
    const Vec2 position = FromWindow(ev.x, ev.y);
    // A mouse report that changes nothing costs no raycast while a node is hovered.
    if (position == t.info.position && t.info.id == 0 && t.hovered) return;
    Move(t, position);
    if (t.ignored) return;
    // The drag begins before the hover moves on, so that what the pointer enters knows what is dragged over it.
    if (t.info.pressed && !t.dragging && t.drag && glm::length(position - t.pressPosition) >= dragThreshold())
        BeginDrag(t);
    if (t.info.id == 0 || t.info.pressed) {
        const RaycastHit hit = Raycast(position);
        t.info.overCanvas = hit.onCanvas;
        UpdateHover(t, hit.node);
    }
    // The move that starts a drag also sends the first OnDrag, straight after OnBeginDrag.
    if (t.dragging)
        if (auto* h = As<DragHandler>(t.drag)) h->OnDrag(MakeEvent(t));
}

// Offers the drag upwards from the candidate until a handler keeps it; a drag handler without
// BeginDragHandler accepts by default. If every one passes it on, t.drag ends up empty, later
// moves do not try again, and the press can still become a click.
void EventSystem::BeginDrag(Tracked& t) {
    Component* candidate = t.drag.get();
    while (candidate) {
        auto* begin = As<BeginDragHandler>(candidate);
        if (!begin) break;
        // Made anew for each candidate, so passDragToParent starts out false.
        const PointerEvent e = MakeEvent(t);
        begin->OnBeginDrag(e);
        if (!e.passDragToParent) break;
        candidate = candidate->IsAlive() ? Nearest<DragHandler>(candidate->node().parent()) : nullptr;
    }
    t.drag = candidate;
    if (!candidate) return;
    t.dragging = true;
    // The press belonged to something else (a button in a list): it is let go and will not click.
    if (t.press && t.press.get() != &candidate->node()) {
        const PointerEvent e = MakeEvent(t);
        ForEachOn<PointerUpHandler>(t.press.get(), [&](auto& h) { h.OnPointerUp(e); });
        // Cleared so that PointerUp does not send this node a second pointer up. A drag handler on
        // the pressed node itself skips this block and can still click.
        t.press.reset();
        t.eligibleForClick = false;
    }
}

void EventSystem::PointerUp(Tracked& t, const InputEvent& ev) {
    if (!t.info.pressed) return;
    Move(t, FromWindow(ev.x, ev.y));
    t.info.pressed = false;
    t.info.releasedThisFrame = true;
    if (t.ignored) {
        t.ignored = false;
        return;
    }
    const RaycastHit hit = Raycast(t.info.position);
    t.info.overCanvas = hit.onCanvas;
    // Set directly so that the events below carry the node under the release; enter and exit wait
    // for UpdateHover at the end, after up, click and end of drag.
    t.hovered = hit.node;

    const PointerEvent up = MakeEvent(t);
    ForEachOn<PointerUpHandler>(t.press.get(), [&](auto& h) { h.OnPointerUp(up); });

    Component* clickNow = Nearest<PointerClickHandler>(hit.node);
    // Compares the nearest click handlers, not the nodes hit: pressing a button's icon and
    // releasing on its label is still a click.
    if (t.eligibleForClick && t.click && clickNow == t.click.get()) {
        const double now = world_.time().unscaledTime;
        // Measured from the previous click, not the first of the series: clicks on one handler at
        // 1.0, 1.3 and 1.6 seconds count 1, 2 and 3, and one at 2.5 starts again at 1.
        const bool again = t.lastClick == t.click && now - t.lastClickTime <= kMultiClickSeconds;
        t.clickCount = again ? t.clickCount + 1 : 1;
        t.lastClickTime = now;
        t.lastClick = t.click;
        if (auto* h = As<PointerClickHandler>(t.click)) h->OnPointerClick(MakeEvent(t));
    }
    if (t.dragging)
        if (auto* h = As<EndDragHandler>(t.drag)) h->OnEndDrag(MakeEvent(t));

    // Cleared only after the handlers have run, since their events are built from these fields.
    t.press.reset();
    t.click.reset();
    t.drag.reset();
    t.dragging = false;
    t.eligibleForClick = false;
    // A finger that lifts is no longer anywhere; the mouse stays where it is.
    UpdateHover(t, t.info.id == 0 ? hit.node : nullptr);
}

void EventSystem::Wheel(const InputEvent& ev) {
    wheel_ += ev.wheel;
    // The wheel belongs to the mouse entry, which is created here if no mouse event came before.
    Tracked& t = pointers_[0];
    Move(t, FromWindow(ev.x, ev.y));
    const RaycastHit hit = Raycast(t.info.position);
    t.info.overCanvas = hit.onCanvas;
    if (auto* h = As<ScrollHandler>(Nearest<ScrollHandler>(hit.node))) h->OnScroll(MakeEvent(t), ev.wheel);
}

void EventSystem::KeyEvent(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    // Taken from key up and text events as well, though a key up does nothing more than this.
    modifiers_ = e.modifiers;
    auto* keys = As<KeyHandler>(selected_);
    if (e.kind == Kind::Text) {
        if (keys) keys->OnText(e.text);
        return;
    }
    if (e.kind != Kind::KeyDown) return;
    if (keys && keys->OnKey(e.key, e.modifiers)) return;
    if (e.key == Key::Back) backHandlers_.Press();
}

}  // namespace zirra
