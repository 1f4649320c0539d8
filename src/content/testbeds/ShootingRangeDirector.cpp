/*
 * A timer in the frame update allows one search at a time. The search walks the objects tagged
 * "Flesh", skips those not named "Head" or no longer alive, and casts a ray from this object's
 * position. Damage goes to whatever body part the ray meets first, so a nearer figure can take a
 * shot aimed at one behind it.
 */
#include "content/testbeds/ShootingRangeDirector.h"

#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/HeadShoot.h"
#include "enemies/LocationDamage.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {
}

void ShootingRangeDirector::update() {
    double now = engine().time().time;
    // A negative time means the clock has not started. With the defaults, a first update at 10.0
    // allows a search at 10.6.
    if (nextShot_ < 0) nextShot_ = now + firstShot;
    if (now < nextShot_) return;
    // Counted from now, so a slow frame causes no burst of late shots. The wait applies even if
    // the search finds no target.
    nextShot_ = now + interval;
    shootNextHead();
}

bool ShootingRangeDirector::shootNextHead() {
    auto* world = engine().service<PhysicsWorld>();
    for (Object* head : engine().findObjectsWithTag("Flesh")) {
        if (head->name() != "Head") continue;
        auto* zone = head->getComponent<LocationDamage>();
        auto* skull = head->getComponent<HeadShoot>();
        bool alive = (zone && zone->AIComponent && zone->AIComponent->enabled() &&
                      zone->AIComponent->object().name() != "Deadbody") ||
                     (skull && !head->getComponentInParent<AI_For_Zombie>()->Is_zombie_kill);
        if (!alive) continue;
        Vec3 from = transform().position();
        Vec3 aim = head->transform().position() + Vec3(0, 0.12f, 0) - from;
        auto hit = world->raycast(from, aim, 200, layers::bit(layers::kBodyPart));
        if (!hit || !hit->object) continue;
        ++shotsFired;
        Vec3 dir = glm::normalize(aim);
        if (auto* struck = hit->object->getComponent<LocationDamage>())
            struck->ApplyDamage(damage, dir, from, &object(), true, false);
        else if (auto* struckHead = hit->object->getComponent<HeadShoot>())
            struckHead->HeadShotf(damage);
        else if (auto* body = hit->object->getComponent<AI_For_Zombie>())
            body->ApplyDemange(damage);
        return true;
    }
    return false;
}

}  // namespace velkrin::content
