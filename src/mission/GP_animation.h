#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Canvas;
class Text;
}  // namespace ui

/// The objective banners of a mission: the task at the start and the extra objective done.
class GP_animation : public Behaviour {
public:
    static constexpr float kBannerSeconds = 10;

    Ref<ui::Canvas> m_Canvas;
    Ref<Object> TargetTask, ExtraTaskComplete;
    Ref<ui::Text> TxtTargetTask, TxtExtraTaskComple;

    void onEnable() override;
    void TargetTaskTextShow();
    /// Puts the objective banner away: once the HUD is out, its map shows the objective.
    void TargetTaskTextHide();
    void ExtraTaskCompleteShow(const std::string& Task);
    void ExtraTaskCompleteHide();
};

}  // namespace velkrin
