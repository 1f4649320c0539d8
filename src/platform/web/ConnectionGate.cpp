/*
 * Accepts connections on a listening socket, collects each request's head and sends back what the
 * answer callback makes of it. One watcher thread waits on all sockets at once and alone touches
 * the list of connections still sending their head. A complete head moves with its descriptor into
 * a queue, from which worker threads take it, answer and close. The mutex guards just that queue
 * and the stop flag, which are what the threads share. Each descriptor has one owner at a time,
 * and handing it on means setting the old copy to -1.
 */
#include "platform/web/ConnectionGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velkrin {
namespace {

using Clock = std::chrono::steady_clock;

// Fractions are kept down to the clock's tick, so 0.25 becomes 250 milliseconds and not 0 seconds.
Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

/// The client's address without its port: what its share is counted by.
std::string addressOf(const sockaddr_storage& peer) {
    // An address of another family leaves the text empty, so all such clients share one allowance.
    char text[INET6_ADDRSTRLEN] = "";
    if (peer.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    else if (peer.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text,
                  sizeof text);
    return text;
}

/// Sends all of `bytes` before the deadline; a client that does not read loses the rest.
void sendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // The socket does not block, so this may take only part of the bytes. MSG_NOSIGNAL turns a
        // closed peer into an error; otherwise the signal could end the whole process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
        // The wait is for the time left until the one deadline, not a fresh timeout, so a client
        // that reads a few bytes now and then cannot hold a worker longer.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLOUT, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return;
    }
}

}  // namespace

// The gate takes over the listener and closes it in stop(). It is made non-blocking so that
// admit() can accept until nothing is waiting. The workers call the answer callback at the same
// time, so it has to bear concurrent calls.
ConnectionGate::ConnectionGate(int listener, GateLimits limits, Answer answer)
    : listener_(listener), limits_(limits), answer_(std::move(answer)) {
    ::fcntl(listener_, F_SETFL, ::fcntl(listener_, F_GETFL) | O_NONBLOCK);
    // Without a pipe the gate still works: poll skips negative descriptors, and the watcher sees
    // the stop flag when its wait of at most a second ends.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    watcher_ = std::thread([this] { watch(); });
    for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { work(); });
}

ConnectionGate::~ConnectionGate() { stop(); }

// A second call finds the watcher already joined and returns, so stopping by hand before
// destruction is fine. It must not be called from the gate's own threads, which it joins.
void ConnectionGate::stop() {
    if (!watcher_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    char wake = 1;
    if (::write(wake_[1], &wake, 1) < 0) {}  // the watcher also looks at the flag
    ready_.notify_all();
    watcher_.join();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    // Both kinds of thread have ended, so the queue needs no lock here. Requests that no worker
    // took are closed unanswered.
    for (Ready& left : queue_) ::close(left.fd);
    queue_.clear();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void ConnectionGate::watch() {
    std::vector<pollfd> polled;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        const Clock::time_point now = Clock::now();
        // Backwards, because close() erases the entry and moves the later ones down.
        for (size_t i = asking_.size(); i-- > 0;)
            if (asking_[i].deadline <= now) close(i);
        Clock::time_point next = now + std::chrono::seconds(1);
        for (const Asking& a : asking_) next = std::min(next, a.deadline);
        // The first two places are fixed, so connection i of asking_ is found at i + 2 below.
        polled.assign({{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}});
        for (const Asking& a : asking_) polled.push_back({a.fd, POLLIN, 0});
        // Rounded up, since 0.4 ms cut down to 0 would make the loop spin until the deadline
        // passed.
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
        if (::poll(polled.data(), polled.size(), static_cast<int>(wait)) < 0 && errno != EINTR)
            break;
        // The connections first: admitting may close some and shift the others.
        for (size_t i = polled.size(); i-- > 2;)
            if (polled[i].revents != 0) read(asking_[i - 2]);
        // read() only marks finished connections with -1 and leaves them in the list, which keeps
        // the indices valid during the loop above.
        std::erase_if(asking_, [](const Asking& a) { return a.fd < 0; });
        if (polled[1].revents != 0) admit();
    }
    for (size_t i = asking_.size(); i-- > 0;) close(i);
}

void ConnectionGate::admit() {
    // A few at a time, so that a flood of connections cannot starve those already asking.
    for (int taken = 0; taken < 64; ++taken) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        int fd = ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: the oldest connection makes room for the next.
            if ((errno == EMFILE || errno == ENFILE) && !asking_.empty()) closeOldest(nullptr);
            return;
        }
        std::string address = addressOf(peer);
        int mine = 0;
        for (const Asking& a : asking_) mine += a.peer == address;
        // A client at its limit loses its own oldest connection, not its new one. Only connections
        // still sending their head count; those handed to the workers do not.
        if (mine >= limits_.perClient) closeOldest(&address);
        if (static_cast<int>(asking_.size()) >= limits_.inAll) closeOldest(nullptr);
        asking_.push_back({fd, std::move(address), {}, Clock::now() + seconds(limits_.headSeconds)});
    }
}

void ConnectionGate::read(Asking& asking) {
    char buffer[2048];
    ssize_t n = ::recv(asking.fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0 || asking.head.size() + static_cast<size_t>(n) > limits_.mostHeadBytes) {
        ::close(asking.fd);
        asking.fd = -1;
        return;
    }
    // The blank line may be split between two reads, so the search starts 3 bytes before the new
    // data. If the head ended in the first three bytes of the mark, the fourth completes it here.
    const size_t from = asking.head.size() < 3 ? 0 : asking.head.size() - 3;
    asking.head.append(buffer, static_cast<size_t>(n));
    const size_t end = asking.head.find("\r\n\r\n", from);
    if (end == std::string::npos) return;
    asking.head.resize(end + 4);  // a body is none of a GET's business
    hand({asking.fd, std::move(asking.head), std::move(asking.peer)});
    asking.fd = -1;
}

void ConnectionGate::close(size_t index) {
    if (asking_[index].fd >= 0) ::close(asking_[index].fd);
    asking_.erase(asking_.begin() + static_cast<std::ptrdiff_t>(index));
}

// New connections are appended and erasing keeps the order, so the first match is the oldest.
// Without a peer the first of all goes.
void ConnectionGate::closeOldest(const std::string* peer) {
    for (size_t i = 0; i < asking_.size(); ++i)
        if (!peer || asking_[i].peer == *peer) return close(i);
}

void ConnectionGate::hand(Ready ready) {
    {
        std::lock_guard lock(mutex_);
        // Answers take microseconds; a queue this long means the workers are gone.
        if (queue_.size() < static_cast<size_t>(limits_.inAll)) {
            queue_.push_back(std::move(ready));
            // Moving the struct leaves the plain number in place, so it is cleared to show that
            // the queue owns the descriptor. If the queue was full it is still set and gets closed
            // below.
            ready.fd = -1;
        }
    }
    if (ready.fd >= 0) ::close(ready.fd);
    ready_.notify_one();
}

void ConnectionGate::work() {
    while (true) {
        Ready job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping comes before remaining work, so shutdown waits only for answers already
            // under way.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so a slow answer or client holds up this worker alone.
        sendAll(job.fd, answer_(job.head, job.peer), Clock::now() + seconds(limits_.writeSeconds));
        ::shutdown(job.fd, SHUT_WR);
        ::close(job.fd);
    }
}

}  // namespace velkrin
