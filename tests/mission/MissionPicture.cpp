/*
 * Draws mission scenes into one hidden window and measures the brightness of the result. The
 * window lasts for the whole suite, while each test attaches its own engine's renderer to it and
 * detaches it at the end.
 */
#include "mission/MissionPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "support/OffscreenWindow.h"

namespace velkrin::test {

std::unique_ptr<Window> MissionPictureTest::window_;

void MissionPictureTest::SetUpTestSuite() {
    openOffscreenWindow(window_, kWidth, kHeight);
}

void MissionPictureTest::TearDownTestSuite() {
    window_.reset();
}

void MissionPictureTest::SetUp() {
    ASSERT_TRUE(window_);
    ASSERT_TRUE(engine->service<Renderer>()->attachContext(kWidth, kHeight));
}

void MissionPictureTest::TearDown() {
    engine->service<Renderer>()->detachContext();
}

Image MissionPictureTest::picture(const std::string& name) {
    frames(1);
    Image image;
    EXPECT_TRUE(engine->service<Renderer>()->readPixels(image));
    if (const char* dir = std::getenv("VELKRIN_TEST_PICTURES"))
        writePng(image, (std::filesystem::path(dir) / (name + ".png")).string());
    return image;
}

PictureLight lightOf(const Image& image) {
    double sum = 0, squares = 0;
    const double n = double(image.width) * image.height;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            // The weights add up to 1, so a white pixel gives 255.
            double l = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            sum += l;
            squares += l * l;
        }
    PictureLight light;
    light.mean = sum / n;
    // The variance is the mean of the squares less the square of the mean: half 0 and half 100
    // give 5000 - 2500, a contrast of 50. Rounding can take an even picture just below zero, where
    // the root would be NaN.
    light.contrast = std::sqrt(std::max(0.0, squares / n - light.mean * light.mean));
    return light;
}

}  // namespace velkrin::test
