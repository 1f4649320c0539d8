/*
 * Plays entrance and exit animations on a panel and a badge nested in it, and checks position,
 * scale, alpha, state and clicks along the way. Each test starts a movement through the shared
 * animations object, advances it with frames() and calls ui.layout() before reading screen
 * positions. SetUp() switches automatic animation off, so nothing moves until a test asks for it.
 * At rest the 400x300 panel covers x 440..840 and y 210..510 of the 1280x720 screen.
 */
#include "UiFixture.h"
#include "platform/ui/PanelAnimation.h"

namespace velkrin::ui {
namespace {

class PanelAnimationTest : public UiFixture {
protected:
    Object* panel = nullptr;
    Object* badge = nullptr;
    int clicks = 0;

    /// A centred panel that slides in from the left and out to the right, with a badge
    /// inside that pops, and a button.
    void SetUp() override {
        // The base fixture has to be set up first, because build() and the code inside it use its
        // members.
        UiFixture::SetUp();
        build([&] {
            panel = &make.panel("Shop", &canvas->object(), {400, 300})->object();
            auto* slide = panel->addComponent<PanelAnimation>();
            slide->moveIn = {PanelMotion::SlideLeft, 0.5f, Ease::OutExpo};
            slide->moveOut = {PanelMotion::SlideRight, 0.5f, Ease::InOutCubic};
            badge = &make.image("Medal", panel, {64, 64}, Color::white(), "medal")->object();
            auto* pop = badge->addComponent<PanelAnimation>();
            pop->moveIn = {PanelMotion::Pop, 0.5f, Ease::OutBack};
            pop->moveOut = {PanelMotion::Fade, 0.5f, Ease::Linear};
            countingButton("Buy", panel, {200, 250}, {160, 60}, clicks);
        });
        // Automatic animation is a switch that stays set, and the test for it turns it back on
        // itself. The frame that follows lets the new objects settle before a test begins.
        animations.setAutoAnimation(false);
        frames(1);
    }
    RectTransform& panelRect() { return rect(*panel); }
};

TEST_F(PanelAnimationTest, MoveInSlidesFromOffScreenToRestAndReportsTheEnd) {
    int done = 0;
    animations.moveIn(*panel, true, [&] { ++done; });
    ui.layout();
    EXPECT_LE(panelRect().screenMax().x, 0.01f);  // starts wholly beyond the left edge
    frames(6);
    ui.layout();
    float midway = panelRect().screenMin().x;
    // The slide takes the left edge from -400, where the panel is just out of sight, to 440. Six
    // frames are too few for the half second, so it must lie strictly between.
    EXPECT_GT(midway, -400.0f);
    EXPECT_LT(midway, 440.0f);
    EXPECT_EQ(panel->getComponent<PanelAnimation>()->state(), PanelAnimation::State::MovingIn);
    frames(30);
    ui.layout();
    EXPECT_NEAR(panelRect().screenMin().x, 440, 0.01f);
    // The badge plays along with the panel, yet the callback reports the whole movement once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->getComponent<PanelAnimation>()->state(), PanelAnimation::State::In);
}

TEST_F(PanelAnimationTest, ChildrenPlayTheirOwnAnimationsOnlyWhenAskedTo) {
    animations.moveIn(*panel, false);
    frames(3);
    EXPECT_FLOAT_EQ(rect(*badge).animationScale, 1.0f);
    animations.moveIn(*panel, true);
    frames(3);
    // OutBack overshoots its target before settling, so the scale can exceed 1 later on. The check
    // has to come early in the movement.
    EXPECT_LT(rect(*badge).animationScale, 1.0f);
    frames(40);
    EXPECT_FLOAT_EQ(rect(*badge).animationScale, 1.0f);
}

TEST_F(PanelAnimationTest, AMovedOutPanelLeavesTheScreenAndTakesNoClicks) {
    int done = 0;
    animations.moveOut(*panel, true, [&] { ++done; });
    frames(40);
    ui.layout();
    EXPECT_GE(panelRect().screenMin().x, 1280 - 0.01f);
    EXPECT_FLOAT_EQ(rect(*badge).animationAlpha, 0.0f);
    EXPECT_EQ(done, 1);
    // This is where the button's centre is at rest: (440 + 200, 210 + 250) = (640, 460). The
    // second click uses the same point, which shows that the first missed only because the panel
    // was away.
    click({640, 360 + 100});
    EXPECT_EQ(clicks, 0);
    animations.moveIn(*panel);
    frames(40);
    click({440 + 200, 210 + 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelAnimationTest, AnimationsRunWhileTheGameIsFrozen) {
    engine.time().timeScale = 0;
    // snapOut() needs no frames: the panel is already off the screen at the next layout.
    animations.snapOut(*panel);
    ui.layout();
    EXPECT_GE(panelRect().screenMin().x, 1280 - 0.01f);
    animations.moveIn(*panel);
    frames(40);
    ui.layout();
    EXPECT_NEAR(panelRect().screenMin().x, 440, 0.01f);
}

TEST_F(PanelAnimationTest, AutomaticAnimationPlaysTheEntranceWhenAPanelIsShown) {
    panel->setActive(false);
    panel->setActive(true);  // automatic animation is off: no movement
    frames(1);
    EXPECT_EQ(panelRect().animationOffset, Vec2(0, 0));
    animations.setAutoAnimation(true);
    panel->setActive(false);
    panel->setActive(true);
    frames(1);
    // To start out of sight the panel must be shifted left by at least 840 pixels, so after one
    // frame it is still far from rest.
    EXPECT_LT(panelRect().animationOffset.x, -100.0f);
    frames(40);
    EXPECT_EQ(panelRect().animationOffset, Vec2(0, 0));
}

TEST_F(PanelAnimationTest, MoveInShowsAHiddenPanel) {
    panel->setActive(false);
    animations.moveIn(*panel);
    // No frame has run, so moveIn() itself must activate the panel.
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PanelAnimationTest, WithoutAMotionAPanelCutsOutAndIn) {
    auto* plain = badge->getComponent<PanelAnimation>();
    plain->moveIn = {};
    plain->moveOut = {};
    int done = 0;
    animations.moveOut(*badge, false, [&] { ++done; });
    // Without a motion there is nothing to wait for, so the callback has already run when
    // moveOut() returns.
    EXPECT_EQ(done, 1);
    ui.layout();
    EXPECT_FLOAT_EQ(rect(*badge).effectiveAlpha(), 0.0f);
    EXPECT_EQ(plain->state(), PanelAnimation::State::Out);
    animations.moveIn(*badge, false);
    ui.layout();
    EXPECT_FLOAT_EQ(rect(*badge).effectiveAlpha(), 1.0f);
}

}  // namespace
}  // namespace velkrin::ui
