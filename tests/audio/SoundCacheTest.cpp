#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/sound/SoundLibrary.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin::content {
namespace {

namespace fs = std::filesystem;

/// Points the library at a fresh folder while the test runs.
class SoundCacheTest : public ::testing::Test {
protected:
    test::TempDir dir;
    void SetUp() override { SoundLibrary::keepIn(dir.path()); }
    void TearDown() override { SoundLibrary::keepIn({}); }

    static void expectSameClips(const SoundLibrary& a, const SoundLibrary& b, const char* when) {
        ASSERT_EQ(a.clips().size(), b.clips().size()) << when;
        for (const auto& [name, clip] : a.clips()) {
            const ClipRef& other = b.clips().at(name);
            EXPECT_EQ(other->channels(), clip->channels()) << name << " " << when;
            EXPECT_EQ(other->sampleRate(), clip->sampleRate()) << name << " " << when;
            EXPECT_EQ(other->samples(), clip->samples()) << name << " " << when;
        }
    }
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        for (auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path());
        return files;
    }
};

TEST_F(SoundCacheTest, TheMadeSetIsReadBackWholeAndADamagedFileIsMadeAnew) {
    const SoundLibrary made;
    ASSERT_EQ(keptFiles().size(), 1u);
    const fs::path file = keptFiles()[0];
    const auto written = fs::last_write_time(file);

    const SoundLibrary readBack;
    expectSameClips(made, readBack, "read back");
    EXPECT_EQ(fs::last_write_time(file), written) << "read, not made and written again";

    const auto size = fs::file_size(file);
    {
        std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(static_cast<std::streamoff>(size / 3));
        io.put('\x7f');
        io.put('\x01');
    }
    test::LogCapture logs;
    const SoundLibrary remade;
    EXPECT_TRUE(logs.contains("damaged"));
    expectSameClips(made, remade, "after the damage");
    EXPECT_EQ(fs::file_size(file), size);
}

}  // namespace
}  // namespace velkrin::content
