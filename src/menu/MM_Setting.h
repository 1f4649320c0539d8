#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
class AudioSource;
class MenuS;
namespace ui {
class Slider;
class Toggle;
}  // namespace ui

/// The menu's settings: four switches (sound effects, music, low quality, auto-shoot) and
/// the look sensitivity. At start it applies the saved choices; every change is saved at
/// once and mirrored in `PlayerPref`, where the missions read it. The menu's own effect
/// sources and music are switched here.
class MM_Setting : public Behaviour {
public:
    /// Each switch has a child "Background", shown exactly while it is off.
    Ref<ui::Toggle> sound, music, quality, auto_shoot;
    Ref<ui::Slider> sensitivity;
    /// The menu's background music.
    Ref<AudioSource> bbmusic;
    /// The parent of the menu's sound-effect sources.
    Ref<Object> OBSound;
    /// `OBSound` and every active object below it, collected at start.
    std::vector<Ref<Object>> ObSound_no;
    /// The backdrop's actors, whose sources the sound switch turns up and down.
    Ref<MenuS> backdrop;

    /// The burning barrel's source, which plays at this volume while the sound is on.
    static constexpr float kFireVolume = 0.1f;

    void start() override;
    /// First-run defaults, then every saved choice applied to the switches and the game.
    void defaultsetting();
    void Sound(bool value);
    void Music(bool value);
    void Quality(bool value);
    void Auto_shoot(bool value);
    void ValueChangeCheck();

private:
    void collectSounds(Object& o);
    void setEffectVolumes(bool on);
};

}  // namespace velkrin
