/*
 * Drops lines below a process-wide level and passes the rest to a single sink or, when none is
 * set, to stderr. Parsing a level and printing one share the same label table, so the names
 * accepted and written agree.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace velkrin::log {
namespace {
Level gLevel = Level::Info;
Sink gSink;

const char* label(Level l) {
    switch (l) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
        case Level::Off: break;
    }
    return "off";
}
}  // namespace

void setLevel(Level l) { gLevel = l; }
Level level() { return gLevel; }

// Matching is exact and case-sensitive, and out keeps its old value on failure.
bool parseLevel(std::string_view text, Level& out) {
    for (Level l : {Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
        if (text == label(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void setSink(Sink sink) { gSink = std::move(sink); }

void write(Level l, std::string_view text) {
    // Relies on the enumerators rising from Debug to Off: at Warn, Info is dropped and Error
    // passes.
    if (l < gLevel) return;
    if (gSink) {
        gSink(l, text);
        return;
    }
    // A string_view need not end in a zero, so its length is passed as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "[%s] %.*s\n", label(l), static_cast<int>(text.size()), text.data());
}

}  // namespace velkrin::log
