/*
 * Feeds mouse and finger events to buttons, sliders and toggles and checks which element reacts
 * and how often its callbacks run. Events are queued by send(), click() or hub.push() and take
 * effect when frames() runs, in the order they were sent, so a whole gesture can fit into one
 * frame. Callbacks write to counters and lists in the fixtures, which the tests compare after the
 * frame. Layout is refreshed explicitly where a tint or a handle position is read.
 */
#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace velkrin::ui {
namespace {

using T = InputEvent::Type;

class PointerTest : public UiFixture {
protected:
    int below = 0, above = 0;
    Button *lower = nullptr, *upper = nullptr;

    /// Two overlapping buttons; the later sibling is drawn on top.
    void twoButtons() {
        build([&] {
            // The position is the button's centre. Lower covers x 100..300 and Upper x 160..360,
            // so they share 160..300, and x = 120 belongs to Lower alone.
            lower = countingButton("Lower", &canvas->object(), {200, 200}, {200, 100}, below);
            upper = countingButton("Upper", &canvas->object(), {260, 200}, {200, 100}, above);
        });
    }
};

TEST_F(PointerTest, TheTopmostElementTakesTheClick) {
    twoButtons();
    click({250, 200});  // where both overlap
    click({120, 200});  // only the lower one
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerTest, ANonInteractableElementOnTopTakesNothingAndBlocksWhatIsBelow) {
    twoButtons();
    // A button that is not interactable is still found under the pointer and swallows the click,
    // so nothing reaches the one below.
    upper->interactable = false;
    click({250, 200});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);
    upper->click();  // code cannot click it either
    EXPECT_EQ(above, 0);
}

TEST_F(PointerTest, InactiveElementsAreNotHitAndDisabledButtonsDoNotClick) {
    Object* panel = nullptr;
    build([&] {
        lower = countingButton("Lower", &canvas->object(), {200, 200}, {200, 100}, below);
        panel = make.element("Panel", &canvas->object());
        upper = countingButton("Upper", panel, {200, 200}, {200, 100}, above);
    });
    // The panel has to fill the canvas so that (200, 200) inside it is the same point as on the
    // canvas and both buttons coincide.
    rect(*panel).stretch();
    panel->setActive(false);
    click({200, 200});
    EXPECT_EQ(below, 1);
    panel->setActive(true);
    click({200, 200});
    EXPECT_EQ(above, 1);
    // Disabling the component differs from deactivating the object: the image stays visible and
    // still receives the pointer, so Lower hears nothing.
    upper->setEnabled(false);  // its picture still covers the lower button
    click({200, 200});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerTest, TheRaycasterSwitchTurnsACanvasDeafAndLetsLowerCanvasesHear) {
    Canvas* overlay = nullptr;
    build([&] {
        lower = countingButton("Lower", &canvas->object(), {200, 200}, {200, 100}, below);
        overlay = make.canvas("Overlay", 10);
        upper = countingButton("Upper", &overlay->object(), {200, 200}, {200, 100}, above);
    });
    overlay->setRaycasterEnabled(false);
    click({200, 200});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);
    // Now both canvases are deaf, so the next click must leave both counters as they were.
    canvas->setRaycasterEnabled(false);
    click({200, 200});
    EXPECT_EQ(below, 1);
    animations.enableRaycaster(*overlay);
    click({200, 200});
    EXPECT_EQ(above, 1);
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameElement) {
    twoButtons();
    send(T::MouseDown, {120, 200});
    // Upper ends at x = 360, so the release lands on no button. The press on Lower must not count
    // as a click there, nor may any other element take it.
    send(T::MouseMove, {400, 200});
    send(T::MouseUp, {400, 200});
    frames(1);
    EXPECT_EQ(below + above, 0);
    InputEvent right;
    right.type = T::MouseDown;
    // The type is the same for all mouse buttons, and the name tells them apart.
    right.name = "Mouse Right";
    right.x = 120;
    right.y = 200;
    hub.push(right);
    right.type = T::MouseUp;
    hub.push(right);
    frames(1);
    EXPECT_EQ(below, 0);  // only the left button clicks
}

TEST_F(PointerTest, FingersWorkTheirOwnElementsAtTheSameTime) {
    build([&] {
        lower = countingButton("Left", &canvas->object(), {200, 500}, {150, 100}, below);
        upper = countingButton("Right", &canvas->object(), {1000, 500}, {150, 100}, above);
    });
    // The last argument identifies the finger. The presses overlap and are released in reverse
    // order, so each finger must remember its own pressed element; one shared memory would lose
    // the first press.
    send(T::FingerDown, {200, 500}, 1);
    send(T::FingerDown, {1000, 500}, 2);
    send(T::FingerUp, {1000, 500}, 2);
    send(T::FingerUp, {200, 500}, 1);
    frames(1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(PointerTest, PressedButtonsShowThePressedTintAndDisabledOnesTheDisabledTint) {
    twoButtons();
    auto* look = lower->object().getComponent<Image>();
    send(T::MouseDown, {120, 200});
    frames(1);
    // The tint is brought up to date by layout, so it is read only afterwards. The change to
    // interactable below likewise needs a layout but no further frame.
    ui.layout();
    EXPECT_EQ(look->tint(), lower->pressedColor);
    send(T::MouseUp, {120, 200});
    frames(1);
    lower->interactable = false;
    ui.layout();
    EXPECT_EQ(look->tint(), lower->disabledColor);
}

class SliderTest : public UiFixture {
protected:
    Slider* slider = nullptr;
    std::vector<float> changes;

    /// A slider from x = 100 to x = 500 at y = 300 on the 720p screen.
    void makeSlider(float min, float max, bool whole) {
        build([&] {
            slider = make.slider("Zoom", &canvas->object(), {400, 40}, min, max, min);
            rect(*slider).pin({0, 0}, {100, 280}, {400, 40});
            slider->wholeNumbers = whole;
            // The listener is added after the slider has its starting value, so changes holds only
            // what the test causes.
            slider->onValueChanged.push_back([this](float v) { changes.push_back(v); });
        });
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheBarAndClampAtItsEnds) {
    makeSlider(15, 25, false);
    send(T::MouseDown, {200, 300});
    frames(1);
    // x = 200 is a quarter of the way from 100 to 500, which gives 15 + 0.25 * 10 = 17.5. The next
    // move, to x = 400, is three quarters and gives 22.5.
    EXPECT_NEAR(slider->value(), 17.5f, 1e-3f);
    send(T::MouseMove, {400, 330});  // off the bar: the drag goes on
    frames(1);
    EXPECT_NEAR(slider->value(), 22.5f, 1e-3f);
    send(T::MouseMove, {900, 300});
    send(T::MouseUp, {900, 300});
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 25);
    // The press and the two moves each report once. The release is at the position of the last
    // move, so it adds nothing.
    EXPECT_EQ(changes.size(), 3u);
    // The fill ends and the handle sits at the value.
    slider->setValue(20);
    ui.layout();
    // 20 is halfway between 15 and 25, so the fill ends at 100 + 0.5 * 400 = 300.
    EXPECT_NEAR(rect(*slider->fillRect).screenMax().x, 300, 0.01f);
    EXPECT_NEAR(
        (rect(*slider->handleRect).screenMin().x + rect(*slider->handleRect).screenMax().x) / 2,
        300, 0.01f);
}

TEST_F(SliderTest, WholeNumbersSnapAndOnlyChangesAreReported) {
    makeSlider(0, 10, true);
    // 0.43 of the range is 4.3, which snaps to 4, and 0.46 is 4.6, which snaps to 5. The release
    // repeats the last position and reports nothing.
    send(T::FingerDown, {100 + 400 * 0.43f, 300}, 7);
    send(T::FingerMove, {100 + 400 * 0.41f, 300}, 7);  // still 4: no report
    send(T::FingerMove, {100 + 400 * 0.46f, 300}, 7);
    send(T::FingerUp, {100 + 400 * 0.46f, 300}, 7);
    frames(1);
    EXPECT_EQ(changes, (std::vector<float>{4, 5}));
    // 5.2 snaps to the current 5 and stays silent, while -3 is clamped to 0 and reported as 0.
    slider->setValue(5.2f);
    slider->setValue(-3);
    EXPECT_EQ(changes, (std::vector<float>{4, 5, 0}));
}

TEST_F(SliderTest, AMoveWithoutAPressOnTheSliderDoesNotDragIt) {
    makeSlider(0, 1, false);
    // The press is off the bar, so passing over it at (300, 300) with the button held must not
    // capture it.
    send(T::MouseDown, {800, 600});
    send(T::MouseMove, {300, 300});
    send(T::MouseUp, {300, 300});
    frames(1);
    EXPECT_TRUE(changes.empty());
}

class ToggleTest : public UiFixture {
protected:
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
    void SetUp() override {
        UiFixture::SetUp();
        build([&] {
            toggle = make.toggle("sound", &canvas->object(), {300, 48}, "Sound", false);
            rect(*toggle).pin({0, 0}, {100, 100}, {300, 48});
            toggle->onValueChanged.push_back([this](bool on) { changes.push_back(on); });
        });
    }
};

TEST_F(ToggleTest, ClicksFlipItAndActionsRunOnlyOnAChange) {
    Graphic* check = toggle->graphic.get();
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->enabled());
    click({120, 124});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // Already on, so no report. The next call turns it off silently, and the one after finds it
    // off already, so no false ever reaches the list and only the two clicks are recorded.
    toggle->setIsOn(true);
    toggle->setIsOnWithoutNotify(false);
    toggle->setIsOn(false);
    click({300, 124});  // the label is part of the toggle
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
    EXPECT_NE(toggle->object().find("Background"), nullptr);
}

}  // namespace
}  // namespace velkrin::ui
