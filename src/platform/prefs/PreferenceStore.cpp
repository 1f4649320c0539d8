#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace velkrin {
namespace fs = std::filesystem;

namespace {
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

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
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) return {};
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
    ~Database() {
        sqlite3_finalize(upsert.stmt);
        sqlite3_finalize(remove.stmt);
        upsert.stmt = remove.stmt = nullptr;
        sqlite3_close(handle);
    }
    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
};

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

namespace {
/// Opens the database and loads every row; returns an SQLite code (SQLITE_OK on success).
int openAndLoad(const fs::path& file, sqlite3*& handle,
                std::unordered_map<std::string, std::variant<int, float, std::string>>& cache) {
    int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(handle, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
        "NULL, value) WITHOUT ROWID;";
    rc = sqlite3_exec(handle, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    Statement check;
    rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return rc;
    if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0))) != "ok")
        return SQLITE_CORRUPT;
    Statement all;
    rc = sqlite3_prepare_v2(handle, "SELECT key, kind, value FROM prefs", -1, &all.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0)),
                        sqlite3_column_bytes(all.stmt, 0));
        switch (sqlite3_column_int(all.stmt, 1)) {
            case kInt: cache[key] = sqlite3_column_int(all.stmt, 2); break;
            case kFloat:
                cache[key] = static_cast<float>(sqlite3_column_double(all.stmt, 2));
                break;
            default: {
                const unsigned char* text = sqlite3_column_text(all.stmt, 2);
                cache[key] = std::string(text ? reinterpret_cast<const char*>(text) : "",
                                         sqlite3_column_bytes(all.stmt, 2));
            }
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
}  // namespace

PreferenceStore::Opened PreferenceStore::open(const fs::path& file) {
    Opened result;
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
    store->path_ = file;
    for (int attempt = 0; attempt < 2; ++attempt) {
        store->db_ = std::make_unique<Database>();
        store->cache_.clear();
        int rc = openAndLoad(file, store->db_->handle, store->cache_);
        if (rc == SQLITE_OK) break;
        std::string why = store->db_->lastError();
        store->db_.reset();
        if (attempt == 1 || !isDamage(rc) || !fs::exists(file)) {
            result.error = "cannot open the saved game " + file.string() + ": " + why;
            return result;
        }
        std::error_code ec;
        result.movedAside = moveAside(file, ec);
        if (ec) {
            result.error = "the saved game " + file.string() +
                           " is damaged and cannot be moved aside: " + ec.message();
            return result;
        }
        log::warn("the saved game ", file.string(), " is damaged (", why, "); it was kept as ",
                  result.movedAside.string(), " and a new one was started");
    }
    sqlite3* h = store->db_->handle;
    sqlite3_prepare_v2(h,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) "
                       "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &store->db_->upsert.stmt, nullptr);
    sqlite3_prepare_v2(h, "DELETE FROM prefs WHERE key = ?1", -1, &store->db_->remove.stmt,
                       nullptr);
    result.store = std::move(store);
    return result;
}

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
    cache_[key] = value;
    if (!db_) return true;
    sqlite3_stmt* s = db_->upsert.stmt;
    sqlite3_reset(s);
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
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) {
        log::error("could not save \"", key, "\" to ", path_.string(), ": ", db_->lastError());
        return false;
    }
    return true;
}

bool PreferenceStore::deleteKey(const std::string& key) {
    if (cache_.erase(key) == 0 || !db_) return true;
    sqlite3_stmt* s = db_->remove.stmt;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) {
        log::error("could not delete \"", key, "\" from ", path_.string(), ": ",
                   db_->lastError());
        return false;
    }
    return true;
}

}  // namespace velkrin
