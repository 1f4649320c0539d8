// The time server's answer to a request's head, as its gate hands it over (at most 8 KiB,
// through the first blank line): any head gets an HTTP answer, never a crash.
#include <cassert>
#include <string>

#include "FuzzInput.h"
#include "platform/web/TimeServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static velkrin::TimeServer server(
        velkrin::TimeServerOptions{.port = 0, .fixed = velkrin::ClockReading{2027, 1, 4}});
    std::string head(velkrin::fuzz::text(data, std::min<size_t>(size, 8192)));
    size_t end = head.find("\r\n\r\n");
    if (end == std::string::npos) head += "\r\n\r\n";
    else head.resize(end + 4);
    std::string answer = server.respond(head, "127.0.0.1");
    assert(answer.rfind("HTTP/1.1 ", 0) == 0);
    return 0;
}
