/*
 * Bakes one level repeatedly against a temporary cache folder and checks when a kept file is
 * loaded, added, replaced or rejected. SetUp builds a floor with a wall and points the service at
 * the folder but leaves baking to the tests. Since a loaded mesh and a baked one should be alike,
 * the tests compare path corners exactly and tell the two apart by file count, write time and log
 * text.
 */
#include <fstream>

#include "NavFixture.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin::test {
namespace {

namespace fs = std::filesystem;

class NavMeshCacheTest : public NavTest {
protected:
    TempDir dir;

    void SetUp() override {
        floor(30);
        wall(Vec3(0, 1, 0), Vec3(6, 1, 0.25f));
        nav.setCacheFolder(dir.path());
    }
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        for (auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path());
        return files;
    }
    /// The path around the wall, as the mesh now gives it.
    std::vector<Vec3> pathAround() const {
        // The wall spans x from -6 to 6 across the straight line, so the corners depend on the
        // baked geometry.
        return nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5)).corners;
    }
};

TEST_F(NavMeshCacheTest, ASecondBakeOfTheSameLevelLoadsTheKeptTilesAndGivesTheSameMesh) {
    bake();
    const int tiles = nav.navMesh().tileCount();
    const std::vector<Vec3> baked = pathAround();
    ASSERT_EQ(keptFiles().size(), 1u);
    const auto written = fs::last_write_time(keptFiles()[0]);

    // A separate mesh holds nothing from the first bake, so what it shares with it can come only
    // through the folder or from baking anew; the unchanged write time below tells which.
    NavMesh second;
    NavMeshSettings settings;
    settings.cacheFolder = dir.path();
    ASSERT_TRUE(second.bake(level, settings));
    EXPECT_EQ(second.tileCount(), tiles);
    EXPECT_EQ(second.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5)).corners, baked);
    EXPECT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(fs::last_write_time(keptFiles()[0]), written) << "loaded, not written again";

    wall(Vec3(5, 1, 5), Vec3(1, 1, 1));
    // No cache name is set here, so the file for the old geometry stays beside the new one.
    bake();
    EXPECT_EQ(keptFiles().size(), 2u) << "a changed level is a recipe of its own";
}

TEST_F(NavMeshCacheTest, AChangedLevelReplacesTheBakeKeptUnderItsName) {
    NavMeshSettings settings;
    settings.cacheFolder = dir.path();
    settings.cacheName = "docks";
    // A temporary mesh is enough, as only the files it leaves behind are checked.
    ASSERT_TRUE(NavMesh().bake(level, settings));
    const std::vector<fs::path> first = keptFiles();
    ASSERT_EQ(first.size(), 1u);

    wall(Vec3(5, 1, 5), Vec3(1, 1, 1));
    ASSERT_TRUE(NavMesh().bake(level, settings));
    ASSERT_EQ(keptFiles().size(), 1u);
    // The name on disk differs although cacheName is the same, so a stale file is not simply
    // overwritten in place.
    EXPECT_NE(keptFiles()[0], first[0]);

    settings.cacheName = "pier";
    ASSERT_TRUE(NavMesh().bake(level, settings));
    EXPECT_EQ(keptFiles().size(), 2u) << "another level keeps a bake of its own";
}

TEST_F(NavMeshCacheTest, ADamagedOrCutShortFileIsIgnoredAndBakedAnew) {
    bake();
    const std::vector<Vec3> baked = pathAround();
    const fs::path file = keptFiles().at(0);
    const auto size = fs::file_size(file);
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&, uintmax_t);
    };
    const Damage damages[] = {
        {"a flipped byte in a tile",
         [](const fs::path& f, uintmax_t bytes) {
             // Opening for both reading and writing keeps the contents, so one byte changes and
             // the size does not; a check of the length alone would miss it.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(static_cast<std::streamoff>(bytes / 2));
             io.put('\x5a');
         }},
        {"cut short", [](const fs::path& f, uintmax_t bytes) { fs::resize_file(f, bytes - 9); }},
        {"empty", [](const fs::path& f, uintmax_t) { fs::resize_file(f, 0); }},
    };
    for (const Damage& d : damages) {
        d.apply(file, size);
        // A new capture per round, so that a message from an earlier kind of damage cannot satisfy
        // this one.
        LogCapture logs;
        bake();
        EXPECT_TRUE(logs.contains("damaged")) << d.what;
        EXPECT_EQ(pathAround(), baked) << d.what;
        // This also prepares the next round, which needs a whole file to damage.
        EXPECT_EQ(fs::file_size(file), size) << d.what << ": the file is written whole again";
    }
}

}  // namespace
}  // namespace velkrin::test
