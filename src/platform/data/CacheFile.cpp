#include "platform/data/CacheFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace velkrin {

// Eight bytes a step, then the rest one by one: a music clip of megabytes hashes in a few
// milliseconds.
void Hash64::add(const void* data, size_t bytes) {
    constexpr uint64_t kPrime = 1099511628211ull;
    auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        value_ = (value_ ^ word) * kPrime;
    }
    for (; i < bytes; ++i) value_ = (value_ ^ p[i]) * kPrime;
}

CacheFile::CacheFile(const std::filesystem::path& folder, std::string_view kind,
                     uint32_t format, uint64_t key)
    : kind_(kind), format_(format), key_(key) {
    char name[64];
    std::snprintf(name, sizeof name, "%s-%016llx.bin", kind_.c_str(),
                  static_cast<unsigned long long>(key_));
    file_ = folder / name;
}

std::string CacheFile::header() const {
    PayloadWriter h;
    h.put("VELKRIN ", 8);
    h.put(kind_.data(), kind_.size());
    h.write(format_);
    h.write(key_);
    return h.bytes();
}

std::optional<std::string> CacheFile::read() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    std::ifstream in(file_, std::ios::binary);
    if (ec || !in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    const std::string head = header();
    uint64_t checksum = 0;
    bool whole = bytes.size() >= head.size() + sizeof checksum &&
                 bytes.compare(0, head.size(), head) == 0;
    if (whole) {
        std::memcpy(&checksum, bytes.data() + bytes.size() - sizeof checksum, sizeof checksum);
        bytes.resize(bytes.size() - sizeof checksum);
        bytes.erase(0, head.size());
        Hash64 h;
        h.add(bytes.data(), bytes.size());
        whole = h.value() == checksum;
    }
    if (!whole) {
        log::warn(kind_, ": the cached ", file_.string(), " is damaged; making it anew");
        return std::nullopt;
    }
    return bytes;
}

void CacheFile::write(std::string_view payload) const {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path partial = file_;
    partial += ".partial";
    Hash64 h;
    h.add(payload.data(), payload.size());
    const uint64_t checksum = h.value();
    const std::string head = header();
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        out.write(reinterpret_cast<const char*>(&checksum), sizeof checksum);
        written = static_cast<bool>(out);
    }
    if (written) std::filesystem::rename(partial, file_, ec);
    if (!written || ec) {
        log::warn(kind_, ": cannot keep ", file_.string(), ec ? ": " + ec.message() : "");
        std::filesystem::remove(partial, ec);
    }
}

bool PayloadReader::take(void* out, size_t bytes) {
    if (left() < bytes) return false;
    std::memcpy(out, bytes_.data() + at_, bytes);
    at_ += bytes;
    return true;
}

}  // namespace velkrin
