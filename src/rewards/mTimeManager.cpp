/*
 * Fetches the server's time once at start and keeps the last answer that could be read. awake
 * settles which instance holds sharedInstance, start lets only that one run getTime, and getTime
 * waits for the request before read judges the text. A failed fetch changes lastAnswerGood_ and
 * lastProblem_ but leaves the date and time as they were.
 */
#include "rewards/mTimeManager.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/web/WebService.h"
#include "rewards/TimeAnswer.h"

namespace velkrin {
namespace {

constexpr std::string_view kTimePath = "/time/getTime.php";
constexpr size_t kLoggedLength = 64;

/// Outside text made fit for one log line: trimmed, short, without control characters.
std::string printable(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    text = first == std::string_view::npos
               ? std::string_view{}
               : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    std::string out(text.substr(0, kLoggedLength));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text.size() > kLoggedLength ? out + "..." : out;
}

}  // namespace

Ref<mTimeManager> mTimeManager::sharedInstance;

void mTimeManager::awake() {
    if (sharedInstance && sharedInstance.get() != this) {
        engine().destroy(&object());
        return;
    }
    sharedInstance = this;
    // Only an object without a parent is kept alive on its own account.
    if (!object().transform().parent()) engine().keepAlive(&object());
    if (_url.empty())
        if (auto* web = engine().service<WebService>()) _url = web->timeServerUrl();
}

void mTimeManager::start() {
    // A duplicate turned away by awake must not send a request, should its start still run.
    if (sharedInstance.get() != this) return;
    log::info("TimeManager script is Ready.");
    startRoutine("getTime", getTime());
}

void mTimeManager::onDestroy() {
    // A duplicate's end must not clear the reference to the instance in charge.
    if (sharedInstance.get() == this) sharedInstance.reset();
}

std::string mTimeManager::requestUrl() const {
    std::string url = _url;
    // An address that already ends in the path is used as it stands; otherwise its trailing
    // slashes go first, so that the join has just one.
    if (url.size() >= kTimePath.size() && url.ends_with(kTimePath)) return url;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + std::string(kTimePath);
}

Routine mTimeManager::getTime() {
    Ref<mTimeManager> self(this);
    log::info("connecting to php");
    auto* web = engine().service<WebService>();
    if (!web || _url.empty()) {
        log::info("Error: no time server is configured");
        lastAnswerGood_ = false;
        lastProblem_ = "no time server is configured";
        co_return;
    }
    std::shared_ptr<WebRequest> request = web->get(requestUrl(), requestOptions);
    co_await request->completion();
    // The object may be destroyed while the request is under way, so no member may be touched
    // before this check.
    if (!self) co_return;
    if (request->error().empty())
        log::info("got the php information");
    else
        log::info("Error: ", request->error());
    _timeData = request->text();
    read(request->error());
}

void mTimeManager::read(const std::string& error) {
    std::string_view text = _timeData;
    size_t slash = text.find('/');
    log::info("The date is : ", printable(text.substr(0, slash)));
    // Without a second slash the length comes out far too large, and substr cuts it at the end of
    // the text.
    if (slash != std::string_view::npos)
        log::info("The time is : ",
                  printable(text.substr(slash + 1, text.find('/', slash + 1) - slash - 1)));
    // Only a whole answer replaces the last one.
    std::optional<TimeAnswer> answer = parseTimeAnswer(_timeData);
    lastAnswerGood_ = answer.has_value();
    if (!answer) {
        // The text alone decides whether the answer is good; a request error only supplies the
        // reason when the text cannot be read.
        lastProblem_ = !error.empty() ? error : "the time server's answer could not be read";
        log::warn("the time server's answer was not a date and time; the last one stays");
        return;
    }
    lastProblem_.clear();
    _currentDate = answer->dateField;
    _currentTime = answer->timeField;
}

int mTimeManager::getCurrentDateNow() const {
    // Before the first good answer this parses a bare "/", which is refused and gives 0.
    std::optional<TimeAnswer> answer = parseTimeAnswer(_currentDate + "/" + _currentTime);
    return answer ? answer->date : 0;
}

}  // namespace velkrin
