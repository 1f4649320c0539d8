/*
 * Keeps computed payloads on disk as a header, the payload and a checksum. CacheFile turns folder,
 * kind, thing and key into one path and header; create gives a writer that fills a partial file
 * and renames it on commit, and open gives a reader once the header agrees. Writer and reader hash
 * the payload alike, so data read counts only after finish has compared the sums. All puts come
 * before commit and all takes before finish.
 */
#include "platform/data/CacheFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/log/Log.h"

namespace velkrin {

namespace {

constexpr uint64_t kPrime = 1099511628211ull;
constexpr size_t kKeyDigits = 16;
constexpr std::string_view kEnding = ".bin";
constexpr size_t kLongestThing = 96;

/// The thing as a plain piece of a file name: no separators, no spaces, not too long.
std::string fileNamePiece(std::string_view thing) {
    // Things that differ only beyond the limit or in replaced characters give the same piece and
    // count as one thing.
    std::string piece(thing.substr(0, kLongestThing));
    for (char& c : piece)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            c = '_';
    return piece;
}

/// True when `name` is `start`, a key and the ending.
bool entryNamed(const std::string& name, const std::string& start) {
    // With the start "sound.rifle-" a name must have 12 + 16 + 4 = 32 characters. The length test
    // also keeps the digit loop inside the name.
    if (name.size() != start.size() + kKeyDigits + kEnding.size() || !name.starts_with(start) ||
        !name.ends_with(kEnding))
        return false;
    for (size_t i = start.size(); i < start.size() + kKeyDigits; ++i)
        if (std::string_view("0123456789abcdef").find(name[i]) == std::string_view::npos)
            return false;
    return true;
}

}  // namespace

// Whole words straight from the bytes, a few milliseconds for a music clip of megabytes;
// a word split between two pieces is gathered first.
void Hash64::add(const void* data, size_t bytes) {
    auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i < bytes && wordBytes_ > 0; ++i) {
        // wordBytes_ is 0 to 7 between calls, so the shift stays below 64. Adding 5 bytes and then
        // 6 completes a word with the first 3 and leaves 3 waiting.
        word_ |= static_cast<uint64_t>(p[i]) << (8 * wordBytes_);
        if (++wordBytes_ == 8) {
            value_ = (value_ ^ word_) * kPrime;
            word_ = 0;
            wordBytes_ = 0;
        }
    }
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b) word |= static_cast<uint64_t>(p[i + b]) << (8 * b);
        value_ = (value_ ^ word) * kPrime;
    }
    for (; i < bytes; ++i) word_ |= static_cast<uint64_t>(p[i]) << (8 * wordBytes_++);
}

uint64_t Hash64::value() const {
    // A waiting tail is folded in without changing the state, so more can be added later. Its
    // length goes into the top byte, free as at most 7 bytes wait, so three zero bytes and four
    // give different values.
    return wordBytes_ > 0 ? (value_ ^ word_ ^ (static_cast<uint64_t>(wordBytes_) << 56)) * kPrime
                          : value_;
}

// Kinds hold no dot, so the first dot of a name ends its kind: "sound.reload.rifle-<key>"
// is never taken for an entry of another kind or of another thing.
CacheFile::CacheFile(const std::filesystem::path& folder, std::string_view kind, uint32_t format,
                     uint64_t key, std::string_view thing)
    : kind_(kind), format_(format), key_(key) {
    if (!thing.empty()) named_ = kind_ + "." + fileNamePiece(thing) + "-";
    char digits[kKeyDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(key_));
    // Kind "sound", thing "rifle shot" and key 255 give sound.rifle_shot-00000000000000ff.bin;
    // without a thing it is sound-00000000000000ff.bin.
    file_ = folder / ((named_.empty() ? kind_ + "-" : named_) + digits + std::string(kEnding));
}

bool CacheFile::sameThing(const std::string& name) const {
    return !named_.empty() && (entryNamed(name, named_) || entryNamed(name, kind_ + "-"));
}

void CacheFile::removeReplaced() const {
    if (named_.empty()) return;
    namespace fs = std::filesystem;
    int failed = 0;
    std::string firstFailure;
    std::error_code ec;  // a folder that cannot be listed holds nothing to replace
    for (fs::directory_iterator it(file_.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path& entry = it->path();
        if (entry == file_ || !sameThing(entry.filename().string())) continue;
        std::error_code removing;
        // remove gives false without an error when the file is already gone; that is no failure.
        if (!fs::remove(entry, removing) && removing && failed++ == 0)
            firstFailure = entry.filename().string() + ": " + removing.message();
    }
    if (failed > 0)
        log::warn(kind_, ": cannot remove ", failed, " replaced cache file(s) in ",
                  file_.parent_path().string(), " (", firstFailure, ")");
}

std::string CacheFile::header() const {
    std::string h = "VELKRIN " + kind_;
    h.append(reinterpret_cast<const char*>(&format_), sizeof format_);
    h.append(reinterpret_cast<const char*>(&key_), sizeof key_);
    return h;
}

std::unique_ptr<CacheReader> CacheFile::open() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    std::ifstream in(file_, std::ios::binary);
    if (ec || !in) return nullptr;
    const std::string head = header();
    std::string found(head.size(), '\0');
    // The size test keeps the subtraction below from wrapping. For kind "sound" the header takes 8
    // + 5 + 4 + 8 = 25 bytes, so a file of 133 bytes leaves a payload of 100.
    if (size < head.size() + sizeof(uint64_t) ||
        !in.read(found.data(), static_cast<std::streamsize>(found.size())) || found != head) {
        log::warn(kind_, ": the cached ", file_.string(), " is damaged; making it anew");
        return nullptr;
    }
    return std::make_unique<CacheReader>(std::move(in), size - head.size() - sizeof(uint64_t),
                                         file_.string(), kind_);
}

std::unique_ptr<CacheWriter> CacheFile::create() const {
    return std::make_unique<CacheWriter>(*this);
}

CacheWriter::CacheWriter(const CacheFile& entry) : entry_(entry) {
    std::error_code ec;
    std::filesystem::create_directories(entry_.file_.parent_path(), ec);
    partial_ = entry_.file_;
    partial_ += ".partial";
    out_.open(partial_, std::ios::binary | std::ios::trunc);
    const std::string header = entry_.header();
    out_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

CacheWriter::~CacheWriter() {
    if (committed_) return;
    out_.close();
    std::error_code ec;
    std::filesystem::remove(partial_, ec);
}

void CacheWriter::put(const void* data, size_t bytes) {
    hash_.add(data, bytes);
    // A write error stays in the stream until commit tests it.
    out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
}

void CacheWriter::commit() {
    const uint64_t checksum = hash_.value();
    out_.write(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    // Closing flushes the last bytes and may fail, so the stream is tested only afterwards.
    out_.close();
    std::error_code ec;
    if (out_) std::filesystem::rename(partial_, entry_.file_, ec);
    if (!out_ || ec)  // the destructor removes the partial file
        log::warn(entry_.kind_, ": cannot keep ", entry_.file_.string(),
                  ec ? ": " + ec.message() : "");
    else
        committed_ = true;
    // This spares file_ itself, so an earlier entry with the same key survives a failed commit.
    entry_.removeReplaced();
}

CacheReader::CacheReader(std::ifstream in, uint64_t payloadBytes, std::string file,
                         std::string kind)
    : in_(std::move(in)), left_(payloadBytes), file_(std::move(file)), kind_(std::move(kind)) {}

bool CacheReader::take(void* out, size_t bytes) {
    // A request beyond the payload is refused before it can reach the checksum, and one failure
    // makes all later takes and finish fail.
    if (failed_ || bytes > left_ ||
        !in_.read(static_cast<char*>(out), static_cast<std::streamsize>(bytes))) {
        failed_ = true;
        return false;
    }
    hash_.add(out, bytes);
    left_ -= bytes;
    return true;
}

bool CacheReader::finish() {
    uint64_t checksum = 0;
    // Bytes left over count as damage too. The stored checksum is read from the stream here, so
    // finish works once.
    bool whole = !failed_ && left_ == 0 &&
                 in_.read(reinterpret_cast<char*>(&checksum), sizeof checksum) &&
                 checksum == hash_.value();
    if (!whole) log::warn(kind_, ": the cached ", file_, " is damaged; making it anew");
    return whole;
}

uint64_t programKey() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // On Linux this link leads to the running program's file; a failure from here on gives 0.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return 0;
    const auto size = fs::file_size(program, ec);
    if (ec) return 0;
    const auto written = fs::last_write_time(program, ec).time_since_epoch().count();
    if (ec) return 0;
    Hash64 h;
    h.add(program.string().data(), program.string().size());
    h.add(size);
    h.add(written);
    return h.value();
}

}  // namespace velkrin
