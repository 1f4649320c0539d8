#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace velkrin {

class Behaviour;
struct Time;

/// Runs the routines of all behaviours: resumes each when what it waits for has come.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    void start(Behaviour& owner, const std::string& name, Routine routine);
    void stop(const Behaviour& owner, const std::string& name);
    void stopAll(const Behaviour& owner);
    bool isRunning(const Behaviour& owner, const std::string& name) const;
    size_t count() const;

    /// Resumes routines waiting on time, frames or a condition (frame step 4).
    void resumeFrame();
    /// Resumes routines waiting for the end of the frame (frame step 7).
    void resumeEndOfFrame();

private:
    struct Entry {
        const Behaviour* owner;
        std::shared_ptr<LifeToken> token;
        std::string name;
        Routine::Handle handle;
        int64_t startedFrame;
        bool stopped = false;
    };
    enum class Phase { Frame, EndOfFrame };
    void resume(Phase phase);
    /// Resumes the innermost routine of the chain if its wait is over; true when it finished.
    bool advance(Entry& e, Phase phase);
    bool ready(WaitRequest& w, Phase phase, int64_t startedFrame);
    void arm(WaitRequest& w);
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int resuming_ = 0;  // depth of resumes in progress: frames are freed only at 0
};

}  // namespace velkrin
