#pragma once
// Kept files (the caches of textures, sounds and navmesh tiles) with the fuzzer's bytes as
// their payload and a checksum that agrees, so that a reader parses the bytes as a whole
// payload instead of turning the file down as damaged.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/CacheFile.h"

namespace velkrin::fuzz {

/// A file of this process's own in the temporary folder, removed when the process ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("velkrin-fuzz-" + name + "-" + std::to_string(getpid()))) {}
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Writes `head`, then `payload` and its checksum, to `file`.
inline void writeKept(const std::filesystem::path& file, std::string_view head,
                      std::string_view payload) {
    Hash64 sum;
    sum.add(payload.data(), payload.size());
    const uint64_t checksum = sum.value();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    out.write(reinterpret_cast<const char*>(&checksum), sizeof checksum);
}

/// A reader of `payload`, as a kept file's reader is once its header agrees.
inline std::unique_ptr<CacheReader> keptPayload(std::string_view payload) {
    static const ScratchFile file("payload");
    writeKept(file.path(), {}, payload);
    std::ifstream in(file.path(), std::ios::binary);
    return std::make_unique<CacheReader>(std::move(in), payload.size(), file.path().string(),
                                         "fuzz");
}

}  // namespace velkrin::fuzz
