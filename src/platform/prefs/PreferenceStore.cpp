#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"

namespace velkrin {
namespace fs = std::filesystem;

namespace {
// These numbers are stored in the `kind` column, so changing one would make existing files load
// under another type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// One running game owns its data folder, so only an outside program can hold the file's
// lock. Opening, and the last save before closing, wait this long for it; a save while
// playing never waits, it is retried a second later.
constexpr int kBusyMilliseconds = 250;
constexpr auto kRetryInterval = std::chrono::seconds(1);
// The smallest SQLite database is one page of 512 bytes; SQLite takes a shorter file for an
// empty one and writes over it.
constexpr uintmax_t kSmallestDatabase = 512;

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

/// "<file>.damaged-<date>", with "-n" added while that name is taken.
fs::path asideName(const fs::path& file) {
    std::string base = file.string() + ".damaged-" + datedSuffix();
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

/// Renames the write-ahead log and its index beside `file` to go with `target`.
void moveJournals(const fs::path& file, const fs::path& target) {
    for (const char* journal : {"-wal", "-shm"}) {
        fs::path side = file.string() + journal;
        std::error_code ignored;
        if (fs::exists(side)) fs::rename(side, target.string() + journal, ignored);
    }
}

/// Moves the file and its journal files aside; returns the new path.
fs::path moveAside(const fs::path& file, std::error_code& ec) {
    fs::path target = asideName(file);
    fs::rename(file, target, ec);
    if (ec) return {};
    moveJournals(file, target);
    return target;
}

/// Keeps a copy of the file with its write-ahead log moved beside the copy, so the copy opens
/// as the pair did, and the file is opened again without the log.
fs::path keepLogAside(const fs::path& file, std::error_code& ec) {
    fs::path target = asideName(file);
    fs::copy_file(file, target, ec);
    if (ec) return {};
    moveJournals(file, target);
    return target;
}

/// Why the file cannot be a database SQLite would open as it is, or empty when it may be one.
std::string notADatabase(const fs::path& file) {
    std::error_code ec;
    uintmax_t size = fs::file_size(file, ec);
    if (ec || size == 0) return {};
    char header[16] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    bool sqlite = in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
    if (sqlite && size >= kSmallestDatabase) return {};
    return "it is not a database (" + std::to_string(size) + " bytes" +
           (sqlite ? ", too short)" : ")");
}

/// Who wrote a database and how far: the saved game's random id and its count of commits,
/// kept in the file's header (application_id and user_version). A file from before they were
/// kept has both 0.
struct Lineage {
    int id = 0;
    int commits = 0;
};

std::optional<int> pragmaInt(sqlite3* handle, const char* name) {
    Statement s;
    std::string sql = std::string("PRAGMA ") + name;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) return {};
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return {};
    return sqlite3_column_int(s.stmt, 0);
}

std::optional<Lineage> lineageOf(const fs::path& file) {
    sqlite3* handle = nullptr;
    std::optional<Lineage> lineage;
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        auto id = pragmaInt(handle, "application_id");
        auto commits = pragmaInt(handle, "user_version");
        if (id && commits) lineage = Lineage{*id, *commits};
    }
    sqlite3_close(handle);
    return lineage;
}

/// Why the write-ahead log beside `file` was not written on top of it, or empty when it may
/// have been. A log our game left when it was killed holds commits that follow the file's;
/// one from another saved game (a copied or restored file) has another id or ends before the
/// commits the file already holds, and replaying it would replace the progress. Both states
/// are read from copies, so SQLite neither replays nor checkpoints the real pair.
std::string staleLogReason(const fs::path& file) {
    fs::path log = file.string() + "-wal";
    std::error_code ec;
    constexpr uintmax_t kLogHeader = 32;
    if (!fs::exists(file, ec) || fs::file_size(log, ec) <= kLogHeader || ec) return {};
    std::string pattern = (fs::temp_directory_path(ec) / "velkrin-prefs-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return {};
    fs::path scratch = pattern;
    fs::path alone = scratch / "alone.db", replayed = scratch / "replayed.db";
    std::optional<Lineage> before, after;
    if (fs::copy_file(file, alone, ec) && fs::copy_file(file, replayed, ec) &&
        fs::copy_file(log, replayed.string() + "-wal", ec)) {
        before = lineageOf(alone);
        after = lineageOf(replayed);
    }
    fs::remove_all(scratch, ec);
    if (!before || !after) return {};  // cannot tell: opening checks the pages
    if (before->id != 0 && after->id != before->id)
        return "its write-ahead log belongs to another saved game";
    if (after->commits < before->commits)
        return "its write-ahead log is older than the file (" + std::to_string(after->commits) +
               " commits against " + std::to_string(before->commits) + ")";
    return {};
}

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

/// A stored value as the log shows it.
std::string shown(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_NULL: return "nothing";
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(s, column)) + " bytes";
        default: {
            std::string text = columnText(s, column);
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "'" + text + "'";
        }
    }
}

using Value = std::variant<int, float, std::string>;

/// The value of a row of "prefs", or why it cannot be read as its kind says.
std::optional<Value> rowValue(sqlite3_stmt* s, std::string& why) {
    int type = sqlite3_column_type(s, 2);
    int kind = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int(s, 1) : -1;
    switch (kind) {
        case kInt:
            if (type == SQLITE_INTEGER) return clampedInt(sqlite3_column_int64(s, 2));
            why = "an integer is saved as " + shown(s, 2);
            return {};
        case kFloat:
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                return clampedFloat(sqlite3_column_double(s, 2));
            why = "a number is saved as " + shown(s, 2);
            return {};
        case kString:
            if (type == SQLITE_TEXT) return columnText(s, 2);
            why = "a text is saved as " + shown(s, 2);
            return {};
        default:
            why = "its kind " + shown(s, 1) + " is none the game writes";
            return {};
    }
}

/// Why the database holds something other than a saved game (another program's tables), or
/// empty when it holds nothing or only the table "prefs".
std::string foreignContent(sqlite3* handle) {
    Statement s;
    const char* sql =
        "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'";
    if (sqlite3_prepare_v2(handle, sql, -1, &s.stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(handle);
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        std::string type = columnText(s.stmt, 0), name = columnText(s.stmt, 1);
        if (type != "table" || name != "prefs")
            return "it is another program's database (it holds the " + type + " \"" + name +
                   "\")";
    }
    return {};
}

OpenFailure checkPages(sqlite3* handle) {
    Statement check;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, handle);
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return failure(rc, handle);
    if (columnText(check.stmt, 0) != "ok") return {SQLITE_CORRUPT, "its pages do not check out"};
    return {};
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

int freshId() {
    std::random_device seed;
    std::uniform_int_distribution<int> any(1, std::numeric_limits<int>::max());
    return any(seed);
}
}  // namespace

struct PreferenceStore::Database {
    sqlite3* handle = nullptr;
    Statement upsert;
    Statement remove;
    Lineage lineage;
    struct Unreadable {
        std::string key, why;
    };
    std::vector<Unreadable> unreadable;  // rows found at open that no type reads

    ~Database() {
        sqlite3_finalize(upsert.stmt);
        sqlite3_finalize(remove.stmt);
        upsert.stmt = remove.stmt = nullptr;
        sqlite3_close(handle);
    }
    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
    bool exec(const std::string& sql) {
        return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    /// Steps a bound statement once and makes it ready for the next use.
    bool run(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }

    /// Opens the database, checks that it is ours and writable, loads every row and prepares
    /// the writes. A code of SQLITE_OK is success.
    OpenFailure openAndLoad(const fs::path& file, std::unordered_map<std::string, Value>& cache) {
        if (std::string why = notADatabase(file); !why.empty()) return {SQLITE_NOTADB, why};
        int rc = sqlite3_open_v2(file.c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return failure(rc, handle);
        // SQLite quietly falls back to reading a file it may not write; every save would fail.
        if (sqlite3_db_readonly(handle, "main") == 1)
            return {SQLITE_READONLY, "the file is read-only, so progress could not be saved"};
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
        if (OpenFailure f = checkPages(handle); f.code != SQLITE_OK) return f;
        // Checked before anything is written to it: another program's file stays as it was.
        if (std::string why = foreignContent(handle); !why.empty()) return {SQLITE_NOTADB, why};
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value) WITHOUT ROWID;";
        rc = sqlite3_exec(handle, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, handle);
        if (OpenFailure f = prepareWrites(handle, upsert.stmt, remove.stmt); f.code != SQLITE_OK)
            return f;
        lineage = {pragmaInt(handle, "application_id").value_or(0),
                   pragmaInt(handle, "user_version").value_or(0)};
        Statement all;
        rc = sqlite3_prepare_v2(handle, "SELECT key, kind, value FROM prefs", -1, &all.stmt,
                                nullptr);
        if (rc != SQLITE_OK) return failure(rc, handle);
        while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
            if (sqlite3_column_type(all.stmt, 0) == SQLITE_NULL) continue;
            std::string key = columnText(all.stmt, 0), why;
            if (std::optional<Value> value = rowValue(all.stmt, why))
                cache[key] = std::move(*value);
            else
                unreadable.push_back({key, why});
        }
        if (rc != SQLITE_DONE) return failure(rc, handle);
        // Saves while playing never wait for another program's lock.
        sqlite3_busy_timeout(handle, 0);
        return {};
    }

    /// Writes a consistent copy of the database as it stands to `target`.
    bool copyTo(const fs::path& target) {
        Statement s;
        if (sqlite3_prepare_v2(handle, "VACUUM INTO ?1", -1, &s.stmt, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_text(s.stmt, 1, target.c_str(), -1, SQLITE_TRANSIENT);
        return sqlite3_step(s.stmt) == SQLITE_DONE;
    }

    /// Counts the commit in the file's header (and gives a file its id on its first commit),
    /// inside the transaction being committed.
    bool stampCommit(Lineage& next) {
        next = {lineage.id != 0 ? lineage.id : freshId(), lineage.commits + 1};
        if (next.commits <= 0) next.commits = 1;
        return exec("PRAGMA user_version = " + std::to_string(next.commits)) &&
               (lineage.id == next.id || exec("PRAGMA application_id = " + std::to_string(next.id)));
    }
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    if (!db_ || unsaved_.empty()) return;
    sqlite3_busy_timeout(db_->handle, kBusyMilliseconds);
    if (!saveUnsaved())
        log::error(unsaved_.size(), " changes could not be saved to ", path_.string(),
                   " and are lost");
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

PreferenceStore::Opened PreferenceStore::open(const fs::path& file) {
    Opened result;
    if (std::string why = staleLogReason(file); !why.empty()) {
        std::error_code ec;
        result.movedAside = keepLogAside(file, ec);
        if (ec) {
            result.error = "the saved game " + file.string() + " has a stale log (" + why +
                           ") that cannot be moved aside: " + ec.message();
            return result;
        }
        log::warn("the saved game ", file.string(), " was opened without its log: ", why,
                  "; the pair was kept as ", result.movedAside.string());
    }
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
    store->path_ = file;
    for (int attempt = 0; attempt < 2; ++attempt) {
        store->db_ = std::make_unique<Database>();
        store->cache_.clear();
        OpenFailure f = store->db_->openAndLoad(file, store->cache_);
        if (f.code == SQLITE_OK) break;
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
    Database& db = *store->db_;
    if (!db.unreadable.empty()) {
        // The game writes those keys again as it plays; the copy keeps what they held.
        fs::path copy = asideName(file);
        std::string kept = db.copyTo(copy) ? "the file as it was is kept as " + copy.string()
                                           : "the file could not be copied aside (" +
                                                 db.lastError() + ")";
        if (kept.rfind("the file as", 0) == 0) result.movedAside = copy;
        for (const auto& bad : db.unreadable)
            log::warn("the saved \"", bad.key, "\" in ", file.string(), " cannot be read (",
                      bad.why, "); it reads as its default; ", kept);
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

bool PreferenceStore::write(const std::string& key, Value value) {
    cache_[key] = std::move(value);
    unsaved_.insert(key);
    return batchDepth_ > 0 || saveUnlessWaiting();
}

bool PreferenceStore::deleteKey(const std::string& key) {
    if (cache_.erase(key) == 0) return true;
    unsaved_.insert(key);
    return batchDepth_ > 0 || saveUnlessWaiting();
}

bool PreferenceStore::saveUnlessWaiting() {
    if (saveFailed_ && Clock::now() < retryAt_) return unsaved_.empty();
    return saveUnsaved();
}

void PreferenceStore::retryWhenDue() {
    if (saveFailed_ && batchDepth_ == 0) saveUnlessWaiting();
}

bool PreferenceStore::saveUnsaved() {
    if (unsaved_.empty()) return true;
    if (db_ && !commitUnsaved()) {
        retryAt_ = Clock::now() + kRetryInterval;
        return false;
    }
    unsaved_.clear();
    if (saveFailed_) log::info("progress is saved again to ", path_.string());
    saveFailed_ = false;
    return true;
}

bool PreferenceStore::commitUnsaved() {
    Database& db = *db_;
    if (!db.exec("BEGIN IMMEDIATE")) {
        reportFailure("could not save to " + path_.string() + ": " + db.lastError());
        return false;
    }
    std::string error;
    for (const std::string& key : unsaved_) {
        if (writeRow(key)) continue;
        error = "could not save \"" + key + "\" to " + path_.string() + ": " +
                (rowsBeforeFault_ == 0 ? "the disk is full (a fault set by a test)"
                                       : db.lastError());
        break;
    }
    Lineage next;
    if (error.empty() && !(db.stampCommit(next) && db.exec("COMMIT")))
        error = "could not save to " + path_.string() + ": " + db.lastError();
    if (error.empty()) {
        db.lineage = next;
        return true;
    }
    db.exec("ROLLBACK");
    reportFailure(error);
    return false;
}

bool PreferenceStore::writeRow(const std::string& key) {
    if (rowsBeforeFault_ == 0) return false;
    if (rowsBeforeFault_ > 0) --rowsBeforeFault_;
    auto it = cache_.find(key);
    sqlite3_stmt* s = it == cache_.end() ? db_->remove.stmt : db_->upsert.stmt;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it == cache_.end()) return db_->run(s);
    const Value& value = it->second;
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
    return db_->run(s);
}

void PreferenceStore::reportFailure(const std::string& message) {
    if (!saveFailed_) log::error(message, "; progress could not be saved");
    saveFailed_ = true;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }

PreferenceStore::Batch::~Batch() {
    if (--store_.batchDepth_ == 0) store_.saveUnlessWaiting();
}

}  // namespace velkrin
