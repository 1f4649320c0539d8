#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class NavAgent;

/// A dog in an intro: it eats, stops after `timestop` seconds and barks, lunges at the
/// camera 2.5 s later, bites 1 s into the lunge, and half a second after the bite the
/// fly-over hands over to play and the dog is gone.
class DogEating : public Behaviour {
public:
    static constexpr float kLungeAfterBark = 2.5f;
    static constexpr float kBiteAfterLunge = 1;
    static constexpr float kEndAfterLunge = 1.5f;

    Ref<AudioSource> Dog_eatingSound, Dog_Barking, Dog_Bite;
    float timestop = 1;
    Ref<NavAgent> agr;
    /// Where the dog lunges (the camera).
    Ref<Object> Target;
    Ref<Object> OtherDog;
    /// The intro's fly-over rig.
    Ref<Object> FlyingCAmera;

    void start() override;
    void stopsound();
    void Attackoncamera();
    void dogbite();
    void finalstep();

private:
    void play(const char* state);
};

}  // namespace velkrin
