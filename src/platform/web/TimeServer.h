#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velkrin {

/// A calendar date and time of day in whole seconds, as the time server writes it.
struct ClockReading {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

/// Days since 1970-01-01 of a date of the Gregorian calendar (negative before it).
long long daysFromCivil(int year, int month, int day);
/// Whether the day exists in the month of the year.
bool isCalendarDate(int year, int month, int day);

/// Reads "YYYY-MM-DD/HH:MM:SS" (a real calendar date, hours 0-23); nothing else parses.
std::optional<ClockReading> parseClockReading(const std::string& text);
/// Writes "YYYY-MM-DD/HH:MM:SS".
std::string formatClockReading(const ClockReading& reading);

/// Where the time server listens and what clock it answers with.
struct TimeServerOptions {
    std::string bind = "127.0.0.1";
    int port = 8642;                    // 0: any free port
    std::optional<ClockReading> fixed;  // answer this instead of the clock
    long long offsetSeconds = 0;        // added to the clock (or the fixed reading)
    /// "utc", "local" (the machine's zone) or a fixed offset from UTC: "+02:00", "-05:30".
    std::string zone = "utc";
    /// Called on the server's threads with one line per request; empty logs nothing.
    std::function<void(const std::string&)> requestLog;
};

/// The game's time server: GET "/time/getTime.php" answers one line "YYYY-MM-DD/HH:MM:SS"
/// of its clock; every other path or method gets 404. It serves on threads of its own
/// until it is stopped, one request per connection, behind a `ConnectionGate` so that idle
/// or slow clients cannot keep others from their answer. `velkrin-timeserver` runs it as a
/// program; the game runs it in its own process when no time server is configured.
class TimeServer {
public:
    explicit TimeServer(TimeServerOptions options);
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    /// Binds and starts serving; false with the reason when the address cannot be bound.
    bool start(std::string& error);
    void stop();
    int port() const { return port_; }
    std::string url() const;

    /// The line the server answers now.
    std::string answer() const;
    /// Pins the answer to a reading (or back to the clock with nullopt), while serving.
    void setFixed(std::optional<ClockReading> fixed);

    /// The bytes answered to one request's head (through its blank line) from `peer`.
    std::string respond(std::string_view head, const std::string& peer);

    /// Parses the zone option; false when it is none of the accepted forms.
    static bool validZone(const std::string& zone);

private:
    struct Http;
    TimeServerOptions options_;
    mutable std::mutex mutex_;  // guards options_.fixed
    std::unique_ptr<Http> http_;
    int port_ = 0;
};

}  // namespace velkrin
