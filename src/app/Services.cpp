/*
 * Registers the engine's services for one run, choosing devices, ad service and bots from the
 * command line and settings. The calls run top to bottom and their order is the frame-hook order,
 * so moving a line changes which service acts first in a frame.
 */
#include "app/Services.h"

#include "app/AutoplayBot.h"
#include "app/CampaignBot.h"
#include "app/Cli.h"
#include "app/DataPaths.h"
#include "content/ads/HouseAdScreens.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/nav/NavigationService.h"
#include "platform/os/DesktopService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiAnimationService.h"
#include "platform/ui/UiService.h"
#include "platform/web/WebService.h"
#include "platform/window/DisplayModes.h"

namespace velkrin {

void installPlatformServices(Engine& engine, const CliOptions& cli, const Settings& settings) {
    const bool headless = cli.headless;
    engine.addService<EventHub>();
    // With no devices the service is still there, so the input script can set buttons and axes on
    // its state in a headless run.
    engine.addService<InputService>(
        settings, headless ? InputService::Devices::None : InputService::Devices::System);
    engine.addService<PhysicsWorld>();
    // Level bakes are kept in the data folder: a level baked once loads its tiles after.
    engine.addService<NavigationService>().setCacheFolder(
        DataPaths::resolve(cli.dataDir, cli.config).cacheFolder());
    engine.addService<AnimationSystem>();
    engine.addService<TweenService>();
    engine.addService<ui::UiService>(settings.window);
    engine.addService<ui::UiAnimationService>();
    engine.addService<AudioService>(headless ? AudioService::Output::Silent
                                             : AudioService::Output::System);
    engine.addService<Renderer>();
    engine.addService<WebService>(settings.timeServerUrl);
    engine.addService<DesktopService>(headless ? DesktopService::Access::None
                                               : DesktopService::Access::System);
    engine.addService<DisplayModes>(settings.window.fullscreen, settings.window.vsync);
    // A headless run never waits on an ad: the scripted service, with nothing ready.
    if (cli.headless && !cli.houseAds) {
        // Registered under the AdService base, so code that asks for AdService finds whichever of
        // the two was chosen.
        engine.addServiceAs<AdService, ScriptedAdService>();
    } else {
        // Reached by every run with a window, and by a headless one that asked for house ads.
        auto& ads = engine.addServiceAs<AdService, HouseAdService>(
            settings.ads.fillRate, settings.ads.loadDelay, settings.ads.interstitialMinSeconds);
        // The screens are built from the ad service itself, so it has to be added before its
        // presenter can be set.
        ads.setPresenter(content::makeHouseAdScreens(engine, ads));
    }
    // The bots come after the services above. The two flags are independent, so a run may have
    // both, one or neither.
    if (cli.autoplay) engine.addService<AutoplayBot>();
    if (cli.campaign) engine.addService<CampaignBot>();
}

}  // namespace velkrin
