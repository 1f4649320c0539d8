#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace velkrin {
namespace ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui

/// The second selection screen: a paged list of numbered level buttons with locks, and a
/// garage of vehicles bought with a coin balance of its own ("total_coin").
class LevelSelection : public Behaviour {
public:
    std::vector<Ref<ui::Text>> Text_levelno;
    std::vector<Ref<Object>> lock_;
    Ref<ui::Slider> level_slider;
    static int portion_no;
    int total_level_unlock = 0;

    std::vector<Ref<Object>> Cars;
    static int carmodel;
    Ref<ui::Image> car_name_img;
    std::vector<ui::Sprite> car_name_sprite;
    Ref<ui::Image> car_price_img;
    /// Indexed by vehicle; entry 6 is the plate of an owned vehicle.
    std::vector<ui::Sprite> car_price_sprite;
    std::vector<int> car_price;
    std::vector<int> power, speed, defence;
    Ref<ui::Slider> sliderPower, sliderspeed, sliderdefence;
    Ref<ui::Image> btn_play_car;
    std::vector<ui::Sprite> btn_play_car_img;
    Ref<ui::Image> btn_buy_car;
    std::vector<ui::Sprite> btn_buy_car_img;
    Ref<Object> locks;
    Ref<ui::Text> Total_coins;
    bool is_car_buyed = false;
    Ref<ui::Toggle> toggle_sound;
    /// The vehicle's name and price in words, over its plates.
    Ref<ui::Text> car_name_text, car_price_text;
    std::vector<std::string> car_names;
    /// What the back key does on this screen (by default: leave the game).
    std::function<void()> onBack;

    static constexpr int kLastPage = 10;
    static constexpr size_t kOwnedPricePlate = 6;

    void start() override;
    void update() override;

    void Btn_Next_level();
    void Btn_Back_level();
    void Btn_car_next();
    void Btn_car_back();
    void Btn_buy();
    void soundonoff();

private:
    int levelOnButton(size_t button) const;
    void relabel();
    void showCarStats();
    void showOwnership(bool owned);
    void showCoins();
    void showPriceText();
    bool owned(int vehicle);
};

}  // namespace velkrin
