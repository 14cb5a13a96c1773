/*
 * Feeds pointer, key and text input to the event system and compares the calls its handlers hear
 * with an exact list. Components append to one shared log, so a wrong order fails just as a
 * missing call does. A raycast finds the topmost node under a point, and the handler is then
 * sought from that node upwards; presses, hovering and drags all rest on this. Down, MoveTo and Up
 * are single steps of a pointer, with an optional number that tells fingers apart.
 */
#include "engine/input/event_system.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_events.h"
#include "engine/input/world_raycaster.h"
#include "engine/pointer_fixture.h"

namespace zirra {
namespace {

using testing::Box;
using Log = std::vector<std::string>;

// Writes every pointer event it hears as "name.Event".
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler {
    // Shared by the recorders of a test, which is what puts calls on different nodes into one
    // order.
    Log* log;
    std::string name;
    Recorder(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnPointerDown(const PointerEvent&) override { log->push_back(name + ".Down"); }
    void OnPointerUp(const PointerEvent&) override { log->push_back(name + ".Up"); }
    void OnPointerClick(const PointerEvent&) override { log->push_back(name + ".Click"); }
    void OnPointerEnter(const PointerEvent&) override { log->push_back(name + ".Enter"); }
    void OnPointerExit(const PointerEvent&) override { log->push_back(name + ".Exit"); }
};

// Hears drags; declines them when told to, and notes the object dragged over others.
struct Dragger : Component, BeginDragHandler, DragHandler, EndDragHandler {
    Log* log;
    std::string name;
    bool decline = false;
    Dragger(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnBeginDrag(const PointerEvent& e) override {
        // Leaves without a log entry, so the log names only the dragger that accepted.
        if (decline) return e.PassDragToParent();
        log->push_back(name + ".Begin");
    }
    void OnDrag(const PointerEvent&) override { log->push_back(name + ".Drag"); }
    void OnEndDrag(const PointerEvent&) override { log->push_back(name + ".End"); }
};

struct EventSystemTest : testing::PointerFixture {
    Log log;
    // The recorder takes the node's name, so log entries can be matched to nodes.
    Recorder& Record(Node& n) { return n.Add<Recorder>(&log, n.name()); }
    // The log without hover entries, for tests about presses.
    Log Presses() const {
        Log out;
        for (auto& s : log)
            if (!s.ends_with(".Enter") && !s.ends_with(".Exit")) out.push_back(s);
        return out;
    }
};

TEST_F(EventSystemTest, PressReleaseAndClickReachTheNearestHandlersAbove) {
    // The false leaves the button without a graphic of its own, so the pointer reaches it only
    // through its children.
    Node& button = Area(*canvas, "button", {100, 100, 200, 100}, false);
    // Areas are relative to their parent: the icon covers 110 to 160 on both axes and the face 160
    // to 260 across. So (120, 120) hits the icon and (200, 120) the face.
    Area(button, "icon", {10, 10, 50, 50});
    Area(button, "face", {60, 10, 100, 50});
    Record(button);

    Tap({120, 120});
    EXPECT_EQ(Presses(), (Log{"button.Down", "button.Up", "button.Click"}));

    log.clear();  // released over another child of the same handler: still its click
    Down({120, 120});
    Up({200, 120});
    EXPECT_EQ(Presses(), (Log{"button.Down", "button.Up", "button.Click"}));

    log.clear();  // released away from it: no click
    Down({120, 120});
    Up({600, 600});
    EXPECT_EQ(Presses(), (Log{"button.Down", "button.Up"}));

    log.clear();  // over its rectangle but over no graphic
    // Inside the button's 100 to 300 by 100 to 200, but left of the icon, which starts at 110.
    Tap({105, 180});
    EXPECT_TRUE(Presses().empty());
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointer) {
    Node& under = Area(*canvas, "under", {0, 0, 500, 500});
    Node& over = Area(*canvas, "over", {0, 0, 500, 500});  // a later sibling draws on top
    Record(under);
    Record(over);
    Node& popupRoot = world.activeScene().AddRoot("popup");
    popupRoot.Add<Canvas>().SetSortingOrder(-1);  // created later but drawn below
    Record(Area(popupRoot, "behind", {0, 0, 500, 500}));

    // The cases build on each other and must stay in order, since each change remains in force. In
    // the last one, for example, "under" is hit because the popup's canvas is now disabled while
    // "over" is still no target from the third case.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string hit;
    } cases[] = {
        {"later sibling", [] {}, "over"},
        {"hidden sibling", [&] { over.SetActive(false); }, "under"},
        {"graphic not a target", [&] { over.SetActive(true), over.Get<Box>()->SetRaycastTarget(false); }, "under"},
        {"higher canvas", [&] { popupRoot.Get<Canvas>()->SetSortingOrder(5); }, "behind"},
        {"disabled canvas", [&] { popupRoot.Get<Canvas>()->SetEnabled(false); }, "under"},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_EQ(events->Raycast({250, 250}).node->name(), c.hit) << c.what;
    }
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatIsReached) {
    Node& back = Area(*canvas, "back", {0, 0, 1080, 1920});
    Node& panel = Area(*canvas, "panel", {100, 100, 400, 400}, false);
    Node& card = Area(panel, "card", {0, 0, 400, 400});
    // Covers 400 to 700 on both axes of the canvas, while the panel ends at 500. So (450, 450)
    // lies inside the panel and (650, 650) outside it.
    Node& overflow = Area(card, "overflow", {300, 300, 300, 300});  // sticks out past the mask
    Record(back);
    Record(card);
    Record(overflow);

    auto hitAt = [&](Vec2 p) { return events->Raycast(p).node; };
    EXPECT_EQ(hitAt({650, 650}), &overflow);

    auto& mask = panel.Add<RectMask>();
    EXPECT_EQ(hitAt({650, 650}), &back) << "clipped away";
    EXPECT_EQ(hitAt({450, 450}), &overflow) << "inside the mask";

    auto& group = panel.Add<CanvasGroup>();
    // The setting holds for the whole subtree, so card and overflow both let the pointer through
    // to what lies behind.
    group.blocksRaycasts = false;
    EXPECT_EQ(hitAt({450, 450}), &back) << "the group lets the pointer through";
    auto& inner = card.Add<CanvasGroup>();
    // Cuts the card and its children off from the panel's group, so only this group's own setting,
    // still at its default, decides.
    inner.ignoreParentGroups = true;
    EXPECT_EQ(hitAt({450, 450}), &overflow) << "a group that ignores its parents";

    // With the mask off, the point that was clipped away above can be tapped again.
    mask.SetEnabled(false);
    group.blocksRaycasts = true;
    Tap({650, 650});
    EXPECT_EQ(Presses(), (Log{"overflow.Down", "overflow.Up", "overflow.Click"}));
}

TEST_F(EventSystemTest, HoverTellsOnlyTheNodesEnteredAndLeft) {
    Node& row = Area(*canvas, "row", {0, 0, 600, 100}, false);
    Record(row);
    Record(Area(row, "a", {0, 0, 100, 100}));
    Record(Area(row, "b", {200, 0, 100, 100}));

    MoveTo({50, 50});
    // The innermost node is told first; the row is entered as well because it is the parent of a.
    EXPECT_EQ(log, (Log{"a.Enter", "row.Enter"}));
    log.clear();
    MoveTo({250, 50});
    // The row is above both a and b, so the pointer never left it and it hears nothing.
    EXPECT_EQ(log, (Log{"a.Exit", "b.Enter"}));
    log.clear();
    MoveTo({900, 900});
    EXPECT_EQ(log, (Log{"b.Exit", "row.Exit"}));

    log.clear();  // a finger is over something only while it is down
    Down({50, 50}, 1);
    Up({50, 50}, 1);
    // Enter comes before the press and the exits after the click, because a finger appears with
    // its press and is gone with its release.
    EXPECT_EQ(log, (Log{"a.Enter", "row.Enter", "a.Down", "a.Up", "a.Click", "a.Exit", "row.Exit"}));
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndPassUpWhenDeclined) {
    Node& outer = Area(*canvas, "outer", {0, 0, 1000, 1000});
    Node& inner = Area(outer, "inner", {0, 0, 500, 500});
    Node& button = Area(inner, "button", {0, 0, 200, 200});
    outer.Add<Dragger>(&log, "outer");
    auto& innerDrag = inner.Add<Dragger>(&log, "inner");
    Record(button);

    Down({100, 100});
    // A move of 4 does not start a drag, so the release still counts as a click.
    MoveTo({104, 100});  // under the threshold: still a tap
    Up({104, 100});
    EXPECT_EQ(Presses(), (Log{"button.Down", "button.Up", "button.Click"}));

    log.clear();
    // The first of the three steps already passes the threshold. Begin and the button's Up
    // therefore come before the Drag calls, one of which follows for each step.
    Drag({100, 100}, {100, 160}, 3);
    EXPECT_EQ(Presses(),
              (Log{"button.Down", "inner.Begin", "button.Up", "inner.Drag", "inner.Drag", "inner.Drag", "inner.End"}))
        << "the button is let go and does not click";

    log.clear();
    innerDrag.decline = true;
    // The search for a dragger goes on above the inner one, so the outer one gets the whole drag,
    // from Begin to End.
    Drag({100, 100}, {100, 160}, 3);
    EXPECT_EQ(Presses(),
              (Log{"button.Down", "outer.Begin", "button.Up", "outer.Drag", "outer.Drag", "outer.Drag", "outer.End"}));
}

TEST_F(EventSystemTest, EnterDuringADragNamesTheDraggedObject) {
    struct Cell : Component, PointerEnterHandler, BeginDragHandler, DragHandler {
        std::vector<std::string>* seen;
        explicit Cell(std::vector<std::string>* seen) : seen(seen) {}
        // The drag methods do nothing, but having them makes a cell something that a drag can take
        // hold of.
        void OnBeginDrag(const PointerEvent&) override {}
        void OnDrag(const PointerEvent&) override {}
        void OnPointerEnter(const PointerEvent& e) override {
            // The dragged object is null while no drag is under way, which is logged as a dash.
            seen->push_back(node().name() + "<" + (e.dragged ? e.dragged->name() : "-"));
        }
    };
    Log seen;
    for (int i = 0; i < 3; ++i) Area(*canvas, "c" + std::to_string(i), {i * 100.f, 0, 100, 100}).Add<Cell>(&seen);
    // Four steps of 50 lead from c0 across c1 into c2. The press enters c0 before any drag exists;
    // by the time the others are entered, c0 is being dragged.
    Drag({50, 50}, {250, 50}, 4, 1);
    EXPECT_EQ(seen, (Log{"c0<-", "c1<c0", "c2<c0"}));
}

TEST_F(EventSystemTest, FingersAreTrackedApartAndASecondOneCanBeRefused) {
    Record(Area(*canvas, "left", {0, 0, 400, 400}));
    Record(Area(*canvas, "right", {500, 0, 400, 400}));

    Down({100, 100}, 1);
    Down({600, 100}, 2);
    Up({100, 100}, 1);
    Up({600, 100}, 2);
    // Each finger keeps its own press, so releasing the first neither ends nor clicks what the
    // second holds.
    EXPECT_EQ(Presses(), (Log{"left.Down", "right.Down", "left.Up", "left.Click", "right.Up", "right.Click"}));

    log.clear();
    events->SetMultiTouch(false);
    Down({100, 100}, 1);
    Down({600, 100}, 2);
    EXPECT_EQ(events->touches().size(), 1u);
    // The refused finger was never tracked, so its release must not produce an Up or a Click.
    Up({600, 100}, 2);
    Up({100, 100}, 1);
    EXPECT_EQ(Presses(), (Log{"left.Down", "left.Up", "left.Click"}));
}

TEST_F(EventSystemTest, PolledPointersReportTheirFrame) {
    Down({100, 100}, 1);
    const PointerInfo* finger = events->pointer(1);
    ASSERT_TRUE(finger);
    EXPECT_TRUE(finger->pressed && finger->pressedThisFrame);
    EXPECT_EQ(finger->frameDelta, (Vec2{0, 0}));
    // Two moves within one frame: the position is that of the last, and the delta covers both,
    // from (100, 100) to (130, 90), which is (30, -10).
    Send(InputEvent::Kind::PointerMove, 1, {110, 100});
    Send(InputEvent::Kind::PointerMove, 1, {130, 90});
    Frame();
    finger = events->pointer(1);
    EXPECT_FALSE(finger->pressedThisFrame);
    EXPECT_EQ(finger->position, (Vec2{130, 90}));
    EXPECT_EQ(finger->frameDelta, (Vec2{30, -10}));
    Up({130, 90}, 1);
    // A released finger can still be polled in the frame of its release, so that code which polls
    // sees it end; one frame later it is gone.
    EXPECT_TRUE(events->pointer(1)->releasedThisFrame);
    Frame();
    EXPECT_EQ(events->pointer(1), nullptr);
    Wheel({10, 10}, -2);
    EXPECT_EQ(events->wheel(), -2);
}

TEST_F(EventSystemTest, TheBackKeyGoesToTheNewestHandlerThatTakesIt) {
    struct Field : Component, KeyHandler {
        Log* log;
        explicit Field(Log* log) : log(log) {}
        // The type needs its namespace because the function Key that the test calls hides the bare
        // name. Before :: only types and namespaces are considered, so Key::Back still works.
        bool OnKey(zirra::Key key, Modifiers) override {
            log->push_back("field.Key");
            return key == Key::Back;  // Escape leaves the field first
        }
        void OnText(const std::string& text) override { log->push_back("field.Text " + text); }
        void OnDeselect() override { log->push_back("field.Deselect"); }
    };
    bool screenTakes = true;
    // The flag is captured by reference, so changing it later changes the answer. The comma logs
    // the call first and then returns the flag.
    events->backHandlers().Add([&] { return log.push_back("screen"), screenTakes; });
    Node& popup = Area(*canvas, "popup", {0, 0, 100, 100});
    // Added with the popup as its owner, so it goes away when that node is destroyed.
    events->backHandlers().Add(popup, [&] { return log.push_back("popup"), false; });
    events->backHandlers().Add([&] { return log.push_back("toast"), false; });

    Key(Key::Back);
    // Asked from newest to oldest: toast and popup return false and pass the key on, and the
    // screen takes it.
    EXPECT_EQ(log, (Log{"toast", "popup", "screen"}));
    log.clear();
    world.Destroy(popup);
    Frame();
    screenTakes = false;
    Key(Key::Back);
    EXPECT_EQ(log, (Log{"toast", "screen"}));

    log.clear();
    Node& field = Area(*canvas, "field", {0, 0, 100, 100});
    field.Add<Field>(&log);
    Tap({50, 50});  // a press selects it
    InputEvent text;
    text.kind = InputEvent::Kind::Text;
    text.text = "hé";
    // Queued without running a frame, so the text is handled together with the key that follows,
    // and before it.
    queue.events.push_back(text);
    Key(Key::Back);
    Tap({500, 500});  // a press elsewhere deselects it
    Key(Key::Back);
    // The first Back stops at the selected field, so no handler in the list hears it. After the
    // tap elsewhere nothing is selected and the second Back goes to the list again.
    EXPECT_EQ(log, (Log{"field.Text hé", "field.Key", "field.Deselect", "toast", "screen"}));
}

TEST_F(EventSystemTest, ModifierKeysHeldReachTapsAndEndWithFocus) {
    struct Cell : Component, PointerClickHandler {
        std::vector<bool> shifted;
        void OnPointerClick(const PointerEvent& e) override { shifted.push_back(e.modifiers.shift); }
    };
    auto& cell = Area(*canvas, "cell", {0, 0, 100, 100}).Add<Cell>();
    auto send = [&](InputEvent::Kind kind, bool shift) {
        InputEvent e;
        e.kind = kind;
        e.modifiers.shift = shift;
        // Each event carries the modifiers as they stand after it, so a KeyUp with shift false is
        // what ends the shift.
        queue.events.push_back(e);
        Frame();
    };
    send(InputEvent::Kind::KeyDown, true);
    Tap({50, 50});  // the host need not repeat the keys on pointer events
    EXPECT_TRUE(events->modifiers().shift);
    send(InputEvent::Kind::KeyUp, false);
    Tap({50, 50});
    send(InputEvent::Kind::KeyDown, true);
    // The key is still held when focus goes, and its release may never be reported here, so the
    // system has to drop the modifier itself.
    send(InputEvent::Kind::FocusLost, false);
    EXPECT_FALSE(events->modifiers().shift);
    EXPECT_EQ(cell.shifted, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, WorldRaycastersAreAskedWhereNoCanvasTakesThePoint) {
    struct Camera : Component, WorldRaycaster {
        Node* target = nullptr;
        int order = 0;
        int raycastOrder() const override { return order; }
        // Answers only right of 500, so both test points, at 600, are within reach of the cameras.
        Node* RaycastWorld(Vec2 p) override { return p.x > 500 ? target : nullptr; }
    };
    Node& world2d = world.activeScene().AddRoot("village");
    Node& house = world2d.AddChild("house");
    Record(house);
    auto& low = world2d.AddChild("camera_low").Add<Camera>();
    auto& high = world2d.AddChild("camera_high").Add<Camera>();
    Node& other = world2d.AddChild("tree");
    low.target = &other;
    high.target = &house;
    // Both cameras have a target at the point, and the one with the higher order wins: the house
    // is hit and not the tree.
    high.order = 1;
    Area(*canvas, "hud", {0, 0, 1080, 200});

    // The cameras would answer here too, but the hud covers heights 0 to 200 and a canvas comes
    // before them.
    EXPECT_EQ(events->Raycast({600, 100}).node->name(), "hud");
    RaycastHit hit = events->Raycast({600, 800});
    EXPECT_EQ(hit.node, &house);
    EXPECT_FALSE(hit.onCanvas);
    Tap({600, 800});
    EXPECT_EQ(Presses(), (Log{"house.Down", "house.Up", "house.Click"}));
}

TEST_F(EventSystemTest, WindowPixelsAreTurnedUpright) {
    // Window pixels count down from the top and pointer positions up from the bottom, so y becomes
    // 1920 - y while x stays.
    EXPECT_EQ(events->FromWindow(10, 0), (Vec2{10, 1920}));
    EXPECT_EQ(events->FromWindow(10, 1920), (Vec2{10, 0}));
    display.density = 2;
    // The threshold is fixed in points, so at a density of 2 it takes twice as many pixels to
    // start a drag.
    EXPECT_EQ(events->dragThreshold(), 2 * EventSystem::kDragThresholdPoints);
}

}  // namespace
}  // namespace zirra
