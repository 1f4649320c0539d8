/*
 * Collects one sample per frame and turns the samples into the end-of-run line and the overlay's
 * text. addFrame keeps each frame time, since percentiles need them all, but only sums, peaks and
 * the last value for draw calls and triangles. The number of stored times doubles as the frame
 * count.
 */
#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "platform/render/RenderSettings.h"

namespace velkrin {

namespace {
constexpr size_t kRecentFrames = 120;  // what the overlay's frame times cover: two seconds
}

void RunStats::addFrame(double seconds, const RenderStats& render) {
    frameMs_.push_back(static_cast<float>(seconds * 1000));
    lastDrawCalls_ = render.drawCalls;
    lastTriangles_ = render.triangles;
    drawCallsSum_ += render.drawCalls;
    trianglesSum_ += static_cast<double>(render.triangles);
    peakDrawCalls_ = std::max(peakDrawCalls_, render.drawCalls);
    peakTriangles_ = std::max(peakTriangles_, render.triangles);
}

// Takes its own copy because nth_element reorders it; frameMs_ must stay in frame order for
// overlayText to cut out the latest frames.
double RunStats::percentile(std::vector<float> ms, double share) {
    if (ms.empty()) return 0;
    // Rounds to the nearest rank. For 120 samples and a share of 0.99, 0.99 * 119 + 0.5 = 118.31,
    // so index 118, the second slowest frame, is taken.
    auto at = ms.begin() + static_cast<long>(share * static_cast<double>(ms.size() - 1) + 0.5);
    std::nth_element(ms.begin(), at, ms.end());
    return *at;
}

double RunStats::frameMs(double share) const {
    return percentile(frameMs_, share);
}

double RunStats::meanDrawCalls() const {
    // Before the first frame the mean is 0 instead of a division by zero.
    return frameMs_.empty() ? 0 : static_cast<double>(drawCallsSum_) / frames();
}

double RunStats::meanTriangles() const {
    return frameMs_.empty() ? 0 : trianglesSum_ / frames();
}

double RunStats::peakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::string RunStats::line() const {
    char text[320];
    std::snprintf(text, sizeof text,
                  "velkrin: stats frames=%d frame_ms_median=%.3f frame_ms_p99=%.3f "
                  "draw_calls_mean=%.1f draw_calls_peak=%d triangles_mean=%.0f "
                  "triangles_peak=%lld peak_memory_mb=%.1f",
                  frames(), frameMs(0.5), frameMs(0.99), meanDrawCalls(), peakDrawCalls_,
                  meanTriangles(), peakTriangles_, peakMemoryMB());
    return text;
}

std::string RunStats::overlayText() const {
    // After 300 frames this starts at index 180. Only the percentiles use this window; the means
    // and peaks below cover the whole run.
    size_t from = frameMs_.size() > kRecentFrames ? frameMs_.size() - kRecentFrames : 0;
    std::vector<float> recent(frameMs_.begin() + static_cast<long>(from), frameMs_.end());
    char text[320];
    std::snprintf(text, sizeof text,
                  "frame %d\n"
                  "%.2f ms median, %.2f ms p99\n"
                  "draw calls %d (mean %.0f, peak %d)\n"
                  "triangles %lld (peak %lld)\n"
                  "peak memory %.0f MB",
                  frames(), percentile(recent, 0.5), percentile(recent, 0.99), lastDrawCalls_,
                  meanDrawCalls(), peakDrawCalls_, lastTriangles_, peakTriangles_, peakMemoryMB());
    return text;
}

}  // namespace velkrin
