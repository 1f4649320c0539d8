#include "content/sound/SoundLibrary.h"

#include <chrono>

#include "content/sound/SoundBuffer.h"
#include "platform/core/Log.h"

namespace velkrin::content {

const SoundLibrary& SoundLibrary::shared() {
    static const SoundLibrary library;
    return library;
}

SoundLibrary::SoundLibrary() {
    const auto began = std::chrono::steady_clock::now();
    addWeaponSounds(*this);
    addSurfaceSounds(*this);
    addCreatureSounds(*this);
    addInterfaceSounds(*this);
    addMusic(*this);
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
