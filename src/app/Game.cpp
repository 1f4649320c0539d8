/*
 * Runs the program from its arguments to its exit code. The arguments, log level, screenshot path
 * and input script are checked first; then the engine gets its settings, locked data folder and
 * saved game, then its services and scenes, and only then is a display opened and the first scene
 * loaded. One loop steps the engine, looks for a reason to stop, saves the picture and shows the
 * frame. Setup failures give exit code 2, while a finished mission or campaign supplies its own
 * code. The engine is shared by all these stages, and the lock and the display are tied to its
 * lifetime by their order of declaration.
 */
#include "app/Game.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "ads/AdsManager.h"
#include "app/CampaignBot.h"
#include "app/Cli.h"
#include "app/DataPaths.h"
#include "app/InputScript.h"
#include "app/MissionReport.h"
#include "app/RunStats.h"
#include "app/Services.h"
#include "app/StatsOverlay.h"
#include "app/UiDump.h"
#include "content/art/TextureCache.h"
#include "content/registry/SceneRegistry.h"
#include "content/scenes/MissionStart.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SoundLibrary.h"
#include "mission/GP_manager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/data/DataFile.h"
#include "platform/events/EventHub.h"
#include "platform/os/FolderLock.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/window/DisplayModes.h"
#include "platform/settings/Settings.h"
#include "platform/window/Window.h"
#include "state/GameSettings.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
// Counted in frames of 1/60 s, so this is 108000 frames of game time; the time on the wall may be
// much shorter or longer.
constexpr int kHeadlessFrameLimit = 60 * 60 * 30;  // a headless run never outlasts 30 minutes
constexpr int kCampaignFrameLimit = 60 * 60 * 60 * 12;  // nor a whole campaign 12 hours

// Readies the engine in a fixed order: settings, data folder, lock, saved game, then the command
// line's own choices. Returns 0, or 2 after logging the reason. The lock goes back to the caller
// because it has to outlive this function.
int configureEngine(Engine& engine, const CliOptions& cli, Settings& settings,
                    std::unique_ptr<FolderLock>& lock) {
    DataPaths paths = DataPaths::resolve(cli.dataDir, cli.config);
    std::vector<Settings::Problem> problems;
    // The last argument is true only when --config named the file, which lets the loader tell a
    // file that was asked for from the default one.
    settings = Settings::load(paths.settingsFile, problems, !cli.config.empty());
    // Problems are logged in order up to the first fatal one, which ends the start; the others are
    // only warnings and the run goes on.
    for (auto& p : problems) {
        if (p.fatal) {
            log::error(p.message);
            return 2;
        }
        log::warn(p.message);
    }
    Network::setMode(settings.network);
    AdsManager::useUnitIds(settings.ads);

    if (std::string error = paths.prepare(); !error.empty()) {
        log::error(error);
        return 2;
    }
    std::string error;
    // The folder has to exist before it can be locked, hence prepare() first. A run that does not
    // get the lock leaves here, before it opens the store.
    lock = FolderLock::acquire(paths.dataDir, error);
    if (!lock) {
        log::error(error);
        return 2;
    }
    content::SoundLibrary::keepIn(paths.cacheFolder());
    art::TextureCache::keepIn(paths.cacheFolder());
    // Headless, the null audio device never renders a sample.
    content::SoundLibrary::withoutSamples(cli.headless);
    auto opened = PreferenceStore::open(paths.prefsFile());
    if (!opened.store) {
        log::error(opened.error);
        return 2;
    }
    // The store moves into the engine, so `opened.store` is empty from here on and the next line
    // has to reach the preferences through the engine.
    engine.setPrefs(std::move(opened.store));
    gamesettings::loadIntoPlayerPref(engine.prefs());
    engine.setHeadless(cli.headless);
    // The separate flag lets a seed of 0 be asked for: 0 is also the field's default and could not
    // tell the two cases apart.
    if (cli.seedGiven) engine.random().seed(cli.seed);
    if (cli.fixedDt > 0) engine.time().fixedDeltaTime = static_cast<float>(cli.fixedDt);
    return 0;
}

// The most game time one windowed frame may advance, in seconds: after a stall of 2 s the game
// moves on by 0.25 s instead of leaping the whole gap.
constexpr double kLongestWindowedFrame = 0.25;

/// The window (or off-screen surface) with the renderer drawing into it; on leaving, the
/// renderer frees its GL objects while the context still exists.
class Display {
public:
    Display(Engine& engine, std::unique_ptr<Window> window, const RunStats& stats)
        : engine_(engine),
          window_(std::move(window)),
          overlay_(*engine.service<Renderer>(), stats) {
        // The window is already open here, as members are initialised before this body runs. The
        // renderer takes the drawable size in pixels, which on a high-density screen can differ
        // from the window's size.
        Renderer* renderer = engine_.service<Renderer>();
        renderer->attachContext(window_->drawableWidth(), window_->drawableHeight());
        EventHub* hub = engine_.service<EventHub>();
        hub->setPump([this](EventHub& h) { window_->pumpEvents(h); });
        // A resize event carries the new size in x and y. The repeat check makes a held F3 toggle
        // the overlay once instead of flickering.
        listener_ = hub->subscribe([this, renderer](const InputEvent& e) {
            if (e.type == InputEvent::Type::Quit) engine_.quit();
            if (e.type == InputEvent::Type::WindowResized) renderer->resize(int(e.x), int(e.y));
            if (e.type == InputEvent::Type::KeyDown && !e.repeat && e.name == "F3")
                overlay_.toggle();
        });
        if (auto* modes = engine_.service<DisplayModes>()) {
            modes->applyFullscreen = [this](bool on) { window_->setFullscreen(on); };
            modes->applyVsync = [this](bool on) { window_->setVsync(on); };
        }
    }
    // Undoes the constructor's hooks, which all hold `this` and would dangle in services that live
    // on with the engine. This body runs before the members are destroyed, so the window is still
    // there when the renderer detaches.
    ~Display() {
        if (auto* modes = engine_.service<DisplayModes>())
            modes->applyFullscreen = modes->applyVsync = nullptr;
        EventHub* hub = engine_.service<EventHub>();
        hub->setPump(nullptr);
        hub->unsubscribe(listener_);
        engine_.service<Renderer>()->detachContext();
    }
    // The callbacks keep this object's address, so it must neither be copied nor moved;
    // openDisplay creates it on the heap, where it stays put.
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Window& window() { return *window_; }

private:
    Engine& engine_;
    std::unique_ptr<Window> window_;
    StatsOverlay overlay_;
    int listener_ = 0;
};

/// A window when playing; an off-screen surface for a headless run that saves a picture;
/// nothing for any other headless run. Null with `rc` 2 when it cannot be opened.
std::unique_ptr<Display> openDisplay(Engine& engine, const CliOptions& cli,
                                     const Settings::Window& size, const RunStats& stats,
                                     int& rc) {
    rc = 0;
    // Null with `rc` still 0 means that no display is wanted, so callers must test `rc`, not the
    // pointer, to find a failure.
    if (cli.headless && cli.screenshot.empty()) return nullptr;
    Window::Options options;
    options.width = size.width;
    options.height = size.height;
    options.fullscreen = size.fullscreen;
    options.vsync = size.vsync;
    options.offscreen = cli.headless;
    std::string error;
    auto window = Window::open(options, error);
    if (!window) {
        if (cli.headless)
            std::cerr << "velkrin: cannot draw off-screen for the screenshot: " << error << "\n";
        else
            std::cerr << "velkrin: cannot open a window (" << error
                      << "); use --headless to run without a display\n";
        rc = 2;
        return nullptr;
    }
    return std::make_unique<Display>(engine, std::move(window), stats);
}

/// Whether a screenshot can be written to `file`, tried before the run so that a bad path
/// fails at once; the reason when it cannot.
std::string screenshotPathProblem(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    // Noted before the open below, which creates a missing file: only a file made by this trial is
    // removed again. Without O_TRUNC, a picture already there keeps its contents.
    bool existed = fs::exists(file, ec);
    // Non-blocking, so that a pipe nobody reads is refused instead of waited on.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    if (!existed) fs::remove(file, ec);
    return {};
}

// Reads back the frame just drawn, so it has to run before the buffers are swapped. Returns 0, or
// 2 when either the reading or the writing fails.
int saveScreenshot(Engine& engine, const std::string& file) {
    Image picture;
    if (!engine.service<Renderer>()->readPixels(picture) || !writePng(picture, file)) {
        log::error("cannot write the screenshot ", file);
        return 2;
    }
    log::info("screenshot written to ", file);
    return 0;
}

// Steps the engine until a frame limit, a quit, a mission's result or the campaign's end, and
// returns the exit code. `display` may be null. `summary` is updated on every frame, so it also
// holds good when a return leaves the loop early.
int runFrames(Engine& engine, const CliOptions& cli, Display* display, RunSummary& summary,
              RunStats& stats) {
    const Renderer& renderer = *engine.service<Renderer>();
    // The figures go just before the headless result line, which stays the last line.
    auto printStats = [&] {
        if (cli.stats) std::printf("%s\n", stats.line().c_str());
    };
    const CampaignBot* campaign = engine.findService<CampaignBot>();
    int headlessLimit = campaign ? kCampaignFrameLimit : kHeadlessFrameLimit;
    // An explicit --frames wins, even 0, which runs no frame at all. Otherwise a headless run gets
    // its cap, and a played game gets -1, no limit.
    int limit = cli.frames >= 0 ? cli.frames : (cli.headless ? headlessLimit : -1);
    // Only a window on screen follows the clock. Off-screen or without a display each frame is
    // exactly 1/60 s, so 600 frames are 10 s of game time however fast the machine is.
    bool realTime = display && !display->window().offscreen();
    auto last = std::chrono::steady_clock::now();
    int frames = 0;
    Ref<GP_manager> controller;  // the mission's, once a mission runs
    while ((limit < 0 || frames < limit) && !engine.quitRequested()) {
        double dt = kHeadlessFrame;
        if (realTime) {
            auto now = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestWindowedFrame);
            last = now;
        }
        const auto frameBegan = std::chrono::steady_clock::now();
        engine.step(dt);
        ++frames;
        summary.frames = frames;
        summary.simulatedSeconds += dt;
        // A headless mission ends when its result panel shows.
        std::optional<MissionReport> report;
        // A campaign prints each mission's line itself and goes on to the next.
        if (cli.headless && !campaign) {
            // Looked up on each frame until the mission's controller exists, then kept; after the
            // loop it also tells whether a mission ever began.
            if (!controller) controller = MissionReport::controllerOf(engine);
            if (controller) report = MissionReport::of(*controller);
            // An ad over the result panel holds the end back until it has closed.
            if (auto* ads = engine.service<AdService>(); ads && ads->showingFullScreen())
                report.reset();
        }
        bool campaignOver = campaign && campaign->finished();
        // Worked out before the swap because the screenshot below needs to know that no further
        // frame will come. A report dropped for an ad does not count, but the frame limit still
        // does.
        bool lastFrame = (limit >= 0 && frames == limit) || report || campaignOver;
        // A quit asked for during this step also ends the loop, so it gets its picture too. After
        // the swap the back buffer's contents would be undefined.
        if (display && !cli.screenshot.empty() && (lastFrame || engine.quitRequested()))
            if (int rc = saveScreenshot(engine, cli.screenshot); rc != 0) return rc;
        if (display) display->window().swapBuffers();
        // This is the real time spent on the step, any screenshot and the swap, not the `dt` the
        // game was given.
        stats.addFrame(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - frameBegan).count(),
            renderer.stats());
        if (report) {
            printStats();
            std::printf("%s\n", report->line.c_str());
            return report->exitCode;
        }
        if (campaignOver) break;
    }
    printStats();
    // Reached when the campaign is over, but also on a quit or at the frame limit; the exit code
    // is then 3 unless the last mission was completed.
    if (campaign) {
        std::printf("%s\n", campaign->resultLine().c_str());
        return campaign->exitCode();
    }
    // A mission that showed its result has returned inside the loop, so a controller here means
    // that the run stopped before the mission's end was reported.
    if (cli.headless && controller) {
        std::printf("%s\n", MissionReport::unfinished().line.c_str());
        return MissionReport::unfinished().exitCode;
    }
    if (cli.headless)
        std::printf("velkrin: frames=%d scene=%s time=%.2f\n", frames,
                    engine.scenes().activeName().c_str(), engine.time().realtimeSinceStartup);
    return 0;
}

}  // namespace

// `summary` may be null, and it is filled only when the frames were run: the early returns leave
// it untouched.
int runGame(const std::vector<std::string>& args, RunSummary* summary) {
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
    // Set before the engine is configured, so that the warnings about the settings already follow
    // the level asked for.
    log::setLevel(level);

    if (!cli.screenshot.empty())
        if (std::string why = screenshotPathProblem(cli.screenshot); !why.empty()) {
            std::cerr << "velkrin: cannot write the screenshot " << cli.screenshot << ": " << why
                      << "\n";
            return 2;
        }
    InputScript script;
    if (!cli.inputScript.empty())
        if (auto error = InputScript::load(cli.inputScript, script)) {
            std::cerr << "velkrin: " << *error << "\n";
            return 2;
        }

    std::unique_ptr<FolderLock> dataFolderLock;  // released after the engine and its store
    // Declared after the lock and before the display: locals are destroyed in reverse, so the
    // display can still reach the engine's services as it unhooks itself.
    Engine engine;
    Settings settings;
    if (int rc = configureEngine(engine, cli, settings, dataFolderLock); rc != 0) return rc;
    // The services must be in place before openDisplay, whose Display uses the renderer and the
    // event hub without a null check.
    installPlatformServices(engine, cli, settings);
    if (!cli.inputScript.empty())
        engine.addService<InputScriptRunner>(std::move(script), cli.inputScript);

    std::string first = cli.scene.empty() ? content::kSplashScene : cli.scene;
    try {
        // A malformed data file stops the game here, before anything is shown.
        content::registerScenes(engine);
        std::string error;
        if (cli.mission > 0 && !content::prepareMission(cli.mission, error)) {
            std::cerr << "velkrin: " << error << "\n";
            return 2;
        }
        // As if chosen on the level map: with the guns the saved game has chosen.
        if (cli.mission > 0 && engine.prefs().hasKey(keys::kPrimary)) {
            PlayerPref::primarygun = engine.prefs().getInt(keys::kPrimary);
            PlayerPref::secondarygun = engine.prefs().getInt(keys::kSecandary);
        }
    } catch (const DataError& e) {
        std::cerr << "velkrin: " << e.what() << "\n";
        return 2;
    }
    // A mission number overrides --scene: with both given, the mission scene is the one loaded.
    if (cli.mission > 0) first = content::kMissionScene;
    // A mistyped scene name is refused here, before a window opens.
    if (engine.scenes().indexOf(first) < 0) {
        std::cerr << "velkrin: no scene named \"" << first << "\"\n";
        return 2;
    }
    int rc = 0;
    RunStats stats;
    std::unique_ptr<Display> display = openDisplay(engine, cli, settings.window, stats, rc);
    if (rc != 0) return rc;
    // Comes after the display is open, when the fullscreen and vsync callbacks are already set.
    gamesettings::applyAtStart(engine);
    engine.scenes().load(first);
    RunSummary ran;
    const auto began = std::chrono::steady_clock::now();
    rc = runFrames(engine, cli, display.get(), ran, stats);
    // The store has logged the first failed save; a headless run whose progress is still
    // unsaved after a last try must not report success.
    if (rc == 0 && cli.headless && !engine.prefs().saveUnsaved()) rc = 1;
    ran.frameSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The UI is written even after a run that failed. A failed dump turns only a 0 into 1, so an
    // earlier code, such as a lost mission's, is kept.
    if (!cli.dumpUi.empty() && !dumpUi(engine, cli.dumpUi) && rc == 0) rc = 1;
    if (summary) *summary = ran;
    return rc;
}

}  // namespace velkrin
