/*
 * Steps an engine by hand to check delayed calls, coroutine routines and fixed steps against exact
 * amounts of time, and draws from Random to check its bounds. The fixture loads an empty scene and
 * creates one host component; tests start invokes and routines on it, then call run() or step()
 * and compare counters or recorded frame numbers. Scaled and real time are told apart by setting
 * timeScale to zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace velkrin {
namespace {

class Host : public Behaviour {};

class TimingTest : public ::testing::Test {
protected:
    TimingTest() {
        engine.scenes().add("t", [](SceneBuild&) {});
        engine.scenes().load("t");
        host = engine.createObject("Host")->addComponent<Host>();
    }
    // Adds up dt per frame; the 1e-9 slack stops rounding in the sum from causing an extra frame.
    // run(0.1) gives ten steps of 0.01, although ten additions come to slightly less than 0.1.
    void run(double seconds, double dt = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.step(dt);
    }
    Engine engine;
    Host* host;
};

TEST_F(TimingTest, InvokeRunsOnceAfterItsDelayAndRepeatsAtItsInterval) {
    int once = 0, repeated = 0;
    host->invoke("GameOver", 1.0f, [&] { ++once; });
    host->invokeRepeating("Tick", 0.5f, 0.25f, [&] { ++repeated; });
    run(0.95);
    EXPECT_EQ(once, 0);
    EXPECT_TRUE(host->isInvoking("GameOver"));
    run(0.1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->isInvoking("GameOver"));
    run(0.96);  // 2.01 s in all: ticks at 0.5, 0.75, ... 2.0
    // One tick at 0.5 s plus six more at 0.25 s intervals up to 2.0 s make seven.
    EXPECT_EQ(repeated, 7);
    host->cancelInvoke("Tick");
    run(1.0);
    EXPECT_EQ(repeated, 7);
    EXPECT_FALSE(host->isInvoking("Tick"));
}

TEST_F(TimingTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    std::vector<std::string> done;
    host->invoke("Scaled", 0.5f, [&] { done.push_back("invoke"); });
    // The vector goes in as a parameter, which the coroutine frame keeps across suspensions. A
    // capture would live in the temporary lambda, which is gone after this statement while the
    // routine still waits.
    host->startRoutine("Waits", [](std::vector<std::string>& out) -> Routine {
        co_await wait(0.5);
        out.push_back("scaled");
    }(done));
    host->startRoutine("Real", [](std::vector<std::string>& out) -> Routine {
        co_await waitRealtime(0.5);
        out.push_back("realtime");
    }(done));
    engine.time().timeScale = 0;
    run(1.0);
    EXPECT_EQ(done, std::vector<std::string>{"realtime"});
    engine.time().timeScale = 1;
    // Neither scaled wait moved during the frozen second, so both still need their full 0.5 s
    // here.
    run(0.6);
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(TimingTest, RoutineStepsFramesAndAwaitsChildrenAndConditions) {
    std::vector<int64_t> frames;
    bool gate = false;
    auto child = [](std::vector<int64_t>& out, Engine& e) -> Routine {
        co_await nextFrame();
        out.push_back(e.time().frameCount);
    };
    host->startRoutine("Steps", [](std::vector<int64_t>& out, Engine& e, bool& g,
                                   decltype(child) makeChild) -> Routine {
        out.push_back(e.time().frameCount);  // runs at once when started
        co_await nextFrame();
        out.push_back(e.time().frameCount);
        co_await makeChild(out, e);
        co_await until([&g] { return g; });
        out.push_back(-1);
    }(frames, engine, gate, child));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 0);
    // The first step records frame 1 and starts the child, which itself waits a frame; the second
    // lets it record frame 2. The third adds nothing, since the closed gate holds the routine.
    engine.step(0.01);
    engine.step(0.01);
    engine.step(0.01);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_TRUE(host->isRoutineRunning("Steps"));
    gate = true;
    engine.step(0.01);
    EXPECT_EQ(frames.back(), -1);
    EXPECT_FALSE(host->isRoutineRunning("Steps"));
}

TEST_F(TimingTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    int64_t resumedIn = -1;
    // Moves the frame count to 1 first, so that the expected 2 can only mean the very next step,
    // not a frame later.
    engine.step(0.01);
    host->startRoutine("Eof", [](Engine& e, int64_t& out) -> Routine {
        co_await endOfFrame();
        out = e.time().frameCount;
    }(engine, resumedIn));
    engine.step(0.01);
    EXPECT_EQ(resumedIn, 2);
}

TEST_F(TimingTest, RoutinesAndInvokesEndWithTheirObject) {
    int ticks = 0, calls = 0;
    host->startRoutine("Loop", [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await nextFrame();
        }
    }(ticks));
    host->invoke("Later", 0.1f, [&] { ++calls; });
    engine.step(0.01);
    // One count from starting the routine, which runs up to its first await at once, and one from
    // the step.
    EXPECT_EQ(ticks, 2);
    host->object().setActive(false);  // deactivation stops routines
    engine.step(0.01);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(host->isRoutineRunning("Loop"));
    engine.destroy(&host->object());
    // Goes past the invoke's 0.1 s delay, which had not run out when the object was destroyed.
    run(0.2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimingTest, StopRoutineByNameLeavesOthersRunning) {
    int a = 0, b = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            co_await nextFrame();
            ++n;
        }
    };
    host->startRoutine("A", counter(a));
    host->startRoutine("B", counter(b));
    engine.step(0.01);
    host->stopRoutine("A");
    engine.step(0.01);
    // The routine awaits before it counts, so starting it adds nothing; only the step before the
    // stop counted.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(TimingTest, FixedStepsFollowScaledTime) {
    struct Physics : Behaviour {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto* p = engine.createObject("P")->addComponent<Physics>();
    engine.step(0.01);  // start
    int before = p->steps;
    run(1.0);  // 50 steps of 0.02 s
    // A step more or less is allowed because the one-second window need not line up with the 0.02
    // s boundaries.
    EXPECT_NEAR(p->steps - before, 50, 1);
    engine.time().timeScale = 0;
    before = p->steps;
    run(1.0);
    EXPECT_EQ(p->steps, before);
}

TEST(RandomTest, RangesAreHalfOpenForIntegersAndClosedForFloats) {
    Random r(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = r.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    // Equal seeds must give equal first draws.
    Random a(7), b(7);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

}  // namespace
}  // namespace velkrin
