/*
 * Stands up a whole game for a test and drives it by stepping the engine, so game time passes only
 * when a test asks for it. A test calls load() first, since the other helpers work on the objects
 * of the scene that is then active. press(), shown() and textOf() all find their object through
 * at().
 */
#include "support/GameFixture.h"

#include "app/Cli.h"
#include "app/Services.h"
#include "content/registry/SceneRegistry.h"
#include "mission/LevelZombieInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"

namespace velkrin::test {

GameFixture::GameFixture(bool houseAds) : engine(std::make_unique<Engine>()) {
    PlayerPref::resetToInitial();
    CliOptions cli;
    cli.headless = true;
    cli.houseAds = houseAds;
    engine->setHeadless(true);
    installPlatformServices(*engine, cli);
    content::registerScenes(*engine);
}

GameFixture::~GameFixture() {
    // The engine goes first by hand: as a member it would outlive this body, and whatever its
    // teardown wrote to the static PlayerPref would leak into the next test.
    engine.reset();
    PlayerPref::resetToInitial();
}

void GameFixture::load(const std::string& scene) {
    ASSERT_TRUE(engine->scenes().load(scene));
    // The switch comes at the end of a frame, and the new scene starts in the next one.
    frames(2);
}

void GameFixture::skipIntro() {
    Object* manager = engine->find("GP_Manager");
    ASSERT_NE(manager, nullptr);
    manager->getComponent<LevelZombieInfo>()->skipFlyCamera();
    frames(1);
}

void GameFixture::run(double seconds, double dt) {
    // The small slack absorbs rounding in the summed dt: 60 steps of 1/60 may add up to just under
    // 1, which would otherwise run a 61st frame.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine->step(dt);
}

void GameFixture::frames(int count, double dt) {
    for (int i = 0; i < count; ++i) engine->step(dt);
}

Object* GameFixture::at(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Scene* scene : {engine->scenes().active(), &engine->scenes().persistent()}) {
        if (!scene) continue;
        for (auto& o : scene->objects()) {
            if (o->name() != first || o->destroyed()) continue;
            if (slash == std::string::npos) return o.get();
            // A miss below one root moves on to the next root of the same name.
            if (Object* found = o->find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

bool GameFixture::shown(const std::string& path) const {
    Object* o = at(path);
    return o && o->activeInHierarchy();
}

std::string GameFixture::textOf(const std::string& path) const {
    Object* o = at(path);
    auto* t = o ? o->getComponent<ui::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}

void GameFixture::press(const std::string& path) {
    Object* o = at(path);
    ASSERT_NE(o, nullptr) << "no object " << path;
    auto* button = o->getComponent<ui::Button>();
    ASSERT_NE(button, nullptr) << path << " is not a button";
    // click() is called directly, without a pointer event, so this check stands in for the one a
    // real press would meet.
    ASSERT_TRUE(button->acceptsPointer()) << path << " does not take the pointer";
    button->click();
}

}  // namespace velkrin::test
