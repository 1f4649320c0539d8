#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/image/Mipmap.h"

namespace velkrin::test {
namespace {

Image grey(int width, int height, const std::vector<uint8_t>& values) {
    Image image(width, height);
    for (size_t i = 0; i < values.size(); ++i)
        for (int c = 0; c < 4; ++c) image.rgba[i * 4 + size_t(c)] = values[i];
    return image;
}

TEST(MipmapTest, EachLevelHalvesTheSizeAndAveragesEveryPixelAbove) {
    struct Case {
        int width, height;
        std::vector<uint8_t> pixels;
        int halfWidth, halfHeight;
        std::vector<uint8_t> half;
    };
    const Case cases[] = {
        {2, 2, {0, 100, 200, 100}, 1, 1, {100}},
        {4, 1, {0, 10, 20, 30}, 2, 1, {5, 25}},
        {3, 1, {0, 90, 255}, 1, 1, {115}},  // the odd column is not dropped
        {1, 3, {30, 60, 90}, 1, 1, {60}},
        {1, 1, {77}, 1, 1, {77}},  // the last level stays one pixel
    };
    for (const Case& c : cases) {
        Image half = halfSize(grey(c.width, c.height, c.pixels));
        ASSERT_EQ(half.width, c.halfWidth) << c.width << "x" << c.height;
        ASSERT_EQ(half.height, c.halfHeight) << c.width << "x" << c.height;
        for (size_t i = 0; i < c.half.size(); ++i)
            EXPECT_EQ(half.rgba[i * 4], c.half[i]) << c.width << "x" << c.height << " at " << i;
    }
}

using MipmapDrawTest = RenderFixture;

TEST_F(MipmapDrawTest, AFarTexturedCubeShowsTheAverageOfItsTexture) {
    // One-texel black and white stripes, far enough away that the smallest levels show:
    // a whole chain averages them to grey, a missing level would draw black.
    auto stripes = std::make_shared<Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = stripes->pixel(x, y);
            p[0] = p[1] = p[2] = x % 2 ? 255 : 0;
            p[3] = 255;
        }
    stripes->version = 1;
    MeshRenderer* distant = cube({0, 0, 12}, Color::white());
    distant->object().transform().setLocalScale(Vec3(2));
    distant->sharedMaterial()->texture = stripes;
    Color c = centre(frame());
    EXPECT_NEAR(c.r, 0.5f, 0.12f);
}

}  // namespace
}  // namespace velkrin::test
