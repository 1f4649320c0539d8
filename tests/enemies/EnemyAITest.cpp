/*
 * Lets full enemies act in the mission and checks how they see, hear, hunt, patrol, choose targets
 * and follow orders. A test places an AI with its settings made before the first frame, steps
 * until a condition holds or time runs out, then reads the AI's state, its position or the
 * player's hit points. Where one decision is in question, the AI's routines are stopped and the
 * method is called directly, so nothing else changes the state in between. Faction 1 plays the
 * player's friends and faction 2 the hostile side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AiFixture.h"
#include "enemies/NPCRegistry.h"
#include "enemies/WaypointGroup.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace velkrin {
namespace {

class EnemyAITest : public test::AiFixture {
protected:
    float now() const { return static_cast<float>(engine->time().time); }

    // Goes from the main camera to the weapons component and its current weapon. The camera and
    // both components must exist; the weapon itself may be null, so callers that are unsure check
    // it.
    WeaponBehavior* weaponInHand() {
        auto* control = engine->find("Main Camera")->getComponent<CameraControl>();
        auto* weapons = control->weaponObj->getComponent<PlayerWeapons>();
        return weapons->CurrentWeaponBehaviorComponent.get();
    }

    /// How squarely the AI faces the player: 1 straight at them, -1 away.
    float facing(const AI* ai) const {
        // Height is dropped before normalizing, so a slope does not lower the result. The two must
        // not share the same x and z, as a zero vector has no direction.
        Vec3 to = player->transform().position() - ai->transform().position();
        to.y = 0;
        return glm::dot(glm::normalize(to), ai->transform().forward());
    }

    NPCRegistry* registry() const {
        return engine->find("NPC Manager")->getComponent<NPCRegistry>();
    }

    // Looks for this very AI among the registry's entries, by identity.
    static bool listed(const NPCRegistry& r, const AI* ai) {
        for (auto& npc : r.Npcs)
            if (npc.get() == ai) return true;
        return false;
    }
};

TEST_F(EnemyAITest, AHunterGoesRoundAWallAndBitesOnlyWithinReach) {
    // Spans x 44 to 56 at z = -24, right across the straight line from the enemy at z = -16 to the
    // player at z = -30.
    wall({50, 1.5f, -24}, {12, 3, 0.5f});
    AI* ai = place(kBiter, {50, 0, -16}, 180, [](AI& a) { a.huntPlayer = true; });
    EXPECT_EQ(ai->factionNum, 2);
    EXPECT_FLOAT_EQ(ai->attackRange, 2048);
    bool crossedWall = false;
    bool bitten = runUntil(
        [&] {
            Vec3 p = ai->transform().position();
            // Checked before every frame. The band is half a unit deep, so an enemy walking
            // through the wall could not slip past between two frames at any ordinary speed.
            crossedWall |= std::abs(p.x - 50) < 6 && std::abs(p.z + 24) < 0.25f;
            return fps->hitPoints < 100;
        },
        25);
    ASSERT_TRUE(bitten) << "never reached the player";
    EXPECT_FALSE(crossedWall);
    // The run ends at the first loss of hit points, so this is the distance at which the bite
    // landed, with a little room for movement.
    EXPECT_LE(flatDistance(&ai->object(), player), ai->shootRange + 0.2f);
    EXPECT_GE(fps->hitPoints, 89.5f) << "one bite is 10 to 10.5";
    EXPECT_LE(fps->hitPoints, 90.0f);
}

TEST_F(EnemyAITest, SightStopsAtAWallAndSeesThroughTheTargetsOwnBody) {
    // A friend looks at a hostile character: the ray meets the target's body parts first.
    AI* foe = place(kBiter, {50, 0, -20}, 0, [](AI& a) { a.standWatch = true; });
    AI* friendAi = place(kBiter, {50, 0, -26}, 0, [](AI& a) {
        a.factionNum = 1;
        a.standWatch = true;
        a.eyeHeight = 1.1f;  // from inside its own chest
    });
    // With both routines stopped, the target and the sight result come only from the assignments
    // and calls below.
    foe->stopAllRoutines();
    friendAi->stopAllRoutines();
    run(1.1);
    // These three fields are normally filled in when a target is chosen; here they are set by hand
    // to aim the look at the foe.
    friendAi->target = &foe->object();
    friendAi->TargetAIComponent = foe;
    friendAi->targetEyeHeight = 1.2f;
    friendAi->CanSeeTarget();
    EXPECT_TRUE(friendAi->targetVisible);
    EXPECT_TRUE(friendAi->attackHit.object != nullptr);

    // Stands at z = -23, halfway between the friend at -26 and the foe at -20.
    wall({50, 1.5f, -23}, {6, 3, 0.3f});
    friendAi->CanSeeTarget();
    EXPECT_FALSE(friendAi->targetVisible);
    EXPECT_TRUE(friendAi->sightBlocked);
}

TEST_F(EnemyAITest, AGunshotWithinHearingTurnsAGuardThatHasItsBackToThePlayer) {
    struct Case {
        float distance;
        bool silent;
        bool heard;
    };
    for (Case c : {Case{20, false, true}, Case{40, false, false}, Case{20, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.silent ? " silent" : " loud"));
        // The guard stands on the player's +z side with yaw 0, so it looks away and can notice the
        // shot by ear only.
        Vec3 at = kPlayerSpot + Vec3(0, 0, c.distance);
        AI* guard = place(kBiter, at, 0, [](AI& a) { a.standWatch = true; });
        run(1.5);
        EXPECT_FALSE(guard->targetVisible) << "the player is behind it";
        WeaponBehavior* gun = weaponInHand();
        ASSERT_NE(gun, nullptr);
        gun->silentShots = c.silent;
        // Stamping the weapon's shot time passes for a gunshot without firing, so no bullet or
        // damage disturbs the outcome.
        gun->shootStartTime = now();
        run(4);
        // Either flag counts, because a guard that has turned round may by now see the player as
        // well.
        EXPECT_EQ(guard->heardPlayer || guard->targetVisible, c.heard);
        if (c.heard) {
            EXPECT_GT(facing(guard), 0.8f) << "turned toward the shot";
        } else {
            EXPECT_LT(facing(guard), -0.8f);
        }
        gun->silentShots = false;
        // Puts the last shot well into the past, so that the next case's guard does not hear this
        // one.
        gun->shootStartTime = -16;
        engine->destroy(&guard->object());
        frames(1);
    }
}

TEST_F(EnemyAITest, PerceptionWaitsOneSecondAfterSpawning) {
    AI* guard = place(kBiter, kPlayerSpot + Vec3(0, 0, 8), 180, [](AI& a) { a.standWatch = true; });
    run(0.8);
    EXPECT_FALSE(guard->targetVisible);
    EXPECT_LT(glm::distance(guard->transform().position(), kPlayerSpot + Vec3(0, 0, 8)), 0.3f)
        << "still at its post";
    // Together with the 0.8 s above this allows about 1.4 s, which brackets the one-second wait
    // from both sides.
    EXPECT_TRUE(runUntil([&] { return guard->targetVisible; }, 0.6));
}

TEST_F(EnemyAITest, PickNextWaypointWalksTheRouteBackAndForth) {
    Object* group = engine->createObject("Route");
    for (int i = 0; i < 4; ++i) engine->createObject("Point", group);
    auto* route = group->addComponent<WaypointGroup>();
    AI* ai = place(kBiter, kPlayerSpot + Vec3(0, 0, 40), 0, [](AI& a) { a.factionNum = 1; });
    // Keeps the AI's own patrol from advancing the route between the direct calls below.
    ai->stopAllRoutines();
    ai->waypointGroup = route;
    std::vector<int> walked{0};
    Object* at = route->wayPoints[0].get();
    for (int step = 0; step < 7; ++step) {
        // Each result is fed back in as the current point, just as a patrol would move on.
        at = ai->PickNextWaypoint(at, route->indexOf(at));
        walked.push_back(route->indexOf(at));
    }
    // The direction turns at both ends without visiting an end twice: 3 is followed by 2, and 0 by
    // 1.
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
}

TEST_F(EnemyAITest, APatrolVisitsItsWaypointsInOrderAndStopsAtTheLastWhenOnce) {
    for (bool once : {true, false}) {
        SCOPED_TRACE(once ? "once" : "back and forth");
        Object* group = engine->createObject("Route");
        for (float z : {-10.0f, 0.0f, 10.0f}) {
            Object* point = engine->createObject("Point", group);
            point->transform().setPosition({40, 0, z});
        }
        auto* route = group->addComponent<WaypointGroup>();
        AI* ai = place(kBiter, {40, 0, -16}, 0, [&](AI& a) {
            a.factionNum = 1;  // takes no notice of the player
            a.waypointGroup = route;
            a.patrolOnce = once;
            a.walkOnPatrol = false;
        });
        std::vector<int> visits;
        runUntil(
            [&] {
                int n = route->indexOf(ai->curWayPoint.get());
                // Notes a waypoint only when it changes; the condition then returns false, so the
                // full 20 seconds are always played.
                if (visits.empty() || visits.back() != n) visits.push_back(n);
                return false;
            },
            20);
        if (once) {
            EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
            // After a single pass the patrol gives way to standing watch at the last point.
            EXPECT_TRUE(ai->isRoutineRunning("StandWatch"));
            EXPECT_LT(glm::distance(ai->transform().position(), Vec3(40, 0, 10)),
                      ai->pickNextDestDist);
        } else {
            // How many points are reached in 20 seconds depends on walking speed, so only the
            // first five are compared: there, back, and the start again.
            ASSERT_GE(visits.size(), 5u);
            EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 5),
                      (std::vector<int>{0, 1, 2, 1, 0}));
        }
        engine->destroy(&ai->object());
        engine->destroy(group);
        frames(1);
    }
}

TEST_F(EnemyAITest, FactionsChooseTheirTargets) {
    // Hostility works in both directions between 2 and 3, and never within one faction.
    EXPECT_TRUE(NPCRegistry::hostile(1, 2));
    EXPECT_TRUE(NPCRegistry::hostile(2, 3));
    EXPECT_TRUE(NPCRegistry::hostile(3, 3) == false);
    EXPECT_TRUE(NPCRegistry::hostile(3, 2));
    EXPECT_FALSE(NPCRegistry::hostile(2, 2));
    EXPECT_FALSE(NPCRegistry::hostile(4, 1));

    // A friend right beside the player never turns on them; it goes for the hostile one.
    AI* friendAi = place(kBiter, kPlayerSpot + Vec3(0, 0, 1.5f), 180, [](AI& a) {
        a.factionNum = 1;
        a.standWatch = true;
    });
    AI* foe = place(kBiter, kPlayerSpot + Vec3(20, 0, 0), 270, [](AI& a) {
        a.factionNum = 2;
        a.standWatch = true;
        a.attackRange = 5;  // too far to notice anyone
    });
    run(4);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
    // The foe is 20 away and the player 1.5, so going by distance alone would have picked the
    // player.
    EXPECT_EQ(friendAi->target.get(), &foe->object());
}

TEST_F(EnemyAITest, ADeadEnemyLeavesTheRegistryAndItsLastBlowMisses) {
    AI* ai = place(kBiter, kPlayerSpot + Vec3(0, 0, 1.4f), 180, [](AI& a) { a.standWatch = true; });
    // Without its routines the enemy makes no attack of its own; the single blow started below is
    // the only one that could hurt the player.
    ai->stopAllRoutines();
    run(1.1);
    ASSERT_TRUE(listed(*registry(), ai));
    // Gives the blow the player as its aim, which the stopped routines would otherwise have
    // supplied.
    ai->lastVisibleTargetPosition = kPlayerSpot + Vec3(0, 1.35f, 0);
    ai->Shoot();  // the blow lands delayShootTime later
    // Kills the attacker between the start of its blow and the moment it lands. The registry entry
    // is gone as soon as this call returns.
    ai->CharacterDamageComponent->ApplyDamage(500, Vec3(0), kPlayerSpot, player, true, false);
    EXPECT_FALSE(listed(*registry(), ai));
    // Waits out the blow's delay, so that unchanged hit points mean it was dropped and not merely
    // late.
    run(1);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

TEST_F(EnemyAITest, AGuardThatHeardAShotSearchesSixSecondsThenGivesUp) {
    for (Vec3 side : {Vec3(2, 1.5f, 0), Vec3(-2, 1.5f, 0)})
        wall(kPlayerSpot + side, {0.3f, 3, 4.3f});
    // With the first pair this closes a box around the player. Each wall is 4.3 long and so
    // reaches 2.15 from the middle, the outer face of the walls that stand at 2, which leaves no
    // gap at the corners to see through.
    for (Vec3 side : {Vec3(0, 1.5f, 2), Vec3(0, 1.5f, -2)})
        wall(kPlayerSpot + side, {4.3f, 3, 0.3f});
    Vec3 post = kPlayerSpot + Vec3(0, 0, 15);
    AI* guard = place(kBiter, post, 0, [](AI& a) { a.standWatch = true; });
    run(1.5);
    weaponInHand()->shootStartTime = now();
    ASSERT_TRUE(runUntil([&] { return guard->heardPlayer; }, 0.5));
    float heardAt = now();
    // Allows one second more than the expected six, so a search that never ends fails here and
    // does not hang.
    EXPECT_TRUE(runUntil([&] { return !guard->heardPlayer; }, 7));
    EXPECT_NEAR(now() - heardAt, 6, 0.5f) << "searched for the timeout";
    EXPECT_EQ(guard->target.get(), nullptr);
    EXPECT_FALSE(guard->targetVisible) << "the box hid the player all along";
    run(20);  // it walks back
    EXPECT_LT(glm::distance(guard->transform().position(), post), guard->pickNextDestDist + 0.5f)
        << "back at its post";
}

TEST_F(EnemyAITest, AFriendFollowsOnOrderAndAGroupMoveSendsItAway) {
    AI* buddy = place(kBiter, kPlayerSpot + Vec3(4, 0, 0), 270, [](AI& a) {
        a.factionNum = 1;
        a.standWatch = true;
        a.followOnUse = true;
    });
    buddy->CommandNPC();
    EXPECT_TRUE(buddy->followPlayer);
    // No frame runs between the two orders, so the second falls within the half second. Were it
    // obeyed, it would switch following off again.
    buddy->CommandNPC();
    EXPECT_TRUE(buddy->followPlayer) << "a second order within half a second is ignored";
    player->transform().setPosition(kPlayerSpot + Vec3(0, 0, 15));
    run(8);
    EXPECT_LT(flatDistance(&buddy->object(), player), 2 * buddy->pickNextDestDist);

    // Lies 10 to the side of the player, so a friend that went on following would end up in the
    // wrong place.
    Vec3 spot = kPlayerSpot + Vec3(10, 0, 15);
    registry()->MoveFolowingNpcs(spot);
    // The group order ends the following at once, before the friend has taken a step.
    EXPECT_FALSE(buddy->followPlayer);
    run(8);
    EXPECT_LT(glm::distance(buddy->transform().position(), spot), buddy->pickNextDestDist + 0.5f);
}

TEST_F(EnemyAITest, ACrouchingOrPronePlayerIsNoticedOnlyCloserByUnlessHeard) {
    struct Case {
        float distance;
        bool crouched, prone, heard;
        bool noticed;
    };
    auto* walker = player->getComponent<FPSRigidBodyWalker>();
    ASSERT_NE(walker, nullptr);
    AI* guard =
        place(kBiter, kPlayerSpot + Vec3(0, 0, 40), 180, [](AI& a) { a.standWatch = true; });
    // Leaves the choice of target to the direct FindClosestTarget calls; the guard itself stays 40
    // away.
    guard->stopAllRoutines();
    // A search distance of 30: 12 for a crouching player, 9 for a prone one.
    for (Case c : {Case{20, false, false, false, true}, Case{20, true, false, false, false},
                   Case{10, true, false, false, true}, Case{10, false, true, false, false},
                   Case{20, true, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.crouched ? " crouched" : "")
                                        << (c.prone ? " prone" : "") << (c.heard ? " heard" : ""));
        walker->crouched = c.crouched;
        walker->prone = c.prone;
        guard->heardPlayer = c.heard;
        // Cleared so that a player found in one case cannot pass for a find in the next.
        guard->target = nullptr;
        Vec3 at = kPlayerSpot + Vec3(0, 0, c.distance);
        // The search starts from the position passed in, not from where the guard stands. At 10 a
        // crouching player is inside 12 but a prone one is outside 9; at 20 a crouching player is
        // found only if heard, which restores the full 30.
        registry()->FindClosestTarget(&guard->object(), guard, at, 30, guard->factionNum);
        EXPECT_EQ(guard->target.get() == player, c.noticed);
    }
}

}  // namespace
}  // namespace velkrin
