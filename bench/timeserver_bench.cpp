// The time server while others hold it busy: `idle` connections that never send a byte,
// or `slow` ones that send their request a byte every 100 ms, all from this machine as one
// client. Each iteration is one player's request, given 2 s; its time is the latency, and
// "answered" the share of requests that got their date in time.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/web/TimeServer.h"
#include "platform/web/WebService.h"

namespace {

int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Room for a thousand sockets on each side.
void raiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void busyServer(benchmark::State& state) {
    const int idle = static_cast<int>(state.range(0));
    const int slow = static_cast<int>(state.range(1));
    raiseFileLimit();
    velkrin::log::setLevel(velkrin::log::Level::Off);
    velkrin::TimeServer server(velkrin::TimeServerOptions{.port = 0});
    std::string error;
    if (!server.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<int> held;
    for (int i = 0; i < idle; ++i)
        if (int fd = connectTo(server.port()); fd >= 0) held.push_back(fd);
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        const std::string request = "GET /time/getTime.php HTTP/1.1\r\nHost: x\r\n\r\n";
        std::vector<int> fds;
        for (int i = 0; i < slow; ++i)
            if (int fd = connectTo(server.port()); fd >= 0) fds.push_back(fd);
        for (size_t at = 0; !stop; at = (at + 1) % request.size()) {
            for (int fd : fds) ::send(fd, &request[at], 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int fd : fds) ::close(fd);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the crowd arrive

    velkrin::WebRequestOptions options;
    options.connectTimeout = 2;
    options.readTimeout = 2;
    const std::string url = server.url() + "/time/getTime.php";
    int answered = 0, asked = 0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        velkrin::WebAnswer answer = velkrin::fetch(url, options);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        ++asked;
        answered += answer.error.empty() && answer.text.size() >= 19;
    }
    state.counters["answered"] = asked ? double(answered) / asked : 0;
    stop = true;
    trickle.join();
    for (int fd : held) ::close(fd);
    server.stop();
}

BENCHMARK(busyServer)
    ->ArgNames({"idle", "slow"})
    ->Args({0, 0})
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({0, 50})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
