#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Text;
}
class AudioSource;
class AllMissionInfo;

/// One line of the mission briefing, typed letter by letter; the last line hands over to
/// the fly-over a second after it is written. A tap on the briefing writes every line at
/// once (the hand-over then waits a little longer, for reading); a tap on the written
/// briefing hands over at once.
class Typewriter : public Behaviour {
public:
    float letterDelay = 0.02f;
    Ref<ui::Text> MissionDetailsTextField;
    Ref<AudioSource> ads;
    bool doStart = false;
    bool doSkip = false;
    Ref<Typewriter> nextTypewriter;
    Ref<Object> info;
    Ref<AllMissionInfo> ObAllmissoninfo;
    bool IsName = false, IsDate = false, IsLocation = false, IsInitialize = false,
         IsMissiontask = false;
    Ref<Object> skipFlayCameraButton;
    std::string textToWrite;
    static int detailsTypingIndex;

    void start() override;
    void beginTyping();
    /// The line this typewriter writes for the current mission.
    std::string line() const;
    /// A tap on the briefing, sent to its first line.
    void tap();
    /// Every letter of this line is written.
    bool written() const { return written_; }

    /// How long a briefing finished by a tap stays up before it hands over by itself.
    static constexpr float kReadSeconds = 4;

private:
    bool written_ = false;

    Routine type();
    void finishTyping();
    void delayf();
};

}  // namespace velkrin
