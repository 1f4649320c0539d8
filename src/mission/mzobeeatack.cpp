/*
 * Runs a preview attack as two steps queued together, the second handing the view to the main
 * camera.
 */
#include "mission/mzobeeatack.h"

#include "mission/TimedSwap.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace velkrin {

void mzobeeatack::start() {
    invoke("Scream", kScream, [this] { scream(); });
    invoke("HandOver", kHandOver, [this] { handOver(); });
}

void mzobeeatack::scream() {
    // Queued at 3 s, the removal falls at 5 s, just after the hand-over at 4.9 s.
    if (preview) engine().destroy(preview.get(), kPreviewStays);
    if (boyscreamVoice) boyscreamVoice->setEnabled(true);
}

void mzobeeatack::handOver() {
    if (Object* main = engine().find("Main Camera"))
        if (auto* camera = main->getComponent<Camera>()) camera->setEnabled(true);
    setShown(reallevel, true);
}

}  // namespace velkrin
