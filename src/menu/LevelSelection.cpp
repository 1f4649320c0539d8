/*
 * Drives a screen where level buttons are relabelled page by page and vehicles are browsed and
 * bought. `portion_no` and `carmodel` are static, so the page and the vehicle outlast the screen
 * object, while ownership, coins and the unlocked level count live in the preference store. The
 * car buttons change `carmodel` first and then redraw stats, ownership and price plate from it. A
 * missing widget, or a sprite or stat list that is too short, just skips that part of the display.
 */
#include "menu/LevelSelection.h"

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/PrefKeys.h"

namespace velkrin {

int LevelSelection::portion_no = 0;
int LevelSelection::carmodel = 0;

namespace {
// Gives null for an index past the end, so callers can skip what a short list does not cover. A
// negative int cast to size_t becomes huge and ends up here too.
template <class T>
const T* entry(const std::vector<T>& list, size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}
void setSprite(const Ref<ui::Image>& image, const std::vector<ui::Sprite>& sprites, size_t i) {
    const ui::Sprite* s = entry(sprites, i);
    if (ui::Image* img = image.get(); img && s) img->sprite = *s;
}
void setStat(const Ref<ui::Slider>& slider, const std::vector<int>& stats, size_t i) {
    const int* v = entry(stats, i);
    if (ui::Slider* s = slider.get(); s && v) s->setValueWithoutNotify(float(*v));
}
void setShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.get()) obj->setActive(shown);
}
Routine pause(float seconds) {
    co_await wait(seconds);
}
}  // namespace

// Levels count from 1 and a page holds as many as there are labels: with 10 labels, button 3 on
// page 2 is 3 + 2 * 10 + 1 = 24.
int LevelSelection::levelOnButton(size_t button) const {
    return static_cast<int>(button) + portion_no * static_cast<int>(Text_levelno.size()) + 1;
}

bool LevelSelection::owned(int vehicle) {
    return engine().prefs().getInt(keys::isCarBuyed(vehicle)) == 1;
}

void LevelSelection::start() {
    startRoutine("Settle", pause(0.5f));
    PreferenceStore& prefs = engine().prefs();
    // Written before the read below, so a first run has level 1 open.
    if (!prefs.hasKey(keys::kTotalUnlockLevels)) prefs.setInt(keys::kTotalUnlockLevels, 1);
    total_level_unlock = prefs.getInt(keys::kTotalUnlockLevels);
    for (size_t j = 0; j < Text_levelno.size(); ++j) {
        int level = levelOnButton(j);
        // With 3 levels unlocked, levels 1 to 3 are open and level 4 shows its lock.
        bool open = level - 1 < total_level_unlock;
        if (ui::Text* label = Text_levelno[j].get()) {
            label->text = std::to_string(level);
            label->object().setActive(open);
        }
        if (j < lock_.size()) setShown(lock_[j], !open);
    }
    // Vehicle 0 is given to the player at every start. This has to come before the ownership check
    // below, which reads the same key.
    prefs.setInt(keys::isCarBuyed(0), 1);
    showOwnership(owned(carmodel));
    setSprite(car_price_img, car_price_sprite, static_cast<size_t>(carmodel));
    showCoins();
    showCarStats();
    showPriceText();
}

void LevelSelection::update() {
    auto* input = engine().service<InputService>();
    if (!input || !input->state().getButtonDown("Device Back")) return;
    if (onBack)
        onBack();
    else
        engine().quit();
}

void LevelSelection::relabel() {
    // Each page moves the slider by a tenth, so the last page, 10, puts it at 1.0.
    if (ui::Slider* s = level_slider.get()) s->setValueWithoutNotify(float(portion_no) * 0.1f);
    for (size_t j = 0; j < Text_levelno.size(); ++j) {
        int level = levelOnButton(j);
        if (ui::Text* label = Text_levelno[j].get()) label->text = std::to_string(level);
        if (j < lock_.size()) setShown(lock_[j], total_level_unlock <= level - 1);
    }
}

void LevelSelection::Btn_Next_level() {
    if (portion_no < kLastPage) ++portion_no;
    relabel();
}

void LevelSelection::Btn_Back_level() {
    if (portion_no > 0) --portion_no;
    relabel();
}

// Reads `is_car_buyed` rather than the store, so that flag must be current first. A vehicle that
// is not owned and has no price entry gets an empty text.
void LevelSelection::showPriceText() {
    ui::Text* text = car_price_text.get();
    const int* price = entry(car_price, static_cast<size_t>(carmodel));
    if (text) text->text = is_car_buyed ? "OWNED" : price ? std::to_string(*price) + " COINS" : "";
}

void LevelSelection::showCarStats() {
    size_t car = static_cast<size_t>(carmodel);
    setSprite(car_name_img, car_name_sprite, car);
    if (const std::string* name = entry(car_names, car); name && car_name_text)
        car_name_text->text = *name;
    setStat(sliderPower, power, car);
    setStat(sliderspeed, speed, car);
    setStat(sliderdefence, defence, car);
}

// Sets the flag before anything else because the price text depends on it. The play button takes
// sprite 0 for an owned vehicle and 1 otherwise; the buy button has them the other way round.
void LevelSelection::showOwnership(bool isOwned) {
    is_car_buyed = isOwned;
    setSprite(btn_play_car, btn_play_car_img, isOwned ? 0 : 1);
    setSprite(btn_buy_car, btn_buy_car_img, isOwned ? 1 : 0);
    setShown(locks, !isOwned);
    showPriceText();
}

void LevelSelection::Btn_car_next() {
    int count = static_cast<int>(Cars.size());
    if (count == 0) return;
    // Wraps at the end: with 5 cars, index 4 goes on to 0.
    carmodel = carmodel + 1 >= count ? 0 : carmodel + 1;
    showCarStats();
    bool isOwned = owned(carmodel);
    showOwnership(isOwned);
    setSprite(car_price_img, car_price_sprite,
              isOwned ? kOwnedPricePlate : static_cast<size_t>(carmodel));
}

void LevelSelection::Btn_car_back() {
    int count = static_cast<int>(Cars.size());
    if (count == 0) return;
    // Wraps at the start: with 5 cars, index 0 goes back to 4.
    carmodel = carmodel <= 0 ? count - 1 : carmodel - 1;
    showCarStats();
    setSprite(car_price_img, car_price_sprite, static_cast<size_t>(carmodel));
    bool isOwned = owned(carmodel);
    showOwnership(isOwned);
    if (isOwned) setSprite(car_price_img, car_price_sprite, carmodel == 0 ? 0 : kOwnedPricePlate);
}

void LevelSelection::showCoins() {
    if (ui::Text* t = Total_coins.get())
        t->text = std::to_string(engine().prefs().getInt(keys::kTotalCoin));
}

// Acts on the vehicle now shown, and takes no coins if it is already owned or has no price. The
// new balance is stored first, then the display changes, then the ownership that later browsing
// reads is stored.
void LevelSelection::Btn_buy() {
    showCoins();
    if (is_car_buyed) return;
    PreferenceStore& prefs = engine().prefs();
    const int* price = entry(car_price, static_cast<size_t>(carmodel));
    int coins = prefs.getInt(keys::kTotalCoin);
    if (!price || *price >= coins) {
        startRoutine("NotEnoughCoins", pause(1.0f));
        return;
    }
    prefs.setInt(keys::kTotalCoin, coins - *price);
    showCoins();
    setSprite(car_price_img, car_price_sprite, kOwnedPricePlate);
    showOwnership(true);
    prefs.setInt(keys::isCarBuyed(carmodel), 1);
}

void LevelSelection::soundonoff() {
    auto* audio = engine().service<AudioService>();
    ui::Toggle* toggle = toggle_sound.get();
    // Switching on sets full volume, whatever the volume was before.
    if (audio && toggle) audio->setMasterVolume(toggle->isOn() ? 1.0f : 0.0f);
}

}  // namespace velkrin
