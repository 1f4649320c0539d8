#include "content/sound/SoundLibrary.h"

#include <chrono>
#include <future>
#include <vector>

#include "content/sound/SoundBuffer.h"
#include "platform/core/Log.h"

namespace velkrin::content {

const SoundLibrary& SoundLibrary::shared() {
    static const SoundLibrary library;
    return library;
}

/// Each set of recipes is made on a thread of its own: they share nothing (every noise has
/// its own seed), and together they are most of the game's start-up.
SoundLibrary::SoundLibrary() {
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::future<SoundLibrary>> sets;
    for (auto* addSet : {addMenuMusic, addMissionMusic, addAmbience, addWeaponSounds,
                         addSurfaceSounds, addCreatureSounds, addInterfaceSounds})
        sets.push_back(std::async(std::launch::async, [addSet] {
            SoundLibrary set{Empty{}};
            addSet(set);
            return set;
        }));
    for (auto& set : sets) clips_.merge(set.get().clips_);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    log::debug("sound: ", clips_.size(), " clips made in ", static_cast<int>(took.count()), " ms");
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
