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

/// Lets another thread end a `fetch` early (the game's exit): the fetch then ends with an
/// error at once, or within its connect timeout while it is still opening the connection.
class FetchCancel {
public:
    void cancel();
    bool cancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_{false};
};

/// The game's only way onto the network: asynchronous GETs over http (and https where the
/// build has OpenSSL), each on a worker thread of its own, completed on the main thread in
/// the event step. At the game's exit every request still out is cancelled; one that does
/// not end at once is left to end on its own, so that leaving never waits on a server. With the network unreachable (`Network`), a request fails in the next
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
    struct Inbox;
    static void finish(Inbox& inbox, std::shared_ptr<WebRequest> request, WebAnswer answer);

    /// What the workers hand back; shared with them, so that one left running at exit
    /// outlives nothing it uses.
    struct Inbox {
        std::mutex mutex;
        std::vector<Finished> finished;  // filled by workers, emptied by onEvents
    };

    Script script_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
        std::shared_ptr<FetchCancel> cancel;
    };
    std::vector<Worker> workers_;
    std::string configuredTimeServer_;
    std::unique_ptr<TimeServer> embeddedTimeServer_;
};

/// Runs one GET to its end on the calling thread, within the options' deadline: what a
/// worker does. Tools and tests that may block call it directly. Only a 200 answer's body
/// is kept; any other status is an error ("HTTP 500").
WebAnswer fetch(const std::string& url, const WebRequestOptions& options,
                FetchCancel* cancel = nullptr);

}  // namespace velkrin
