/*
 * Runs small scenes through Engine and checks the order and number of lifecycle calls, along with
 * destruction, lookup, templates and scene changes. Recorder components write their calls into a
 * shared journal, which the tests search by entry after loading, stepping or switching objects.
 * Loading builds and wakes a scene at once, while start and update wait for a step. The journal is
 * global, so the fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace velkrin {
namespace {

std::vector<std::string> journal;

/// Writes every lifecycle call into the journal as "<id>.<call>".
class Recorder : public Behaviour {
public:
    std::string id;
    void awake() override { journal.push_back(id + ".awake"); }
    void onEnable() override { journal.push_back(id + ".enable"); }
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void onDisable() override { journal.push_back(id + ".disable"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
};

// Gives the first place of an entry, or -1 if it was never written. As -1 is less than every real
// place, an order check means something only when the earlier entry is known to exist.
int indexOf(const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return static_cast<int>(i);
    return -1;
}
int countOf(const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine engine;

    // The id is still empty while addComponent runs. It reaches the awake entry only because
    // objects made inside a scene builder or a template wake after the builder has returned.
    Recorder* add(Object* o, const std::string& id) {
        auto* r = o->addComponent<Recorder>();
        r->id = id;  // set after adding: a scene builder does the same
        return r;
    }
    // The builder has run by the time load returns, so builders may capture a test's locals by
    // reference and fill in pointers that are used right after this call.
    void loadScene(SceneBuilder builder) {
        engine.scenes().add("test", std::move(builder));
        engine.scenes().load("test");
    }
};

TEST_F(LifecycleTest, BuiltSceneWakesEverythingBeforeAnyStartAndStartsOnce) {
    loadScene([this](SceneBuild& b) {
        Object* a = b.engine().createObject("A");
        add(a, "a");
        Object* child = b.engine().createObject("B", a);
        add(child, "b");
    });
    // Fields set after addComponent are seen in awake: the ids are in the journal.
    ASSERT_GE(indexOf("a.awake"), 0);
    // Without these two checks a missing awake would give -1 and pass the order checks below.
    ASSERT_GE(indexOf("b.awake"), 0);
    // Two steps tell start from update: start runs once in all, update once per step.
    engine.step(0.016);
    engine.step(0.016);
    int firstStart = std::min(indexOf("a.start"), indexOf("b.start"));
    EXPECT_LT(indexOf("a.awake"), firstStart);
    EXPECT_LT(indexOf("b.awake"), firstStart);
    EXPECT_LT(indexOf("a.enable"), indexOf("a.start"));
    EXPECT_LT(indexOf("a.start"), indexOf("a.update"));
    EXPECT_EQ(countOf("a.start"), 1);
    EXPECT_EQ(countOf("a.update"), 2);
}

TEST_F(LifecycleTest, DisabledBehaviourAndInactiveObjectGetNoUpdate) {
    Recorder* off = nullptr;
    Object* sleeping = nullptr;
    loadScene([&](SceneBuild& b) {
        off = add(b.engine().createObject("Off"), "off");
        // The behaviour is switched off inside the builder, before anything has woken, while its
        // object stays active.
        off->setEnabled(false);
        sleeping = b.engine().createObject("Sleeping");
        add(sleeping, "late");
        sleeping->setActive(false);
    });
    engine.step(0.016);
    EXPECT_EQ(countOf("off.update"), 0);
    EXPECT_EQ(countOf("off.start"), 0);
    EXPECT_EQ(countOf("off.awake"), 1);  // awake does not wait for the enabled flag
    EXPECT_EQ(countOf("late.awake"), 0);

    // An object activated later wakes then, and starts in the next frame.
    sleeping->setActive(true);
    // Awake and enable happen inside setActive itself, with no step in between.
    EXPECT_EQ(countOf("late.awake"), 1);
    EXPECT_EQ(countOf("late.enable"), 1);
    off->setEnabled(true);
    engine.step(0.016);
    EXPECT_EQ(countOf("late.start"), 1);
    EXPECT_EQ(countOf("off.start"), 1);
    // Start and the first update fall in the same step.
    EXPECT_EQ(countOf("off.update"), 1);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotWakeTwice) {
    Object* parent = nullptr;
    loadScene([&](SceneBuild& b) {
        parent = b.engine().createObject("P");
        add(b.engine().createObject("C", parent), "c");
    });
    engine.step(0.016);
    // Only the parent is switched; the child's own flag is untouched, yet its recorder is disabled
    // and misses the next update.
    parent->setActive(false);
    engine.step(0.016);
    EXPECT_EQ(countOf("c.disable"), 1);
    EXPECT_EQ(countOf("c.update"), 1);
    parent->setActive(true);
    engine.step(0.016);
    EXPECT_EQ(countOf("c.awake"), 1);
    // Enabled once on loading and once on reactivation. Awake and start stay at one, as they run
    // once in a behaviour's life.
    EXPECT_EQ(countOf("c.enable"), 2);
    EXPECT_EQ(countOf("c.start"), 1);
    EXPECT_EQ(countOf("c.update"), 2);
}

TEST_F(LifecycleTest, DestroyAppliesAtEndOfFrameAndRefsReadNull) {
    Object* o = nullptr;
    loadScene([&](SceneBuild& b) {
        o = b.engine().createObject("Doomed");
        add(o, "d");
        add(b.engine().createObject("Kid", o), "k");
    });
    // Ref turns null when its target is destroyed, whereas the plain pointer o must not be used
    // after the step that removes it.
    Ref<Object> ref = o;
    Ref<Recorder> behaviourRef = o->getComponent<Recorder>();
    engine.step(0.016);
    engine.destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine.step(0.016);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(behaviourRef);
    EXPECT_EQ(countOf("d.disable"), 1);
    EXPECT_EQ(countOf("d.destroy"), 1);
    // The child goes with its parent, although destroy was called for the parent alone.
    EXPECT_EQ(countOf("k.destroy"), 1);
    EXPECT_EQ(engine.find("Doomed"), nullptr);
    EXPECT_EQ(engine.find("Kid"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
    Object* o = nullptr;
    loadScene([&](SceneBuild& b) { o = b.engine().createObject("Later"); });
    Ref<Object> ref = o;
    engine.destroy(o, 0.5f);
    engine.time().timeScale = 0;
    // 60 steps of 0.016 s make 0.96 s, well over the delay of 0.5 s, but at a time scale of 0 none
    // of it counts.
    for (int i = 0; i < 60; ++i) engine.step(0.016);
    EXPECT_TRUE(ref);
    engine.time().timeScale = 1;
    // At normal speed 40 steps make 0.64 s, enough to pass the delay.
    for (int i = 0; i < 40; ++i) engine.step(0.016);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindsByNamePathTagAndSkipsInactive) {
    loadScene([](SceneBuild& b) {
        Object* panel = b.engine().createObject("Panel");
        b.engine().createObject("BOTTOM", panel)->setTag("Bar");
        Object* hidden = b.engine().createObject("Hidden");
        hidden->setActive(false);
    });
    ASSERT_NE(engine.find("Panel/BOTTOM"), nullptr);
    EXPECT_EQ(engine.find("Panel/BOTTOM"), engine.findWithTag("Bar"));
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.find("Panel/Missing"), nullptr);
    // A search from an object takes a path relative to it, so the panel's own name is left out.
    EXPECT_EQ(engine.find("Panel")->find("BOTTOM"), engine.find("Panel/BOTTOM"));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
    engine.templates().add("Zed", [this](Engine& e) {
        Object* o = e.createObject("Zed");
        add(o, "zed");
        return o;
    });
    // An empty scene is loaded first, so that the object is made in a running scene and not while
    // one is being built.
    loadScene([](SceneBuild&) {});
    Object* z = engine.instantiate("Zed", Vec3(1, 2, 3));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(countOf("zed.awake"), 1);  // woken at once, with its id already set
    EXPECT_FLOAT_EQ(z->transform().position().y, 2.0f);
    // An unknown template name gives null, not an exception.
    EXPECT_EQ(engine.instantiate("Nope"), nullptr);
}

TEST_F(LifecycleTest, KeptAliveObjectsSurviveSceneLoads) {
    engine.scenes().add("one", [](SceneBuild& b) {
        Object* keeper = b.engine().createObject("Keeper");
        b.engine().createObject("Temporary");
        b.engine().keepAlive(keeper);
    });
    engine.scenes().add("two", [](SceneBuild&) {});
    engine.scenes().load("one");
    ASSERT_NE(engine.find("Keeper"), nullptr);
    // The second scene builds nothing, so whatever is found afterwards was carried over from the
    // first.
    engine.scenes().load("two");
    engine.step(0.016);
    EXPECT_EQ(engine.scenes().activeName(), "two");
    EXPECT_NE(engine.find("Keeper"), nullptr);
    EXPECT_EQ(engine.find("Temporary"), nullptr);
}

}  // namespace
}  // namespace velkrin
