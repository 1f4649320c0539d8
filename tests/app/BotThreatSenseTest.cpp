/*
 * Checks two judgements of the bot in a loaded mission: which sighted bomber it must deal with
 * first, and whether a shot would pass too near a hostage. The fixture loads the mission scene and
 * skips its intro before a test starts. The tests then spawn their own objects and call the
 * botThreats functions directly with hand-made sightings or aim points.
 */
#include <gtest/gtest.h>

#include "app/BotThreatSense.h"
#include "content/prefabs/ThreatPrefabs.h"
#include "enemies/Hostage.h"
#include "platform/core/Engine.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class BotThreatSenseTest : public test::GameFixture {
protected:
    void SetUp() override {
        load("mission");
        skipIntro();
    }
};

TEST_F(BotThreatSenseTest, ABomberWithinRangeGoesBeforeANearerZombie) {
    Object* bomber = engine->instantiate(content::kSuicideBomber, {0, 0, 0});
    Object* zombie = engine->instantiate("Zombie_Shambler", {0, 0, 0});
    struct Case {
        float bomberAt;
        bool bomberSeen;
        Object* expected;
    };
    // The zombie stays at 5, nearer than the bomber in all three cases, so the bomber at 25 wins
    // by its kind and not by its distance. At 35 it is out of range, and at 10 but unseen it does
    // not count either.
    for (const Case c : {Case{25, true, bomber}, Case{35, true, nullptr}, Case{10, false, nullptr}}) {
        SCOPED_TRACE(c.bomberAt);
        std::vector<Sighting> seen{{zombie, {}, {}, 5, true}, {bomber, {}, {}, c.bomberAt, c.bomberSeen}};
        const Sighting* urgent = botThreats::urgentBomber(seen);
        EXPECT_EQ(urgent ? urgent->body : nullptr, c.expected);
    }
}

/// A shot that misses carries on along its line, so a hostage behind the target is as much
/// in the way as one before it.
TEST_F(BotThreatSenseTest, NoShotPassesNearAHostageBeforeOrBehindTheTarget) {
    Object* o = engine->instantiate(content::kHostage, {0, 0, 10});
    frames(1);
    const Vec3 eye{0, 1.6f, 0};
    struct Case {
        Vec3 aim;
        bool blocked;
        const char* why;
    };
    const Case cases[] = {
        {{0, 1.2f, 20}, true, "the hostage kneels on the line"},
        {{0.6f, 1.2f, 20}, true, "the line grazes it"},
        {{4, 1.2f, 20}, false, "well to the side"},
        {{0, 1.2f, 5}, true, "the hostage kneels behind the target"},
        {{0, 1.2f, 8.7f}, true, "a shambler 1.3 m before the hostage"},
        {{3, 1.2f, 5}, false, "behind the target but well off the line"},
        {{0, 1.2f, -5}, false, "the shot goes the other way"},
        {{-0.4f, 1.2f, 10.5f}, true, "the target stands at its shoulder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(botThreats::hostageInLineOfFire(*engine, eye, c.aim), c.blocked) << c.why;
    // The last check repeats the aim of the first case, which was blocked, so only the hostage's
    // death can explain the different answer.
    o->getComponent<Hostage>()->isDead = true;
    EXPECT_FALSE(botThreats::hostageInLineOfFire(*engine, eye, {0, 1.2f, 20})) << "a dead hostage";
}

}  // namespace
}  // namespace velkrin
