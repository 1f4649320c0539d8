/*
 * Checks what the player sees and hears on being hurt: the screen flash, the vignette and
 * heartbeat of low health, and the marker on the attacker's side. The tests run in a started
 * mission, deal damage through ApplyDamage() and then read the overlay's opacity, the DamageHud's
 * parts or the marker's place on the screen. The flash is read straight after the hit, before it
 * can fade, while the other cues are given a frame to follow.
 */
#include <gtest/gtest.h>

#include "mission/DamageHud.h"
#include "mission/MissionFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
#include "player/FPSPlayer.h"
#include "player/PainFade.h"
#include "state/PlayerPref.h"

namespace velkrin {
namespace {

class DamageFeedbackTest : public test::MissionTest {
protected:
    void SetUp() override {
        // A static setting that outlives a single test, so it is set here before the mission
        // starts; the heartbeat check needs sound.
        PlayerPref::IsSoundOn = true;
        startMission(1);
        player = engine->find("FPS Player")->getComponent<FPSPlayer>();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(player, nullptr);
        cues = at("GameCanvas/Menu")->getComponent<DamageHud>();
        ASSERT_NE(cues, nullptr);
    }
    // Counts the objects themselves, so flashes stacked on top of each other would show up as more
    // than one.
    int flashes() const {
        int count = 0;
        for (auto& o : engine->scenes().active()->objects())
            if (o->name() == "PainFade" && o->getComponent<PainFade>()) ++count;
        return count;
    }
    // Gives 0 when there is no flash at all.
    float flashOpacity() const {
        Object* flash = engine->find("PainFade");
        return flash ? flash->getComponent<ScreenOverlay>()->color.a : 0;
    }
    FPSPlayer* player = nullptr;
    DamageHud* cues = nullptr;
};

TEST_F(DamageFeedbackTest, TheFlashIsCappedAndRepeatedHitsRefreshItInsteadOfStacking) {
    player->invulnerable = true;  // the bites go on as long as the test likes
    struct Case {
        float damage;
        float least, most;
    };
    // The bands rise with the damage up to the cap: a hit of 60 must land just under 0.4.
    for (Case c : {Case{1, 0.05f, 0.2f}, Case{10, 0.15f, 0.3f}, Case{60, 0.39f, 0.4f}}) {
        player->ApplyDamage(c.damage);
        EXPECT_GE(flashOpacity(), c.least) << c.damage;
        EXPECT_LE(flashOpacity(), c.most) << c.damage;
        run(1);  // faded and gone
        EXPECT_EQ(flashes(), 0) << c.damage;
    }
    // Twelve hits three frames apart span 36 frames, less than the second a flash gets to
    // disappear, so stacking would leave several at the end.
    for (int bite = 0; bite < 12; ++bite) {
        player->ApplyDamage(25);
        frames(3);
    }
    EXPECT_EQ(flashes(), 1);
    EXPECT_LE(flashOpacity(), 0.4f) << "never over 0.4";
    float faded = flashOpacity();
    player->ApplyDamage(1);  // a graze in the middle of a fade never weakens it
    EXPECT_GE(flashOpacity(), faded);
}

TEST_F(DamageFeedbackTest, LowHealthBringsTheVignetteAndTheHeartbeatAndHealingEndsThem) {
    player->ApplyDamage(50);
    frames(1);
    EXPECT_FALSE(cues->vignette->enabled());
    EXPECT_FALSE(cues->heartbeat->isPlaying());
    player->ApplyDamage(25);
    frames(1);
    EXPECT_TRUE(cues->vignette->enabled());
    EXPECT_TRUE(cues->heartbeat->isPlaying());
    gp->Pause();
    frames(1);
    EXPECT_FALSE(cues->heartbeat->isPlaying()) << "the pause panel is quiet";
    gp->Resume();
    // Net damage is now 50 + 25 - 40 = 35, less than the 50 that brought neither cue.
    player->HealPlayer(40, false);
    frames(1);
    EXPECT_FALSE(cues->vignette->enabled());
    EXPECT_FALSE(cues->heartbeat->isPlaying());
}

TEST_F(DamageFeedbackTest, TheMarkerPointsAtTheAttackerAndFades) {
    Transform& view = engine->find("Main Camera")->transform();
    Object* biter = engine->createObject("Biter");
    auto* ui = engine->service<ui::UiService>();
    // The layout is brought up to date before the marker is measured. The result is its centre
    // relative to the middle of the screen, positive to the right.
    auto markerX = [&] {
        ui->layout();
        auto* rect = at("GameCanvas/Menu/HitDirection/HitMarker")->getComponent<ui::RectTransform>();
        return (rect->screenMin().x + rect->screenMax().x) / 2 - ui->screenSize().x / 2;
    };
    for (float side : {1.0f, -1.0f}) {
        biter->transform().setPosition(view.position() + view.right() * (3 * side));
        player->ApplyDamage(2, biter);
        frames(1);
        ASSERT_TRUE(shown("GameCanvas/Menu/HitDirection/HitMarker"));
        // Multiplying by the side lets one check serve both directions: -150 on the left becomes
        // 150.
        EXPECT_GT(markerX() * side, 100) << "the attacker's side " << side;
    }
    run(1.2 + 0.1);  // the marker shows for 1.2 s
    EXPECT_FALSE(shown("GameCanvas/Menu/HitDirection/HitMarker"));
}

}  // namespace
}  // namespace velkrin
