#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/image/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace velkrin::test {

/// An engine with a renderer drawing into one off-screen window shared by the program's
/// tests; a scene with a camera at the origin looking along +Z over a black background.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64, kHeight = 48;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A unit cube of an unlit colour at `position`, on `layer`.
    MeshRenderer* cube(const Vec3& position, const Color& color, int layer = 0);
    Camera* addCamera(const char* name, float depth, Camera::Clear clear, uint32_t mask);
    /// Draws one frame and reads it back.
    Image frame();
    static Color at(const Image& image, int x, int y);
    static Color centre(const Image& image) { return at(image, kWidth / 2, kHeight / 2); }

    Engine engine;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> cubeMesh;

private:
    static std::unique_ptr<Window> window_;
};

}  // namespace velkrin::test
