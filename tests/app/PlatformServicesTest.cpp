/*
 * Checks which services an engine is given and how they are looked up. Installing for a headless
 * run must yield input and audio without devices and a desktop that refuses requests, while the
 * screen size and time server address come from the settings. A second engine, with nothing
 * installed, shows what the two lookups do when a service is absent.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Cli.h"
#include "app/Services.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/os/DesktopService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiService.h"
#include "platform/web/WebService.h"

namespace velkrin {
namespace {

TEST(PlatformServicesTest, AHeadlessRunGetsTheNullFormsAndTheSettingsFile) {
    Engine engine;
    CliOptions cli;
    cli.headless = true;
    Settings settings;
    settings.window.width = 800;
    settings.window.height = 600;
    settings.timeServerUrl = "http://127.0.0.1:9/time";
    installPlatformServices(engine, cli, settings);

    EXPECT_FALSE(engine.service<InputService>()->hasDevices());
    EXPECT_FALSE(engine.service<AudioService>()->hasDevice());
    DesktopService& desktop = *engine.service<DesktopService>();
    EXPECT_FALSE(desktop.openInBrowser("https://example.org/velkrin"));
    EXPECT_FALSE(desktop.copyToClipboard("Velkrin"));
    EXPECT_EQ(engine.service<ui::UiService>()->screenSize(), Vec2(800, 600));
    EXPECT_EQ(engine.service<WebService>()->timeServerUrl(), settings.timeServerUrl);
}

TEST(PlatformServicesTest, AServiceNeverAddedIsAnErrorExceptWhereThePlatformMayLackIt) {
    Engine engine;
    // Code that can live without a service asks this way and tests for null; service() below
    // throws instead.
    EXPECT_EQ(engine.findService<PhysicsWorld>(), nullptr);
    try {
        engine.service<PhysicsWorld>();
        FAIL() << "a missing service was handed out";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("velkrin::PhysicsWorld"), std::string::npos)
            << e.what();
    }
    // Comparing addresses proves that the lookup hands out the added object itself.
    PhysicsWorld& added = engine.addService<PhysicsWorld>();
    EXPECT_EQ(engine.service<PhysicsWorld>(), &added);
}

}  // namespace
}  // namespace velkrin
