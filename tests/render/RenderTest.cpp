/*
 * Draws small scenes into the fixture's 64 x 48 window and checks them in two ways: by sampling
 * pixels of the frame read back, and by the renderer's counts for that frame. The pixel checks
 * cover what is visible and in which order it is layered; the counts show that hidden things cost
 * nothing and that alike things are drawn together. Several tests change one setting between two
 * frames, so the second frame proves the change took effect.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/TextMesh.h"
#include "platform/text/FontCache.h"
#include "support/TempDir.h"

namespace velkrin::test {
namespace {

// About 5 of 255 steps in a colour channel, enough for rounding on the way through the GPU.
constexpr float kTolerance = 0.02f;

using RenderTest = RenderFixture;

TEST_F(RenderTest, ACubeInFrontOfTheCameraFillsTheCentreWithItsColour) {
    cube({0, 0, 4}, Color::red());
    Image shot = frame();
    Color c = centre(shot);
    EXPECT_NEAR(c.r, 1.0f, kTolerance);
    EXPECT_NEAR(c.g, 0.0f, kTolerance);
    EXPECT_NEAR(c.b, 0.0f, kTolerance);
    EXPECT_NEAR(at(shot, 1, 1).r, 0.0f, kTolerance);  // the background around it
}

TEST_F(RenderTest, CullingMaskAndVisibilityHideWhatTheyShould) {
    MeshRenderer* r = cube({0, 0, 4}, Color::red(), 8);
    // The cube sits alone on layer 8, so this one mask bit decides whether the centre is red or
    // background.
    camera->setLayerVisible(8, false);
    EXPECT_NEAR(centre(frame()).r, 0.0f, kTolerance);
    camera->setLayerVisible(8, true);
    EXPECT_NEAR(centre(frame()).r, 1.0f, kTolerance);
    r->setEnabled(false);
    EXPECT_NEAR(centre(frame()).r, 0.0f, kTolerance);
    r->setEnabled(true);
    r->object().transform().setPosition({0, 0, -4});  // behind the camera: culled
    EXPECT_NEAR(centre(frame()).r, 0.0f, kTolerance);
    // A black centre would also result from drawing the cube outside the view; the count shows it
    // was left out before drawing.
    EXPECT_EQ(renderer->stats().visibleRenderers, 0);
}

TEST_F(RenderTest, TheWeaponCameraDrawsItsLayerOverTheWorld) {
    cube({0, 0, 3}, {0, 0, 1}, 0);  // a wall in front of the view model
    cube({0, 0, 6}, Color::red(), 8);
    // Bit 8 is cleared here and is the only one set for the second camera, so each cube is drawn
    // by exactly one camera.
    camera->cullingMask = ~(1u << 8);
    // With depth 1 it draws after the main camera. Clearing depth but not colour keeps the picture
    // while letting the red cube at 6 m pass the depth test against the wall at 3 m.
    addCamera("Weapon Camera", 1, Camera::Clear::DepthOnly, 1u << 8);
    Color c = centre(frame());
    EXPECT_NEAR(c.r, 1.0f, kTolerance);
    EXPECT_NEAR(c.b, 0.0f, kTolerance);
}

// A camera above that clears the picture hides what the cameras below drew, so they are
// not drawn at all; one that clears only depth leaves them drawn.
TEST_F(RenderTest, CamerasHiddenByAClearingCameraAboveAreNotDrawn) {
    cube({0, 0, 4}, Color::red(), 8);
    camera->cullingMask = 1u << 8;
    // Its mask of 1 shows only layer 0, which holds no cube, so a draw call counted below could
    // only come from the camera underneath.
    Camera* above = addCamera("Fly-over Camera", 1, Camera::Clear::SolidColor, 1u);
    above->backgroundColor = {0, 0, 1, 1};
    Color c = centre(frame());
    EXPECT_NEAR(c.r, 0.0f, kTolerance);
    EXPECT_NEAR(c.b, 1.0f, kTolerance);
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_EQ(renderer->stats().visibleRenderers, 0);
    // Without a colour clear the lower picture shows through again, so the lower camera has to be
    // drawn: one cube, one call.
    above->clearFlags = Camera::Clear::DepthOnly;
    EXPECT_NEAR(centre(frame()).r, 1.0f, kTolerance);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(RenderTest, AHalfTransparentOverlayHalvesTheFrame) {
    camera->backgroundColor = Color::white();
    auto* overlay = engine.createObject("Fade")->addComponent<ScreenOverlay>();
    overlay->color = {0, 0, 0, 0.5f};
    Color c = centre(frame());
    // Black at alpha 0.5 over white: 0 * 0.5 + 1 * 0.5 = 0.5.
    EXPECT_NEAR(c.r, 0.5f, kTolerance);
    EXPECT_NEAR(c.g, 0.5f, kTolerance);
    overlay->setEnabled(false);
    EXPECT_NEAR(centre(frame()).r, 1.0f, kTolerance);
}

TEST_F(RenderTest, ColourCorrectionTurnsTheWorldGrey) {
    cube({0, 0, 4}, {0.9f, 0.2f, 0.1f});
    auto* correction = camera->object().addComponent<ColorCorrection>();
    correction->saturation = 0;
    correction->tint = Color::white();
    Color c = centre(frame());
    EXPECT_NEAR(c.r, c.g, kTolerance);
    EXPECT_NEAR(c.g, c.b, kTolerance);
    // Equal channels alone would also hold for a black frame, so the grey must have some
    // brightness.
    EXPECT_GT(c.r, 0.2f);
    correction->setEnabled(false);
    EXPECT_GT(centre(frame()).r, 0.85f);
}

/// A 2D source drawing one green square over the whole window, clipped to its left half.
class HalfGreen : public Layer2D {
public:
    void build2D(DrawList2D& out, int w, int h) override {
        float fw = float(w), fh = float(h);
        // Corners run round the rectangle, each with position, texture coordinate and an opaque
        // green; the indices split it into triangles 0-1-2 and 0-2-3.
        out.vertices = {{0, 0, 0, 0, 0, 255, 0, 255},
                        {fw, 0, 1, 0, 0, 255, 0, 255},
                        {fw, fh, 1, 1, 0, 255, 0, 255},
                        {0, fh, 0, 1, 0, 255, 0, 255}};
        out.indices = {0, 1, 2, 0, 2, 3};
        // One command covers the 6 indices with a clip rectangle from 0, 0 to w / 2, h. In a
        // 64-pixel window that leaves columns 0 to 31.
        out.commands = {{nullptr, 0, 6, 0, 0, w / 2, h}};
    }
};

TEST_F(RenderTest, TwoDimensionalLayersDrawOverTheSceneWithinTheirClip) {
    // The unit cube's near face is only 0.5 m from the eye, so it fills the view and red is
    // expected wherever the layer is clipped away.
    cube({0, 0, 1}, Color::red());
    HalfGreen layer;
    renderer->addLayer2D(layer, 0);
    Image shot = frame();
    EXPECT_NEAR(at(shot, 4, kHeight / 2).g, 1.0f, kTolerance);
    EXPECT_NEAR(at(shot, kWidth - 4, kHeight / 2).g, 0.0f, kTolerance);
    EXPECT_NEAR(at(shot, kWidth - 4, kHeight / 2).r, 1.0f, kTolerance);
    // `layer` is a local that dies before the fixture's renderer, so it is taken off the renderer
    // first.
    renderer->removeLayer2D(layer);
}

TEST_F(RenderTest, AlikeRenderersShareOneDrawAndStaticOnesAreMerged) {
    {
        // As a level is built: static flags are set before the renderers are enabled.
        Engine::BuildScope scope(engine);
        auto material = std::make_shared<Material>();
        for (int i = 0; i < 100; ++i) {
            Object* o = engine.createObject("Prop");
            // A 10 x 10 grid with 1 m spacing: i = 37 gives x = 7 - 4.5 = 2.5 and y = 3 - 4.5 =
            // -1.5.
            o->transform().setPosition({float(i % 10) - 4.5f, float(i / 10) - 4.5f, 20});
            o->transform().setLocalScale(Vec3(0.3f));
            o->addComponent<MeshRenderer>(cubeMesh, material);
        }
        auto wallMaterial = std::make_shared<Material>();
        for (int i = 0; i < 50; ++i) {
            Object* o = engine.createObject("Wall");
            o->transform().setPosition({float(i) * 0.5f, 0, 30});
            o->addComponent<MeshRenderer>(cubeMesh, wallMaterial)->isStatic = true;
        }
    }
    frame();
    // One instanced draw of the props and one of the merged wall.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    // The 100 props count one by one, though they share a draw; the 50 merged wall pieces count as
    // one.
    EXPECT_EQ(renderer->stats().visibleRenderers, 101);
    // Merging and instancing drop no geometry: 150 cubes of 12 triangles make 1800.
    EXPECT_EQ(renderer->stats().triangles, 150 * 12);
}

// A level's fires share one material: however many burn, their particles are one draw.
TEST_F(RenderTest, ParticleSystemsOfOneMaterialAreOneDraw) {
    auto fire = std::make_shared<Material>();
    auto smoke = std::make_shared<Material>();
    auto emitter = [&](float x, const std::shared_ptr<Material>& material) {
        Object* o = engine.createObject("Emitter");
        o->transform().setPosition({x, 0, 6});
        auto* ps = o->addComponent<ParticleSystem>();
        ps->material = material;
        ps->lifetime = {10, 10};
        ps->emit(5);
    };
    for (float x : {-1.5f, 0.0f, 1.5f}) emitter(x, fire);
    // The smoke is created between two fires, so grouping must go by material and not by
    // neighbours in creation order.
    emitter(0.5f, smoke);
    emitter(-0.5f, fire);
    frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "one for the fires, one for the smoke";
    // Five emitters with 5 particles each.
    EXPECT_EQ(renderer->stats().particles, 25);
}

TEST_F(RenderTest, TheScreenshotFileDecodesToTheFrame) {
    cube({0, 0, 4}, Color::red());
    Image shot = frame();
    TempDir dir;
    std::string file = (dir.path() / "shot.png").string();
    ASSERT_TRUE(writePng(shot, file));
    Image decoded;
    ASSERT_TRUE(readPng(file, decoded));
    EXPECT_EQ(decoded.width, kWidth);
    EXPECT_EQ(decoded.height, kHeight);
    // PNG is lossless, so the bytes must match exactly, with no tolerance.
    EXPECT_EQ(decoded.rgba, shot.rgba);
    EXPECT_FALSE(readPng((dir.path() / "missing.png").string(), decoded));
}

TEST_F(RenderTest, TextMeshesDrawTheirGlyphsFacingTheCamera) {
    // Without a usable font there are no glyphs to check, so the test is skipped and gives the
    // reason.
    if (!renderer->fonts().available()) GTEST_SKIP() << renderer->fonts().error();
    Object* sign = engine.createObject("Sign");
    sign->transform().setPosition({0, 0, 3});
    auto* text = sign->addComponent<TextMesh>();
    text->setCharacterSize(1.5f);
    text->setText("HH");
    // Two glyphs, each a quad of 4 vertices.
    EXPECT_EQ(text->mesh().vertices.size(), 8u);
    Image shot = frame();
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) lit += shot.pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 20);
    // Bounds on both sides: more than 20 lit pixels shows that something was drawn, and fewer than
    // 1536 that the glyphs are shapes and not filled blocks.
    EXPECT_LT(lit, kWidth * kHeight / 2);
}

TEST_F(RenderTest, TheResolutionScaleDrawsTheSceneAtFewerPixelsAndScalesItUp) {
    cube({0.37f, 0.21f, 4}, Color::white());  // edges between pixel rows
    auto inBetween = [](const Image& shot) {  // pixels neither cube nor background
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (float r = at(shot, x, y).r; r > 0.1f && r < 0.9f) ++n;
        return n;
    };
    Image sharp = frame();
    // The scene is drawn smaller, but the picture read back keeps the window's 64 x 48.
    renderer->setResolutionScale(0.5f);
    Image coarse = frame();
    EXPECT_EQ(coarse.width, kWidth);
    EXPECT_EQ(coarse.height, kHeight);
    // Drawn at 32 x 24 and filtered up, the cube's edges blur across whole pixels.
    EXPECT_GT(inBetween(coarse), inBetween(sharp) + 10);
    EXPECT_NEAR(centre(coarse).r, 1.0f, kTolerance);
    renderer->setResolutionScale(1.0f);
    // Back at full scale the count must match the first frame exactly, so nothing of the small
    // target lingers.
    EXPECT_EQ(inBetween(frame()), inBetween(sharp));
}

}  // namespace
}  // namespace velkrin::test
