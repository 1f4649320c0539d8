/*
 * Builds a level from one JSON text, kLevel, and checks what comes of it. The tests that play it
 * call playTestLevel first, which registers the file as level 1, loads the mission and keeps the
 * level's root, where below looks objects up by path. The tests that just read it hand the written
 * file to LevelTemplate::load and look at the parsed values or at the DataError it throws. Faulty
 * levels are made by swapping one piece of kLevel through replaced, so names, indices and numbers
 * in the tests must follow any edit of that text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "content/levels/LevelTemplate.h"
#include "content/levels/Levels.h"
#include "enemies/AI.h"
#include "enemies/CarMovement.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Hostage.h"
#include "enemies/MonsterItemTrap.h"
#include "enemies/MonsterTrigger.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"
#include "enemies/WaypointGroup.h"
#include "enemies/ZombieInstantiate.h"
#include "enemies/snowman.h"
#include "mission/LevelZombieInfo.h"
#include "mission/Skip.h"
#include "mission/l2.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

// A small level that uses every part of the format: a yard group, an intro scene below
// "otherobject" with a doctor who turns (a hidden zombie), pickups and props by template,
// a patrol route, a fire, a tree and a beacon that move, the l2 script, a skip list and a
// helicopter for the ending.
const char* const kLevel = R"({
 "name": "Test yard",
 "ambience": ["ambient.wind"],
 "ending": "helicopter",
 "mood": {"sun": {"color": [0.5, 0.6, 0.9], "intensity": 0.3},
          "fog": {"color": [0.1, 0.1, 0.2], "start": 5, "end": 60}, "weather": "snow"},
 "player": {"position": [0, 0, -10], "heading": 10, "minimumX": -40, "maximumX": 50},
 "flyover": {"move": [[0, 10, 10], [0, 2, -10]], "look": [[0, 0, 0], [0, 1.6, 0]],
             "waves": "Horde"},
 "groups": [{"name": "Yard", "position": [5, 0, 0]},
            {"name": "Doctor", "parent": "otherobject"},
            {"name": "Turned", "parent": "otherobject", "active": false},
            {"name": "Horde", "active": false, "tag": "L0"}],
 "blocks": [{"name": "Ground", "material": "ground", "position": [0, -0.05, 0],
             "size": [60, 0.1, 60]},
            {"name": "Coat", "material": "cloth", "position": [0, 1, 8], "size": [0.6, 1.2, 0.4],
             "group": "Doctor", "solid": false},
            {"name": "Crown", "material": "cloth", "position": [-8, 4, 0], "size": [3, 3, 3],
             "solid": false},
            {"name": "Beacon", "material": "lamp", "position": [-4, 3, 0], "size": [1, 0.2, 0.3],
             "solid": false}],
 "fires": [{"name": "Bonfire", "position": [4, 0, 4], "size": 1.5}],
 "sounds": [{"name": "Scream", "clip": "zombie.scream", "position": [0, 1, 8], "enabled": false,
             "group": "Doctor"}],
 "pickups": [{"template": "Test_Medkit", "name": "Medkit", "position": [2, 0, -6]}],
 "props": [{"template": "Test_Barrel", "position": [1, 0, 0], "yaw": 90, "group": "Yard",
            "tag": "mcar"}],
 "waypoints": {"Fence": [[10, 0, 10], [10, 0, 20]]},
 "enemies": [{"template": "Zombie_Shambler", "position": [0, 0, 12]},
             {"template": "Enemy_Soldier", "name": "Guard", "position": [10, 0, 12],
              "waypoints": "Fence", "huntPlayer": true, "speed": 4},
             {"template": "Zombie_Runner", "name": "Turned doctor", "position": [0, 0, 8],
              "group": "Turned", "speed": 5},
             {"template": "Zombie_Runner", "position": [-10, 0, 20], "group": "Horde"},
             {"template": "Enemy_Rotter", "name": "Lurker", "position": [-4, 0, 18]},
             {"template": "Enemy_Rotter", "name": "Lurker2", "position": [4, 0, 18]}],
 "finalZombie": {"template": "Zombie_Limper", "position": [0, 0, 20]},
 "spawners": [{"name": "GateSpawner", "template": "Enemy_Rotter", "position": [5, 0, 15],
               "group": "Horde", "delay": 4, "maxActive": 2, "total": 6, "huntPlayer": true,
               "waypoints": "Fence"},
              {"name": "FieldSpawner", "template": "Enemy_Brute", "position": [-5, 0, 15]}],
 "waves": {"spawners": ["GateSpawner"], "warmup": 5,
           "list": [{"counts": [3], "loads": [2], "delays": [2], "templates": ["Enemy_Rotter"]}]},
 "triggers": [{"name": "DoorTrigger", "position": [0, 1, 5], "size": [4, 2, 1],
               "enemies": ["Lurker"]},
              {"item": "Medkit", "enemies": ["Lurker2"]}],
 "threats": [{"template": "Hostage", "name": "Nurse", "position": [2, 0, 10], "runTo": [0, 0, -8],
              "captors": ["Guard", "Lurker"], "rescueAfterKills": 1},
             {"template": "ZombieCar", "position": [-10, 0, 10], "tag": "mcar",
              "points": [[-10, 0, 0], [-8, 0, -4]]},
             {"template": "ZombieSpawnerPoints", "name": "Stragglers", "position": [0, 0, 24],
              "points": [[-2, 0, 24], [2, 0, 24]], "templates": ["Zombie_Shambler"],
              "interval": 5, "total": 2},
             {"template": "Snowman", "position": [6, 0, 6], "seeDistance": 12, "group": "Yard"},
             {"template": "DecorZombie", "position": [-6, 0, 6], "animation": "attack"}],
 "scripts": [{"script": "l2", "objects": {"doctor": "Doctor", "drzombee": "Turned"}}],
 "skip": {"destroy": ["Bonfire"]},
 "targetAreas": [["Guard"]]
})";

// Swaps the first match and leaves later ones alone, so the order in kLevel decides which entry
// changes: "waypoints": "Fence" stands in both Guard and GateSpawner, and Guard, coming first, is
// altered. A piece that is not found fails the test and the text comes back unchanged, which
// exposes a case that no longer fits after kLevel is edited.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class LevelFormatTest : public test::GameFixture {
protected:
    // The file name is fixed, so a second call replaces the earlier text, and the malformed-field
    // test can look for "level.json" in each message. The stream is a temporary that closes at the
    // end of its statement, so the text is written out before the path is returned.
    std::filesystem::path write(const std::string& text) {
        auto path = dir / "level.json";
        std::ofstream(path) << text;
        return path;
    }
    /// Plays mission 1 in the test level, as a replay (the intro objects come on at once).
    void playTestLevel() {
        for (const char* name : {"Test_Medkit", "Test_Barrel"})
            engine->templates().add(name, [name](Engine& e) { return e.createObject(name); });
        // The level takes the template name of level 1 and the preferences below select number 1,
        // so both must be in place before the mission is loaded.
        content::registerLevel(*engine, content::levelTemplateName(1), write(kLevel));
        PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
        PlayerPref::TotalEnemy = 3;
        PlayerPref::IsReplayGame = true;
        PlayerPref::IsComeFromMenu = false;
        load("mission");
        level = engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->ObLevel.get();
        ASSERT_NE(level, nullptr);
    }
    // Paths start below the level's root and leave its own name out. Call playTestLevel first,
    // since the root is null until then.
    Object* below(const std::string& path) const { return level->find(path); }

    test::TempDir dir;
    Object* level = nullptr;
};

// A group without a parent goes under World, and one whose parent is "otherobject" goes under
// Content/otherobject. Entries without a group land directly under World, or under Enemies for the
// enemies list.
TEST_F(LevelFormatTest, PlacesGroupsPickupsPropsAndRoutesWhereTheFileSays) {
    playTestLevel();
    Object* medkit = below("World/Medkit");
    ASSERT_NE(medkit, nullptr);
    EXPECT_NEAR(glm::distance(medkit->transform().position(), Vec3(2, 0, -6)), 0, 1e-4);
    Object* barrel = below("World/Yard/Test_Barrel");
    ASSERT_NE(barrel, nullptr);
    // Yard stands at (5, 0, 0) and the barrel in it is given as (1, 0, 0). It ends at x = 1, not
    // 6, so positions in the file are world positions even inside a group.
    EXPECT_NEAR(glm::distance(barrel->transform().position(), Vec3(1, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(barrel->transform().eulerAngles().y, 90, 0.1);
    EXPECT_EQ(barrel->tag(), "mcar") << "a parked car the zombies turn on";
    EXPECT_NE(below("Content/otherobject/Doctor/Coat"), nullptr);
    EXPECT_NE(below("World/Bonfire")->getComponentInChildren<Light>(), nullptr);
    EXPECT_EQ(below("World/Horde")->tag(), "L0");
    auto* scream = below("Content/otherobject/Doctor/Scream")->getComponent<AudioSource>();
    ASSERT_NE(scream, nullptr);
    EXPECT_FALSE(scream->enabled());
    // Points are named from 1, so Waypoint2 is the second point of Fence.
    ASSERT_NE(below("Waypoints/Fence/Waypoint2"), nullptr);
    EXPECT_EQ(below("Waypoints/Fence/Waypoint2")->transform().position(), Vec3(10, 0, 20));
}

// The enemy belongs to a group that starts inactive, so it is built with its settings but stays
// out of play until l2 swaps the two groups. The script entry ties field names to group names:
// doctor to Doctor, drzombee to Turned.
TEST_F(LevelFormatTest, AHiddenGroupHoldsItsEnemyUntilAScriptShowsIt) {
    playTestLevel();
    Object* turned = below("Content/otherobject/Turned/Turned doctor");
    ASSERT_NE(turned, nullptr);
    EXPECT_FALSE(turned->activeInHierarchy());
    EXPECT_FLOAT_EQ(turned->getComponentInChildren<NavAgent>(true)->speed(), 5);
    auto* script = below("Content/otherobject")->getComponent<l2>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->doctor.get(), below("Content/otherobject/Doctor"));
    // The terms are the script's successive waits: the vessel breaks after 1 s, the camera cuts 2
    // s later and the doctor turns 6 s after that. The last 0.1 s carries the clock past the
    // switch.
    run(1 + 2 + 6 + 0.1);  // the doctor turns 9 s in
    EXPECT_FALSE(below("Content/otherobject/Doctor")->activeSelf());
    EXPECT_TRUE(turned->activeInHierarchy());
}

// The file's "speed" lands in the AI's runSpeed, and "waypoints" becomes a link to the group built
// from the route of that name.
TEST_F(LevelFormatTest, AnEnemyTakesItsPatrolRouteAndSettings) {
    playTestLevel();
    auto* guard = below("Enemies/Guard")->getComponent<AI>();
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->huntPlayer);
    EXPECT_FLOAT_EQ(guard->runSpeed, 4);
    ASSERT_NE(guard->waypointGroup, nullptr);
    ASSERT_EQ(guard->waypointGroup->wayPoints.size(), 2u);
    EXPECT_EQ(guard->waypointGroup->wayPoints[1].get(), below("Waypoints/Fence/Waypoint2"));
}

// The flyover in kLevel names Horde as its waves, and that group starts inactive. It must stay off
// while the camera flies, checked here after 1 s, and come on when the flight ends; skipping the
// flight counts as ending it.
TEST_F(LevelFormatTest, TheWavesComeOnWhenTheFlyoverEnds) {
    playTestLevel();
    Object* horde = below("World/Horde");
    run(1.0);
    EXPECT_FALSE(horde->activeSelf());
    engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->skipFlyCamera();
    EXPECT_TRUE(horde->activeSelf());
    EXPECT_TRUE(horde->find("Zombie_Runner")->activeInHierarchy());
}

TEST_F(LevelFormatTest, SpawnersWavesAndTriggersAreBuiltAndFindTheirEnemies) {
    playTestLevel();
    auto* gate = below("World/Horde/GateSpawner")->getComponent<NPCSpawner>();
    auto* waves = below("World/Horde/WaveManager")->getComponent<WaveManager>();
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(waves, nullptr);
    EXPECT_FLOAT_EQ(gate->spawnDelay, 4);
    EXPECT_EQ(gate->maxActiveNpcs, 2);
    EXPECT_EQ(gate->NpcsToSpawn, 6);
    // A total of 6 makes this spawner finite. FieldSpawner leaves the total out and so spawns
    // without limit, as checked below.
    EXPECT_FALSE(gate->unlimitedSpawning);
    EXPECT_TRUE(gate->huntPlayer);
    EXPECT_TRUE(gate->pauseSpawning) << "held until its wave is let go";
    EXPECT_EQ(gate->WaveManager.get(), waves);
    EXPECT_EQ(gate->waypointGroup.get(), below("Waypoints/Fence")->getComponent<WaypointGroup>());
    EXPECT_FLOAT_EQ(waves->warmupTime, 5);
    ASSERT_EQ(waves->waves.size(), 1u);
    EXPECT_EQ(waves->waves[0].NpcCounts, std::vector<int>{3});
    EXPECT_NE(waves->waveStartFx, nullptr);
    auto* field = below("World/FieldSpawner")->getComponent<NPCSpawner>();
    EXPECT_TRUE(field->unlimitedSpawning);
    // The waves do not list this spawner, so it has no manager to let it go and must start
    // unpaused.
    EXPECT_FALSE(field->pauseSpawning);
    EXPECT_EQ(field->WaveManager.get(), nullptr);

    auto* door = below("World/DoorTrigger")->getComponent<MonsterTrigger>();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->npcsToTrigger.size(), 1u);
    EXPECT_EQ(door->npcsToTrigger[0].get(), below("Enemies/Lurker"));
    // The second trigger gives an item instead of a position, so its trap component sits on the
    // pickup itself.
    auto* trap = below("World/Medkit")->getComponent<MonsterItemTrap>();
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->npcsToTrigger[0].get(), below("Enemies/Lurker2"));
    // Enemies tied to a trigger are switched off once the scene is running, which is why two
    // frames pass before the check.
    frames(2);
    EXPECT_FALSE(below("Enemies/Lurker")->activeSelf());
    EXPECT_FALSE(below("Enemies/Lurker2")->activeSelf());
}

TEST_F(LevelFormatTest, TheThreatsTakeTheirSettings) {
    playTestLevel();
    frames(1);
    Object* nurse = below("World/Nurse");
    ASSERT_NE(nurse, nullptr);
    auto* hostage = nurse->getComponent<Hostage>();
    EXPECT_EQ(hostage->Target->transform().position(), Vec3(0, 0, -8));
    EXPECT_EQ(hostage->RescueAfterKillEnemies, 1);
    // The file lists the captors on the hostage, but the link is stored the other way round: each
    // captor's CharacterDamage refers to the hostage.
    for (const char* captor : {"Enemies/Guard", "Enemies/Lurker"})
        EXPECT_EQ(below(captor)->getComponent<CharacterDamage>()->Hostage.get(), nurse) << captor;

    EXPECT_EQ(below("World/ZombieCar")->tag(), "mcar");
    auto* car = below("World/ZombieCar")->getComponent<CarMovement>();
    // The two points fill P1 and P2 in the file's order. There is no place for a third, and the
    // malformed-field test expects a list of three to be refused.
    EXPECT_EQ(car->P1->transform().position(), Vec3(-10, 0, 0));
    EXPECT_EQ(car->P2->transform().position(), Vec3(-8, 0, -4));

    auto* stragglers = below("World/Stragglers")->getComponent<ZombieInstantiate>();
    ASSERT_EQ(stragglers->Point.size(), 2u);
    EXPECT_EQ(stragglers->Point[1]->transform().position(), Vec3(2, 0, 24));
    EXPECT_EQ(stragglers->Zombie, std::vector<std::string>{"Zombie_Shambler"});
    EXPECT_FLOAT_EQ(stragglers->timeinstantiate, 5);
    EXPECT_EQ(stragglers->total, 2);

    EXPECT_FLOAT_EQ(below("World/Yard/Snowman")->getComponent<snowman>()->seeDistance, 12);
    EXPECT_TRUE(below("World/DecorZombie")->getComponent<Animator>()->isInState("attack"));
}

// The check is on the links: "Bonfire" in skip.destroy must resolve to the object built under
// World, which Skip keeps in its delete list.
TEST_F(LevelFormatTest, TheSkipListDestroysWhatItNames) {
    playTestLevel();
    auto* skip = below("Content/otherobject")->getComponent<Skip>();
    ASSERT_EQ(skip->DeleteGameobject.size(), 1u);
    EXPECT_EQ(skip->DeleteGameobject[0].get(), below("World/Bonfire"));
}

TEST_F(LevelFormatTest, ReadsTheMoodAndTheViewLimits) {
    auto t = content::LevelTemplate::load(write(kLevel));
    EXPECT_FLOAT_EQ(t.mood.sunIntensity, 0.3f);
    EXPECT_FLOAT_EQ(t.mood.fogEnd, 60);
    EXPECT_FLOAT_EQ(t.mood.sunPitch, content::LightingMood{}.sunPitch);  // not given: default
    EXPECT_EQ(t.weather, "snow");
    EXPECT_FLOAT_EQ(t.minimumX, -40);
    EXPECT_FLOAT_EQ(t.playerHeading, 10);
    // These are the entries of the "enemies" list alone; finalZombie and whatever spawners and
    // threats bring are not counted. Index 2 is the turned doctor.
    ASSERT_EQ(t.enemies.size(), 6u);
    EXPECT_EQ(t.enemies[2].placement.group, "Turned");
}

TEST_F(LevelFormatTest, AMissingTemplateIsSkippedAndThePlayGoesOn) {
    playTestLevel();  // registers the test templates; a level naming another one still builds
    // The edit changes the pickup's template but not its name, so the trigger with the item
    // "Medkit" still refers to a valid entry although no such object is built. The level must come
    // through that as well.
    content::registerLevel(*engine, "Broken",
                           write(replaced(kLevel, "Test_Medkit", "Medkit_Never_Made")));
    Object* broken = engine->instantiate("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->find("World/Medkit"), nullptr);
}

// One faulty edit: the piece of kLevel to swap, its replacement, and the path of the field that
// the error must quote, with list indices from 0.
struct BadField {
    const char* from;
    const char* to;
    const char* field;
};

TEST_F(LevelFormatTest, EveryMalformedFieldNamesTheFileAndTheField) {
    // Where an edit upsets two fields, the path fixes which one is blamed. With minimumX raised to
    // 70 against a maximumX of 50, player.maximumX is reported. A misspelt required key is
    // reported by its right name, as finalZombie, but a misspelt script object by the name found,
    // as doktor. Renaming the route Fence also leaves Guard without its route, yet the route is
    // blamed, so routes are checked before the enemies that use them.
    const BadField cases[] = {
        {R"("position": [2, 0, -6])", R"("position": [2, 0])", "pickups[0].position"},
        {R"("template": "Test_Barrel")", R"("template": 3)", "props[0].template"},
        {R"("group": "Yard")", R"("group": "Barn")", "props[0].group"},
        {R"("parent": "otherobject", "active")", R"("parent": "Attic", "active")",
         "groups[2].parent"},
        {R"({"name": "Doctor")", R"({"name": "Yard")", "groups[1].name"},
        {R"("speed": 5)", R"("speed": -1)", "enemies[2].speed"},
        {R"("waypoints": "Fence")", R"("waypoints": "Gate")", "enemies[1].waypoints"},
        {R"({"Fence": [[10, 0, 10], [10, 0, 20]]})", R"({"Yard": [[10, 0, 10], [10, 0, 20]]})",
         "waypoints.Yard"},
        {R"("script": "l2")", R"("script": "l3")", "scripts[0].script"},
        {R"("doctor": "Doctor")", R"("doktor": "Doctor")", "scripts[0].objects.doktor"},
        {R"("drzombee": "Turned")", R"("drzombee": "Nobody")", "scripts[0].objects.drzombee"},
        {R"(["Bonfire"])", R"(["Campfire"])", "skip.destroy[0]"},
        {R"("size": 1.5)", R"("size": 0)", "fires[0].size"},
        {R"(["ambient.wind"])", R"(["zombie.scream"])", "ambience[0]"},
        {R"("start": 5, "end": 60)", R"("start": 50, "end": 40)", "mood.fog.end"},
        {R"("minimumX": -40)", R"("minimumX": 70)", "player.maximumX"},
        {R"("finalZombie")", R"("finalZombi")", "finalZombie"},
        {R"("waves": "Horde")", R"("waves": "Yard2")", "flyover.waves"},
        {R"("ending": "helicopter")", R"("ending": "parade")", "ending"},
        // Absurd sizes and places are refused before they reach the navmesh bake.
        {R"("position": [0, 0, -10])", R"("position": [1e30, 0, -10])", "player.position[0]"},
        {R"("size": [60, 0.1, 60])", R"("size": [-60, 0.1, 60])", "blocks[0].size[0]"},
        {R"("size": [60, 0.1, 60])", R"("size": [1e7, 0.1, 1e7])", "blocks[0].size[0]"},
        {R"("heading": 10)", R"("heading": 1e38)", "player.heading"},
        {R"("intensity": 0.3)", R"("intensity": 1e300)", "mood.sun.intensity"},
        {R"("start": 5, "end": 60)", R"("start": -5, "end": 60)", "mood.fog.start"},
        {R"("weather": "snow")", R"("weather": "hail")", "mood.weather"},
        {R"("maxActive": 2)", R"("maxActive": 0)", "spawners[0].maxActive"},
        {R"("total": 6)", R"("total": -2)", "spawners[0].total"},
        {R"("spawners": ["GateSpawner"])", R"("spawners": ["Gate"])", "waves.spawners[0]"},
        {R"("counts": [3])", R"("counts": [3, 1])", "waves.list[0].counts"},
        {R"("delays": [2])", R"("delays": [0])", "waves.list[0].delays[0]"},
        {R"("templates": ["Enemy_Rotter"])", R"("templates": [7])", "waves.list[0].templates[0]"},
        {R"("size": [4, 2, 1])", R"("size": [4, 0, 1])", "triggers[0].size"},
        {R"("enemies": ["Lurker"])", R"("enemies": ["Nobody"])", "triggers[0].enemies[0]"},
        {R"("item": "Medkit")", R"("item": "Bonfire")", "triggers[1].item"},
        {R"("template": "ZombieCar")", R"("template": "ZombieTruck")", "threats[1].template"},
        {R"([[-10, 0, 0], [-8, 0, -4]])", R"([[-10, 0, 0], [-8, 0, -4], [0, 0, 0]])",
         "threats[1].points"},
        {R"(["Guard", "Lurker"])", R"(["Guard", "Nobody"])", "threats[0].captors[1]"},
        {R"("runTo")", R"("runto")", "threats[0].runTo"},
        {R"("rescueAfterKills": 1)", R"("rescueAfterKills": 0)", "threats[0].rescueAfterKills"},
        {R"("interval": 5)", R"("interval": 0)", "threats[2].interval"},
        {R"("templates": ["Zombie_Shambler"])", R"("templates": [])", "threats[2].templates"},
        {R"("seeDistance": 12)", R"("seeDistance": -1)", "threats[3].seeDistance"},
        {R"([["Guard"]])", R"([["Nobody"]])", "targetAreas[0][0]"},
        {R"([["Guard"]])", R"([["Guard"], ["Lurker", "Guard"]])", "targetAreas[1][1]"},
        {R"([["Guard"]])", R"([[]])", "targetAreas[0]"},
    };
    for (const auto& c : cases) {
        // Each case starts again from the intact kLevel, so earlier edits do not pile up.
        auto path = write(replaced(kLevel, c.from, c.to));
        try {
            content::LevelTemplate::load(path);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("level.json"), std::string::npos) << message;
            // The quotes make the match exact: "blocks[0].size" with its closing quote is not
            // found in a message that quotes "blocks[0].size[0]".
            EXPECT_NE(message.find('"' + std::string(c.field) + '"'), std::string::npos) << message;
        }
    }
}

TEST_F(LevelFormatTest, AnOverlongListIsRefusedByName) {
    std::string enemies;
    // Each entry but the first brings its own leading comma, so the string can take the place of
    // one entry. With the other five enemies of kLevel the list holds 20 005, far above the limit
    // of 500.
    for (int i = 0; i < 20000; ++i)
        enemies += std::string(i ? "," : "") + R"({"template": "Zombie_Shambler", "position": [0, 0, 12]})";
    auto path = write(replaced(kLevel, R"({"template": "Zombie_Shambler", "position": [0, 0, 12]})",
                               enemies));
    try {
        content::LevelTemplate::load(path);
        ADD_FAILURE() << "20 000 enemies were accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("\"enemies\": holds more than 500"), std::string::npos)
            << e.what();
    }
}

// Crown is hung below an added TreeFoot object, so turning the foot swings the crown about that
// point instead of its own middle. Its mesh must not be marked static, as merged geometry would no
// longer follow the object.
TEST_F(LevelFormatTest, TheSceneryMovesWithoutBeingMergedIntoTheStaticBatch) {
    playTestLevel();
    Object* crown = below("World/TreeFoot/Crown");
    ASSERT_NE(crown, nullptr) << "the tree bends from its foot";
    EXPECT_FALSE(crown->getComponent<MeshRenderer>()->isStatic);
    auto* beacon = below("World/Beacon")->getComponent<MeshRenderer>();
    auto* glow = below("World/Bonfire/Glow")->getComponent<Light>();
    // Sets keep distinct values, so their sizes tell the kinds of motion apart: 40 samples over 4
    // s must give more than 10 values for a smooth change and exactly 2 for a blink.
    std::set<float> crownTurns, beaconTints, glowLevels;
    for (int i = 0; i < 40; ++i) {
        run(0.1);
        crownTurns.insert(crown->transform().rotation().x);
        beaconTints.insert(beacon->tint().r);
        glowLevels.insert(glow->intensity);
    }
    EXPECT_GT(crownTurns.size(), 10u) << "the tree sways";
    EXPECT_EQ(beaconTints.size(), 2u) << "the beacon blinks between lit and dark";
    EXPECT_GT(glowLevels.size(), 10u) << "the fire's glow wavers";
    // The set is ordered, so rbegin gives the brightest sample. It may reach 1.4 but not pass it,
    // apart from rounding.
    EXPECT_LE(*glowLevels.rbegin(), 1.4f + 1e-4f) << "it only dips below its strength";
}

// The "ending" value puts an inactive Content/Ending into the level. Switching on the cut-scene
// object directly spares the test from playing the mission to its end.
TEST_F(LevelFormatTest, TheLevelsHelicopterComesDownInTheEndCutScene) {
    playTestLevel();
    Object* ending = below("Content/Ending");
    ASSERT_NE(ending, nullptr);
    EXPECT_FALSE(ending->activeSelf()) << "it waits for the cut-scene";
    at("AfterLevel/EndCutScene")->setActive(true);
    frames(2);
    ASSERT_TRUE(ending->activeSelf());
    Object* helicopter = ending->find("RescueHelicopter");
    ASSERT_NE(helicopter, nullptr);
    // Height and rotor angle are taken before game time is stopped, so the changes found later
    // show that the helicopter moves on time the scale does not affect.
    float high = helicopter->transform().position().y;
    Quat rotor = helicopter->find("MainRotor")->transform().localRotation();
    engine->time().timeScale = 0;  // the result panel freezes the game: it flies on
    run(5);
    EXPECT_LT(helicopter->transform().position().y, high - 15) << "it has come down";
    EXPECT_NE(helicopter->find("MainRotor")->transform().localRotation(), rotor);
    engine->time().timeScale = 1;
}

}  // namespace
}  // namespace velkrin
