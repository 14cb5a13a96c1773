#pragma once

// A burst of small pictures drawn on a canvas: confetti that flies out and falls, or coins that spring out and
// then travel on a curve to a target node, calling back as each one arrives. Particles live in the node's space
// (canvas units); the graphic's colour tints them all.

#include <functional>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/geometry.h"
#include "engine/ui/graphic.h"
#include "platform/atlas.h"

namespace zirra {

struct ParticleSettings {
    int count = 30;
    // Ranges are (smallest, largest), drawn uniformly for each particle.
    Vec2 speed{300, 900};    // units per second at launch
    Vec2 angle{0, 360};      // direction of launch in degrees, anticlockwise from the right
    Vec2 spin{-360, 360};    // degrees per second
    Vec2 lifetime{1, 1.5f};  // seconds
    Vec2 width{14, 22};      // units
    Vec2 height{8, 14};      // units; a picture keeps `width` on both sides
    Vec2 spread{0, 0};       // half extents of the area particles start from
    Vec2 gravity{0, -1500};  // units per second squared
    float drag = 1.5f;       // share of the velocity lost per second
    bool fade = true;        // alpha falls to 0 over the last third of each life
    std::vector<Color> colors{colors::White};
    AtlasRegion picture;  // invalid: plain quads
    bool unscaledTime = false;

    // With a target the particles spring out over `burstTime`, then one after another, `stagger` seconds apart,
    // fly to the target's position on a curve over `flightTime` (each within `flightJitter` of it) and end there.
    Ref<Node> target;
    float burstTime = 0.35f;
    float flightTime = 0.6f;
    float flightJitter = 0.1f;
    float stagger = 0.05f;
    Ease flightEase = Ease::InQuad;
};

// Paper confetti in the game's colours, thrown upwards and drifting down.
ParticleSettings ConfettiBurst(int count = 60);
// `count` coins that spring out and fly to `target`.
ParticleSettings CoinsToTarget(Node& target, const AtlasRegion& coin, int count = 10, float size = 72);

class ParticleBurst : public Graphic {
public:
    ParticleBurst();

    ParticleSettings settings;

    // Sends out `settings.count` more particles from the node's position.
    void Play();
    void Play(const ParticleSettings& s) {
        settings = s;
        Play();
    }
    void Clear();
    size_t alive() const { return particles_.size(); }

    // Called with the particle's number in its burst as it reaches the target. With a `guard`, only while the
    // guard is alive.
    void OnArrive(std::function<void(int)> arrived, const Object* guard = nullptr);
    // Called once the last particle is gone.
    void OnFinished(std::function<void()> finished, const Object* guard = nullptr);

    void Populate(Mesh& mesh) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity, size;
        Vec2 launch, burstEnd, bend;  // for flights: start, end of the spring, the curve's sideways pull
        float rotation = 0, spin = 0;
        float age = 0, lifetime = 1;
        float departs = 0, flight = 0;  // for flights: age at which the flight starts, and its length
        Color color;
        int number = 0;
        Ref<Node> target;
        Ease ease = Ease::InQuad;
    };
    void Advance(Particle& p, float dt);

    std::vector<Particle> particles_;
    std::function<void(int)> arrived_;
    std::function<void()> finished_;
    Ref<const Object> arriveGuard_, finishGuard_;
    bool arriveGuarded_ = false, finishGuarded_ = false;
};

}  // namespace zirra
