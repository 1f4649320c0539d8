#include <gtest/gtest.h>

#include "content/levels/LevelScripts.h"
#include "mission/LevelZombieInfo.h"
#include "mission/l2.h"
#include "mission/mzobeeatack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

namespace scripts = content::levelScripts;

/// Each script is attached by its name and its fields are set by their names, as a level
/// file does it; the tests then step the clock past each switch.
class LevelScriptsTest : public test::GameFixture {
protected:
    void SetUp() override {
        PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
        PlayerPref::IsComeFromMenu = true;  // the briefing types; the fly-over waits for it
        load("mission");
    }
    Object* make(const std::string& name, bool active = true) {
        Object* o = engine->createObject(name);
        o->setActive(active);
        return o;
    }
    Component* attach(const std::string& script, const std::map<std::string, Object*>& fields) {
        Object* holder = make(script + " holder", false);
        Component* c = scripts::attach(script, *holder);
        for (const auto& [field, target] : fields) scripts::setObject(*c, script, field, target);
        holder->setActive(true);  // its timeline starts here
        return c;
    }
    /// Runs until `seconds` after the script started, from where the clock stands.
    void runTo(double seconds) {
        run(seconds - elapsed);
        elapsed = seconds;
    }
    double elapsed = 0;
};

struct Swap {
    const char* script;
    const char* hidden;
    const char* shown;
    double seconds;
};

TEST_F(LevelScriptsTest, EachSwapScriptHidesOneObjectAndShowsTheOtherOnTime) {
    const Swap swaps[] = {
        {"previewcontroller", "StepOne", "StepTwo", 4},
        {"mylvl6", "l1", "l2", 2},
        {"mytenlevel_1", "One", "Two", 4},
        {"lvelten_teo", "Two", "three", 3},
        {"lvltenthree", "three", "foure", 3},
        {"afterlevel", "Man1", "Man2", 11},
    };
    struct Running {
        const Swap& swap;
        Object* hidden;
        Object* shown;
    };
    std::vector<Running> running;
    for (const Swap& s : swaps) {
        Object* hidden = make(s.hidden);
        Object* shown = make(s.shown, false);
        attach(s.script, {{s.hidden, hidden}, {s.shown, shown}});
        running.push_back({s, hidden, shown});
    }
    frames(1);
    double before = 0;
    for (double t : {2.0, 3.0, 4.0, 11.0}) {
        runTo(t - 0.05);
        for (const auto& r : running) {
            if (r.swap.seconds > before && r.swap.seconds <= t) {
                EXPECT_TRUE(r.hidden->activeSelf() && !r.shown->activeSelf()) << r.swap.script;
            }
        }
        runTo(t + 0.05);
        for (const auto& r : running) {
            if (r.swap.seconds <= t) {
                EXPECT_TRUE(!r.hidden->activeSelf() && r.shown->activeSelf()) << r.swap.script;
            }
        }
        before = t;
    }
}

TEST_F(LevelScriptsTest, TheClinicSceneBreaksTheVesselCutsAndTurnsTheDoctor) {
    std::map<std::string, Object*> o;
    for (const char* name : {"vessel1", "doctor", "Firstcamera", "L2"}) o[name] = make(name);
    for (const char* name :
         {"vessel2", "smokebefore", "dustsmoke", "Lastcamera", "smokeafter", "drzombee"})
        o[name] = make(name, false);
    attach("l2", o);
    frames(1);
    struct Step {
        double at;
        std::vector<const char*> shown, hidden;
    };
    const Step steps[] = {
        {0.9, {"vessel1", "doctor", "Firstcamera", "L2"}, {"vessel2", "smokebefore", "dustsmoke"}},
        {1.1, {"vessel2", "smokebefore"}, {"vessel1", "dustsmoke"}},
        {3.1, {"dustsmoke", "Lastcamera"}, {"Firstcamera", "drzombee"}},
        {9.1, {"smokeafter", "drzombee", "L2"}, {"doctor", "dustsmoke"}},
        {14.1, {}, {"L2"}},
    };
    for (const Step& s : steps) {
        runTo(s.at);
        for (const char* name : s.shown)
            EXPECT_TRUE(o[name]->activeSelf()) << name << " at " << s.at;
        for (const char* name : s.hidden)
            EXPECT_FALSE(o[name]->activeSelf()) << name << " at " << s.at;
    }
}

TEST_F(LevelScriptsTest, TheAttackPreviewScreamsThenHandsOverToThePlayersCamera) {
    Object* preview = make("preview");
    Object* voice = make("voice");
    auto* scream = voice->addComponent<AudioSource>();
    scream->setEnabled(false);
    Object* real = make("reallevel", false);
    auto* camera = engine->find("Main Camera")->getComponent<Camera>();
    camera->setEnabled(false);
    attach("mzobeeatack", {{"preview", preview}, {"boyscreamVoice", voice}, {"reallevel", real}});
    frames(1);
    runTo(mzobeeatack::kScream - 0.05);
    EXPECT_FALSE(scream->enabled());
    runTo(mzobeeatack::kScream + 0.05);
    EXPECT_TRUE(scream->enabled());
    runTo(mzobeeatack::kHandOver + 0.05);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(real->activeSelf());
    Ref<Object> stays = preview;
    EXPECT_TRUE(stays);  // the preview goes 2 s after the scream, not with the hand-over
    runTo(mzobeeatack::kScream + mzobeeatack::kPreviewStays + 0.1);
    EXPECT_FALSE(stays);
}

TEST_F(LevelScriptsTest, TaggedRevealsShowTheirChildOnTime) {
    Object* l0 = make("Intro");
    l0->setTag("L0");
    for (int i = 0; i < 3; ++i) engine->createObject("Part", l0)->setActive(false);
    Object* real = make("Real");
    real->setTag("real");
    engine->createObject("Level", real)->setActive(false);
    attach("mlvl0", {});
    attach("mobjective", {});
    frames(1);
    runTo(5.9);
    EXPECT_FALSE(real->child(0)->activeSelf());
    runTo(6.1);
    EXPECT_TRUE(real->child(0)->activeSelf());
    EXPECT_FALSE(l0->child(2)->activeSelf());
    runTo(7.1);
    EXPECT_TRUE(l0->child(2)->activeSelf());
}

TEST_F(LevelScriptsTest, LevelActiveStartsTheFlyoverWithoutWaitingForTheBriefing) {
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    attach("levelactive", {});
    frames(1);
    EXPECT_FALSE(setup->FlyCamera->activeSelf());
    runTo(0.25);
    EXPECT_TRUE(setup->FlyCamera->activeSelf());
}

TEST_F(LevelScriptsTest, TheAnimatedFlyoverHandsOver1_5sAfterItsAnimation) {
    Object* rig = make("PreviewRig");
    Object* holder = make("previewlevelcam holder", false);
    Component* c = scripts::attach("previewlevelcam", *holder);
    scripts::setObject(*c, "previewlevelcam", "FlayingCamera", rig);
    scripts::setNumber(*c, "previewlevelcam", "animationLength", 2);
    holder->setActive(true);
    frames(1);
    EXPECT_FALSE(shown("Canves fps"));
    Ref<Object> flying = rig;
    runTo(3.4);
    EXPECT_TRUE(flying);
    runTo(3.6);
    EXPECT_FALSE(flying);
    EXPECT_TRUE(shown("Canves fps"));
}

}  // namespace
}  // namespace velkrin
