// What a web server may send back: any bytes give an answer, and only one of status 200
// keeps a body, never longer than the cap; the time manager's reading of it then either
// finds a date and time or nothing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cassert>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzInput.h"
#include "platform/web/WebService.h"
#include "rewards/TimeAnswer.h"

namespace {

/// A loopback server that answers each connection with the bytes it was given last, once
/// the request's head is in, and closes it.
class Replier {
public:
    Replier() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/time/getTime.php";
        std::thread([this] { serve(); }).detach();  // as long as the fuzzer runs
    }
    void answerWith(std::string bytes) {
        std::lock_guard lock(mutex_);
        bytes_ = std::move(bytes);
    }
    std::string url;

private:
    void serve() {
        while (true) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::string head;
            char buffer[1024];
            pollfd p{fd, POLLIN, 0};
            while (head.find("\r\n\r\n") == std::string::npos && ::poll(&p, 1, 1000) > 0) {
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, static_cast<size_t>(n));
            }
            std::string bytes;
            {
                std::lock_guard lock(mutex_);
                bytes = bytes_;
            }
            ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }
    int listener_ = -1;
    std::mutex mutex_;
    std::string bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Replier server;
    server.answerWith(std::string(velkrin::fuzz::text(data, size)));
    velkrin::WebRequestOptions options;
    options.deadline = 2;
    options.maxAnswerBytes = 4096;
    velkrin::WebAnswer answer = velkrin::fetch(server.url, options);
    assert(answer.text.size() <= options.maxAnswerBytes);
    assert(answer.text.empty() || (answer.status == 200 && answer.error.empty()));
    velkrin::parseTimeAnswer(answer.text);
    return 0;
}
