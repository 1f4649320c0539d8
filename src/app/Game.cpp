#include "app/Game.h"

#include <cstdio>
#include <iostream>

#include "app/Cli.h"
#include "app/DataPaths.h"
#include "app/Services.h"
#include "content/scenes/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"

namespace velkrin {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr int kHeadlessFrameLimit = 60 * 60 * 30;  // a headless run never outlasts 30 minutes

int configureEngine(Engine& engine, const CliOptions& cli) {
    DataPaths paths = DataPaths::resolve(cli.dataDir, cli.config);
    std::vector<Settings::Problem> problems;
    engine.settings() = Settings::load(paths.settingsFile, problems);
    for (auto& p : problems) log::warn(p.message);
    Network::setMode(engine.settings().network);

    if (std::string error = paths.prepare(); !error.empty()) {
        log::error(error);
        return 2;
    }
    auto opened = PreferenceStore::open(paths.prefsFile());
    if (!opened.store) {
        log::error(opened.error);
        return 2;
    }
    engine.setPrefs(std::move(opened.store));
    engine.setHeadless(cli.headless);
    if (cli.seedGiven) engine.random().seed(cli.seed);
    if (cli.fixedDt > 0) engine.time().fixedDeltaTime = static_cast<float>(cli.fixedDt);
    return 0;
}

int runHeadless(Engine& engine, const CliOptions& cli) {
    int limit = cli.frames >= 0 ? cli.frames : kHeadlessFrameLimit;
    int frames = 0;
    while (frames < limit && !engine.quitRequested()) {
        engine.step(kHeadlessFrame);
        ++frames;
    }
    std::printf("velkrin: frames=%d scene=%s time=%.2f\n", frames,
                engine.scenes().activeName().c_str(), engine.time().realtimeSinceStartup);
    return 0;
}

}  // namespace

int runGame(const std::vector<std::string>& args) {
    CliOptions cli;
    if (auto error = CliOptions::parse(args, cli)) {
        std::cerr << "velkrin: " << *error << "\n" << CliOptions::usage();
        return 2;
    }
    if (cli.help) {
        std::cout << CliOptions::usage();
        return 0;
    }
    if (cli.version) {
        std::cout << "velkrin " << VELKRIN_VERSION << "\n";
        return 0;
    }
    log::Level level;
    if (!log::parseLevel(cli.logLevel, level)) {
        std::cerr << "velkrin: unknown log level " << cli.logLevel << "\n";
        return 2;
    }
    log::setLevel(level);

    Engine engine;
    if (int rc = configureEngine(engine, cli); rc != 0) return rc;
    installPlatformServices(engine, cli);
    content::registerScenes(engine);

    std::string first = cli.scene.empty() ? content::kSplashScene : cli.scene;
    if (engine.scenes().indexOf(first) < 0) {
        std::cerr << "velkrin: no scene named \"" << first << "\"\n";
        return 2;
    }
    engine.scenes().load(first);
    if (!cli.headless)
        log::warn("this build has no window yet; running without one (as --headless)");
    return runHeadless(engine, cli);
}

}  // namespace velkrin
