#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Text;
}
class AudioSource;

/// The sound and motion of a result panel: a win or a lose sting, then the reward counting
/// up from nothing with its ticking. It runs on real time (the game is frozen by then).
class ResultFanfare : public Behaviour {
public:
    static constexpr float kCountSeconds = 1.2f;
    /// The count starts as the sting's first notes fade.
    static constexpr float kCountDelay = 0.4f;

    Ref<AudioSource> winSting, loseSting, counting;

    /// Plays the sting and counts `reward` up into `text` as "+N".
    void present(bool won, int reward, ui::Text* text);

private:
    void stopCounting();
};

}  // namespace velkrin
