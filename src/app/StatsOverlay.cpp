/*
 * Draws the run's figures as a shaded box with text on top, as a 2D layer of the renderer. toggle
 * adds or removes the layer, and while it is registered build2D emits the quads. The text is
 * rebuilt from the run's stats only every few frames, but laid out again on each build.
 */
#include "app/StatsOverlay.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/RunStats.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"

namespace velkrin {

namespace {
constexpr int kDrawnLast = std::numeric_limits<int>::max();
constexpr float kTextPixels = 16, kMargin = 8, kPadding = 6;
constexpr int kRefreshFrames = 15;  // a quarter of a second: readable, yet live

// Adds one textured rectangle. A new draw command starts only when the texture differs from the
// last command's, so a run of glyphs from one atlas shares a single command.
void quad(DrawList2D& out, const Image* texture, float x0, float y0, float x1, float y1, float u0,
          float v0, float u1, float v1, const uint8_t rgba[4]) {
    if (out.commands.empty() || out.commands.back().texture != texture)
        out.commands.push_back({texture, static_cast<uint32_t>(out.indices.size()), 0});
    // Indices count from the start of the shared vertex list. With 4 vertices already there, the
    // two triangles become 4, 5, 6 and 4, 6, 7.
    auto first = static_cast<uint32_t>(out.vertices.size());
    for (auto [x, y, u, v] : {std::array{x0, y0, u0, v0}, std::array{x1, y0, u1, v0},
                              std::array{x1, y1, u1, v1}, std::array{x0, y1, u0, v1}})
        out.vertices.push_back({x, y, u, v, rgba[0], rgba[1], rgba[2], rgba[3]});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(first + i);
    out.commands.back().indexCount += 6;
}
}  // namespace

StatsOverlay::StatsOverlay(Renderer& renderer, const RunStats& stats)
    : renderer_(renderer), stats_(stats) {}

StatsOverlay::~StatsOverlay() {
    // The renderer was handed a reference to this object, so a layer still shown must be taken out
    // before the object goes away.
    if (shown_) renderer_.removeLayer2D(*this);
}

void StatsOverlay::toggle() {
    shown_ = !shown_;
    if (shown_)
        renderer_.addLayer2D(*this, kDrawnLast);
    else
        renderer_.removeLayer2D(*this);
    // Forces fresh text on the next build, so reopening the overlay does not show the figures from
    // when it was closed.
    textFrame_ = -1;
}

void StatsOverlay::build2D(DrawList2D& out, int, int) {
    Font* font = renderer_.fonts().get(FontStyle::Regular, kTextPixels);
    if (!font) return;
    // Text written at frame 30 stays until frame 45. Refreshing on every build would also copy and
    // rank the recent frame times each time.
    if (textFrame_ < 0 || stats_.frames() - textFrame_ >= kRefreshFrames) {
        text_ = stats_.overlayText();
        textFrame_ = stats_.frames();
    }
    TextLayout layout = layoutText(*font, text_, TextBox{});
    const uint8_t shade[4] = {0, 0, 0, 160}, white[4] = {255, 255, 255, 255};
    // The shade goes in first so that the glyphs draw over it. Padding counts twice, once for each
    // side of the text.
    quad(out, nullptr, kMargin, kMargin, kMargin + layout.width + 2 * kPadding,
         kMargin + layout.height + 2 * kPadding, 0, 0, 0, 0, shade);
    const Image& atlas = font->atlas();
    // Turns atlas pixels into 0..1 texture coordinates; the floor of 1 avoids dividing by zero for
    // an empty atlas.
    const float iw = 1.0f / static_cast<float>(std::max(atlas.width, 1));
    const float ih = 1.0f / static_cast<float>(std::max(atlas.height, 1));
    const float left = kMargin + kPadding, top = kMargin + kPadding;
    for (const PlacedGlyph& g : layout.glyphs)
        quad(out, &atlas, left + g.x0, top + g.y0, left + g.x1, top + g.y1,
             static_cast<float>(g.atlasX) * iw, static_cast<float>(g.atlasY) * ih,
             static_cast<float>(g.atlasX + g.width) * iw,
             static_cast<float>(g.atlasY + g.height) * ih, white);
}

}  // namespace velkrin
