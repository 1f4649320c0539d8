#pragma once
#include "platform/math/Math.h"

namespace velkrin {

class Engine;
class Object;

/// A tap of the bot or an input script on a UI element at window position `at`: a press and
/// release of the mouse there, or, while the look holds the mouse (a click then always
/// fires), a press of the element's button as its key would press it.
void tapUi(Engine& engine, Object& element, Vec2 at);

}  // namespace velkrin
