/*
 * Puts unusable files where the mission, gun and level loaders expect their data, and requires a
 * DataError with the file's name and a fitting reason. The cases cover numbers out of range,
 * nesting deep enough to threaten the stack, empty text, folders and pipes. The file name of a
 * case decides which loader reads it, and its shape decides what is created on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "content/data/GunCatalog.h"
#include "content/data/MissionTable.h"
#include "content/levels/LevelTemplate.h"
#include "state/AllMissionInfo.h"
#include "platform/data/DataFile.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {
namespace fs = std::filesystem;

// 30000 nested arrays that are properly closed, so depth is the only thing wrong with the text. A
// parser that recurses once per level without a limit could run out of stack.
const std::string kDeep = std::string(30000, '[') + std::string(30000, ']');

enum class Shape { Text, Folder, Pipe };

struct BadFile {
    const char* file;
    Shape shape;
    std::string text;
    const char* expected;
};

// Chooses the loader by file name alone. A name other than missions.json or guns.json goes to the
// level loader, so a case for a new kind of file needs a branch here.
void readWithItsLoader(const fs::path& path) {
    std::string name = path.filename().string();
    if (name == "missions.json") {
        AllMissionInfo table;
        content::loadMissionTable(path, table);
    } else if (name == "guns.json") {
        content::loadGunCatalog(path);
    } else {
        content::LevelTemplate::load(path);
    }
}

// Whatever lies where a data file should be, the loader names the file and says what is
// wrong; nothing escapes as another exception, overflows the stack or blocks.
TEST(HostileDataFilesTest, EveryLoaderReportsTheFileAndNeverCrashesOrBlocks) {
    // 1e400 is valid JSON but beyond a double, whose largest value is about 1.8e308. The last
    // case, 3e9, fits a double but not the 32-bit int that holds kills, which ends at 2147483647.
    const BadFile cases[] = {
        {"missions.json", Shape::Text, R"({"missions": [{"kills": 1e400}]})", "out of range"},
        {"guns.json", Shape::Text, R"({"weapons": [{"damage": -1e400}]})", "out of range"},
        {"01.json", Shape::Text, R"({"name": "x", "player": {"position": [1e400, 0, 0]}})",
         "out of range"},
        {"missions.json", Shape::Text, kDeep, "nested deeper than"},
        {"guns.json", Shape::Text, R"({"weapons": )" + kDeep + "}", "nested deeper than"},
        {"01.json", Shape::Text, kDeep, "nested deeper than"},
        {"guns.json", Shape::Folder, "", "is a folder"},
        {"01.json", Shape::Folder, "", "is a folder"},
        {"missions.json", Shape::Pipe, "", "not a regular file"},
        {"missions.json", Shape::Text, "", "not valid JSON"},
        {"missions.json", Shape::Text, R"({"missions": [{"name": "A", "task": "t", "date": "d",
           "location": "l", "kills": 3e9}]})", "\"missions[0].kills\": expected a whole number"},
    };
    for (const BadFile& c : cases) {
        // A new folder per case, as the path may become a file, a folder or a pipe.
        test::TempDir dir;
        fs::path path = dir / c.file;
        if (c.shape == Shape::Folder) fs::create_directory(path);
        if (c.shape == Shape::Pipe) {
            // Opening a pipe for reading normally waits for a writer, and none ever comes here. A
            // loader that opened the path before checking its kind would hang the test.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        if (c.shape == Shape::Text) std::ofstream(path) << c.text;
        try {
            readWithItsLoader(path);
            // Only the first 60 characters are printed, since the nested text is 60000 characters
            // long.
            ADD_FAILURE() << c.file << " accepted: " << c.text.substr(0, 60);
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace velkrin
