/*
 * Checks when a navmesh bake is loaded from the cache folder, when it is made anew and which files
 * remain. Each test starts with a bake of the same walled floor into its own temporary folder,
 * then bakes again after changing the level, the cache name or the kept file. The files' number,
 * size and write time tell whether a bake was loaded or written, and the path round the wall tells
 * whether the mesh is still the same.
 */
#include <recastnavigation/DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "NavFixture.h"
#include "platform/data/CacheFile.h"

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
        // The wall stands between the two ends of pathAround(), so the path has to bend and its
        // corners depend on the mesh.
        wall(Vec3(0, 1, 0), Vec3(6, 1, 0.25f));
        nav.setCacheFolder(dir.path());
    }
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        // The order of a directory listing is unspecified, so the tests index the result only
        // while a single file is expected.
        for (auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path());
        return files;
    }
    /// The path around the wall, as the mesh now gives it.
    std::vector<Vec3> pathAround() const {
        return nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5)).corners;
    }
};

TEST_F(NavMeshCacheTest, ASecondBakeOfTheSameLevelLoadsTheKeptTilesAndGivesTheSameMesh) {
    bake();
    const int tiles = nav.navMesh().tileCount();
    const std::vector<Vec3> baked = pathAround();
    ASSERT_EQ(keptFiles().size(), 1u);
    const auto written = fs::last_write_time(keptFiles()[0]);

    // A fresh mesh holds nothing in memory, so its tiles can only come from the folder or from a
    // new bake; the write time tells which.
    NavMesh second;
    NavMeshSettings settings;
    settings.cacheFolder = dir.path();
    ASSERT_TRUE(second.bake(level, settings));
    EXPECT_EQ(second.tileCount(), tiles);
    EXPECT_EQ(second.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5)).corners, baked);
    EXPECT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(fs::last_write_time(keptFiles()[0]), written) << "loaded, not written again";

    wall(Vec3(5, 1, 5), Vec3(1, 1, 1));
    bake();
    EXPECT_EQ(keptFiles().size(), 2u) << "a changed level is a recipe of its own";
}

TEST_F(NavMeshCacheTest, AChangedLevelReplacesTheBakeKeptUnderItsName) {
    NavMeshSettings settings;
    settings.cacheFolder = dir.path();
    settings.cacheName = "docks";
    ASSERT_TRUE(NavMesh().bake(level, settings));
    const std::vector<fs::path> first = keptFiles();
    ASSERT_EQ(first.size(), 1u);

    wall(Vec3(5, 1, 5), Vec3(1, 1, 1));
    ASSERT_TRUE(NavMesh().bake(level, settings));
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_NE(keptFiles()[0], first[0]);

    // The level is the same as in the bake before, so the second file is due to the name alone.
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
    // The bake in each pass writes the file whole again, so every kind of damage starts from an
    // intact file of the same size. Cutting 9 bytes removes the 8-byte checksum at the end and one
    // byte before it.
    const Damage damages[] = {
        {"a flipped byte in a tile",
         [](const fs::path& f, uintmax_t bytes) {
             // Opening for both reading and writing keeps the contents; writing alone would empty
             // the file.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(static_cast<std::streamoff>(bytes / 2));
             io.put('\x5a');
         }},
        {"cut short", [](const fs::path& f, uintmax_t bytes) { fs::resize_file(f, bytes - 9); }},
        {"empty", [](const fs::path& f, uintmax_t) { fs::resize_file(f, 0); }},
    };
    for (const Damage& d : damages) {
        d.apply(file, size);
        LogCapture logs;
        bake();
        EXPECT_TRUE(logs.contains("damaged")) << d.what;
        EXPECT_EQ(pathAround(), baked) << d.what;
        EXPECT_EQ(fs::file_size(file), size) << d.what << ": the file is written whole again";
    }
}

// A kept file whose checksum agrees but whose tile Detour would read past its end: made by
// hand, or by a build with a bug. It is baked anew instead of trusted.
TEST_F(NavMeshCacheTest, AKeptTileWithAnIndexOutOfRangeIsBakedAnew) {
    bake();
    const std::vector<Vec3> baked = pathAround();
    const fs::path file = keptFiles().at(0);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t payload = std::string("VELKRIN navmesh").size() + 12;
    size_t at = payload + 4;  // past the tile count, at the first tile's size
    int32_t tileBytes = 0;
    // Steps over tiles without data, which take up just their 4-byte size of zero. The offset
    // starts at 27 + 4 = 31, not a multiple of 4, so the values are copied out with memcpy.
    for (; std::memcpy(&tileBytes, &bytes[at], 4), tileBytes == 0; at += 4) {}
    dtMeshHeader header;
    std::memcpy(&header, &bytes[at + 4], sizeof header);
    auto align = [](size_t n) { return (n + 3) & ~size_t{3}; };
    // Detour pads each section of a tile to 4 bytes. After the tile's size come the header, then
    // 12 bytes per vertex, then the polygons; the last 4 skip the first polygon's link index and
    // end at its first vertex index.
    const size_t firstVertex = at + 4 + align(sizeof header) + align(12 * header.vertCount) + 4;
    const uint16_t outOfRange = 0xfffe;
    std::memcpy(&bytes[firstVertex], &outOfRange, 2);
    // The checksum is made to match the altered bytes. Otherwise the file would be turned down as
    // damaged and the check on the tile's contents would not be reached.
    Hash64 sum;
    sum.add(bytes.data() + payload, bytes.size() - payload - 8);
    const uint64_t checksum = sum.value();
    std::memcpy(&bytes[bytes.size() - 8], &checksum, 8);
    std::ofstream(file, std::ios::binary) << bytes;

    LogCapture logs;
    bake();
    EXPECT_TRUE(logs.contains("not one Detour can take"));
    EXPECT_EQ(pathAround(), baked);
}

}  // namespace
}  // namespace velkrin::test
