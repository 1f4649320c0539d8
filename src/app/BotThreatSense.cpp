#include "app/BotThreatSense.h"

#include <algorithm>

#include "enemies/Hostage.h"
#include "enemies/Suicide.h"
#include "platform/core/Engine.h"

namespace velkrin::botThreats {

namespace {
// A kneeling hostage's body, from its feet: the middle of the torso and the top of the head.
constexpr float kBodyLow = 0.4f;
constexpr float kBodyHigh = 1.3f;

/// The least distance between the ray from `eye` through `aim` and the vertical segment
/// through `feet` from kBodyLow to kBodyHigh, approximated at a few heights. Only the part of
/// the ray ahead of the eye counts: a shot that misses its target carries on past it.
float clearance(const Vec3& eye, const Vec3& aim, const Vec3& feet) {
    Vec3 way = aim - eye;
    float length = glm::length(way);
    if (length < 1e-4f) return glm::distance(eye, feet);
    way /= length;
    float least = 1e9f;
    for (float h = kBodyLow; h <= kBodyHigh + 1e-3f; h += 0.3f) {
        Vec3 p = feet + Vec3(0, h, 0);
        float t = std::max(0.0f, glm::dot(p - eye, way));
        least = std::min(least, glm::distance(eye + t * way, p));
    }
    return least;
}
}  // namespace

bool isBomber(const Object& o) {
    return o.getComponent<Suicide>() != nullptr;
}

bool bomberAlive(const Object& o) {
    auto* bomber = o.getComponent<Suicide>();
    return bomber && !bomber->isDead;
}

const Sighting* urgentBomber(const std::vector<Sighting>& enemies) {
    const Sighting* nearest = nullptr;
    for (const Sighting& s : enemies)
        if (s.visible && s.distance <= kUrgentRange && isBomber(*s.body) &&
            (!nearest || s.distance < nearest->distance))
            nearest = &s;
    return nearest;
}

bool hostageInLineOfFire(Engine& engine, const Vec3& eye, const Vec3& aim) {
    const Scene* scene = engine.scenes().active();
    if (!scene) return false;
    for (auto& o : scene->objects()) {
        auto* hostage = o->getComponent<Hostage>();
        if (!hostage || hostage->isDead || !o->activeInHierarchy()) continue;
        if (clearance(eye, aim, o->transform().position()) < kHostageClearance) return true;
    }
    return false;
}

}  // namespace velkrin::botThreats
