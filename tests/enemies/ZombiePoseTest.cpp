#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/Humanoid.h"
#include "content/prefabs/EnemyPrefabs.h"

#include "EnemyFixture.h"

namespace velkrin {
namespace {

class ZombiePoseTest : public test::EnemyFixture {};

// A hand held up over the head reads as waving, not as a zombie: standing or closing in,
// every kind keeps its hands below its eyes.
TEST_F(ZombiePoseTest, NoZombieRaisesAHandOverItsHeadWhileItStandsOrWalks) {
    std::vector<std::string> kinds(content::kZombieTemplates.begin(),
                                   content::kZombieTemplates.end());
    kinds.insert(kinds.end(), content::kEnemyTemplates.begin(), content::kEnemyTemplates.end());
    const Vec3 player = playerObject()->transform().position();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Far enough off that none comes within striking distance in the time watched.
        Object* z = spawn(kinds[i], player + Vec3(float(i) * 3 - 9, 0, 40));
        ASSERT_NE(z, nullptr) << kinds[i];
        using namespace art::bones;
        Object* body = z->find("Model") ? z->find("Model") : z;  // a full enemy's body
        const std::string torso = std::string(kPelvis) + "/" + kTorso + "/";
        Object* head = body->find(torso + kHead);
        Object* hands[] = {body->find(torso + kUpperArmL + "/" + kLowerArmL + "/" + kHandL),
                           body->find(torso + kUpperArmR + "/" + kLowerArmR + "/" + kHandR)};
        ASSERT_TRUE(head && hands[0] && hands[1]) << kinds[i];
        float highest = -10;  // of a hand above the head's centre
        for (int f = 0; f < 120; ++f) {
            frames(1);
            for (Object* hand : hands)
                highest = std::max(highest,
                                   hand->transform().position().y - head->transform().position().y);
        }
        EXPECT_LT(highest, 0.0f) << kinds[i];
        engine->destroyImmediate(z);
    }
}

}  // namespace
}  // namespace velkrin
