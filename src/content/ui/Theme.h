#pragma once
#include "platform/ui/UiBuilder.h"

namespace velkrin::content::theme {

// The UI palette, with the two colours the game's screens add to it.
inline constexpr Color kPanel = ui::palette::kPanel;
inline constexpr Color kPanelLight = ui::palette::kPanelRaised;
inline constexpr Color kButton = ui::palette::kOlive;
inline constexpr Color kAccent = ui::palette::kAccent;
inline constexpr Color kDanger = ui::palette::kDanger;
inline constexpr Color kText = ui::palette::kText;
inline constexpr Color kTextDim = ui::palette::kTextDim;
inline constexpr Color kGood{0.42f, 0.78f, 0.32f, 1.0f};
inline constexpr Color kShade{0, 0, 0, 0.6f};

}  // namespace velkrin::content::theme
