#pragma once
#include <string>

#include "platform/render/DrawList2D.h"

namespace velkrin {

class Renderer;
class RunStats;

/// The F3 overlay: the run's figures (frame times, draw calls, triangles, peak memory) in
/// the window's top-left corner, over everything else, refreshed a few times a second.
class StatsOverlay : public Layer2D {
public:
    StatsOverlay(Renderer& renderer, const RunStats& stats);
    ~StatsOverlay() override;
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    void toggle();
    bool shown() const { return shown_; }
    void build2D(DrawList2D& out, int screenWidth, int screenHeight) override;

private:
    Renderer& renderer_;
    const RunStats& stats_;
    bool shown_ = false;
    std::string text_;
    int textFrame_ = -1;  // the frame `text_` was written at
};

}  // namespace velkrin
