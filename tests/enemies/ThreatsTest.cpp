/*
 * Places one threat at a measured distance in front of a player who stands at a fixed spot, steps
 * the mission for a set time, and reads the outcome from the components' own fields. The threat
 * fixture clears the enemies that come with the level and keeps pointers to the player; the
 * hostage fixture adds a captive, two guards and a refuge on top. Shots go through the weapon hit
 * table, while other damage and trigger contacts are handed straight to the component. Delays are
 * checked by bracketing: one look just before the moment, one just after. Tests that loop over
 * cases run the set-up again for each one, so the player is back in place.
 */
#include <gtest/gtest.h>

#include "content/prefabs/ThreatPrefabs.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/AttackonCamera.h"
#include "enemies/CarMovement.h"
#include "enemies/Hostage.h"
#include "enemies/Sample.h"
#include "enemies/Suicide.h"
#include "enemies/ZombieInstantiate.h"
#include "enemies/snowman.h"
#include "mission/ExtraItemADs.h"
#include "platform/animation/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/WeaponHitTargets.h"
#include "scenery/ExplosiveObject.h"

#include "EnemyFixture.h"

namespace velkrin {
namespace {

/// The mission with its own enemies cleared away and the player at a known spot.
class ThreatsTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // Either root may be missing from the scene, so a lookup that finds nothing is passed
        // over.
        for (const char* others : {"Level01/Enemies", "Horde"})
            if (Object* o = engine->find(others)) engine->destroy(o);
        player = playerObject();
        player->transform().setPosition(kPlayerAt);
        fps = player->getComponent<FPSPlayer>();
        // The clearing and the move get one frame to settle before a test places anything.
        frames(1);
    }
    /// `metres` in front of the player (along +Z).
    static Vec3 ahead(float metres) { return kPlayerAt + Vec3(0, 0, metres); }
    // The half turn about the vertical axis makes the newcomer look back along -Z, towards the
    // player. One frame has passed by the time the caller gets the pointer, so a field set
    // afterwards takes effect from the second frame on.
    Object* place(const char* name, float metres) {
        Object* o = engine->instantiate(name, ahead(metres), math::fromEuler({0, 180, 0}));
        frames(1);
        return o;
    }
    /// A shot of the player's gun at `target` from where the player stands.
    bool shoot(Object& target, bool byPlayer = true) {
        // Built on the first shot and shared by all later ones. The result of dispatch is passed
        // on: true when the target took the hit, false when it was refused.
        static const auto table = content::makeGameHitTargets();
        WeaponHit hit{target, 30, {0, 0, 1}, player->transform().position(), nullptr, byPlayer};
        return table->dispatch(hit);
    }
    bool ended() const { return gp->result.ended; }

    // Every distance is counted from here, so ahead(20) is the point (0, 0, -10).
    static constexpr Vec3 kPlayerAt{0, 0, -30};
    // Both pointers are looked up afresh by SetUp; a case loop that runs it again must not keep
    // older copies.
    Object* player = nullptr;
    FPSPlayer* fps = nullptr;
};

// Only the two ends of the curve are pinned to a value: it is flat at one second from 30 m
// outwards and down to 0.15 s at 3 m. Between them the test asks just that 20 m beeps slower than
// 10 m.
TEST_F(ThreatsTest, TheBomberBeepsFasterAsItNears) {
    EXPECT_FLOAT_EQ(Suicide::beepInterval(40), 1.0f);  // once a second from 30 m out
    EXPECT_FLOAT_EQ(Suicide::beepInterval(30), 1.0f);
    EXPECT_FLOAT_EQ(Suicide::beepInterval(3), 0.15f);  // at the reach
    EXPECT_GT(Suicide::beepInterval(20), Suicide::beepInterval(10));
}

// The three distances fall in the three zones: 40 m is beyond the warning, 20 m is inside it, and
// 2.5 m is within the 3 m reach as well, so that case expects both the warning and the death.
TEST_F(ThreatsTest, ABomberWarnsWhenNearAndKillsThePlayerWhenItReachesThem) {
    struct Case {
        float distance;
        bool warned;
        bool playerDies;
    };
    for (const Case c : {Case{40, false, false}, Case{20, true, false}, Case{2.5f, true, true}}) {
        SCOPED_TRACE(c.distance);
        SetUp();
        Object* o = place(content::kSuicideBomber, c.distance);
        auto* bomber = o->getComponent<Suicide>();
        bomber->nav->setEnabled(false);  // it stays where it was put
        frames(2);
        auto* notices = engine->find("GP_Manager")->getComponent<ExtraItemADs>();
        EXPECT_EQ(bomber->is_suiciderNearbyShow, c.warned);
        // The notice is recognised by a delayed call still waiting on the manager. It has to be
        // read here, before the longer run below gives that call time to fire.
        EXPECT_EQ(notices->isInvoking("ExtraTextShow_out"), c.warned);
        EXPECT_EQ(fps->hitPoints <= 0, c.playerDies);
        // Health is already gone after two frames, but the end of the mission is looked for only
        // after this wait.
        run(1.5);
        EXPECT_EQ(ended(), c.playerDies);
        if (c.playerDies) {
            EXPECT_FALSE(gp->result.completed);
            EXPECT_FALSE(o->activeSelf()) << "the bomber went up with the player";
        }
        TearDown();
    }
}

// The first shot counts the bomber at once, and the blast that follows counts the bystander 2 m
// behind it, which makes two kills in all. The player is hurt from 5 m but not from 20 m, and
// survives both.
TEST_F(ThreatsTest, AShotBomberBlowsUpWhereItStandsAndCountsOnce) {
    struct Case {
        float distance;
        bool playerHurt;
    };
    for (const Case c : {Case{20, false}, Case{5, true}}) {
        SCOPED_TRACE(c.distance);
        SetUp();
        Object* o = place(content::kSuicideBomber, c.distance);
        o->getComponent<Suicide>()->nav->setEnabled(false);
        Object* bystander =
            engine->instantiate("Zombie_Shambler", ahead(c.distance + 2), math::fromEuler({0, 180, 0}));
        bystander->getComponent<NavAgent>()->setEnabled(false);
        frames(1);
        PlayerPref::IsPickArmor = false;  // no armor to take the blast
        // The count is global, so the test compares with a reading taken here and does not assume
        // it starts at zero.
        int kills = PlayerPref::KillEnemy;
        EXPECT_TRUE(shoot(*o));
        EXPECT_FALSE(shoot(*o)) << "a spent vest takes no second shot";
        EXPECT_EQ(PlayerPref::KillEnemy, kills + 1);
        run(0.5);
        EXPECT_TRUE(o->getComponent<ExplosiveObject>()->detonated);
        EXPECT_TRUE(bystander->getComponent<AI_For_Zombie>()->Is_zombie_kill)
            << "the blast reaches what stands by the bomber";
        EXPECT_EQ(PlayerPref::KillEnemy, kills + 2);
        EXPECT_EQ(fps->hitPoints < 100, c.playerHurt);
        EXPECT_GT(fps->hitPoints, 0);
        // A player killed by a bomber has lost the mission within 1.5 s, so two more seconds are
        // enough for a wrongly reported loss to show.
        run(2);
        EXPECT_FALSE(ended()) << "the mission goes on";
        TearDown();
    }
}

TEST_F(ThreatsTest, AnEnemyShotDoesNotSetTheVestOff) {
    Object* o = place(content::kSuicideBomber, 20);
    EXPECT_FALSE(shoot(*o, false));
    EXPECT_FALSE(o->getComponent<Suicide>()->isDead);
}

// Lines up the refuge at 10 m, the hostage at 15 m and the guards at 25 m, 3 m to either side. The
// hostage therefore has 5 m to run, towards the player and away from its guards.
class HostageTest : public ThreatsTest {
protected:
    void SetUp() override {
        ThreatsTest::SetUp();
        Object* o = place(content::kHostage, 15);
        hostage = o->getComponent<Hostage>();
        refuge = engine->createObject("Refuge");
        refuge->transform().setPosition(ahead(10));
        hostage->Target = refuge;
        for (float x : {-3.0f, 3.0f}) {
            Object* guard = engine->instantiate("Enemy_Rotter", ahead(25) + Vec3(x, 0, 0));
            // This link ties a guard to its captive; the tests below expect the hostage's own
            // count to rise when a linked guard dies.
            guard->getComponent<CharacterDamage>()->Hostage = o;
            guards.push_back(guard);
        }
        frames(1);
    }
    // The damage is large enough for a single call to kill, and it names the player as its source.
    void kill(Object* enemy) {
        enemy->getComponent<CharacterDamage>()->ApplyDamage(500, {0, 0, 1}, kPlayerAt, player,
                                                            true, false);
    }
    Hostage* hostage = nullptr;
    Object* refuge = nullptr;
    std::vector<Object*> guards;
};

// One kill raises the count but leaves the behaviour alone. The second changes it within the same
// call, before any frame has run, while the new destination is read two frames later.
TEST_F(HostageTest, TheSecondKillOfAGuardFreesItAndItRunsToSafety) {
    EXPECT_TRUE(hostage->anim->isInState("Captive"));
    kill(guards[0]);
    frames(2);
    EXPECT_EQ(hostage->KillEnemies, 1);
    EXPECT_EQ(hostage->behavior, "default");
    kill(guards[1]);
    EXPECT_EQ(hostage->behavior, "Fredom");
    frames(2);
    // Height is dropped from the comparison, as the destination may lie at another level than the
    // refuge object itself.
    Vec3 heading = hostage->agent->destination() - refuge->transform().position();
    EXPECT_LT(glm::length(Vec3(heading.x, 0, heading.z)), 0.1f);
    run(6);
    EXPECT_LE(hostage->TargetDistance, 1.5f) << "arrived: within 1 m, give or take a stride";
    EXPECT_TRUE(hostage->anim->isInState("Idle"));
    EXPECT_FALSE(ended());
}

// The order matters: the enemy's shot has to come while the hostage is alive, or its refusal would
// prove nothing about who fired.
TEST_F(HostageTest, ShootingItLosesTheMissionTwoSecondsLaterOnce) {
    Object& o = hostage->object();
    EXPECT_FALSE(shoot(o, false)) << "an enemy's stray shot is not the player's";
    EXPECT_TRUE(shoot(o));
    EXPECT_TRUE(hostage->isDead);
    EXPECT_FALSE(shoot(o)) << "the dead take no more hits";
    // The loss is due after two seconds, so the looks at 1.9 s and 2.1 s close in on it from both
    // sides.
    run(1.9);
    EXPECT_FALSE(ended());
    run(0.2);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(gp->result.completed);
}

TEST_F(HostageTest, ABlastLeavesItUnhurt) {
    // The barrel stands 1 m in front of the hostage. The three seconds that follow outlast the
    // two-second delay of a lost mission, so a late loss would be seen too.
    Object* barrel = engine->instantiate("ExplosiveBarrel", ahead(14));
    frames(1);
    barrel->getComponent<ExplosiveObject>()->ApplyDamage(500);
    run(3);
    EXPECT_FALSE(hostage->isDead);
    EXPECT_FALSE(ended());
}

// The points lie at x = 0, 4 and 8, so the x of a new zombie tells which point it came from. Four
// zombies from three points force the cursor to wrap.
TEST_F(ThreatsTest, TheSpawnerTakesItsPointsInTurnAtItsInterval) {
    Object* o = engine->instantiate(content::kZombieSpawnerPoints, ahead(40));
    auto* spawner = o->getComponent<ZombieInstantiate>();
    for (int i = 0; i < 3; ++i) {
        Object* point = engine->createObject("Point", o);
        point->transform().setPosition(ahead(40) + Vec3(4.0f * float(i), 0, 0));
        spawner->Point.push_back(point);
    }
    spawner->Zombie = {"Zombie_Shambler"};
    spawner->Target = player;
    spawner->total = 4;
    // Each new zombie is the one named "Enemy"; it is renamed once seen.
    auto newcomerAt = [&]() -> float {
        // Renaming hides a zombie from the next lookup, so each one is reported once. No point has
        // a negative x, which leaves -1 free to mean that nobody came.
        Object* z = engine->find("Enemy");
        if (!z) return -1;
        z->setName("Seen");
        return z->transform().position().x;
    };
    frames(2);
    EXPECT_LT(newcomerAt(), 0) << "nothing before its first tenth of a second";
    run(0.1);
    EXPECT_NEAR(newcomerAt(), 4, 0.3f) << "the first zombie comes from the second point";
    // The first zombie came about 0.1 s in. Nothing more may appear for the next 2.8 s, and the
    // second must be there 0.2 s after that, which puts the interval at about three seconds.
    run(2.8);
    EXPECT_LT(newcomerAt(), 0);
    run(0.2);
    EXPECT_NEAR(newcomerAt(), 8, 0.3f);
    run(3);
    EXPECT_NEAR(newcomerAt(), 0, 0.3f) << "after the last point, the first";
    // Nine seconds would be time for three more zombies, but three of the four are already made,
    // so only one comes.
    run(9);
    EXPECT_EQ(spawner->made, 4) << "it stops at its total";
    EXPECT_EQ(spawner->temp, 1) << "the cursor wrapped round: 1, 2, 0, 1";
}

// The two distances lie 0.2 m to either side of the 4.5 m reach. The near one screams and is gone
// within about two seconds; the far one is still there after the same time.
TEST_F(ThreatsTest, TheScreamerShrieksAndChargesOnlyWithinItsReach) {
    for (float distance : {4.7f, 4.3f}) {
        SCOPED_TRACE(distance);
        SetUp();
        // The handle turns false when the object is destroyed, which a plain pointer could not
        // tell.
        Ref<Object> o = place(content::kScreamer, distance);
        auto* screamer = o->getComponent<AttackonCamera>();
        auto* voice = screamer->Zombie->getComponent<Animator>();
        frames(2);
        bool close = distance <= 4.5f;  // its reach
        EXPECT_EQ(screamer->behavior, close ? "default" : "SeeTarget");
        EXPECT_EQ(voice->isInState("Scream"), close);
        run(2.1);
        EXPECT_EQ(bool(o), !close) << "it is gone once its charge is over";
        TearDown();
    }
}

// The car starts at 30 m, with its points at 20 m and 15 m. Moving it to 20.3 m and then to 15.5 m
// brings it near each in turn, and its behaviour moves on one step each time; the fire is lit at
// the second.
TEST_F(ThreatsTest, TheCarCrashesAtItsFirstPointThenStopsBurnsAndLosesItsPassengers) {
    Object* o = place(content::kZombieCar, 30);
    auto* car = o->getComponent<CarMovement>();
    car->agr->setEnabled(false);  // driven by hand below
    car->agr = nullptr;
    Object* p1 = engine->createObject("P1");
    p1->transform().setPosition(ahead(20));
    Object* p2 = engine->createObject("P2");
    p2->transform().setPosition(ahead(15));
    car->P1 = p1;
    car->P2 = p2;
    // The test keeps its own list of handles, so the riders can still be checked whatever the car
    // does with its list.
    std::vector<Ref<Object>> riders = car->Zombie;
    ASSERT_EQ(riders.size(), 2u);
    frames(2);
    EXPECT_EQ(car->behavior, "FirstTarget");
    EXPECT_FALSE(car->Fire->activeSelf());
    o->transform().setPosition(ahead(20.3f));
    frames(1);
    EXPECT_EQ(car->behavior, "SecondTarget");
    o->transform().setPosition(ahead(15.5f));
    frames(1);
    EXPECT_EQ(car->behavior, "default");
    EXPECT_TRUE(car->IsReachAtTarget);
    EXPECT_TRUE(car->Fire->activeSelf());
    run(1.9);
    EXPECT_TRUE(riders[0] && riders[1]);
    run(0.2);
    // Both riders must be gone: one survivor would make this true.
    EXPECT_FALSE(riders[0] || riders[1]);
}

// Rising takes both nearness and being in view, so the snowman is put far ahead, near ahead, far
// behind and near behind. The contact is delivered by calling the trigger handler, without relying
// on the physics to bring a wheel there.
TEST_F(ThreatsTest, TheSnowmanRisesWhenSeenNearAndBlowsUpUnderAWheelOnlyWhenRisen) {
    Camera* cam = Camera::main(*engine);
    ASSERT_NE(cam, nullptr);
    Vec3 eye = cam->object().transform().position();
    Vec3 forward = cam->object().transform().forward();
    // With the height taken out and the length restored to one, 70 and 20 are true ground
    // distances. Subtracting eye.y then sets the snowman at height zero.
    forward.y = 0;
    forward = glm::normalize(forward);
    Object* o = engine->instantiate(content::kSnowman, eye + 70.0f * forward - Vec3(0, eye.y, 0));
    auto* ambush = o->getComponent<snowman>();
    frames(2);
    EXPECT_EQ(ambush->behaviour, "hidden") << "seen, but too far";

    Object* wheel = engine->createObject(snowman::kWheelName);
    auto* contact = wheel->addComponent<SphereCollider>();
    ambush->onTriggerEnter(*contact);
    EXPECT_TRUE(o->activeSelf()) << "a hidden snowman lets the wheel pass";

    o->transform().setPosition(eye + 20.0f * forward - Vec3(0, eye.y, 0));
    frames(2);
    EXPECT_EQ(ambush->behaviour, "idle");
    EXPECT_FALSE(ambush->anim->getBool("hidden"));

    o->transform().setPosition(eye - 70.0f * forward - Vec3(0, eye.y, 0));
    frames(2);
    EXPECT_EQ(ambush->behaviour, "hidden") << "out of sight and far";

    o->transform().setPosition(eye - 20.0f * forward - Vec3(0, eye.y, 0));
    frames(2);
    EXPECT_EQ(ambush->behaviour, "hidden") << "near, but behind the player";

    // Set by hand because it would not rise behind the player. No frame may run before the
    // contact, as an update could change the state again.
    ambush->behaviour = "idle";
    Ref<Object> held = o;
    ambush->onTriggerEnter(*contact);
    EXPECT_FALSE(o->activeSelf());
    // The snowman is switched off during the contact itself, but the handle empties only once a
    // frame has passed.
    frames(1);
    EXPECT_FALSE(held);
    EXPECT_NE(engine->find(content::kSnowmanBlast), nullptr);
}

// The damage goes in at a child's part and is read back from the root's health, so the test fails
// if a limb keeps the damage to itself.
TEST_F(ThreatsTest, ABodyPartPassesItsDamageToTheZombie) {
    Object* z = place("Zombie_Shambler", 10);
    auto* part = z->getComponentInChildren<Sample>();
    ASSERT_NE(part, nullptr);
    part->applyDamage(40);
    EXPECT_FLOAT_EQ(z->getComponent<AI_For_Zombie>()->Zombie_power, 60);
}

}  // namespace
}  // namespace velkrin
