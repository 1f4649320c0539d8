#include "app/Services.h"

#include "app/Cli.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/PhysicsWorld.h"

namespace velkrin {

void installPlatformServices(Engine& engine, const CliOptions& cli) {
    (void)cli;
    engine.addService<EventHub>();
    engine.addService<InputService>();
    engine.addService<PhysicsWorld>();
    engine.addService<NavigationService>();
    engine.addService<AudioService>();
}

}  // namespace velkrin
