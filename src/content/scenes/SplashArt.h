#pragma once

namespace velkrin {
class Object;
}

namespace velkrin::content {

class UiFactory;

/// The title card's key art on "KeyArt" under `parent`: a burning dusk over the town's
/// skyline, a low moon, and the dead walking in along the street.
void buildSplashArt(UiFactory& ui, Object* parent);

}  // namespace velkrin::content
