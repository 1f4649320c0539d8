/*
 * Adds flame and smoke particle emitters as children of an object. The size argument scales
 * emission rate, speed, particle size and particle limit together, while lifetimes stay fixed.
 */
#include "content/art/FireEffects.h"

#include "content/art/ArtKit.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace velkrin::art {

ParticleSystem* addFlames(Object& parent, ArtKit& kit, float size) {
    auto* ps = parent.engine().createObject("Flames", &parent)->addComponent<ParticleSystem>();
    ps->transform().setLocalEulerAngles({-90, 0, 0});  // emit upwards
    ps->material = kit.material("fire");
    ps->emissionRate = 40 * size;
    ps->lifetime = {0.4f, 0.8f};
    ps->speed = {0.8f * size, 1.8f * size};
    ps->size = {0.35f * size, 0.6f * size};
    ps->sizeAtEnd = 0.3f;
    ps->colorAtStart = {1.0f, 0.8f, 0.4f, 0.9f};
    // Alpha falls to zero, so flames fade out instead of vanishing abruptly.
    ps->colorAtEnd = {0.9f, 0.2f, 0.05f, 0};
    ps->coneAngle = 18;
    ps->shapeRadius = 0.25f * size;
    // Leaves headroom: at size 1, 40 particles a second living up to 0.8 s make about 32 at once.
    ps->maxParticles = static_cast<int>(60 * size);
    return ps;
}

ParticleSystem* addSmoke(Object& parent, ArtKit& kit, float size) {
    Object* o = parent.engine().createObject("Smoke", &parent);
    // Starts above the parent's origin, 0.6 up at size 1, so the smoke rises from the upper part
    // of the flames.
    o->transform().setLocalPosition({0, 0.6f * size, 0});
    o->transform().setLocalEulerAngles({-90, 0, 0});
    auto* ps = o->addComponent<ParticleSystem>();
    ps->material = kit.material("smoke");
    ps->emissionRate = 8 * size;
    ps->lifetime = {2.5f, 4.0f};
    ps->speed = {0.8f * size, 1.4f * size};
    ps->size = {0.6f * size, 1.0f * size};
    ps->sizeAtEnd = 3.5f;
    ps->colorAtStart = {0.4f, 0.38f, 0.36f, 0.55f};
    ps->colorAtEnd = {0.6f, 0.6f, 0.6f, 0};
    ps->coneAngle = 12;
    ps->drag = 0.2f;
    ps->maxParticles = static_cast<int>(40 * size);
    return ps;
}

}  // namespace velkrin::art
