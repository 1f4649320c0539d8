/*
 * Looks clips up by name in a mixer, moves that mixer on and applies its pose to the object in the
 * same step. Play and cross-fade requests pass a name check that logs a miss; the queries ask the
 * mixer directly and stay quiet.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Object.h"
#include "platform/log/Log.h"

namespace velkrin {

AnimationState& ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip,
                                    const std::string& name) {
    // The name is read before the next line moves the clip away; with neither a name nor a clip
    // the key is empty.
    std::string key = name.empty() && clip ? clip->name() : name;
    return mixer_.add(key, std::move(clip));
}

bool ClipPlayer::known(const std::string& name) const {
    if (mixer_.find(name)) return true;
    log::warn("clip player on \"", object().name(), "\": no clip named \"", name, "\"");
    return false;
}

bool ClipPlayer::play(const std::string& name) {
    return known(name) && mixer_.play(name);
}

bool ClipPlayer::crossFade(const std::string& name, float fadeLength) {
    return known(name) && mixer_.crossFade(name, fadeLength);
}

bool ClipPlayer::isPlaying(const std::string& name) const {
    const AnimationState* s = mixer_.find(name);
    return s && s->playing;
}

void ClipPlayer::awake() {
    if (!playAutomatically.empty()) play(playAutomatically);
}

void ClipPlayer::advance(float dt) {
    mixer_.advance(dt);
    mixer_.apply(object());
}

}  // namespace velkrin
