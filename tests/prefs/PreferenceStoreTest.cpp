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

/// The names and kinds of what a database holds, in one line.
std::string schemaOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string names;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name",
            [](void* out, int, char** row, char**) {
                *static_cast<std::string*>(out) += std::string(row[0]) + "; ";
                return 0;
            },
            &names, nullptr);
    sqlite3_close(db);
    return names;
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

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Files SQLite would refuse, or (when shorter than a page) take for an empty database and
// write over.
TEST(PreferenceStoreTest, DamagedFileIsMovedAsideNeverDeletedAndAFreshStoreOpens) {
    const std::string contents[] = {
        "this is not a saved game, but it is somebody's file",
        "x",
        std::string("SQLite format 3\0", 16) + std::string(84, '\0'),  // a header, no page
    };
    for (const std::string& damaged : contents) {
        test::LogCapture logs;
        test::TempDir dir;
        fs::path file = dir / "prefs.db";
        std::ofstream(file, std::ios::binary) << damaged;
        auto opened = PreferenceStore::open(file);
        ASSERT_TRUE(opened.store) << opened.error;
        ASSERT_FALSE(opened.movedAside.empty()) << damaged.size() << " bytes";
        EXPECT_NE(opened.movedAside.filename().string().find("prefs.db.damaged-"),
                  std::string::npos);
        EXPECT_EQ(contentOf(opened.movedAside), damaged);
        EXPECT_TRUE(logs.contains("damaged"));
        EXPECT_TRUE(opened.store->setInt("TotalDoller", 5));
        EXPECT_EQ(openOrFail(file)->getInt("TotalDoller"), 5);
    }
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
             "CREATE TABLE users(name TEXT, password TEXT); INSERT INTO users VALUES('ann', 'x')",
         }) {
        test::LogCapture logs;
        test::TempDir dir;
        fs::path file = dir / "prefs.db";
        runSql(file, schema);
        std::string before = schemaOf(file);
        auto opened = PreferenceStore::open(file);
        ASSERT_TRUE(opened.store) << schema << ": " << opened.error;
        EXPECT_TRUE(fs::exists(opened.movedAside)) << schema;
        EXPECT_EQ(schemaOf(opened.movedAside), before) << "the kept file was changed";
        EXPECT_TRUE(opened.store->setInt("TotalDoller", 7)) << schema;
        EXPECT_EQ(openOrFail(file)->getInt("TotalDoller"), 7) << schema;
        ASSERT_FALSE(logs.lines.empty());
        EXPECT_NE(logs.lines[0].find("prefs"), std::string::npos) << logs.lines[0];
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

// A value no type reads is named in the log, reads as the default and stays in a copy of the
// file, since the game writes the key again as it plays.
TEST(PreferenceStoreTest, ValuesOfAnUnexpectedTypeAreReportedByKeyAndKeptInACopy) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    openOrFail(file)->setInt("Good", 3);
    runSql(file, "INSERT INTO prefs VALUES('TotalDoller', 0, 'abc'), ('Blob', 0, x'00ff'), "
                 "('Odd kind', 7, 1), ('Name', 2, 5), ('Nothing', 1, NULL)");
    auto opened = PreferenceStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    PreferenceStore& store = *opened.store;
    EXPECT_EQ(store.getInt("Good"), 3);
    for (const char* key : {"TotalDoller", "Blob", "Odd kind", "Name", "Nothing"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_TRUE(logs.contains(std::string("\"") + key + "\"")) << key;
    }
    EXPECT_TRUE(logs.contains("'abc'"));
    ASSERT_TRUE(fs::exists(opened.movedAside));
    store.setInt("TotalDoller", 10);
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open(opened.movedAside.c_str(), &copy), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(copy, "SELECT value FROM prefs WHERE key = 'TotalDoller'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "abc");
    sqlite3_finalize(s);
    sqlite3_close(copy);
}

/// An integer as SQLite itself reads it from a database (with its log, if any).
int savedIntOf(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

/// Writes the cash in a child process that dies without closing the store, as a killed game
/// does: its commits stay in the write-ahead log beside the file.
void killedAfterWriting(const fs::path& file, int cash) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = PreferenceStore::open(file);
        if (!opened.store) _exit(3);
        opened.store->setInt("TotalDoller", cash);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 32u);
}

// A write-ahead log beside a good file that was not written on top of it (left from an older
// run, or another saved game's) is not replayed over the file's progress: the pair is kept
// aside as it was and the file opens without it. The log a killed game leaves is replayed.
TEST(PreferenceStoreTest, AStaleLogBesideAGoodFileIsKeptAsideNotReplayed) {
    for (bool sameGame : {true, false}) {
        test::LogCapture logs;
        test::TempDir dir;
        fs::path file = dir / "prefs.db", log = file.string() + "-wal";
        fs::path staleLog = dir / "stale-wal";
        killedAfterWriting(file, 28);
        fs::copy_file(log, staleLog);
        if (!sameGame) {  // the good file is another saved game
            for (const fs::path& f : {file, log, fs::path(file.string() + "-shm")}) fs::remove(f);
        }
        {
            auto store = openOrFail(file);
            if (sameGame) {
                EXPECT_EQ(store->getInt("TotalDoller"), 28);  // a killed game's log is replayed
            }
            for (int i = 0; i < 5; ++i) store->setInt("TotalDoller", 100000 + i);
        }
        ASSERT_FALSE(fs::exists(log));
        fs::copy_file(staleLog, log);
        auto opened = PreferenceStore::open(file);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->getInt("TotalDoller"), 100004) << "same game " << sameGame;
        ASSERT_TRUE(fs::exists(opened.movedAside)) << "same game " << sameGame;
        EXPECT_TRUE(fs::exists(opened.movedAside.string() + "-wal"));
        EXPECT_TRUE(logs.contains("write-ahead log"));
        EXPECT_EQ(contentOf(opened.movedAside.string() + "-wal"), contentOf(staleLog));
        EXPECT_EQ(savedIntOf(opened.movedAside, "TotalDoller"), 28);  // SQLite replays the pair
    }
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

// Another program holding the database's write lock: saves fail at once, the failure is
// logged once and stays visible to the game until a retry saves the newest values.
TEST(PreferenceStoreTest, AFailedSaveIsLoggedOnceAndARetrySavesTheNewestValues) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    auto store = openOrFail(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->saveFailed());
    EXPECT_FALSE(store->setInt("a", 1));
    {
        PreferenceStore::Batch batch(*store);
        store->setInt("b", 2);
        store->setInt("c", 3);
    }
    store->setInt("a", 4);  // the newest value is the one saved
    store->deleteKey("c");
    store->setInt("c", 5);
    EXPECT_TRUE(store->saveFailed());
    EXPECT_EQ(store->getInt("c"), 5);  // still read back for the rest of the run
    EXPECT_FALSE(store->saveUnsaved());  // still locked
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("progress could not be saved"), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->saveUnsaved());
    EXPECT_FALSE(store->saveFailed());
    auto reread = openOrFail(file);
    EXPECT_EQ(reread->getInt("a"), 4);
    EXPECT_EQ(reread->getInt("b"), 2);
    EXPECT_EQ(reread->getInt("c"), 5);
}

// What a failed save leaves unsaved is saved at the latest when the store closes.
TEST(PreferenceStoreTest, ClosingSavesWhatAFailureLeftUnsaved) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
        auto store = openOrFail(file);
        store->failRowsAfter(0);
        EXPECT_FALSE(store->setInt("TotalDoller", 900));
        store->failRowsAfter(-1);
    }
    EXPECT_EQ(openOrFail(file)->getInt("TotalDoller"), 900);
}

// A store whose second row fails (as a full disk would) saves an event's batch whole or not
// at all: the file never holds the payment without what it bought.
TEST(PreferenceStoreTest, ABatchWhoseSecondRowFailsLandsNotAtAll) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    auto store = openOrFail(file);
    store->setInt("TotalDoller", 1000);
    store->failRowsAfter(1);
    {
        PreferenceStore::Batch purchase(*store);
        store->setInt("TotalDoller", 400);
        store->setInt("IsGunBuyed3", 1);
    }
    EXPECT_TRUE(store->saveFailed());
    auto reread = openOrFail(file);
    EXPECT_EQ(reread->getInt("TotalDoller"), 1000);
    EXPECT_FALSE(reread->hasKey("IsGunBuyed3"));
    store->failRowsAfter(-1);
    EXPECT_TRUE(store->saveUnsaved());
    reread = openOrFail(file);
    EXPECT_EQ(reread->getInt("TotalDoller"), 400);
    EXPECT_EQ(reread->getInt("IsGunBuyed3"), 1);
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
