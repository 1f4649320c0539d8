/*
 * Checks which files in a cache folder survive when an entry is written, by comparing the set of
 * file names before and after. An entry is named after its kind, an optional thing and a key of 16
 * lowercase hex digits. Committing one removes older entries of the same kind and thing, and must
 * leave every other file alone. The last test takes away write access and checks from a child
 * process that the failure stays harmless.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/data/CacheFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kFormat = 3;

// A set, because directory iteration has no defined order and the tests compare whole folders with
// ==.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The temporary stream is closed at the end of the statement, so the file is on disk when this
// returns.
void touch(const fs::path& folder, const std::string& name) { std::ofstream(folder / name) << "x"; }

// Writes one complete entry. The read-only folder test goes through here too, so create() has to
// return a writer even where nothing can be written.
void keep(const CacheFile& file, uint32_t value) {
    std::unique_ptr<CacheWriter> out = file.create();
    out->write(value);
    out->commit();
}

// A folder as an older build leaves it: this clip made for another key and in the format
// from before things were named, beside entries of other things and kinds and files that
// are no cache entries at all.
TEST(CacheFileTest, WritingAnEntryRemovesOnlyTheOlderEntriesOfTheSameThing) {
    test::TempDir dir;
    // The two names that count as older versions of this clip: the same kind and thing under
    // another key, and the old form with the kind and key alone.
    const std::set<std::string> replaced = {
        "sound.reload.rifle-00000000000000aa.bin",
        "sound-00000000000000bb.bin",
    };
    // Near misses of the pattern. Among them are a key in capitals, a key of 15 digits instead of
    // 16, and names with something after .bin.
    const std::set<std::string> untouched = {
        "sound.reload.pistol-00000000000000aa.bin",     // another clip
        "sound.reload.rifle.old-00000000000000aa.bin",  // another clip, longer name
        "sounds-00000000000000aa.bin",                  // other kinds
        "sound-lengths.all-00000000000000aa.bin",
        "texture.reload.rifle-00000000000000aa.bin",
        "sound.reload.rifle-00000000000000AA.bin",  // not names of ours
        "sound.reload.rifle-00000000000000aa.bin.partial",
        "sound.reload.rifle-0000000000000aa.bin",
        "sound.reload.rifle-00000000000000aa.bin.bak",
        "notes.txt",
    };
    for (const auto& name : replaced) touch(dir.path(), name);
    for (const auto& name : untouched) touch(dir.path(), name);

    const CacheFile clip(dir.path(), "sound", kFormat, 0x1234, "reload.rifle");
    keep(clip, 42);

    std::set<std::string> expected = untouched;
    expected.insert(clip.path().filename().string());
    EXPECT_EQ(namesIn(dir.path()), expected);
    std::unique_ptr<CacheReader> kept = clip.open();
    uint32_t value = 0;
    ASSERT_TRUE(kept && kept->read(value) && kept->finish());
    EXPECT_EQ(value, 42u);

    // Same kind and thing with a new key, as when the source of the clip has changed.
    const CacheFile rebuilt(dir.path(), "sound", kFormat, 0x5678, "reload.rifle");
    keep(rebuilt, 43);
    EXPECT_FALSE(fs::exists(clip.path())) << "a new build replaces the clip it made before";
    EXPECT_TRUE(fs::exists(rebuilt.path()));
}

TEST(CacheFileTest, AnEntryWithoutAThingReplacesNoneAndAThingStaysInItsFolder) {
    test::TempDir dir;
    keep(CacheFile(dir.path(), "navmesh", kFormat, 1), 1);
    keep(CacheFile(dir.path(), "navmesh", kFormat, 2), 2);
    EXPECT_EQ(namesIn(dir.path()).size(), 2u) << "two levels without names are kept side by side";

    // Slashes and dots in a thing must not act as path steps, or the entry would land outside the
    // cache folder.
    const CacheFile odd(dir.path(), "texture", kFormat, 3, "../up/and away");
    EXPECT_EQ(odd.path().parent_path(), dir.path());
    keep(odd, 3);
    EXPECT_TRUE(fs::exists(odd.path()));
}

// Nothing can be written or removed: the entry is not kept, the old files stay, and one
// line says what could not be removed. Run as another user, since root writes anywhere.
TEST(CacheFileTest, AFolderThatCannotBeChangedIsLoggedOnceAndHarmless) {
    test::TempDir dir;
    // The thing itself holds a hyphen and digits, so the key has to be taken from after the last
    // hyphen.
    touch(dir.path(), "texture.brick-32-00000000000000aa.bin");
    touch(dir.path(), "texture-00000000000000bb.bin");
    const std::set<std::string> before = namesIn(dir.path());
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    // Group write is off as well, because setuid in the child changes the user but leaves the
    // group as it was.
    fs::permissions(dir.path(), geteuid() == 0 ? readable | fs::perms::owner_write : readable);
    // Dropping root cannot be undone, so it happens in a child; the parent keeps the rights it
    // needs to restore the folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(5);
        int told = 0;
        {
            test::LogCapture logs;
            const CacheFile texture(dir.path(), "texture", kFormat, 7, "brick-32");
            keep(texture, 1);
            // Both old files must be counted in a single line, hence the 2 in the text.
            told = static_cast<int>(std::count_if(logs.lines.begin(), logs.lines.end(), [](auto& l) {
                return l.find("cannot remove 2") != std::string::npos;
            }));
            if (texture.open()) _exit(1);
        }
        // _exit skips destructors, so the child does not clean up the folder that the parent still
        // checks.
        _exit(told == 1 ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Restored before the assertions, since a failing ASSERT returns at once and would leave a
    // folder that cannot be emptied.
    fs::permissions(dir.path(), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: an entry was kept, 2: not one line for the removal";
    EXPECT_EQ(namesIn(dir.path()), before);
}

}  // namespace
}  // namespace velkrin
