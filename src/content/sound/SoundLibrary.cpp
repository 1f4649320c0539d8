#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "content/sound/SoundBuffer.h"
#include "platform/data/CacheFile.h"
#include "platform/log/Log.h"

namespace velkrin::content {

namespace {

// All three kinds of cache file take this number, so raise it when the layout written by putHead,
// putClip or saveLengths changes.
constexpr uint32_t kCacheFormat = 2;  // 2: 16-bit samples

std::filesystem::path& cacheFolder() {
    static std::filesystem::path folder;
    return folder;
}

bool& lengthsOnly() {
    static bool only = false;
    return only;
}

/// A clip's name (length, bytes), channels and sample rate, as both kept files begin it.
void putHead(CacheWriter& out, const std::string& name, const AudioClip& clip) {
    out.write(static_cast<uint32_t>(name.size()));
    out.put(name.data(), name.size());
    out.write(static_cast<int32_t>(clip.channels()));
    out.write(static_cast<int32_t>(clip.sampleRate()));
}

// False on a short or implausible head. The name's length is held against the bytes left before
// the resize, so a damaged count cannot ask for a huge string.
bool takeHead(CacheReader& in, std::string& name, int32_t& channels, int32_t& rate) {
    uint32_t nameLength = 0;
    if (!in.read(nameLength) || nameLength > in.left()) return false;
    name.resize(nameLength);
    return in.take(name.data(), nameLength) && in.read(channels) && in.read(rate) &&
           (channels == 1 || channels == 2) && rate > 0;
}

// A whole clip: its head, the sample count, the samples.
void putClip(CacheWriter& out, const AudioClip& clip) {
    putHead(out, clip.name(), clip);
    out.write(static_cast<uint64_t>(clip.samples().size()));
    out.put(clip.samples().data(), clip.samples().size() * sizeof(int16_t));
}

ClipRef takeClip(CacheReader& in) {
    int32_t channels = 0, rate = 0;
    uint64_t samples = 0;
    std::string name;
    // takeHead comes first, as the remainder needs a channel count that is not zero. A stereo clip
    // of 7 samples is refused, since 7 % 2 is 1. The bytes left are divided, not the count
    // multiplied, so a huge count cannot overflow past the check.
    if (!takeHead(in, name, channels, rate) || !in.read(samples) ||
        samples % static_cast<uint64_t>(channels) != 0 || samples > in.left() / sizeof(int16_t))
        return nullptr;
    std::vector<int16_t> pcm(samples);
    if (!in.take(pcm.data(), samples * sizeof(int16_t))) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(pcm));
}

}  // namespace

void SoundLibrary::keepIn(std::filesystem::path folder) {
    cacheFolder() = std::move(folder);
}

const SoundLibrary& SoundLibrary::shared() {
    static const SoundLibrary library;
    return library;
}

void SoundLibrary::withoutSamples(bool only) {
    lengthsOnly() = only;
}

namespace {

using AddSet = void (*)(SoundLibrary&);
// The menu's sounds first, then the missions': a first scene waits mostly for its own.
constexpr std::array<AddSet, 11> kSets{
    addInterfaceSounds, addMenuMusic,     addActorVoices,    addMissionMusic,
    addWeaponSounds,    addSurfaceSounds, addCreatureSounds, addObjectiveSounds,
    addAmbience,        addLevelAmbience, addThreatSounds};
// Each set holds its working buffers while it is made, so only a few are made at once, which
// bounds the memory a first start needs.
constexpr unsigned kMostAtOnce = 3;

/// A worker making sounds nobody waits for yet gives way to the game's own threads.
void giveWay() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

/// The set being made. The sets share nothing (every noise has its own seed), so workers make
/// them apart; one asking for a clip not made yet makes the next set itself rather than only
/// wait.
struct SoundLibrary::Making {
    std::filesystem::path folder;  // where the whole set is kept
    uint64_t key = 0;              // of the kept file; 0: not kept
    bool lengthsOnly = false;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    std::mutex mutex;
    std::condition_variable madeOne;
    size_t next = 0, made = 0;  // sets begun, sets done
    std::atomic<bool> whole{false};
    std::vector<std::thread> workers;
};

SoundLibrary::SoundLibrary(Empty) {}

SoundLibrary::SoundLibrary() : making_(std::make_unique<Making>()) {
    making_->folder = cacheFolder();
    making_->key = cacheFolder().empty() ? 0 : programKey();
    making_->lengthsOnly = lengthsOnly();
    if (readBackKept()) {
        making_->whole = true;
        return;
    }
    unsigned workers = std::min(kMostAtOnce, std::max(1u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < workers; ++t) making_->workers.emplace_back([this] { work(); });
}

SoundLibrary::~SoundLibrary() {
    if (!making_) return;
    {
        std::lock_guard lock(making_->mutex);
        making_->next = kSets.size();  // a set begun is finished, none is begun after
    }
    for (std::thread& t : making_->workers) t.join();
}

CacheFile SoundLibrary::keptFile() const {
    return making_->lengthsOnly
               ? CacheFile(making_->folder, "sound-lengths", kCacheFormat, making_->key, "all")
               : CacheFile(making_->folder, "sounds", kCacheFormat, making_->key, "all");
}

/// The set (or its lengths, headless) this build kept, when it reads back whole.
bool SoundLibrary::readBackKept() {
    if (!making_->key) return false;
    const auto began = std::chrono::steady_clock::now();
    std::unique_ptr<CacheReader> kept = keptFile().open();
    if (!kept) return false;
    if (!(making_->lengthsOnly ? readBackLengths(*kept, clips_) : readBack(*kept, clips_)))
        return false;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    log::debug("sound: ", clips_.size(), " clips ", making_->lengthsOnly ? "lengths " : "",
               "read back in ", static_cast<int>(took.count()), " ms");
    return true;
}

void SoundLibrary::work() const {
    giveWay();
    for (;;) {
        size_t set = 0;
        {
            std::lock_guard lock(making_->mutex);
            if (making_->next >= kSets.size()) return;
            set = making_->next++;
        }
        makeSet(set);
    }
}

/// Makes one set of recipes (headless, only their lengths) and hands its clips out; the last
/// set done keeps the whole.
void SoundLibrary::makeSet(size_t set) const {
    SoundLibrary made{Empty{}};
    {
        SoundBuffer::LengthsOnly lengths(making_->lengthsOnly);
        kSets[set](made);
    }
    Making& m = *making_;
    std::unique_lock lock(m.mutex);
    clips_.merge(made.clips_);
    if (++m.made == kSets.size()) {
        if (m.key) {
            std::unique_ptr<CacheWriter> out = keptFile().create();
            m.lengthsOnly ? saveLengths(*out) : save(*out);
        }
        m.whole = true;
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - m.began;
        log::debug("sound: ", clips_.size(), " clips made", m.lengthsOnly ? " without samples" : "",
                   " in ", static_cast<int>(took.count()), " ms");
    }
    lock.unlock();
    m.madeOne.notify_all();
}

void SoundLibrary::await(const std::function<bool()>& ready) const {
    if (!making_ || making_->whole) return;
    Making& m = *making_;
    std::unique_lock lock(m.mutex);
    while (!m.whole && !ready()) {
        if (m.next < kSets.size()) {
            size_t set = m.next++;
            lock.unlock();
            makeSet(set);
            lock.lock();
        } else {
            m.madeOne.wait(lock);
        }
    }
}

// Per clip: its name (length, bytes), channels, sample rate, sample count, the samples.
void SoundLibrary::save(CacheWriter& out) const {
    out.write(static_cast<uint32_t>(clips_.size()));
    for (const auto& [name, clip] : clips_) putClip(out, *clip);
    out.commit();
}

bool SoundLibrary::readBack(CacheReader& in, Clips& out) {
    uint32_t count = 0;
    bool ok = in.read(count);
    for (uint32_t i = 0; ok && i < count; ++i) {
        ClipRef clip = takeClip(in);
        ok = clip != nullptr;
        if (ok) out[clip->name()] = std::move(clip);
    }
    if (in.finish() && ok) return true;
    out.clear();
    return false;
}

// Per clip: its name (length, bytes), channels, sample rate, frame count.
void SoundLibrary::saveLengths(CacheWriter& out) const {
    out.write(static_cast<uint32_t>(clips_.size()));
    for (const auto& [name, clip] : clips_) {
        putHead(out, name, *clip);
        out.write(static_cast<int64_t>(clip->frames()));
    }
    out.commit();
}

bool SoundLibrary::readBackLengths(CacheReader& in, Clips& out) {
    uint32_t count = 0;
    bool ok = in.read(count);
    for (uint32_t i = 0; ok && i < count; ++i) {
        int32_t channels = 0, rate = 0;
        int64_t frames = 0;
        std::string name;
        ok = takeHead(in, name, channels, rate) && in.read(frames) && frames >= 0;
        if (ok) out[name] = std::make_shared<AudioClip>(name, channels, rate, frames);
    }
    if (in.finish() && ok) return true;
    out.clear();
    return false;
}

ClipRef SoundLibrary::madeApart(const std::string& name, uint64_t settings, float seconds,
                                const std::function<SoundBuffer()>& make) {
    // The length comes from `seconds` alone and `make` is not run, so `seconds` must match what
    // the recipe would give.
    if (lengthsOnly())
        return std::make_shared<AudioClip>(name, 1, SoundBuffer::kRate,
                                           SoundBuffer::framesFor(seconds));
    const uint64_t program = cacheFolder().empty() ? 0 : programKey();
    std::optional<CacheFile> cache;
    if (program) {
        // `seconds` and the recipe's own inputs are not hashed here, so a caller whose values vary
        // must put them in `settings`, as reloadSound does with the kind and length.
        Hash64 key;
        key.add(program);
        key.add(name.data(), name.size());
        key.add(settings);
        cache.emplace(cacheFolder(), "sound", kCacheFormat, key.value(), name);
    }
    if (std::unique_ptr<CacheReader> kept = cache ? cache->open() : nullptr) {
        ClipRef clip = takeClip(*kept);
        if (kept->finish() && clip && clip->name() == name) return clip;
    }
    // Nothing is remembered here: each call reads or makes the clip again, so a caller that needs
    // it often keeps it, as reloadSound does.
    ClipRef clip = make().toClip(name);
    if (cache) {
        std::unique_ptr<CacheWriter> out = cache->create();
        putClip(*out, *clip);
        out->commit();
    }
    return clip;
}

ClipRef SoundLibrary::get(std::string_view name) const {
    await([&] { return clips_.contains(name); });
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    log::warn("sound: no clip named \"", name, "\"");
    return nullptr;
}

const SoundLibrary::Clips& SoundLibrary::clips() const {
    await([] { return false; });
    return clips_;
}

void SoundLibrary::add(std::string name, const SoundBuffer& buffer) {
    // Made before `name` is moved from on the next line. A name already in the map gets the new
    // clip.
    auto clip = buffer.toClip(name);
    clips_[std::move(name)] = std::move(clip);
}

}  // namespace velkrin::content
