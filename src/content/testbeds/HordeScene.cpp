/*
 * Builds the mission scene and adds one object that waits for the opening flight to end, then sets
 * up to ten enemies in a ring round the player and has them hunt. It finds the flight and the
 * player through objects looked up by name, so those names matter: without a flight the horde
 * comes without waiting, without a player not at all.
 */
#include "content/testbeds/HordeScene.h"

#include <cmath>

#include "content/prefabs/EnemyPrefabs.h"
#include "content/scenes/MissionScene.h"
#include "enemies/AI.h"
#include "mission/FlythroughCameraController.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationService.h"

namespace velkrin::content {
namespace {

constexpr int kHordeSize = 10;
constexpr const char* kHordeObject = "HuntingHorde";
constexpr float kRingRadius = 18;
constexpr float kRingSpread = 6;  // the ring is this much deeper on some sides
constexpr float kSnapDistance = 12;

/// Lets the horde in when the intro's fly-over hands over to the player.
class HordeDirector : public Behaviour {
public:
    void start() override { startRoutine("awaitHandOver", awaitHandOver()); }

private:
    Routine awaitHandOver() {
        flight_ = flyover();
        co_await until([this] { return !flight_ || flight_->ended(); });
        release();
    }

    FlythroughCameraController* flyover() const {
        Object* manager = engine().find("GP_Manager");
        auto* setup = manager ? manager->getComponent<LevelZombieInfo>() : nullptr;
        Object* rig = setup ? setup->FlyCamera.get() : nullptr;
        return rig ? rig->getComponentInChildren<FlythroughCameraController>(true) : nullptr;
    }

    void release() {
        Object* player = engine().find("FPS Player");
        auto* nav = engine().service<NavigationService>();
        if (!player) return;
        Vec3 centre = player->transform().position();
        for (int i = 0; i < kHordeSize; ++i) {
            float angle = 6.2831853f * float(i) / float(kHordeSize);
            // i % 3 gives radii of 18, 21 and 24 in turn, while the angle grows by 36 degrees each
            // time.
            float radius = kRingRadius + kRingSpread * float(i % 3) / 2;
            Vec3 wanted = centre + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
            auto spot = nav->samplePosition(wanted, kSnapDistance);
            // When no spot is found within kSnapDistance of the wanted point, the horde is one
            // enemy smaller.
            if (!spot) continue;
            const char* kind = kEnemyTemplates[i % 2 == 0 ? 0 : 1];  // rotters and brutes
            Object* zombie = engine().instantiate(kind, *spot, Quat(1, 0, 0, 0), &object());
            if (auto* ai = zombie ? zombie->getComponent<AI>() : nullptr) ai->huntPlayer = true;
        }
    }

    Ref<FlythroughCameraController> flight_;
};

}  // namespace

void buildHordeScene(SceneBuild& build) {
    buildMissionScene(build);
    Engine& engine = build.engine();
    // The lambda captures the engine itself and not `build`, so it does not depend on `build` when
    // the stage runs.
    build.stage([&engine] { engine.createObject(kHordeObject)->addComponent<HordeDirector>(); });
}

}  // namespace velkrin::content
