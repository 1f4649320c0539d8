/*
 * Runs the time server program as a child process and checks its HTTP answers, its exit status on
 * bad arguments and a reward claim that takes its time from it. The child picks its own port, so a
 * test must read the address from its first line of output before it can fetch anything. The
 * remaining tests need no child: they ask the server class directly about time zones, or fetch
 * from a canned server to check the limits on a request.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CannedHttpServer.h"
#include "DailyRewardFixture.h"
#include "platform/web/TimeServer.h"
#include "platform/web/WebService.h"

extern char** environ;

namespace velkrin {
namespace {

/// `velkrin-timeserver` started on a free port; stopped (SIGTERM) at the end.
class TimeServerProgram {
public:
    explicit TimeServerProgram(std::vector<std::string> args) {
        args.insert(args.begin(), {VELKRIN_TIMESERVER_PROGRAM, "--port", "0"});
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must stay unchanged from here until
        // posix_spawn returns. The null pointer ends the list, as the call requires.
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
        // The parent gives up its copy of the write end. While it stayed open, read() in
        // firstLine() would not see the end of the output when the child exits.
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
        std::string line;
        char c = 0;
        // The five seconds apply to each wait for a byte. When the output stalls or ends in
        // mid-line, the part read so far is returned.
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
    // Blocks until the child ends and keeps the status, because a process can be waited for only
    // once and the destructor calls this again. A child ended by a signal has no exit code and
    // reads as 128.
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
    // Searching backwards from position 0 matches only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
    WebAnswer time = fetch(url + "/time/getTime.php", {});
    EXPECT_EQ(time.error, "");
    EXPECT_EQ(time.text, "2027-01-01/00:00:15\n");  // the offset carries into the next year
    WebAnswer other = fetch(url + "/time/other.php", {});
    EXPECT_EQ(other.status, 404);
    EXPECT_EQ(other.error, "HTTP 404");
}

class ProgramClaimTest : public test::DailyRewardFixture {};

TEST_F(ProgramClaimTest, AClaimAgainstTheProgramStoresItsTime) {
    TimeServerProgram program({"--fixed", "2026-12-25/10:00:00"});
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
        // The status is read before the destructor sends SIGTERM, so it is the program's own exit
        // code and not the 128 of a signalled child.
        EXPECT_EQ(program.exitCode(), 2) << args[0];
    }
}

TEST(TimeServerTest, ZonesShiftTheLiveClock) {
    TimeServer utc(TimeServerOptions{.port = 0});
    TimeServer east(TimeServerOptions{.port = 0, .zone = "+05:30"});
    auto a = parseClockReading(utc.answer());
    auto b = parseClockReading(east.answer());
    ASSERT_TRUE(a && b);
    // Adding a day before the remainder keeps the difference positive across midnight: 20:00 and
    // 01:30 give -1110 + 1440 = 330 minutes. The tolerance of one covers a minute that turns
    // between the two readings.
    int minutesApart = ((b->hour - a->hour) * 60 + (b->minute - a->minute) + 24 * 60) % (24 * 60);
    EXPECT_NEAR(minutesApart, 330, 1);
    EXPECT_FALSE(TimeServer::validZone("+5:30"));
    EXPECT_TRUE(TimeServer::validZone("local"));
}

TEST(WebRequestTest, LimitsAndRefusals) {
    test::CannedHttpServer silent({"", true});
    WebRequestOptions quick;
    quick.readTimeout = 0.2;
    EXPECT_NE(fetch(silent.url() + "/", quick).error, "");
    test::CannedHttpServer big({std::string(4096, 'x')});
    // One byte below the size of the body: the answer is refused and its text left empty, not cut
    // to fit. With the limit at exactly 4096 the same body passes.
    quick.maxAnswerBytes = 4095;
    WebAnswer cut = fetch(big.url() + "/", quick);
    EXPECT_EQ(cut.error, "the answer is longer than 4095 bytes");
    EXPECT_EQ(cut.text, "");
    quick.maxAnswerBytes = 4096;
    EXPECT_EQ(fetch(big.url() + "/", quick).text.size(), 4096u);
    EXPECT_NE(fetch("ftp://127.0.0.1/x", quick).error, "");
    EXPECT_NE(fetch("http:///x", quick).error, "");
}

}  // namespace
}  // namespace velkrin
