#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace velkrin::test {

/// A loopback HTTP server for the answers a real time server never gives: it answers every
/// request with the same status and body, perhaps a byte at a time, or (silent) takes the
/// connection and never answers. It serves on one thread until it is destroyed.
class CannedHttpServer {
public:
    struct Answer {
        std::string body;
        bool silent = false;
        bool declareLength = true;  // else the body ends when the connection closes
        int status = 200;
        double secondsPerByte = 0;  // > 0: the head trickles out a byte at a time
    };
    explicit CannedHttpServer(Answer answer);
    ~CannedHttpServer();
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void serve();
    void trickle(int fd, const std::string& head);
    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace velkrin::test
