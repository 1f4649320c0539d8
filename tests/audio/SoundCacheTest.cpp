#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "content/sound/SoundBuffer.h"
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
    // Both settings are static and outlive the fixture. Left as they were, later tests in the same
    // process would still use this test's folder and could get clips without samples.
    void TearDown() override {
        SoundLibrary::keepIn({});
        SoundLibrary::withoutSamples(false);
    }

    // Equal counts, together with finding each name of a in b, mean that both hold the same names.
    // A missing name makes at() throw, which also fails the test.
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
    made.clips();  // the set is kept once it is whole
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

// Headless, the clips keep their lengths but not their samples, and a kept file of lengths
// is all that a later start reads; a damaged one is made anew.
TEST_F(SoundCacheTest, WithoutSamplesTheClipsKeepTheirLengthsFromAFileOfTheirOwn) {
    const SoundLibrary full;
    full.clips();
    SoundLibrary::withoutSamples();
    const SoundLibrary made;
    made.clips();
    ASSERT_EQ(keptFiles().size(), 2u) << "the samples the first made, and the lengths";
    const SoundLibrary readBack;
    for (const SoundLibrary* lengths : {&made, &readBack}) {
        ASSERT_EQ(lengths->clips().size(), full.clips().size());
        for (const auto& [name, clip] : full.clips()) {
            const ClipRef& other = lengths->clips().at(name);
            EXPECT_TRUE(other->silent()) << name;
            EXPECT_EQ(other->frames(), clip->frames()) << name;
            EXPECT_EQ(other->channels(), clip->channels()) << name;
            EXPECT_EQ(other->sampleRate(), clip->sampleRate()) << name;
        }
    }
    for (const fs::path& file : keptFiles())
        if (file.filename().string().starts_with("sound-lengths")) {
            std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
            io.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
            io.put('\x7f');
            io.put('\x01');
        }
    test::LogCapture logs;
    const SoundLibrary remade;
    EXPECT_TRUE(logs.contains("damaged"));
    EXPECT_EQ(remade.clips().size(), full.clips().size());
    EXPECT_EQ(remade.get("music.menu")->frames(), full.get("music.menu")->frames());
}

// A clip made apart from the set (a gun's reload, the player's breaths) is kept in a file of
// its own per recipe and read back; headless, only its length is made.
TEST_F(SoundCacheTest, AClipMadeApartIsKeptPerRecipeAndHeadlessOnlyItsLengthIsMade) {
    int made = 0;
    auto recipe = [&made] {
        ++made;
        // The buffer has the same 0.25 s that is passed to madeApart. The last check relies on
        // this: without samples the length comes from that argument, as the recipe is not run.
        SoundBuffer b(0.25f);
        b.add(0, 0.25f, [](float t) { return std::sin(t * 2000); });
        return b;
    };
    // The number after the name stands for the recipe's settings. The same name and number find
    // the kept clip, while a new number runs the recipe again.
    const ClipRef first = SoundLibrary::madeApart("test.tone", 1, 0.25f, recipe);
    const ClipRef again = SoundLibrary::madeApart("test.tone", 1, 0.25f, recipe);
    EXPECT_EQ(made, 1) << "the second is read back";
    EXPECT_EQ(again->samples(), first->samples());
    SoundLibrary::madeApart("test.tone", 2, 0.25f, recipe);
    EXPECT_EQ(made, 2) << "other settings are another recipe";
    EXPECT_EQ(keptFiles().size(), 1u) << "the clip's entry for its old settings is replaced";

    for (const fs::path& file : keptFiles()) {
        std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
        io.put('\x7f');
    }
    test::LogCapture logs;
    // The recipe gives the same samples for settings 1 and 2, so the clip made anew can be
    // compared with the first one. The counter going from 2 to 3 shows that it was made and not
    // read.
    EXPECT_EQ(SoundLibrary::madeApart("test.tone", 2, 0.25f, recipe)->samples(),
              first->samples());
    EXPECT_TRUE(logs.contains("damaged"));
    EXPECT_EQ(made, 3);

    SoundLibrary::withoutSamples();
    // Settings 3 have not been kept before, so nothing on disk could supply this clip; the counter
    // staying at 3 shows that the recipe was left alone.
    const ClipRef silent = SoundLibrary::madeApart("test.tone", 3, 0.25f, recipe);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(silent->silent());
    EXPECT_EQ(silent->frames(), first->frames());
}

// The set is made behind the game's back: clips asked for from several threads while it is
// made are those of the whole set, and a library left before its set is whole keeps no part
// of one (what it kept reads back whole, or it is made again).
TEST_F(SoundCacheTest, ClipsAskedForWhileTheSetIsMadeAreTheWholeSetsAndNoPartIsKept) {
    const std::vector<std::string> names = {"ui.click", "music.menu", "shot.rifle",
                                            "step.grass.2", "ambient.hum", "screamer.shriek"};
    std::vector<ClipRef> early(names.size());
    {
        const SoundLibrary making;
        std::vector<std::thread> askers;
        for (size_t i = 0; i < names.size(); ++i)
            askers.emplace_back([&, i] { early[i] = making.get(names[i]); });
        for (std::thread& t : askers) t.join();
        const SoundLibrary::Clips& whole = making.clips();
        for (size_t i = 0; i < names.size(); ++i) {
            ASSERT_NE(early[i], nullptr) << names[i];
            EXPECT_EQ(early[i], whole.at(names[i])) << names[i] << " is handed out once";
        }
    }
    { const SoundLibrary leftAtOnce; }
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    { const SoundLibrary leftAtOnce; }
    const SoundLibrary next;
    ASSERT_EQ(next.clips().size(), SoundLibrary::shared().clips().size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(next.get(names[i])->samples(), early[i]->samples()) << names[i];
}

}  // namespace
}  // namespace velkrin::content
