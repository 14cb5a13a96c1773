/*
 * Play rolls the random values of each particle once, Update ages and moves them and reports
 * arrivals, and Populate turns those left into quads. A particle launched with a live target has a
 * flight above 0, and that number, not the target, marks it as a flyer for the rest of its life.
 * Gravity, drag, burst time, fade and picture are read from the settings on every pass, so
 * changing them also affects particles already in the air.
 */
#include "engine/anim/particle_burst.h"

#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace zirra {
namespace {

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

}  // namespace

ParticleSettings ConfettiBurst(int count) {
    ParticleSettings s;
    s.count = count;
    s.speed = {700, 1500};
    s.angle = {50, 130};
    s.spin = {-540, 540};
    s.lifetime = {1.4f, 2.2f};
    s.spread = {40, 10};
    s.gravity = {0, -1300};
    s.drag = 1.8f;
    // Violet, pink, green, gold, blue.
    s.colors = {Color::Hex(0x6B3FE0), Color::Hex(0xF0559B), Color::Hex(0x3FBF5A), Color::Hex(0xFFC533),
                Color::Hex(0x2FA8F0)};
    return s;
}

ParticleSettings CoinsToTarget(Node& target, const AtlasRegion& coin, int count, float size) {
    ParticleSettings s;
    s.count = count;
    s.speed = {250, 450};
    s.spin = {0, 0};
    s.width = {size, size};
    s.height = {size, size};
    s.gravity = {0, 0};
    s.drag = 0;
    s.fade = false;
    s.picture = coin;
    s.target = Ref<Node>(target);
    return s;
}

ParticleBurst::ParticleBurst() {
    SetRaycastTarget(false);
}

void ParticleBurst::OnArrive(std::function<void(int)> arrived, const Object* guard) {
    arrived_ = std::move(arrived);
    arriveGuard_ = Ref<const Object>(guard);
    // Kept apart from the reference, which is empty both when no guard was given and when the
    // guard has died.
    arriveGuarded_ = guard != nullptr;
}

void ParticleBurst::OnFinished(std::function<void()> finished, const Object* guard) {
    finished_ = std::move(finished);
    finishGuard_ = Ref<const Object>(guard);
    finishGuarded_ = guard != nullptr;
}

void ParticleBurst::Play() {
    Random& random = world().random();
    const ParticleSettings& s = settings;
    auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    for (int i = 0; i < s.count; ++i) {
        Particle p;
        p.number = i;
        p.position = {pick({-s.spread.x, s.spread.x}), pick({-s.spread.y, s.spread.y})};
        const float angle = Radians(pick(s.angle));
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(s.speed);
        p.spin = pick(s.spin);
        // A spin range of zero width starts unrotated, which keeps coins upright.
        p.rotation = s.spin.x == s.spin.y ? 0 : random.Range(0.f, 360.f);
        const float w = pick(s.width);
        p.size = s.picture.valid() ? Vec2{w, w} : Vec2{w, pick(s.height)};
        p.color = s.colors.empty() ? colors::White : s.colors[size_t(random.Range(0, int(s.colors.size())))];
        // The floor keeps the division by lifetime in Populate away from zero.
        p.lifetime = std::max(0.01f, pick(s.lifetime));
        if (s.target) {
            p.target = s.target;
            p.launch = p.position;
            p.burstEnd = p.position + p.velocity * s.burstTime;
            // With the default times, particle 3 departs at 0.35 + 3 * 0.05 = 0.5 s; a flight of
            // 0.6 s makes its lifetime 1.1 s, replacing the one drawn above.
            p.departs = s.burstTime + s.stagger * i;
            p.flight = std::max(0.01f, s.flightTime + random.Range(-s.flightJitter, s.flightJitter));
            p.lifetime = p.departs + p.flight;
            // The curve bows to one side by up to a third of the way.
            p.bend = Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
            p.ease = s.flightEase;
        }
        particles_.push_back(p);
    }
    SetVerticesDirty();
    world().KeepAwake();
}

void ParticleBurst::Clear() {
    particles_.clear();
    SetVerticesDirty();
}

void ParticleBurst::Advance(Particle& p, float dt) {
    p.age += dt;
    p.rotation += p.spin * dt;
    // A flyer whose target has died does not fall: its goal becomes its own burst end, so it waits
    // there until its time is up and still counts as arrived.
    if (!p.target && p.flight == 0) {
        p.velocity += settings.gravity * dt;
        // Clamped so that a long frame stops the particle instead of reversing it: drag 1.8 over
        // 0.6 s would give a factor of -0.08.
        p.velocity *= std::max(0.f, 1 - settings.drag * dt);
        p.position += p.velocity * dt;
        return;
    }
    if (p.age < p.departs) {
        // Reaches 1 after the burst time, so a particle with a later departure rests at its burst
        // end.
        const float t = std::min(1.f, p.age / std::max(1e-4f, settings.burstTime));
        p.position = p.launch + (p.burstEnd - p.launch) * Eased(Ease::OutCubic, t);
        return;
    }
    // Worked out anew on each step, so the flight follows a target or node that moves.
    const Vec2 goal = p.target ? Apply(node().WorldToLocal(), p.target->WorldPosition()) : p.burstEnd;
    const Vec2 way = goal - p.burstEnd;
    // The control point is the midpoint pushed at right angles to the way: for a way of (300, 0)
    // and a bend of 1 it moves by (0, 100).
    const Vec2 control = (p.burstEnd + goal) * 0.5f + Vec2{-way.y, way.x} * (p.bend.x / 3);
    const float t = std::min(1.f, (p.age - p.departs) / p.flight);
    p.position = Bezier(p.burstEnd, control, goal, Eased(p.ease, t));
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = settings.unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // An arrival handler may destroy this component, so the loop below checks this reference
    // before touching members again.
    Ref<ParticleBurst> self(this);
    std::vector<int> arrivals;
    for (Particle& p : particles_) {
        Advance(p, dt);
        // Only noted here, because a handler may call Play or Clear and change the list being
        // walked.
        if (p.age >= p.lifetime && p.flight > 0) arrivals.push_back(p.number);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    SetVerticesDirty();
    world().KeepAwake();
    for (int number : arrivals) {
        if (arrived_ && (!arriveGuarded_ || arriveGuard_)) arrived_(number);
        if (!self) return;
    }
    // Reached only if there were particles when the update began, so an idle burst does not report
    // again. An arrival handler that calls Play holds the report back until the new particles are
    // gone too.
    if (particles_.empty() && finished_ && (!finishGuarded_ || finishGuard_)) finished_();
}

void ParticleBurst::Populate(Mesh& mesh) {
    const AtlasRegion& picture = settings.picture;
    mesh.SetTexture(picture.valid() ? picture.page : -1);
    const Vec2 uvs[4] = {
        {picture.u0, picture.v1}, {picture.u0, picture.v0}, {picture.u1, picture.v0}, {picture.u1, picture.v1}};
    for (const Particle& p : particles_) {
        float alpha = 1;
        // With a lifetime of 1.5 s, an age of 1.25 s gives 3 * (1 - 0.833) = 0.5; up to 1 s the
        // clamp holds it at 1.
        if (settings.fade && p.flight == 0) alpha = std::clamp(3 * (1 - p.age / p.lifetime), 0.f, 1.f);
        const float r = Radians(p.rotation);
        const Vec2 ax = Vec2{std::cos(r), std::sin(r)} * (p.size.x / 2);
        const Vec2 ay = Vec2{-std::sin(r), std::cos(r)} * (p.size.y / 2);
        const Vec2 corners[4] = {p.position - ax - ay, p.position - ax + ay, p.position + ax + ay,
                                 p.position + ax - ay};
        Color c = p.color * color();
        c.a *= alpha;
        mesh.AddQuad(corners, uvs, c);
    }
}

}  // namespace zirra
