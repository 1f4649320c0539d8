#pragma once
// Plain-line diagnostics on stderr: "[warn] text". Levels below the threshold are dropped.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace velkrin::log {

enum class Level { Debug, Info, Warn, Error, Off };

void setLevel(Level level);
Level level();
/// Parses "debug", "info", "warn", "error" or "off"; false for anything else.
bool parseLevel(std::string_view text, Level& out);

using Sink = std::function<void(Level, std::string_view)>;
/// Replaces the stderr writer (tests capture lines this way); an empty sink restores stderr.
void setSink(Sink sink);

void write(Level level, std::string_view text);

template <class... Args>
void line(Level lvl, const Args&... args) {
    if (lvl < level()) return;
    std::ostringstream out;
    (out << ... << args);
    write(lvl, out.str());
}

template <class... Args> void debug(const Args&... a) { line(Level::Debug, a...); }
template <class... Args> void info(const Args&... a) { line(Level::Info, a...); }
template <class... Args> void warn(const Args&... a) { line(Level::Warn, a...); }
template <class... Args> void error(const Args&... a) { line(Level::Error, a...); }

}  // namespace velkrin::log
