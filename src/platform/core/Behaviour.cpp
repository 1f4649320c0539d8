/*
 * Hands delayed calls and routines to the engine's invoker and routine runner, with this behaviour
 * as their owner. The engine uses that ownership to end them when the behaviour is destroyed.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace velkrin {

Behaviour::~Behaviour() = default;

void Behaviour::invoke(const std::string& name, float delay, std::function<void()> fn) {
    engine().invoker().schedule(*this, name, engine().time().time, delay, 0, std::move(fn));
}

// An interval of zero or less is passed on as 0, the same value invoke uses for a single call.
void Behaviour::invokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    engine().invoker().schedule(*this, name, engine().time().time, delay,
                                interval > 0 ? interval : 0, std::move(fn));
}

void Behaviour::cancelInvoke(const std::string& name) { engine().invoker().cancel(*this, name); }
void Behaviour::cancelInvoke() { engine().invoker().cancelAll(*this); }
bool Behaviour::isInvoking(const std::string& name) const {
    return engine().invoker().isInvoking(*this, name);
}

void Behaviour::startRoutine(const std::string& name, Routine routine) {
    // Only the object's state counts here, so a disabled behaviour on an active object can still
    // start a routine.
    if (!object().activeInHierarchy()) return;  // inactive objects run no routines
    engine().routines().start(*this, name, std::move(routine));
}
void Behaviour::stopRoutine(const std::string& name) { engine().routines().stop(*this, name); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(*this); }
bool Behaviour::isRoutineRunning(const std::string& name) const {
    return engine().routines().isRunning(*this, name);
}

}  // namespace velkrin
