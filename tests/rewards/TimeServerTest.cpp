/*
 * Tests the time server and the web client that asks it, over real loopback sockets and, for the
 * command line, as a separate process. TimeServerProgram starts that process and reads its address
 * from its first output line; other tests run a TimeServer in this process or call its answer()
 * and respond() without starting it. CannedHttpServer plays servers that are silent, slow, too
 * long or failing, to show where the client gives up. Fixed clocks make the expected texts exact.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "CannedHttpServer.h"
#include "DailyRewardFixture.h"
#include "platform/core/Engine.h"
#include "platform/web/TimeServer.h"
#include "platform/web/WebService.h"

// POSIX leaves this declaration to the program. It stands outside the namespace to name the C
// library's variable, which hands this process's environment to the child.
extern char** environ;

namespace velkrin {
namespace {

/// `velkrin-timeserver` started on a free port; stopped (SIGTERM) at the end.
class TimeServerProgram {
public:
    // Port 0 lets the system pick a free port, so the real one is known just from the program's
    // output, which is sent into a pipe. argv points into the strings of args, which must stay
    // unchanged until the spawn is done.
    explicit TimeServerProgram(std::vector<std::string> args) {
        args.insert(args.begin(), {VELKRIN_TIMESERVER_PROGRAM, "--port", "0"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy of the write end closed, reading reports the end of the output once the
        // child exits; otherwise it would wait out the poll limit.
        close(out[1]);
        out_ = out[0];
    }
    ~TimeServerProgram() {
        kill(pid_, SIGTERM);
        exitCode();
        close(out_);
    }
    /// The first line the program writes, or "" after 5 s.
    std::string firstLine() {
        // The 5 s limit applies to each wait for a byte. When the output ends early, the part read
        // so far is returned.
        std::string line;
        char c = 0;
        pollfd p{out_, POLLIN, 0};
        while (poll(&p, 1, 5000) > 0 && read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    /// The address it says it listens on.
    std::string url() {
        std::string line = firstLine();
        size_t at = line.find("http://");
        return at == std::string::npos ? "" : line.substr(at);
    }
    // Waits for the program to end. A child can be collected once, so the result is kept for later
    // calls, the destructor's among them; -1 means not yet collected, and an end by signal counts
    // as 128.
    int exitCode() {
        if (status_ < 0) {
            int s = 0;
            waitpid(pid_, &s, 0);
            status_ = WIFEXITED(s) ? WEXITSTATUS(s) : 128;
        }
        return status_;
    }

private:
    pid_t pid_ = 0;
    int out_ = -1;
    int status_ = -1;
};

TEST(TimeServerTest, TheProgramAnswersTheTimePathOnlyWithItsFixedClock) {
    TimeServerProgram program({"--fixed", "2026-12-31/23:59:30", "--offset", "45"});
    std::string url = program.url();
    // Stops the test here if no address came, as the fetches below would have nothing to ask.
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
    WebAnswer time = fetch(url + "/time/getTime.php", {});
    EXPECT_EQ(time.error, "");
    // 23:59:30 plus 45 s is 00:00:15 on the next day.
    EXPECT_EQ(time.text, "2027-01-01/00:00:15\n");  // the offset carries into the next year
    WebAnswer other = fetch(url + "/time/other.php", {});
    EXPECT_EQ(other.status, 404);
    EXPECT_EQ(other.error, "HTTP 404");
}

class ProgramClaimTest : public test::DailyRewardFixture {};

TEST_F(ProgramClaimTest, AClaimAgainstTheProgramStoresItsTime) {
    TimeServerProgram program({"--fixed", "2026-12-25/10:00:00"});
    // Set before the panel opens, so that the claim goes to this program.
    engine->service<WebService>()->setTimeServerUrl(program.url());
    openPanel();
    claim();
    EXPECT_EQ(storedTime(), "10:00:00");
    EXPECT_EQ(storedDate(), 20261225);
    EXPECT_EQ(caption(), "NOT READY");
}

TEST(TimeServerTest, TheProgramRefusesBadArguments) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--fixed", "tomorrow"},
                                          {"--zone", "mars"},
                                          {"--offset", "soon"},
                                          {"--frobnicate", "1"}}) {
        TimeServerProgram program(args);
        // No signal has been sent yet: the program must exit by itself, and one that accepted the
        // argument and went on serving would block here.
        EXPECT_EQ(program.exitCode(), 2) << args[0];
    }
}

TEST(TimeServerTest, ZonesShiftTheLiveClock) {
    TimeServer utc(TimeServerOptions{.port = 0});
    TimeServer east(TimeServerOptions{.port = 0, .zone = "+05:30"});
    auto a = parseClockReading(utc.answer());
    auto b = parseClockReading(east.answer());
    ASSERT_TRUE(a && b);
    // Adding a day before the remainder handles a midnight between the two: 20:00 and 01:30 give
    // -1110 + 1440 = 330. The tolerance of 1 covers a minute that turns between the two readings.
    int minutesApart = ((b->hour - a->hour) * 60 + (b->minute - a->minute) + 24 * 60) % (24 * 60);
    EXPECT_NEAR(minutesApart, 330, 1);
    EXPECT_FALSE(TimeServer::validZone("+5:30"));
    EXPECT_TRUE(TimeServer::validZone("local"));
}

// The size limit is inclusive and counts the body alone: 4096 bytes pass at 4096 and fail at 4095,
// with none of the text handed over. An unsupported scheme and an empty host also end in an error.
TEST(WebRequestTest, LimitsAndRefusals) {
    test::CannedHttpServer silent({"", true});
    WebRequestOptions quick;
    quick.readTimeout = 0.2;
    EXPECT_NE(fetch(silent.url() + "/", quick).error, "");
    test::CannedHttpServer big({std::string(4096, 'x')});
    quick.maxAnswerBytes = 4095;
    WebAnswer cut = fetch(big.url() + "/", quick);
    EXPECT_EQ(cut.error, "the answer is longer than 4095 bytes");
    EXPECT_EQ(cut.text, "");
    quick.maxAnswerBytes = 4096;
    EXPECT_EQ(fetch(big.url() + "/", quick).text.size(), 4096u);
    EXPECT_NE(fetch("ftp://127.0.0.1/x", quick).error, "");
    EXPECT_NE(fetch("http:///x", quick).error, "");
}

// Opens a loopback connection that sends nothing; the caller owns the descriptor and must close
// it.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// Connections that never finish asking hold no thread: 200 that send nothing and 50 that
// stopped after their first byte, all from this machine, and others are still answered.
TEST(TimeServerTest, IdleAndSlowClientsKeepNoOneElseFromAnAnswer) {
    TimeServer server(TimeServerOptions{.port = 0, .fixed = ClockReading{2027, 1, 4, 9, 0, 0}});
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    std::vector<int> held;
    for (int i = 0; i < 200; ++i) held.push_back(connectTo(server.port()));
    // MSG_NOSIGNAL turns a connection closed by the server into a plain error; without it the
    // signal would end the whole test program.
    for (int i = 0; i < 50; ++i) {
        held.push_back(connectTo(server.port()));
        ::send(held.back(), "G", 1, MSG_NOSIGNAL);
    }
    WebRequestOptions options;
    // Short enough that a server waiting on the held connections fails the fetch. They are closed
    // after the last question, so all 250 are open throughout.
    options.deadline = 3;
    for (int ask = 0; ask < 4; ++ask) {
        WebAnswer answer = fetch(server.url() + "/time/getTime.php", options);
        EXPECT_EQ(answer.error, "") << ask;
        EXPECT_EQ(answer.text, "2027-01-04/09:00:00\n") << ask;
    }
    for (int fd : held) ::close(fd);
}

TEST(TimeServerTest, RequestsAreAnsweredFromTheirHeadAlone) {
    TimeServer server(TimeServerOptions{.port = 0, .fixed = ClockReading{2027, 1, 4, 9, 0, 0}});
    // The POST announces 5 bytes that never come and must still get its refusal. Its "40" is a
    // prefix that accepts any status from 400 to 409.
    const std::pair<std::string, std::string> cases[] = {
        {"GET /time/getTime.php HTTP/1.1\r\nHost: x\r\n\r\n", "200"},
        {"GET /other HTTP/1.1\r\n\r\n", "404"},
        {"POST /time/getTime.php HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "40"},
        {"nonsense\r\n\r\n", "400"},
    };
    for (const auto& [head, status] : cases) {
        std::string answer = server.respond(head, "127.0.0.1");
        EXPECT_EQ(answer.rfind("HTTP/1.1 " + status, 0), 0u) << head << answer;
    }
    EXPECT_NE(server.respond(cases[0].first, "127.0.0.1").find("2027-01-04/09:00:00"),
              std::string::npos);
}

// A server that sends its head a byte at a time still gets one deadline for all of it.
TEST(WebRequestTest, ATricklingAnswerEndsAtTheDeadline) {
    // The 20 bytes of the body alone would take 5 s, while each byte comes soon after the last, so
    // a limit on single waits might not end this.
    test::CannedHttpServer slow({.body = "2027-01-04/10:00:00\n", .secondsPerByte = 0.25});
    WebRequestOptions options;
    options.deadline = 1;
    WebAnswer answer = fetch(slow.url() + "/time/getTime.php", options);
    EXPECT_NE(answer.error, "");
    EXPECT_EQ(answer.text, "");
}

// An error page may hold anything, a date too: it is not read as an answer.
TEST(WebRequestTest, OnlyAnAnswerOfStatus200IsRead) {
    test::CannedHttpServer failing({.body = "2027-01-04/10:00:00\n", .status = 500});
    WebAnswer answer = fetch(failing.url() + "/time/getTime.php", {});
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.error, "HTTP 500");
    EXPECT_EQ(answer.text, "");
}

// A request still out when the game exits is given up, however long it could still take.
TEST(WebServiceTest, LeavingTheGameDoesNotWaitForAServer) {
    // Neither server can finish within the 20 s allowed below: one stays silent and the other
    // needs 40 s for its body. With the client's own limits at 120 s, just giving up the requests
    // passes.
    test::CannedHttpServer silent({.silent = true});
    test::CannedHttpServer slow({.body = "2027-01-04/10:00:00\n", .secondsPerByte = 2});
    Engine engine;
    // Held in an optional so that the test chooses when it is destroyed, and declared after the
    // engine it refers to.
    std::optional<WebService> web(std::in_place, engine);
    WebRequestOptions patient;
    patient.readTimeout = patient.deadline = 120;
    web->get(silent.url() + "/time/getTime.php", patient);
    web->get(slow.url() + "/time/getTime.php", patient);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // both are under way
    // Destroyed on another thread so that this one can time it.
    auto left = std::async(std::launch::async, [&] { web.reset(); });
    EXPECT_EQ(left.wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

}  // namespace
}  // namespace velkrin
