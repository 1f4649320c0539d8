#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/web/WebRequest.h"

namespace velkrin {

class TimeServer;

/// The game's only way onto the network: asynchronous GETs over http (and https where the
/// build has OpenSSL), each on a worker thread of its own, completed on the main thread in
/// the event step. With the network unreachable (`Network`), a request fails in the next
/// frame without opening a socket; this machine's own addresses stay reachable unless the
/// network is switched off ("offline"). Tests can script the answers instead, so that no socket
/// opens at all.
class WebService : public EngineService {
public:
    using Script = std::function<WebAnswer(const std::string& url)>;

    /// `timeServerUrl`: the setting of that name; empty runs the game's own time server.
    explicit WebService(Engine& engine, std::string timeServerUrl = {});
    ~WebService() override;

    std::shared_ptr<WebRequest> get(const std::string& url, const WebRequestOptions& options = {});

    /// Answers every later request from `script` (delivered in the next frame); an empty
    /// function goes back to the network.
    void setScript(Script script) { script_ = std::move(script); }

    /// The time server to ask: the `timeServerUrl` setting, or else the game's own time
    /// server, started on a free loopback port of this process at the first call. Empty
    /// when the embedded server cannot start.
    std::string timeServerUrl();
    void setTimeServerUrl(std::string url) { configuredTimeServer_ = std::move(url); }

    /// Whether the build can make https requests.
    static bool httpsAvailable();

    void onEvents() override;

private:
    struct Finished {
        std::shared_ptr<WebRequest> request;
        WebAnswer answer;
    };
    void finish(std::shared_ptr<WebRequest> request, WebAnswer answer);

    Script script_;
    std::mutex mutex_;
    std::vector<Finished> finished_;  // filled by workers, emptied by onEvents
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;
    std::string configuredTimeServer_;
    std::unique_ptr<TimeServer> embeddedTimeServer_;
};

/// Runs one GET to its end on the calling thread: what a worker does. Tools and tests that
/// may block call it directly.
WebAnswer fetch(const std::string& url, const WebRequestOptions& options);

}  // namespace velkrin
