/*
 * Connects the settings widgets to the saved preferences and to the menu's own sounds. At start it
 * gathers the sound objects, attaches the handlers and only then applies the saved choices, so a
 * switch that those choices flip already runs its handler. After that each switch handler updates
 * the background, saves the value and, where the menu itself is affected, applies it.
 */
#include "menu/MM_Setting.h"

#include "menu/MenuS.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/GameSettings.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
/// A switch's "Background" is its off look.
void showBackground(const Ref<ui::Toggle>& toggle, bool shown) {
    if (ui::Toggle* t = toggle.get())
        if (Object* background = t->object().find("Background")) background->setActive(shown);
}
template <class Handler>
void listen(const Ref<ui::Toggle>& toggle, MM_Setting* self, Handler handler) {
    // The handler is called on `self`, which must therefore still exist whenever the toggle
    // changes.
    if (ui::Toggle* t = toggle.get())
        t->onValueChanged.push_back([self, handler](bool on) { (self->*handler)(on); });
}
/// Sets a switch to a saved choice; its handler runs when that changes it.
void setSwitch(const Ref<ui::Toggle>& toggle, bool on) {
    if (ui::Toggle* t = toggle.get()) t->setIsOn(on);
    if (on) showBackground(toggle, false);
}
}  // namespace

void MM_Setting::start() {
    // Emptied so that collecting again does not list a source twice.
    ObSound_no.clear();
    if (Object* parent = OBSound.get()) collectSounds(*parent);
    listen(sound, this, &MM_Setting::Sound);
    listen(music, this, &MM_Setting::Music);
    listen(quality, this, &MM_Setting::Quality);
    listen(auto_shoot, this, &MM_Setting::Auto_shoot);
    if (ui::Slider* s = sensitivity.get())
        s->onValueChanged.push_back([this](float) { ValueChangeCheck(); });
    defaultsetting();
}

// Goes depth first, parent before children. An inactive child is left out with its whole subtree,
// even if objects inside it are active themselves; the root is taken without that check.
void MM_Setting::collectSounds(Object& o) {
    ObSound_no.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        if (Object* c = o.child(i); c->activeSelf()) collectSounds(*c);
}

// First-run defaults are written before `load` reads the choices. Volumes, music and quality are
// also applied directly here, because a switch that already has the saved value runs no handler.
void MM_Setting::defaultsetting() {
    PreferenceStore& prefs = engine().prefs();
    gamesettings::writeFirstRunDefaults(prefs);
    gamesettings::Choices saved = gamesettings::load(prefs);
    gamesettings::loadIntoPlayerPref(prefs);
    setSwitch(sound, saved.sound);
    setEffectVolumes(saved.sound);
    setSwitch(music, saved.music);
    if (AudioSource* m = bbmusic.get()) {
        // The switch's handler may have started the music already, hence the check before playing.
        if (saved.music && !m->isPlaying())
            m->play();
        else if (!saved.music)
            m->stop();
    }
    setSwitch(auto_shoot, saved.autoShoot);
    setSwitch(quality, saved.lowQuality);
    gamesettings::applyQuality(engine(), saved.lowQuality);
    // Uses the value that `loadIntoPlayerPref` brings in, so that call has to come first.
    if (ui::Slider* s = sensitivity.get()) s->setValue(PlayerPref::Sensitivity);
}

void MM_Setting::setEffectVolumes(bool on) {
    if (MenuS* actors = backdrop.get()) on ? actors->soundon() : actors->soundoff();
    for (const Ref<Object>& ref : ObSound_no) {
        Object* o = ref.get();
        AudioSource* source = o ? o->getComponent<AudioSource>() : nullptr;
        // The collected list also holds plain parent objects that carry no source.
        if (!source) continue;
        // Off gives 0 throughout; on gives 1, except 0.1 for the object named "Fire".
        source->volume = !on ? 0.0f : o->name() == "Fire" ? kFireVolume : 1.0f;
    }
}

void MM_Setting::Sound(bool value) {
    showBackground(sound, !value);
    gamesettings::setSound(engine().prefs(), value);
    setEffectVolumes(value);
}

void MM_Setting::Music(bool value) {
    showBackground(music, !value);
    gamesettings::setMusic(engine().prefs(), value);
    AudioSource* m = bbmusic.get();
    if (!m) return;
    if (value) {
        if (!m->isPlaying()) m->play();
        m->unPause();
    } else {
        m->pause();  // it goes on from here when switched on again
    }
}

// The switch is on for low quality, so `value` is passed along without being inverted.
void MM_Setting::Quality(bool value) {
    showBackground(quality, !value);
    gamesettings::setLowQuality(engine().prefs(), value);
    gamesettings::applyQuality(engine(), value);
}

void MM_Setting::Auto_shoot(bool value) {
    showBackground(auto_shoot, !value);
    gamesettings::setAutoShoot(engine().prefs(), value);
}

void MM_Setting::ValueChangeCheck() {
    if (ui::Slider* s = sensitivity.get())
        gamesettings::setSensitivity(engine().prefs(), s->value());
}

}  // namespace velkrin
