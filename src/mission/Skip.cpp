/*
 * Destroys the listed objects and sets the listed sounds' volume to zero, passing over empty
 * references.
 */
#include "mission/Skip.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace velkrin {

void Skip::skip() {
    for (auto& o : DeleteGameobject)
        if (o) engine().destroy(o.get());
    for (auto& s : SkipSound)
        if (s) s->volume = 0;
}

}  // namespace velkrin
