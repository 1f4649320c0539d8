/*
 * Follows one object through a chain of component lookups while components are added and
 * destroyed. The order of the steps matters: a type is looked up before the change that alters its
 * answer, so a remembered result that was not dropped would show up as a wrong pointer.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace velkrin {
namespace {

class Weapon : public Behaviour {};
class Rifle : public Weapon {};
class Scope : public Component {};

// Lookups are remembered per type; every change to the components must show at once.
TEST(ComponentLookupTest, FindsByExactAndBaseTypeAndFollowsAddsAndDestruction) {
    Engine engine;
    Object* gun = engine.createObject("Gun");
    EXPECT_EQ(gun->getComponent<Weapon>(), nullptr) << "nothing yet";

    auto* rifle = gun->addComponent<Rifle>();
    EXPECT_EQ(gun->getComponent<Weapon>(), rifle) << "found through its base";
    EXPECT_EQ(gun->getComponent<Rifle>(), rifle);
    EXPECT_EQ(gun->getComponent<Scope>(), nullptr);

    auto* scope = gun->addComponent<Scope>();
    EXPECT_EQ(gun->getComponent<Scope>(), scope) << "a miss is forgotten when one is added";
    // The rifle and the scope both match this base type; the rifle was added first.
    EXPECT_EQ(gun->getComponent<Component>(), rifle) << "the first one, in order";

    engine.destroy(rifle);
    // The destruction takes effect during the step, so the lookups come after it.
    engine.step(0.02);
    EXPECT_EQ(gun->getComponent<Weapon>(), nullptr) << "a destroyed one is no longer found";
    EXPECT_EQ(gun->getComponent<Component>(), scope);
    // The search begins at the object itself, which has no parent here.
    EXPECT_EQ(gun->getComponentInParent<Scope>(), scope);

    Object* barrel = engine.createObject("Barrel", gun);
    auto* spare = barrel->addComponent<Rifle>();
    // The gun's own rifle is gone by now, so only the child can supply a Weapon.
    EXPECT_EQ(gun->getComponentInChildren<Weapon>(), spare);
}

}  // namespace
}  // namespace velkrin
