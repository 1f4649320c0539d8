/*
 * Loads scenes from registered builder functions into a real engine and checks how old and new
 * content change over. The asynchronous case steps frames until the load is done, recording
 * progress while the old scene still updates; the synchronous one reloads a scene and steps once
 * before looking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace velkrin {
namespace {

TEST(SceneLoadTest, AsyncLoadProgressAdvancesOverFramesWhileTheOldSceneRuns) {
    Engine engine;
    struct Counter : Behaviour {
        int* updates;
        void update() override { ++*updates; }
    };
    int oldUpdates = 0;
    engine.scenes().add("menu", [&](SceneBuild& b) {
        b.engine().createObject("Menu")->addComponent<Counter>()->updates = &oldUpdates;
    });
    engine.scenes().add("mission", [](SceneBuild& b) {
        // The index is captured by value because a stage runs in a later frame, when this loop has
        // long ended.
        for (int i = 0; i < 4; ++i)
            b.stage([&b, i] { b.engine().createObject("Part" + std::to_string(i)); });
    });
    engine.scenes().load("menu");
    auto load = engine.scenes().loadAsync(engine.scenes().indexOf("mission"));
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    // The cap of 20 frames keeps a load that never finishes from hanging the run; the assertion
    // after the loop then reports it.
    while (!load->isDone() && seen.size() < 20) {
        engine.step(0.016);
        seen.push_back(load->progress());
        if (!load->isDone()) {
            EXPECT_EQ(engine.scenes().activeName(), "menu");
        }
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_GE(seen.size(), 5u);  // the builder and four stages, one per frame
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_GE(oldUpdates, 4);
    EXPECT_EQ(engine.scenes().activeName(), "mission");
    EXPECT_NE(engine.find("Part3"), nullptr);
    EXPECT_EQ(engine.find("Menu"), nullptr);
}

TEST(SceneLoadTest, ReloadBuildsAFreshSceneAndUnknownScenesAreRefused) {
    Engine engine;
    int builds = 0;
    engine.scenes().add("mission", [&](SceneBuild& b) {
        ++builds;
        b.engine().createObject("GP_Manager");
    });
    engine.scenes().load(0);
    Ref<Object> first = engine.find("GP_Manager");
    engine.scenes().reload();
    engine.step(0.016);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_NE(engine.find("GP_Manager"), nullptr);
    // The step after reload() leaves the level clock at zero, so the 0.016 s of that frame is not
    // counted for the new scene.
    EXPECT_EQ(engine.time().timeSinceLevelLoad, 0.0);
    EXPECT_FALSE(engine.scenes().load(7));
    EXPECT_FALSE(engine.scenes().load("nowhere"));
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
}

}  // namespace
}  // namespace velkrin
