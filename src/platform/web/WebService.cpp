/*
 * Runs GET requests on worker threads and hands the results to the main thread. get() returns a
 * request at once; its answer, from a script, the network check or a worker, goes through finish()
 * into a locked list. onEvents() then moves it into the request and marks it done, so workers
 * never write to the request's fields, and a request is not yet done when get() returns, even if
 * its answer is already known. Asked for a time server address when none is configured, the
 * service starts a server of its own.
 */
#include "platform/web/WebService.h"

#include <httplib.h>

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

// Blocks until the answer or an error is there, which is why get() calls it on a worker. Failures
// come back in `error`.
WebAnswer fetch(const std::string& url, const WebRequestOptions& options) {
    SplitUrl parts = splitUrl(url);
    if (parts.origin.empty()) return {"not an http or https address: " + url, "", 0};
    if (parts.origin.rfind("https", 0) == 0 && !WebService::httpsAvailable())
        return {"https is not available in this build (no OpenSSL)", "", 0};
    // An HTTP request line is split at blanks and ends at a line break, so such an address cannot
    // be sent as one.
    if (url.find_first_of(" \t\r\n") != std::string::npos)
        return {"the address contains white space: " + url, "", 0};

    httplib::Client client(parts.origin);
    if (!client.is_valid()) return {"cannot make a client for " + parts.origin, "", 0};
    client.set_connection_timeout(micros(options.connectTimeout));
    client.set_read_timeout(micros(options.readTimeout));
    // A redirect is not followed and ends as an error such as "HTTP 302".
    client.set_follow_location(false);

    WebAnswer answer;
    bool tooLong = false;
    auto result = client.Get(
        parts.path,
        [&](const httplib::Response& head) {
            answer.status = head.status;
            if (!head.has_header("Content-Length")) return true;
            // A declared length over the cap ends the request before anything is read.
            tooLong = head.get_header_value<uint64_t>("Content-Length") > options.maxAnswerBytes;
            return !tooLong;
        },
        [&](const char* data, size_t length) {
            // Counts before appending, which also covers answers that declare no length: with
            // 60000 bytes held and a cap of 65536, a piece of 8000 ends the request.
            if (answer.text.size() + length > options.maxAnswerBytes) {
                tooLong = true;
                return false;
            }
            answer.text.append(data, length);
            return true;
        });
    // Checked first, because a callback that returns false makes Get fail as cancelled, and that
    // error would hide the real reason.
    if (tooLong) {
        answer.text.clear();
        answer.error =
            "the answer is longer than " + std::to_string(options.maxAnswerBytes) + " bytes";
    } else if (!result) {
        // A failure after the headers keeps the status already received, but drops the partial
        // text.
        answer.error = httplib::to_string(result.error());
        answer.text.clear();
    } else if (result->status != 200) {
        answer.error = "HTTP " + std::to_string(result->status);
        if (answer.text.empty()) answer.text = result->body.substr(0, options.maxAnswerBytes);
    }
    return answer;
}

WebService::WebService(Engine& engine, std::string timeServerUrl)
    : EngineService(engine), configuredTimeServer_(std::move(timeServerUrl)) {}

// Joining here keeps the mutex and the result list alive for workers that still have to call
// finish().
WebService::~WebService() {
    // Every worker ends by itself within its timeouts.
    for (Worker& w : workers_) w.thread.join();
}

std::shared_ptr<WebRequest> WebService::get(const std::string& url,
                                            const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(url);
    // A script answers before any network check. Otherwise offline mode refuses loopback addresses
    // as well, while an unreachable network stops only the others.
    if (script_) {
        finish(request, script_(url));
    } else if (Network::mode() == Network::Mode::Offline ||
               (!isLoopback(url) && !Network::reachable())) {
        finish(request, {"the network is not reachable", "", 0});
    } else {
        // Held by both the thread and its Worker entry, so the thread can set it wherever the
        // entry moves as the vector grows.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread worker([this, request, url, options, finished] {
            finish(request, fetch(url, options));
            // Set last, once the result is in the list, so a worker marked finished has nothing
            // left to deliver.
            finished->store(true);
        });
        workers_.push_back({std::move(worker), finished});
    }
    return request;
}

void WebService::finish(std::shared_ptr<WebRequest> request, WebAnswer answer) {
    std::lock_guard lock(mutex_);
    finished_.push_back({std::move(request), std::move(answer)});
}

void WebService::onEvents() {
    std::vector<Finished> done;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short, so workers are not held up while requests are completed.
        done.swap(finished_);
    }
    for (Finished& f : done) {
        f.request->error_ = std::move(f.answer.error);
        f.request->text_ = std::move(f.answer.text);
        f.request->status_ = f.answer.status;
        f.request->done_ = true;
    }
    std::erase_if(workers_, [](Worker& w) {
        // Joins only workers that have set their flag, so a slow request does not stall the frame.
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
