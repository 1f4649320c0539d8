#pragma once
#include <string>
#include <vector>

namespace velkrin {

struct RenderStats;

/// The figures of a run that `--stats` prints at its end and the F3 overlay shows live: the
/// wall time of every frame, the draw calls and triangles the renderer reported for it, and
/// the most memory the process has held.
class RunStats {
public:
    void addFrame(double seconds, const RenderStats& render);

    int frames() const { return static_cast<int>(frameMs_.size()); }
    /// The frame time below which `share` (0..1) of the frames fall, in milliseconds.
    double frameMs(double share) const;
    double meanDrawCalls() const;
    int peakDrawCalls() const { return peakDrawCalls_; }
    double meanTriangles() const;
    long long peakTriangles() const { return peakTriangles_; }
    /// The process's peak resident memory so far, in megabytes.
    static double peakMemoryMB();

    /// The end-of-run line: "velkrin: stats frames=... frame_ms_median=... ...".
    std::string line() const;
    /// The overlay's lines: the figures of the last frames, the run's peaks.
    std::string overlayText() const;

private:
    static double percentile(std::vector<float> ms, double share);

    std::vector<float> frameMs_;
    long long drawCallsSum_ = 0;
    int peakDrawCalls_ = 0;
    int lastDrawCalls_ = 0;
    double trianglesSum_ = 0;
    long long peakTriangles_ = 0;
    long long lastTriangles_ = 0;
};

}  // namespace velkrin
