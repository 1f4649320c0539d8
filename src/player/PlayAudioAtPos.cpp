/*
 * Borrows an emitter from the object pool, sets it up for one clip and starts it, with null as the
 * answer when a needed part is absent or sound is off.
 */
#include "player/PlayAudioAtPos.h"

#include "platform/audio/AudioSource.h"
#include "player/TempAudioTimer.h"
#include "player/VornObjectPool.h"
#include "state/PlayerPref.h"

namespace velkrin {

AudioSource* PlayAudioAtPos::PlayClipAt(ClipRef clip, const Vec3& pos, float vol, float blend,
                                        float pitch, float minDist, float maxDist) {
    VornObjectPool* pool = VornObjectPool::instance();
    if (!pool || !clip || !PlayerPref::IsSoundOn) return nullptr;
    Object* emitter = pool->SpawnPooledObj(0, pos, Quat(1, 0, 0, 0));
    auto* source = emitter ? emitter->getComponent<AudioSource>() : nullptr;
    if (!source) return nullptr;
    // Emitters are reused, so the settings are written anew for each clip; otherwise one would
    // keep the volume or range of its last sound.
    source->clip = clip;
    source->spatialBlend = blend;
    source->minDistance = minDist;
    source->maxDistance = maxDist;
    source->volume = vol;
    source->pitch = pitch;
    source->play();
    if (auto* timer = emitter->getComponent<TempAudioTimer>()) timer->StartTimer();
    return source;
}

}  // namespace velkrin
