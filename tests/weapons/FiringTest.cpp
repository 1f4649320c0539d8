/*
 * Drives a weapon through simulated input and checks how it paces, spends, aims and spreads its
 * shots. A test sets fields on the fixture's weapon, lets it settle or runs a frame, raises an
 * input flag and steps the engine, since the weapon acts on the flags only while frames run. The
 * timing tests share holdFire, which turns drops of the round counter into a list of shot times to
 * compare in pairs. The others compare counters, target logs or effect positions before and after
 * a press.
 */
#include <cmath>
#include <vector>

#include "WeaponFixture.h"

namespace velkrin::test {
namespace {

class FiringTest : public WeaponTest {
protected:
    /// Holds fire for `s` seconds; the audio-clock slot of every shot, and checks the shared
    /// ammunition counters after every frame.
    std::vector<double> holdFire(double s, double dt = 1.0 / 30) {
        std::vector<double> slots;
        input->fireHold = true;
        // The added 0.5 rounds to the nearest frame: 3 s at 1/30 gives 90.5, cut to 90. Without
        // it, a quotient a hair under 90 would lose a frame.
        for (int i = 0; i < static_cast<int>(s / dt + 0.5); ++i) {
            int before = weapon->bulletsLeft;
            engine.step(dt);
            // Only a fall of the counter marks a shot, so a reload that raises it adds no slot. A
            // frame adds at most one slot, however many rounds it spends.
            if (weapon->bulletsLeft < before) {
                slots.push_back(weapon->lastFireTime);
                EXPECT_GE(weapon->time, weapon->lastFireTime - 0.1 - 1e-9)
                    << "a shot leaves at most 0.1 s before its slot";
            }
            EXPECT_EQ(PlayerPref::BulletLeft, weapon->bulletsLeft);
            EXPECT_EQ(PlayerPref::Ammo, weapon->ammo);
        }
        // Released before returning, so that the caller's next frames run without fire and a later
        // press is a new one.
        input->fireHold = false;
        return slots;
    }
};

TEST_F(FiringTest, AutomaticFireFollowsTheAudioClockNotTheFrames) {
    weapon->fireRate = 0.1f;
    weapon->InitializeWeapon();
    settle();
    std::vector<double> slots = holdFire(3);
    EXPECT_NEAR(static_cast<double>(slots.size()), 30, 1);
    // The slots must be 0.1 s apart to a millionth, far finer than the 0.033 s frame, so the
    // spacing has to come from the fire rate and not from when frames happen to fall. The loop
    // starts at 1 because each check needs the slot before it.
    for (size_t i = 1; i < slots.size(); ++i)
        EXPECT_NEAR(slots[i] - slots[i - 1], 0.1, 1e-6) << "shot " << i;
}

TEST_F(FiringTest, AfterAPauseTheNextShotLeavesAtOnce) {
    weapon->fireRate = 0.1f;
    settle();
    holdFire(0.5);
    // The pause spans five fire intervals. If those slots were saved up, the next press would
    // spend several rounds; the checks below want a single round, with its slot at the audio
    // clock's present time.
    seconds(0.5);
    int before = weapon->bulletsLeft;
    input->fireHold = true;
    frames(1);
    EXPECT_EQ(weapon->bulletsLeft, before - 1);
    EXPECT_NEAR(weapon->lastFireTime, audio->dspTime(), 1e-9);
}

TEST_F(FiringTest, AStoppedAudioClockHandsThePacingToTheFrameClock) {
    weapon->fireRate = 0.1f;
    settle();
    audio->setSuspended(true);
    seconds(2.5);  // the weapon notices the still clock while fire is up
    std::vector<double> slots = holdFire(1);
    EXPECT_NEAR(static_cast<double>(slots.size()), 10, 1);
    // A frame clock can only fire on a frame, so a gap may be off by one frame of 1/30 s, or
    // 0.0333 s, which 0.034 just covers.
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_NEAR(slots[i] - slots[i - 1], 0.1, 0.034);
    EXPECT_TRUE(weapon->audioDisabled);
}

TEST_F(FiringTest, FireModesDecideTheShotsOfAPress) {
    struct Case {
        const char* mode;
        double hold;
        int shots;
    };
    // The two burst cases bracket the rule: a press of a single 1/30 s frame still gives three
    // rounds, and holding for 2 s gives no fourth. Automatic fire for 1 s at 0.1 s a shot gives
    // about 10.
    for (Case c : {Case{"semi", 1.0, 1}, Case{"burst", 1.0 / 30, 3}, Case{"burst", 2.0, 3},
                   Case{"auto", 1.0, 10}}) {
        SCOPED_TRACE(c.mode);
        weapon->semiAuto = std::string(c.mode) == "semi";
        weapon->burstFire = std::string(c.mode) == "burst";
        weapon->fireRate = 0.1f;
        settle();
        int before = weapon->bulletsLeft;
        input->fireHold = true;
        seconds(c.hold);
        input->fireHold = false;
        // The extra second after release lets a burst begun by a short press finish before the
        // rounds are counted. It also shows that automatic fire stops with the trigger.
        seconds(1);
        EXPECT_NEAR(before - weapon->bulletsLeft, c.shots, c.shots > 3 ? 1 : 0);
    }
}

TEST_F(FiringTest, SemiAutomaticNeedsAFreshPressAndAnEarlyPressIsLost) {
    weapon->semiAuto = true;
    weapon->fireRate = 0.5f;
    settle();
    int before = weapon->bulletsLeft;
    input->fireHold = true;
    frames(1);
    input->fireHold = false;
    frames(2);
    input->fireHold = true;  // 0.1 s after the shot: too early
    // Fire stays held well past the 0.5 s interval, so a press that was remembered, or a held
    // trigger that counted again, would spend a second round here.
    seconds(1);
    EXPECT_EQ(weapon->bulletsLeft, before - 1);
    input->fireHold = false;
    // The weapon needs a frame with fire up to see the release; without it the next press would
    // look like the old one still held.
    frames(1);
    input->fireHold = true;
    frames(1);
    EXPECT_EQ(weapon->bulletsLeft, before - 2);
}

TEST_F(FiringTest, TheFireModeInputCyclesTheModesOfASelectableGun) {
    struct Case {
        bool burstAndAuto;
        std::vector<const char*> modes;  // after each press
    };
    // semiAuto is asked first, so it wins when both flags are set; automatic is what remains when
    // neither is.
    auto mode = [this] { return weapon->semiAuto ? "semi" : weapon->burstFire ? "burst" : "auto"; };
    weapon->noammoSnd = weapon->fireSnd;
    for (const Case& c :
         {Case{false, {"semi", "auto", "semi"}}, Case{true, {"auto", "semi", "burst", "auto"}}}) {
        SCOPED_TRACE(c.burstAndAuto ? "burst and auto" : "semi and auto");
        weapon->fireModeSelectable = true;
        weapon->semiAuto = false;
        // This sets the starting mode as well as the choice: burst when all three modes are
        // offered, automatic otherwise. The lists therefore start with the mode after that one.
        weapon->burstAndAuto = weapon->burstFire = c.burstAndAuto;
        settle();
        for (const char* expected : c.modes) {
            // Cleared before each press, so the check below proves a new click and not the clip
            // left by the last switch.
            otherSource->clip = nullptr;
            input->fireModePress = true;
            frames(2);  // held: one switch per press
            input->fireModePress = false;
            frames(1);
            EXPECT_STREQ(mode(), expected);
            EXPECT_EQ(otherSource->clip, weapon->noammoSnd) << "the switch clicks";
        }
    }
}

TEST_F(FiringTest, AShotgunSpendsOneShellAndEveryPelletDealsFullDamage) {
    weapon->projectileCount = 8;
    weapon->damage = 18;
    weapon->semiAuto = true;
    DamageLog* dummy = target({0, 1.6f, 6});
    settle();
    int before = weapon->bulletsLeft;
    input->fireHold = true;
    frames(2);
    EXPECT_EQ(weapon->bulletsLeft, before - 1);
    // The pellets are counted one by one on the target while the magazine loses one: 8 hits of 18
    // make 144 damage, not 18 shared among them.
    EXPECT_EQ(dummy->hits, 8);
    EXPECT_FLOAT_EQ(dummy->total, 8 * 18.0f);
    EXPECT_GT(player->hitTime, 0) << "the hit marker";
}

TEST_F(FiringTest, AGunBashHitsCloseWithTheMeleeDamageAndSpendsNoCartridge) {
    weapon->offhandMeleeAttack = true;
    weapon->offhandMeleeDamage = 100;
    // Kept different from the melee damage of 100, so the total on the target shows which of the
    // two was dealt.
    weapon->damage = 10;
    DamageLog* close = target({0, 1.6f, 1.2f});
    settle();
    int before = weapon->bulletsLeft;
    input->meleePress = true;
    frames(1);
    input->meleePress = false;
    EXPECT_TRUE(weapon->meleeActive);
    EXPECT_EQ(close->hits, 0) << "the blow lands after its delay";
    seconds(0.2);
    EXPECT_EQ(close->hits, 1);
    EXPECT_FLOAT_EQ(close->total, 100);
    EXPECT_EQ(weapon->bulletsLeft, before);
    EXPECT_TRUE(weapon->silentShots);
    seconds(0.2);
    EXPECT_FALSE(weapon->meleeActive);
}

TEST_F(FiringTest, AnEmptyGunClicksOnceAndAGunUnderWaterDoesNotFire) {
    weapon->noammoSnd = weapon->fireSnd;
    weapon->bulletsLeft = 0;
    weapon->ammo = 0;
    settle();
    input->fireHold = true;
    frames(10);
    EXPECT_EQ(otherSource->clip, weapon->noammoSnd);
    EXPECT_FALSE(weapon->cantFireState) << "one click per press";

    // Fire is released and a frame run with rounds loaded, so the press under water starts fresh
    // and the earlier empty click cannot explain the missing shot.
    input->fireHold = false;
    weapon->bulletsLeft = 10;
    weapon->fireableUnderwater = false;
    walker->holdingBreath = true;
    frames(1);
    input->fireHold = true;
    frames(10);
    EXPECT_EQ(weapon->bulletsLeft, 10);
    EXPECT_TRUE(weapon->waterFireState);
}

TEST_F(FiringTest, ARayThroughWaterStillHurtsWhatIsBelowWithoutASecondImpact) {
    auto* effects = engine.createObject("Effects")->addComponent<WeaponEffects>();
    effects->waterImpact = engine.createObject("WaterImpact");
    effects->fleshImpact = engine.createObject("FleshImpact");
    weapon->WeaponEffectsComponent = effects;
    weapon->bulletMask = layers::kAll;
    box({0, 1.6f, 4}, {4, 4, 0.1f}, 18, "Water");
    DamageLog* diver = target({0, 1.6f, 7});
    weapon->semiAuto = true;
    settle();
    input->fireHold = true;
    frames(2);
    EXPECT_EQ(diver->hits, 1);
    // The water box is 0.1 thick and centred at z = 4, so its near face lies at 3.95, where the
    // ray enters. The target stands behind it at z = 7.
    EXPECT_NEAR(effects->waterImpact->transform().position().z, 3.95f, 0.01f);
    EXPECT_EQ(effects->fleshImpact->transform().position(), Vec3(0)) << "no impact below water";
}

TEST_F(FiringTest, SpreadNarrowsWhenZoomedAndCrouched) {
    struct Case {
        bool zoomed, crouched, selectableSemi;
        float spread;
    };
    weapon->shotSpread = 0.3f;
    frames(1);
    // The expected values are products of the base 0.3: zoom leaves a third, semi-automatic a
    // half, both together a fifth, and crouching takes a further quarter off, as in 0.1 x 0.75 =
    // 0.075.
    for (Case c : {Case{false, false, false, 0.3f}, Case{true, false, false, 0.1f},
                   Case{false, false, true, 0.15f}, Case{true, false, true, 0.06f},
                   Case{false, true, false, 0.225f}, Case{true, true, false, 0.075f}}) {
        SCOPED_TRACE(testing::Message() << (c.zoomed ? "zoomed" : "from the hip")
                                        << (c.crouched ? ", crouched" : "")
                                        << (c.selectableSemi ? ", semi" : ""));
        player->zoomed = c.zoomed;
        walker->crouched = c.crouched;
        weapon->fireModeSelectable = weapon->semiAuto = c.selectableSemi;
        float widest = 0;
        for (int i = 0; i < 200; ++i) {
            Vec3 d = weapon->SprayDirection();
            // The widest of 200 random directions is bounded from both sides: none may pass the
            // spread, and one must exceed 80% of it, so a spread that is too narrow fails too.
            widest = std::max({widest, std::abs(d.x), std::abs(d.y)});
            EXPECT_FLOAT_EQ(d.z, 1);
        }
        EXPECT_FLOAT_EQ(weapon->shotSpreadAmt, c.spread);
        EXPECT_LE(widest, c.spread + 1e-6f);
        EXPECT_GT(widest, c.spread * 0.8f);
    }
}

TEST_F(FiringTest, KickClimbsTheViewLessWhenZoomed) {
    weapon->useViewClimb = true;
    frames(1);
    float climbed[2];
    for (bool zoomed : {false, true}) {
        player->zoomed = zoomed;
        // The recoil and the camera's rotation are reset on each pass, or the zoomed kick would be
        // added to the one from the hip.
        look->recoilY = 0;
        camera->transform().setLocalRotation(Quat(1, 0, 0, 0));
        weapon->WeaponKick();
        climbed[zoomed] = look->recoilY;
        // deltaAngle gives a signed turn, so a pitch read as 358 degrees counts as -2, which is
        // upwards here.
        EXPECT_LT(math::deltaAngle(0, camera->transform().localEulerAngles().x), 0) << "pitches up";
    }
    // up = [1.5, 2] x kickUp x 1.75 from the hip, x 1 zoomed; climb = up x 0.125.
    EXPECT_GE(climbed[0], 1.5f * 7 * 1.75f * 0.125f - 1e-4f);
    // The two bounds do not overlap: the weakest climb from the hip is about 2.30 and the
    // strongest zoomed one 1.75. Passing both proves the order whatever the random kick was.
    EXPECT_LE(climbed[1], 2.0f * 7 * 0.125f + 1e-4f);
}

}  // namespace
}  // namespace velkrin::test
