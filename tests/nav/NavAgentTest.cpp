/*
 * Walks agents over a baked flat floor and judges them by position, velocity, path state and log
 * lines. A destination is only a request until the engine steps, so the tests set goals first,
 * then step. Tests about keeping apart on the way step frame by frame and track the closest
 * approach, because the end positions would not show an overlap; the others mostly run for some
 * seconds and look at the result. The later tests disturb agents from outside: frozen time, a
 * place off the mesh, a full crowd, turning, teleports and disabling.
 */
#include "NavFixture.h"

#include <vector>

#include "support/LogCapture.h"

#include "platform/nav/NavObstacle.h"

namespace velkrin::test {
namespace {

class NavAgentTest : public NavTest {
protected:
    void SetUp() override {
        // The bake reads the level that floor() fills, so the floor has to come first.
        floor(30);
        bake();
    }
};

TEST_F(NavAgentTest, AnAgentWalksToItsDestinationAndArrives) {
    NavAgent* a = agent(Vec3(-8, 0, 0), 4);
    ASSERT_TRUE(a->isOnNavMesh());
    // The goal is accepted at once, but the path is found in the next step. Until then
    // pathPending() is true, so the distance is read only after the step.
    ASSERT_TRUE(a->setDestination(Vec3(8, 0, 2)));
    EXPECT_TRUE(a->pathPending());
    engine.step(1 / 60.0f);
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    // The floor is empty, so the path is the straight line of 16 by 2 m, about 16.1 m.
    EXPECT_NEAR(a->remainingDistance(), std::hypot(16.0f, 2.0f), 0.3f);
    run(1);
    EXPECT_NEAR(glm::length(a->velocity()), 4, 0.2f);
    EXPECT_GT(a->transform().forward().x, 0.9f) << "turned toward where it walks";
    // Six seconds in all: at 4 m/s the 16.1 m take about four, which leaves time for speeding up
    // and slowing down. On arrival the path is dropped.
    run(5);
    EXPECT_LT(flatDistance(a->transform().position(), Vec3(8, 0, 2)), 0.2f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(a->remainingDistance(), 0.2f);
}

TEST_F(NavAgentTest, StoppingDistanceEndsTheWalkEarly) {
    NavAgent* a = agent(Vec3(-8, 0, 0), 4);
    a->setStoppingDistance(3);
    a->setDestination(Vec3(8, 0, 0));
    run(6);
    float d = flatDistance(a->transform().position(), Vec3(8, 0, 0));
    // The halt is due near x = 5, 3 m short of the goal. The lower bound shows that the agent did
    // not walk on, the upper one that it did not give up much earlier.
    EXPECT_GT(d, 2.0f);
    EXPECT_LT(d, 3.2f);
}

TEST_F(NavAgentTest, AStoppedAgentHaltsKeepingItsPathAndResumes) {
    NavAgent* a = agent(Vec3(-8, 0, 0), 4);
    a->setDestination(Vec3(8, 0, 0));
    run(1);
    // Stopping brakes the agent but keeps its path, which is why resume() further down needs no
    // new destination. The place to compare with is read after the braking second, since the way
    // covered while braking would not fit in 0.05 m.
    a->stop();
    run(1);  // time to brake
    Vec3 held = a->transform().position();
    run(1);
    EXPECT_LT(flatDistance(a->transform().position(), held), 0.05f);
    EXPECT_TRUE(a->isStopped());
    EXPECT_TRUE(a->hasPath());
    a->resume();
    run(5);
    EXPECT_LT(flatDistance(a->transform().position(), Vec3(8, 0, 0)), 0.2f);
}

TEST_F(NavAgentTest, TwoAgentsWalkingAtEachOtherPassWithoutOverlapping) {
    NavAgent* a = agent(Vec3(-8, 0, 0), 3);
    // The 5 cm to the side keep the meeting from being exactly head on, where neither side is the
    // shorter way round.
    NavAgent* b = agent(Vec3(8, 0, 0.05f), 3);
    a->setDestination(Vec3(8, 0, 0));
    b->setDestination(Vec3(-8, 0, 0));
    // Larger than any distance the two can have here, so the first frame replaces it.
    float closest = 100;
    for (int i = 0; i < 60 * 10; ++i) {
        engine.step(1 / 60.0f);
        closest =
            std::min(closest, flatDistance(a->transform().position(), b->transform().position()));
    }
    // The radii add up to 1 m, so the bound tolerates 0.2 m of overlap in the tightest frame.
    EXPECT_GT(closest, 0.8f) << "two agents of radius 0.5 kept apart";
    EXPECT_LT(flatDistance(a->transform().position(), Vec3(8, 0, 0)), 0.5f);
    EXPECT_LT(flatDistance(b->transform().position(), Vec3(-8, 0, 0)), 0.5f);
}

TEST_F(NavAgentTest, AWalkerGoesRoundAnAgentHaltedOnItsWay) {
    NavAgent* halted = agent(Vec3(0), 3);
    // Stopped before the first step, the agent has a goal but stands in the way. Its place is read
    // after half a second, and the walker's line is laid through that place in case the agent
    // moved a little.
    halted->setDestination(Vec3(8, 0, 0));
    halted->stop();
    run(0.5f);
    Vec3 held = halted->transform().position();
    NavAgent* walker = agent(Vec3(-8, 0, held.z + 0.05f), 3);
    walker->setDestination(Vec3(8, 0, held.z));
    float closest = 100;
    for (int i = 0; i < 60 * 8; ++i) {
        engine.step(1 / 60.0f);
        closest = std::min(
            closest, flatDistance(walker->transform().position(), halted->transform().position()));
    }
    EXPECT_GT(closest, 0.8f) << "the walker steered round the halted agent";
    EXPECT_LT(flatDistance(walker->transform().position(), Vec3(8, 0, held.z)), 0.5f);
    EXPECT_LT(flatDistance(halted->transform().position(), held), 0.5f) << "it stays halted";
}

// Where agents halted round their common goal (zombies biting the player) leave no way in,
// one coming up behind them waits there instead of pressing on, and walks in once one of
// them has gone.
TEST_F(NavAgentTest, AWalkerWaitsBehindARingStandingAtItsGoalAndWalksInWhenOneGoes) {
    const Vec3 goal(4, 0, 0);
    std::vector<NavAgent*> ring;
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853f * float(i) / 8;
        // Eight agents on a circle of 1.5 m stand about 1.15 m apart. Two radii of 0.35 take 0.7
        // of that, which leaves gaps of 0.45 m, too narrow for a walker 0.7 m wide.
        NavAgent* r = agent(goal + Vec3(1.5f * std::cos(a), 0, 1.5f * std::sin(a)), 3);
        r->setRadius(0.35f);
        r->setDestination(goal);
        r->stop();
        ring.push_back(r);
    }
    run(0.5f);
    std::vector<Vec3> held;
    for (NavAgent* r : ring) held.push_back(r->transform().position());
    NavAgent* walker = agent(Vec3(-8, 0, 0.05f), 3);
    walker->setRadius(0.35f);
    walker->setDestination(goal);
    // At 3 m/s eight seconds are enough for 24 m, twice the way to the goal, so a walker still
    // outside has been held up and is not merely late.
    run(8);
    EXPECT_LT(glm::length(walker->velocity()), 0.05f) << "it waits";
    EXPECT_LT(walker->transform().position().x, goal.x - 2) << "outside the ring";
    for (size_t i = 0; i < ring.size(); ++i)
        EXPECT_LT(flatDistance(ring[i]->transform().position(), held[i]), 0.1f)
            << "without pushing the ring";
    // Index 4 is at half a turn, at x = 2.5. Its two neighbours are about 2.1 m apart, so the gap
    // it leaves is some 1.4 m wide and the walker fits through.
    ring[4]->setEnabled(false);  // the one on the walker's side
    run(3);
    EXPECT_LT(flatDistance(walker->transform().position(), goal), 0.3f);
}

// Two in single file behind one halted at their goal (a zombie biting the player) have room
// round it: they walk round it instead of queueing behind it.
TEST_F(NavAgentTest, WalkersInFileBehindOneStandingAtTheirGoalWalkRoundIt) {
    const Vec3 goal(4, 0, 0);
    NavAgent* front = agent(goal - Vec3(1.5f, 0, 0), 3);
    front->setRadius(0.35f);
    front->setDestination(goal);
    front->stop();
    std::vector<NavAgent*> file;
    for (float x : {-1.0f, -2.5f}) {
        NavAgent* w = agent(Vec3(x, 0, 0.02f), 3);
        w->setRadius(0.35f);
        w->setStoppingDistance(1.5f);
        w->setDestination(goal);
        file.push_back(w);
    }
    // The bound below is the stopping distance of 1.5 m plus some slack. A walker queueing behind
    // the front agent would be at least 1.5 + 0.7 = 2.2 m from the goal and fail it.
    run(10);
    for (NavAgent* w : file)
        EXPECT_LT(flatDistance(w->transform().position(), goal), 1.8f) << "by the goal";
}

TEST_F(NavAgentTest, TwoAgentsStandingOnTheSamePointPartInsteadOfStayingAsOne) {
    // Agents on one point give no direction to part in, and neither has a destination that would
    // lead it away. One second has to bring them to at least 0.8 m of the 1 m their radii add up
    // to.
    NavAgent* a = agent(Vec3(2, 0, 2), 3);
    NavAgent* b = agent(Vec3(2, 0, 2), 3);
    run(1);
    EXPECT_GT(flatDistance(a->transform().position(), b->transform().position()), 0.8f);
}

// Agents pressed in a throng steer by their nearest neighbours only; they must still keep
// apart while the throng packs, and still get through it when their goal is on its far side.
TEST_F(NavAgentTest, AThrongPackedOnOnePointKeepsApartAndLetsAWalkerThrough) {
    constexpr int kCount = 40;
    constexpr float kRadius = 0.35f;
    std::vector<NavAgent*> throng;
    for (int i = 0; i < kCount; ++i) {
        float a = 6.2831853f * float(i) / kCount;
        // On a circle of 9 m the 40 agents start about 1.4 m apart, twice their width, so any
        // crowding measured later comes from the walk inward.
        NavAgent* n = agent(Vec3(9 * std::sin(a), 0, 9 * std::cos(a)), 3.4f);
        n->setRadius(kRadius);
        n->setStoppingDistance(1);  // zombies halt round the player
        n->setDestination(Vec3(0));
        throng.push_back(n);
    }
    run(12);
    // Every agent's distance to its nearest neighbour, averaged: a throng that lost track of
    // its neighbours would fold into itself.
    float spacing = 0;
    // Counts the agents within 3.5 m of the point. Forty discs of radius 0.35 m have the area of
    // one of about 2.2 m, so the throng can fit inside that circle even with gaps, and more than
    // 20 have to be there.
    int packed = 0;
    for (NavAgent* n : throng) {
        float nearest = 100;
        for (NavAgent* m : throng)
            if (m != n)
                nearest = std::min(
                    nearest, flatDistance(n->transform().position(), m->transform().position()));
        // Adds each agent's share of the average. The check is on the average and not the smallest
        // gap, so one pair squeezed together does not fail the test, while a throng folding into
        // itself does.
        spacing += nearest / kCount;
        packed += flatDistance(n->transform().position(), Vec3(0)) < 3.5f;
    }
    EXPECT_GT(spacing, 2 * kRadius) << "packed agents keep apart";
    EXPECT_GT(packed, kCount / 2) << "the throng pressed in on its point";

    // The straight way leads through the middle of the throng. Its 24 m take 8 s at 3 m/s, and the
    // rest of the 20 s is for working through.
    NavAgent* walker = agent(Vec3(-12, 0, 0.2f), 3);
    walker->setDestination(Vec3(12, 0, 0));
    run(20);
    EXPECT_LT(flatDistance(walker->transform().position(), Vec3(12, 0, 0)), 0.5f);
}

TEST_F(NavAgentTest, AgentsSteerAroundAnAvoidanceObstacle) {
    // The mesh was baked in SetUp, before the crate existed, so the path leads straight through it
    // and only steering can take the agent round.
    Object* crate = engine.createObject("crate");
    crate->transform().setPosition(Vec3(0, 0.5f, 0));
    crate->addComponent<NavObstacle>()->setSize(Vec3(1.5f, 1, 1.5f));
    NavAgent* a = agent(Vec3(-8, 0, 0.1f), 3);
    a->setDestination(Vec3(8, 0, 0));
    float closest = 100;
    for (int i = 0; i < 60 * 8; ++i) {
        engine.step(1 / 60.0f);
        closest = std::min(closest, flatDistance(a->transform().position(), Vec3(0)));
    }
    // The crate reaches 0.75 m from the centre and the agent's radius is 0.5, so passing clear of
    // a side means about 1.25 m.
    EXPECT_GT(closest, 1.0f);
    EXPECT_LT(flatDistance(a->transform().position(), Vec3(8, 0, 0)), 0.5f);
}

TEST_F(NavAgentTest, AFrozenGameHoldsAgentsStill) {
    NavAgent* a = agent(Vec3(-8, 0, 0));
    a->setDestination(Vec3(8, 0, 0));
    // The agent has to be moving before time stops, or standing still would prove nothing. With a
    // time scale of 0 the position must not change at all, hence the exact comparison.
    run(0.5f);
    Vec3 held = a->transform().position();
    engine.time().timeScale = 0;
    run(1);
    EXPECT_EQ(a->transform().position(), held);
}

TEST_F(NavAgentTest, AnAgentOffTheMeshSaysSoAndStandsStill) {
    // Has to exist before the agent, because the warning is logged while the agent is placed.
    LogCapture log;
    NavAgent* a = agent(Vec3(40, 0, 0));
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_TRUE(log.contains("\"zombie\" at (40, 0, 0) is off the navmesh"));
    // Off the mesh a destination is refused and the object stays where it was put. After a warp
    // onto the mesh the same agent takes destinations again.
    EXPECT_FALSE(a->setDestination(Vec3(0)));
    run(0.5f);
    EXPECT_EQ(a->transform().position(), Vec3(40, 0, 0));
    EXPECT_TRUE(a->warp(Vec3(2, 0, 2))) << "put back on the mesh";
    EXPECT_TRUE(a->setDestination(Vec3(5, 0, 2)));
}

TEST_F(NavAgentTest, ALevelWithMoreAgentsThanTheCrowdFirstHoldsGetsALargerCrowdAndAllWalk) {
    // Drops the floor from SetUp. The grid below reaches from -36 to 36 m, which needs the larger
    // floor and a new bake.
    level = {};
    floor(80);
    bake();
    LogCapture log;
    std::vector<NavAgent*> agents;
    auto walkOneMetre = [](NavAgent* a) {
        EXPECT_TRUE(a->setDestination(a->transform().position() + Vec3(1, 0, 0)));
    };
    // Places 24 x 25 = 600 agents 3 m apart. All walk 1 m the same way, so they do not block each
    // other, and any agent left standing was lost when the crowd grew.
    for (int row = 0; row < 24; ++row)
        for (int col = 0; col < 25; ++col) {
            agents.push_back(agent(Vec3(-36 + 3 * float(col), 0, -36 + 3 * float(row))));
            // Those placed before the crowd grows are already on their way.
            if (agents.size() <= 500) walkOneMetre(agents.back());
        }
    // The last 100 get their goals only after every agent is placed, so both agents already
    // walking and agents still idle are covered.
    for (size_t i = 500; i < agents.size(); ++i) walkOneMetre(agents[i]);
    std::vector<Vec3> starts;
    for (NavAgent* a : agents) starts.push_back(a->transform().position());
    run(2);
    for (size_t i = 0; i < agents.size(); ++i) {
        ASSERT_TRUE(agents[i]->isOnNavMesh()) << "agent " << i;
        EXPECT_GT(agents[i]->transform().position().x - starts[i].x, 0.5f) << "agent " << i;
    }
    EXPECT_TRUE(log.contains("the crowd now holds 1024 agents"));
    EXPECT_FALSE(log.contains("stands still"));
    EXPECT_FALSE(log.contains("cannot walk"));
}

TEST_F(NavAgentTest, AnAgentThatCannotWalkSaysSoOnce) {
    LogCapture log;
    NavAgent* a = agent(Vec3(40, 0, 0));
    // Each of these calls is refused, yet none may add a line, or an agent asked every frame would
    // flood the log.
    for (int i = 0; i < 5; ++i) a->setDestination(Vec3(0));
    run(1);
    EXPECT_EQ(log.lines.size(), 1u) << "the placement's warning, and no more";
}

TEST_F(NavAgentTest, TurningTheObjectKeepsTheAgentOnItsPath) {
    NavAgent* a = agent(Vec3(-8, 0, 0));
    // Leaves the rotation to the test; otherwise the agent would turn the object toward its way.
    a->setUpdateRotation(false);
    a->setDestination(Vec3(8, 0, 0));
    run(0.5f);
    for (int i = 0; i < 30; ++i) {
        // Turning changes the transform but not the place, so it must not be taken for a teleport,
        // which would cost the agent its path. The 30 frames turn it by 150 degrees in all.
        a->transform().rotate(Vec3(0, 5, 0));  // an AI facing its target every frame
        engine.step(1 / 60.0f);
        ASSERT_FALSE(a->pathPending()) << "frame " << i;
        ASSERT_TRUE(a->hasPath()) << "frame " << i;
    }
    EXPECT_NEAR(glm::length(a->velocity()), 4, 0.2f);
}

TEST_F(NavAgentTest, MovingTheObjectOrDisablingTheAgentIsHonoured) {
    NavAgent* a = agent(Vec3(-8, 0, 0));
    a->setDestination(Vec3(8, 0, 0));
    run(0.5f);
    // The agent has to take over a position set from outside; if it kept its own, the next steps
    // would pull the object back toward the old line.
    a->transform().setPosition(Vec3(0, 0, -6));  // a teleport by the game
    run(0.1f);
    EXPECT_NEAR(a->transform().position().z, -6, 0.2f);
    a->setEnabled(false);
    Vec3 held = a->transform().position();
    run(0.5f);
    EXPECT_EQ(a->transform().position(), held);
    // A new destination is given after enabling; the test does not rely on the old one surviving.
    // From about (0, -6) the goal is 10 m away, half of what five seconds allow at 4 m/s.
    a->setEnabled(true);
    EXPECT_TRUE(a->setDestination(Vec3(8, 0, 0)));
    run(5);
    EXPECT_LT(flatDistance(a->transform().position(), Vec3(8, 0, 0)), 0.2f);
}

}  // namespace
}  // namespace velkrin::test
