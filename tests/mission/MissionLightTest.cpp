#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "mission/LevelZombieInfo.h"
#include "mission/MissionPicture.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"

namespace velkrin {
namespace {

using test::MissionPictureTest;

constexpr float kEyeHeight = 1.7f;
/// How far short of an enemy the player stands to fight it.
constexpr float kFightingDistance = 9;
/// Frames between pictures go in long steps: every frame is drawn.
constexpr double kCoarseStep = 0.1;
/// The band of the picture's mean luminance (0..255) and the least spread of it.
constexpr double kDarkest = 30, kBrightest = 200, kLeastContrast = 8;

void expectReadable(const Image& image, const std::string& name) {
    test::PictureLight light = test::lightOf(image);
    EXPECT_GE(light.mean, kDarkest) << name << ": a black sheet";
    EXPECT_LE(light.mean, kBrightest) << name << ": a white sheet";
    EXPECT_GE(light.contrast, kLeastContrast) << name << ": nothing stands out";
}

// The player's view of the fighting ground as the bot walks it: from the start along the
// level's heading, then standing a few metres short of the nearest enemies facing them. A
// night may be dark and snow bright, but the picture is never a black or a white sheet.
TEST_F(MissionPictureTest, EveryMissionsFightingGroundIsReadable) {
    for (int mission = 1; mission <= 20; ++mission) {
        startMission(mission);
        run(1.5, kCoarseStep);  // the scene fades in
        for (const char* hud : {"GameCanvas", "Canves fps"})
            if (Object* canvas = at(hud)) canvas->setActive(false);
        Object* start = engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->playerPosition.get();
        ASSERT_NE(start, nullptr) << mission;
        Vec3 from = start->transform().position();
        Object* view = engine->createObject("Picture View");
        auto* camera = view->addComponent<Camera>();
        camera->fieldOfView = 75;
        camera->farClip = 500;
        camera->depth = 50;
        camera->cullingMask = ~(layers::bit(8) | layers::bit(22));

        std::vector<Vec3> enemies;
        for (Object* enemy : standingEnemies()) enemies.push_back(enemy->transform().position());
        struct Shot {
            Vec3 eye, at;
        };
        std::vector<Shot> shots{{from + Vec3(0, kEyeHeight, 0),
                                 from + Vec3(0, kEyeHeight, 0) + start->transform().forward()}};
        // The nearest enemies, then the last fight: the final zombie, where the path ends.
        std::vector<Vec3> targets(enemies.begin(), enemies.begin() + std::min<size_t>(2, enemies.size()));
        if (Object* last = engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->End_Zombie.get())
            targets.push_back(last->transform().position());
        for (const Vec3& target : targets) {
            Vec3 toward = target - from;
            toward.y = 0;
            float d = glm::length(toward);
            Vec3 stand = d > kFightingDistance ? target - toward / d * kFightingDistance : from;
            shots.push_back({Vec3(stand.x, target.y + kEyeHeight, stand.z), target + Vec3(0, 1.2f, 0)});
        }
        for (size_t i = 0; i < shots.size(); ++i) {
            view->transform().setPosition(shots[i].eye);
            view->transform().lookAt(shots[i].at);
            char name[64];
            std::snprintf(name, sizeof name, "s2-light-%02d-%zu", mission, i);
            expectReadable(picture(name), name);
        }
    }
}

// Each mission's ending as the result panel comes up: the cleared ground in the level's
// light, not a wall filling the view.
TEST_F(MissionPictureTest, EveryEndingShowsTheClearedGround) {
    for (int mission = 1; mission <= 20; ++mission) {
        PlayerPref::IsComeFromMenu = false;
        startMission(mission, 3);
        run(1.5, kCoarseStep);
        winLeaving(2);
        run(2 + 4.5, kCoarseStep);
        ASSERT_TRUE(shown("AfterLevel/EndCutScene")) << mission;
        char name[64];
        std::snprintf(name, sizeof name, "s2-ending-%02d", mission);
        expectReadable(picture(name), name);
        engine->time().timeScale = 1;
    }
}

}  // namespace
}  // namespace velkrin
