#pragma once
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velkrin {

/// FNV-1a over 64-bit words: quick, and plenty to tell recipes and damaged bytes apart.
class Hash64 {
public:
    void add(const void* data, size_t bytes);
    template <class T>
    void add(const T& plain) {
        add(&plain, sizeof plain);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 1469598103934665603ull;
};

/// Work kept on disk between runs (a bake, synthesised sounds): one file per recipe, its
/// key (the recipe's hash) in the name and the header, a checksum of the payload at the
/// end. A file is used only when its format, its key and its checksum all agree; a damaged,
/// cut short or stale one is reported and ignored, and the work is done anew.
class CacheFile {
public:
    /// `kind` names the file ("navmesh", "sounds") and tells formats apart with `format`.
    CacheFile(const std::filesystem::path& folder, std::string_view kind, uint32_t format,
              uint64_t key);

    const std::filesystem::path& path() const { return file_; }
    /// The payload, or nothing when there is no file or it cannot be trusted.
    std::optional<std::string> read() const;
    /// Keeps the payload, written whole under a temporary name and then renamed; a failure
    /// is logged and only costs the next run its work.
    void write(std::string_view payload) const;

private:
    std::string header() const;

    std::filesystem::path file_;
    std::string kind_;
    uint32_t format_;
    uint64_t key_;
};

/// Reads plain values and byte runs from a payload, never past its end.
class PayloadReader {
public:
    explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}
    template <class T>
    bool read(T& out) {
        return take(&out, sizeof out);
    }
    bool take(void* out, size_t bytes);
    size_t left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

/// Builds a payload.
class PayloadWriter {
public:
    template <class T>
    void write(const T& plain) {
        put(&plain, sizeof plain);
    }
    void put(const void* data, size_t bytes) {
        bytes_.append(static_cast<const char*>(data), bytes);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace velkrin
