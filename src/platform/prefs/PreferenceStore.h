#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace velkrin {

/// The per-device key-value store of the saved game: 32-bit integers, floats and strings
/// under exact, case-sensitive keys. Reads come from an in-memory cache; every write is
/// committed to the database file before it returns, so a crash or a kill loses nothing
/// that was written. Reading a key as another type than it was written gives the default.
class PreferenceStore {
public:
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
    /// Each setter returns false (and logs) when the value could not be saved; the value is
    /// still read back for the rest of the run.
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    bool deleteKey(const std::string& key);

    size_t size() const { return cache_.size(); }
    const std::filesystem::path& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Database;
    PreferenceStore();
    bool write(const std::string& key, Value value);
    template <class T>
    T read(const std::string& key, const T& defaultValue) const;

    std::filesystem::path path_;
    std::unique_ptr<Database> db_;
    std::unordered_map<std::string, Value> cache_;
};

}  // namespace velkrin
