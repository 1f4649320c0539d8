#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace velkrin {

/// The per-device key-value store of the saved game: 32-bit integers, floats and strings
/// under exact, case-sensitive keys. Reads come from an in-memory cache; every write is
/// committed to the database file before it returns (or, inside a `Batch`, when the batch
/// ends), so a crash or a kill loses nothing that was written. Reading a key as another type
/// than it was written gives the default; a stored integer beyond 32 bits reads as the
/// nearest 32-bit value.
class PreferenceStore {
public:
    /// Groups the writes of one event (a kill's statistics, a reward) into one commit that
    /// lands whole or not at all. Batches nest; the outermost one commits when it ends.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
        bool open_ = false;  // this batch began the transaction
    };

    struct Opened {
        std::unique_ptr<PreferenceStore> store;  // null on failure
        std::string error;                       // why it failed
        std::filesystem::path movedAside;        // where a damaged file was put, if any
    };
    /// Opens (or creates) the store in `file`. A damaged file is moved aside under a dated
    /// name and a fresh store is opened in its place; the damaged file is never deleted.
    static Opened open(const std::filesystem::path& file);
    /// A store that lives in memory only (tests, and the engine before a file is opened).
    static std::unique_ptr<PreferenceStore> inMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    /// Each setter returns false when the value could not be saved; the value is still read
    /// back for the rest of the run. The first failure is logged and `saveFailed` stays set.
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    bool deleteKey(const std::string& key);

    /// True once any write could not be saved: the player is told and a headless run fails.
    bool saveFailed() const { return saveFailed_; }
    size_t size() const { return cache_.size(); }
    const std::filesystem::path& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Database;
    PreferenceStore();
    bool write(const std::string& key, Value value);
    void reportFailure(const std::string& message);
    template <class T>
    T read(const std::string& key, const T& defaultValue) const;

    std::filesystem::path path_;
    std::unique_ptr<Database> db_;
    std::unordered_map<std::string, Value> cache_;
    int batchDepth_ = 0;
    bool saveFailed_ = false;
};

}  // namespace velkrin
