#pragma once

// The animated decorations behind the word-blocks board: drifting dots joined by fading lines, rising bubbles,
// drifting circles and clouds, falling leaves, snow and rain, twinkling stars, diagonal streaks, and a background
// colour that slowly changes. Each sprite comes out of its spawner's pool, moves itself by tweens and goes back
// when it is done. Sizes and positions are in the spawner's units with the origin at its centre.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/draw/sprite.h"
#include "framework/pool/object_spawner.h"

namespace zirra {
class Image;
}

namespace zirra::wordblocks {

struct FloatRange {
    float min = 0, max = 0;
};

// What every decoration does: reads its parent's size, draws at random, and retires — its tweens and routines
// stopped — when it goes back to the pool.
class Decoration : public SpawnObject {
public:
    void Retire();

protected:
    Vec2 Area() const;
    float Rand(float min, float max);
    float Rand(FloatRange range) { return Rand(range.min, range.max); }
    Vec2 RandomPointInside();
    void Prepare(float alpha);
    // Fades out over `duration`, then retires.
    void FadeOutAndRetire(float duration, float delay = 0);
};

class DotImage final : public Decoration {
public:
    float speed = 80, fadeDuration = 1;
    void Spawned() override;

private:
    Routine Travel(Vec2 to, float travelTime);
};

class ConnectionSpawner final : public ObjectSpawner {
public:
    using ObjectSpawner::ObjectSpawner;
    float dotLineThreshold1 = 260, dotLineThreshold2 = 40;
    // Builds one line: a node with a `UILine`.
    PoolTemplate uiLinePrefab;
    void Spawn() override;
    size_t lineCount() const { return activeUiLines_.size(); }

protected:
    void LateUpdate() override;

private:
    std::vector<Ref<SpawnObject>> spawnedObjs_;
    std::map<std::pair<size_t, size_t>, Ref<Node>> activeUiLines_;
    std::unique_ptr<ObjectPool> linePool_;
};

class BubbleImage final : public Decoration {
public:
    float minSize = 30, maxSize = 90, minDuration = 6, maxDuration = 12;
    Curve floatAnimCurve, swayAnimCurve;
    void Spawned() override;
};

class BubbleSpawner final : public ObjectSpawner {
public:
    using ObjectSpawner::ObjectSpawner;
    int minBubbleGroupSize = 2, maxBubbleGroupSize = 5;
    float minBubbleOffset = 20, maxBubbleOffset = 80;
    void Spawn() override;
};

class CircleImage final : public Decoration {
public:
    Color color1 = colors::White, color2 = colors::White;
    FloatRange sizeRange{100, 300}, speedRange{50, 200}, durationRange{4, 8};
    void Spawned() override;
};

class CloudImage final : public Decoration {
public:
    // The pictures to choose from, each drawn at its own size.
    std::vector<Sprite> cloudSprites;
    float minDuration = 20, maxDuration = 40;
    void Spawned() override;
};

class LeafImage final : public Decoration {
public:
    Ref<Image> image;
    std::vector<Sprite> leafSprites;
    float minScale = 0.6f, maxScale = 1.2f;
    float rotationAmount = 30, rotationDuration = 1.5f;
    Curve rotationAnimCurve;
    float fallDuration = 10, fallOffset = 200;
    void Spawned() override;
};

class SnowFlake final : public Decoration {
public:
    float minSize = 12, maxSize = 40, minDuration = 8, maxDuration = 16;
    float minSwayAmount = 10, maxSwayAmount = 40, minSwayDuration = 1.5f, maxSwayDuration = 3;
    Curve swayAnimCurve;
    void Spawned() override;
};

class StarImage final : public Decoration {
public:
    float minSize = 16, maxSize = 48, minDuration = 1, maxDuration = 2.5f;
    void Spawned() override;

private:
    Routine Twinkle(float duration);
};

class RainDropFast final : public Decoration {
public:
    float minDuration = 0.6f, maxDuration = 1.2f, minScale = 0.6f, maxScale = 1.2f;
    void Spawned() override;
};

class RainDropSlow final : public Decoration {
public:
    float minSize = 20, maxSize = 40, minDuration = 4, maxDuration = 8;
    float shrinkRate = 3, minShrinkSize = 8;
    float rainDropStayDuration = 0.6f, rainDropFadeDuration = 0.8f, rainDropSpacing = 0.12f;
    float rainDropScaleDown = 0.6f, rainDropOffset = 6;
    // Builds one trail drop: a node with an `Image` in the drop's colour.
    PoolTemplate rainDropPrefab;
    Color rainDropColor = colors::White;
    void Spawned() override;
    int activeDrops() const { return activeDrops_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LeaveDrop();
    void StopDropping();
    int activeDrops_ = 0;
    bool startDropping_ = false, waitForDrops_ = false;
    float nextDropTimer_ = 0;
    bool nextDropRight_ = true;
};

class PhaseCircleImage final : public Decoration {
public:
    Ref<Node> endMarker;
    float minWidth = 200, maxWidth = 500, minSpeed = 150, maxSpeed = 300, spacing = 120, leftYOffset = 60;
    void Spawned() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FreeLane();
    bool isMoving_ = false, isLeft_ = false;
    float startY_ = 0, speed_ = 0;
};

// A background image whose colour moves from one of `colors` to another, for ever.
class PhaseImage final : public Component {
public:
    std::vector<Color> colors;
    float startDelay = 0, phaseDuration = 4, stayDuration = 2;
    Curve animationCurve;
    int shownIndex() const { return index_; }

protected:
    void Start() override;

private:
    Routine Phase();
    int index_ = -1;
};

}  // namespace zirra::wordblocks
