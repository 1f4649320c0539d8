#include "UiFixture.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollView.h"

namespace velkrin::ui {
namespace {

using T = InputEvent::Type;

/// A 300x200 list at (100, 100) of the 720p screen holding ten 60-pixel rows with a claim
/// button each: 600 pixels of content, 400 of them to scroll.
class ScrollViewTest : public UiFixture {
protected:
    ScrollView* list = nullptr;
    std::vector<int> claimed;

    void SetUp() override {
        UiFixture::SetUp();
        build([&] {
            list = make.scrollView("Quests", &canvas->object(), {300, 200}, 600);
            rect(*list).pin({0, 0}, {100, 100}, {300, 200});
            Object* content = &list->content->object();
            for (int i = 0; i < 10; ++i) {
                Button* claim = make.button("Claim", content, {280, 50}, "CLAIM");
                rect(*claim).pin({0, 0}, {10, 5 + 60.0f * i}, {280, 50});
                claim->onClick.push_back([this, i] { claimed.push_back(i); });
            }
        });
        frames(1);
    }
    void drag(Vec2 from, Vec2 to) {
        send(T::FingerDown, from, 3);
        send(T::FingerMove, (from + to) * 0.5f, 3);
        send(T::FingerMove, to, 3);
        send(T::FingerUp, to, 3);
        frames(1);
    }
};

TEST_F(ScrollViewTest, RowsOutsideTheFrameAreClippedAndTakeNoPresses) {
    click({250, 330});  // row 3 lies there, below the frame's bottom edge at 300
    EXPECT_TRUE(claimed.empty());
    click({250, 130});
    EXPECT_EQ(claimed, std::vector<int>{0});
    DrawList2D list2d;
    ui.draw(list2d);
    ASSERT_GE(list2d.commands.size(), 2u);
    const DrawCmd2D& rows = list2d.commands.back();
    EXPECT_EQ(rows.clipX, 100);
    EXPECT_EQ(rows.clipY, 100);
    EXPECT_EQ(rows.clipW, 300);
    EXPECT_EQ(rows.clipH, 200);
    EXPECT_LT(list2d.commands.front().clipW, 0);  // the frame itself is not clipped
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsTheListAndClicksNothing) {
    drag({250, 250}, {250, 130});
    EXPECT_TRUE(claimed.empty());
    EXPECT_NEAR(list->scrollPosition(), 120.0f / 400.0f, 1e-3f);
    click({250, 130});  // row 2 (at 125..175 in the content) is there now
    EXPECT_EQ(claimed, std::vector<int>{2});
}

TEST_F(ScrollViewTest, ScrollingStopsAtBothEnds) {
    drag({250, 290}, {250, 105});
    drag({250, 290}, {250, 105});
    drag({250, 290}, {250, 105});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1.0f);
    click({250, 285});
    EXPECT_EQ(claimed, std::vector<int>{9});  // the last row sits at the bottom
    drag({250, 110}, {250, 700});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsTheListUnderThePointer) {
    send(T::MouseMove, {250, 200});
    InputEvent wheel;
    wheel.type = T::MouseWheel;
    wheel.dy = -2;  // towards the user: further down the list
    hub.push(wheel);
    frames(1);
    EXPECT_NEAR(list->scrollPosition(), 2 * list->wheelStep / 400.0f, 1e-3f);
    send(T::MouseMove, {900, 600});
    hub.push(wheel);
    frames(1);
    EXPECT_NEAR(list->scrollPosition(), 2 * list->wheelStep / 400.0f, 1e-3f);
}

TEST_F(ScrollViewTest, KeysAndThePadScrollTheListWhileItShows) {
    build([this] { list->object().addComponent<ScrollKeys>(); });
    send(T::MouseMove, {900, 600});  // the pointer, not over the list, lays the UI out
    frames(1);
    auto press = [this](T type, const char* name) {
        InputEvent e;
        e.type = type;
        e.name = name;
        hub.push(e);
        frames(1);
    };
    press(T::KeyDown, "PageDown");  // 80 % of the 200-pixel frame
    EXPECT_NEAR(list->scrollPosition(), 160.0f / 400.0f, 1e-3f);
    press(T::ControllerButtonDown, "leftshoulder");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
    press(T::KeyDown, "End");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1.0f);
    press(T::KeyDown, "Home");
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);

    InputEvent stick;
    stick.type = T::ControllerAxis;
    stick.name = "righty";
    stick.value = 1;  // pushed fully down
    hub.push(stick);
    frames(30);
    EXPECT_GT(list->scrollPosition(), 0.5f);
    stick.value = 0;
    hub.push(stick);
    frames(1);
    float settled = list->scrollPosition();
    frames(10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), settled);

    list->object().setActive(false);
    press(T::KeyDown, "PageUp");
    list->object().setActive(true);
    EXPECT_FLOAT_EQ(list->scrollPosition(), settled) << "a hidden list keeps its place";
}

}  // namespace
}  // namespace velkrin::ui
