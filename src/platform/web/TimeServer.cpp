/*
 * Serves a current or pinned time over HTTP, doing the clock arithmetic in whole seconds so that
 * an offset carries across days, months and years. start() opens a listening socket and hands it
 * to a ConnectionGate, whose callback passes each request head to respond(). There httplib routes
 * the head in memory, the time handler calls answer(), and the bytes written go back to the gate.
 * The handlers are set up in the constructor and reach the options through its this pointer, while
 * mutex_ lets setFixed() change the pinned reading during serving.
 */
#include "platform/web/TimeServer.h"

#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/web/ConnectionGate.h"

namespace velkrin {
namespace {

constexpr const char* kTimePath = "/time/getTime.php";

// The inverse of daysFromCivil (H. Hinnant's algorithm).
void civilFromDays(long long z, int& y, int& m, int& d) {
    // Counts from 0000-03-01 instead of 1970-01-01: with years starting in March the leap day
    // comes last, and one formula fits the month lengths. Day 0 gives era 4, doe 135080, yoe 369,
    // doy 306 and mp 10, which is 1970-01-01.
    z += 719468;
    // The subtraction makes the division round down for a negative z, so that doe stays within 0
    // to 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

long long toSeconds(const ClockReading& r) {
    return daysFromCivil(r.year, r.month, r.day) * 86400 + r.hour * 3600 + r.minute * 60 +
           r.second;
}

ClockReading fromSeconds(long long s) {
    // Rounds down before 1970 too, so that rest is never negative: -1 gives day -1 and rest 86399,
    // which is 1969-12-31/23:59:59.
    long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    long long rest = s - days * 86400;
    ClockReading r;
    civilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(rest / 3600);
    r.minute = static_cast<int>(rest / 60 % 60);
    r.second = static_cast<int>(rest % 60);
    return r;
}

/// "+HH:MM" or "-HH:MM" as seconds east of UTC.
std::optional<long long> fixedZoneOffset(const std::string& zone) {
    int h = 0, m = 0;
    char sign = 0, colon = 0;
    int used = 0;
    // sscanf does not count %n in its result, hence 4. %2d also takes a single digit, so the used
    // check refuses "+1:030", where the scan ends after 5 characters. "-05:30" passes and gives
    // -19800.
    if (zone.size() != 6 ||
        std::sscanf(zone.c_str(), "%c%2d%c%2d%n", &sign, &h, &colon, &m, &used) != 4 ||
        used != 6 || (sign != '+' && sign != '-') || colon != ':' || h > 14 || m > 59)
        return std::nullopt;
    long long s = h * 3600LL + m * 60LL;
    return sign == '-' ? -s : s;
}

long long zoneOffset(const std::string& zone, std::time_t now) {
    if (zone == "local") {
        // The offset is the one in force at `now`, so a change to or from daylight saving time
        // shows in the next answer.
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_gmtoff;
    }
    // "utc" does not parse as a fixed offset and gets its 0 here, as does any other text that
    // validZone() would refuse.
    return fixedZoneOffset(zone).value_or(0);
}

bool digits(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

}  // namespace

long long daysFromCivil(int y, int m, int d) {
    // January and February count as the last months of the year before, matching the March-based
    // years of civilFromDays. 1970-01-01 becomes year 1969, day 306 of that year, and ends at 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// A day that does not exist comes back from the round trip as another date: 2023-02-30 returns as
// 2023-03-02 and is refused.
bool isCalendarDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    int y = 0, m = 0, d = 0;
    civilFromDays(daysFromCivil(year, month, day), y, m, d);
    return y == year && m == month && d == day;
}

std::optional<ClockReading> parseClockReading(const std::string& text) {
    // Exactly YYYY-MM-DD/HH:MM:SS.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != '/' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // std::stoi would accept a sign or leading blanks and throws when it finds no number, so every
    // field must be plain digits before it is converted.
    for (size_t at : {0, 5, 8, 11, 14, 17})
        if (!digits(text, at, at == 0 ? 4 : 2)) return std::nullopt;
    ClockReading r;
    r.year = std::stoi(text.substr(0, 4));
    r.month = std::stoi(text.substr(5, 2));
    r.day = std::stoi(text.substr(8, 2));
    r.hour = std::stoi(text.substr(11, 2));
    r.minute = std::stoi(text.substr(14, 2));
    r.second = std::stoi(text.substr(17, 2));
    if (!isCalendarDate(r.year, r.month, r.day) || r.hour > 23 || r.minute > 59 || r.second > 59)
        return std::nullopt;
    return r;
}

std::string formatClockReading(const ClockReading& r) {
    char line[40];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d/%02d:%02d:%02d", r.year, r.month, r.day,
                  r.hour, r.minute, r.second);
    return line;
}

namespace {

/// One request's head as httplib reads it, and the answer it writes, in memory: the gate
/// has read the head already and sends the answer itself.
class HeadStream : public httplib::Stream {
public:
    // The head is viewed, not copied, so its bytes must outlive the stream.
    HeadStream(std::string_view head, std::string peer) : head_(head), peer_(std::move(peer)) {}
    bool is_readable() const override { return at_ < head_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* out, size_t size) override {
        // Once the head is used up this gives 0, which tells httplib that the input has ended.
        size_t n = std::min(size, head_.size() - at_);
        std::memcpy(out, head_.data() + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* data, size_t size) override {
        written.append(data, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peer_;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string written;

private:
    std::string_view head_;
    size_t at_ = 0;
    std::string peer_;
};

/// httplib's routing and answers without its sockets and threads.
class Router : public httplib::Server {
public:
    std::string respond(std::string_view head, const std::string& peer) {
        HeadStream stream(head, peer);
        bool closed = false;
        // The true asks httplib to close after this answer, in keeping with one request per
        // connection.
        process_request(stream, true, closed, nullptr);
        return std::move(stream.written);
    }
};

/// A listening socket on `bind`:`port` (0: any free port), or -1.
int listenOn(const std::string& bind, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (::getaddrinfo(bind.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    // Tries the addresses in the order getaddrinfo gives them and keeps the first that can be both
    // bound and listened on.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        // SO_REUSEADDR lets a restarted server bind its port while old connections still linger in
        // TIME_WAIT.
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (fd >= 0 && (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

// Asks the socket itself, since with port 0 the system picks the number.
int boundPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.ss_family == AF_INET6
                     ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                     : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

}  // namespace

struct TimeServer::Http {
    Router router;
    // Null while not serving. Declared after router so that it is destroyed first, as its callback
    // uses the router.
    std::unique_ptr<ConnectionGate> gate;
};

TimeServer::TimeServer(TimeServerOptions options)
    : options_(std::move(options)), http_(std::make_unique<Http>()) {
    httplib::Server& router = http_->router;
    router.Get(kTimePath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(answer() + "\n", "text/plain");
    });
    router.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (!options_.requestLog) return;
        std::string line = req.remote_addr + " " + req.method + " " + req.path + " " +
                           std::to_string(res.status);
        // The first 19 characters are the reading without its line break.
        if (res.status == 200) line.append(" ").append(res.body, 0, 19);
        options_.requestLog(line);
    });
    router.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_content("not found\n", "text/plain");
    });
}

TimeServer::~TimeServer() { stop(); }

bool TimeServer::validZone(const std::string& zone) {
    return zone == "utc" || zone == "local" || fixedZoneOffset(zone).has_value();
}

std::string TimeServer::answer() const {
    std::optional<ClockReading> fixed;
    {
        // Copies the reading under the lock and formats it outside, so setFixed() waits only for
        // the copy.
        std::lock_guard lock(mutex_);
        fixed = options_.fixed;
    }
    long long seconds = 0;
    if (fixed) {
        seconds = toSeconds(*fixed);
    } else {
        std::time_t now = std::time(nullptr);
        seconds = static_cast<long long>(now) + zoneOffset(options_.zone, now);
    }
    // The offset applies to a pinned reading too, but the zone does not: 2024-02-28/23:59:59 with
    // an offset of 2 gives 2024-02-29/00:00:01.
    return formatClockReading(fromSeconds(seconds + options_.offsetSeconds));
}

void TimeServer::setFixed(std::optional<ClockReading> fixed) {
    std::lock_guard lock(mutex_);
    options_.fixed = fixed;
}

std::string TimeServer::respond(std::string_view head, const std::string& peer) {
    return http_->router.respond(head, peer);
}

bool TimeServer::start(std::string& error) {
    // A second start() while serving changes nothing and reports success.
    if (http_->gate) return true;
    int listener = listenOn(options_.bind, options_.port);
    if (listener < 0) {
        error = "cannot listen on " + options_.bind + ":" + std::to_string(options_.port);
        return false;
    }
    // Set before the gate exists, because the gate serves as soon as it is made. From there on the
    // gate owns the listener.
    port_ = boundPort(listener);
    http_->gate = std::make_unique<ConnectionGate>(
        listener, GateLimits{},
        [this](const std::string& head, const std::string& peer) { return respond(head, peer); });
    return true;
}

void TimeServer::stop() {
    // Leaves a null gate, so a repeated stop() does nothing and start() can bind anew.
    http_->gate.reset();
}

// Uses the port found by start(), not the one in the options, so it is meaningful only after a
// successful start.
std::string TimeServer::url() const {
    // A server on every interface is asked on loopback; an IPv6 address goes in brackets.
    std::string host = options_.bind == "0.0.0.0" ? "127.0.0.1"
                       : options_.bind == "::"    ? "[::1]"
                       : options_.bind.find(':') != std::string::npos ? "[" + options_.bind + "]"
                                                                      : options_.bind;
    return "http://" + host + ":" + std::to_string(port_);
}

}  // namespace velkrin
