/*
 * Drives spawners and the wave manager in open ground and counts what they create, what dies and
 * when the next wave begins. A spawner works alone under its own delay, cap and total, or is
 * paused and released by a manager. Deaths flow back the other way: a killed enemy leaves its
 * spawner's list and counts towards the manager's wave. PlayerPref carries the mission-wide budget
 * across spawners, so SetUp and the cases reset its counters. A last test covers the trigger that
 * hides enemies until the player steps in.
 */
#include <gtest/gtest.h>

#include "AiFixture.h"
#include "enemies/MonsterTrigger.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSPlayer.h"

namespace velkrin::test {
namespace {

/// Spawners and waves in the open ground of the mission, far enough from the player that
/// what they create cannot reach it within a test.
class SpawnAndWavesTest : public AiFixture {
protected:
    // 50 along z from the player's spot.
    static constexpr Vec3 kFarOff{50, 0, 20};
    static constexpr const char* kWaveCount = "GameCanvas/Menu/WaveCount/TxtWaveCount";
    static constexpr const char* kBanner = "GameCanvas/WaveBanner/TxtWaveBanner";

    void SetUp() override {
        AiFixture::SetUp();
        // Enough health that a stray attack cannot end the mission during a test.
        fps->hitPoints = fps->maximumHitPoints = 1e6f;
        PlayerPref::Total_Enemy_Instantitale = 0;
        PlayerPref::KillEnemy = 0;
    }

    // Leaves the other settings at the component's defaults; a test changes them before it steps
    // the engine.
    NPCSpawner* spawner(const Vec3& at = kFarOff, const std::string& npc = kBiter) {
        Object* o = engine->createObject("Spawner");
        o->transform().setPosition(at);
        auto* s = o->addComponent<NPCSpawner>();
        s->NPCPrefab = npc;
        return s;
    }

    /// A manager of `spawners` through waves of counts, all created at once.
    WaveManager* manager(const std::vector<NPCSpawner*>& spawners,
                         const std::vector<std::vector<int>>& counts, float warmup) {
        Object* o = engine->createObject("WaveManager");
        // Kept inactive while it is filled in, so the manager first runs with its spawners and
        // waves complete.
        o->setActive(false);
        auto* m = o->addComponent<WaveManager>();
        m->warmupTime = warmup;
        m->waveStartFx = m->waveEndFx =
            std::make_shared<AudioClip>("wave", 1, 48000, std::vector<float>(480));
        for (NPCSpawner* s : spawners) {
            // Linked both ways: the manager releases its spawners, and a spawner needs its manager
            // for deaths to be counted. Pausing keeps it from creating enemies before the wave
            // does.
            s->WaveManager = m;
            s->pauseSpawning = true;
            m->NpcSpawners.push_back(s);
        }
        for (const auto& wave : counts) {
            size_t n = wave.size();
            // Each list has one entry per spawner, in the spawners' order: a wave of {4, 2} asks
            // four of the first and two of the second.
            m->waves.push_back({wave, std::vector<int>(n, 10), std::vector<float>(n, 0.05f),
                                std::vector<std::string>(n, kBiter)});
        }
        o->setActive(true);
        frames(1);  // it starts the first wave
        return m;
    }

    static void kill(AI& ai) {
        // Goes straight to the health component with no attacker, so neither zone weights nor the
        // player's kill shot play a part.
        ai.CharacterDamageComponent->ApplyDamage(1000, {0, 0, 1}, ai.transform().position(),
                                                 nullptr, false, false, nullptr, 0);
    }
    /// Kills every living enemy of the spawners; how many died.
    static int killAll(const std::vector<NPCSpawner*>& spawners) {
        int died = 0;
        // Walks a copy of the list, because a death removes the enemy from the spawner's own list
        // during the loop.
        for (NPCSpawner* s : spawners)
            for (Ref<AI> ai : std::vector<Ref<AI>>(s->Npcs))
                if (ai) kill(*ai), ++died;
        return died;
    }
};

struct SpawnCase {
    const char* what;
    float delay;
    int cap;
    int total;  // below 0: unlimited
    int missionEnemies;
    double seconds;
    int created;
};

TEST_F(SpawnAndWavesTest, CreationFollowsTheDelayTheLiveCapTheTotalAndTheBudget) {
    const SpawnCase cases[] = {
        {"the defaults: one at once, the next 30 s later", 30, 3, -1, 50, 2, 1},
        {"the live cap", 0.5f, 3, -1, 50, 4, 3},
        {"the total", 0.5f, 10, 2, 50, 4, 2},
        {"unlimited, beyond the default total of 5", 0.25f, 10, -1, 50, 2, 8},
        {"the budget leaves the final zombie", 0.3f, 10, -1, 4, 3, 3},
    };
    // The first enemy comes at once and the others at each delay: 0.25 s over 2 s gives 0, 0.25
    // and so on to 1.75, eight in all. With a budget of 4, creation stops at 3.
    for (const auto& c : cases) {
        PlayerPref::TotalEnemy = c.missionEnemies;
        PlayerPref::Total_Enemy_Instantitale = 0;
        NPCSpawner* s = spawner();
        s->spawnDelay = c.delay;
        s->maxActiveNpcs = c.cap;
        s->unlimitedSpawning = c.total < 0;
        // An unlimited case leaves the default total in place, to show that it is ignored.
        if (c.total >= 0) s->NpcsToSpawn = c.total;
        run(c.seconds);
        EXPECT_EQ(s->spawnedNpcAmt, c.created) << c.what;
        EXPECT_EQ(PlayerPref::Total_Enemy_Instantitale, c.created) << c.what;
        for (auto& ai : s->Npcs) {
            EXPECT_TRUE(ai->spawned);
            EXPECT_EQ(ai->NPCSpawnerComponent.get(), s);
        }
        // Clears the field before the next case, which places its spawner on the same spot.
        killAll({s});
        engine->destroy(&s->object());
        frames(1);
    }
}

TEST_F(SpawnAndWavesTest, ADeathFreesASlotAndOnlyItsOwnEnemiesAreUnregistered) {
    NPCSpawner* s = spawner();
    s->spawnDelay = 0.2f;
    s->maxActiveNpcs = 1;
    s->huntPlayer = true;
    run(1);
    ASSERT_EQ(s->Npcs.size(), 1u);
    AI* first = s->Npcs[0].get();
    EXPECT_TRUE(first->huntPlayer);
    EXPECT_EQ(s->spawnedNpcAmt, 1) << "held by the cap";
    AI* stranger = place(kBiter, kFarOff + Vec3(4, 0, 0), 0);
    // An enemy that this spawner did not create must leave its list unchanged.
    s->UnregisterSpawnedNPC(stranger);
    EXPECT_EQ(s->Npcs.size(), 1u);
    kill(*first);
    // The slot is free as soon as the killing call returns; the replacement then follows within
    // 0.5 s, given the delay of 0.2.
    EXPECT_TRUE(s->Npcs.empty());
    run(0.5);
    EXPECT_EQ(s->spawnedNpcAmt, 2);
    ASSERT_EQ(s->Npcs.size(), 1u);
    EXPECT_NE(s->Npcs[0].get(), first);
}

TEST_F(SpawnAndWavesTest, TheDeathThatClearsAWaveStartsTheNextAfterTheGraceAndTheWarmup) {
    NPCSpawner* a = spawner(kFarOff);
    NPCSpawner* b = spawner(kFarOff + Vec3(-6, 0, 0));
    const float warmup = 2;
    WaveManager* m = manager({a, b}, {{4, 2}, {1, 1}}, warmup);
    EXPECT_EQ(m->waveNumber, 1);
    EXPECT_EQ(m->NpcsToSpawn, 6);
    EXPECT_TRUE(a->pauseSpawning);
    run(warmup - 0.2);
    EXPECT_EQ(a->spawnedNpcAmt + b->spawnedNpcAmt, 0) << "still warming up";
    // Together 2.6 s, which leaves about 0.6 s after the warm-up for the wave's six enemies to
    // appear.
    run(0.8);
    ASSERT_EQ(a->spawnedNpcAmt, 4);
    ASSERT_EQ(b->spawnedNpcAmt, 2);
    EXPECT_TRUE(a->Npcs[0]->huntPlayer) << "wave enemies hunt the player";
    EXPECT_EQ(textOf(kWaveCount), "WAVE 1/2");
    EXPECT_EQ(textOf(kBanner), "WAVE 1 - HOLD THE LINE");

    killAll({a});
    kill(*b->Npcs[0]);
    EXPECT_EQ(m->killedNpcs, 5) << "one short";
    EXPECT_EQ(m->waveNumber, 1);
    // The earlier kill removed its enemy from the list, so index 0 is now the last one left.
    kill(*b->Npcs[0]);
    EXPECT_EQ(m->waveNumber, 2) << "the sixth death clears the wave";
    EXPECT_EQ(m->killedNpcs, 0);
    EXPECT_TRUE(m->fxPlayed2) << "the end sound";
    ASSERT_TRUE(m->FPSPlayerComponent);
    EXPECT_TRUE(m->FPSPlayerComponent->bulletTimeActive) << "bullet time";
    frames(1);
    EXPECT_EQ(textOf(kWaveCount), "WAVE 2/2");
    EXPECT_EQ(textOf(kBanner), "WAVE CLEARED");
    // Counted in game time, which the bullet time slows.
    double released = engine->time().time + 3 + warmup;  // 3 s of grace
    auto gameTime = [&](double t) { return [this, t] { return engine->time().time >= t; }; };
    // Waits on the game clock, not on stepped time: slowed time needs more frames to cover the
    // same 5 s, hence the generous limit of 30.
    ASSERT_TRUE(runUntil(gameTime(released - 0.3), 30));
    // Also shows that the count starts over with a wave, since it stood at 4 in the first.
    EXPECT_EQ(a->spawnedNpcAmt, 0) << "the grace, then the warm-up";
    EXPECT_EQ(textOf(kBanner), "WAVE 2 IN 1");
    ASSERT_TRUE(runUntil(gameTime(released + 0.3), 30));
    EXPECT_EQ(a->spawnedNpcAmt, 1);
    EXPECT_EQ(b->spawnedNpcAmt, 1);
}

TEST_F(SpawnAndWavesTest, DeathsOfOtherEnemiesDoNotCountAndABudgetStopLeavesTheWaveOpen) {
    PlayerPref::TotalEnemy = 3;  // two may be created: the third is the final zombie
    NPCSpawner* a = spawner();
    WaveManager* m = manager({a}, {{4}}, 0.5f);
    run(2);
    EXPECT_EQ(a->spawnedNpcAmt, 2);
    // Placed directly, without a spawner, so its death must not reach the manager.
    kill(*place(kBiter, kFarOff + Vec3(5, 0, 0), 0));
    EXPECT_EQ(m->killedNpcs, 0);
    killAll({a});
    run(5);
    // Two of the four wanted died and the budget allows no more, so the wave cannot reach its
    // count.
    EXPECT_EQ(m->killedNpcs, 2);
    EXPECT_EQ(m->waveNumber, 1) << "never cleared";
    EXPECT_EQ(a->spawnedNpcAmt, 2);
}

TEST_F(SpawnAndWavesTest, AfterTheLastWaveTheFirstComesAgainWithTheEndSoundAndBulletTime) {
    // Without spawners or enemies only the order of waves is tested. The long warm-up keeps the
    // manager waiting while beginWave is called by hand.
    WaveManager* m = manager({}, {{}, {}, {}}, 30);
    struct Step {
        int wave;
        bool endSound;
    };
    const Step steps[] = {{2, true}, {3, true}, {1, true}, {2, true}};
    EXPECT_EQ(m->waveNumber, 1);
    EXPECT_FALSE(m->fxPlayed2) << "no sound before the first wave";
    for (const auto& step : steps) {
        // Both are reset so that the checks below see what this call did, not what the previous
        // step left behind.
        m->fxPlayed2 = false;
        engine->time().timeScale = 1;
        m->beginWave();
        EXPECT_EQ(m->waveNumber, step.wave);
        EXPECT_EQ(m->fxPlayed2, step.endSound) << step.wave;
        EXPECT_TRUE(m->FPSPlayerComponent && m->FPSPlayerComponent->bulletTimeActive) << step.wave;
        EXPECT_FALSE(m->lastWave);
        frames(1);
    }
    run(1.5);
}

TEST_F(SpawnAndWavesTest, AMonsterTriggerHidesItsEnemiesAndLetsThemOutOnce) {
    AI* hidden = place(kBiter, kFarOff, 0);
    Object* volume = engine->createObject("MonsterTrigger");
    volume->setLayer(layers::kIgnoreRaycast);  // as levels place it: shots pass through
    volume->transform().setPosition(kPlayerSpot + Vec3(0, 1, 6));
    auto* box = volume->addComponent<BoxCollider>();
    box->setSize({4, 3, 2});
    box->setTrigger(true);
    // Held as a Ref so that the test can see the trigger remove itself after firing.
    Ref<MonsterTrigger> trigger = volume->addComponent<MonsterTrigger>();
    trigger->npcsToTrigger = {&hidden->object()};
    frames(2);
    EXPECT_FALSE(hidden->object().activeSelf());

    // Puts the player in the middle of the box, which is 2 deep around this z.
    player->transform().setPosition(kPlayerSpot + Vec3(0, 0, 6));
    run(0.2);
    EXPECT_TRUE(hidden->object().activeSelf());
    EXPECT_FALSE(trigger) << "gone once it has fired";
    // Hidden again by hand, then the player leaves and comes back: a trigger that was still
    // working would switch the enemy on a second time.
    hidden->object().setActive(false);
    player->transform().setPosition(kPlayerSpot);
    run(0.2);
    player->transform().setPosition(kPlayerSpot + Vec3(0, 0, 6));
    run(0.2);
    EXPECT_FALSE(hidden->object().activeSelf());
}

}  // namespace
}  // namespace velkrin::test
