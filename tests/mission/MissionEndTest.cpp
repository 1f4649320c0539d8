/*
 * Covers how a mission ends: the end cut-scene's view, the payment and progress that are saved,
 * the stars and figures on the result, the time-over blast and the sounds. Tests end a mission
 * either by kills, which lead through the cut-scene to the result, or by calling GP_manager
 * directly, which skips that wait. Simulated time is then stepped and the scene, the preferences
 * and the static state are read. Cases in a loop share the same preferences and statics, so their
 * order can matter, and a frozen result has to be thawed or left before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/UiDump.h"
#include "mission/EndCutSceneCamera.h"
#include "mission/MissionFixture.h"
#include "mission/ResultFanfare.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiService.h"
#include "player/FPSPlayer.h"
#include "player/WeaponEffects.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

using test::MissionTest;

// The extra 0.2 s keeps checks clear of the very frame in which the panel opens.
constexpr double kUntilResultPanel = 7.2;  // 2 s to the cut-scene, 5 s of it

TEST_F(MissionTest, EndCutSceneCirclesTheLastKillWithTheHudPutAway) {
    startMission(1, 3);
    skipIntro();
    frames(5);
    // The player's viewpoint is noted before the last kill, because the player object is hidden
    // once the cut-scene starts.
    Object* view = engine->find("Main Camera");
    Vec3 seenFrom = view->transform().position();
    kill(3);
    run(2.1);
    ASSERT_TRUE(shown("AfterLevel/EndCutScene"));
    EXPECT_FALSE(shown("FPS Player"));
    for (const char* hud : {"GameCanvas/Menu", "Canves fps"}) EXPECT_FALSE(shown(hud)) << hud;

    Object* cut = at("AfterLevel/EndCutScene");
    auto* camera = cut->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(camera->layerVisible(8)) << "the view model went with the player";
    auto* orbit = cut->getComponent<EndCutSceneCamera>();
    Vec3 pivot = orbit->pivot();
    // The pivot shares the kill's horizontal position, but its height may be lower, as a kill
    // point can lie above the ground.
    EXPECT_FLOAT_EQ(pivot.x, gp->lastKillPoint.x);
    EXPECT_FLOAT_EQ(pivot.z, gp->lastKillPoint.z);
    EXPECT_LE(pivot.y, gp->lastKillPoint.y) << "it circles the ground below the kill";
    // Gives the cosine of the angle between the view and a point lookHeight above the pivot. Above
    // 0.99 means the camera points within about 8 degrees of it.
    auto facesPivot = [&] {
        Vec3 toPivot = glm::normalize(pivot + Vec3(0, orbit->lookHeight, 0) - cut->transform().position());
        return glm::dot(cut->transform().forward(), toPivot);
    };
    EXPECT_GT(facesPivot(), 0.99f);
    Vec3 fromPivot = cut->transform().position() - pivot;
    EXPECT_LE(std::hypot(fromPivot.x, fromPivot.z), orbit->maximumRadius + 1e-3f);
    // Directions are flattened to the ground plane, so the height of either camera plays no part.
    // A dot product above 0.6 allows the start to be turned by up to about 53 degrees from the
    // player's side.
    auto bearing = [&](Vec3 v) { return glm::normalize(Vec2(v.x - pivot.x, v.z - pivot.z)); };
    EXPECT_GT(glm::dot(bearing(cut->transform().position()), bearing(seenFrom)), 0.6f)
        << "the cut-scene starts from the player's side of the kill, turned as walls ask";

    Vec3 before = cut->transform().position();
    run(2);
    EXPECT_GT(glm::distance(cut->transform().position(), before), 0.3f) << "it circles";
    EXPECT_GT(facesPivot(), 0.99f);
    // 2.1 + 2 + 3.2 = 7.3 s after the last kill, just past the 7 s at which the result opens.
    run(3.2);
    ASSERT_TRUE(shown("GameCanvas/Gamecompleted"));
    // timeScale is 0 behind the result, so movement here shows that the orbit does not depend on
    // scaled game time.
    before = cut->transform().position();
    run(1);
    EXPECT_NE(cut->transform().position(), before) << "still turning behind the frozen result";
}

// The kill target is reached with the level's enemies still about (as when the last ones
// stand far off): they stand still, none of them is in the shot, no wall stands between
// the view and the spot, and nothing of the HUD is left on screen, the hit marker included.
TEST_F(MissionTest, TheEndCutSceneShowsTheSpotClearOfWallsEnemiesAndTheHud) {
    for (int mission : {11, 20}) {
        PlayerPref::IsComeFromMenu = false;  // no briefing
        startMission(mission, 3);
        run(2);
        // Puts the hit marker on screen just before the win. The assertion that it shows gives
        // meaning to the later check that it is gone.
        engine->find("FPS Player")->getComponent<FPSPlayer>()->UpdateHitTime();
        frames(1);
        ASSERT_TRUE(shown("PlayerHud/HitMarker")) << mission;
        std::vector<Object*> enemies = winLeaving(3);
        ASSERT_EQ(enemies.size(), 3u) << mission;
        run(2.1);
        ASSERT_TRUE(shown("AfterLevel/EndCutScene")) << mission;
        // Each element still visible is reported by its path, so a failure names everything left
        // on screen and not just the first item.
        for (const UiElement& e : visibleUi(*engine)) ADD_FAILURE() << mission << ": " << e.path << " still shows";
        Object* cut = at("AfterLevel/EndCutScene");
        auto* orbit = cut->getComponent<EndCutSceneCamera>();
        // Positions are taken as the cut-scene opens and compared after the sampling loop, so
        // walking at any point of it adds up.
        std::vector<Vec3> stood;
        for (Object* e : enemies) stood.push_back(e->transform().position());
        // Samples at 0, 1.5 and 3 s. The loop ends 2.1 + 4.5 = 6.6 s after the win, still inside
        // the cut-scene.
        for (double t = 0; t < 4.5; t += 1.5) {
            Vec3 eye = cut->transform().position();
            Vec3 ahead = cut->transform().forward();
            // The line runs from the camera to the point it looks at and tests only layer 0.
            // Triggers are ignored because they do not block the view.
            EXPECT_FALSE(engine->service<PhysicsWorld>()->linecast(
                eye, orbit->pivot() + Vec3(0, orbit->lookHeight, 0), layers::bit(0), QueryTriggers::Ignore))
                << mission << " at " << t << " s: a wall in the shot";
            for (Object* e : enemies) {
                if (!e->activeInHierarchy()) continue;  // it left the shot
                // Aims one unit above the enemy's origin, and enemies more than 40 units away are
                // not counted as being in the shot.
                Vec3 to = e->transform().position() + Vec3(0, 1, 0) - eye;
                if (glm::length(to) > 40) continue;
                // An enemy must lie more than 40 degrees off the view's axis: a smaller cosine
                // means a wider angle, hence the less-than.
                EXPECT_LT(glm::dot(ahead, glm::normalize(to)), std::cos(math::radians(40.0f)))
                    << mission << " at " << t << " s: " << e->name() << " in the shot";
            }
            run(1.5);
        }
        for (size_t i = 0; i < enemies.size(); ++i)
            EXPECT_LT(glm::distance(enemies[i]->transform().position(), stood[i]), 0.3f)
                << mission << ": " << enemies[i]->name() << " walked on";
        engine->time().timeScale = 1;
    }
}

// The rescue helicopter comes down in the shot while the view pulls away and up.
TEST_F(MissionTest, TheHelicopterEndingPullsAwayWithTheHelicopterInView) {
    startMission(10, 3);
    run(1);
    kill(3);
    completeObjectives();
    run(2.1);
    Object* cut = at("AfterLevel/EndCutScene");
    auto* orbit = cut->getComponent<EndCutSceneCamera>();
    // Offsets from the pivot are compared, not world positions, so the growth measured is distance
    // from the spot itself. The first is taken about 0.1 s into the cut-scene.
    Vec3 first = cut->transform().position() - orbit->pivot();
    run(5.0);
    ASSERT_TRUE(shown("GameCanvas/Gamecompleted"));
    // The subject is read after the ending has played, when the helicopter must have been handed
    // to the camera.
    Object* helicopter = orbit->subject.get();
    ASSERT_NE(helicopter, nullptr) << "the ending brings the helicopter into the shot";
    Vec3 last = cut->transform().position() - orbit->pivot();
    EXPECT_GT(std::hypot(last.x, last.z), std::hypot(first.x, first.z) + 3) << "it pulls away";
    EXPECT_GT(last.y, first.y + 2) << "and up";
    // The direction to the helicopter must be within 25 degrees of the view's axis.
    Vec3 to = glm::normalize(helicopter->transform().position() - cut->transform().position());
    EXPECT_GT(glm::dot(cut->transform().forward(), to), std::cos(math::radians(25.0f)))
        << "the helicopter is in view";
    engine->time().timeScale = 1;
}

TEST_F(MissionTest, AWonMissionPaysOnceWhateverIsPressedAndWhen) {
    struct Case {
        const char* what;
        double after;                       // seconds after the last kill
        std::function<void(GP_manager&)> act;
    };
    // The moments cover the whole sequence: 1 s falls in the wait before the cut-scene, 4 s inside
    // it, and 7.2 s after the result has opened and the reward has been paid.
    const Case cases[] = {
        {"home from the result", kUntilResultPanel, [](GP_manager& m) { m.Home(); }},
        {"replay from the result", kUntilResultPanel, [](GP_manager& m) { m.Replay(); }},
        {"home from pause before the cut-scene", 1.0, [](GP_manager& m) { m.Pause(); m.Home(); }},
        {"replay from pause before the cut-scene", 1.0, [](GP_manager& m) { m.Pause(); m.Replay(); }},
        {"home inside the cut-scene", 4.0, [](GP_manager& m) { m.Home(); }},
        {"death after the last kill", 1.0, [](GP_manager& m) { m.GameOver(); }},
    };
    for (const Case& c : cases) {
        prefs().setInt(keys::kTotalDoller, 100);
        prefs().setInt(keys::kTotalUnlockLevels, 1);
        startMission(1, 3);
        kill(3);
        run(c.after);
        c.act(*gp);
        // Runs past the time at which the result would have opened by itself, so a second payment
        // still pending from the win would have arrived.
        run(kUntilResultPanel + 1);
        // Three kills pay 2 * 3 + 12 = 18, so the purse must hold 118: 100 would mean the win was
        // lost and 136 that it was paid twice.
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 100 + 2 * 3 + 12) << c.what;
        EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 2) << c.what;
        EXPECT_GT(prefs().getFloat(keys::kTotalTimePlayed), 0.5f) << c.what;
        EXPECT_FALSE(shown("GameCanvas/GameOver")) << c.what;
        // Removed so that the next case has to save its own time; a leftover value would satisfy
        // the check above.
        prefs().deleteKey(keys::kTotalTimePlayed);
        engine->time().timeScale = 1;
    }
}

TEST_F(MissionTest, TimePlayedCountsEachMissionOnceHoweverItIsLeft) {
    struct Case {
        const char* what;
        int mission;
        const char* button;
    };
    for (Case c : {Case{"home", 3, "GameCanvas/Gamecompleted/Panel/Home"},
                   Case{"home after the last mission", 20, "GameCanvas/Gamecompleted/Panel/Home"}}) {
        prefs().setFloat(keys::kTotalTimePlayed, 100);
        startMission(c.mission, 1);
        // Puts some seconds on the clock before the win, on top of the wait and the cut-scene.
        run(3);
        kill();
        completeObjectives();
        run(kUntilResultPanel);
        ASSERT_TRUE(shown("GameCanvas/Gamecompleted")) << c.what;
        // By now the result has added the mission's clock to the seeded 100. Leaving through Home
        // must not add it again, so this value is compared once more in the splash scene.
        float counted = prefs().getFloat(keys::kTotalTimePlayed);
        EXPECT_NEAR(counted, 100 + GP_manager::timer, 1e-3) << c.what;
        press(c.button);
        frames(2);
        EXPECT_EQ(engine->scenes().activeName(), "splash") << c.what;
        EXPECT_FLOAT_EQ(prefs().getFloat(keys::kTotalTimePlayed), counted) << c.what;
    }
}

TEST_F(MissionTest, TheLastMissionNeverUnlocksPastItselfHoweverItEnds) {
    struct Case {
        const char* what;
        std::function<void(GP_manager&)> end;
    };
    const Case cases[] = {
        {"failed", [](GP_manager& m) { m.GameOver(); }},
        {"abandoned", [](GP_manager& m) { m.Pause(); m.Home(); }},
        {"completed", [](GP_manager& m) { m.GameCompleted(); m.ratesusandlevelcompletesave(); }},
    };
    for (const Case& c : cases) {
        prefs().setInt(keys::kTotalUnlockLevels, 20);
        startMission(20, 5);
        // The first kill already saves an unlock, so the ceiling is checked here as well as after
        // each ending.
        kill();
        EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 20) << c.what;
        c.end(*gp);
        frames(2);
        EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 20) << c.what;
        engine->time().timeScale = 1;
    }
}

// A win gives one star, health above 50 a second and a clock under the par a third. Health of
// exactly 50 earns nothing, so 50 with 60 s gives 1 + 0 + 1 = 2, while 51 gives 3. The cases must
// run in this order, because the kept value is the best so far: the last win shows 1 but leaves 3
// saved.
TEST_F(MissionTest, AWinEarnsAStarForItselfForHealthAboveHalfAndForBeatingTheParAndKeepsTheBest) {
    struct Case {
        const char* what;
        int health;
        float clock;  // seconds on the mission's clock at the last kill
        int stars;    // shown on the result
        int kept;     // the best kept so far
    };
    // Mission 1's par is 130 s.
    const Case cases[] = {
        {"hurt and slow", 40, 500, 1, 1},
        {"healthy and slow", 100, 500, 2, 2},
        {"hurt and fast", 50, 60, 2, 2},
        {"healthy and fast", 51, 60, 3, 3},
        {"a worse win keeps the best", 10, 500, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startMission(1, 2);
        gp->Health(float(c.health));
        // One headshot is added per case to a total that stays in the preferences, yet the panel
        // must read 1 each time: it counts this mission's alone.
        gp->SaveTotalHeadShoot("HeadShot");
        kill(1);
        // Set between the two kills, so it is the clock at the last one. The result must show this
        // time without the 7 s that follow: 500 s reads as 8:20 and 60 s as 1:00.
        GP_manager::timer = c.clock;
        kill(1);
        run(kUntilResultPanel);
        ASSERT_TRUE(shown("GameCanvas/Gamecompleted"));
        EXPECT_EQ(prefs().getInt(keys::starsEarned(0)), c.kept);
        auto* stars = at("GameCanvas/Gamecompleted/Panel/Stars")->getComponent<ui::Image>();
        // Sprites are compared by their position on the sheet. The validity check makes sure the
        // expected name was found, as a failed lookup would make the comparison meaningless.
        ui::Sprite expected = engine->service<ui::UiService>()->sprites().get(
            "stars_" + std::to_string(c.stars));
        EXPECT_TRUE(expected.valid());
        EXPECT_EQ(stars->sprite.x, expected.x) << c.stars;
        EXPECT_EQ(stars->sprite.y, expected.y) << c.stars;
        EXPECT_EQ(textOf("GameCanvas/Gamecompleted/Panel/Kills/Value"), "2");
        EXPECT_EQ(textOf("GameCanvas/Gamecompleted/Panel/Headshots/Value"), "1");
        EXPECT_EQ(textOf("GameCanvas/Gamecompleted/Panel/Clock/Value"),
                  GP_manager::clockText(std::floor(c.clock / 60), std::fmod(c.clock, 60.0f)));
        EXPECT_TRUE(shown("GameCanvas/Gamecompleted/Panel/Next"));
        EXPECT_FALSE(shown("GameCanvas/Gamecompleted/Panel/CampaignDone"));
        engine->time().timeScale = 1;
    }
}

TEST_F(MissionTest, AfterTheLastMissionTheResultSaysTheCampaignIsCompleteInsteadOfOfferingMore) {
    // The unlock is already at its ceiling, as it would be for a player who has reached mission
    // 20.
    prefs().setInt(keys::kTotalUnlockLevels, 20);
    startMission(20, 2);
    kill(2);
    run(kUntilResultPanel);
    ASSERT_TRUE(shown("GameCanvas/Gamecompleted"));
    EXPECT_FALSE(shown("GameCanvas/Gamecompleted/Panel/Next"));
    EXPECT_TRUE(shown("GameCanvas/Gamecompleted/Panel/CampaignDone"));
    // Stars are indexed from 0, so 19 belongs to mission 20.
    EXPECT_GE(prefs().getInt(keys::starsEarned(19)), 1);
}

TEST_F(MissionTest, TimeOverBlastsOnceWithTheWeaponEffectsExplosionAndItsSound) {
    startMission(3, 99);
    gp->GPMissionInfo.IsExtraItemPick = true;
    gp->GPMissionInfo.TotalExtraItemTime = 1;
    gp->start();  // start again with the timed rules
    ASSERT_NE(gp->WeaponEffectsComponent, nullptr);
    Object* blast = gp->WeaponEffectsComponent->explosion.get();
    ASSERT_NE(blast, nullptr);
    // One minute is allowed and 59.99 s have passed, so the two frames below take the clock over
    // the limit.
    GP_manager::timer = 59.99f;
    frames(2);
    EXPECT_TRUE(blast->activeInHierarchy());
    // The blast goes off at the camera itself, so the player sees it whichever way the view is
    // turned.
    EXPECT_LT(glm::distance(blast->transform().position(),
                            engine->find("Main Camera")->transform().position()),
              0.01f);
    // The particle systems sit on the explosion's children, so their counts are added up: an
    // active object alone would not prove that anything was emitted.
    int particles = 0;
    for (int i = 0; i < blast->childCount(); ++i)
        if (auto* ps = blast->child(i)->getComponent<ParticleSystem>()) particles += ps->particleCount();
    EXPECT_GT(particles, 0);
    ASSERT_NE(gp->timeoverBlast, nullptr);
    EXPECT_TRUE(gp->timeoverBlast->isPlaying());
}

TEST_F(MissionTest, PauseWinAndLossSilenceTheWorldNotThePanelAndHomeGivesTheSoundBack) {
    struct Case {
        const char* what;
        std::function<void(GP_manager&)> end;
    };
    const Case cases[] = {
        {"pause", [](GP_manager& m) { m.Pause(); }},
        {"win", [](GP_manager& m) { m.GameCompleted(); }},
        {"loss", [](GP_manager& m) { m.GameOver(); }},
    };
    auto* audio = engine->service<AudioService>();
    ASSERT_NE(audio, nullptr);
    for (const Case& c : cases) {
        startMission(2);
        AudioSource* music = gp->GPGamePause.music.get();
        // Started by hand, so that its silence afterwards is the work of the ending and not of
        // music that never played.
        music->play();
        c.end(*gp);
        EXPECT_FALSE(music->isPlaying()) << c.what;
        // The world is silenced source by source. Turning the master volume down would mute the
        // panel's sounds as well.
        EXPECT_EQ(audio->masterVolume(), 1.0f) << c.what << ": the panel's own sounds are heard";
        // Home is called from all three states and has to restore timeScale itself, which is why
        // this loop does not reset it.
        gp->Home();
        frames(3);
        EXPECT_EQ(engine->scenes().activeName(), "splash") << c.what;
        EXPECT_EQ(audio->masterVolume(), 1.0f) << c.what;
        EXPECT_EQ(engine->time().timeScale, 1.0f) << c.what;
    }
}

TEST_F(MissionTest, TheScopesViewGoesWithTheHudWhenAResultShows) {
    for (bool won : {true, false}) {
        startMission(2);
        gp->Zoom_in1();
        run(0.3);  // the scope's view opens as the gun goes to the scope's layer
        ASSERT_TRUE(shown("GameCanvas/Zoomimage"));
        // Ends the mission without zooming out first, so the result itself has to close the
        // scope's view along with its slider.
        won ? gp->GameCompleted() : gp->GameOver();
        EXPECT_FALSE(shown("GameCanvas/Zoomimage")) << won;
        EXPECT_FALSE(shown("GameCanvas/Zoomimage/ZoomSlider")) << won;
        engine->time().timeScale = 1;
    }
}

TEST_F(MissionTest, EachResultPlaysItsStingAndCountsTheRewardUpWithItsTicking) {
    for (bool won : {true, false}) {
        PlayerPref::IsSoundOn = true;
        startMission(2);
        auto* fanfare = gp->object().getComponent<ResultFanfare>();
        ASSERT_NE(fanfare, nullptr);
        // Four kills pay 2 * 4 + 12 = 20, the final text expected below.
        PlayerPref::KillEnemy = 4;
        won ? gp->GameCompleted() : gp->GameOver();
        EXPECT_TRUE((won ? fanfare->winSting : fanfare->loseSting)->isPlaying()) << won;
        EXPECT_FALSE((won ? fanfare->loseSting : fanfare->winSting)->isPlaying()) << won;
        // Stops in the middle of the count, where the text must have left +0 but not yet reached
        // +20, and the ticking must be heard.
        run(ResultFanfare::kCountDelay + ResultFanfare::kCountSeconds / 2);
        const char* reward = won ? "GameCanvas/Gamecompleted/Panel/Reward" : "GameCanvas/GameOver/Panel/Reward";
        std::string halfway = textOf(reward);
        EXPECT_NE(halfway, "+0") << won;
        EXPECT_NE(halfway, "+20") << won;
        EXPECT_TRUE(fanfare->counting->isPlaying()) << won;
        // A full count length from the halfway point goes well past the end, by which time the
        // ticking must have stopped.
        run(ResultFanfare::kCountSeconds);
        EXPECT_EQ(textOf(reward), "+20") << won;
        EXPECT_FALSE(fanfare->counting->isPlaying()) << won;
        engine->time().timeScale = 1;
    }
}

}  // namespace
}  // namespace velkrin
