#include "mission/mobjective.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace velkrin {

void mobjective::start() {
    real_ = engine().findWithTag("real");
    mUI_ = engine().findWithTag("mUI");
    invoke("Reveal", kRevealSeconds, [this] {
        if (Object* level = real_ ? real_->child(0) : nullptr) level->setActive(true);
        if (Object* strip = mUI_ ? mUI_->child(15) : nullptr) strip->setActive(false);
        if (typing) typing->setEnabled(false);
    });
}

}  // namespace velkrin
