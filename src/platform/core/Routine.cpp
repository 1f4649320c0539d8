#include "platform/core/Routine.h"

#include <cstdlib>

#include "platform/log/Log.h"

namespace velkrin {

void Routine::promise_type::unhandled_exception() {
    log::error("a routine threw an exception; the game cannot continue");
    std::abort();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    // The child runs at once up to its first wait, as a routine started on its own would.
    handle_.resume();
    if (handle_.done()) return false;
    parent.promise().child = release();
    parent.promise().wait = {};
    return true;
}

}  // namespace velkrin
