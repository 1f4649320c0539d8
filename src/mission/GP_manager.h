#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "rewards/QuestTable.h"
#include "state/AllMissionInfo.h"
#include "state/MissionEvents.h"

namespace velkrin {
namespace ui {
class Text;
class Image;
class Slider;
}  // namespace ui
class AudioSource;
class Camera;
class WeaponEffects;

/// The mission controller on "GP_Manager": the HUD, the mission clock, kills and
/// statistics, completion and failure with their rewards, pause and the other HUD buttons,
/// armor, grenades, health bar, ammunition text and the scope view.
class GP_manager : public MissionEvents {
public:
    struct GP_MainC {
        Ref<ui::Text> TxtCash, TxtMedal, TxtHealth, TxtBulletLeft, TxtTime, TxtKill, TxtAmmo,
            TxtGarnade, TxtArmor;
        Ref<ui::Image> ImgArmor, PowerBar;
        Ref<Object> crossHair1, crossCentre, Menu, Pause, FPSMenu, GlowArmor, powerbar,
            ArmorAds, healthanimation;
    };
    struct Zoom {
        Ref<Object> Zoomimage, MainMenu, Jump, garnade, Gun, MoveInput;
        Ref<ui::Slider> ZoomSlider;
        Ref<Camera> WeaponCamera;
    };
    struct GP_GameComplete {
        Ref<ui::Text> TxtCash1, TxtQuest, Hint;
        Ref<Object> Gamecompleted;
        /// What the win earned: its stars, kills, head shots and clock.
        Ref<ui::Image> Stars;
        Ref<ui::Text> TxtKills, TxtHeadshots, TxtClock;
        /// After the last mission the campaign line takes the next-mission button's place.
        Ref<Object> Next, CampaignDone;
    };
    struct GP_GamePause {
        Ref<ui::Text> hint;
        Ref<Object> Pause;
        Ref<AudioSource> music;
    };
    struct GP_GameOver {
        Ref<Object> GameOver;
        Ref<ui::Text> Cash, Quest, Hint;
    };
    struct GP_MissionInfo {
        int TotalExtraItemTime = 0;
        bool IsExtraItemPick = false;
        int TotalExtraItemPick = 0;
        /// The clock a win must beat for its third star; 0: none.
        int ParSeconds = 0;
        /// The rules of a mission of the table: timed or with extra objectives (an untimed
        /// mission with extra objectives keeps its clock counting up).
        static GP_MissionInfo of(const MissionRules& rules) {
            return {rules.timeLimitMinutes, rules.timeLimitMinutes > 0 || rules.extraTasks > 0,
                    rules.extraTasks, rules.parSeconds};
        }
    };

    GP_MainC GPMain;
    Zoom GPZoom;
    GP_GameComplete GPGameCompleted;
    GP_GamePause GPGamePause;
    GP_GameOver GPGameOver;
    GP_MissionInfo GPMissionInfo;

    /// How the mission ended, for the result line of a headless run.
    struct Result {
        bool ended = false;
        bool completed = false;
        int reward = 0;
    };
    Result result;

    bool is_apply_change = true;
    std::vector<std::string> hints;
    /// The quests' targets, for the count of quests ready that the result panels show.
    QuestTable quests;
    Ref<AllMissionInfo> info;
    /// The player's weapon effects, for the blast of a time-over.
    Ref<WeaponEffects> WeaponEffectsComponent;
    /// The blast's sound.
    Ref<AudioSource> timeoverBlast;
    Ref<Object> aftrlvl;
    Ref<Object> rfpscamera;
    float minutes = 0;
    float seconds = 0;
    float tempt = 0;
    float armortime = 1.0f;
    int bulletLeft = 0;
    int nextlevel = 0;
    int saveleve = 0;
    static float timer;
    /// Where the player's view met the world at the last kill: the end cut-scene circles it.
    Vec3 lastKillPoint{0};

    /// Mission reward paid on completion and on failure alike.
    static int missionReward(int kills) { return 2 * kills + 12; }
    /// The stars of a win: one for the win, one for finishing above half health and one
    /// for a clock within the par (when the mission has one).
    static int starsFor(int health, float clockSeconds, int parSeconds) {
        return 1 + (health > 50) + (parSeconds > 0 && clockSeconds <= parSeconds);
    }
    /// A HUD count as the armor readout shows it, two digits at least: "01".
    static std::string countText(int count);
    /// "m:ss" with the seconds rounded, halves up (so 4:60 can show for half a second).
    static std::string clockText(float minutes, float seconds);

    void start() override;
    void update() override;

    // What the player, weapons and enemies report (see MissionEvents).
    /// The intro handed the mission over to the player: the clock starts from here, so
    /// the briefing and the fly-over are never billed to a timed mission.
    void StartClock() { clockRunning_ = true; }
    bool clockRunning() const { return clockRunning_; }
    void KillEnemy(float shotDistance) override;
    void CheckMissionCompleteCondition();
    void Health(float health) override;
    void Timeover(const Vec3& point) override;
    void ExtraTextShow() override;
    void ExtraTaskDone(const std::string& task) override;
    void MinesNearby() override;
    /// "<task>  done/total", the banner of an extra objective.
    static std::string extraTaskText(const std::string& task, int done, int total);
    void GameOver() override;
    void GameCompleted();
    void ratesusandlevelcompletesave();
    void Ammo() override;
    void usegarnade() override;
    void StartArmor() override;
    void Zoom_in1() override;
    void Zoom_out() override;
    void CrossHairShow() override;
    void CrossHairHide() override;
    void SaveTotalHeadShoot(const std::string& shottype) override;
    void healthTextanimate() override;
    void magzinefullanimation() override;
    void ArmorAdsShow();

    // Bound to HUD and panel buttons.
    void Pause();
    void Resume();
    void Replay();
    void NextMission();
    void Home();
    void setting();
    void unsetting();
    void usearmor();
    void RateUs(const std::string& url);
    void EnjoyingWindow_out();
    void ShowBigBanner();
    void ShowTopBanner();
    void Reset();
    void CrossHairColer_red();
    void CrossHairColer_white();
    void ValueChangeCheck(float value);

    // Run by name after a delay.
    void myafterlevel();

private:
    /// The kill target of a normal mission was reached: the win stands, whatever follows.
    bool missionWon_ = false;
    bool clockRunning_ = false;
    bool timeCounted_ = false;
    bool blastShown_ = false;
    int headShots_ = 0;
    /// The clock when the win came; the end cut-scene that follows is not billed to it.
    float winClock_ = 0;

    /// The mission has a time limit: its clock counts down.
    bool timeLimited() const;

    /// Sounds the result or pause panel paused, given back on resume.
    std::vector<Ref<AudioSource>> hushed_;

    void hushWorld();
    void setTimeScale(float scale);
    void setTimeScaleAndVolumeForLeaving();
    /// A won mission left before its result panel showed still pays and unlocks.
    void settleWinBeforeLeaving();
    void saveLevelUnlock();
    /// Raises "Total_unlock_levels" to `level`, never past the last mission.
    void unlockUpTo(int level);
    Vec3 pointInView() const;
    void setMasterVolume(float volume);
    void pauseMusic();
    const std::string& randomHint();
    void addMissionTimeToStatistics();
    void payReward(const Ref<ui::Text>& rewardText);
    /// Keeps the best stars the mission has earned, and shows this win's on the result.
    void keepStars();
    void UpdateArmor(float value);
    void armorend();
    Routine SetLayerOnAll(int layer, float delay);
    void setCrosshairImagesEnabled(bool enabled);
};

}  // namespace velkrin
