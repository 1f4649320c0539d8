/*
 * Checks that a texture is shared while someone holds it, read back from disk once nobody does,
 * and painted again if its file is damaged. The fixture points the static cache at a temporary
 * folder and counts how often the painter really runs, which tells a painting from a copy read
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/art/TextureCache.h"
#include "content/art/Textures.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin::art {
namespace {

namespace fs = std::filesystem;

class TextureCacheTest : public ::testing::Test {
protected:
    test::TempDir dir;
    int painted = 0;
    void SetUp() override { TextureCache::keepIn(dir.path()); }
    void TearDown() override { TextureCache::keepIn({}); }

    // The counter goes up inside the painter, so it stands still when the cache answers from
    // memory or from disk.
    std::shared_ptr<const Image> brick(int size = 32) {
        return TextureCache::get("test.brick", size, [this, size] {
            ++painted;
            return textures::brick(size);
        });
    }
};

TEST_F(TextureCacheTest, OnePictureIsSharedWhileHeldAndReadBackFromDiskAfterwards) {
    auto first = brick();
    EXPECT_EQ(brick(), first) << "shared, not painted twice";
    // Copied before the reset, because the image may be gone once its last holder lets go.
    const std::vector<uint8_t> pixels = first->rgba;
    first.reset();

    auto readBack = brick();
    EXPECT_EQ(painted, 1) << "the kept file, not a new painting";
    EXPECT_EQ(readBack->rgba, pixels);
    EXPECT_NE(readBack->version, 0u) << "the renderer uploads it";
    readBack.reset();
    EXPECT_EQ(brick(16)->width, 16);
    EXPECT_EQ(painted, 2) << "another size is another recipe";
}

TEST_F(TextureCacheTest, ADamagedFileIsPaintedAnew) {
    // The image is held only until the end of this statement, so the next request cannot be
    // answered from memory and has to turn to the damaged file.
    const std::vector<uint8_t> pixels = brick()->rgba;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::fstream io(entry.path(), std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(static_cast<std::streamoff>(fs::file_size(entry.path()) / 2));
        io.put('\x7f');
    }
    test::LogCapture logs;
    EXPECT_EQ(brick()->rgba, pixels);
    EXPECT_EQ(painted, 2);
    EXPECT_TRUE(logs.contains("damaged"));
}

}  // namespace
}  // namespace velkrin::art
