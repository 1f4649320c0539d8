#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace velkrin::content {

/// A small room: parallel damped comb filters into series all-passes. Two instances with
/// different spreads give a stereo tail.
class Reverb {
public:
    /// `size` scales the delay lengths (0.5 small room .. 1.5 hall), `damping` 0..1 darkens
    /// the tail, `spread` offsets the delays for the other channel.
    Reverb(float size, float feedback, float damping, int spread = 0);
    float process(float in);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
    float feedback_;
    float damping_;
};

}  // namespace velkrin::content
