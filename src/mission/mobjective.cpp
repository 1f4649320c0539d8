/*
 * Finds the tagged object at the start; the delayed step then handles the level and the sound
 * independently, skipping either if missing.
 */
#include "mission/mobjective.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace velkrin {

void mobjective::start() {
    real_ = engine().findWithTag("real");
    invoke("Reveal", kRevealSeconds, [this] {
        if (Object* level = real_ ? real_->child(0) : nullptr) level->setActive(true);
        if (typing) typing->setEnabled(false);
    });
}

}  // namespace velkrin
