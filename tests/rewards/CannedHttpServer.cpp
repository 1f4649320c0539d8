/*
 * Listens on a loopback port and sends each client one prepared answer. The constructor binds the
 * port and starts a thread, which accepts connections one at a time, reads the request's head and
 * replies at once or byte by byte. The atomic stop flag is what the destructor uses to end that
 * thread, and the waiting loops look at it regularly.
 */
#include "CannedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace velkrin::test {
namespace {

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error result instead of a signal that would end the test program.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (the size cap): fine
        sent += static_cast<size_t>(n);
    }
}

/// Reads until the end of the request's head, or 2 s of silence.
void readHead(int fd) {
    std::string head;
    char buffer[1024];
    pollfd p{fd, POLLIN, 0};
    // Searches all the text so far, since the blank line may arrive split over two reads. The
    // timeout starts again with each piece.
    while (head.find("\r\n\r\n") == std::string::npos && ::poll(&p, 1, 2000) > 0) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

CannedHttpServer::CannedHttpServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address asks for port 0, so the system picks a free one, which is read back
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener at once.
    thread_ = std::thread([this] { serve(); });
}

CannedHttpServer::~CannedHttpServer() {
    stopping_ = true;
    // The listener may be closed only after the thread that polls it has ended.
    thread_.join();
    ::close(listener_);
}

void CannedHttpServer::trickle(int fd, const std::string& head) {
    const auto pause = std::chrono::duration<double>(answer_.secondsPerByte);
    for (size_t at = 0; at < head.size() && !stopping_; ++at) {
        if (::send(fd, &head[at], 1, MSG_NOSIGNAL) != 1) return;  // the client gave up
        // Sleeps in 10 ms slices so that a stop cuts a long pause short; a pause of 0.05 s takes
        // about five.
        for (auto waited = std::chrono::duration<double>(0); waited < pause && !stopping_;
             waited += std::chrono::milliseconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!stopping_) sendAll(fd, answer_.body);
}

void CannedHttpServer::serve() {
    std::vector<int> held;  // a silent server keeps its connections open until it stops
    pollfd p{listener_, POLLIN, 0};
    while (!stopping_) {
        // The 20 ms limit lets an idle thread notice the stop flag soon.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        if (answer_.silent) {
            held.push_back(fd);
            continue;
        }
        readHead(fd);
        std::string length = answer_.declareLength
                                 ? "Content-Length: " + std::to_string(answer_.body.size()) + "\r\n"
                                 : "";
        std::string head = "HTTP/1.1 " + std::to_string(answer_.status) +
                           " Canned\r\nContent-Type: text/plain\r\nConnection: close\r\n" +
                           length + "\r\n";
        if (answer_.secondsPerByte > 0) trickle(fd, head);
        else sendAll(fd, head + answer_.body);
        ::close(fd);
    }
    for (int fd : held) ::close(fd);
}

}  // namespace velkrin::test
