/*
 * Simulates particles in a buffer of MaxParticles slots, with the live ones packed in the first
 * count_ slots. Enabling a system adds it to a shared list, sizes its buffer and emits its burst;
 * a frame hook then steps the listed systems, and disabling removes the system and clears it. Emit
 * fills slots after the live ones, and Simulate ages and moves particles and closes the gaps left
 * by expired ones.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"

namespace engine {

namespace {

struct Registry {
    std::vector<ParticleSystem*> active;
    std::size_t hook = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Steps the systems after the frame's systems and tweens; installed with the first active system.
void EnsureHook() {
    Registry& state = State();
    if (state.hook != 0) return;
    StaticReset::Register("engine.ParticleSystem", [] {
        Registry& s = State();
        if (s.hook != 0) FrameHost::Instance().RemoveHook(s.hook);
        s.hook = 0;
        s.active.clear();
    });
    state.hook = FrameHost::Instance().AddTweenHook([](float deltaTime, float) { ParticleSystem::StepAll(deltaTime); });
}

}  // namespace

// The particle buffer, live count and registration are not copied, since a copy must enter the
// active list by its own OnEnable. The random state is, so both draw the same sequence from here
// on.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      SpawnExtents(other.SpawnExtents),
      Direction(other.Direction),
      SpreadAngle(other.SpreadAngle),
      StartSpeedMin(other.StartSpeedMin),
      StartSpeedMax(other.StartSpeedMax),
      StartLifetimeMin(other.StartLifetimeMin),
      StartLifetimeMax(other.StartLifetimeMax),
      StartSizeMin(other.StartSizeMin),
      StartSizeMax(other.StartSizeMax),
      AngularSpeedMax(other.AngularSpeedMax),
      Gravity(other.Gravity),
      Drag(other.Drag),
      Colors(other.Colors),
      FadeOutFraction(other.FadeOutFraction),
      LocalSpace(other.LocalSpace),
      MaxParticles(other.MaxParticles),
      BurstCount(other.BurstCount),
      SortingOrder(other.SortingOrder),
      random_(other.random_) {}

const std::vector<ParticleSystem*>& ParticleSystem::activeSystems() { return State().active; }

void ParticleSystem::StepAll(float deltaTime) {
    // A system stepped here never changes the list (only activation does), so plain indexing is safe.
    const std::vector<ParticleSystem*>& active = State().active;
    for (std::size_t i = 0; i < active.size(); ++i) active[i]->Simulate(deltaTime);
}

void ParticleSystem::OnEnable() {
    EnsureHook();
    if (!registered_) {
        State().active.push_back(this);
        registered_ = true;
    }
    // Emit also does this, but with BurstCount 0 the buffer would otherwise not be sized here.
    Reserve();
    if (BurstCount > 0) Emit(BurstCount);
}

void ParticleSystem::OnDisable() {
    Unregister();
    Clear();
}

void ParticleSystem::OnDestroy() { Unregister(); }

void ParticleSystem::Unregister() {
    // Disabling and then destroying a system comes here twice; the flag makes the second call do
    // nothing.
    if (!registered_) return;
    registered_ = false;
    auto& active = State().active;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void ParticleSystem::Reserve() {
    const std::size_t size = static_cast<std::size_t>(std::max(0, MaxParticles));
    if (buffer_.size() != size) buffer_.resize(size);
    // Lowering MaxParticles from 50 to 20 with 30 live drops the last 10. The count must never
    // pass the buffer size, as Emit relies on the room left not being negative.
    count_ = std::min(count_, static_cast<int>(size));
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, repeatable per seed, and enough for scattering particles.
    random_ ^= random_ << 13;
    // The state must not be zero, because these steps would keep it at zero for good.
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result is at
    // least 0 and below 1.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    Reserve();
    const Vector3 direction = Direction.sqrMagnitude() > 0 ? Direction.normalized() : Vector3(0, 1, 0);
    // Two axes across the direction, to tilt it within the spread cone.
    const Vector3 helper = std::abs(direction.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    // The helper is never nearly parallel to the direction, which would make this cross product
    // too short to normalize. A direction of (0, 1, 0) takes the x axis.
    const Vector3 across1 = Vector3::Cross(direction, helper).normalized();
    const Vector3 across2 = Vector3::Cross(direction, across1);
    // The radius of the cone one unit along the direction: 45 degrees gives 1. The clamp stays
    // clear of 90, where the tangent grows without bound.
    const float spread = std::tan(std::clamp(SpreadAngle, 0.0f, 89.0f) * 3.14159265f / 180.0f);
    const int room = static_cast<int>(buffer_.size()) - count_;
    // Particles that don't fit are dropped: with 100 slots and 90 live, Emit(30) adds 10. A
    // negative count adds none.
    const int emitted = std::clamp(count, 0, room);
    Vector3 origin;
    Quaternion rotation = Quaternion::identity();
    // In world space the transform is applied once, at birth, so later moves of the object leave
    // its particles behind. In local space WorldPosition applies it at each reading.
    if (!LocalSpace) {
        origin = transform().position();
        rotation = transform().rotation();
    }
    for (int i = 0; i < emitted; ++i) {
        Particle& p = buffer_[static_cast<std::size_t>(count_++)];
        const Vector3 offset(Range(-SpawnExtents.x, SpawnExtents.x), Range(-SpawnExtents.y, SpawnExtents.y),
                             Range(-SpawnExtents.z, SpawnExtents.z));
        const float angle = Range(0.0f, 6.2831853f);
        // The square root spreads headings evenly over the cone's disc: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        const float tilt = spread * std::sqrt(Random01());
        Vector3 heading = (direction + across1 * (std::cos(angle) * tilt) + across2 * (std::sin(angle) * tilt));
        // Normalizing first keeps tilted particles from being faster than straight ones.
        heading = heading.normalized() * Range(StartSpeedMin, StartSpeedMax);
        p.position = LocalSpace ? offset : origin + rotation * offset;
        p.velocity = LocalSpace ? heading : rotation * heading;
        p.color = Colors.empty()
                      ? Color::white()
                      : Colors[std::min(Colors.size() - 1,
                                        static_cast<std::size_t>(Random01() * static_cast<float>(Colors.size())))];
        p.size = Range(StartSizeMin, StartSizeMax);
        p.rotation = Range(0.0f, 360.0f);
        p.angularVelocity = Range(-AngularSpeedMax, AngularSpeedMax);
        // Keeps the lifetime above zero even when the range yields zero or less.
        p.lifetime = std::max(1e-3f, Range(StartLifetimeMin, StartLifetimeMax));
        p.age = 0;
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0 || count_ == 0) return;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 makes a long step stop the
    // particle instead of reversing it.
    const float keep = Drag > 0 ? std::max(0.0f, 1.0f - Drag * deltaTime) : 1.0f;
    int live = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = buffer_[static_cast<std::size_t>(i)];
        p.age += deltaTime;
        if (p.age >= p.lifetime) continue;
        // Velocity changes before position, so gravity already acts on this step's movement.
        p.velocity = (p.velocity + Gravity * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        // The write index never passes the read index, so no unread particle is overwritten and
        // order is kept. If the second of three expires, the third moves to slot 1 and the count
        // becomes 2.
        buffer_[static_cast<std::size_t>(live++)] = p;
    }
    count_ = live;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (!LocalSpace) return particle.position;
    const Transform& t = transform();
    // Scale comes first, then rotation, then translation, so the offset is scaled along the
    // object's own axes.
    return t.position() + t.rotation() * Vector3::Scale(t.lossyScale(), particle.position);
}

}  // namespace engine
