#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/sound/SoundBuffer.h"
#include "platform/data/CacheFile.h"
#include "platform/log/Log.h"

namespace velkrin::content {

namespace {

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

SoundLibrary::SoundLibrary() {
    const auto began = std::chrono::steady_clock::now();
    const uint64_t key = cacheFolder().empty() ? 0 : programKey();
    const char* how = "lengths read back";
    if (!lengthsOnly()) {
        how = makeWithSamples(key) ? "read back" : "made";
    } else {
        std::optional<CacheFile> lengths;
        if (key) lengths.emplace(cacheFolder(), "sound-lengths", kCacheFormat, key, "all");
        std::unique_ptr<CacheReader> kept = lengths ? lengths->open() : nullptr;
        if (!kept || !readBackLengths(*kept, clips_)) {
            makeWithSamples(key);
            dropSamples();
            if (lengths) saveLengths(*lengths->create());
            how = "made without samples";
        }
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    log::debug("sound: ", clips_.size(), " clips ", how, " in ", static_cast<int>(took.count()),
               " ms");
}

/// The kept set when it reads back whole (true), else a new one, kept for the next run.
bool SoundLibrary::makeWithSamples(uint64_t key) {
    std::optional<CacheFile> cache;
    if (key) cache.emplace(cacheFolder(), "sounds", kCacheFormat, key, "all");
    std::unique_ptr<CacheReader> kept = cache ? cache->open() : nullptr;
    if (kept && readBack(*kept, clips_)) return true;
    synthesise();
    if (cache) save(*cache->create());
    return false;
}

/// The sets of recipes are made on a few threads: they share nothing (every noise has its own
/// seed), and together they are most of the game's start-up. Each set holds its working
/// buffers while it is made, so only a few are made at once, which bounds the memory a
/// first start needs.
void SoundLibrary::synthesise() {
    using AddSet = void (*)(SoundLibrary&);
    static constexpr std::array<AddSet, 11> kSets{
        addMenuMusic,       addMissionMusic,  addAmbience,       addLevelAmbience,
        addWeaponSounds,    addSurfaceSounds, addCreatureSounds, addActorVoices,
        addInterfaceSounds, addThreatSounds,  addObjectiveSounds};
    constexpr unsigned kMostAtOnce = 3;
    std::vector<SoundLibrary> made;
    made.reserve(kSets.size());
    for (size_t i = 0; i < kSets.size(); ++i) made.push_back(SoundLibrary(Empty{}));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < kSets.size(); i = next++) kSets[i](made[i]);
    };
    unsigned helpers = std::min(kMostAtOnce, std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    clips_.clear();
    for (SoundLibrary& set : made) clips_.merge(set.clips_);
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

void SoundLibrary::dropSamples() {
    for (auto& [name, clip] : clips_)
        clip =
            std::make_shared<AudioClip>(name, clip->channels(), clip->sampleRate(), clip->frames());
}

ClipRef SoundLibrary::madeApart(const std::string& name, uint64_t settings, float seconds,
                                const std::function<SoundBuffer()>& make) {
    if (lengthsOnly())
        return std::make_shared<AudioClip>(name, 1, SoundBuffer::kRate,
                                           SoundBuffer::framesFor(seconds));
    const uint64_t program = cacheFolder().empty() ? 0 : programKey();
    std::optional<CacheFile> cache;
    if (program) {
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
    ClipRef clip = make().toClip(name);
    if (cache) {
        std::unique_ptr<CacheWriter> out = cache->create();
        putClip(*out, *clip);
        out->commit();
    }
    return clip;
}

ClipRef SoundLibrary::get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    log::warn("sound: no clip named \"", name, "\"");
    return nullptr;
}

void SoundLibrary::add(std::string name, const SoundBuffer& buffer) {
    auto clip = buffer.toClip(name);
    clips_[std::move(name)] = std::move(clip);
}

}  // namespace velkrin::content
