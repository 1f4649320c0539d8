/*
 * Holds the level files up against the mission table, the engine's templates, the navigation
 * surface and the running mission scene. Each parameterised test takes a mission number and reads
 * that mission's JSON itself; those that need the live scene then start it through playMission, so
 * what the file says can be compared with what the engine built. Two more tests play one fixed
 * mission each and let time run to see what an actor does. The mission is chosen through static
 * PlayerPref fields, which have to be set before the scene loads.
 */
#include <gtest/gtest.h>

#include "content/data/MissionTable.h"
#include "content/levels/LevelTemplate.h"
#include "content/levels/Levels.h"
#include "mission/LevelZombieInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "platform/nav/NavigationService.h"
#include "platform/render/Renderer.h"
#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

// Cuts the first five characters off the template's name and uses the rest as the file name.
// substr throws std::out_of_range for a name shorter than five characters.
std::filesystem::path levelFile(int mission) {
    return gameDataDir() / "levels" / (content::levelTemplateName(mission).substr(5) + ".json");
}

// Both heights are set to 0 first, so (1, 0, 2) and (1, 7, 2) are 0 apart.
float flatDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
}

class ShippedLevelsTest : public test::GameFixture, public ::testing::WithParamInterface<int> {
protected:
    // Writes the choice of mission before the load, so that it is in place when the scene is
    // built.
    void playMission(int mission) {
        PlayerPref::MissionNo = PlayerPref::LevelNo = mission;
        PlayerPref::IsReplayGame = true;
        PlayerPref::IsComeFromMenu = false;
        load("mission");
    }
};

TEST(ShippedLevels, EveryMissionHasALevelOfItsOwn) {
    AllMissionInfo table;
    content::loadMissionTable(content::missionTableFile(), table);
    for (int m = 1; m <= table.missionCount(); ++m)
        EXPECT_TRUE(std::filesystem::exists(levelFile(m))) << levelFile(m);
}

// Adds up the listed enemies, the final zombie and a single round of the waves, and wants exactly
// the table's kill target. Ten listed enemies and one wave with counts 3 and 2 give 10 + 1 + 5 =
// 16. A change to either the level file or the table has to be matched in the other.
TEST_P(ShippedLevelsTest, OneEnemyPerKillOfTheTargetAndEveryTemplateExists) {
    int mission = GetParam();
    auto level = content::LevelTemplate::load(levelFile(mission));
    AllMissionInfo table;
    content::loadMissionTable(content::missionTableFile(), table);
    int enemies = static_cast<int>(level.enemies.size()) + 1;  // the final zombie counts
    for (const auto& wave : level.waves.list) {                // one round of the waves
        for (int count : wave.counts) enemies += count;
        for (const auto& t : wave.templates) EXPECT_TRUE(engine->templates().has(t)) << t;
    }
    // Missions count from 1 and the table's entries from 0, so mission 1 reads entry 0.
    EXPECT_EQ(enemies, table.TotalKillInMission[mission - 1]) << "none is left alive at the end";
    EXPECT_TRUE(engine->templates().has(level.finalZombie.templateName));
    for (const auto& e : level.enemies)
        EXPECT_TRUE(engine->templates().has(e.placement.templateName)) << e.placement.templateName;
    for (const auto& s : level.spawners)
        EXPECT_TRUE(engine->templates().has(s.placement.templateName)) << s.placement.templateName;
    for (const auto* placed : {&level.pickups, &level.props})
        for (const auto& p : *placed)
            EXPECT_TRUE(engine->templates().has(p.templateName)) << p.templateName;
    EXPECT_FALSE(level.pickups.empty());
}

// Asks for a path from the player's start to each collected spot. The label stored with a spot is
// what a failure prints, so an unnamed enemy is labelled by its index.
TEST_P(ShippedLevelsTest, EveryEnemyAndPickupIsOnTheWalkableSurfaceReachableFromTheStart) {
    int mission = GetParam();
    auto level = content::LevelTemplate::load(levelFile(mission));
    playMission(mission);
    auto* nav = engine->service<NavigationService>();
    ASSERT_NE(nav, nullptr);
    std::vector<std::pair<std::string, Vec3>> spots = {
        {"the final zombie", level.finalZombie.position}};
    for (size_t i = 0; i < level.enemies.size(); ++i)
        spots.push_back(
            {"enemies[" + std::to_string(i) + "]", level.enemies[i].placement.position});
    for (const auto& s : level.spawners) spots.push_back({s.placement.name, s.placement.position});
    // Only triggers without an item are looked up, and at ground height: one at (4, 1.5, 9) is
    // sought at (4, 0, 9).
    for (const auto& t : level.triggers)
        if (t.item.empty()) spots.push_back({t.name, t.position - Vec3(0, t.position.y, 0)});
    for (const auto& [what, position] : spots) {
        NavPath path = nav->findPath(level.playerPosition, position);
        // Has to be an ASSERT: the next line reads the last corner, and back() on an empty list is
        // undefined.
        ASSERT_EQ(path.status, NavPath::Status::Complete) << what << " of mission " << mission;
        EXPECT_LT(flatDistance(path.corners.back(), position), 0.5f) << what;
    }
}

// The night levels light their fights themselves; a zombie in the shade is never a black
// shape against the dark.
TEST_P(ShippedLevelsTest, AFigureInTheShadeGetsEnoughAmbientLightToBeRead) {
    int mission = GetParam();
    auto level = content::LevelTemplate::load(levelFile(mission));
    // The mean of the two luminances: a sky of 0.2 over a ground of 0.1 gives 0.15.
    auto standing = [](const Color& sky, const Color& ground) {
        return 0.5f * (content::luminance(sky) + content::luminance(ground));
    };
    // Measures the file's own colours, so a level whose light reached the threshold only by being
    // raised in the scene would still fail here.
    EXPECT_GE(standing(level.mood.ambientSky, level.mood.ambientGround), content::kReadableAmbient)
        << "mission " << mission << " relies on the floor alone";
    playMission(mission);
    const RenderSettings& lit = engine->service<Renderer>()->settings();
    // The small allowance keeps float rounding from failing a level that sits exactly on the
    // threshold.
    EXPECT_GE(standing(lit.ambientSky, lit.ambientGround), content::kReadableAmbient - 1e-4f);
}

TEST_P(ShippedLevelsTest, TheLevelSetupFindsTheIntroObjectsAndPlacesThePlayer) {
    int mission = GetParam();
    auto level = content::LevelTemplate::load(levelFile(mission));
    playMission(mission);
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    EXPECT_EQ(setup->ObLevel->name(), content::levelTemplateName(mission));
    EXPECT_NE(setup->FlyCamera, nullptr);
    EXPECT_NE(setup->End_Zombie, nullptr);
    Object* player = engine->find("FPS Player");
    EXPECT_LT(flatDistance(player->transform().position(), level.playerPosition), 0.01f);
}

TEST_P(ShippedLevelsTest, ItsAmbienceLoopsAllRoundThePlayerUnderTheMusic) {
    int mission = GetParam();
    auto level = content::LevelTemplate::load(levelFile(mission));
    ASSERT_FALSE(level.ambience.empty());
    // Switched on before the load, so that it already holds when the scene's sources start.
    PlayerPref::IsSoundOn = true;
    playMission(mission);
    frames(1);
    for (const std::string& clip : level.ambience) {
        Object* bed = engine->find(clip);
        ASSERT_NE(bed, nullptr) << clip;
        auto* source = bed->getComponent<AudioSource>();
        ASSERT_NE(source->clip, nullptr) << clip;
        EXPECT_TRUE(source->loop && source->isPlaying()) << clip;
        // With a blend of 0 the clip is not tied to a place in the scene, which is what lets it
        // surround the player.
        EXPECT_EQ(source->spatialBlend, 0) << clip;
    }
}

// The tests on these two names use TEST_F, so they run once and name their mission themselves.
// They must not call GetParam(), which has a value only inside a TEST_P.
class FinalZombieTest : public ShippedLevelsTest {};
using ShippedThreatsTest = ShippedLevelsTest;

TEST_F(FinalZombieTest, OnceReleasedItComesToThePlayer) {
    playMission(6);
    skipIntro();
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    Object* last = setup->End_Zombie.get();
    ASSERT_NE(last, nullptr);
    Object* player = engine->find("FPS Player");
    float away = flatDistance(last->transform().position(), player->transform().position());
    // One kill short of the total leaves just the final zombie to come, and the run that follows
    // gives it time to be released and to walk.
    PlayerPref::KillEnemy = PlayerPref::TotalEnemy - 1;
    run(12);
    ASSERT_TRUE(last->activeSelf());
    // It has to gain more than 20 on the player: from 60 away it must end nearer than 40.
    EXPECT_LT(flatDistance(last->transform().position(), player->transform().position()),
              away - 20)
        << "it hunts the player rather than standing guard " << away << " m away";
}

/// On the frozen lake the snowman by the bus shows itself to the player at once, and the car
/// of zombies racing off the ice runs over it: its charge goes off under the wheel.
TEST_F(ShippedThreatsTest, TheLakeCarSetsTheSnowmansChargeOff) {
    playMission(15);
    skipIntro();
    // Held as a Ref because the object is expected to be destroyed during the run. The Ref then
    // tests false, where a raw pointer would dangle.
    Ref<Object> snowman = engine->find("LakeSnowman");
    ASSERT_TRUE(snowman);
    Object* car = engine->find("LakeCar");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->tag(), "mcar") << "the zombies it meets turn on it";
    // Up to 40 steps of 0.5 s make the 20 s of the message; the loop ends early once the snowman
    // is gone.
    for (int step = 0; step < 40 && snowman; ++step) run(0.5);
    EXPECT_FALSE(snowman) << "still standing after 20 s";
}

// The upper end of Range is left out, so this runs missions 1 to 20. It does not follow the
// table's mission count and has to be changed by hand when that grows.
INSTANTIATE_TEST_SUITE_P(Missions, ShippedLevelsTest, ::testing::Range(1, 21));

}  // namespace
}  // namespace velkrin
