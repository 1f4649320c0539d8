#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace velkrin::test {

/// A loopback HTTP server for the answers a real time server never gives: it answers every
/// request with the same body, or (silent) takes the connection and never answers. It
/// serves on one thread until it is destroyed.
class CannedHttpServer {
public:
    struct Answer {
        std::string body;
        bool silent = false;
        bool declareLength = true;  // else the body ends when the connection closes
    };
    explicit CannedHttpServer(Answer answer);
    ~CannedHttpServer();
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void serve();
    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace velkrin::test
