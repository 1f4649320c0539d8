/*
 * Checks how hunters behave in numbers: that they start at different moments, keep apart, match
 * their steps to their speed and all get to bite. One fixture puts hunters in a ring or a single
 * file round the player; the other loads the whole horde scene and plays it to its end. Most waits
 * run until a condition holds or a time limit passes, so a slow crowd fails with a message and
 * does not hang the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AiFixture.h"
#include "content/testbeds/HordeScene.h"
#include "platform/animation/Animator.h"
#include "state/PlayerPref.h"

namespace velkrin {
namespace {

class ZombieCrowdTest : public test::AiFixture {
protected:
    /// Hunters on a ring around the player, set off at random moments as in a level.
    std::vector<AI*> ring(int count, float radius) {
        std::vector<AI*> crowd;
        for (int i = 0; i < count; ++i) {
            // The angles split a full turn evenly, starting straight ahead on +Z. Six hunters at
            // 14 m stand 60 degrees and so 14 m apart.
            float a = 6.2831853f * float(i) / float(count);
            Vec3 at = kPlayerSpot + Vec3(radius * std::sin(a), 0, radius * std::cos(a));
            Object* o = engine->instantiate(kBiter, at, math::fromEuler({0, 180, 0}));
            AI* ai = o->getComponent<AI>();
            ai->huntPlayer = true;
            crowd.push_back(ai);
        }
        frames(1);
        return crowd;
    }

    /// Hunters of the given kinds in single file straight ahead of the player, 1.2 m apart.
    std::vector<AI*> file(std::initializer_list<const char*> kinds) {
        std::vector<AI*> line;
        // The first stands 4 m off, and the next ones at 5.2, 6.4 and 7.6 m.
        float ahead = 4;
        for (const char* kind : kinds) {
            Object* o = engine->instantiate(kind, kPlayerSpot + Vec3(0, 0, ahead),
                                            math::fromEuler({0, 180, 0}));
            AI* ai = o->getComponent<AI>();
            ai->huntPlayer = true;
            // No delay here, so the file sets off together; the ring keeps its delays because its
            // test looks at them.
            ai->reactionDelay = 0;
            line.push_back(ai);
            ahead += 1.2f;
        }
        frames(1);
        return line;
    }
};

/// The level with ten hunters closing in from every side.
class HordeTest : public test::GameFixture {
protected:
    void SetUp() override {
        PlayerPref::TotalEnemy = 50;
        load(content::kHordeScene);
    }
};

TEST_F(HordeTest, TenHuntersComeAfterTheIntroAndBiteThePlayerUntilTheMissionIsLost) {
    Object* player = engine->find("FPS Player");
    auto* fps = player->getComponent<FPSPlayer>();
    Object* horde = engine->find("HuntingHorde");
    ASSERT_NE(horde, nullptr);
    run(1);
    // The horde object exists from the start but stays without children until the intro is over,
    // so the hunters can be collected only after the wait below.
    EXPECT_EQ(horde->childCount(), 0) << "nobody comes during the fly-over";
    ASSERT_TRUE(test::AiFixture::runFor(
        *engine, [&] { return horde->childCount() > 0; }, 20))
        << "the fly-over never handed over";
    std::vector<AI*> hunters = horde->getComponentsInChildren<AI>();
    ASSERT_EQ(hunters.size(), 10u);
    for (AI* ai : hunters) EXPECT_TRUE(ai->huntPlayer);
    bool over = test::AiFixture::runFor(
        *engine, [&] { return shown("GameCanvas/GameOver"); }, 90);
    ASSERT_TRUE(over) << "player left with " << fps->hitPoints;
    EXPECT_TRUE(fps->dead());
    EXPECT_TRUE(PlayerPref::IsGameOver);
    // Counts the hunters within 3 m on the ground, height ignored. Three of ten will do, since not
    // all find room at the front.
    int nearby = 0;
    for (AI* ai : hunters)
        nearby += test::AiFixture::flatDistance(&ai->object(), player) < 3 ? 1 : 0;
    EXPECT_GE(nearby, 3) << "they crowd round the player";
}

TEST_F(ZombieCrowdTest, ACrowdSetsOffOutOfStepKeepsApartAndItsFeetDoNotSlide) {
    std::vector<AI*> crowd = ring(6, 14);
    run(0.2);
    // Shortly after the start some hunters must be moving and some not; none or all six would mean
    // that they share one delay.
    int moving = 0;
    for (AI* ai : crowd) moving += glm::length(ai->agent->velocity()) > 0.1f ? 1 : 0;
    EXPECT_GT(moving, 0);
    EXPECT_LT(moving, 6) << "not all in the same frame";

    run(2);
    for (AI* ai : crowd) {
        auto* animator = ai->AnimatorComponent.get();
        ASSERT_TRUE(animator->isInState("Run")) << animator->currentStateName();
        float groundSpeed = glm::length(ai->agent->velocity());
        // The clip has to play at the ratio of real speed to the speed it was made for: a hunter
        // at half of runAnimSpeed plays it at 0.5. Otherwise the feet would slide over the ground.
        EXPECT_NEAR(animator->state("Run")->speed, groundSpeed / ai->runAnimSpeed, 0.15f);
    }
    run(5);
    // Starting the second index after the first compares each pair once, 15 pairs for six hunters.
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = i + 1; j < crowd.size(); ++j)
            EXPECT_GT(flatDistance(&crowd[i]->object(), &crowd[j]->object()), 0.45f)
                << "zombies " << i << " and " << j << " overlap";
}

// The ones behind the first have room round the player: they walk round those in front
// and bite, instead of standing in the queue just out of reach.
TEST_F(ZombieCrowdTest, EveryHunterInSingleFileWalksRoundToThePlayerAndBites) {
    const char* rotter = "Enemy_Rotter";
    const char* brute = "Enemy_Brute";
    struct Case {
        const char* name;
        std::initializer_list<const char*> kinds;
    };
    for (Case c : {Case{"three rotters", {rotter, rotter, rotter}},
                   Case{"rotter-brute-rotter-brute", {rotter, brute, rotter, brute}}}) {
        SCOPED_TRACE(c.name);
        fps->invulnerable = true;  // the bites go on as long as the test likes
        std::vector<AI*> line = file(c.kinds);
        std::vector<int> attacks(line.size(), 0);
        std::vector<float> lastAttack;
        // Starts from the present value, so that whatever attackTime holds before the wait is not
        // taken for a bite.
        for (AI* ai : line) lastAttack.push_back(ai->attackTime);
        auto count = [&] {
            // A bite shows as attackTime jumping ahead by more than half a second; smaller changes
            // are not counted. The wait ends when no hunter is left at zero.
            for (size_t i = 0; i < line.size(); ++i)
                if (line[i]->attackTime > lastAttack[i] + 0.5f) {
                    lastAttack[i] = line[i]->attackTime;
                    ++attacks[i];
                }
            return std::find(attacks.begin(), attacks.end(), 0) == attacks.end();
        };
        bool allBit = runUntil(count, 12);
        for (size_t i = 0; i < line.size(); ++i)
            EXPECT_GT(attacks[i], 0) << "hunter " << i << " never attacked; it stands "
                                     << flatDistance(&line[i]->object(), player)
                                     << " m away, reach " << line[i]->shootRange;
        // Comes after the loop, so that a failure first names the hunter that never bit and how
        // far away it stood.
        EXPECT_TRUE(allBit);
        for (AI* ai : line) engine->destroy(&ai->object());
        // Lets the removal take effect before the next file is set up on the same spots.
        frames(1);
    }
}

}  // namespace
}  // namespace velkrin
