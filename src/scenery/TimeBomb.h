#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/tween/TweenService.h"
#include "state/MissionPlay.h"

namespace velkrin {

class AudioSource;
class Camera;
class MinimapMarker;
class TextMesh;

/// A bomb counting down on its display. Looking at it from close by defuses it: a bar of
/// dashes shortens while the player keeps looking; looking away holds the bar where it is,
/// and looking back finishes the rest in proportionally less time. A defused bomb counts as
/// one of the mission's extra objectives, shows "STOP" and sparks, then its defused sign.
/// A bomb left to reach zero goes off and takes the mission with it. Like the mission clock,
/// the countdown waits for the intro to hand the mission over.
class TimeBomb : public Behaviour {
public:
    static constexpr const char* kTag = "timeBomb";
    /// How far the look reaches, and how near the player must stand.
    static constexpr float kLookRange = 5, kDefuseWithin = 6;

    Ref<TextMesh> TxtTimeBump;
    float RemainingTime = 5;  // seconds, from the mission's time limit
    float minutes = 0, seconds = 0, timer = 0, temp = 0;
    Ref<AudioSource> AsBombDifuse;
    bool IsDifuseBump = false;
    Ref<Camera> mainCamera;
    Ref<Object> SparkEffect, TxtDiffuse;
    Ref<TextMesh> Bar;
    Ref<AudioSource> aSource;  // the ticking
    /// Seconds of looking (times two) still needed; an interrupted defuse keeps it.
    float defusetime = 6;
    float playerDistance = 0;
    Ref<Object> Target;
    Ref<MinimapMarker> MMIcon;
    bool IsStartDufusingBomp = false;
    /// The bomb went off (the countdown reached zero).
    bool exploded = false;

    /// The countdown text for seconds remaining: whole seconds, rounded up, so it reads
    /// "00:00" only once the time is up.
    static std::string countdownText(float remaining);
    /// The defuse bar for a defuse value: one dash per whole unit left, 0 to 6.
    static std::string barText(float value);

    void start() override;
    void update() override;
    void settime();
    void StartDefusingBomb() { IsStartDufusingBomp = true; }
    void UpdateDefusingBomb(float t);
    void EndDefusingBomb();
    void EndBomb();

private:
    void look();
    void cancelDefusing();
    void beginDefusing();
    void explode();
    TweenId defuse_ = 0;
    std::optional<MissionPlay> play_;
};

}  // namespace velkrin
