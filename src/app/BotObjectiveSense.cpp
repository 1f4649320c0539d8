/*
 * Turns the active scene's mines, computers, bombs and damage zones into one job at a time for the
 * bot. Both queries call survey() first, which refills the cached lists at most once a second.
 * next() then tests each entry's state again, because a mine may have gone off or a bomb been
 * defused since the last look. hazard() gives a point outside the zone the eye is in, and next()
 * gives the nearest job.
 */
#include "app/BotObjectiveSense.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenery/ComputerDestroy.h"
#include "scenery/DamageZone.h"
#include "scenery/MineExplosion.h"
#include "scenery/TimeBomb.h"
#include "state/GameLayers.h"

namespace velkrin {

namespace {
constexpr double kSurveyEvery = 1.0;  // seconds between looks over the scene
constexpr float kSeesMinesWithin = 22;
constexpr float kMineSafeDistance = 4;  // nearer than this a shot mine would hurt
constexpr float kShootsComputersWithin = 25;
constexpr float kDefusesWithin = 2.8f;  // metres from the bomb where it stands to look
constexpr float kHazardMargin = 1.5f;   // metres beyond a hazard's edge it steps out to
// These offsets are added to an object's world position, so its rotation does not move the aim
// point.
const Vec3 kBombCentre{0, 0.2f, 0};
const Vec3 kScreenCentre{0, 1.05f, 0};
const Vec3 kMineLight{0, 0.08f, 0};

// An objective with no marker counts as off the map, so survey() leaves it out.
bool onMap(const Object& objective) {
    auto* dot = objective.getComponentInChildren<MinimapMarker>(true);
    return dot && !dot->hidden();
}
}  // namespace

// Clearing `surveyed_` makes the next survey() of a scene run at once, whatever `surveyedAt_`
// says.
void BotObjectiveSense::forget() {
    surveyed_ = nullptr;
    bombs_.clear();
    computers_.clear();
    mines_.clear();
    hazards_.clear();
}

void BotObjectiveSense::survey() {
    const Scene* scene = engine_.scenes().active();
    double now = engine_.time().time;
    // Looked over at 10.0, the scene is left alone at 10.6 and read again at 11.0; a change of
    // scene does not wait for the clock.
    if (scene == surveyed_ && now - surveyedAt_ < kSurveyEvery) return;
    forget();
    surveyed_ = scene;
    surveyedAt_ = now;
    if (!scene) return;
    for (auto& o : scene->objects()) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        if (auto* bomb = o->getComponent<TimeBomb>(); bomb && !bomb->IsDifuseBump && onMap(*o))
            bombs_.emplace_back(o.get());
        if (auto* pc = o->getComponent<ComputerDestroy>(); pc && !pc->Firecomplete && onMap(*o))
            computers_.emplace_back(o.get());
        // Mines need no dot on the map; next() asks for plain sight of them instead.
        if (auto* mine = o->getComponent<MineExplosion>(); mine && !mine->isRadiusCollider)
            mines_.emplace_back(o.get());
        if (o->getComponent<DamageZone>()) hazards_.emplace_back(o.get());
    }
}

bool BotObjectiveSense::inPlainView(const Vec3& eye, const Vec3& point,
                                    const Object& target) const {
    auto* physics = engine_.service<PhysicsWorld>();
    Vec3 way = point - eye;
    float length = glm::length(way);
    // At almost no distance there is no direction to divide out.
    if (length < 1e-3f) return true;
    auto hit = physics->raycast(eye, way / length, length + 0.5f, layers::kBulletMask,
                                QueryTriggers::Ignore);
    return hit && (hit->object == &target || hit->object->parent() == &target);
}

std::optional<BotObjectiveSense::Job> BotObjectiveSense::hazard(const Vec3& eye) {
    survey();
    for (const Ref<Object>& zone : hazards_) {
        if (!zone) continue;
        auto* box = zone->getComponent<BoxCollider>();
        if (!box) continue;
        Aabb bounds = box->bounds();
        // Height is left out, so a zone lower than the eye still counts.
        bool inside = eye.x > bounds.min.x && eye.x < bounds.max.x && eye.z > bounds.min.z &&
                      eye.z < bounds.max.z;
        if (!inside) continue;
        Vec3 centre = bounds.center();
        Vec3 away = eye - centre;
        away.y = 0;
        // At the very centre there is no way out to prefer, and normalizing a zero vector would
        // give no usable direction.
        if (glm::length(away) < 1e-3f) away = {1, 0, 0};
        Vec3 half = bounds.extents();
        // Half the box's diagonal clears it in any direction: half sizes of 3 and 4 m give 5 + 1.5
        // = 6.5 m from the centre.
        float reach = glm::length(Vec2(half.x, half.z)) + kHazardMargin;
        return Job{Job::Kind::Leave, centre + glm::normalize(away) * reach, zone.get(), 0};
    }
    return std::nullopt;
}

std::optional<BotObjectiveSense::Job> BotObjectiveSense::next(const Vec3& eye) {
    survey();
    std::optional<Job> best;
    // On equal distances the job considered first stays: mines, then computers, then bombs.
    auto consider = [&](Job job) {
        if (!best || job.distance < best->distance) best = job;
    };
    for (const Ref<Object>& mine : mines_) {
        if (!mine || mine->getComponent<MineExplosion>()->detonated) continue;
        Vec3 at = mine->transform().position() + kMineLight;
        float d = glm::distance(at, eye);
        // A mine too near, too far or hidden yields no job, whereas computers and bombs become a
        // walk.
        if (d > kMineSafeDistance && d < kSeesMinesWithin && inPlainView(eye, at, *mine))
            consider({Job::Kind::Shoot, at, mine.get(), d});
    }
    for (const Ref<Object>& pc : computers_) {
        if (!pc || pc->getComponent<ComputerDestroy>()->Firecomplete) continue;
        Vec3 at = pc->transform().position() + kScreenCentre;
        float d = glm::distance(at, eye);
        // The distance is tested first, so no ray is cast for a far computer.
        bool inSight = d < kShootsComputersWithin && inPlainView(eye, at, *pc);
        consider({inSight ? Job::Kind::Shoot : Job::Kind::WalkTo, at, pc.get(), d});
    }
    for (const Ref<Object>& bomb : bombs_) {
        if (!bomb || bomb->getComponent<TimeBomb>()->IsDifuseBump) continue;
        Vec3 at = bomb->transform().position() + kBombCentre;
        float d = math::groundDistance(at, eye);
        bool near = d < kDefusesWithin && inPlainView(eye, at, *bomb);
        consider({near ? Job::Kind::LookAt : Job::Kind::WalkTo, at, bomb.get(), d});
    }
    return best;
}

}  // namespace velkrin
