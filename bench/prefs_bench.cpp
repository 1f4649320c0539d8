// The saved game while another program holds its database's write lock (a backup tool, an
// editor left open): how long single writes and the game's menu take. The lock is held by
// this process on its own connection, as the other program would.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

/// Another program's connection that takes the database's write lock and keeps it.
class OutsideLock {
public:
    explicit OutsideLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~OutsideLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    OutsideLock(const OutsideLock&) = delete;
    OutsideLock& operator=(const OutsideLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

fs::path scratchFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// One event's worth of writes (a kill's four totals) on a locked store.
void BM_WritesOnLockedStore(benchmark::State& state) {
    fs::path folder = scratchFolder("velkrin-prefs-bench-");
    fs::path file = folder / "prefs.db";
    auto opened = velkrin::PreferenceStore::open(file);
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    velkrin::PreferenceStore& store = *opened.store;
    OutsideLock lock(file);
    int n = 0;
    for (auto _ : state) {
        for (const char* key : {"Total Kills", "Total Headshots", "Kills 1", "TotalDoller"})
            store.setInt(key, ++n);
    }
    opened.store.reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_WritesOnLockedStore)->Unit(benchmark::kMillisecond)->Iterations(8);

/// A five-frame headless menu run, in a child process, on a data folder whose store is locked
/// (argument 1) or free (0, for comparison).
void BM_MenuRun(benchmark::State& state) {
    fs::path folder = scratchFolder("velkrin-prefs-menu-bench-");
    std::vector<std::string> args = {"--headless", "--scene", "menu", "--frames", "5",
                                     "--seed", "1", "--log-level", "error", "--data-dir",
                                     folder.string()};
    {  // a first run makes the store and the caches, unlocked
        auto opened = velkrin::PreferenceStore::open(folder / "prefs.db");
        if (!opened.store) state.SkipWithError(opened.error.c_str());
    }
    std::optional<OutsideLock> lock;
    if (state.range(0) != 0) lock.emplace(folder / "prefs.db");
    for (auto _ : state) {
        std::fflush(nullptr);
        auto began = std::chrono::steady_clock::now();
        pid_t child = fork();
        if (child == 0) {
            _exit(velkrin::runGame(args));
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        // A save that failed makes a headless run exit with 1; anything else is a fault.
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) state.SkipWithError("the run failed");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_MenuRun)->ArgName("locked")->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
