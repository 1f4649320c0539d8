/*
 * Builds the fortune wheel window and wires it to a FortuneWheelManager added to that window. A
 * single prize table yields the drawn sectors, their labels and the manager's Sectors list, so the
 * picture and the payout data keep the same order. The wheel's moving parts and sounds, the texts
 * and the two spin buttons are handed over through the manager's fields. Presses go to the
 * manager, and its balance callback comes back to refresh the menu's figures.
 */
#include <cmath>
#include <numbers>

#include "content/menu/MenuPanels.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/Theme.h"
#include "menu/MM_manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/FortuneWheelManager.h"

namespace velkrin::content {

namespace {

constexpr float kWheelSize = 430;
constexpr float kRadius = kWheelSize / 2;
constexpr int kFreeTurnHours = 4;  // one free spin every four hours

enum class Prize { Cash, Medals, Grenades, Armor, Jackpot };

// The weights in the table below add up to 760, so the jackpot's 10 is about 1.3 percent of the
// total and the 100 cash sector's 180 about 23.7 percent.
struct PrizeSector {
    Prize prize;
    int amount;
    int weight;
};

// Round the wheel from the first sector; the weights make the big prizes rare.
constexpr PrizeSector kPrizes[] = {
    {Prize::Cash, 100, 180},   {Prize::Medals, 2, 100},    {Prize::Cash, 250, 140},
    {Prize::Grenades, 1, 100}, {Prize::Cash, 500, 90},     {Prize::Armor, 1, 90},
    {Prize::Cash, 1000, 50},   {Prize::Jackpot, 5000, 10},
};

struct PrizeLook {
    Color color;
    const char* icon;
};

PrizeLook lookOf(Prize prize, size_t index) {
    // Odd sectors are darkened to 86 percent: the medals at index 1 get a red of 0.78 * 0.86,
    // about 0.67.
    float shade = index % 2 ? 0.86f : 1.0f;  // neighbours of one kind still part
    auto tint = [shade](Color c) { return Color{c.r * shade, c.g * shade, c.b * shade, 1}; };
    switch (prize) {
        case Prize::Cash:
            return {tint({0.26f, 0.55f, 0.24f, 1}), "cash"};
        case Prize::Medals:
            return {tint({0.78f, 0.6f, 0.16f, 1}), "medal"};
        case Prize::Grenades:
            return {tint({0.4f, 0.45f, 0.25f, 1}), "grenade"};
        case Prize::Armor:
            return {tint({0.24f, 0.44f, 0.7f, 1}), "armor"};
        case Prize::Jackpot:
            // The jackpot skips the tint, so its red is the same at whatever index it sits.
            return {{0.74f, 0.14f, 0.12f, 1}, "star"};
    }
    return {theme::kPanelLight, "cash"};
}

/// The balance a sector pays into: the jackpot is cash.
velkrin::Balance balanceOf(Prize prize) {
    switch (prize) {
        case Prize::Medals: return velkrin::Balance::Medals;
        case Prize::Grenades: return velkrin::Balance::Grenades;
        case Prize::Armor: return velkrin::Balance::Armor;
        case Prize::Cash:
        case Prize::Jackpot: break;
    }
    return velkrin::Balance::Cash;
}

/// A point at `radius` from the wheel's centre, `degrees` clockwise from twelve o'clock.
Vec2 onWheel(float degrees, float radius) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    // Y grows downward here, hence the minus: 0 degrees gives {0, -radius}, the top, and 90
    // degrees gives {radius, 0}, the right.
    return {radius * std::sin(r), -radius * std::cos(r)};
}

/// A pie slice of the wheel from `fromDegrees` clockwise over `spanDegrees`.
ui::Image* slice(UiFactory& ui, const std::string& name, Object* parent, float fromDegrees,
                 float spanDegrees, const Color& color) {
    ui::Image* image = ui.image(name, parent, Place::fill(), color, "circle");
    image->type = ui::ImageType::Filled;
    image->fillMethod = ui::FillMethod::Radial;
    // The fill is a share of the full circle: a 45 degree span gives 0.125.
    image->fillAmount = spanDegrees / 360;
    image->raycastTarget = false;
    // Positive z angles turn counter-clockwise, so the clockwise start is negated; the fill then
    // spreads from there.
    image->object().transform().setLocalEulerAngles({0, 0, -fromDegrees});
    return image;
}

/// The sectors, their labels and the pegs between them, on the turning "Circle".
void buildSectors(UiFactory& ui, Object* circle, FortuneWheelManager& wheel) {
    const int n = static_cast<int>(std::size(kPrizes));
    const float span = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const PrizeSector& p = kPrizes[i];
        PrizeLook look = lookOf(p.prize, static_cast<size_t>(i));
        // Sector i rests under the pointer when the wheel has turned its angle.
        float centre = static_cast<float>(FortuneWheelManager::sectorAngle(i, n));
        std::string id = std::to_string(i);
        // A slice starts half a span before its centre: with eight sectors of 45 degrees, a centre
        // of 90 covers 67.5 to 112.5.
        slice(ui, "Sector" + id, circle, centre - span / 2, span, look.color);
        Object* label = ui.node("Label" + id, circle,
                                Place::centre({120, 96}, onWheel(centre, kRadius * 0.64f)));
        // The label turns with its sector, top towards the rim, so it reads upright once that
        // sector is under the pointer.
        label->transform().setLocalEulerAngles({0, 0, -centre});
        ui::Text* value = ui.text("Value", label, Place::at({0.5f, 0}, {0, 0}, {120, 40}), "",
                                  TextStyle::of(p.prize == Prize::Jackpot ? 30 : 28, theme::kText,
                                                HorizontalAlign::Center, true)
                                      .outlined());
        ui.image("Icon", label, Place::at({0.5f, 1}, {0, -4}, {44, 44}), theme::kText, look.icon)
            ->raycastTarget = false;
        // Pushed in table order, so index i in the manager's list is the sector drawn as i; the
        // value text is still empty at this point.
        wheel.Sectors.push_back({value, p.amount, p.weight, balanceOf(p.prize)});
        // Pegs stand on the borders between sectors, half a span past the centre and 12 inside the
        // edge: at radius 203 of 215.
        Object* peg = &ui.image("Peg" + id, circle,
                                Place::centre({14, 14}, onWheel(centre + span / 2, kRadius - 12)),
                                theme::kText, "circle")
                           ->object();
        peg->getComponent<ui::Image>()->raycastTarget = false;
    }
}

AudioSource* sound(Object* owner, const char* clip, float volume) {
    auto* source = owner->addComponent<AudioSource>();
    source->clip = SoundLibrary::shared().get(clip);
    source->playOnAwake = false;
    source->volume = volume;
    return source;
}

/// The wheel: rim, turning sectors, hub, the win flash over the top sector and the pointer.
void buildWheel(MenuBuild& b, Object* content, FortuneWheelManager& wheel) {
    UiFactory& ui = b.ui;
    Object* holder =
        ui.node("Wheel", content, Place::at({0, 0.5f}, {10, 8}, {kWheelSize, kWheelSize}));
    // A negative inset makes the rim stand out 10 beyond the holder on each side, and being made
    // first it lies behind the sectors.
    ui.image("Rim", holder, Place::fill(-10), {0.2f, 0.16f, 0.1f, 1}, "circle")->raycastTarget =
        false;
    Object* circle = ui.node("Circle", holder, Place::fill());
    buildSectors(ui, circle, wheel);
    wheel.Circle = circle;
    float span = 360.0f / static_cast<float>(std::size(kPrizes));
    // The flash belongs to the holder, not to the turning circle, so it stays at the top: from
    // -22.5 degrees across 45.
    ui::Image* flash = slice(ui, "WinFlash", holder, -span / 2, span, {1, 1, 0.85f, 0.45f});
    wheel.WinFlash = &flash->object();
    ui.image("Hub", holder, Place::centre({74, 74}), {0.2f, 0.16f, 0.1f, 1}, "circle")
        ->raycastTarget = false;
    ui.image("HubCap", holder, Place::centre({46, 46}), theme::kAccent, "circle")->raycastTarget =
        false;
    // The pointer hangs from its top over the rim; each peg tips it back.
    Object* pointer = ui.node("Pointer", holder, Place::at({0.5f, 0}, {0, -26}, {56, 64}));
    ui::Image* arrow = ui.image("Arrow", pointer, Place::fill(), theme::kDanger, "arrow");
    arrow->raycastTarget = false;
    // The quarter turn is put on the arrow child, which leaves the pointer's own rotation free for
    // tipping.
    arrow->object().transform().setLocalEulerAngles({0, 0, -90});
    wheel.Pointer = pointer;
    wheel.PegClick = sound(pointer, "ui.peg", 0.6f);
    wheel.WinSound = sound(holder, "ui.win", 0.8f);
}

/// The balance, its change, the prize won, the two spin buttons and the free-turn timer.
void buildControls(MenuBuild& b, Object* content, FortuneWheelManager& wheel) {
    UiFactory& ui = b.ui;
    Object* side = ui.node("Controls", content, Place::at({1, 0.5f}, {-6, 0}, {250, 460}));
    wheel.CurrentCoinsText =
        buildBalance(b, side, "Coins", Place::at({0.5f, 0}, {0, 10}, {230, 60}), "cash").value;
    wheel.DeltaCoinsText =
        ui.text("DeltaCoins", side, Place::at({0.5f, 0}, {0, 76}, {230, 40}), "",
                TextStyle::of(30, theme::kAccent, HorizontalAlign::Center, true));
    wheel.WinText = ui.text("Won", side, Place::at({0.5f, 0}, {0, 140}, {250, 50}), "",
                            TextStyle::of(32, theme::kGood, HorizontalAlign::Center, true));
    Ref<FortuneWheelManager> ref(&wheel);
    // The callback keeps a Ref and tests it, so a press after the manager is gone does nothing.
    auto spin = [ref] {
        if (ref) ref->TurnWheelButtonClick();
    };
    // Both spin buttons take this place and run the same handler, so telling a free turn from a
    // paid one is left to the manager.
    Place buttonPlace = Place::at({0.5f, 1}, {0, -96}, {230, 72});
    wheel.FreeTurnButton =
        menuButton(b, "FreeTurn", side, buttonPlace, "FREE SPIN", spin, theme::kGood);
    std::string price = "SPIN  $";
    // The price is read once, at build time; a later change to TurnCost would not reach this
    // caption.
    price += std::to_string(wheel.TurnCost);
    wheel.PaidTurnButton =
        menuButton(b, "PaidTurn", side, buttonPlace, price, spin, theme::kAccent);
    Object* timer = ui.node("NextTurnTimer", side, Place::at({0.5f, 1}, {0, -14}, {230, 70}));
    ui.text("Caption", timer, Place::at({0.5f, 0}, {0, 0}, {230, 28}), "NEXT FREE SPIN",
            TextStyle::of(20, theme::kTextDim));
    wheel.NextFreeTurnTimerText =
        ui.text("Time", timer, Place::at({0.5f, 1}, {0, 0}, {230, 40}), "",
                TextStyle::of(30, theme::kText, HorizontalAlign::Center, true));
    wheel.NextTurnTimerWrapper = timer;
}

}  // namespace

Object* buildWheelPanel(MenuBuild& b) {
    Object* window = buildWindowFrame(b, "FortuneWheel", "FORTUNE WHEEL", {760, 600});
    auto* wheel = window->addComponent<FortuneWheelManager>();
    wheel->TimerMaxHours = kFreeTurnHours;
    wheel->TimerMaxSeconds = 0;
    Object* content = contentOf(window);
    buildWheel(b, content, *wheel);
    buildControls(b, content, *wheel);
    // A spin closed with the menu pays as the menu goes, so the menu may be gone already.
    Ref<MM_manager> manager(&b.manager);
    wheel->onBalanceChanged.push_back([manager] {
        if (manager) manager->ResetDoler();
    });
    return window;
}

}  // namespace velkrin::content
