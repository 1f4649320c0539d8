#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/image/Image.h"
#include "platform/ui/SdfCanvas.h"
#include "platform/ui/Sprite.h"

namespace velkrin::ui {

/// The UI's pictures, drawn at start into one atlas so that the whole UI can be drawn with
/// few texture changes: a white texel for plain colour, nine-slice rounded rectangles and
/// frames, circles and rings, and the game's icons and gun silhouettes.
///
/// Names: white, rounded, rounded_small, frame, circle, ring, check, arrow, crosshair, cash,
/// medal, grenade, armor, lock, star, star_empty, gun_pistol, gun_rifle, gun_assault,
/// gun_sniper, gun_shotgun, gun_smg.
class SpriteAtlas {
public:
    SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// The sprite of a name; an unknown name gives the plain white sprite.
    Sprite get(std::string_view name) const;
    bool has(std::string_view name) const;
    const velkrin::Image& image() const { return image_; }

private:
    SdfCanvas place(const std::string& name, int width, int height, float border = 0);

    velkrin::Image image_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace velkrin::ui
