#pragma once
#include <vector>

#include "content/ui/UiFactory.h"
#include "platform/core/Ref.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// The area of the shop panel over the gun on show, where a drag turns the stand.
void addStandTurner(UiFactory& ui, Object* parent, const Place& place);

/// The lit stand the shop shows its guns on, away from the menu's street, with a camera of
/// its own that draws it into the middle of the screen while `shopPanel` is open. Returns
/// the model of each shop gun, in shop order, all hidden.
std::vector<Ref<Object>> buildShopStand(Engine& engine, Object& shopPanel);

}  // namespace velkrin::content
