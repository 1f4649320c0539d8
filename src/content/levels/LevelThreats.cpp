/*
 * Turns the scripted threats of a level template into objects in the scene. For each threat,
 * buildThreats instantiates the template under its group's object, applies the level's name and
 * tag, then passes the object to configure, which sets the fields its kind uses on the matching
 * component. Positions that a component takes as objects become marker objects on the way. A
 * threat whose template yields nothing is logged and passed over, and the rest are still built.
 */
#include "content/levels/LevelThreats.h"

#include "content/prefabs/ThreatPrefabs.h"
#include "enemies/CarMovement.h"
#include "enemies/Hostage.h"
#include "enemies/ZombieController.h"
#include "enemies/ZombieInstantiate.h"
#include "enemies/snowman.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin::content {

namespace {

Object* marker(Engine& e, const std::string& name, const Vec3& at, Object* parent) {
    Object* o = e.createObject(name, parent);
    o->transform().setPosition(at);
    return o;
}

void configure(Engine& e, Object& o, const LevelTemplate::Threat& t, Object* parent) {
    const std::string& kind = t.placement.templateName;
    if (kind == kZombieCar) {
        auto* car = o.getComponent<CarMovement>();
        // The first point is the crash and the second the resting place, so a car needs at least
        // two. A car named Taxi gets the markers TaxiCrash and TaxiStop.
        car->P1 = marker(e, o.name() + "Crash", t.points[0], parent);
        car->P2 = marker(e, o.name() + "Stop", t.points[1], parent);
    } else if (kind == kZombieSpawnerPoints) {
        auto* spawner = o.getComponent<ZombieInstantiate>();
        // These points hang under the spawner itself, not under the group, and count from 1: three
        // points give Point1, Point2 and Point3.
        for (size_t i = 0; i < t.points.size(); ++i)
            spawner->Point.push_back(marker(e, "Point" + std::to_string(i + 1), t.points[i], &o));
        spawner->Zombie = t.templates;
        spawner->timeinstantiate = t.interval;
        spawner->total = t.total;
        spawner->Target = e.find("FPS Player");
    } else if (kind == kHostage) {
        auto* hostage = o.getComponent<Hostage>();
        hostage->Target = marker(e, o.name() + "Refuge", t.runTo, parent);
        hostage->captors = t.captors;
        hostage->RescueAfterKillEnemies = t.rescueAfterKills;
    } else if (kind == kSnowman) {
        o.getComponent<snowman>()->seeDistance = t.seeDistance;
    } else if (kind == kDecorZombie) {
        o.getComponent<ZombieController>()->animationName = t.animation;
    }
}

}  // namespace

void buildThreats(Engine& engine, const std::vector<LevelTemplate::Threat>& threats,
                  const std::function<Object*(const std::string&)>& holder) {
    for (const auto& t : threats) {
        const auto& p = t.placement;
        Object* parent = holder(p.group);
        Object* o = engine.instantiate(p.templateName, p.position, math::fromEuler({0, p.yaw, 0}),
                                       parent);
        if (!o) {
            log::warn("no template \"", p.templateName, "\" for a threat");
            continue;
        }
        // Renamed before configure runs, since marker names are built from the object's name.
        if (!p.name.empty()) o->setName(p.name);
        if (!p.tag.empty()) o->setTag(p.tag);
        configure(engine, *o, t, parent);
    }
}

}  // namespace velkrin::content
