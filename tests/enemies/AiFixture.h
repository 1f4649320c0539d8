#pragma once
#include <functional>
#include <string>

#include "EnemyFixture.h"
#include "enemies/AI.h"
#include "enemies/NPCAttack.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSPlayer.h"

namespace velkrin::test {

/// The mission with its own enemies cleared and the player moved to open ground, where a test
/// puts up walls and places full enemies. Heights are the ground's; the player faces +z.
class AiFixture : public EnemyFixture {
protected:
    static constexpr Vec3 kPlayerSpot{50, 0, -30};
    static constexpr const char* kBiter = "Enemy_Rotter";

    void SetUp() override {
        EnemyFixture::SetUp();
        if (Object* others = engine->find("Level01/Enemies")) engine->destroy(others);
        player = playerObject();
        fps = player->getComponent<FPSPlayer>();
        player->transform().setPositionAndRotation(kPlayerSpot, Quat(1, 0, 0, 0));
        run(1);  // attacks wait for the level's first second
    }

    /// A solid block the navmesh keeps off (the walkable surface is baked again).
    Object* wall(const Vec3& center, const Vec3& size) {
        Object* block = engine->createObject("TestWall");
        block->transform().setPosition(center);
        block->addComponent<BoxCollider>()->setSize(size);
        engine->service<NavigationService>()->bakeScene();
        return block;
    }

    /// A full enemy that sets off at once, set up before its first thought.
    AI* place(const std::string& name, const Vec3& at, float yaw,
              const std::function<void(AI&)>& setup = {}) {
        Object* o = engine->instantiate(name, at, math::fromEuler({0, yaw, 0}));
        AI* ai = o->getComponent<AI>();
        ai->reactionDelay = 0;
        if (setup) setup(*ai);
        frames(1);
        return ai;
    }

    bool runUntil(const std::function<bool()>& done, double seconds) {
        return runFor(*engine, done, seconds);
    }

public:
    /// Steps frames until `done` holds or `seconds` have passed; whether it held.
    static bool runFor(Engine& e, const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            e.step(1.0 / 60);
        }
        return done();
    }

    static float flatDistance(const Object* a, const Object* b) {
        Vec3 d = a->transform().position() - b->transform().position();
        return glm::length(Vec3(d.x, 0, d.z));
    }

protected:
    Object* player = nullptr;
    FPSPlayer* fps = nullptr;
};

}  // namespace velkrin::test
