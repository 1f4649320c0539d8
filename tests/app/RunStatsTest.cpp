/*
 * Checks the figures gathered over a run, first by feeding frames to the collector by hand, then
 * by running the whole game with the stats flag and reading its standard output. Each frame adds a
 * time in seconds and its render counts; from these come percentiles in milliseconds, means and
 * peaks, joined into one line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/Game.h"
#include "app/RunStats.h"
#include "platform/render/RenderSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

TEST(RunStatsTest, FrameTimesDrawCallsAndTrianglesAddUp) {
    RunStats stats;
    EXPECT_EQ(stats.frameMs(0.5), 0) << "no frames, no figures";
    // 100 frames of 1..100 ms, shuffled; every tenth one draws more.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so each time from 1 to 100 ms comes up once: i = 0, 1, 2, 3
        // give 1, 38, 75, 12.
        int ms = (i * 37) % 100 + 1;
        RenderStats render;
        render.drawCalls = i % 10 == 0 ? 150 : 100;
        render.triangles = 1000 * render.drawCalls;
        stats.addFrame(ms / 1000.0, render);
    }
    EXPECT_EQ(stats.frames(), 100);
    // The median of 1 to 100 falls between two frames, so the tolerance lets either 50 or 51 pass.
    EXPECT_NEAR(stats.frameMs(0.5), 50.5, 0.6);
    EXPECT_NEAR(stats.frameMs(0.99), 99, 1.01);
    // Ten frames of 150 and ninety of 100 make 10500 calls over 100 frames.
    EXPECT_DOUBLE_EQ(stats.meanDrawCalls(), 105);
    EXPECT_EQ(stats.peakDrawCalls(), 150);
    EXPECT_DOUBLE_EQ(stats.meanTriangles(), 105000);
    EXPECT_EQ(stats.peakTriangles(), 150000);
    EXPECT_GT(RunStats::peakMemoryMB(), 1);
    const std::string line = stats.line();
    for (const char* part : {"frames=100 ", "draw_calls_mean=105.0 ", "draw_calls_peak=150 ",
                             "triangles_peak=150000 ", "frame_ms_p99=", "peak_memory_mb="})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RunStatsTest, TheStatsFlagPrintsTheFiguresJustBeforeTheClosingLine) {
    CliOptions o;
    EXPECT_FALSE(CliOptions::parse({"--stats"}, o));
    EXPECT_TRUE(o.stats);

    test::LogCapture logs;
    test::TempDir dir;
    testing::internal::CaptureStdout();
    int rc = runGame({"--headless", "--frames", "12", "--stats", "--data-dir",
                      (dir / "data").string(), "--config", (dir / "none.json").string()});
    auto lines = linesOf(testing::internal::GetCapturedStdout());
    EXPECT_EQ(rc, 0);
    ASSERT_GE(lines.size(), 2u);
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(lines.back().rfind("velkrin: frames=12 ", 0), 0u) << "the last line stays last";
    EXPECT_EQ(lines[lines.size() - 2].rfind("velkrin: stats frames=12 ", 0), 0u);
    EXPECT_NE(lines[lines.size() - 2].find("draw_calls_peak=0 "), std::string::npos)
        << "a headless run without a picture draws nothing";
}

}  // namespace
}  // namespace velkrin
