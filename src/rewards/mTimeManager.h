#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/web/WebRequest.h"

namespace velkrin {

/// The one time keeper of the run: asks the time server for its date and time of day and
/// keeps the last answer. It survives scene loads; a copy made by a later visit to the menu
/// removes itself. The device clock is never consulted.
class mTimeManager : public Behaviour {
public:
    static Ref<mTimeManager> sharedInstance;

    /// The time server's address; the request goes to its path "/time/getTime.php".
    /// Empty at awake: the platform's time server address (the setting, or the game's own).
    std::string _url;
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    /// The request's limits; tests shorten the timeouts.
    WebRequestOptions requestOptions;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Fetches and reads one answer; other routines can wait for it.
    Routine getTime();
    /// The date of the last good answer as one number (20261225); 0 before the first.
    int getCurrentDateNow() const;
    std::string getCurrentTimeNow() const { return _currentTime; }

    /// Whether the last fetch to finish brought a good answer, and why not.
    bool lastAnswerGood() const { return lastAnswerGood_; }
    const std::string& lastProblem() const { return lastProblem_; }

private:
    std::string requestUrl() const;
    void read(const std::string& error);

    bool lastAnswerGood_ = false;
    std::string lastProblem_ = "the time has not been asked yet";
};

}  // namespace velkrin
