/*
 * Runs the scripts that stage a level's intro scenes and checks what each has switched by a given
 * second. A test makes the objects a script needs; attach adds the script by name to a holder,
 * ties the objects to its fields and activates the holder, which starts the timeline. runTo then
 * moves the clock to a time counted from that start, so checks can fall just before and just after
 * a switch. Removal is seen through a Ref, which turns false once its object is destroyed.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelScripts.h"
#include "content/art/ActorClips.h"
#include "content/art/DogClips.h"
#include "mission/DogEating.h"
#include "mission/EvilLaughing3level.h"
#include "mission/FlythroughCameraController.h"
#include "mission/Helpme.h"
#include "mission/LevelZombieInfo.h"
#include "platform/animation/Animator.h"
#include "mission/l2.h"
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
    // The preferences are set before the load so that the mission starts from them. Coming from
    // the menu keeps the fly-over waiting, so it does not run into the script under test.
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
    /// Attaches the script to `holder` (an inactive object made ready by the test), or to a
    /// bare object of its own.
    Component* attach(const std::string& script, const std::map<std::string, Object*>& fields,
                      Object* holder = nullptr) {
        // The holder starts inactive because on an active object the script could start before its
        // fields are set. A holder passed in must be inactive for the same reason.
        if (!holder) holder = make(script + " holder", false);
        Component* c = scripts::attach(script, *holder);
        for (const auto& [field, target] : fields) scripts::setObject(*c, script, field, target);
        holder->setActive(true);  // its timeline starts here
        return c;
    }
    /// Runs until `seconds` after the script started, from where the clock stands.
    void runTo(double seconds) {
        // Runs just the difference, so calls must take rising times: after runTo(2.95),
        // runTo(3.05) plays 0.1 s. Frames stepped directly with frames() are not counted and put
        // the real clock slightly ahead; the margins around each switch leave room for that.
        run(seconds - elapsed);
        elapsed = seconds;
    }
    double elapsed = 0;
};

// The two names serve both as the script's field names and as the names of the objects made for
// them.
struct Swap {
    const char* script;
    const char* hidden;
    const char* shown;
    double seconds;
};

// The six scripts run side by side on one clock, which takes about 11 s of game time instead of
// 27. The two objects called "three" are separate, each tied to its own script by pointer.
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
    // These are the distinct swap times in rising order. A swap at a new time needs that time
    // added here to be checked on both sides of its switch.
    for (double t : {2.0, 3.0, 4.0, 11.0}) {
        runTo(t - 0.05);
        for (const auto& r : running) {
            // Picks the swaps that fall due in this step. At t = 4, with `before` at 3, these are
            // the two 4 s scripts; the 2 s and 3 s ones have already changed and would fail this
            // check.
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
    // Each step lists just the objects checked at that time, not the whole scene. dustsmoke, for
    // one, is off at 1.1 s, on at 3.1 s and off again at 9.1 s.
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
    runTo(3 - 0.05);  // the scream at 3 s
    EXPECT_FALSE(scream->enabled());
    runTo(3 + 0.05);
    EXPECT_TRUE(scream->enabled());
    // This stop at 4.95 s falls between the hand-over at 4.9 s and the preview's removal at 5 s,
    // so the margin has little room to grow.
    runTo(3 + 1.9 + 0.05);  // the hand-over 1.9 s later
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(real->activeSelf());
    Ref<Object> stays = preview;
    EXPECT_TRUE(stays);  // the preview goes 2 s after the scream, not with the hand-over
    runTo(3 + 2 + 0.1);
    EXPECT_FALSE(stays);
}

// These scripts get no fields: they find their parents by the tags L0 and real, which must
// therefore be set before they start. Of the three parts under L0, it is the third, index 2, that
// appears at 7 s.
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

// Wires the script by hand instead of through attach, so that animationLength is set before the
// holder is activated. The 2 s animation plus 1.5 s puts the hand-over at 3.5 s, checked 0.1 s to
// either side.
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

/// An intro actor: an inactive object with its animator, ready for its script.
Animator& actorAnimator(Object& actor, bool dog) {
    auto* animator = actor.addComponent<Animator>();
    // Dogs and people have different states, and the tests ask for them by name, such as "eat" or
    // "Talk", so the matching set is needed.
    dog ? art::addDogStates(*animator) : art::addActorStates(*animator, false);
    return *animator;
}

AudioSource* voice(Object& o) {
    auto* source = o.addComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::make_shared<AudioClip>("voice", 1, 48000, int64_t(96000));
    return source;
}

// The laugh and the threat come by the clock but the strike by distance: at 20 m the villain just
// watches, and moving the view to 5.5 m sets him off. The jolt and the zombies' removal are timed
// from the strike, not from the start.
TEST_F(LevelScriptsTest, TheVillainLaughsThreatensAndStrikesOnceWhenTheViewComesNear) {
    Object* villain = make("Villain", false);
    Animator& animator = actorAnimator(*villain, false);
    Object* laugh = make("Laugh");
    Object* threat = make("Threat");
    Object* strike = make("Strike");
    Object* view = make("View");
    view->transform().setPosition({0, 0, 20});
    Object* zombies = make("Zombies");
    AudioSource *laughing = voice(*laugh), *threatening = voice(*threat), *attack = voice(*strike);
    auto* actor = static_cast<EvilLaughing3level*>(
        attach("EvilLaughing3level",
               {{"asEvilLaughing", laugh}, {"asIWillKillYou", threat}, {"asAttack", strike},
                {"Target", view}, {"AllZombie", zombies}},
               villain));
    runTo(4 + 0.05);  // the laugh at 4 s
    EXPECT_TRUE(laughing->isPlaying());
    EXPECT_FALSE(threatening->isPlaying());
    runTo(10 + 0.05);  // the threat at 10 s
    EXPECT_TRUE(threatening->isPlaying());
    EXPECT_EQ(actor->behavior, "SeeTarget") << "the view is 20 m away";
    EXPECT_NEAR(actor->TargetDistance, 20, 0.01);

    view->transform().setPosition({0, 0, 5.5f});
    runTo(10.1);
    EXPECT_EQ(animator.currentStateName(), "attack");
    EXPECT_TRUE(attack->isPlaying());
    EXPECT_EQ(actor->behavior, "default");
    // Puts the animator back by hand while the view stays within reach, so a second strike would
    // show as "attack" in the later check.
    animator.play("idle");
    runTo(11.5);  // the jolt 1 s after the strike
    EXPECT_GT(std::abs(view->transform().localRotation().x), 0.05f);
    EXPECT_EQ(animator.currentStateName(), "idle") << "the strike comes only once";
    Ref<Object> rest = zombies;
    runTo(19.9);
    EXPECT_TRUE(rest);
    runTo(20.2);
    EXPECT_FALSE(rest) << "his zombies go 10 s after the strike";
}

// Calls the method during the laugh, with no strike before it, so the removal cannot come from the
// usual 10 s delay.
TEST_F(LevelScriptsTest, KillAllZombieSilencesTheVillainAndRemovesTheZombiesAtOnce) {
    Object* laugh = make("Laugh");
    Object* zombies = make("Zombies");
    AudioSource* laughing = voice(*laugh);
    auto* actor = static_cast<EvilLaughing3level*>(
        attach("EvilLaughing3level", {{"asEvilLaughing", laugh}, {"AllZombie", zombies}}));
    runTo(4.1);
    ASSERT_TRUE(laughing->isPlaying());
    Ref<Object> rest = zombies;
    actor->KillAllZombie();
    frames(1);
    EXPECT_FALSE(laughing->isPlaying());
    EXPECT_FALSE(rest);
}

// The script keeps fixed times: a first voice at 0.5 s, the plea with the Talk state at 9 s, the
// run at 11 s and the survivor's removal at 30 s.
TEST_F(LevelScriptsTest, TheSurvivorBegsTalksAndRunsAt11s) {
    Object* survivor = make("Survivor", false);
    Animator& animator = actorAnimator(*survivor, false);
    Object* fly = make("FlyVoice");
    Object* plea = make("Plea");
    AudioSource *flyVoice = voice(*fly), *pleading = voice(*plea);
    Component* actor = attach("Helpme", {{"asFlycamera", fly}, {"asPleaseHelpme", plea}}, survivor);
    scripts::setNumber(*actor, "Helpme", "IsFirstPerson", 1);  // before its first frame
    runTo(0.55);
    EXPECT_TRUE(flyVoice->isPlaying());
    runTo(9.05);
    EXPECT_TRUE(pleading->isPlaying());
    EXPECT_EQ(animator.currentStateName(), "Talk");
    runTo(11.05);
    EXPECT_EQ(animator.currentStateName(), "Run");
    Ref<Object> alive = survivor;
    runTo(29.9);
    EXPECT_TRUE(alive);
    runTo(30.1);
    EXPECT_FALSE(alive);
}

TEST_F(LevelScriptsTest, SkippingTheFlyoverMakesTheSurvivorRunAtOnceWithoutTalking) {
    Object* survivor = make("Survivor", false);
    Animator& animator = actorAnimator(*survivor, false);
    attach("Helpme", {}, survivor);
    survivor->getComponent<Helpme>()->IsFirstPerson = true;
    runTo(5);
    EXPECT_EQ(animator.currentStateName(), "idle");
    PlayerPref::isSkipCamera = true;
    runTo(5.05);
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_TRUE(survivor->getComponent<Helpme>()->isSetTarget);
    // By 10 s the talk due at 9 s would have shown, while the ordinary run at 11 s is still to
    // come, so Run here stems from the skip.
    runTo(10);
    EXPECT_EQ(animator.currentStateName(), "Run") << "no talk after the skip";
}

// The sequence is eating, barking from 1 s, the lunge at 3.5 s, the bite at 4.5 s and the end at 5
// s. The script is given the mission's own fly-over rig, so ending the flight has its real effect.
TEST_F(LevelScriptsTest, TheDogEatsBarksLungesBitesAndEndsTheFlyover) {
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    Object* rig = setup->FlyCamera.get();
    ASSERT_TRUE(rig);
    auto* flyover = rig->find("Camera")->getComponent<FlythroughCameraController>();
    Object* dog = make("Dog", false);
    Animator& animator = actorAnimator(*dog, true);
    Object* other = make("OtherDog", false);
    Object *eat = make("Eat"), *bark = make("Bark"), *bite = make("Bite");
    AudioSource *eating = voice(*eat), *barking = voice(*bark), *biting = voice(*bite);
    attach("DogEating",
           {{"Dog_eatingSound", eat}, {"Dog_Barking", bark}, {"Dog_Bite", bite},
            {"OtherDog", other}, {"FlyingCAmera", rig}},
           dog);
    frames(1);
    EXPECT_TRUE(eating->isPlaying());
    EXPECT_EQ(animator.currentStateName(), "eat");
    EXPECT_TRUE(other->activeSelf());
    runTo(1.05);  // timestop
    EXPECT_FALSE(eating->isPlaying());
    EXPECT_TRUE(barking->isPlaying());
    runTo(3.55);
    EXPECT_EQ(animator.currentStateName(), "Run") << "the lunge";
    runTo(4.55);
    EXPECT_TRUE(biting->isPlaying());
    EXPECT_FALSE(barking->isPlaying());
    EXPECT_FALSE(flyover->ended());
    // Both Refs are taken while the objects exist. After 5 s the rig is gone, so `flyover` must
    // not be read beyond this point.
    Ref<Object> alive = dog, flyoverRig = rig;
    runTo(5.05);
    EXPECT_FALSE(flyoverRig) << "the dog's lunge ends the fly-over, which removes its rig";
    EXPECT_FALSE(alive);
    EXPECT_TRUE(shown("Canves fps"));
}

TEST_F(LevelScriptsTest, TheObjectiveMarkerBobsFiveMetresDownAndBack) {
    Object* marker = make("Marker", false);
    marker->transform().setPosition({1, 10, 2});
    attach("MovePointout", {}, marker);
    float lowest = 10, highest = 0;
    int turns = 0;
    float last = 10, direction = -1;
    for (int i = 0; i < 66; ++i) {  // 1.1 s: two whole bobs
        frames(1);
        float y = marker->transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        // A step against the current direction counts as a turn and reverses the direction. On the
        // way down it is -1, so a rise from 5 to 5.3 gives 0.3 * -1 < 0, the first turn. Steps of
        // zero do not count.
        if ((y - last) * direction < 0) {
            ++turns;
            direction = -direction;
        }
        last = y;
    }
    EXPECT_NEAR(lowest, 5, 0.01);
    EXPECT_NEAR(highest, 10, 0.01);
    // Two bobs turn at the bottom, the top and the bottom again, which makes three. A fourth turn
    // at the top would fall near the end of the run, so it is not required.
    EXPECT_GE(turns, 3) << "down, up, down, up";
}

}  // namespace
}  // namespace velkrin
