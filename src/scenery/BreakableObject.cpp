/*
 * Counts damage against a prop's hit points and, when they run out, emits the splinters, plays the
 * sound and hides the prop in the same call. A routine then polls until the particles are gone and
 * destroys the object.
 */
#include "scenery/BreakableObject.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/Pickup.h"
#include "state/PlayerPref.h"

namespace velkrin {

void BreakableObject::start() {
    if (!breakParticles) breakParticles = object().getComponentInChildren<ParticleSystem>(true);
}

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // Hit points go on falling after the break, so `broken` is what stops later hits from starting
    // a second burst and routine.
    if (hitPoints > 0 || broken) return;
    broken = true;
    if (ParticleSystem* splinters = breakParticles.get())
        splinters->emit(static_cast<int>(std::lround(splinters->emissionRate)));
    if (auto* sound = object().getComponent<AudioSource>(); sound && PlayerPref::IsSoundOn) {
        float scale = engine().time().timeScale;
        // Pitch follows the game's time scale: at 0.5 it is drawn from 0.475 to 0.5.
        sound->pitch = engine().random().range(0.95f * scale, scale);
        sound->play();
    }
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    // The object itself outlives its mesh and box, because this routine still has to watch its
    // particles.
    startRoutine("DetectBroken", DetectBroken());
}

Routine BreakableObject::DetectBroken() {
    while (true) {
        co_await wait(0.1);
        Pickup::FreePooledObjects(object());
        ParticleSystem* splinters = breakParticles.get();
        if (splinters && splinters->particleCount() == 0) {
            engine().destroy(&object());
            co_return;
        }
    }
}

}  // namespace velkrin
