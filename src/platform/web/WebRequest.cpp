/*
 * Lets a routine wait for a request and keeps it alive meanwhile.
 */
#include "platform/web/WebRequest.h"

namespace velkrin {

WaitAwaiter WebRequest::completion() {
    return until([self = shared_from_this()] { return self->done_; });
}

}  // namespace velkrin
