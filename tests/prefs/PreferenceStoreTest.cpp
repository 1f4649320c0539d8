#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {
namespace fs = std::filesystem;

std::unique_ptr<PreferenceStore> openOrFail(const fs::path& file) {
    auto opened = PreferenceStore::open(file);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

TEST(PreferenceStoreTest, TypedValuesDefaultsAndExactKeysSurviveReopening) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
        auto store = openOrFail(file);
        EXPECT_EQ(store->getInt("TotalDoller"), 0);
        EXPECT_EQ(store->getInt("Total_unlock_levels", 1), 1);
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
    EXPECT_EQ(store->size(), 5u);
}

TEST(PreferenceStoreTest, DamagedFileIsMovedAsideNeverDeletedAndAFreshStoreOpens) {
    test::LogCapture logs;
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    {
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
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(40, 'x'));
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));  // checkpointed on close
    fs::resize_file(file, fs::file_size(file) / 2);
    auto opened = PreferenceStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_FALSE(opened.movedAside.empty());
    EXPECT_TRUE(fs::exists(opened.movedAside));
    EXPECT_EQ(opened.store->size(), 0u);
}

TEST(PreferenceStoreTest, UnwritableFolderIsAnErrorNotACrash) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto opened = PreferenceStore::open(dir / "prefs.db");
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("prefs.db"), std::string::npos);
    fs::permissions(dir.path(), fs::perms::owner_all);
}

// A child process writes values in a loop and reports each write that has returned; it is
// killed with SIGKILL at an arbitrary moment. Every reported value must be there after.
TEST(PreferenceStoreTest, KilledProcessKeepsEveryValueWhoseWriteReturned) {
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto opened = PreferenceStore::open(file);
            if (!opened.store) _exit(3);
            for (int i = 0;; ++i) {
                opened.store->setInt("round" + std::to_string(round) + "/" + std::to_string(i), i);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(pipeFds[1]);
        int last = -1, value = 0;
        while (last < 200 + round * 150 && read(pipeFds[0], &value, sizeof value) == sizeof value)
            last = value;
        kill(child, SIGKILL);
        // Drain what the child reported before it died.
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = openOrFail(file);
        ASSERT_GE(last, 200);
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(store->getInt("round" + std::to_string(round) + "/" + std::to_string(i), -1), i)
                << "round " << round << ", value " << i << " of " << last;
    }
}

}  // namespace
}  // namespace velkrin
