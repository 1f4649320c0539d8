#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mission/MissionFixture.h"
#include "platform/image/Image.h"
#include "platform/window/Window.h"

namespace velkrin::test {

/// Mean and spread (standard deviation) of a picture's luminance, 0..255.
struct PictureLight {
    double mean = 0, contrast = 0;
};
PictureLight lightOf(const Image& image);

/// A mission scene drawn into one small off-screen window shared by the suite's tests, so
/// a test looks at what the player or the end cut-scene shows without paying for a full
/// screen under the sanitizers.
class MissionPictureTest : public MissionTest {
protected:
    static constexpr int kWidth = 160, kHeight = 90;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Draws one more frame and reads it back; with VELKRIN_TEST_PICTURES set to a folder
    /// the picture is also written there as `name`.png, to be looked at.
    Image picture(const std::string& name);


private:
    static std::unique_ptr<Window> window_;
};

}  // namespace velkrin::test
