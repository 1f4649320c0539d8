#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace velkrin {

/// Limits of one web request. A slow or silent server ends the request with an error once a
/// timeout runs out; a longer answer than `maxAnswerBytes` is cut off and reported as one.
struct WebRequestOptions {
    double connectTimeout = 3.0;   // seconds to open the connection
    double readTimeout = 5.0;      // seconds of silence while waiting for the answer
    double deadline = 5.0;         // seconds for all of it, however the server trickles
    size_t maxAnswerBytes = 64 * 1024;
};

/// One asynchronous GET. It is made by `WebService::get`, runs on a worker thread and is
/// completed on the main thread at the start of a frame; until then every field but the
/// address reads empty. A routine waits for it with `co_await request->completion()`.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    /// Empty when the request succeeded; otherwise why it did not.
    const std::string& error() const { return error_; }
    /// The answer's body; empty unless the server answered 200 (OK).
    const std::string& text() const { return text_; }
    /// The HTTP status, 0 when no answer came.
    int status() const { return status_; }

    /// The wait for a routine: resumes in the frame in which the request completes.
    WaitAwaiter completion();

private:
    friend class WebService;
    std::string url_;
    bool done_ = false;
    std::string error_;
    std::string text_;
    int status_ = 0;
};

/// What a finished request brought back; also what a test script answers.
struct WebAnswer {
    std::string error;
    std::string text;
    int status = 0;
};

}  // namespace velkrin
