/*
 * Spawns the particle object for rain or snow and keeps it above the player's camera. The emitter
 * is set up once when the weather is added; after that the follow component moves it in each late
 * update, and other kinds of weather create nothing.
 */
#include "content/art/WeatherEffects.h"

#include "content/art/ArtKit.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace velkrin::art {

void FollowView::lateUpdate() {
    // The lookup is repeated while the reference is empty, so a camera that appears later is still
    // picked up.
    if (!view_) view_ = engine().find("Main Camera");
    if (Object* view = view_.get())
        transform().setPosition(view->transform().position() + Vec3(0, height, 0));
}

bool fallsAsParticles(const std::string& weather) { return weather == "rain" || weather == "snow"; }

void addWeather(Object& parent, ArtKit& kit, const std::string& weather) {
    if (!fallsAsParticles(weather)) return;
    Object* o = parent.engine().createObject("Weather", &parent);
    o->addComponent<FollowView>();
    // Drops and flakes start anywhere in a ball around the view and fall under gravity.
    auto* ps = o->addComponent<ParticleSystem>();
    ps->coneAngle = 180;
    ps->shapeRadius = 14;
    if (weather == "rain") {
        ps->material = kit.material("rain");
        // Rate times mean lifetime gives the drops alive: 450 x 1.2 = 540, under the cap of 600.
        ps->emissionRate = 450;
        ps->lifetime = {1.0f, 1.4f};
        ps->speed = {0, 0.3f};
        ps->gravity = 1.2f;
        ps->size = {0.07f, 0.12f};
        ps->colorAtStart = {0.8f, 0.85f, 0.95f, 0.85f};
        ps->colorAtEnd = {0.8f, 0.85f, 0.95f, 0.5f};
        ps->maxParticles = 600;
    } else {
        ps->material = kit.material("snow");
        // Slow flakes live longer, so a lower rate suffices: 140 x 6 = 840 alive, under 900.
        ps->emissionRate = 140;
        ps->lifetime = {5, 7};
        ps->speed = {0.2f, 0.6f};
        ps->gravity = 0.03f;
        ps->drag = 0.4f;
        ps->size = {0.1f, 0.18f};
        ps->colorAtStart = {1, 1, 1, 0.9f};
        ps->colorAtEnd = {1, 1, 1, 0.5f};
        ps->maxParticles = 900;
    }
}

}  // namespace velkrin::art
