#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace velkrin {

/// The per-device key-value store of the saved game: 32-bit integers, floats and strings
/// under exact, case-sensitive keys. Reads come from an in-memory cache; every write is
/// committed to the database file before it returns (or, inside a `Batch`, when the batch
/// ends), so a crash or a kill loses nothing that was written. Reading a key as another type
/// than it was written gives the default; a stored integer beyond 32 bits reads as the
/// nearest 32-bit value.
///
/// A write that cannot be saved (another program holds the file, the disk is full) stays in
/// memory as unsaved; every save commits all unsaved keys together with their newest values,
/// and never waits for a lock on the caller's thread. `retryWhenDue` tries again now and then.
class PreferenceStore {
public:
    /// Groups the writes of one event (a purchase, a reward, a kill's statistics) into one
    /// commit that lands whole or not at all. Batches nest; the outermost one commits when it
    /// ends.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    struct Opened {
        std::unique_ptr<PreferenceStore> store;  // null on failure
        std::string error;                       // why it failed
        std::filesystem::path movedAside;        // where a damaged file (or its copy) was put
    };
    /// Opens (or creates) the store in `file`. A damaged file, or another program's database,
    /// is moved aside under a dated name and a fresh store is opened in its place; a file
    /// with values it cannot read, or a write-ahead log that does not belong to it, is copied
    /// aside. Nothing is ever deleted.
    static Opened open(const std::filesystem::path& file);
    /// A store that lives in memory only (tests, and the engine before a file is opened).
    static std::unique_ptr<PreferenceStore> inMemory();

    /// Makes a last attempt (waiting briefly for a lock) to save what is unsaved.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    /// Each setter returns false when the value could not be saved now; it is still read back
    /// for the rest of the run and saved with the next save that succeeds. Inside a batch a
    /// setter returns true and the batch's end saves.
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    bool deleteKey(const std::string& key);

    /// True while writes are unsaved after a failure: the player is told, and a headless run
    /// that ends so fails. Clears once a retry saves them.
    bool saveFailed() const { return saveFailed_; }
    /// Tries at once, without waiting for a lock, to save every unsaved key; true when none
    /// is left unsaved.
    bool saveUnsaved();
    /// Called every frame: after a failure, retries the unsaved keys once a second.
    void retryWhenDue();
    /// Test hook: after `rows` more rows are written, every row fails as on a full disk;
    /// a negative count switches the fault off.
    void failRowsAfter(int rows) { rowsBeforeFault_ = rows; }

    size_t size() const { return cache_.size(); }
    const std::filesystem::path& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    using Clock = std::chrono::steady_clock;
    struct Database;
    PreferenceStore();
    bool write(const std::string& key, Value value);
    bool saveUnlessWaiting();
    bool commitUnsaved();
    bool writeRow(const std::string& key);
    void reportFailure(const std::string& message);
    template <class T>
    T read(const std::string& key, const T& defaultValue) const;

    std::filesystem::path path_;
    std::unique_ptr<Database> db_;
    std::unordered_map<std::string, Value> cache_;
    std::unordered_set<std::string> unsaved_;  // keys whose newest value (or deletion) is not in the file
    int batchDepth_ = 0;
    bool saveFailed_ = false;
    Clock::time_point retryAt_{};
    int rowsBeforeFault_ = -1;
};

}  // namespace velkrin
