/*
 * Lays out and draws small UI trees and checks the resulting screen rectangles and vertices. Each
 * test builds its elements with the fixture's make helper inside build(), then either runs
 * ui.layout() and reads the rectangles, or runs ui.draw() and inspects the draw list. Positions
 * are in canvas units, which the screen's scale turns into pixels, with y growing downwards. An
 * image quad takes four vertices and six indices, which is what the vertex and index counts rest
 * on.
 */
#include <algorithm>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace velkrin::ui {
namespace {

struct Bounds {
    // Starts inside out, so the first vertex replaces both ends; a command without indices leaves
    // min above max.
    Vec2 min{1e9f}, max{-1e9f};
};

/// The screen bounds of the vertices of a draw list's command.
Bounds boundsOf(const DrawList2D& list, const DrawCmd2D& cmd) {
    Bounds b;
    // Goes through the indices rather than the whole vertex array, so that only the vertices this
    // command uses count.
    for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
        const Vertex2D& v = list.vertices[list.indices[i]];
        b.min = glm::min(b.min, Vec2(v.x, v.y));
        b.max = glm::max(b.max, Vec2(v.x, v.y));
    }
    return b;
}

void expectVec(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ElementsKeepTheirPlacesAcrossScreenSizes) {
    Object *corner = nullptr, *stretched = nullptr, *child = nullptr;
    build([&] {
        corner = make.element("Corner", &canvas->object());
        rect(*corner).pin({1, 1}, {-20, -20}, {200, 100});
        stretched = make.element("Stretched", &canvas->object());
        // The insets run left, top, right, bottom: on a 1280x720 screen the element covers (10,
        // 20) to (1250, 680).
        rect(*stretched).stretch(10, 20, 30, 40);
        child = make.element("Child", stretched);
        rect(*child).pin({0.5f, 0.5f}, {0, 0}, {100, 50});
    });
    struct Case {
        Vec2 screen;
        float scale;
    };
    // 720p, 1080p and a wide phone: the height sets the scale, the width follows.
    for (Case c : {Case{{1280, 720}, 1.0f}, Case{{1920, 1080}, 1.5f}, Case{{2400, 1080}, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        ui.setScreenSize(c.screen);
        ui.layout();
        float s = c.scale;
        // The element hangs by its own bottom-right corner, 20 units in from the screen's. At
        // 1920x1080 the scale is 1.5, so it spans (1590, 900) to (1890, 1050).
        expectVec(rect(*corner).screenMax(), c.screen - Vec2(20) * s, "corner max");
        expectVec(rect(*corner).screenMin(), c.screen - Vec2(220, 120) * s, "corner min");
        expectVec(rect(*stretched).screenMin(), Vec2(10, 20) * s, "stretched min");
        expectVec(rect(*stretched).screenMax(), c.screen - Vec2(30, 40) * s, "stretched max");
        // The child is centred in its stretched parent, not in the screen: at 1280x720 the
        // parent's centre is (630, 350), which puts the child's min at (580, 325).
        Vec2 centre = (Vec2(10, 20) * s + c.screen - Vec2(30, 40) * s) * 0.5f;
        expectVec(rect(*child).screenMin(), centre - Vec2(50, 25) * s, "child min");
    }
}

TEST_F(LayoutTest, RotationAndScaleComeFromTheTransform) {
    Object* wheel = nullptr;
    build([&] {
        wheel = make.element("Wheel", &canvas->object());
        rect(*wheel).pin({0, 0}, {100, 100}, {40, 20});
        // Set after pin(), which lines the pivot up with the anchor, here the top-left corner.
        // With the pivot in the middle, (100, 100) becomes the wheel's centre and the point it
        // turns about.
        rect(*wheel).pivot = {0.5f, 0.5f};
    });
    wheel->transform().setLocalEulerAngles({0, 0, 90});
    wheel->transform().setLocalScale({2, 2, 1});
    ui.layout();
    // The local right edge (20 units at scale 2) points up the screen after a quarter turn.
    expectVec(rect(*wheel).localToScreen().apply({10, 0}), {100, 80}, "turned right edge");
    // At scale 2 the 40x20 wheel measures 80x40, and the quarter turn makes that 40 wide and 80
    // high: x 80 to 120, y 60 to 140. Without the turn both answers would be the other way round.
    EXPECT_TRUE(rect(*wheel).containsScreenPoint({100, 65}));
    EXPECT_FALSE(rect(*wheel).containsScreenPoint({130, 100}));
}

TEST_F(LayoutTest, ARedImageGivesRedQuadsOverItsRectangle) {
    build([&] {
        Image* red = make.image("Red", &canvas->object(), {200, 100}, Color::red());
        rect(*red).pin({0, 0}, {40, 60}, {200, 100});
    });
    ui.setScreenSize({1920, 1080});
    DrawList2D list;
    ui.draw(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indexCount, 6u);
    Bounds b = boundsOf(list, list.commands[0]);
    // Scale 1.5 takes the corner (40, 60) to (60, 90) and the far corner (240, 160) to (360, 240).
    expectVec(b.min, {60, 90}, "min");
    expectVec(b.max, {360, 240}, "max");
    for (const Vertex2D& v : list.vertices) {
        EXPECT_EQ(v.r, 255);
        EXPECT_EQ(v.g, 0);
        EXPECT_EQ(v.a, 255);
    }
}

TEST_F(LayoutTest, FillAmountCutsTheImageFromItsOrigin) {
    struct Case {
        FillMethod method;
        bool fromEnd;
        float amount;
        Vec2 min, max;  // of the drawn part, in a 200x200 image at the origin
    };
    // A vertical fill starts at the bottom, so its first half is y 100 to 200. The radial cases
    // compare only bounds: a quarter clockwise from twelve fills the top-right square, while three
    // quarters already touch all four sides and give the bounds of the whole image.
    const Case cases[] = {
        {FillMethod::Horizontal, false, 0.25f, {0, 0}, {50, 200}},
        {FillMethod::Horizontal, true, 0.25f, {150, 0}, {200, 200}},
        {FillMethod::Vertical, false, 0.5f, {0, 100}, {200, 200}},
        {FillMethod::Vertical, true, 0.5f, {0, 0}, {200, 100}},
        {FillMethod::Radial, false, 0.25f, {100, 0}, {200, 100}},  // clockwise from twelve
        {FillMethod::Radial, true, 0.25f, {0, 0}, {100, 100}},
        {FillMethod::Radial, false, 0.75f, {0, 0}, {200, 200}},
    };
    Image* dial = nullptr;
    build([&] {
        dial = make.image("Dial", &canvas->object(), {200, 200}, Color::white(), "circle");
        rect(*dial).pin({0, 0}, {0, 0}, {200, 200});
        dial->type = ImageType::Filled;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " from end "
                                        << c.fromEnd << " amount " << c.amount);
        dial->fillMethod = c.method;
        dial->fillFromEnd = c.fromEnd;
        dial->fillAmount = c.amount;
        DrawList2D list;
        ui.draw(list);
        ASSERT_EQ(list.commands.size(), 1u);
        Bounds b = boundsOf(list, list.commands[0]);
        expectVec(b.min, c.min, "min");
        expectVec(b.max, c.max, "max");
    }
    // An empty fill must give no vertices at all, not a quad of zero size.
    dial->fillAmount = 0;
    DrawList2D empty;
    ui.draw(empty);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST_F(LayoutTest, SlicedImagesKeepTheirCornersWhenStretched) {
    struct Case {
        Vec2 size;
        float corner;  // drawn size of the top-left slice
        size_t slices;
    };
    Image* panel = nullptr;
    build([&] { panel = make.panel("Panel", &canvas->object(), {300, 100}); });
    panel->borderScale = 1;  // the rounded sprite's border is 16 pixels
    // Too small for two whole borders: only the four corners, meeting in the middle.
    for (Case c : {Case{{300, 100}, 16, 9}, Case{{20, 20}, 10, 4}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        rect(*panel).pin({0, 0}, {0, 0}, c.size);
        DrawList2D list;
        ui.draw(list);
        // A 300x100 panel has room for 16-pixel borders and gives nine quads, 36 vertices. At
        // 20x20 two borders would need 32 pixels, so the corners shrink to 10 and only four quads,
        // 16 vertices, remain.
        ASSERT_EQ(list.vertices.size(), c.slices * 4);
        // Vertex 2 is the first quad's bottom-right, the inner point of the top-left corner. The
        // last vertex is the bottom-left of the last quad: (284, 100) for the large panel, (10,
        // 20) for the small one.
        expectVec({list.vertices[2].x, list.vertices[2].y}, {c.corner, c.corner}, "corner");
        expectVec({list.vertices.back().x, list.vertices.back().y}, {c.size.x - c.corner, c.size.y},
                  "last slice");
    }
}

TEST_F(LayoutTest, DrawOrderFollowsSortingOrderThenChildOrder) {
    Canvas* top = nullptr;
    build([&] {
        top = make.canvas("Overlay", 5);
        Image* over = make.image("Over", &top->object(), {10, 10}, Color::green());
        (void)over;
        make.image("First", &canvas->object(), {10, 10}, Color::red());
        make.image("Second", &canvas->object(), {10, 10}, {0, 0, 1, 1});
    });
    DrawList2D list;
    ui.draw(list);
    // Three images of four vertices each, so vertices 0, 4 and 8 open the first, second and third
    // image drawn.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].r, 255);  // First
    EXPECT_EQ(list.vertices[4].b, 255);  // Second, over First
    EXPECT_EQ(list.vertices[8].g, 255);  // the overlay canvas, created first, drawn last
}

TEST_F(LayoutTest, InactiveElementsAndTransparentGroupsAreNotDrawn) {
    Object* hidden = nullptr;
    Object* faded = nullptr;
    build([&] {
        hidden = make.element("Hidden", &canvas->object());
        make.image("Inside", hidden, {10, 10}, Color::red());
        faded = make.element("Faded", &canvas->object());
        make.image("Ghost", faded, {10, 10}, Color::red());
        make.image("Half", &canvas->object(), {10, 10}, Color::white());
    });
    // Both states are set on the parents only; the red images inside have to inherit them.
    hidden->setActive(false);
    rect(*faded).alpha = 0;
    DrawList2D list;
    ui.draw(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    // Green tells the survivor apart: the white image has it at 255, the two red ones at 0.
    EXPECT_EQ(list.vertices[0].g, 255);
}

TEST_F(LayoutTest, TextDrawsGlyphsFromItsAtlasAlignedInTheBox) {
    // Glyphs need a real font, so a machine without one skips the test instead of failing it.
    if (!ui.fonts().available()) GTEST_SKIP() << ui.fonts().error();
    Text* label = nullptr;
    build([&] {
        label =
            make.text("Label", &canvas->object(), {400, 60}, "RELOAD", 30, HorizontalAlign::Center);
        rect(*label).pin({0, 0}, {100, 100}, {400, 60});
        label->color = Color::yellow();
    });
    ui.setScreenSize({1920, 1080});
    DrawList2D list;
    ui.draw(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCmd2D& cmd = list.commands[0];
    // Glyphs come from the font's own atlas, so the command must not use the texture shared by the
    // sprites.
    EXPECT_NE(cmd.texture, &ui.sprites().image());
    EXPECT_EQ(cmd.indexCount, 6u * 6u);  // six letters
    Bounds b = boundsOf(list, cmd);
    // The box starts at 100 units and is 400 wide; at scale 1.5 that is 150 to 750 pixels, with
    // its middle at 450. Vertically it runs from 150 to 240.
    float boxMin = 150, boxMax = 750, centre = (boxMin + boxMax) * 0.5f;
    // A few pixels of slack, because the ink of the first and last letters does not fill their
    // advance widths evenly.
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, centre, 4.0f);
    EXPECT_GT(b.min.y, 150.0f);
    EXPECT_LT(b.max.y, 240.0f);
    EXPECT_GT(b.max.y - b.min.y, 20.0f);  // rasterised for 1080p: 45 px capitals
    EXPECT_EQ(list.vertices[0].r, 255);
}

}  // namespace
}  // namespace velkrin::ui
