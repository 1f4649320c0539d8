/*
 * Types the briefing as a chain of lines: each instance builds its text from the current mission,
 * a coroutine appends it letter by letter, and the last letter either starts the next typewriter
 * or schedules the hand-over. A tap walks the same chain from the instance that receives it,
 * completing the lines or cutting the wait short. The hand-over runs on the last instance, so that
 * one's references are used.
 */
#include "mission/Typewriter.h"

#include "mission/GP_animation.h"
#include "mission/LevelZombieInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"

namespace velkrin {

int Typewriter::detailsTypingIndex = 0;

void Typewriter::start() {
    if (doStart) beginTyping();
}

std::string Typewriter::line() const {
    const AllMissionInfo* table = ObAllmissoninfo.get();
    // Mission 1 reads entry 0. A MissionNo of 0 wraps to a huge index, which the bounds check
    // below turns into an empty string.
    size_t m = static_cast<size_t>(PlayerPref::MissionNo - 1);
    auto at = [m](const std::vector<std::string>& list) {
        return m < list.size() ? list[m] : std::string();
    };
    if (IsName) return "Mission: " + (table ? at(table->MissionName) : "");
    if (IsDate) return "Date: " + (table ? at(table->MissionDate) : "");
    if (IsLocation) return "Location: " + (table ? at(table->MissionLocation) : "");
    if (IsInitialize) return "Initializing Mission Sequence...";
    if (IsMissiontask) return "Mission task: " + (table ? at(table->MissionTask) : "");
    return {};
}

void Typewriter::beginTyping() {
    if (PlayerPref::IsSoundOn && ads) ads->play();
    textToWrite = line();
    if (MissionDetailsTextField) MissionDetailsTextField->text.clear();
    startRoutine("Type", type());
}

Routine Typewriter::type() {
    // Split by UTF-8 character, so a multi-byte letter is never appended in halves.
    std::vector<std::string> letters = splitUtf8(textToWrite);
    for (size_t i = 0; i < letters.size(); ++i) {
        if (doSkip) co_return;
        if (MissionDetailsTextField) MissionDetailsTextField->text += letters[i];
        // The chain moves on in the same step as the last letter, before the final wait.
        if (i + 1 == letters.size()) {
            written_ = true;
            if (ads) ads->stop();
            if (nextTypewriter)
                nextTypewriter->beginTyping();
            else
                invoke("delayf", 1.0f, [this] { delayf(); });
        }
        co_await wait(letterDelay);
    }
    ++detailsTypingIndex;
}

void Typewriter::tap() {
    Typewriter* last = this;
    while (last->nextTypewriter) last = last->nextTypewriter.get();
    // The last line is written either by typing or by an earlier tap; in both cases a hand-over is
    // pending and must be cancelled, or it would run twice.
    if (last->written_) {
        last->cancelInvoke("delayf");
        last->delayf();
        return;
    }
    // Stopping every routine also keeps a half-typed line from starting the next one again.
    for (Typewriter* w = this; w; w = w->nextTypewriter.get()) w->finishTyping();
    if (ads) ads->stop();
    last->cancelInvoke("delayf");
    last->invoke("delayf", kReadSeconds, [last] { last->delayf(); });
}

void Typewriter::finishTyping() {
    stopRoutine("Type");
    textToWrite = line();
    if (MissionDetailsTextField) MissionDetailsTextField->text = textToWrite;
    written_ = true;
}

void Typewriter::delayf() {
    if (Object* manager = engine().find("GP_Manager")) {
        PlayerPref::IsReplayGame = false;
        if (skipFlayCameraButton) skipFlayCameraButton->setActive(true);
        if (auto* banners = manager->getComponent<GP_animation>()) banners->TargetTaskTextShow();
        if (auto* setup = manager->getComponent<LevelZombieInfo>()) {
            if (setup->FlyCamera) setup->FlyCamera->setActive(true);
            if (setup->Otherobject) setup->Otherobject->setActive(true);
        }
    }
    if (info) engine().destroy(info.get());
}

}  // namespace velkrin
