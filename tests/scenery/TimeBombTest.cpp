/*
 * Checks a bomb's countdown, its defusing and its explosion. Defusing goes on while the camera
 * faces the bomb, so the tests steer it with lookAway() and lookBack() and let time pass with
 * seconds(). SetUp ends with the camera on the bomb, so time stepped from there counts towards the
 * defuse unless a test looks away first.
 */
#include "ObjectiveRig.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "scenery/TimeBomb.h"

namespace velkrin::test {
namespace {

/// A bomb two metres ahead of the player's eye, at eye height; the weapon camera looks at it.
class TimeBombTest : public ObjectiveRigTest {
protected:
    void SetUp() override {
        // In minutes: 8 shows as "08:00". It is set before the bomb is placed because the bomb
        // reads it shortly after its start.
        PlayerPref::DefuseBombTime = 8;
        engine.createObject("Weapon Camera", camera)->addComponent<Camera>();
        bomb = place("TimeBomb", {0, 1.35f, 2})->getComponent<TimeBomb>();
        // Facing away during the wait keeps these 0.2 s from being counted as defusing.
        lookAway();
        seconds(0.2);  // the bomb takes the mission's time limit just after it starts
        lookBack();
    }
    void lookAway() { camera->transform().setLocalEulerAngles({0, 90, 0}); }
    void lookBack() { camera->transform().setLocalEulerAngles({0, 0, 0}); }
    std::string countdown() const { return bomb->TxtTimeBump->text(); }

    TimeBomb* bomb = nullptr;
};

TEST_F(TimeBombTest, TheDisplayCountsWholeSecondsDownAndTheBarOneDashPerUnitLeft) {
    struct Case {
        float remaining;
        const char* text;
    };
    // The countdown rounds up, so 59.5 s reads "01:00" and "00:00" appears only when no time is
    // left; negative values stop at zero. The bar rounds down instead: 5.9 gives five dashes.
    for (Case c : {Case{480, "08:00"}, Case{479.2f, "08:00"}, Case{59.5f, "01:00"},
                   Case{61, "01:01"}, Case{0.3f, "00:01"}, Case{0, "00:00"}, Case{-4, "00:00"}})
        EXPECT_EQ(TimeBomb::countdownText(c.remaining), c.text) << c.remaining;
    for (auto [value, bar] : {std::pair{6.0f, "------"}, {5.9f, "-----"}, {3.5f, "---"},
                              {1.0f, "-"}, {0.4f, ""}})
        EXPECT_EQ(TimeBomb::barText(value), bar) << value;
    EXPECT_EQ(countdown(), "08:00");
}

TEST_F(TimeBombTest, AnInterruptedDefuseResumesWhereItStoppedAndFinishesInTheTimeLeft) {
    seconds(1.5);  // half of the three seconds a full defuse takes
    EXPECT_NEAR(bomb->defusetime, 3.5f, 0.1f);
    EXPECT_EQ(bomb->Bar->text(), "---");
    lookAway();
    seconds(2);
    EXPECT_NEAR(bomb->defusetime, 3.5f, 0.1f) << "looking away holds the bar";
    EXPECT_FALSE(bomb->IsDifuseBump);
    lookBack();
    // 1.6 s falls just short of the 1.75 s still needed, and the next 0.25 s passes it. A defuse
    // begun afresh would take three seconds and still be running then.
    seconds(1.6);
    EXPECT_FALSE(bomb->IsDifuseBump) << "the rest takes half the value left: 1.75 s";
    seconds(0.25);
    ASSERT_TRUE(bomb->IsDifuseBump);
    EXPECT_EQ(mission->tasksDone, std::vector<std::string>{"Diffuse Bomb"});
    EXPECT_EQ(countdown(), "STOP");
    EXPECT_EQ(bomb->Bar->text(), "");
    EXPECT_TRUE(bomb->SparkEffect->activeInHierarchy());
    seconds(2.1);
    EXPECT_TRUE(bomb->TxtDiffuse->activeInHierarchy());
    EXPECT_FALSE(bomb->SparkEffect->activeInHierarchy());
    EXPECT_EQ(countdown(), "");
    seconds(5);
    EXPECT_EQ(mission->tasksDone.size(), 1u) << "a defused bomb counts once";
}

TEST_F(TimeBombTest, ABombLeftToRunOutGoesOffOnceAndTakesTheMissionWithIt) {
    lookAway();
    PlayerPref::DefuseBombTime = 1;
    // Takes over the new limit of one minute, and clearing the timer drops the time already spent
    // in SetUp. After 59.5 s half a second is left, which shows as "00:01".
    bomb->settime();
    bomb->timer = 0;
    seconds(59.5);
    EXPECT_TRUE(mission->blasts.empty());
    EXPECT_EQ(countdown(), "00:01");
    seconds(1);
    ASSERT_EQ(mission->blasts.size(), 1u);
    EXPECT_EQ(mission->blasts[0], bomb->transform().position());
    EXPECT_EQ(countdown(), "00:00");
    lookBack();
    seconds(5);
    EXPECT_EQ(mission->blasts.size(), 1u);
    EXPECT_FALSE(bomb->IsDifuseBump) << "a bomb that went off cannot be defused";
}

}  // namespace
}  // namespace velkrin::test
