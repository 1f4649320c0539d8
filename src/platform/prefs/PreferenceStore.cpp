/*
 * Keeps typed values in a map and mirrors each change into an SQLite table. Opening checks the
 * file, loads its rows into the map and prepares the two write statements; after that, reads touch
 * only the map, while a write changes the map first and the database second. A file found damaged
 * is renamed, and opening is tried once more on a new one. Nested batches share one transaction
 * through a depth counter in the store.
 */
#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/log/Log.h"

namespace velkrin {
namespace fs = std::filesystem;

namespace {
// These numbers are stored in the `kind` column, so changing one would make existing files load
// under another type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// One running game owns its data folder, so only an outside program can hold the file's
// lock; a save waits this long for it rather than stalling the game.
constexpr int kBusyMilliseconds = 250;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Tells a file to be replaced from trouble that must leave it in place, such as a lock. The low
// byte of an extended SQLite code is its primary code: 779 & 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string datedSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

/// Moves the file and its journal files to "<file>.damaged-<date>[-n]"; returns the new path.
fs::path moveAside(const fs::path& file, std::error_code& ec) {
    std::string base = file.string() + ".damaged-" + datedSuffix();
    fs::path target = base;
    // The date resolves only to seconds, and a rename can replace an existing file. A second file
    // moved within the same second therefore gets "-2", the next one "-3".
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) return {};
    // The journal files go along because SQLite would pair a "-wal" left behind with the new file
    // of the same name, and it may hold commits the main file lacks.
    for (const char* journal : {"-wal", "-shm"}) {
        fs::path side = file.string() + journal;
        std::error_code ignored;
        if (fs::exists(side)) fs::rename(side, target.string() + journal, ignored);
    }
    return target;
}
}  // namespace

struct PreferenceStore::Database {
    sqlite3* handle = nullptr;
    Statement upsert;
    Statement remove;
    // The statements are finalized first, since sqlite3_close refuses a connection that still has
    // some. The members' destructors run after this body, so the pointers are nulled to keep them
    // from finalizing twice.
    ~Database() {
        sqlite3_finalize(upsert.stmt);
        sqlite3_finalize(remove.stmt);
        upsert.stmt = remove.stmt = nullptr;
        sqlite3_close(handle);
    }
    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
    bool exec(const char* sql) {
        return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    /// Steps a bound statement once and makes it ready for the next use.
    bool run(sqlite3_stmt* statement) {
        // Neither write statement returns rows, so success is SQLITE_DONE. The bindings are
        // cleared because they point at the caller's strings without a copy.
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }
};

// Defined here because the unique_ptr to Database needs the complete type to destroy it.
PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

namespace {
/// Why opening failed: an SQLite code and the reason in words.
struct OpenFailure {
    int code = SQLITE_OK;
    std::string why;
};

OpenFailure failure(int code, sqlite3* handle) {
    return {code, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code)};
}

int clampedInt(sqlite3_int64 v) {
    return static_cast<int>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// NaN becomes 0 and infinity the largest float. A double beyond float's range, such as 1e300, must
// be clamped before the cast, whose result would be undefined.
float clampedFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -kMax, kMax));
}

std::string columnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its size, as this call may convert the value and the size then
    // refers to the converted text. Passing the size keeps zero bytes inside a string.
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, column))
                : std::string();
}

/// Prepares the statements the store writes with; a table that is not ours (no unique key,
/// a view, other columns) fails here.
OpenFailure prepareWrites(sqlite3* handle, sqlite3_stmt*& upsert, sqlite3_stmt*& remove) {
    const char* upsertSql =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) "
        "DO UPDATE SET kind = excluded.kind, value = excluded.value";
    for (auto [sql, stmt] : {std::pair{upsertSql, &upsert},
                             std::pair{"DELETE FROM prefs WHERE key = ?1", &remove}}) {
        // The code returned is SQLITE_CORRUPT whatever SQLite reported, so that isDamage lets
        // open() move the file aside.
        if (sqlite3_prepare_v2(handle, sql, -1, stmt, nullptr) != SQLITE_OK)
            return {SQLITE_CORRUPT, std::string("its table \"prefs\" is not a saved game's (") +
                                        sqlite3_errmsg(handle) + ")"};
    }
    return {};
}

/// Opens the database, checks that it is ours and writable, loads every row and prepares
/// the writes. A code of SQLITE_OK is success.
OpenFailure openAndLoad(const fs::path& file, sqlite3*& handle, sqlite3_stmt*& upsert,
                        sqlite3_stmt*& remove,
                        std::unordered_map<std::string, std::variant<int, float, std::string>>& cache) {
    int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return failure(rc, handle);
    // SQLite quietly falls back to reading a file it may not write; every save would fail.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return {SQLITE_READONLY, "the file is read-only, so progress could not be saved"};
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // With WAL, NORMAL syncs at checkpoints instead of at each commit, so a save is quick and
    // still outlives the death of the process.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
        "NULL, value) WITHOUT ROWID;";
    rc = sqlite3_exec(handle, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, handle);
    Statement check;
    rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, handle);
    // quick_check answers a sound file with the single row "ok" and otherwise with rows that name
    // problems, so the first row decides.
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return failure(rc, handle);
    if (columnText(check.stmt, 0) != "ok") return {SQLITE_CORRUPT, "its pages do not check out"};
    if (OpenFailure f = prepareWrites(handle, upsert, remove); f.code != SQLITE_OK) return f;
    Statement all;
    rc = sqlite3_prepare_v2(handle, "SELECT key, kind, value FROM prefs", -1, &all.stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, handle);
    while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so one with a looser
        // definition may hold null keys.
        if (sqlite3_column_type(all.stmt, 0) == SQLITE_NULL) continue;
        std::string key = columnText(all.stmt, 0);
        switch (sqlite3_column_int(all.stmt, 1)) {
            case kInt: cache[key] = clampedInt(sqlite3_column_int64(all.stmt, 2)); break;
            case kFloat: cache[key] = clampedFloat(sqlite3_column_double(all.stmt, 2)); break;
            // An unknown kind is kept as text rather than dropped.
            default: cache[key] = columnText(all.stmt, 2);
        }
    }
    return rc == SQLITE_DONE ? OpenFailure{} : failure(rc, handle);
}
}  // namespace

// Tries at most twice: damage on the first attempt moves the file away, and the second attempt
// creates a new one. Other failures, such as a lock or a read-only file, end at once with an error
// and no rename.
PreferenceStore::Opened PreferenceStore::open(const fs::path& file) {
    Opened result;
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
    store->path_ = file;
    for (int attempt = 0; attempt < 2; ++attempt) {
        store->db_ = std::make_unique<Database>();
        // A load that failed halfway may have left rows of the damaged file here.
        store->cache_.clear();
        Database& db = *store->db_;
        OpenFailure f = openAndLoad(file, db.handle, db.upsert.stmt, db.remove.stmt, store->cache_);
        if (f.code == SQLITE_OK) break;
        // Closes the connection before the file under it is renamed.
        store->db_.reset();
        if (attempt == 1 || !isDamage(f.code) || !fs::exists(file)) {
            result.error = "cannot open the saved game " + file.string() + ": " + f.why;
            return result;
        }
        std::error_code ec;
        result.movedAside = moveAside(file, ec);
        if (ec) {
            result.error = "the saved game " + file.string() + " is damaged (" + f.why +
                           ") and cannot be moved aside: " + ec.message();
            return result;
        }
        log::warn("the saved game ", file.string(), " is damaged (", f.why, "); it was kept as ",
                  result.movedAside.string(), " and a new one was started");
    }
    result.store = std::move(store);
    return result;
}

// The variant keeps the type as written and get_if converts nothing: after setInt("k", 3),
// getFloat("k", 1.5f) gives 1.5.
template <class T>
T PreferenceStore::read(const std::string& key, const T& defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

int PreferenceStore::getInt(const std::string& key, int d) const { return read(key, d); }
float PreferenceStore::getFloat(const std::string& key, float d) const { return read(key, d); }
std::string PreferenceStore::getString(const std::string& key, const std::string& d) const {
    return read(key, d);
}
bool PreferenceStore::hasKey(const std::string& key) const { return cache_.count(key) > 0; }

bool PreferenceStore::setInt(const std::string& key, int v) { return write(key, v); }
bool PreferenceStore::setFloat(const std::string& key, float v) { return write(key, v); }
bool PreferenceStore::setString(const std::string& key, const std::string& v) {
    return write(key, v);
}

// The map is updated first, so a value that fails to save is still read back in this run. `value`
// is copied into it, not moved, since the text bound below points into `value` until run() clears
// the bindings.
bool PreferenceStore::write(const std::string& key, Value value) {
    cache_[key] = value;
    if (!db_) return true;
    sqlite3_stmt* s = db_->upsert.stmt;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, kInt);
        sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, kFloat);
        sqlite3_bind_double(s, 3, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, kString);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (db_->run(s)) return true;
    reportFailure("could not save \"" + key + "\" to " + path_.string() + ": " + db_->lastError());
    return false;
}

// Deleting an absent key succeeds without touching the database.
bool PreferenceStore::deleteKey(const std::string& key) {
    if (cache_.erase(key) == 0 || !db_) return true;
    sqlite3_stmt* s = db_->remove.stmt;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (db_->run(s)) return true;
    reportFailure("could not delete \"" + key + "\" from " + path_.string() + ": " +
                  db_->lastError());
    return false;
}

void PreferenceStore::reportFailure(const std::string& message) {
    if (!saveFailed_) log::error(message, "; progress could not be saved");
    saveFailed_ = true;
}

// Only the outermost batch on a store with a database begins a transaction; nested ones leave
// open_ false and just count, as SQLite refuses a BEGIN inside another. The store must outlive the
// batch.
PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    if (store_.batchDepth_++ > 0 || !store_.db_) return;
    // Taking the write lock up front makes the commit itself unlikely to wait; if it cannot
    // be had, each write commits (or fails) on its own.
    open_ = store_.db_->exec("BEGIN IMMEDIATE");
    if (!open_) store_.reportFailure("could not start saving to " + store_.path_.string() + ": " +
                                     store_.db_->lastError());
}

PreferenceStore::Batch::~Batch() {
    --store_.batchDepth_;
    if (!open_) return;
    if (store_.db_->exec("COMMIT")) return;
    // The message is read before the ROLLBACK, which would replace it. The rollback ends a
    // transaction that a failed commit left open, as the next BEGIN would fail inside it. The map
    // keeps the batch's values.
    store_.reportFailure("could not save to " + store_.path_.string() + ": " +
                         store_.db_->lastError());
    store_.db_->exec("ROLLBACK");
}

}  // namespace velkrin
