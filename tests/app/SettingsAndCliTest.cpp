/*
 * Checks how the game treats its settings file, command line and data folder, above all when
 * something about them is wrong. The first tests call Settings::load and CliOptions::parse
 * directly; the later ones run the game itself, in the test process or in a forked child, and
 * compare exit codes. 0 is a clean run, 1 a failed save, 2 a refused set-up or an unwritable
 * screenshot, and 3 a mission left unfinished. Captured logs and output show whether the message
 * names the cause. Tests that touch files work in a temporary folder of their own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/Cli.h"
#include "app/Game.h"
#include "platform/data/DataFile.h"
#include "platform/os/FolderLock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/settings/Settings.h"
#include "state/PlayerPref.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {
namespace fs = std::filesystem;

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p);
    out << text;
}
// istreambuf_iterator keeps white space, so the result can be compared character by character. A
// file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SettingsTest, MissingFileGivesDefaultsWithoutProblems) {
    test::TempDir dir;
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(dir / "none.json", problems);
    EXPECT_TRUE(problems.empty());
    // 1280 and 1.0 are the defaults; the tests below use the same two numbers to see that a bad
    // file or field changed nothing.
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f);
}

TEST(SettingsTest, BrokenJsonNamesFileAndLineAndLeavesTheFileAlone) {
    test::TempDir dir;
    fs::path file = dir / "settings.json";
    const std::string text = "{\n  \"window\": {\"width\": 1600,\n  oops\n}\n";
    writeFile(file, text);
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(file, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("settings.json"), std::string::npos);
    EXPECT_NE(problems[0].message.find("line 3"), std::string::npos) << problems[0].message;
    // The width of 1600 stands before the broken line, yet it is not applied: a file that does not
    // parse gives defaults only.
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_EQ(readFile(file), text);
}

TEST(SettingsTest, WrongFieldsAreNamedAndKeepTheirDefaultsWhileGoodOnesApply) {
    test::TempDir dir;
    fs::path file = dir / "settings.json";
    // Three fields are wrong in different ways: a word where a number belongs, a number out of
    // range, and a number where a key name belongs. They are dropped one by one, so fullscreen
    // still applies although width in the same object does not.
    writeFile(file, R"({"timeServerUrl": "http://127.0.0.1:9000",
        "window": {"width": "wide", "fullscreen": true},
        "ads": {"fillRate": 3.5},
        "keyBindings": {"Fire": "Mouse Left", "Jump": 5}})");
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(file, problems);
    EXPECT_EQ(s.timeServerUrl, "http://127.0.0.1:9000");
    EXPECT_TRUE(s.window.fullscreen);
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f);
    EXPECT_EQ(s.keyBindings.at("Fire"), "Mouse Left");
    EXPECT_EQ(s.keyBindings.count("Jump"), 0u);
    std::string all;
    // The messages are joined because the test does not depend on the order in which the problems
    // are reported.
    for (auto& p : problems) all += p.message + "\n";
    EXPECT_EQ(problems.size(), 3u) << all;
    for (const char* field : {"window.width", "ads.fillRate", "keyBindings.Jump"})
        EXPECT_NE(all.find(field), std::string::npos) << field;
}

// Each bad settings file gives one line naming the file, and the game goes on with the
// defaults; none may throw, overflow the stack or block on a pipe.
TEST(SettingsTest, HostileFilesAreReportedAndTheDefaultsUsed) {
    struct Case {
        const char* what;
        std::string text;  // empty: made by `make`
        std::function<void(const fs::path&)> make;
        const char* expected;
    };
    // 1e400 is more than a double can hold (about 1.8e308). 99999999999 is more than a 32-bit int
    // can hold, while 2000000000 fits below its limit of 2147483647 and has to be refused as a
    // size.
    const Case cases[] = {
        {"huge number", R"({"ads": {"fillRate": 1e400}})", nullptr, "out of range"},
        {"deep nesting", std::string(30000, '[') + std::string(30000, ']'), nullptr,
         "nested deeper than"},
        {"folder", "", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
        {"pipe", "", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"width beyond int", R"({"window": {"width": 99999999999}})", nullptr, "window.width"},
        {"width beyond a screen", R"({"window": {"width": 2000000000}})", nullptr, "window"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        fs::path file = dir / "settings.json";
        // A nullptr for `make` gives an empty std::function, which tests as false, so those cases
        // write their text instead.
        if (c.make) c.make(file);
        else writeFile(file, c.text);
        std::vector<Settings::Problem> problems;
        Settings s = Settings::load(file, problems);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].message.find("settings.json"), std::string::npos) << c.what;
        EXPECT_NE(problems[0].message.find(c.expected), std::string::npos)
            << c.what << ": " << problems[0].message;
        EXPECT_EQ(s.window.width, 1280) << c.what;
        EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f) << c.what;
    }
}

TEST(SettingsTest, AKeyNoKeyHasIsNamedAndTheActionKeepsItsDefault) {
    test::TempDir dir;
    fs::path file = dir / "settings.json";
    // Fire lists a known key and an unknown one. The unknown one spoils the whole binding, so Fire
    // gets no entry rather than half of one. Lower-case names are accepted and stay as they were
    // written.
    writeFile(file, R"({"keyBindings": {"Fire": "Mouse Left, Blorp", "Jump": "space",
                                        "Crouch": "", "Sprint": "left shift, Mouse Right"}})");
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(file, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("keyBindings.Fire"), std::string::npos);
    EXPECT_NE(problems[0].message.find("\"Blorp\""), std::string::npos) << problems[0].message;
    EXPECT_FALSE(s.keyBindings.contains("Fire"));
    EXPECT_EQ(s.keyBindings.at("Jump"), "space");
    EXPECT_EQ(s.keyBindings.at("Crouch"), "");  // unbound on purpose
    EXPECT_EQ(s.keyBindings.at("Sprint"), "left shift, Mouse Right");
}

TEST(SettingsTest, ANamedFileThatIsMissingIsReported) {
    test::TempDir dir;
    std::vector<Settings::Problem> problems;
    // The third argument marks the file as one that was asked for by name. Without it, a missing
    // file is passed over in silence, as in the first test; with it, the file is reported, but not
    // as fatal.
    Settings::load(dir / "typo.json", problems, true);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("typo.json: does not exist"), std::string::npos);
    EXPECT_FALSE(problems[0].fatal);
}

TEST(CliTest, ParsesFlagsAndRejectsBadValues) {
    CliOptions o;
    // parse returns an error or nothing, so false means success.
    EXPECT_FALSE(CliOptions::parse({"--headless", "--frames", "120", "--seed", "9", "--fixed-dt",
                                    "0.01", "--mission", "3", "--scene", "mission"},
                                   o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.01);
    EXPECT_EQ(o.mission, 3);
    EXPECT_EQ(o.scene, "mission");
    // A seed of -1 has to be refused and not wrapped round to a huge unsigned number.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--fixed-dt", "0"}, {"--mission", "0"},
             {"--seed", "-1"}, {"--bogus"},
             // a step that never runs physics, or runs it for seconds a frame, or not a number
             {"--fixed-dt", "nan"}, {"--fixed-dt", "1e-300"}, {"--fixed-dt", "1e-8"},
             {"--fixed-dt", "0.5"}, {"--fixed-dt", "inf"},
             // an empty value would quietly mean the default (the player's own save)
             {"--scene", ""}, {"--screenshot", ""}, {"--data-dir", ""}, {"--config", ""},
             {"--log-level", ""}}) {
        // Fresh options for each case, so that nothing from an earlier parse carries over.
        CliOptions x;
        EXPECT_TRUE(CliOptions::parse(bad, x)) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
    }
}

TEST(GameTest, HeadlessRunExitsCleanlyAndBadSetUpExitsWithTwo) {
    test::LogCapture logs;
    test::TempDir dir;
    EXPECT_EQ(runGame({"--headless", "--frames", "30", "--data-dir", (dir / "data").string(),
                       "--config", (dir / "none.json").string()}),
              0);
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
    writeFile(dir / "blocker", "a file where the data folder should be");
    EXPECT_EQ(runGame({"--headless", "--frames", "1", "--data-dir", (dir / "blocker").string()}),
              2);
    EXPECT_TRUE(logs.contains("data folder"));
    EXPECT_EQ(runGame({"--headless", "--scene", "nowhere", "--data-dir",
                       (dir / "data").string()}),
              2);
    // The flag lacks its value, so the run ends at the command line and needs neither --headless
    // nor a data folder.
    EXPECT_EQ(runGame({"--frames"}), 2);
}

/// Runs the game headless with its own data folder; what it printed goes to `out`.
int runHeadless(const test::TempDir& dir, std::vector<std::string> args, std::string* out = nullptr) {
    // The two paths keep a test run away from the player's own save and settings.
    args.insert(args.end(), {"--headless", "--data-dir", (dir / "data").string(), "--config",
                             (dir / "none.json").string()});
    testing::internal::CaptureStdout();
    int rc = runGame(args);
    // The capture is ended even if the caller does not want the text, as gtest allows only one
    // capture of stdout at a time.
    std::string printed = testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return rc;
}

TEST(GameTest, AScreenshotThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::create_directory(dir / "folder.png");
    // The first path lacks its parent folder, the second is itself a folder. With 100000 frames, a
    // refusal that came only at the end would show as a very long run.
    for (const std::string& shot : {(dir / "missing" / "shot.png").string(),
                                    (dir / "folder.png").string()}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runHeadless(dir, {"--frames", "100000", "--screenshot", shot}), 2) << shot;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot write the screenshot " + shot), std::string::npos) << err;
    }
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.db"));  // refused before anything opened
}

// A device that takes the file but not its bytes: the failed write is an error, not success.
TEST(GameTest, AScreenshotThatCouldNotBeWrittenFailsTheRun) {
    test::LogCapture logs;
    test::TempDir dir;
    // /dev/full can be opened for writing, so it gets past the check made before the run; the
    // writes then fail for lack of space.
    EXPECT_EQ(runHeadless(dir, {"--scene", "sandbox", "--frames", "2", "--screenshot", "/dev/full"}),
              2);
    EXPECT_TRUE(logs.contains("cannot write the screenshot /dev/full"));
}

TEST(GameTest, ASecondGameOnTheSameDataFolderIsRefused) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::create_directories(dir / "data");
    std::string error;
    // The lock held here plays the part of a first running game. It lasts as long as firstGame
    // does, and reset() below gives it up.
    auto firstGame = FolderLock::acquire(dir / "data", error);
    ASSERT_TRUE(firstGame) << error;
    EXPECT_EQ(runHeadless(dir, {"--frames", "1"}), 2);
    EXPECT_TRUE(logs.contains("in use by another copy of the game")) << logs.lines.back();
    firstGame.reset();
    // The same folder works once the lock is gone, which shows that the lock alone caused the
    // refusal.
    EXPECT_EQ(runHeadless(dir, {"--frames", "1"}), 0);
}

TEST(GameTest, AMissionStoppedAtItsFrameLimitIsReportedUnfinished) {
    test::LogCapture logs;
    test::TempDir dir;
    // Values left in the static fields by earlier tests could otherwise reach the reported line.
    PlayerPref::resetToInitial();
    std::string out;
    // 30 frames are half a second of play, too short to win; exit code 3 tells this apart from a
    // run that could not start.
    EXPECT_EQ(runHeadless(dir, {"--mission", "1", "--frames", "30"}, &out), 3);
    EXPECT_TRUE(out.starts_with("mission 1 unfinished kills=0 target=8 clock=")) << out;
}

// Another program holds the saved game's write lock for the whole run: the menu's first
// save fails, which is logged once and makes the headless run fail.
TEST(GameTest, AHeadlessRunWhoseSaveFailedExitsNonZero) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::create_directories(dir / "data");
    fs::path file = dir / "data" / "prefs.db";
    // The returned store is destroyed at the end of this statement, so no connection of the test's
    // own stands in the way of the lock taken below.
    PreferenceStore::open(file);  // creates it, in the game's own format
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The open transaction keeps other connections from writing until the ROLLBACK after the run.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(runHeadless(dir, {"--scene", "menu", "--frames", "5"}), 1);
    int failures = 0;
    // The comparison adds 1 for each matching line, so the total shows that the message is not
    // repeated for later saves.
    for (auto& line : logs.lines) failures += line.find("progress could not be saved") != std::string::npos;
    EXPECT_EQ(failures, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

/// The game's data folder copied, so that a test can take files away or change them.
class GameDataCopy {
public:
    explicit GameDataCopy(const test::TempDir& dir) : path_(dir / "game-data") {
        // The copy is made before the variable is set. Afterwards the variable names the copy as
        // the game's data folder, and there would be nothing to copy from.
        fs::copy(gameDataDir(), path_, fs::copy_options::recursive);
        setenv("VELKRIN_GAME_DATA", path_.c_str(), 1);
    }
    // A GameDataCopy is declared after its TempDir and so destroyed before it: the variable is
    // cleared while the folder it names still exists.
    ~GameDataCopy() { unsetenv("VELKRIN_GAME_DATA"); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(GameTest, EveryMissionMustHaveItsLevelFileAtStart) {
    test::LogCapture logs;
    test::TempDir dir;
    GameDataCopy data(dir);
    // The run below asks for no mission, so the missing level has to be found by a check of the
    // whole table at start.
    fs::remove(data.path() / "levels" / "03.json");
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(dir, {"--frames", "1"}), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("03.json: does not exist; mission 3"), std::string::npos) << err;

    // A table longer than the levels there are: mission 21 has no level of its own.
    fs::copy(data.path() / "levels" / "02.json", data.path() / "levels" / "03.json");
    std::string table = readFile(data.path() / "missions.json");
    // The last entry is copied as text: it runs from the last '{' to the next '}', which holds as
    // long as an entry has no object inside it. Inserted with a comma before the original, it
    // lengthens the table from 20 missions to 21.
    size_t last = table.rfind('{');
    std::string entry = table.substr(last, table.find('}', last) + 1 - last);
    table.insert(last, entry + ",");
    writeFile(data.path() / "missions.json", table);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(dir, {"--mission", "21", "--frames", "1"}), 2);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("21.json: does not exist; mission 21"), std::string::npos) << err;
}

/// Runs the game in a child process that, even as root, may not pass what the file modes
/// forbid; returns its exit code and what it wrote to stderr.
int runWithoutPrivileges(const test::TempDir& dir, std::vector<std::string> args,
                         std::string& err) {
    fs::path errFile = dir / "stderr.txt";
    // The child is a copy of the test process, so the rights it gives up and the stderr it
    // redirects do not affect the tests that follow in the parent.
    pid_t child = fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        syscall(SYS_capget, &header, caps);
        // These two capabilities are what lets root ignore file modes. Both have numbers below 32
        // and therefore sit in the first of the two structures. Clearing the effective bits is
        // enough, since the kernel checks those.
        caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, caps);
        int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Replacing descriptor 2 itself also catches what the C++ runtime prints about an uncaught
        // exception, which the caller looks for as "terminate".
        dup2(fd, 2);
        args.insert(args.end(), {"--headless", "--frames", "1", "--log-level", "warn"});
        // _exit ends the child here without running the exit handlers it inherited, and keeps it
        // from going on with the rest of the tests.
        _exit(runGame(args));
    }
    int status = 0;
    waitpid(child, &status, 0);
    err = readFile(errFile);
    // A child ended by a signal gives 128 plus the signal's number, as in a shell. An abort gives
    // 128 + 6 = 134 and cannot pass for the expected 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the filesystem refuses ends the run with exit 2 and one line naming the path, never
// with an uncaught exception.
TEST(GameTest, PathsTheFilesystemRefusesStopTheRunWithALineNamingThem) {
    test::TempDir dir;
    GameDataCopy data(dir);
    const fs::path levels = data.path() / "levels";
    const std::string data1 = (dir / "data").string();
    // A link that points to itself, so any attempt to follow it ends in an error.
    fs::create_directory_symlink(dir / "loop", dir / "loop");
    fs::create_directories(dir / "home" / ".config" / "velkrin");
    // Without rights on home nothing below it can be looked up, so the settings folder exists but
    // cannot be reached.
    fs::permissions(dir / "home", fs::perms::none);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // XDG_CONFIG_HOME takes precedence over HOME/.config and would lead the run past the forbidden
    // folder.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", (dir / "home").c_str(), 1);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        // The cases share one copy of the game data, so what `make` changes has to be taken back
        // by `undo` before the next case runs.
        std::function<void()> make, undo;
        std::string named;
    };
    const Case cases[] = {
        {"a loop as --config", {"--data-dir", data1, "--config", (dir / "loop").string()},
         nullptr, nullptr, (dir / "loop").string()},
        {"a settings folder that may not be read", {"--data-dir", data1}, nullptr, nullptr,
         (dir / "home").string()},
        {"a loop as a level file", {"--data-dir", data1, "--config", (dir / "no.json").string()},
         [&] {
             // The real file is set aside first. The link's target is relative to its own folder,
             // so 02.json then points to itself.
             fs::rename(levels / "02.json", levels / "02.kept");
             fs::create_symlink("02.json", levels / "02.json");
         },
         [&] {
             fs::remove(levels / "02.json");
             fs::rename(levels / "02.kept", levels / "02.json");
         },
         (levels / "02.json").string()},
        {"a level folder that may not be read",
         {"--data-dir", data1, "--config", (dir / "no.json").string()},
         [&] { fs::permissions(levels, fs::perms::none); },
         [&] { fs::permissions(levels, fs::perms::owner_all); }, (levels / "01.json").string()},
    };
    for (const Case& c : cases) {
        if (c.make) c.make();
        std::string err;
        EXPECT_EQ(runWithoutPrivileges(dir, c.args, err), 2) << c.what << ": " << err;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(err.find("terminate"), std::string::npos) << c.what << ": " << err;
        if (c.undo) c.undo();
    }
    // The rights are given back so that the temporary folder can be emptied and removed at the end
    // of the test.
    fs::permissions(dir / "home", fs::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
}

TEST(GameTest, AConfigFileThatIsNamedButMissingIsAWarning) {
    test::LogCapture logs;
    test::TempDir dir;
    // runHeadless names none.json, which this test never writes; the run still succeeds and only
    // logs that it is missing.
    EXPECT_EQ(runHeadless(dir, {"--frames", "1"}), 0);
    EXPECT_TRUE(logs.contains((dir / "none.json").string() + ": does not exist"));
}

}  // namespace
}  // namespace velkrin
