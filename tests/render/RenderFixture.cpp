/*
 * Gives each test an engine, a renderer and a plain camera scene, all drawing into one static
 * window that outlives the single test. The renderer has to attach to that window before the scene
 * and camera are made. A test then adds cubes, and frame() steps the engine and reads back pixels
 * that at() turns into colours.
 */
#include "RenderFixture.h"

#include "content/art/Primitives.h"
#include "support/OffscreenWindow.h"

namespace velkrin::test {

std::unique_ptr<Window> RenderFixture::window_;

void RenderFixture::SetUpTestSuite() {
    openOffscreenWindow(window_, kWidth, kHeight);
}

void RenderFixture::TearDownTestSuite() {
    window_.reset();
}

void RenderFixture::SetUp() {
    ASSERT_TRUE(window_);
    renderer = &engine.addService<Renderer>();
    ASSERT_TRUE(renderer->attachContext(kWidth, kHeight));
    // Fog would tint the flat colours that tests compare.
    renderer->settings().fog = false;
    cubeMesh = art::primitives::box();
    engine.scenes().add("test", [](SceneBuild&) {});
    engine.scenes().load("test");
    camera = addCamera("Main Camera", 0, Camera::Clear::SolidColor, ~0u);
    camera->object().setTag("MainCamera");
}

void RenderFixture::TearDown() {
    renderer->detachContext();
}

MeshRenderer* RenderFixture::cube(const Vec3& position, const Color& color, int layer) {
    // Each cube gets its own material, so recolouring one leaves the others alone; the mesh is
    // shared.
    auto material = std::make_shared<Material>("test");
    material->color = color;
    material->lit = false;
    Object* o = engine.createObject("Cube");
    o->setLayer(layer);
    o->transform().setPosition(position);
    return o->addComponent<MeshRenderer>(cubeMesh, material);
}

Camera* RenderFixture::addCamera(const char* name, float depth, Camera::Clear clear,
                                 uint32_t mask) {
    auto* c = engine.createObject(name)->addComponent<Camera>();
    c->depth = depth;
    c->clearFlags = clear;
    c->cullingMask = mask;
    c->backgroundColor = Color::black();
    return c;
}

Image RenderFixture::frame() {
    engine.step(1.0 / 60.0);
    Image out;
    EXPECT_TRUE(renderer->readPixels(out));
    return out;
}

Color RenderFixture::at(const Image& image, int x, int y) {
    // Bytes become fractions of one: 255 gives 1.0, 51 gives 0.2.
    const uint8_t* p = image.pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace velkrin::test
