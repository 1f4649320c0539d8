#include "content/levels/Levels.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "content/art/ArtKit.h"
#include "content/levels/LevelTemplate.h"
#include "mission/FlythroughCameraController.h"
#include "mission/LevelEnemies.h"
#include "mission/PlayerAngle.h"
#include "mission/Skip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin::content {

namespace {

void buildBlocks(Engine& e, art::ArtKit& kit, Object* world, const LevelTemplate& t) {
    for (const auto& b : t.blocks) {
        Object* part = art::addPart(e, world, b.name, kit.mesh(b.mesh), kit.material(b.material),
                                    b.position, b.size, b.tint, {0, b.yaw, 0});
        if (auto* r = part->getComponent<MeshRenderer>()) r->isStatic = true;
        if (b.solid) part->addComponent<BoxCollider>();
    }
    for (const auto& lamp : t.lamps) {
        Object* o = e.createObject("Lamp", world);
        o->transform().setPosition(lamp.position);
        auto* light = o->addComponent<Light>();
        light->type = Light::Type::Point;
        light->color = lamp.color;
        light->range = lamp.range;
    }
}

/// Holds the four objects the level setup looks up, below the level's first child.
void buildIntroObjects(Engine& e, Object* content, const LevelTemplate& t) {
    Object* rig = e.createObject("FlyingCamera", content);
    Object* cam = e.createObject("Camera", rig);
    auto* view = cam->addComponent<Camera>();
    view->depth = 2;  // over the player's camera while it flies
    view->farClip = 400;
    auto* flyover = cam->addComponent<FlythroughCameraController>();
    flyover->movePath = t.flyoverMove;
    flyover->lookPath = t.flyoverLook;
    flyover->FlayingCamera = rig;
    cam->transform().setPosition(t.flyoverMove.front());
    rig->setActive(false);

    Object* other = e.createObject("otherobject", content);
    other->addComponent<Skip>();
    other->setActive(false);

    Object* finalZombie = e.instantiate(t.finalZombie.templateName, t.finalZombie.position,
                                        math::fromEuler({0, t.finalZombie.yaw, 0}), content);
    if (finalZombie) {
        finalZombie->setName("FinalZombie");
        finalZombie->setActive(false);
    }

    Object* start = e.createObject("PlayerPosition", content);
    start->transform().setPosition(t.playerPosition);
    auto* angle = start->addComponent<PlayerAngle>();
    angle->minimumX = t.minimumX;
    angle->maximumX = t.maximumX;
    angle->PlayerLookRation = {0, t.playerHeading, 0};
}

Object* buildLevel(Engine& e, const std::string& name, const LevelTemplate& t) {
    art::ArtKit kit;
    Object* level = e.createObject(name);
    Object* content = e.createObject("Content", level);
    Object* world = e.createObject("World", level);
    buildBlocks(e, kit, world, t);
    buildIntroObjects(e, content, t);
    // Made last, so that it wakes after every collider of the level.
    auto* enemies = e.createObject("Enemies", level)->addComponent<LevelEnemies>();
    enemies->target = content->find("PlayerPosition");
    for (const auto& p : t.enemies) enemies->placements.push_back({p.templateName, p.position, p.yaw});
    return level;
}

}  // namespace

std::string levelTemplateName(int mission) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", mission);
    return name;
}

int registerLevels(Engine& engine) {
    int count = 0;
    for (int mission = 1; mission <= 99; ++mission) {
        std::string file = levelTemplateName(mission).substr(5) + ".json";
        auto path = gameDataDir() / "levels" / file;
        if (!std::filesystem::exists(path)) break;
        auto level = std::make_shared<LevelTemplate>(LevelTemplate::load(path));
        std::string name = levelTemplateName(mission);
        engine.templates().add(name, [name, level](Engine& e) { return buildLevel(e, name, *level); });
        ++count;
    }
    return count;
}

}  // namespace velkrin::content
