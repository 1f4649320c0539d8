/*
 * Plays the menu's backdrop against a scripted clock and scripted random draws, and checks which
 * animation states, sounds and camera angles result. The main fixture replaces the draw function
 * of MenuS, so each random choice comes from a queue that a test fills beforehand, and each draw
 * is logged with the time it was made. Tests then either run to a moment of the opening schedule
 * or call one step of it directly. Others cover the sound switch, the shop's camera and the swing
 * of the menu camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/cameras/OrbitCamera.h"
#include "menu/MM_Animation.h"
#include "menu/MM_Setting.h"
#include "menu/MenuS.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

/// The menu with its backdrop's random draws scripted: each range hands out its queued
/// answers in turn (then its lowest value), and every draw is logged with its time.
class MenuBackdropTest : public test::GameFixture {
protected:
    // Everything is replaced right after the load, before further frames run, so the first timed
    // draw already finds the script. The lambda keeps this fixture's address and works on its
    // queues and log.
    void SetUp() override {
        load("menu");
        actors = at("Backdrop/MenuS")->getComponent<MenuS>();
        actors->tempTime = 5;
        // Queues are keyed by the upper bound of the range, so two draws with the same bound share
        // one queue. An unknown bound gets an empty queue from operator[], and the draw then
        // returns min.
        actors->draw = [this](int min, int max) {
            draws.push_back({engine->time().timeSinceLevelLoad, max});
            auto& queue = answers[max];
            if (queue.empty()) return min;
            int r = queue.front();
            queue.pop_front();
            return r;
        };
    }
    /// Runs to just after `seconds` from the menu's opening.
    void runTo(double seconds) {
        while (engine->time().timeSinceLevelLoad < seconds + 0.05) frames(1);
    }
    std::string state(const char* animator) {
        return at(std::string("Backdrop/") + animator)->getComponent<Animator>()->currentStateName();
    }
    bool playing(const char* source) {
        return engine->find(source)->getComponent<AudioSource>()->isPlaying();
    }
    /// The times of the car attacks so far (each draws from 0..99).
    std::vector<double> carAttackTimes() const {
        std::vector<double> times;
        for (auto [time, max] : draws)
            if (max == 100) times.push_back(time);
        return times;
    }
    // The x part of the rotation is 0 when the car is level; the absolute value makes a tilt
    // either way count.
    float carTilt() {
        return std::abs(at("Backdrop/Car")->transform().localRotation().x);
    }

    MenuS* actors = nullptr;
    std::map<int, std::deque<int>> answers;
    std::vector<std::pair<double, int>> draws;
};

/// The actors alone in a scene, with no settings panel to silence them.
class MenuActorsAloneTest : public test::GameFixture {};

// Loads a fresh scene for each setting. The preference is written before the load, because the
// volume is checked with no frame run in between.
TEST_F(MenuActorsAloneTest, WithTheSoundSwitchedOffTheirFirstSoundsAreSilentFromTheStart) {
    for (int sound : {0, 1}) {
        engine->prefs().setInt(keys::kSound, sound);
        AudioSource* growl = nullptr;
        std::string scene = "actors" + std::to_string(sound);
        // The build function fills growl by reference, so the pointer stays null until load has
        // run it. The two scene names differ, so the second round does not add a name already in
        // use.
        engine->scenes().add(scene, [&growl](SceneBuild& b) {
            Object* o = b.engine().createObject("Actors");
            growl = o->addComponent<AudioSource>();
            o->addComponent<MenuS>()->AS_DogIdle = growl;
        });
        load(scene);
        ASSERT_NE(growl, nullptr);
        EXPECT_FLOAT_EQ(growl->volume, sound == 0 ? 0.0f : 1.0f) << sound;
    }
}

TEST_F(MenuBackdropTest, BackFromTheShopTheStreetIsTheBackdropAgain) {
    auto* shopCamera = at("ShopStand/ShopCamera")->getComponent<Camera>();
    auto* animation = at("MenuCanvas")->getComponent<MM_Animation>();
    // The second visit shows that leaving the shop once does not spoil opening or closing it
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        animation->MenuToShop();
        run(1);
        EXPECT_TRUE(shopCamera->enabled());
        animation->ShopToMenu();
        run(1);
        EXPECT_FALSE(shopCamera->enabled()) << "the stand's dark room would cover the street";
        EXPECT_FALSE(at("MenuCanvas/Shop")->activeSelf());
    }
    // Opened again before its exit has ended, the shop stays.
    animation->MenuToShop();
    run(1);
    animation->ShopToMenu();
    frames(2);
    animation->MenuToShop();
    run(1);
    EXPECT_TRUE(shown("MenuCanvas/Shop"));
    EXPECT_TRUE(shopCamera->enabled());
}

// Follows one opening of the menu: the dog's attack at the start, a car attack at 4 s, the bark at
// 6 s, the idle at 11 s and the scream at 12 s.
TEST_F(MenuBackdropTest, TheTimersPlayTheirActorsInTurn) {
    answers[5] = {3};    // the scream's next attack after 3 s
    answers[100] = {1};  // not a multiple of 4: the one-fist blow
    runTo(0);
    EXPECT_EQ(state("Dog1"), "attack");
    EXPECT_EQ(state("Dog2"), "Idle_1");
    EXPECT_EQ(state("ZombieHurt"), "hurt");
    EXPECT_TRUE(playing("DogIdle"));

    runTo(4);
    EXPECT_EQ(state("ZombieMain"), "attackoncar1");
    EXPECT_EQ(carTilt(), 0.0f);
    runTo(4.5);
    EXPECT_TRUE(playing("ZombieAttack1"));
    // A blow lands 1.5 s after its attack begins. The attack of 8 s strikes at 9.5 s, and this
    // one, begun at 4 s, has struck at 5.5 s.
    runTo(5.8);
    EXPECT_TRUE(playing("HitOnCar"));
    EXPECT_GT(carTilt(), 0.01f) << "the blow rocks the car";

    runTo(6);
    EXPECT_EQ(state("Dog1"), "Barking");
    EXPECT_EQ(state("Dog2"), "Barking");
    EXPECT_EQ(state("ZombieHurt"), "idle");
    EXPECT_TRUE(playing("DogBarking"));

    runTo(11);  // tempTime after the bark
    EXPECT_FALSE(playing("DogBarking"));
    EXPECT_EQ(state("Dog1"), "Idlle2");
    EXPECT_EQ(state("Dog2"), "Idle2");

    runTo(12);
    EXPECT_LT(carTilt(), 1e-4f) << "the car swings back to rest after the blow at 9.5 s";
    EXPECT_EQ(state("ZombieMain"), "Scream");
    EXPECT_TRUE(playing("ZombieAttack1"));
}

// The bark comes at 6 s, the idle at 11 s and the scream at 12 s. The pending attacks therefore
// fall at 6 + 2 = 8, 12 + 3 = 15, 11 + 12 = 23 and 11 + 20 = 31. A timer that replaced an earlier
// one would leave gaps in this list.
TEST_F(MenuBackdropTest, SeveralCarAttacksArePendingAtOnceAndEachRuns) {
    answers[5] = {3};
    runTo(32);
    // After 4 s; 2 s after the bark; 3 s after the scream; 12 and 20 s after the idle.
    std::vector<double> expected{4, 8, 15, 23, 31};
    std::vector<double> times = carAttackTimes();
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05) << i;
}

TEST_F(MenuBackdropTest, AMultipleOfFourGivesTheTwoFistedBlow) {
    struct Case {
        int draw;
        const char* state;
        const char* voice;
    };
    // Takes both ends of the range 0 to 99 and their neighbours: 0 and 96 divide by 4, while 1 and
    // 99 leave 1 and 3. The four cases last about 2.2 s together, so the attack scheduled for 4 s
    // does not fall among them.
    for (Case c : {Case{0, "attackoncar2", "ZombieAttack2"}, Case{96, "attackoncar2", "ZombieAttack2"},
                   Case{1, "attackoncar1", "ZombieAttack1"}, Case{99, "attackoncar1", "ZombieAttack1"}}) {
        answers[100] = {c.draw};
        actors->ZombieIdle();
        EXPECT_EQ(state("ZombieMain"), c.state) << c.draw;
        run(0.55);
        EXPECT_TRUE(playing(c.voice)) << c.draw;
        // Stopped by hand, or the next case with the same voice could pass on the sound left over
        // from this one.
        engine->find(c.voice)->getComponent<AudioSource>()->stop();
    }
}

// An odd draw leads to the attack and an even one to the bark, with 0 counting as even.
TEST_F(MenuBackdropTest, TheIdleDrawChoosesTheNextReactionByOddOrEven) {
    for (auto [draw, dog1] : {std::pair{7, "attack"}, std::pair{199, "attack"},
                              std::pair{0, "Barking"}, std::pair{88, "Barking"}}) {
        // Drops the timers left from the opening or the previous draw, which would otherwise
        // change the dog's state during the wait.
        actors->cancelInvoke();
        answers[200] = {draw};
        actors->IdleStart();
        // The reaction is due 25 s after the idle begins: at 24.9 s the dog must still idle, at
        // 25.1 s it must have changed.
        run(24.9);
        EXPECT_EQ(state("Dog1"), "Idlle2") << draw;
        run(0.2);
        EXPECT_EQ(state("Dog1"), dog1) << draw;
    }
}

TEST_F(MenuBackdropTest, TheSixSourcesFollowTheSoundSwitch) {
    const char* sources[] = {"DogIdle", "DogBarking", "ZombieAttack1", "ZombieAttack2",
                             "ZombieScream", "HitOnCar"};
    auto volumes = [&](float expected) {
        for (const char* name : sources)
            EXPECT_FLOAT_EQ(engine->find(name)->getComponent<AudioSource>()->volume, expected)
                << name;
    };
    auto& setting = *at("MenuCanvas")->getComponent<MM_Setting>();
    setting.Sound(false);
    volumes(0);
    EXPECT_EQ(engine->prefs().getInt(keys::kSound, -1), 0);
    // soundon() goes by the saved switch, so it may not raise the volume while that is off.
    // soundoff() below silences the sources although the switch is on.
    actors->soundon();  // the switch is saved off: nothing changes
    volumes(0);
    setting.Sound(true);
    volumes(1);
    actors->soundoff();
    volumes(0);
}

TEST_F(MenuBackdropTest, TheCameraSwingsOverTheSetAndNeverRoundToItsBack) {
    auto* orbit = engine->find("Main Camera")->getComponent<content::OrbitCamera>();
    const float start = orbit->angle;  // a frame or two past the middle of the arc
    float lowest = start, highest = start;
    // Reads the angle once a second and keeps the extremes. A reading can miss the exact turning
    // point, hence the 95 percent below: a sweep of 40 must show between 38 and 40.01.
    for (int i = 0; i < 120; ++i) {  // a couple of minutes: several swings
        run(1, 1.0 / 10);
        lowest = std::min(lowest, orbit->angle);
        highest = std::max(highest, orbit->angle);
    }
    EXPECT_LE(highest - lowest, orbit->sweepDegrees + 0.01f);
    EXPECT_GT(highest - lowest, orbit->sweepDegrees * 0.95f) << "it swings all the way";
    EXPECT_NEAR((highest + lowest) / 2, start, 1) << "about where it began";
}

}  // namespace
}  // namespace velkrin
