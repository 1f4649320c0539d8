#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkrin {

/// What one client may hold of a server, and how long it may take to ask.
struct GateLimits {
    double headSeconds = 3.0;     // from the connection to the end of the request's head
    size_t mostHeadBytes = 8192;  // a longer head is refused
    int perClient = 8;            // open connections of one address still asking
    int inAll = 512;              // open connections still asking, of every address
    int workers = 2;              // threads that answer whole requests
    double writeSeconds = 2.0;    // to hand the answer to a client that reads it slowly
};

/// The door of a small HTTP server: one thread accepts the connections and reads every
/// request's head at once without blocking, so that a client that sends nothing, or a byte
/// at a time, holds no thread. Only a whole head reaches a worker. A connection still
/// asking when its deadline runs out is closed; a client over its share, or all of them over
/// the total, lose their oldest connection to the newest.
class ConnectionGate {
public:
    /// Answers one request: its head (through the blank line) and the client's address; the
    /// bytes to send back.
    using Answer = std::function<std::string(const std::string& head, const std::string& peer)>;

    /// Takes the listening socket (closed when the gate is stopped) and serves at once.
    ConnectionGate(int listener, GateLimits limits, Answer answer);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// Closes every connection and ends the threads; answers in progress finish first.
    void stop();

private:
    struct Asking {
        int fd;
        std::string peer, head;
        std::chrono::steady_clock::time_point deadline;
    };
    struct Ready {
        int fd;
        std::string head, peer;
    };
    void admit();
    void read(Asking& asking);
    void close(size_t index);
    void closeOldest(const std::string* peer);
    void hand(Ready ready);
    void watch();
    void work();

    int listener_;
    int wake_[2] = {-1, -1};  // written to by stop()
    GateLimits limits_;
    Answer answer_;
    std::vector<Asking> asking_;  // in the order they came
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Ready> queue_;
    bool stopping_ = false;
    std::thread watcher_;
    std::vector<std::thread> workers_;
};

}  // namespace velkrin
