#include "content/menu/MenuPanels.h"

#include "content/data/GunCatalog.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

Object* buildShopPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Shop", "SHOP");
    MM_manager::Weapon& shop = b.manager.OBWeapon;
    Balance cash = buildBalance(b, panel, "Cash", Place::at({1, 0}, {-210, 18}, {170, 56}), "cash");
    Balance medal =
        buildBalance(b, panel, "Medal", Place::at({1, 0}, {-24, 18}, {170, 56}), "medal");
    shop.TxtTotalDaller = cash.value;
    shop.TxtTotalMedal = medal.value;
    b.animation.ShopCash = cash.icon;
    b.animation.ShopMedal = medal.icon;
    Object* guns = b.ui.node("Guns", contentOf(panel), Place::fill());
    for (int n = 0; n < gunCatalog().shopGunCount(); ++n) {
        Object* gun = b.ui.node(gunCatalog().shopGun(n).name, guns, Place::fill());
        gun->setActive(false);
        shop.Gun.push_back(gun);
    }
    return panel;
}

}  // namespace velkrin::content
