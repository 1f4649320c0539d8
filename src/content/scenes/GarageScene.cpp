/*
 * Lays out the garage screen on one canvas: a page of level tiles on the left and the vehicle
 * panel on the right. The `LevelSelection` component is created first, because the widgets are
 * handed to it as they are made and the paging, browsing and buying buttons call its methods.
 * Vehicle data is copied from a fixed table into lists of the component that share one index. The
 * labels and sliders start empty or at zero here, and leaving goes back to the menu scene.
 */
#include "content/scenes/GarageScene.h"

#include "content/scenes/Scenes.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "menu/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {
// Two rows of five tiles. A third row would start at y = 30 + 2 * 130 = 290 and run into the page
// slider at y = 300.
constexpr int kLevelsPerPage = 10;

// The three ratings are shown on sliders that run from 0 to 100, so they have to stay in that
// range.
struct Vehicle {
    const char* name;
    int price, power, speed, defence;
};
// The order here is the order of the component's vehicle lists; the first vehicle costs nothing.
constexpr Vehicle kVehicles[] = {
    {"PICKUP", 0, 40, 55, 45},   {"JEEP", 500, 55, 60, 55},   {"VAN", 900, 50, 45, 75},
    {"TRUCK", 1500, 80, 40, 85}, {"BUGGY", 2200, 60, 90, 40}, {"ARMORED", 3500, 95, 50, 100},
};

}  // namespace

void buildGarageScene(SceneBuild& build) {
    Engine& engine = build.engine();
    UiFactory ui(engine);
    Object* camera = engine.createObject("Main Camera");
    camera->setTag("MainCamera");
    Object* root = ui.canvas("GarageCanvas");
    ui.image("Background", root, Place::fill(), {0.05f, 0.06f, 0.05f, 1});
    auto* screen = root->addComponent<LevelSelection>();
    // Does the same as the "Back" button below, for a caller that goes back through the component.
    screen->onBack = [&engine] { engine.scenes().load(kMenuScene); };
    ui.text("Title", root, Place::at({0.5f, 0}, {0, 20}, {700, 56}), "GARAGE",
            TextStyle::of(42, theme::kAccent, HorizontalAlign::Center, true));
    ui::Button* back = ui.button(
        "Back", root, Place::at({0, 0}, {18, 16}, {150, 60}), "BACK",
        [&engine] { engine.scenes().load(kMenuScene); }, theme::kButton, "arrow");
    UiFactory::turnIcon(*back);  // the arrow points back

    // Pages of numbered levels.
    Object* levels =
        &ui.panel("Levels", root, Place::at({0, 0}, {40, 110}, {560, 560}), theme::kPanel)
             ->object();
    for (int j = 0; j < kLevelsPerPage; ++j) {
        // Column is j % 5 and row is j / 5. Tile j = 7 lands in column 2, row 1, at x = 30 + 2 *
        // 102 = 234 and y = 30 + 130 = 160. The step of 102 by 130 leaves gaps of 12 and 20
        // between tiles of 90 by 110.
        Place place = Place::at({0, 0}, {30 + (j % 5) * 102.0f, 30 + (j / 5) * 130.0f}, {90, 110});
        ui::Button* tile =
            ui.button("Level" + std::to_string(j + 1), levels, place, "", nullptr, theme::kButton);
        tile->interactable = false;  // the page shows how far the player has come
        Object* button = &tile->object();
        // The number label and the lock of a tile are added in the same pass, so one index finds
        // both.
        screen->Text_levelno.push_back(
            ui.text("Number", button, Place::fill(), "",
                    TextStyle::of(40, theme::kText, HorizontalAlign::Center, true)));
        Object* lock =
            &ui.image("Lock", button, Place::centre({56, 56}), theme::kTextDim, "lock")->object();
        screen->lock_.push_back(lock);
    }
    // Runs from 0 to 1 and only displays the position among the pages; the two buttons below do
    // the paging.
    ui::Slider* pageSlider =
        ui.slider("Page", levels, Place::at({0.5f, 0}, {0, 300}, {440, 16}), 0, 1, 0);
    pageSlider->interactable = false;
    screen->level_slider = pageSlider;
    ui.button(
        "PreviousPage", levels, Place::at({0, 1}, {30, -30}, {200, 64}), "< PAGE",
        [screen] { screen->Btn_Back_level(); }, theme::kPanelLight);
    ui.button(
        "NextPage", levels, Place::at({1, 1}, {-30, -30}, {200, 64}), "PAGE >",
        [screen] { screen->Btn_Next_level(); }, theme::kPanelLight);

    // The garage.
    Object* garage =
        &ui.panel("Garage", root, Place::at({1, 0}, {-40, 110}, {600, 560}), theme::kPanel)
             ->object();
    Object* cars = ui.node("Cars", garage, Place::fill());
    // Each pass adds one entry to every list, so index i means the same vehicle throughout. A new
    // per-vehicle list must be filled here too, or the indices drift apart.
    for (const Vehicle& v : kVehicles) {
        screen->Cars.push_back(ui.node(v.name, cars, Place::fill()));
        screen->car_price.push_back(v.price);
        screen->power.push_back(v.power);
        screen->speed.push_back(v.speed);
        screen->defence.push_back(v.defence);
        screen->car_names.push_back(v.name);
        screen->car_name_sprite.push_back(ui.sprite("rounded"));
        screen->car_price_sprite.push_back(ui.sprite("cash"));
    }
    // Has to come after the loop: with six vehicles the price sprites take indices 0 to 5 and the
    // check mark sits at 6, one past the last vehicle.
    screen->car_price_sprite.push_back(ui.sprite("check"));  // the plate of an owned vehicle
    ui::Image* plate = ui.image("Name", garage, Place::at({0.5f, 0}, {0, 30}, {360, 96}),
                                theme::kPanelLight, "rounded");
    // Slicing keeps the rounded corners undistorted while the sprite stretches to the wide plate,
    // which also needs the aspect lock off.
    plate->type = ui::ImageType::Sliced;
    plate->preserveAspect = false;
    screen->car_name_img = plate;
    screen->car_name_text = ui.text("Text", &plate->object(), Place::fill(), "",
                                    TextStyle::of(46, theme::kText, HorizontalAlign::Center, true));
    screen->car_price_img = ui.image("Price", garage, Place::at({0.5f, 0}, {-130, 146}, {52, 52}),
                                     theme::kAccent, "cash");
    screen->car_price_text =
        ui.text("PriceText", garage, Place::at({0.5f, 0}, {20, 146}, {220, 52}), "",
                TextStyle::of(28, theme::kAccent, HorizontalAlign::Left, true));
    const char* stats[] = {"Power", "Speed", "Defence"};
    // Holds the addresses of the component's slider fields, in the same order as `stats`, so that
    // the loop can fill them by index.
    Ref<ui::Slider>* statSliders[] = {&screen->sliderPower, &screen->sliderspeed,
                                      &screen->sliderdefence};
    for (int i = 0; i < 3; ++i) {
        ui.text(std::string(stats[i]) + "Label", garage,
                Place::at({0, 0}, {40, 240 + i * 50.0f}, {160, 36}), stats[i],
                TextStyle::of(24, theme::kTextDim, HorizontalAlign::Left, false));
        // Placed 10 lower than its label so that their middles line up: for i = 0 the label spans
        // 240 to 276 and the slider 250 to 266, both centred on 258.
        ui::Slider* s = ui.slider(stats[i], garage,
                                  Place::at({0, 0}, {200, 250 + i * 50.0f}, {340, 16}), 0, 100, 0);
        s->interactable = false;
        *statSliders[i] = s;
    }
    screen->locks = &ui.image("VehicleLock", garage, Place::at({1, 0}, {-24, 48}, {60, 60}),
                              theme::kTextDim, "lock")
                         ->object();
    ui.text("CoinsLabel", garage, Place::at({0, 1}, {40, -110}, {160, 40}), "COINS",
            TextStyle::of(24, theme::kTextDim, HorizontalAlign::Left, false));
    screen->Total_coins = ui.text("Coins", garage, Place::at({0, 1}, {200, -110}, {240, 40}), "0",
                                  TextStyle::of(30, theme::kText, HorizontalAlign::Left, true));
    ui.button(
        "PreviousCar", garage, Place::at({0, 1}, {30, -30}, {120, 64}), "<",
        [screen] { screen->Btn_car_back(); }, theme::kPanelLight);
    ui.button(
        "NextCar", garage, Place::at({1, 1}, {-30, -30}, {120, 64}), ">",
        [screen] { screen->Btn_car_next(); }, theme::kPanelLight);
    ui::Button* buy = ui.button(
        "Buy", garage, Place::at({0.5f, 1}, {-80, -30}, {140, 64}), "",
        [screen] { screen->Btn_buy(); }, theme::kAccent, "cash");
    ui::Button* play = ui.button(
        "PlayCar", garage, Place::at({0.5f, 1}, {80, -30}, {140, 64}), "",
        [&engine] { engine.scenes().load(kMenuScene); }, theme::kButton, "arrow");
    // The "Icon" child is looked up by name and used unchecked, so the button must be built with
    // an icon, as "cash" does above.
    screen->btn_buy_car = buy->object().find("Icon")->getComponent<ui::Image>();
    // The first sprite is the one the button was built with, the second its alternative; the play
    // button's pair below follows the same order.
    screen->btn_buy_car_img = {ui.sprite("cash"), ui.sprite("check")};
    screen->btn_play_car = play->object().find("Icon")->getComponent<ui::Image>();
    screen->btn_play_car_img = {ui.sprite("arrow"), ui.sprite("lock")};
}

}  // namespace velkrin::content
