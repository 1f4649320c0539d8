// velkrin-timeserver: answers GET /time/getTime.php with "YYYY-MM-DD/HH:MM:SS" of its clock.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/web/TimeServer.h"

namespace {

// Printed to stdout for --help and to stderr after a wrong argument. The defaults named here are
// plain text and have to be kept in step with TimeServerOptions.
const char* kUsage =
    "usage: velkrin-timeserver [--port N] [--bind ADDR] [--fixed \"YYYY-MM-DD/HH:MM:SS\"]\n"
    "                          [--offset S] [--zone utc|local|+HH:MM]\n"
    "  --port N     port to listen on (default 8642; 0 picks a free one)\n"
    "  --bind ADDR  address to listen on (default 127.0.0.1, this machine only)\n"
    "  --fixed T    always answer T instead of the clock (for tests)\n"
    "  --offset S   add S seconds (may be negative) to every answer\n"
    "  --zone Z     the clock's zone: utc (default), local, or an offset such as +02:00\n";

bool parseInteger(const std::string& text, long long min, long long max, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test, because the end pointer then already stands on the
    // terminator. In "80x" it stops at the x. On failure out keeps its value.
    if (text.empty() || *end != '\0' || errno != 0 || v < min || v > max) return false;
    out = v;
    return true;
}

/// Fills the options; an empty result means success, otherwise the complaint.
std::string parseArguments(const std::vector<std::string>& args,
                           velkrin::TimeServerOptions& options, bool& help) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            help = true;
            return "";
        }
        // Comes before the flag is recognised, so a lone "--foo" is told it needs a value, while
        // "--foo 1" is an unknown option.
        if (i + 1 >= args.size()) return flag + " needs a value";
        // Takes the next argument whatever it looks like, so in "--port --help" the second word is
        // the port's value and is rejected.
        const std::string& value = args[++i];
        long long number = 0;
        if (flag == "--port") {
            if (!parseInteger(value, 0, 65535, number)) return "--port expects 0 to 65535";
            options.port = static_cast<int>(number);
        } else if (flag == "--bind") {
            options.bind = value;
        } else if (flag == "--fixed") {
            options.fixed = velkrin::parseClockReading(value);
            if (!options.fixed) return "--fixed expects \"YYYY-MM-DD/HH:MM:SS\"";
        } else if (flag == "--offset") {
            // The limit is 36500 days of 86400 seconds in either direction.
            if (!parseInteger(value, -3153600000LL, 3153600000LL, number))
                return "--offset expects a whole number of seconds";
            options.offsetSeconds = number;
        } else if (flag == "--zone") {
            if (!velkrin::TimeServer::validZone(value))
                return "--zone expects utc, local or an offset such as +02:00";
            options.zone = value;
        } else {
            return "unknown option " + flag;
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    velkrin::TimeServerOptions options;
    bool help = false;
    std::string error = parseArguments({argv + 1, argv + argc}, options, help);
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "velkrin-timeserver: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Being static, it needs no capture and outlives the server; the lock keeps lines from
    // different threads apart.
    static std::mutex logMutex;
    options.requestLog = [](const std::string& line) {
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "%s\n", line.c_str());
    };

    // Block the stop signals before the server's threads start, then wait for one here.
    sigset_t stopSignals;
    // New threads inherit the signal mask, so this must come before start(). If a thread left
    // these signals unblocked, one could end the process by its default action, skipping
    // server.stop().
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    velkrin::TimeServer server(options);
    if (!server.start(error)) {
        std::fprintf(stderr, "velkrin-timeserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("velkrin-timeserver: listening on %s\n", server.url().c_str());
    // Into a pipe or file stdout is buffered in blocks, and the line would otherwise stay unseen
    // while sigwait() blocks.
    std::fflush(stdout);
    int received = 0;
    // Either signal leads to the same orderly stop, so the number received is not looked at.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
