/*
 * Simulates particles in a pool whose first count_ entries are the living ones, in no lasting
 * order. A step ages and moves these first and emits afterwards, so new particles first move on
 * the next step. Stopping ends only the emission, and the living run out their lifetimes.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Object.h"

namespace velkrin {
namespace {

constexpr float kGravity = 9.81f;

uint32_t nextSeed() {
    static std::atomic<uint32_t> next{0x9e3779b9u};
    return next += 0x6d2b79f5u;
}

}  // namespace

void ParticleSystem::awake() {
    seed_ = nextSeed();
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::emit(int count) {
    if (pool_.size() != size_t(maxParticles)) pool_.resize(std::max(maxParticles, 0));
    if (cap_ == 0) cap_ = maxParticles;
    Mat4 pose = worldSpace ? object().transform().localToWorld() : Mat4(1.0f);
    for (int i = 0; i < count && count_ < cap_; ++i) spawn(pose);
}

// Xorshift needs a nonzero seed: until awake() sets one, each draw returns r.min. The low 24 bits
// fit a float exactly, and both ends of the range can occur.
float ParticleSystem::random(const Range& r) {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return r.min + (r.max - r.min) * float(seed_ & 0xffffffu) / float(0xffffff);
}

void ParticleSystem::spawn(const Mat4& pose) {
    // A direction within the cone around +Z, then the object's pose.
    float cosHalf = std::cos(math::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    // An even draw of z spreads directions evenly over the cone's cap instead of crowding its
    // axis; a cone angle of 60 gives z in 0.5..1.
    float z = random({cosHalf, 1.0f});
    float angle = random({0.0f, 6.2831853f});
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vec3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
    Vec3 offset = direction * random({0.0f, shapeRadius});
    Particle& p = pool_[size_t(count_++)];
    p.position = Vec3(pose * Vec4(offset, 1.0f));
    // Normalising after the pose keeps the object's scale out of the speed.
    p.velocity = glm::normalize(Mat3(pose) * direction) * random(speed);
    p.age = 0;
    p.lifetime = std::max(random(lifetime), 0.01f);
    p.size = random(size);
    p.spin = random({0.0f, 6.2831853f});
}

void ParticleSystem::simulate(float dt, float budget) {
    cap_ = std::max(1, int(float(maxParticles) * std::clamp(budget, 0.0f, 1.0f)));
    Vec3 fall{0, -kGravity * gravity * dt, 0};
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (int i = 0; i < count_;) {
        Particle& p = pool_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last living particle fills the gap, and i stays put so that it is stepped too.
            p = pool_[size_t(--count_)];
            continue;
        }
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
        if (!looping) {
            playing_ = false;
            return;
        }
        // Keeps the overshoot, so cycles do not drift: 1.02 of a 1 second cycle restarts at 0.02.
        // The floor avoids a division by zero.
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        emit(burstCount);
    }
    // Carries the fraction between steps: at rate 10 and dt 0.016 each step owes 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += emissionRate * dt;
    int due = int(emitDebt_);
    emitDebt_ -= float(due);
    emit(due);
}

}  // namespace velkrin
