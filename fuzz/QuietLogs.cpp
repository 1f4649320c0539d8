// Linked into every fuzz target: the readers' diagnostics would drown the fuzzer's own
// output, and a target reports only crashes, sanitizer findings and hangs.
#include "platform/log/Log.h"

namespace {
const bool quiet = (velkrin::log::setLevel(velkrin::log::Level::Off), true);
}
