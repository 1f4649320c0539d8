#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace velkrin {

/// Particles simulated on the CPU and drawn as camera-facing squares with its material
/// (additive or alpha blended). It emits along its object's forward within a cone, at a
/// rate while playing and in bursts; colour and size change over each particle's life.
class ParticleSystem : public RenderComponent {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float spin;
    };
    struct Range {
        float min, max;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;       // seconds of one cycle; a burst starts each cycle
    float emissionRate = 10;  // particles per second while playing
    int burstCount = 0;
    Range lifetime{1, 1};
    Range speed{1, 2};
    Range size{0.2f, 0.4f};
    float sizeAtEnd = 1;  // size multiplier at the end of a particle's life
    Color colorAtStart = Color::white();
    Color colorAtEnd{1, 1, 1, 0};
    float gravity = 0;       // multiple of the world's gravity (negative rises)
    float drag = 0;          // share of the speed lost per second
    float coneAngle = 25;    // half angle around forward; 180 emits in every direction
    float shapeRadius = 0;   // emit from a sphere of this radius
    bool worldSpace = true;  // particles stay where emitted when the object moves
    int maxParticles = 100;
    std::shared_ptr<Material> material;

    void awake() override;
    void play();
    /// Stops emitting; the living particles fade out unless `clearParticles`.
    void stop(bool clearParticles = false);
    void emit(int count);
    void clear() { count_ = 0; }
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return count_; }
    /// The living particles (positions in world space, or local when !worldSpace).
    const Particle* particles() const { return pool_.data(); }

    /// Advances by `dt` seconds; `budget` (0..1, from the quality level) scales the cap.
    void simulate(float dt, float budget);

private:
    void spawn(const Mat4& pose);
    float random(const Range& r);
    std::vector<Particle> pool_;
    int count_ = 0;
    int cap_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    uint32_t seed_ = 0;
};

}  // namespace velkrin
