#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace velkrin {

/// FNV-1a over 64-bit words: quick, and plenty to tell recipes and damaged bytes apart. The
/// bytes are taken as one stream, so adding them in any pieces gives the same value.
class Hash64 {
public:
    void add(const void* data, size_t bytes);
    template <class T>
    void add(const T& plain) {
        add(&plain, sizeof plain);
    }
    uint64_t value() const;

private:
    uint64_t value_ = 1469598103934665603ull;
    uint64_t word_ = 0;  // the bytes of a word not yet complete
    int wordBytes_ = 0;
};

/// Reads a kept payload straight into its final place (no copy of the whole file is held),
/// never past the payload's end, hashing as it goes; `finish` then says whether all of it
/// was read and its checksum agrees. Until then nothing read may be trusted.
class CacheReader {
public:
    CacheReader(std::ifstream in, uint64_t payloadBytes, std::string file, std::string kind);

    bool take(void* out, size_t bytes);
    template <class T>
    bool read(T& out) {
        return take(&out, sizeof out);
    }
    uint64_t left() const { return left_; }
    /// True when the whole payload was read and matches its checksum; else reports the
    /// file as damaged.
    bool finish();

private:
    std::ifstream in_;
    uint64_t left_;
    Hash64 hash_;
    bool failed_ = false;
    std::string file_, kind_;
};

class CacheWriter;

/// Work kept on disk between runs (a bake, synthesised sounds): one file per recipe, its
/// key (the recipe's hash) in the name and the header, a checksum of the payload at the
/// end. A file is used only when its format, its key and its checksum all agree and its
/// payload parses whole; a damaged, cut short or stale one is reported and ignored, and the
/// work is done anew.
///
/// `thing` names what the file holds among the others of its kind (a clip, a texture, a
/// level): writing it then removes the entries of the same thing made for other keys (an
/// older build, an older recipe) and the files of its kind from before things were named,
/// so the folder holds one entry per thing. Files of other kinds or things, and names that
/// are not cache entries, are never touched. Without a thing the file is kept beside the
/// others of its kind and replaces none.
class CacheFile {
public:
    /// `kind` names the file ("navmesh", "sounds") and tells formats apart with `format`.
    CacheFile(const std::filesystem::path& folder, std::string_view kind, uint32_t format,
              uint64_t key, std::string_view thing = {});

    const std::filesystem::path& path() const { return file_; }
    /// A reader of the payload, or null when there is no file or its header does not agree.
    std::unique_ptr<CacheReader> open() const;
    /// A writer of a new payload for this recipe.
    std::unique_ptr<CacheWriter> create() const;

private:
    friend class CacheWriter;
    std::string header() const;
    /// True for the name of an entry of this thing, this one included.
    bool sameThing(const std::string& name) const;
    /// Removes the entries of this thing made for other keys; failures are logged in one
    /// line and only cost disk space.
    void removeReplaced() const;

    std::filesystem::path file_;
    std::string kind_;
    std::string named_;  // the file name up to the key, when the entry names its thing
    uint32_t format_;
    uint64_t key_;
};

/// Writes a payload under a temporary name, hashing as it goes (nothing of it is held in
/// memory); `commit` adds the checksum and renames the file into place, so a reader never
/// sees half of one. Dropped without a commit, it leaves nothing behind.
class CacheWriter {
public:
    explicit CacheWriter(const CacheFile& entry);
    ~CacheWriter();
    CacheWriter(const CacheWriter&) = delete;
    CacheWriter& operator=(const CacheWriter&) = delete;

    void put(const void* data, size_t bytes);
    template <class T>
    void write(const T& plain) {
        put(&plain, sizeof plain);
    }
    /// A failure is logged and only costs the next run its work. Either way the entries
    /// this one replaces go, so that a full disk gets their room back.
    void commit();

private:
    CacheFile entry_;
    std::filesystem::path partial_;
    std::ofstream out_;
    Hash64 hash_;
    bool committed_ = false;
};

/// The key of recipes that are the program's own code (sounds, textures): the program file
/// stands for them, its path, size and time. Zero when it cannot be told (nothing is then
/// kept).
uint64_t programKey();

}  // namespace velkrin
