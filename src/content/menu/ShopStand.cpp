/*
 * Builds the small lit room where the shop's guns are shown, and the clear area on the shop panel
 * that catches drags. buildShopStand puts scenery, lights, camera and turntable under one stand
 * object, then builds a model of each shop gun under the turntable, so that turning the table
 * turns the gun on show. ShopTurntable is handed the panel, the camera and the drag area and works
 * from them frame by frame. addStandTurner must have run on the panel first, or the stand turns
 * without the player's drags.
 */
#include "content/menu/ShopStand.h"

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/menu/ShopTurntable.h"
#include "content/menu/StandTurner.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Image.h"

namespace velkrin::content {

using art::addPart;

namespace {
/// Far below the street, out of the menu camera's reach.
const Vec3 kStandAt{0, -200, 0};
/// The view models come with the hands that hold them; the stand shows the gun alone.
constexpr const char* kHolding[] = {"HandRight", "ArmRight", "HandLeft", "ArmLeft"};

void addLight(Engine& e, Object* parent, const char* name, const Vec3& at, const Color& color,
              float intensity) {
    Object* o = e.createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* light = o->addComponent<Light>();
    light->color = {color.r, color.g, color.b};
    light->intensity = intensity;
    light->range = 6;
}

Camera* addCamera(Engine& e, Object* stand) {
    Object* o = e.createObject("ShopCamera", stand);
    o->transform().setLocalPosition({0, 0.42f, -2.6f});
    o->transform().setLocalEulerAngles({9, 0, 0});
    auto* camera = o->addComponent<Camera>();
    camera->fieldOfView = 30;
    camera->nearClip = 0.1f;
    camera->farClip = 20;
    camera->depth = 5;
    // The stand's own dark room fills the screen behind the shop's panels.
    camera->clearFlags = Camera::Clear::SolidColor;
    camera->backgroundColor = {0.05f, 0.06f, 0.06f, 1};
    // Off until ShopTurntable::update finds the shop panel open; left on, the stand would be drawn
    // before the shop is opened.
    camera->setEnabled(false);
    return camera;
}
}  // namespace

void addStandTurner(UiFactory& ui, Object* parent, const Place& place) {
    ui::Image* area = ui.image("Turn", parent, place, Color::clear());
    area->object().addComponent<StandTurner>();
}

std::vector<Ref<Object>> buildShopStand(Engine& engine, Object& shopPanel) {
    art::ArtKit kit;
    Object* stand = engine.createObject("ShopStand");
    stand->transform().setPosition(kStandAt);
    addPart(engine, stand, "Floor", kit.mesh("box"), kit.material("concrete"), {0, -0.42f, 1},
            {8, 0.1f, 8}, {0.3f, 0.3f, 0.3f});
    addPart(engine, stand, "Wall", kit.mesh("box"), kit.material("concrete"), {0, 1, 2.6f},
            {8, 4, 0.1f}, {0.25f, 0.26f, 0.25f});
    addPart(engine, stand, "Pedestal", kit.mesh("cylinder"), kit.material("metal"),
            {0, -0.3f, 0}, {0.62f, 0.12f, 0.62f}, {0.35f, 0.36f, 0.35f});
    addLight(engine, stand, "KeyLight", {-1.0f, 1.2f, -1.4f}, {1.0f, 0.93f, 0.82f}, 4.0f);
    addLight(engine, stand, "FillLight", {1.2f, 0.4f, -1.2f}, {0.8f, 0.85f, 1.0f}, 2.0f);
    addLight(engine, stand, "RimLight", {0.6f, 1.4f, 1.4f}, {0.55f, 0.7f, 1.0f}, 2.5f);

    Object* table = engine.createObject("Turntable", stand);
    auto* turntable = table->addComponent<ShopTurntable>();
    turntable->shopPanel = &shopPanel;
    turntable->camera = addCamera(engine, stand);
    // The path has to match the shop panel's layout and the name "Turn" given in addStandTurner.
    // Without a match the turner stays empty and the table turns at its own pace alone.
    if (Object* turn = shopPanel.find("Content/Showroom/Turn"))
        turntable->turner = turn->getComponent<StandTurner>();

    // The position in this list is the shop index: guns[n] is the model of catalog.shopGun(n), so
    // no gun may be skipped.
    std::vector<Ref<Object>> guns;
    const GunCatalog& catalog = gunCatalog();
    for (int n = 0; n < catalog.shopGunCount(); ++n) {
        const GunSpec& spec = catalog.shopGun(n);
        Object* gun = engine.createObject(spec.name, table);
        // Turned side-on and centred on the stand: view models point along +z.
        Object* mount = engine.createObject("Mount", gun);
        mount->transform().setLocalEulerAngles({0, 90, 0});
        mount->transform().setLocalPosition({0, 0, 0});
        buildGunModel(engine, kit, *mount, spec);
        // Looked up by name inside the finished model, so this has to follow buildGunModel; a gun
        // that lacks one of the parts is passed over.
        for (const char* part : kHolding)
            if (Object* o = mount->find(std::string("Model/") + part)) o->setActive(false);
        gun->setActive(false);
        guns.push_back(gun);
    }
    return guns;
}

}  // namespace velkrin::content
