/*
 * Animates the background sprites, which are reused: Spawned() clears what the last run left
 * through Prepare, places the sprite and starts its tweens or routine. Each run ends in Retire,
 * reached from a finished tween, from the end of a routine or from Update. Where several tweens
 * run together only one of them carries the ending. Slow rain drops and streaks also share state
 * with their siblings through components added to the common parent. The changing background at
 * the end isn't spawned; it cycles its colours in an endless routine.
 */
#include "wordblocks/backgrounds/decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_line.h"
#include "wordblocks/backgrounds/decoration_rules.h"

namespace zirra::wordblocks {
namespace {

using Style = UIAnimation::Style;
using Loop = UIAnimation::LoopType;

// Settings a reused tween may still hold from its last run are set anew every time.
UIAnimation& Set(UIAnimation& tween, Style style = Style::Linear, const Curve* curve = nullptr, Loop loop = Loop::None,
                 float delay = 0) {
    // A curve counts only when it has content; an empty one leaves the given style in force.
    tween.style = curve && !curve->empty() ? Style::Custom : style;
    if (curve) tween.animationCurve = *curve;
    tween.loopType = loop;
    tween.startDelay = delay;
    tween.startOnFirstFrame = false;
    // Without this a reused tween would run the callbacks of its last use as well. Callbacks must
    // therefore be added after Set, not before.
    tween.ClearFinishedCallbacks();
    return tween;
}

// Calls the decoration's retirement once the tween ends, unless the sprite went meanwhile.
void RetireAfter(UIAnimation& tween, Decoration& sprite) {
    Ref<Decoration> held = sprite;
    tween.AddFinishedCallback([held](Node&) {
        if (held) held->Retire();
    });
}

// The pool of the slow rain's trail drops, shared by every slow drop under one parent.
struct TrailDropPool final : Component {
    std::unique_ptr<ObjectPool> pool;
};

// The free lanes of the diagonal streaks under one parent, for both sides.
struct StreakLaneState final : Component {
    // Tells lanes that are all taken from lanes not yet worked out, since both leave the lists
    // empty.
    bool made = false;
    std::vector<float> left, right;
};

}  // namespace

// --- Common ---

Vec2 Decoration::Area() const {
    const Node* parent = ParentRectT();
    // Without a parent the area is zero, so random points fall on the origin.
    return parent ? parent->size() : Vec2{0, 0};
}

float Decoration::Rand(float min, float max) {
    return world().random().Range(min, max);
}

Vec2 Decoration::RandomPointInside() {
    const Vec2 area = Area();
    return {Rand(-area.x / 2, area.x / 2), Rand(-area.y / 2, area.y / 2)};
}

// Old routines and tweens stop first, so none can overwrite the values set here. The centred
// anchors match the centre-based positions the decoration rules work with. Size and scale aren't
// reset; a sprite that changes them sets them itself in Spawned.
void Decoration::Prepare(float alpha) {
    StopAllRoutines();
    for (UIAnimation* tween : node().GetAll<UIAnimation>()) tween->Stop();
    node().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node().SetRotation(0);
    CG().SetAlpha(alpha);
}

void Decoration::Retire() {
    StopAllRoutines();
    for (UIAnimation* tween : node().GetAll<UIAnimation>()) tween->Stop();
    Die();
}

void Decoration::FadeOutAndRetire(float duration, float delay) {
    UIAnimation& fade = Set(UIAnimation::Alpha(CG(), 1, 0, duration), Style::Linear, nullptr, Loop::None, delay);
    RetireAfter(fade, *this);
    fade.Play();
}

// --- Dots and their lines ---

void DotImage::Spawned() {
    const Vec2 area = Area();
    Random& random = world().random();
    const auto [in, out] = PickEdges(random);
    const Vec2 from = EdgePoint(in, area, random), to = EdgePoint(out, area, random);
    Prepare(0);
    node().SetAnchoredPosition(from);
    FadeIn(fadeDuration);
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // A path of 600 at speed 100 takes 6 seconds; a speed of zero or less gives no travel time
    // instead of a division by zero.
    const float travel = speed > 0 ? distance / speed : 0;
    Set(UIAnimation::PositionX(node(), from.x, to.x, travel)).Play();
    UIAnimation& y = Set(UIAnimation::PositionY(node(), from.y, to.y, travel));
    // Both position tweens last equally long, so the vertical one alone carries the retirement,
    // which then happens once.
    RetireAfter(y, *this);
    y.Play();
    StartRoutine(Travel(to, travel));
}

Routine DotImage::Travel(Vec2, float travelTime) {
    // The fade-out is timed to end on arrival: a 6 second trip with a 1 second fade waits 5. A
    // trip shorter than the fade starts fading out at once.
    co_await Seconds(std::max(0.f, travelTime - fadeDuration));
    Set(UIAnimation::Alpha(CG(), 1, 0, fadeDuration)).Play();
}

void ConnectionSpawner::Spawn() {
    if (!spawnObjectPool) return;
    bool made = false;
    Node& object = spawnObjectPool->GetObject(&made);
    auto* sprite = object.Get<SpawnObject>();
    if (!sprite) return;
    // Only objects the pool has just made are recorded, so a reused dot keeps its one entry. The
    // entry's index is part of the key of its lines, so entries must not move.
    if (made) spawnedObjs_.push_back(*sprite);
    sprite->Spawned();
}

void ConnectionSpawner::LateUpdate() {
    if (!linePool_) {
        PoolTemplate make = [this](Node& line) {
            line.Stretch();
            if (uiLinePrefab) uiLinePrefab(line);
            line.SetAsFirstSibling();
        };
        linePool_ = std::make_unique<ObjectPool>(world(), make, 0, &node(), PoolBehaviour::GroupAlpha, "dot_line");
    }
    for (size_t i = 0; i < spawnedObjs_.size(); ++i) {
        SpawnObject* a = spawnedObjs_[i].get();
        // A dot that is gone is skipped rather than erased, as erasing would shift the indices
        // that activeUiLines_ uses as keys.
        if (!a) continue;
        // Starting at i + 1 visits each pair once with the lower index first: three dots give
        // (0,1), (0,2) and (1,2).
        for (size_t j = i + 1; j < spawnedObjs_.size(); ++j) {
            SpawnObject* b = spawnedObjs_[j].get();
            if (!b) continue;
            const Vec2 pa = a->node().anchoredPosition(), pb = b->node().anchoredPosition();
            const float distance = std::hypot(pb.x - pa.x, pb.y - pa.y);
            const auto key = std::make_pair(i, j);
            auto it = activeUiLines_.find(key);
            // Both dots' alphas go into the line's, so it fades with either end. A result of 0
            // still keeps the line; only an empty result gives it back to the pool.
            const auto alpha = LineAlpha(distance, dotLineThreshold1, dotLineThreshold2, a->CG().alpha, b->CG().alpha);
            if (!alpha) {
                if (it != activeUiLines_.end()) {
                    if (Node* line = it->second.get()) ObjectPool::ReturnObjectToPool(*line);
                    activeUiLines_.erase(it);
                }
                continue;
            }
            // An entry can outlive its line node. In that case a fresh line replaces the dead
            // reference under the same key.
            if (it == activeUiLines_.end() || !it->second) {
                Node& line = linePool_->GetObject();
                it = activeUiLines_.insert_or_assign(key, Ref<Node>(line)).first;
            }
            Node& line = *it->second;
            line.Get<CanvasGroup>()->SetAlpha(*alpha);
            if (UILine* graphic = line.Get<UILine>()) graphic->SetPoints({pa, pb});
        }
    }
}

// --- Bubbles ---

void BubbleImage::Spawned() {
    const Vec2 area = Area();
    const float s = Rand(minSize, maxSize);
    // The spawner has already placed the bubble, so its position is read before Prepare changes
    // the anchors and is written back afterwards.
    const Vec2 at = node().anchoredPosition();
    Prepare(1);
    node().SetAnchoredPosition(at);
    node().SetSize({s, s});
    const float f = maxSize > 0 ? std::clamp(s / maxSize, 0.f, 1.f) : 0.f;
    // Bigger bubbles rise faster when minDuration is the shorter: with durations 10 to 20, a
    // bubble of half the maximum size takes 20 + (10 - 20) * 0.5 = 15 seconds.
    const float rise = maxDuration + (minDuration - maxDuration) * f;
    UIAnimation& up = Set(UIAnimation::PositionY(node(), at.y, area.y / 2 + s, rise), Style::Linear, &floatAnimCurve);
    RetireAfter(up, *this);
    up.Play();
    // The sway reverses without end and has no callback of its own; it stops when the rise
    // finishes and Retire stops the tweens.
    Set(UIAnimation::PositionX(node(), at.x - s, at.x + s, 2), Style::Linear, &swayAnimCurve, Loop::Reverse).Play();
}

void BubbleSpawner::Spawn() {
    if (!spawnObjectPool) return;
    Random& random = world().random();
    const Vec2 area = node().size();
    const int count = BubbleGroupSize(random, minBubbleGroupSize, maxBubbleGroupSize);
    // The group starts two full offsets below the bottom edge, so no bubble's centre begins
    // inside: with height 400 and offset 30 the group is at -260 and its highest member at most at
    // -230.
    const Vec2 centre{random.Range(-area.x / 2, area.x / 2), -area.y / 2 - 2 * maxBubbleOffset};
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = RandomDirection(random).value_or(Vec2{0, 0});
        const float distance = random.Range(minBubbleOffset, maxBubbleOffset);
        Node& bubble = spawnObjectPool->GetObject();
        // Anchors come before the position, which is relative to them, and both before Spawned,
        // which reads the position as its starting point.
        bubble.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bubble.SetAnchoredPosition({centre.x + direction.x * distance, centre.y + direction.y * distance});
        if (auto* sprite = bubble.Get<SpawnObject>()) sprite->Spawned();
    }
}

// --- Circles ---

void CircleImage::Spawned() {
    Random& random = world().random();
    const Color from = Color::Lerp(color1, color2, random.Value());
    const Color to = Color::Lerp(color1, color2, random.Value());
    const float size = Rand(sizeRange), distance = Rand(speedRange), t = Rand(durationRange);
    Prepare(0);
    Graphic* graphic = node().Get<Graphic>();
    if (graphic) graphic->SetColor(from);
    node().SetSize({size, size});
    const Vec2 at = RandomPointInside();
    node().SetAnchoredPosition(at);
    FadeIn(t / 5);
    // With t = 5 the circle fades in for 1 second, tints for 5 and fades out for 1, so the move
    // lasts 6 to cover the tint and the fade-out. Without a direction it stays in place but still
    // runs its course.
    if (const auto direction = RandomDirection(random)) {
        Set(UIAnimation::PositionX(node(), at.x, at.x + direction->x * distance, t + t / 5)).Play();
        Set(UIAnimation::PositionY(node(), at.y, at.y + direction->y * distance, t + t / 5)).Play();
    }
    // With no graphic there is no tint to wait for, so the fade-out itself is delayed by t and
    // ends at the same moment.
    if (!graphic) return FadeOutAndRetire(t / 5, t);
    UIAnimation& tint = Set(UIAnimation::Color(*graphic, from, to, t));
    Ref<CircleImage> self = *this;
    tint.AddFinishedCallback([self, t](Node&) {
        if (self) self->FadeOutAndRetire(t / 5);
    });
    tint.Play();
}

// --- Clouds ---

void CloudImage::Spawned() {
    Prepare(0);
    if (Image* image = node().Get<Image>(); image && !cloudSprites.empty()) {
        image->SetSprite(cloudSprites[size_t(world().random().Range(0, int(cloudSprites.size())))]);
        image->SetNativeSize();
    }
    const Vec2 area = Area();
    const Vec2 at = RandomPointInside();
    node().SetAnchoredPosition(at);
    // Read only after the sprite is chosen, because SetNativeSize changes the width that both the
    // time and the end point depend on.
    const float w = node().size().x;
    const float time = CloudTime(at.x, area.x, w, Rand(minDuration, maxDuration));
    FadeIn(time / 3);
    UIAnimation& move = Set(UIAnimation::PositionX(node(), at.x, -(area.x + w) / 2, time));
    RetireAfter(move, *this);
    move.Play();
    // Its fade-out ends with the move; the alpha tween is free again once the fade-in is done.
    Ref<CloudImage> self = *this;
    // The cloud and the time are passed as parameters because a coroutine keeps copies of those,
    // while captures would go with the temporary lambda at the end of this statement. With a time
    // of 9 it waits 6 and fades over the last 3.
    StartRoutine([](Ref<CloudImage> cloud, float third) -> Routine {
        co_await Seconds(2 * third);
        if (cloud) Set(UIAnimation::Alpha(cloud->CG(), 1, 0, third)).Play();
    }(self, time / 3));
}

// --- Leaves ---

void LeafImage::Spawned() {
    Random& random = world().random();
    const float k = Rand(minScale, maxScale);
    Prepare(1);
    if (Image* picture = image ? image.get() : node().Get<Image>()) {
        if (!leafSprites.empty()) {
            picture->SetSprite(leafSprites[size_t(random.Range(0, int(leafSprites.size())))]);
            picture->SetNativeSize();
        }
    }
    node().SetScale(k);
    const float tilt = float(random.Range(0, 360));
    node().SetRotation(tilt);
    const Vec2 area = Area();
    const Vec2 own{node().size().x * k, node().size().y * k};
    // Keeps the leaf's width inside the parent. The max matters when the leaf is wider: with
    // parent 100 and leaf 120 both bounds become 10, so the range never turns upside down.
    const float x = Rand(-area.x / 2 + own.x / 2, std::max(-area.x / 2 + own.x / 2, area.x / 2 - own.x / 2));
    // Smaller leaves fall more slowly: a scale of 0.5 doubles the duration. The floor of 0.01
    // guards against dividing by zero.
    const float fall = fallDuration / std::max(0.01f, k);
    node().SetAnchoredPosition({x, area.y / 2 + own.y});
    UIAnimation& down = Set(UIAnimation::PositionY(node(), area.y / 2 + own.y, -area.y / 2 - own.y, fall));
    RetireAfter(down, *this);
    down.Play();
    Set(UIAnimation::PositionX(node(), x, x + Rand(0, fallOffset), fall)).Play();
    const float swing = rotationAmount / std::max(0.01f, k);
    Set(UIAnimation::RotationZ(node(), tilt + swing, tilt - swing, rotationDuration / std::max(0.01f, k)),
        Style::Linear, &rotationAnimCurve, Loop::Reverse)
        .Play();
}

// --- Snow ---

void SnowFlake::Spawned() {
    const Vec2 area = Area();
    const float s = Rand(minSize, maxSize);
    // The flake's share of the largest size sets both its fall time and its sway, so size, speed
    // and swing change together.
    const float f = maxSize > 0 ? std::clamp(s / maxSize, 0.f, 1.f) : 0.f;
    Prepare(1);
    node().SetSize({s, s});
    const float x = Rand(-area.x / 2, area.x / 2);
    node().SetAnchoredPosition({x, area.y / 2 + s});
    UIAnimation& down = Set(
        UIAnimation::PositionY(node(), area.y / 2 + s, -area.y / 2 - s, maxDuration + (minDuration - maxDuration) * f));
    RetireAfter(down, *this);
    down.Play();
    const float amount = minSwayAmount + (maxSwayAmount - minSwayAmount) * f;
    const float side = world().random().Range(0, 2) == 0 ? -1.f : 1.f;
    const float swayTime = Rand(minSwayDuration, maxSwayDuration);
    UIAnimation& sway = Set(UIAnimation::PositionX(node(), x - side * amount, x + side * amount, swayTime),
                            Style::Linear, &swayAnimCurve, Loop::Reverse);
    sway.Play();
    // Starts the sway at a random point of its run, so flakes spawned together don't swing in
    // step.
    sway.elapsedTime = Rand(0, swayTime);
}

// --- Stars ---

void StarImage::Spawned() {
    Prepare(0);
    const float size = Rand(minSize, maxSize);
    node().SetSize({size, size});
    node().SetScale(0);
    node().SetAnchoredPosition(RandomPointInside());
    StartRoutine(Twinkle(Rand(minDuration, maxDuration)));
}

// Grows and brightens for t, then reverses for t, so a star lives 2 * t seconds. Retire stops the
// sprite's routines, this one included, so it has to be the last step.
Routine StarImage::Twinkle(float t) {
    Set(UIAnimation::Alpha(CG(), 0, 1, t)).Play();
    Set(UIAnimation::ScaleX(node(), 0, 1, t)).Play();
    Set(UIAnimation::ScaleY(node(), 0, 1, t)).Play();
    co_await Seconds(t);
    Set(UIAnimation::Alpha(CG(), 1, 0, t)).Play();
    Set(UIAnimation::ScaleX(node(), 1, 0, t)).Play();
    Set(UIAnimation::ScaleY(node(), 1, 0, t)).Play();
    co_await Seconds(t);
    Retire();
}

// --- Rain ---

void RainDropFast::Spawned() {
    const Vec2 area = Area();
    Prepare(1);
    node().SetScale(Rand(minScale, maxScale));
    const float x = Rand(-area.x / 2, area.x / 2);
    node().SetAnchoredPosition({x, area.y / 2});
    UIAnimation& down = Set(UIAnimation::PositionY(node(), area.y / 2, -area.y / 2, Rand(minDuration, maxDuration)));
    RetireAfter(down, *this);
    down.Play();
}

void RainDropSlow::Spawned() {
    const Vec2 area = Area();
    const float size = Rand(minSize, maxSize);
    Prepare(1);
    node().SetSize({size, size});
    const float x = Rand(-area.x / 2, area.x / 2);
    node().SetAnchoredPosition({x, (area.y + size) / 2});
    UIAnimation& down =
        Set(UIAnimation::PositionY(node(), (area.y + size) / 2, -(area.y + size) / 2, Rand(minDuration, maxDuration)));
    Ref<RainDropSlow> self = *this;
    // The end of the fall only stops the dropping. The sprite itself retires later from Update,
    // once its trail has gone.
    down.AddFinishedCallback([self](Node&) {
        if (self) self->StopDropping();
    });
    down.Play();
    startDropping_ = true;
    waitForDrops_ = false;
    nextDropTimer_ = 0;
}

// Reached when the fall ends or when the drop has shrunk away, whichever is first; stopping the
// tweens ends a fall still under way.
void RainDropSlow::StopDropping() {
    startDropping_ = false;
    waitForDrops_ = true;
    for (UIAnimation* tween : node().GetAll<UIAnimation>()) tween->Stop();
}

void RainDropSlow::Update() {
    if (startDropping_) {
        const float shrink = shrinkRate * time().deltaTime;
        const Vec2 size = node().size();
        node().SetSize({std::max(0.f, size.x - shrink), std::max(0.f, size.y - shrink)});
        // Shrinking goes by frame time: a rate of 10 over 0.02 seconds takes off 0.2. The frame
        // that reaches the minimum leaves no further trail drop.
        if (node().size().x <= minShrinkSize) {
            StopDropping();
        } else if ((nextDropTimer_ += time().deltaTime) >= rainDropSpacing) {
            nextDropTimer_ = 0;
            LeaveDrop();
        }
    }
    // The count falls as trail drops finish fading, so the sprite stays until the last one is back
    // in the pool.
    if (waitForDrops_ && activeDrops_ == 0) {
        waitForDrops_ = false;
        Retire();
    }
}

void RainDropSlow::LeaveDrop() {
    Node* parent = ParentRectT();
    if (!parent) return;
    TrailDropPool* shared = parent->Get<TrailDropPool>();
    if (!shared) {
        shared = &parent->Add<TrailDropPool>();
        // The first slow drop under a parent makes the pool from its own rainDropPrefab, and later
        // ones there draw from the same pool.
        shared->pool =
            std::make_unique<ObjectPool>(world(), rainDropPrefab, 1, parent, PoolBehaviour::GroupAlpha, "trail_drop");
    }
    Node& drop = shared->pool->GetObject();
    drop.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    drop.SetAsFirstSibling();
    const Vec2 size = node().size();
    drop.SetSize({size.x * rainDropScaleDown, size.y * rainDropScaleDown});
    // Sides alternate from one trail drop to the next, with a random distance up to
    // rainDropOffset.
    const float shift = Rand(0, rainDropOffset) * (nextDropRight_ ? 1.f : -1.f);
    nextDropRight_ = !nextDropRight_;
    const Vec2 at = node().anchoredPosition();
    drop.SetAnchoredPosition({at.x + shift, at.y});
    ++activeDrops_;
    Graphic* graphic = drop.Get<Graphic>();
    // A trail drop can outlast the slow drop that left it. The token shows whether `this` still
    // exists: the trail drop returns to its pool either way, but the count is touched only while
    // the owner lives.
    std::weak_ptr<const void> life = LifeToken();
    auto gone = [this, life](Node& n) {
        ObjectPool::ReturnObjectToPool(n);
        if (!life.expired()) activeDrops_ = std::max(0, activeDrops_ - 1);
    };
    if (!graphic) {
        // With nothing to fade, the trail drop is returned at once, which also takes back the
        // count just added.
        gone(drop);
        return;
    }
    graphic->SetColor(rainDropColor);
    UIAnimation& fade =
        Set(UIAnimation::Color(*graphic, rainDropColor, colors::White.WithAlpha(0), rainDropFadeDuration),
            Style::Linear, nullptr, Loop::None, rainDropStayDuration);
    fade.AddFinishedCallback(gone);
    fade.Play();
}

void RainDropSlow::OnDestroy() {
    startDropping_ = waitForDrops_ = false;
}

// --- Streaks ---

void PhaseCircleImage::Spawned() {
    Node* parent = ParentRectT();
    if (!parent) return Retire();
    const Vec2 area = Area();
    StreakLaneState* lanes = parent->Get<StreakLaneState>();
    if (!lanes) lanes = &parent->Add<StreakLaneState>();
    // The first streak under a parent lays out the lanes for both sides from its own spacing and
    // offset and the area at that moment; later streaks only take and return them.
    if (!lanes->made) {
        lanes->made = true;
        lanes->left = StreakLanes(area.y, spacing, leftYOffset);
        lanes->right = StreakLanes(area.y, spacing, 0);
    }
    Prepare(1);
    isLeft_ = world().random().Range(0, 2) == 0;
    std::vector<float>& free = isLeft_ ? lanes->left : lanes->right;
    // With every lane on this side taken, the streak retires unseen. isMoving_ is false by then,
    // so FreeLane won't hand back a lane that was never taken.
    if (free.empty()) {
        isMoving_ = false;
        CG().SetAlpha(0);
        return Retire();
    }
    const size_t pick = size_t(world().random().Range(0, int(free.size())));
    startY_ = free[pick];
    // Taking the lane off the list keeps two streaks from running in it at once; FreeLane puts it
    // back.
    free.erase(free.begin() + long(pick));
    node().SetWidth(Rand(minWidth, maxWidth));
    node().SetRotation(isLeft_ ? 135.f : -45.f);
    node().SetAnchoredPosition({isLeft_ ? -area.x / 2 : area.x / 2, startY_});
    speed_ = Rand(minSpeed, maxSpeed);
    isMoving_ = true;
}

void PhaseCircleImage::FreeLane() {
    // isMoving_ also means that a lane is held. Clearing it makes a second call do nothing, so a
    // streak that finished and is destroyed later returns its lane only once.
    if (!isMoving_) return;
    isMoving_ = false;
    Node* parent = ParentRectT();
    if (StreakLaneState* lanes = parent ? parent->Get<StreakLaneState>() : nullptr)
        (isLeft_ ? lanes->left : lanes->right).push_back(startY_);
}

void PhaseCircleImage::Update() {
    if (!isMoving_) return;
    Node* parent = ParentRectT();
    if (!parent) return;
    constexpr float kDiagonal = 0.70710678f;
    // Scales each axis so the speed holds along the diagonal: 100 units a second move about 70.7
    // on x and on y.
    const float step = speed_ * time().deltaTime * kDiagonal;
    const Vec2 at = node().anchoredPosition();
    node().SetAnchoredPosition(isLeft_ ? Vec2{at.x + step, at.y - step} : Vec2{at.x - step, at.y + step});
    const Vec2 area = Area();
    // When there is a marker, its position in the parent's space decides whether the streak has
    // left; otherwise the sprite's own position does.
    const Vec2 end = endMarker ? Apply(parent->WorldToLocal(), endMarker->WorldPosition()) : node().anchoredPosition();
    const bool gone =
        isLeft_ ? (end.x > area.x / 2 || end.y < -area.y / 2) : (end.x < -area.x / 2 || end.y > area.y / 2);
    if (!gone) return;
    FreeLane();
    Retire();
}

void PhaseCircleImage::OnDestroy() {
    // Gives back the lane of a streak destroyed in mid-flight, which would otherwise stay taken
    // for the others.
    FreeLane();
}

// --- The changing background ---

void PhaseImage::Start() {
    Graphic* graphic = node().Get<Graphic>();
    if (!graphic || colors.empty()) return;
    index_ = world().random().Range(0, int(colors.size()));
    graphic->SetColor(colors[size_t(index_)]);
    if (colors.size() >= 2) StartRoutine(Phase());
}

Routine PhaseImage::Phase() {
    for (bool first = true;; first = false) {
        // startDelay lengthens the first wait only: with a stay of 5 and a delay of 2 the first
        // change comes after 7 seconds.
        co_await Seconds(stayDuration + (first ? startDelay : 0));
        // Looked up again after each wait, since the graphic may have been removed meanwhile; the
        // routine then ends.
        Graphic* graphic = node().Get<Graphic>();
        if (!graphic) co_return;
        const int next = NextColorIndex(world().random(), int(colors.size()), index_);
        Set(UIAnimation::Color(*graphic, graphic->color(), colors[size_t(next)], phaseDuration), Style::Linear,
            &animationCurve)
            .Play();
        index_ = next;
        // Waiting out the tween makes the next stay count from the finished colour: a stay of 5
        // and a phase of 1 give a change every 6 seconds.
        co_await Seconds(phaseDuration);
    }
}

}  // namespace zirra::wordblocks
