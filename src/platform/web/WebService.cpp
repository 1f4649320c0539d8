#include "platform/web/WebService.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/os/Network.h"
#include "platform/web/TimeServer.h"

namespace velkrin {
namespace {

struct SplitUrl {
    std::string origin;  // scheme://host[:port]
    std::string path;    // from the first "/" after the host, "/" when there is none
};

/// Splits an http or https address; an empty origin means it is not one.
SplitUrl splitUrl(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https") return {};
    size_t slash = url.find('/', scheme + 3);
    if (slash == scheme + 3) return {};  // no host
    if (slash == std::string::npos) return {url, "/"};
    return {url.substr(0, slash), url.substr(slash)};
}

/// Whether the address names this machine, which answers without any network.
bool isLoopback(const std::string& url) {
    SplitUrl parts = splitUrl(url);
    if (parts.origin.empty()) return false;
    std::string host = parts.origin.substr(parts.origin.find("://") + 3);
    // Tested before the cut at the first colon, which would leave only "[" of "[::1]:8642".
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

using Clock = std::chrono::steady_clock;

// Keeps fractions of a second: 0.5 becomes 500000.
std::chrono::microseconds micros(double seconds) {
    return std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

}  // namespace

bool WebService::httpsAvailable() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    return true;
#else
    return false;
#endif
}

/// Ends fetches that run past their deadline or are cancelled, by stopping their clients
/// (again every 20 ms until they end: a client still connecting has no socket to stop
/// yet). One thread for every fetch of the process, so that a fetch costs no thread of its
/// own; it lives as long as the process, as a fetch may still end while the game exits.
class FetchWatch {
public:
    static FetchWatch& shared() {
        static FetchWatch* watch = new FetchWatch;
        return *watch;
    }

    /// Watches `client` until `forget(id)`; true from `stopped(id)` once it was stopped.
    int watch(httplib::Client& client, const FetchCancel* cancel, Clock::time_point until) {
        std::lock_guard lock(mutex_);
        watched_.push_back({++lastId_, &client, cancel, until, false});
        changed_.notify_one();
        return lastId_;
    }
    bool forget(int id) {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(watched_.begin(), watched_.end(),
                               [id](const Watched& w) { return w.id == id; });
        bool stopped = it->stopped;
        watched_.erase(it);
        return stopped;
    }
    void wake() { changed_.notify_one(); }

private:
    struct Watched {
        int id;
        httplib::Client* client;
        const FetchCancel* cancel;
        Clock::time_point until;
        bool stopped;
    };

    FetchWatch() {
        std::thread([this] { run(); }).detach();
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = now + std::chrono::hours(1);
            for (Watched& w : watched_) {
                if (w.stopped || now >= w.until || (w.cancel && w.cancel->cancelled())) {
                    w.stopped = true;
                    w.client->stop();
                    next = std::min(next, now + std::chrono::milliseconds(20));
                } else {
                    next = std::min(next, w.until);
                }
            }
            changed_.wait_until(lock, next);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Watched> watched_;
    int lastId_ = 0;
};

void FetchCancel::cancel() {
    cancelled_ = true;
    FetchWatch::shared().wake();
}

WebAnswer fetch(const std::string& url, const WebRequestOptions& options, FetchCancel* cancel) {
    SplitUrl parts = splitUrl(url);
    if (parts.origin.empty()) return {"not an http or https address: " + url, "", 0};
    if (parts.origin.rfind("https", 0) == 0 && !WebService::httpsAvailable())
        return {"https is not available in this build (no OpenSSL)", "", 0};
    if (url.find_first_of(" \t\r\n") != std::string::npos)
        return {"the address contains white space: " + url, "", 0};

    httplib::Client client(parts.origin);
    if (!client.is_valid()) return {"cannot make a client for " + parts.origin, "", 0};
    client.set_connection_timeout(micros(options.connectTimeout));
    client.set_read_timeout(micros(options.readTimeout));
    client.set_follow_location(false);

    WebAnswer answer;
    bool tooLong = false;
    FetchWatch& watch = FetchWatch::shared();
    const int watched = watch.watch(client, cancel, Clock::now() + micros(options.deadline));
    auto result = client.Get(
        parts.path,
        [&](const httplib::Response& head) {
            answer.status = head.status;
            // Only an answer that says it is one is read: an error page may hold anything.
            if (head.status != 200) return false;
            if (!head.has_header("Content-Length")) return true;
            // A declared length over the cap ends the request before anything is read.
            tooLong = head.get_header_value<uint64_t>("Content-Length") > options.maxAnswerBytes;
            return !tooLong;
        },
        [&](const char* data, size_t length) {
            if (answer.text.size() + length > options.maxAnswerBytes) {
                tooLong = true;
                return false;
            }
            answer.text.append(data, length);
            return true;
        });
    const bool stopped = watch.forget(watched);
    if (answer.status != 0 && answer.status != 200) {
        answer.error = "HTTP " + std::to_string(answer.status);
        answer.text.clear();
    } else if (tooLong) {
        answer.text.clear();
        answer.error =
            "the answer is longer than " + std::to_string(options.maxAnswerBytes) + " bytes";
    } else if (!result) {
        answer.error = stopped ? "no whole answer within the deadline, or cancelled"
                                       : httplib::to_string(result.error());
        answer.text.clear();
    }
    return answer;
}

WebService::WebService(Engine& engine, std::string timeServerUrl)
    : EngineService(engine), configuredTimeServer_(std::move(timeServerUrl)) {}

WebService::~WebService() {
    for (Worker& w : workers_) w.cancel->cancel();
    // A cancelled request ends at once unless it is still connecting; a little while is
    // given, then those left end on their own with nothing of this service in use.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    for (Worker& w : workers_) {
        while (!w.finished->load() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (w.finished->load())
            w.thread.join();
        else
            w.thread.detach();
    }
}

std::shared_ptr<WebRequest> WebService::get(const std::string& url,
                                            const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(url);
    if (script_) {
        finish(*inbox_, request, script_(url));
    } else if (Network::mode() == Network::Mode::Offline ||
               (!isLoopback(url) && !Network::reachable())) {
        finish(*inbox_, request, {"the network is not reachable", "", 0});
    } else {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto cancel = std::make_shared<FetchCancel>();
        std::thread worker([inbox = inbox_, request, url, options, finished, cancel] {
            finish(*inbox, request, fetch(url, options, cancel.get()));
            finished->store(true);
        });
        workers_.push_back({std::move(worker), finished, cancel});
    }
    return request;
}

void WebService::finish(Inbox& inbox, std::shared_ptr<WebRequest> request, WebAnswer answer) {
    std::lock_guard lock(inbox.mutex);
    inbox.finished.push_back({std::move(request), std::move(answer)});
}

void WebService::onEvents() {
    std::vector<Finished> done;
    {
        std::lock_guard lock(inbox_->mutex);
        done.swap(inbox_->finished);
    }
    for (Finished& f : done) {
        f.request->error_ = std::move(f.answer.error);
        f.request->text_ = std::move(f.answer.text);
        f.request->status_ = f.answer.status;
        f.request->done_ = true;
    }
    std::erase_if(workers_, [](Worker& w) {
        if (!w.finished->load()) return false;
        w.thread.join();
        return true;
    });
}

// The configured address wins. Otherwise the first call starts the server and later calls reuse
// it; after a failed start nothing is stored, so the result is empty and the next call tries
// again.
std::string WebService::timeServerUrl() {
    if (!configuredTimeServer_.empty()) return configuredTimeServer_;
    if (!embeddedTimeServer_) {
        TimeServerOptions options;
        options.port = 0;  // any free port
        auto server = std::make_unique<TimeServer>(options);
        std::string error;
        if (!server->start(error)) {
            log::warn("the game's own time server did not start: ", error);
            return "";
        }
        log::info("the game's own time server answers on ", server->url());
        embeddedTimeServer_ = std::move(server);
    }
    return embeddedTimeServer_->url();
}

}  // namespace velkrin
