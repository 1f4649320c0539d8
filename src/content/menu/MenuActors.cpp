/*
 * Creates the menu's cast under one level object and ends by wiring it into a single `MenuS`. Each
 * actor is built, placed, given an `Animator` and filled with states before its animator is handed
 * on. The sound sources hang on the dog, zombie or car they belong to, so those objects have to
 * exist first. Nothing here starts a sound or picks an animation; that is left to `MenuS`, which
 * is returned to the caller.
 */
#include "content/menu/MenuActors.h"

#include "content/art/ActorClips.h"
#include "content/art/ArtKit.h"
#include "content/art/Dog.h"
#include "content/art/DogClips.h"
#include "content/art/Humanoid.h"
#include "content/sound/SoundLibrary.h"
#include "menu/MenuS.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace velkrin::content {

using art::addPart;
using art::ArtKit;

namespace {
// Position and yaw are relative to the parent. The yaw is in degrees about the vertical axis, with
// pitch and roll reset to zero.
void place(Object* o, const Vec3& at, float yaw) {
    o->transform().setLocalPosition(at);
    o->transform().setLocalRotation(math::fromEuler({0, yaw, 0}));
}

/// A parked car whose node sits at its centre, so the punch rocks it in place.
Object* buildCar(Engine& e, ArtKit& kit, Object* level) {
    Object* car = e.createObject("Car", level);
    place(car, {-1.6f, 0, 6.5f}, 15);
    const Color paint{0.55f, 0.12f, 0.1f};
    // The cabin's lower edge (1.45 - 0.325 = 1.125) sits just under the body's top (0.72 + 0.425 =
    // 1.145), so no gap shows between them.
    addPart(e, car, "CarBody", kit.mesh("rounded"), kit.material("metal"), {0, 0.72f, 0},
            {1.9f, 0.85f, 4.3f}, paint);
    addPart(e, car, "CarCabin", kit.mesh("rounded"), kit.material("metal"), {0, 1.45f, -0.3f},
            {1.75f, 0.65f, 2.1f}, {paint.r * 0.7f, paint.g * 0.7f, paint.b * 0.7f});
    addPart(e, car, "Windscreen", kit.mesh("box"), kit.material("glass"), {0, 1.45f, 0.78f},
            {1.6f, 0.55f, 0.05f}, Color::white(), {-25, 0, 0});
    // The 90 degree roll lays each cylinder on its side, so its axis runs across the car. The
    // centre height of 0.34 is half the 0.68 diameter, which rests the wheel on the ground.
    for (float side : {-0.95f, 0.95f})
        for (float end : {-1.35f, 1.35f})
            addPart(e, car, "Wheel", kit.mesh("cylinder"), kit.material("plain"),
                    {side, 0.34f, end}, {0.68f, 0.28f, 0.68f}, {0.08f, 0.08f, 0.08f},
                    {0, 0, 90});
    return car;
}

Animator& animate(Object* actor) { return *actor->addComponent<Animator>(); }

// Each source gets a child object of its own, so it moves with the actor and one actor can carry
// several. With `playOnAwake` off it stays silent until something plays it.
AudioSource* source(Engine& e, Object* at, const char* name, const char* clip, bool loop) {
    auto* s = e.createObject(name, at)->addComponent<AudioSource>();
    s->clip = SoundLibrary::shared().get(clip);
    s->loop = loop;
    s->playOnAwake = false;
    s->spatialBlend = 0.6f;
    s->minDistance = 3;
    return s;
}
}  // namespace

MenuS& buildMenuActors(Engine& e, ArtKit& kit, Object* level) {
    Object* car = buildCar(e, kit, level);
    Object* attacker = art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(3), "ZombieMain",
                                          level);
    place(attacker, {-0.5f, 0, 4.8f}, -32);  // on the view's side of the car
    Animator& main = animate(attacker);
    art::addActorStates(main, true);

    Object* wounded = art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(6),
                                         "ZombieHurt", level);
    place(wounded, {4.6f, 0, 2.2f}, -120);
    Animator& hurt = animate(wounded);
    art::addActorStates(hurt, true);

    Object* dog1 = art::buildDog(e, kit, {0.32f, 0.24f, 0.16f}, "Dog1", level);
    place(dog1, {3.4f, 0, 6.4f}, -150);
    Object* dog2 = art::buildDog(e, kit, {0.18f, 0.17f, 0.16f}, "Dog2", level);
    place(dog2, {4.3f, 0, 5.2f}, -100);
    Animator& d1 = animate(dog1);
    Animator& d2 = animate(dog2);
    art::addDogStates(d1);
    art::addDogStates(d2);

    // One `MenuS` drives the whole cast, so a new actor needs its animator or source assigned here
    // as well.
    auto* menuS = e.createObject("MenuS", level)->addComponent<MenuS>();
    menuS->D_animtor1 = &d1;
    menuS->D_animtor2 = &d2;
    menuS->Zombie_hurt = &hurt;
    menuS->Zombie_Main = &main;
    menuS->Car = car;
    // Both dog sounds come from the first dog; the second has only its animator. The bark is the
    // one looping clip, so it goes on until it is stopped, while the others end by themselves.
    menuS->AS_DogIdle = source(e, dog1, "DogIdle", "dog.growl", false);
    menuS->AS_DogBarking = source(e, dog1, "DogBarking", "dog.bark", true);
    menuS->AS_ZombieAttack_1 = source(e, attacker, "ZombieAttack1", "zombie.attack", false);
    menuS->AS_ZombieAttack_2 = source(e, attacker, "ZombieAttack2", "zombie.groan.1", false);
    menuS->AS_ZombieScream = source(e, attacker, "ZombieScream", "zombie.scream", false);
    menuS->AS_Hitoncar = source(e, car, "HitOnCar", "car.hit", false);
    return *menuS;
}

}  // namespace velkrin::content
