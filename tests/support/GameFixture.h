#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace velkrin::test {

/// A whole headless game in memory: the platform services, every scene and an empty saved
/// game. Tests load a scene, press its buttons by path and step frames.
class GameFixture : public ::testing::Test {
protected:
    /// `houseAds`: the house ads a played game shows, rather than none.
    explicit GameFixture(bool houseAds = false);
    ~GameFixture() override;

    void load(const std::string& scene);
    /// Ends the mission's intro fly-over at once, as its skip button does, so that the
    /// player's controls work.
    void skipIntro();
    /// Steps frames of `dt` seconds of real time until `seconds` have passed.
    void run(double seconds, double dt = 1.0 / 60);
    void frames(int count, double dt = 1.0 / 60);
    /// Presses the button at a path of object names, such as "Canves fps/Pause/Panel/Resume";
    /// fails the test when there is none or it does not accept the pointer.
    void press(const std::string& path);
    /// The object at a path; the first name is any object of the scene, active or not.
    Object* at(const std::string& path) const;
    bool shown(const std::string& path) const;
    std::string textOf(const std::string& path) const;

    std::unique_ptr<Engine> engine;
};

}  // namespace velkrin::test
