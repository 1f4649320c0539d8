#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace velkrin

namespace velkrin::content {

/// Keeps the UI gallery moving: counts the balance up, drains and refills the bars, and
/// sends the notices in and out in a loop, so every animation can be watched.
class UiGalleryShow : public Behaviour {
public:
    Ref<ui::Text> cashText;
    Ref<ui::Image> healthFill;
    Ref<ui::Image> armorFill;
    Ref<ui::Image> reloadDial;
    Ref<ui::Image> staminaFill;
    Ref<Object> wheel;
    Ref<Object> punchTarget;
    Ref<Object> headshotNotice;
    Ref<Object> cashNotice;
    Ref<Object> magazineNotice;

    void start() override;
    void update() override;

private:
    void countCash();
    void drainArmor();
    void cycleNotices();
    float showTime_ = 0;
};

}  // namespace velkrin::content
