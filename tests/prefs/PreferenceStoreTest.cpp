/*
 * Checks that saved preferences survive reopening, damage, foreign schemas, missing rights, a
 * locked database and a killed process. The tests work on a SQLite file in a temporary folder,
 * mostly by writing through one store and reading through a second one opened on the same path, so
 * that values come from the file and not from memory. Some tests use SQLite directly to act as
 * another program. Those that need another user or a sudden death fork a child and judge it by its
 * exit status. LogCapture collects the messages that a player or maintainer would see.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {
namespace fs = std::filesystem;

// Opens a store and fails the test if there is none. A damaged file that was moved aside still
// passes here, so tests that care about this call open() themselves and look at movedAside.
std::unique_ptr<PreferenceStore> openOrFail(const fs::path& file) {
    auto opened = PreferenceStore::open(file);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

/// Runs SQL on a database file the way another program would.
void runSql(const fs::path& file, const std::string& sql) {
    // A failed ASSERT leaves only this function, not the test that called it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(PreferenceStoreTest, TypedValuesDefaultsAndExactKeysSurviveReopening) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
        // The inner scope closes the first store, so the checks after it read what reached the
        // file.
        auto store = openOrFail(file);
        EXPECT_EQ(store->getInt("TotalDoller"), 0);
        EXPECT_EQ(store->getInt("Total_unlock_levels", 1), 1);
        // Reading with a default must not create the key.
        EXPECT_FALSE(store->hasKey("TotalDoller"));
        store->setInt("TotalDoller", 1250);
        store->setFloat("sensivity", 0.75f);
        store->setString("_timer", "12:30:05");
        store->setInt("Total Enemy In Mission 3", 14);
        store->setInt("Star 0", 2);
        store->setInt("Star 0", 3);  // overwrite
        store->setInt("Gone", 1);
        EXPECT_TRUE(store->deleteKey("Gone"));
    }
    auto store = openOrFail(file);
    EXPECT_EQ(store->getInt("TotalDoller"), 1250);
    EXPECT_FLOAT_EQ(store->getFloat("sensivity"), 0.75f);
    EXPECT_EQ(store->getString("_timer"), "12:30:05");
    EXPECT_EQ(store->getInt("Total Enemy In Mission 3"), 14);
    EXPECT_EQ(store->getInt("Total Enemy In Mission3"), 0);  // keys are exact
    EXPECT_EQ(store->getInt("totaldoller"), 0);              // and case-sensitive
    EXPECT_EQ(store->getInt("Star 0"), 3);
    EXPECT_FALSE(store->hasKey("Gone"));
    // A key read as another type than it was written gives the default.
    EXPECT_EQ(store->getInt("sensivity", -1), -1);
    EXPECT_EQ(store->getString("TotalDoller", "none"), "none");
    // The five are TotalDoller, sensivity, _timer, Total Enemy In Mission 3 and Star 0. The
    // overwrite counts once, Gone is deleted, and the failed lookups added nothing.
    EXPECT_EQ(store->size(), 5u);
}

TEST(PreferenceStoreTest, DamagedFileIsMovedAsideNeverDeletedAndAFreshStoreOpens) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
        // The stream has to be closed before open() looks at the file, or the text might still sit
        // in its buffer.
        std::ofstream out(file, std::ios::binary);
        out << "this is not a saved game, but it is somebody's file";
    }
    auto opened = PreferenceStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_FALSE(opened.movedAside.empty());
    EXPECT_NE(opened.movedAside.filename().string().find("prefs.db.damaged-"), std::string::npos);
    std::ifstream kept(opened.movedAside);
    std::stringstream content;
    content << kept.rdbuf();
    // The bytes must be unchanged, so that whoever owns the file can still recover it.
    EXPECT_EQ(content.str(), "this is not a saved game, but it is somebody's file");
    EXPECT_TRUE(logs.contains("damaged"));
    EXPECT_TRUE(opened.store->setInt("TotalDoller", 5));
    EXPECT_EQ(openOrFail(dir / "other.db")->getInt("TotalDoller"), 0);
}

TEST(PreferenceStoreTest, TruncatedDatabaseIsTreatedAsDamaged) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
        auto store = openOrFail(file);
        // Enough rows to spread over many pages, so that cutting the file in half really loses
        // some of them.
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(40, 'x'));
    }
    // A leftover write-ahead log could hold pages that the cut below removes, and the file might
    // then not count as damaged.
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));  // checkpointed on close
    // The first half keeps the SQLite header, so the file still looks like a database from its
    // first bytes.
    fs::resize_file(file, fs::file_size(file) / 2);
    auto opened = PreferenceStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_FALSE(opened.movedAside.empty());
    EXPECT_TRUE(fs::exists(opened.movedAside));
    // The fresh store starts empty; rows from the undamaged half are not carried over.
    EXPECT_EQ(opened.store->size(), 0u);
}

TEST(PreferenceStoreTest, UnwritableFolderIsAnErrorNotACrash) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    test::TempDir dir;
    // The folder can be listed and entered but not written, so the database file cannot be
    // created.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto opened = PreferenceStore::open(dir / "prefs.db");
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("prefs.db"), std::string::npos);
    // Gives the rights back so that the temporary folder can be removed.
    fs::permissions(dir.path(), fs::perms::owner_all);
}

// Databases that SQLite opens without complaint but whose "prefs" is not ours: each is kept
// aside with a message saying what is wrong, and a fresh store takes its place.
TEST(PreferenceStoreTest, AStoreWhoseSchemaIsNotOursIsKeptAsideAndSaysWhy) {
    for (const char* schema : {
             "CREATE TABLE prefs(key, kind, value)",                  // no unique key
             "CREATE TABLE t(a); CREATE VIEW prefs AS SELECT a AS key, a AS kind, a AS value FROM t",
             "CREATE TABLE prefs(name TEXT PRIMARY KEY, data)",        // other columns
         }) {
        test::LogCapture logs;
        test::TempDir dir;
        fs::path file = dir / "prefs.db";
        runSql(file, schema);
        auto opened = PreferenceStore::open(file);
        ASSERT_TRUE(opened.store) << schema << ": " << opened.error;
        EXPECT_TRUE(fs::exists(opened.movedAside)) << schema;
        EXPECT_TRUE(opened.store->setInt("TotalDoller", 7)) << schema;
        // Read through a second store while the first is still open, which shows that the value
        // was committed to the replacement file at the original path.
        EXPECT_EQ(openOrFail(file)->getInt("TotalDoller"), 7) << schema;
        ASSERT_FALSE(logs.lines.empty());
        EXPECT_NE(logs.lines[0].find("prefs"), std::string::npos) << logs.lines[0];
        // "not an error" is SQLite's text for a call that succeeded. These schemas open without an
        // SQLite error, so the reason has to come from the store's own check.
        EXPECT_EQ(logs.lines[0].find("not an error"), std::string::npos) << logs.lines[0];
    }
}

TEST(PreferenceStoreTest, IntegersBeyond32BitsReadAsTheNearestValue) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    // Creates the table and closes the store again at once, so the rows below can be inserted from
    // outside.
    openOrFail(file);
    // The columns are key, kind and value. 8589934592 is 2^33, whose low 32 bits are all zero, so
    // plain truncation would give 0 instead of the largest int. 1e300 is likewise far above the
    // largest float, about 3.4e38.
    runSql(file, "INSERT INTO prefs VALUES('big', 0, 8589934592), ('small', 0, -8589934592), "
                 "('float', 1, 1e300)");
    auto store = openOrFail(file);
    EXPECT_EQ(store->getInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("small"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("float"), std::numeric_limits<float>::max());
}

// Root may write any file, so the check runs as an ordinary user in a child process.
TEST(PreferenceStoreTest, AReadOnlyStoreInAWritableFolderIsRefusedAtOpen) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    openOrFail(file)->setInt("TotalDoller", 40);
    // The folder is open to everyone, so the file's own mode is the only obstacle, and the child
    // would be able to rename the file if the store took it for damaged.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code 5 means the child could not give up root, which would make the check
        // pointless.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(5);
        test::LogCapture quiet;
        auto opened = PreferenceStore::open(file);
        // The message must give both the reason and the file.
        bool named = opened.error.find("read-only") != std::string::npos &&
                     opened.error.find("prefs.db") != std::string::npos;
        // Leaves without running destructors or the rest of the test program, which belong to the
        // parent.
        _exit(opened.store ? 1 : named ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: the message does not say why";
    EXPECT_EQ(openOrFail(file)->getInt("TotalDoller"), 40);  // nothing was moved or lost
}

// Another program holding the database's write lock: saves fail quickly, the failure is
// logged once and stays visible to the game.
TEST(PreferenceStoreTest, AFailedSaveIsLoggedOnceAndRemembered) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    auto store = openOrFail(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the write lock until the ROLLBACK at the end, so every save in between fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->saveFailed());
    EXPECT_FALSE(store->setInt("a", 1));
    {
        // The batch fails as a whole when it ends. With the single write before it, several saves
        // have failed by then, yet one line is logged.
        PreferenceStore::Batch batch(*store);
        store->setInt("b", 2);
        store->setInt("c", 3);
    }
    EXPECT_TRUE(store->saveFailed());
    // The value comes from the store's memory, since the file never received it.
    EXPECT_EQ(store->getInt("c"), 3);  // still read back for the rest of the run
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("progress could not be saved"), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(PreferenceStoreTest, ABatchCommitsItsWritesTogetherAndNests) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    auto store = openOrFail(file);
    {
        PreferenceStore::Batch outer(*store);
        store->setInt("kills", 1);
        {
            PreferenceStore::Batch inner(*store);
            store->setInt("byWeapon", 1);
        }
        // The inner batch has already ended here, so its end must not commit the outer one. The
        // default of -1 tells a missing key from a stored 0. A second store must also be able to
        // open while the batch is pending.
        EXPECT_EQ(openOrFail(file)->getInt("kills", -1), -1);  // not committed yet
    }
    auto reread = openOrFail(file);
    EXPECT_EQ(reread->getInt("kills"), 1);
    EXPECT_EQ(reread->getInt("byWeapon"), 1);
    EXPECT_FALSE(store->saveFailed());
}

// A child process writes values in a loop and reports each write that has returned; it is
// killed with SIGKILL at an arbitrary moment. Every reported value must be there after, and
// the two totals each event raises together are never one apart.
TEST(PreferenceStoreTest, KilledProcessKeepsEveryValueWhoseWriteReturned) {
    // One file serves all three rounds, so later rounds also start from a database whose last
    // writer was killed.
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the pipe end it does not use. If the parent kept its write end, the
            // draining loop below would never see the end of the data and would hang.
            close(pipeFds[0]);
            auto opened = PreferenceStore::open(file);
            if (!opened.store) _exit(3);
            PreferenceStore& store = *opened.store;
            for (int i = 0;; ++i) {
                store.setInt("round" + std::to_string(round) + "/" + std::to_string(i), i);
                {  // one event that writes two totals, as a kill does
                    PreferenceStore::Batch event(store);
                    store.setInt("kills", store.getInt("kills") + 1);
                    store.setInt("killsByWeapon", store.getInt("killsByWeapon") + 1);
                }
                // Sent after both the single value and the batch have returned, so a reported i
                // vouches for both.
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(pipeFds[1]);
        int last = -1, value = 0;
        // Waits for at least 200, 350 and 500 in the three rounds, so the kill comes at different
        // depths. If the child dies early, read returns 0 and the loop ends.
        while (last < 200 + round * 150 && read(pipeFds[0], &value, sizeof value) == sizeof value)
            last = value;
        kill(child, SIGKILL);
        // Drain what the child reported before it died.
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // The child must have died from the signal; a normal exit means that it could not open the
        // store or write to the pipe.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Lives only for this round, so no open database connection is carried into the next fork.
        auto store = openOrFail(file);
        ASSERT_GE(last, 200);
        EXPECT_EQ(store->getInt("kills"), store->getInt("killsByWeapon")) << "round " << round;
        // Counting starts at 0, so a reported last means last + 1 finished events: after 200 the
        // total is at least 201, plus what earlier rounds added.
        EXPECT_GT(store->getInt("kills"), last);
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(store->getInt("round" + std::to_string(round) + "/" + std::to_string(i), -1), i)
                << "round " << round << ", value " << i << " of " << last;
    }
}

}  // namespace
}  // namespace velkrin
