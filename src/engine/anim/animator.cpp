/*
 * Plays a controller's state machine, one current state per layer, on the node and its
 * descendants. Each Update moves every layer's time on, poses the tracked nodes, fires the events
 * passed, and then tries the transitions against the shared parameters. Enter is the one way into
 * a state, whether from Restart, Play or a transition. Hooks and event handlers may switch states
 * or disable the animator in the middle of this, so the code looks the state up again after
 * calling out.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // While disabled, nothing restarts here; OnEnable does it later.
    if (isActiveAndEnabled()) Restart();
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    Changed();
}

// Update stops asking for frames once nothing moves, so a change has to wake the world to be
// noticed.
void Animator::Changed() {
    if (isActiveAndEnabled()) world().KeepAwake();
}

// --- Parameters ---

void Animator::SetBool(std::string_view name, bool value) {
    SetInteger(name, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return GetInteger(name) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) it = parameters_.emplace(std::string(name), Parameter{}).first;
    it->second.value = value;
    Changed();
}

int Animator::GetInteger(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second.value;
}

// A trigger is an integer set to 1 plus a lasting mark, which lets the transition that uses it put
// it back to 0. SetInteger creates the entry, so the lookup after it always succeeds.
void Animator::SetTrigger(std::string_view name) {
    SetInteger(name, 1);
    parameters_.find(name)->second.trigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = parameters_.find(name); it != parameters_.end()) it->second.value = 0;
}

// --- States ---

const AnimatorState* Animator::State(int layer) const {
    // Gives null for a missing controller, a bad layer or a layer not yet in a state; callers rely
    // on this instead of checking indices themselves.
    if (!controller_ || layer < 0 || layer >= int(layers_.size())) return nullptr;
    const int state = layers_[layer].state;
    const auto& states = controller_->layers[layer].states;
    return state >= 0 && state < int(states.size()) ? &states[state] : nullptr;
}

int Animator::StateIndex(int layer, std::string_view name) const {
    // Checks against the controller's layers, not `layers_`, so names resolve before the layers
    // have been set up.
    if (!controller_ || layer < 0 || layer >= int(controller_->layers.size())) return -1;
    const auto& states = controller_->layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int Animator::LayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == name) return int(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < int(layers_.size()) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= int(layers_.size())) return;
    layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
    Changed();
}

// The start is a share of the clip: 0.5 of a 2 s clip enters at 1 s. Negative shares count as 0.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int index = StateIndex(layer, state);
    if (index < 0) {
        LogWarning("[Animator] {} has no state {} in layer {}", node().Path(), state, layer);
        return;
    }
    // Before the first Restart there is no layer record to enter, so they are built here, which
    // also enters the default states and runs their hooks.
    if (layers_.size() != controller_->layers.size()) Restart();
    const AnimatorState& s = controller_->layers[layer].states[index];
    const float length = s.clip ? s.clip->Length() : 0;
    Enter(layer, index, double(std::max(0.f, normalizedTime)) * length);
    Changed();
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const AnimatorState* s = State(layer);
    return s && s->name == state;
}

std::string_view Animator::currentStateName(int layer) const {
    const AnimatorState* s = State(layer);
    return s ? std::string_view(s->name) : std::string_view{};
}

// Looping clips count whole passes, so 5 s into a 2 s clip gives 2.5, while a one-shot clip stops
// at 1. A clip of no length counts as finished, and a state without a clip gives 0, so a positive
// exit time never passes there.
float Animator::currentClipNormalizedTime(int layer) const {
    const AnimatorState* s = State(layer);
    if (!s || !s->clip) return 0;
    const float length = s->clip->Length();
    if (length <= 0) return 1;
    const double passes = layers_[layer].elapsed / length;
    return float(s->clip->loop ? passes : std::min(1.0, passes));
}

// --- Playing ---

void Animator::OnEnable() {
    Restart();
}

void Animator::Restart() {
    // Cleared before entering, so the old states' exit hooks do not run.
    layers_.clear();
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers[i];
        // The first layer is the base and has full weight whatever its data says.
        layers_[i].weight = i == 0 ? 1 : layer.weight;
        if (layer.states.empty()) continue;
        const int first = layer.defaultState.empty() ? 0 : StateIndex(int(i), layer.defaultState);
        // An unknown default name gives -1, which falls back to the first state.
        Enter(int(i), std::max(0, first), 0);
    }
    world().KeepAwake();
}

// Runs the old state's exit hook, records the new state, finds the nodes its tracks move, and runs
// the entry hook before the first pose.
void Animator::Enter(int layer, int state, double elapsed) {
    const AnimatorState* previous = State(layer);
    if (previous && previous->onExit) previous->onExit(*this);
    LayerState& l = layers_[layer];
    l.state = state;
    l.elapsed = elapsed;
    l.targets.clear();
    const AnimatorState& s = controller_->layers[layer].states[state];
    if (s.clip) {
        for (const auto& track : s.clip->tracks) {
            Node* target = track.path.empty() ? &node() : node().Find(track.path);
            if (!target)
                LogWarning("[Animator] {} has no node {} for clip {}", node().Path(), track.path, s.clip->name);
            // A missing node is stored too, because Pose pairs targets with tracks by index.
            l.targets.emplace_back(target);
        }
    }
    ++l.generation;
    if (s.onEnter) s.onEnter(*this);
    if (State(layer) != &s || !s.clip) return;  // the hook moved on
    Pose(layer);
    // Includes the starting moment, so an event at 0 fires on entry. Later steps leave out their
    // own start, so it does not fire twice.
    FireEvents(layer, elapsed, elapsed, true);
}

void Animator::Update() {
    if (!controller_ || layers_.empty()) return;
    const float delta = (unscaledTime ? time().unscaledDeltaTime : time().deltaTime) * speed_;
    bool moving = false;
    for (int i = 0; i < int(layers_.size()); ++i) {
        const AnimatorState* s = State(i);
        if (!s) continue;
        // A negative speed gives no movement; clips do not play backwards.
        Step(i, double(std::max(0.f, delta * s->speed)));
        TryTransitions(i);
        // The state is looked up again after a possible transition. Frames are requested only
        // while a clip loops or has time left, so a finished animation lets the loop sleep.
        if (const AnimatorState* now = State(i); now && now->clip && delta * now->speed > 0) {
            const float length = now->clip->Length();
            moving = moving || now->clip->loop || layers_[i].elapsed < length;
        }
    }
    if (moving) world().KeepAwake();
}

void Animator::Step(int layer, double seconds) {
    const AnimatorState* s = State(layer);
    if (!s || !s->clip || seconds <= 0) return;
    LayerState& l = layers_[layer];
    const double length = s->clip->Length();
    const double from = l.elapsed;
    double to = from + seconds;
    // A one-shot clip stops at its end: 0.9 s plus 0.2 s in a 1 s clip gives 1. The next step then
    // changes nothing, so an event at the end fires once. Looping time is left unwrapped so that
    // passes can be counted.
    if (!s->clip->loop) to = std::min(to, length);
    if (to == from) return;
    l.elapsed = to;
    Pose(layer);
    FireEvents(layer, from, to, false);
}

void Animator::Pose(int layer) {
    const AnimatorState* s = State(layer);
    if (!s || !s->clip) return;
    const LayerState& l = layers_[layer];
    const float weight = layer == 0 ? 1 : l.weight;
    if (weight <= 0) return;
    const double length = s->clip->Length();
    // In a looping clip of 1 s, an elapsed 2.5 s is sampled at 0.5 s.
    const float local = float(s->clip->loop && length > 0 ? std::fmod(l.elapsed, length) : std::min(l.elapsed, length));
    for (size_t i = 0; i < s->clip->tracks.size() && i < l.targets.size(); ++i) {
        Node* target = l.targets[i].get();
        if (!target) continue;
        const AnimationTrack& track = s->clip->tracks[i];
        float value = track.curve.Evaluate(local);
        // Upper layers mix with what the node holds now, including what lower layers wrote this
        // frame. At weight 0.25, a present 10 and a curve value of 30 give 15.
        if (weight < 1) value = ReadProperty(*target, track.property) * (1 - weight) + value * weight;
        WriteProperty(*target, track.property, value);
    }
}

void Animator::FireEvents(int layer, double from, double to, bool includeFrom) {
    const AnimatorState* s = State(layer);
    if (!s || !s->clip || s->clip->events.empty()) return;
    const AnimationClip& clip = *s->clip;
    const double length = clip.Length();
    const bool loops = clip.loop && length > 0;
    // Every moment in (from, to] at which an event falls, counting each pass through a looping clip.
    std::vector<std::pair<double, const std::string*>> due;
    for (const AnimationEvent& e : clip.events) {
        if (!loops) {
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back({e.time, &e.name});
            continue;
        }
        // Finds the first pass whose event lies after `from`. With a 1 s clip, an event at 0.25
        // and a step from 0.9 to 2.3, that is pass 1, so the event is due at 1.25 and 2.25.
        double pass = std::floor((from - e.time) / length) + 1;
        // An event exactly at `from` was put one pass later, so it is brought back when the start
        // counts.
        if (includeFrom && pass * length + e.time - length == from) pass -= 1;
        // At most 64 passes are tried per event, which bounds a huge step over a tiny clip.
        // Negative passes are skipped: they would bring an event set beyond the clip's length up
        // too early.
        for (int guard = 0; guard < 64 && pass * length + e.time <= to; ++guard, pass += 1)
            if (pass >= 0) due.push_back({pass * length + e.time, &e.name});
    }
    // Events due at the same moment keep the clip's order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Compared instead of the state's index, so that entering the same state again also counts as
    // a switch.
    const uint64_t generation = layers_[layer].generation;
    for (const auto& [when, name] : due) {
        Fire(*name);
        // A handler that switched the state ends the old clip's events; one that disabled the animator, all.
        if (!isActiveAndEnabled() || layer >= int(layers_.size()) || layers_[layer].generation != generation) return;
    }
}

void Animator::Fire(const std::string& name) {
    Ref<Animator> self(this);
    // Handlers run from a copy, since one of them may register another through OnEvent. The Ref
    // above tells whether one destroyed this animator.
    const auto handlers = handlers_;
    for (const Handler& h : handlers)
        if (h.name == name && (!h.guarded || h.guard)) h.fn();
    if (!self) return;
    // Goes by index because a receiver may add components and so move the list.
    for (size_t i = 0; i < node().components().size(); ++i) {
        Component* c = node().components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) receiver->OnAnimationEvent(name);
    }
}

void Animator::OnEvent(std::string name, std::function<void()> handler, const Object* guard) {
    // The flag is kept apart because an empty Ref alone cannot tell a handler without a guard from
    // one whose guard has died.
    handlers_.push_back({std::move(name), std::move(handler), Ref<const Object>(guard), guard != nullptr});
}

// --- Transitions ---

bool Animator::Holds(const AnimatorTransition& t, int layer) const {
    if (t.hasExitTime && currentClipNormalizedTime(layer) < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        // A parameter never set reads 0, so IfNot holds for it.
        const int v = GetInteger(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v != 0;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v == 0;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call: the any-state list comes first, and within a list the
// earliest that holds wins.
bool Animator::TryTransitions(int layer) {
    const AnimatorState* s = State(layer);
    if (!s) return false;
    const AnimatorLayer& data = controller_->layers[layer];
    auto take = [&](const AnimatorTransition& t, bool fromAny) {
        const int target = StateIndex(layer, t.to);
        if (target < 0) return false;
        // Without this, an any-state transition whose conditions stay true would enter its own
        // state again every frame.
        if (fromAny && target == layers_[layer].state) return false;
        if (!Holds(t, layer)) return false;
        // Triggers are used up only by a transition that is really taken, and before Enter, so a
        // hook may set them again. Parameters are shared, so a lower layer can use up a trigger
        // before a higher one sees it.
        for (const AnimatorCondition& c : t.conditions)
            if (auto it = parameters_.find(c.parameter); it != parameters_.end() && it->second.trigger)
                it->second.value = 0;
        Enter(layer, target, 0);
        return true;
    };
    for (const auto& t : data.anyState)
        if (take(t, true)) return true;
    for (const auto& t : s->transitions)
        if (take(t, false)) return true;
    return false;
}

}  // namespace zirra
