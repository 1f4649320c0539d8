#pragma once
#include <string>
#include <vector>

#include "content/prefabs/objectives/ObjectivePrefabs.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerRig.h"
#include "state/MissionEvents.h"

namespace velkrin::test {

/// What the objectives told the mission.
class RecordingMission : public MissionEvents {
public:
    std::vector<std::string> tasksDone;
    std::vector<Vec3> blasts;
    int minesNotices = 0;

    void ExtraTaskDone(const std::string& task) override { tasksDone.push_back(task); }
    void Timeover(const Vec3& point) override { blasts.push_back(point); }
    void MinesNearby() override { ++minesNotices; }
    void ExtraTextShow() override {}
    void KillEnemy(float) override {}
    void SaveTotalHeadShoot(const std::string&) override {}
    void Health(float) override {}
    void GameOver() override {}
    void Ammo() override {}
    void usegarnade() override {}
    void StartArmor() override {}
    void Zoom_in1() override {}
    void Zoom_out() override {}
    void CrossHairShow() override {}
    void CrossHairHide() override {}
    void healthTextanimate() override {}
    void magzinefullanimation() override {}
};

/// The player's rig with the tween service and a mission that records what it is told.
class ObjectiveRigTest : public PlayerRigTest {
protected:
    ObjectiveRigTest() {
        engine.addService<TweenService>();
        mission = engine.createObject(kMissionControllerName)->addComponent<RecordingMission>();
        content::registerObjectivePrefabs(engine);
    }
    /// An object of a registered template (the objectives' and hazards').
    Object* place(const std::string& name, const Vec3& at, float yaw = 0);
    /// Open ground on the world layer.
    void ground() { box({0, -0.05f, 0}, {80, 0.1f, 80}); }

    RecordingMission* mission = nullptr;
};

inline Object* ObjectiveRigTest::place(const std::string& name, const Vec3& at, float yaw) {
    Object* o = engine.instantiate(name, at, math::fromEuler({0, yaw, 0}));
    EXPECT_NE(o, nullptr) << name;
    return o;
}

}  // namespace velkrin::test
