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
/// the fly-over a second after it is written.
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

private:
    Routine type();
    void delayf();
};

}  // namespace velkrin
