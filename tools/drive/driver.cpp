/*
 * Plays the game from text commands with no player at hand. Run turns a verb into input events for
 * the session and then steps it by fixed frames, or reads the state of the scene into JSON or a
 * picture. Time comes from a manual clock that Step moves, and background work is finished before
 * a frame runs, so equal commands can give equal runs. The constructor has already booted the
 * session and run its first frame before any command arrives.
 */
#include "driver.h"

#include <time.h>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/clock.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/save/save_storage.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "framework/work/worker.h"
#include "platform/log.h"
#include "platform/window.h"
#include "scenes/session.h"

namespace zirra::drive {
namespace {

constexpr double kFrame = 1.0 / 60;
// A drag moves through each of its points over this many frames.
constexpr int kFramesPerSegment = 6;

// The time this thread has run, so that a frame's cost leaves out the time others on a busy machine took.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

// Writes `out` only on success, so a caller can put a default there first. The count from %n must
// equal the text's length, which turns away anything after the seconds, such as a trailing Z.
bool ParseUtc(const std::string& text, std::chrono::system_clock::time_point& out) {
    std::tm tm{};
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != int(text.size()))
        return false;
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm changes its argument into a real calendar date, so the fields as given are kept to
    // compare with. For 2023-02-30 it yields 2 March, the month differs and the text is refused.
    const std::tm given = tm;
    const std::time_t t = timegm(&tm);
    // A date that the calendar had to move (the 45th day of a 13th month) is not a date.
    if (t == -1 || tm.tm_year != given.tm_year || tm.tm_mon != given.tm_mon || tm.tm_mday != given.tm_mday ||
        tm.tm_hour != given.tm_hour || tm.tm_min != given.tm_min || tm.tm_sec != given.tm_sec)
        return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

// Everything that lives as long as the driver. Members are built in the order declared and
// destroyed in reverse, so the clock must stay above the session, which is given a pointer to it.
struct Driver::State {
    ManualClock clock;
    std::function<void(double, size_t)> onFrame;
    Session session;
    DrawList drawList;
    std::unique_ptr<Window> shotWindow;  // made at the first shot: nothing is drawn before one is asked for

    State(const DriveOptions& options, WallTime start)
        : clock(start), onFrame(options.onFrame), session([&] {
              // Filled in by a lambda because the session is constructed right here in the
              // initialiser list, where the clock already exists.
              SessionSetup setup;
              setup.clock = &clock;
              setup.seed = options.seed;
              setup.dataDir = options.dataDir;
              setup.contentDir = FindContent();
              setup.width = options.width;
              setup.height = options.height;
              return setup;
          }()) {}

    // One frame of the game. The order matters: time moves first, then pending work is settled,
    // then the frame runs.
    void Step() {
        clock.Advance(std::chrono::duration<double>(kFrame));
        // A minimised game runs no frames; its wall clock goes on.
        if (session.lifecycle().minimised()) return;
        // Background jobs finish before the frame that could take their results, so a run repeats exactly.
        while (Worker::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        // So do the save writes, so that the files on disk after each frame repeat too.
        if (auto* storage = session.world().services().Get<SaveStorage>()) storage->Flush();
        // With nobody watching the frames, neither timing nor drawing is done.
        if (!onFrame) return session.Frame(kFrame);
        // Taken after the waits above, so the reported cost covers just the frame and its draw
        // list.
        const double from = ThreadMilliseconds();
        session.Frame(kFrame);
        session.Draw(drawList);
        onFrame(ThreadMilliseconds() - from, drawList.batches.size());
    }
    // Stops early once the game asks to quit. While it is minimised each step still moves the
    // clock, so the same span of time passes without frames.
    void Steps(int frames) {
        for (int i = 0; i < frames && !session.quitRequested(); ++i) Step();
    }
    // Hands over the event without running a frame; the commands step afterwards.
    void Push(const InputEvent& e) { session.Deliver(e); }
    InputEvent Pointer(InputEvent::Kind kind, double x, double y) {
        InputEvent e;
        e.kind = kind;
        e.x = float(x);
        e.y = float(y);
        return e;
    }
};

namespace {

// The bounding box of a node in window pixels from the top left.
nlohmann::json WindowRect(const Node& node, int windowHeight) {
    const Rect r = node.WorldRect();
    // The world's y axis points up and the window's points down. In a window 1000 high, a node at
    // y 100 and 50 high has its top edge at 1000 - 150 = 850.
    return {std::lround(r.x), std::lround(windowHeight - (r.y + r.height)), std::lround(r.width),
            std::lround(r.height)};
}

// Whether a press at the node's centre would reach it, or the enabled control it belongs to.
bool Tappable(World& world, const Node& node) {
    EventSystem* events = EventSystem::Of(world);
    if (!events) return false;
    // Only the centre is probed, so a node covered just there counts as not tappable even if its
    // edges are free.
    const RaycastHit hit = events->Raycast(node.WorldRect().center());
    if (!hit) return false;
    const Node* target = &node;
    // A label inside a button is judged by the whole button: a hit on the button's background or
    // icon counts for the label too. With a control that cannot be used, the node must be hit
    // itself.
    if (auto* control = node.GetInParent<Selectable>(); control && control->IsInteractable()) target = &control->node();
    return hit.node == target || hit.node->IsDescendantOf(*target);
}

// Whether any of the node's rectangle is inside the window and every mask above it.
bool Seen(const Node& node, const Display& display) {
    // Starts with the part inside the window and cuts it down by each active mask, beginning at
    // the parent, so a mask on the node itself does not count. The walk ends as soon as nothing is
    // left.
    Rect shown = node.WorldRect().Intersect({0, 0, float(display.width), float(display.height)});
    for (const Node* n = node.parent(); n && shown.width > 0 && shown.height > 0; n = n->parent())
        for (auto* mask : n->GetAll<RectMask>())
            if (mask->isActiveAndEnabled()) shown = shown.Intersect(mask->ClipRect());
    return shown.width > 0 && shown.height > 0;
}

// Walks the tree depth first, each parent before its children. `alpha` is passed by value, so a
// group fades its own subtree and not its siblings: two nested groups at 0.5 leave 0.25.
void ListNodes(World& world, const Node& node, float alpha, int windowHeight, nlohmann::json& out) {
    // An inactive node hides its whole subtree, as does one faded out below.
    if (!node.activeInHierarchy()) return;
    for (auto* group : node.GetAll<CanvasGroup>())
        if (group->isActiveAndEnabled()) alpha *= group->alpha;
    if (alpha <= 0.001f) return;  // faded out: not seen
    auto* text = node.Get<Text>();
    auto* graphic = node.Get<Graphic>();
    auto* control = node.Get<Selectable>();
    // Catches plain graphics that take presses without being a control.
    const bool pointerArea = graphic && graphic->raycastTarget() && graphic->isActiveAndEnabled();
    const Display* display = world.services().Get<Display>();
    // Without a Display service the visibility test is skipped and the node is listed.
    if (((text && !text->text().empty()) || control || pointerArea) && (!display || Seen(node, *display))) {
        nlohmann::json item = {{"path", node.Path()}, {"rect", WindowRect(node, windowHeight)}};
        if (text) item["text"] = text->text();
        if (text && !text->layout().fits) item["fits"] = false;  // clipped, or a word broken
        item["tappable"] = Tappable(world, node);
        out.push_back(std::move(item));
    }
    // Children are visited even when this node was not listed, since a bare container may hold
    // visible text.
    for (auto& child : node.children()) ListNodes(world, *child, alpha, windowHeight, out);
}

}  // namespace

// Runs no frame, so the answer shows the state the last command left behind.
void Driver::View(State& s, nlohmann::json& answer) {
    World& world = s.session.world();
    answer["scene"] = world.activeScene().name();
    auto* screens = world.FindObjectOfType<ScreenManager>();
    // The screen and popup keys are present even when the scene has no such manager.
    answer["screen"] = screens ? screens->CurrentScreenId() : "";
    auto* popups = world.FindObjectOfType<PopupManager>();
    answer["popups"] = popups ? popups->ActivePopupIds() : std::vector<std::string>{};
    nlohmann::json nodes = nlohmann::json::array();
    // The persistent scene is listed after the active one.
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()})
        for (auto& root : scene->roots()) ListNodes(world, *root, 1, s.session.display().height, nodes);
    answer["nodes"] = std::move(nodes);
}

// The window is kept between shots and made anew only when the display's size has changed. No
// frame runs, so taking a shot does not move the game on.
bool Driver::Shot(State& s, const std::string& file, std::string& error) {
    const Display& display = s.session.display();
    if (!s.shotWindow || s.shotWindow->pixelWidth() != display.width || s.shotWindow->pixelHeight() != display.height) {
        // Lets go of the old window before the next one opens, and leaves none behind if opening
        // fails.
        s.shotWindow.reset();
        s.shotWindow = Window::Open({.width = display.width, .height = display.height, .headless = true}, error);
        if (!s.shotWindow) return false;
    }
    s.session.Draw(s.drawList);
    s.shotWindow->Present(s.drawList, s.session.textures());
    if (!s.shotWindow->SaveScreenshot(file)) return error = "could not write " + file, false;
    return true;
}

// The order counts: the clock's start must be known before the state is built, and extra scenes
// must be added before the name is looked up, or asking for one of them would throw.
Driver::Driver(const DriveOptions& options) {
    WallTime start = std::chrono::system_clock::now();
    if (!options.now.empty()) ParseUtc(options.now, start);
    state_ = std::make_unique<State>(options, start);
    if (options.moreScenes) options.moreScenes(state_->session.world());
    if (!options.scene.empty() && !state_->session.world().HasScene(options.scene))
        throw std::invalid_argument("there is no scene named " + options.scene);
    // As the game starts; then the scene asked for, as a change of scene.
    state_->session.Boot();
    state_->Step();
    // Compared after the boot frame; if the game is already in that scene it is not loaded a
    // second time.
    if (!options.scene.empty() && options.scene != state_->session.world().activeScene().name()) {
        state_->session.world().LoadScene(options.scene);
        state_->Step();
    }
}

// Defined here because the state's type is complete only in this file, and deleting it needs the
// full type.
Driver::~Driver() = default;

bool Driver::quit() const {
    return state_->session.quitRequested();
}

void Driver::Quit() {
    state_->session.Quit();
}

// Returns false with `error` set when a command is refused or fails. `answer` is filled only by
// stats and view.
bool Driver::Run(const Command& command, nlohmann::json& answer, std::string& error) {
    State& s = *state_;
    std::vector<double> n;
    // Parsed once for every verb, but a failure matters only to those that take numbers.
    const bool numeric = Numbers(command.words, n);
    // Accepts the command only if its words are numbers and their count is exact; otherwise sets
    // the usage text as the error.
    auto need = [&](size_t count, const char* usage) {
        if (numeric && n.size() == count) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    const std::string& verb = command.verb;
    if (verb == "wait") {
        if (!need(1, "wait SECONDS")) return false;
        if (n[0] < 0) return error = "wait takes a number of seconds from 0 up", false;
        // Rounds up to whole frames: 0.5 seconds is 30 frames, 0.51 is 30.6 and so 31. The small
        // subtraction keeps a quotient that lands a hair above 30 from costing an extra frame.
        s.Steps(int(std::ceil(n[0] / kFrame - 1e-9)));
        return true;
    }
    if (verb == "clock") {
        if (!need(1, "clock SECONDS")) return false;
        // Moves the clock alone; the game notices at its next frame.
        s.clock.Advance(std::chrono::duration<double>(n[0]));
        return true;
    }
    if (verb == "tap") {
        if (!need(2, "tap X Y")) return false;
        s.Push(s.Pointer(InputEvent::Kind::PointerMove, n[0], n[1]));
        s.Push(s.Pointer(InputEvent::Kind::PointerDown, n[0], n[1]));
        // Keeps the press down for one frame, so that press and release do not fall into the same
        // one.
        s.Step();
        s.Push(s.Pointer(InputEvent::Kind::PointerUp, n[0], n[1]));
        s.Steps(2);
        return true;
    }
    if (verb == "drag") {
        // At least two points, and an even count so that each X has its Y.
        if (!numeric || n.size() < 4 || n.size() % 2 != 0) return error = "usage: drag X1 Y1 X2 Y2 [X3 Y3 ...]", false;
        s.Push(s.Pointer(InputEvent::Kind::PointerMove, n[0], n[1]));
        s.Push(s.Pointer(InputEvent::Kind::PointerDown, n[0], n[1]));
        s.Step();
        // `i` is the X of the segment's end, and the two numbers before it are the segment's
        // start. Three points make two segments: 1 frame for the press, 12 for the moves and 2
        // after the release, 15 in all.
        for (size_t i = 2; i + 1 < n.size(); i += 2) {
            for (int step = 1; step <= kFramesPerSegment; ++step) {
                // Runs from 1/6 to 1, leaving out 0 because the pointer is already at the start.
                // From X 0 to 60 it stops at 10, 20 and so on, ending on 60 itself.
                const double t = double(step) / kFramesPerSegment;
                s.Push(s.Pointer(InputEvent::Kind::PointerMove, n[i - 2] + (n[i] - n[i - 2]) * t,
                                 n[i - 1] + (n[i + 1] - n[i - 1]) * t));
                s.Step();
            }
        }
        s.Push(s.Pointer(InputEvent::Kind::PointerUp, n[n.size() - 2], n.back()));
        s.Steps(2);
        return true;
    }
    if (verb == "wheel") {
        if (!need(3, "wheel X Y N")) return false;
        InputEvent e = s.Pointer(InputEvent::Kind::Wheel, n[0], n[1]);
        e.wheel = float(n[2]);
        // The pointer is moved there before the wheel event is delivered.
        s.Push(s.Pointer(InputEvent::Kind::PointerMove, n[0], n[1]));
        s.Push(e);
        s.Steps(2);
        return true;
    }
    if (verb == "back") {
        InputEvent down;
        down.kind = InputEvent::Kind::KeyDown;
        down.key = Key::Back;
        s.Push(down);
        s.Step();
        // A copy, so the release names the same key as the press.
        InputEvent up = down;
        up.kind = InputEvent::Kind::KeyUp;
        s.Push(up);
        s.Steps(2);
        return true;
    }
    if (verb == "type") {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        // Takes the rest of the command instead of its separate words, and sends it as one event.
        e.text = command.rest;
        s.Push(e);
        s.Steps(2);
        return true;
    }
    if (verb == "pause" || verb == "resume") {
        InputEvent e;
        e.kind = verb == "pause" ? InputEvent::Kind::Minimised : InputEvent::Kind::Restored;
        s.Push(e);
        // After a pause this step moves only the clock, since a minimised game runs no frame.
        s.Step();
        return true;
    }
    if (verb == "quit") {
        Quit();
        return true;
    }
    if (verb == "stats") {
        World& world = s.session.world();
        // Draws afresh, because the list may be empty or left from an earlier frame.
        s.session.Draw(s.drawList);
        answer["nodes_alive"] = world.nodesAlive();
        answer["tasks_alive"] = world.routines().alive();
        answer["draw_calls"] = s.drawList.batches.size();
        return true;
    }
    if (verb == "view") {
        View(s, answer);
        return true;
    }
    if (verb == "shot") {
        if (command.words.size() != 1) return error = "usage: shot FILE", false;
        return Shot(s, command.words[0], error);
    }
    error = "unknown command: " + verb;
    return false;
}

}  // namespace zirra::drive
