#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace velkrin {

class Behaviour;

/// Delayed calls by operation name, on scaled time. A call is dropped when its behaviour
/// is destroyed.
class Invoker {
public:
    void schedule(Behaviour& owner, const std::string& name, double now, float delay,
                  float repeatInterval, std::function<void()> fn);
    void cancel(const Behaviour& owner, const std::string& name);
    void cancelAll(const Behaviour& owner);
    bool isInvoking(const Behaviour& owner, const std::string& name) const;
    /// Runs every call due at or before `now`, in due order.
    void runDue(double now);
    size_t pending() const { return live_; }

private:
    struct Call {
        const Behaviour* owner;
        std::shared_ptr<LifeToken> token;
        std::string name;
        std::function<void()> fn;
        float repeat;
        bool cancelled = false;
    };
    struct Entry {
        double due;
        uint64_t seq;
        uint32_t slot;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    bool matches(const Call& c, const Behaviour& owner, const std::string* name) const;
    void cancelWhere(const Behaviour& owner, const std::string* name);
    void freeSlot(uint32_t slot);

    std::vector<Call> calls_;
    std::vector<uint32_t> freeSlots_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    uint64_t nextSeq_ = 0;
    size_t live_ = 0;
};

}  // namespace velkrin
