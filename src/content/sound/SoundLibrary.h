#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace velkrin {
class CacheFile;
class CacheReader;
class CacheWriter;
}  // namespace velkrin

namespace velkrin::content {

class SoundBuffer;

/// Every sound and music clip of the game, synthesised once when first asked for (well under
/// a second) and shared from then on; with a cache folder, a set made by this very build of
/// the game is read back instead (the recipes are its code). A set that is not read back is
/// made on worker threads of low priority, the menu's sounds first, while the game goes on
/// building its first scene: asking for a clip waits only until the recipes that make it
/// are done, so a first frame waits for the sounds it plays and not for the rest. Names:
///   shot.sniper, shot.rifle, shot.ak47, shot.shotgun, shot.pistol, shot.m1911, shot.fnp,
///   shot.smg, reload.last, ready, sights.up, sights.down, empty, pull.pin,
///   explosion.grenade, explosion.barrel;
///   impact.<surface> for concrete, metal, wood, dirt, flesh, water, glass;
///   step.<surface>.<1..3> for concrete, dirt, grass, gravel, sand, wood, metal, water, and
///   land.<surface> for concrete, dirt, wood, metal, water;
///   zombie.groan.<1..3>, zombie.attack, zombie.hurt, zombie.death, zombie.scream,
///   dog.bark, dog.growl, dog.bite, dog.eat, car.horn, car.crash, car.hit,
///   car.engine (loops); bomber.beep, screamer.shriek;
///   villain.laugh, villain.threat, survivor.help;
///   ui.click, ui.count, ui.type, ui.swipe, ui.headshot, ui.win, ui.lose,
///   heartbeat;
///   bomb.tick (loops), bomb.defused, mine.beep, crate.break, apple.drop, computer.short;
///   music.menu, music.mission, and the ambience beds ambient.wind, ambient.sirens,
///   ambient.fire, ambient.drip, ambient.hum (these loop seamlessly).
class SoundLibrary {
public:
    /// The process-wide library, built on first use.
    static const SoundLibrary& shared();

    SoundLibrary();
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    /// Where the made sounds are kept between runs; empty (the default): not kept. Set it
    /// before the library is first used.
    static void keepIn(std::filesystem::path folder);

    /// Clips with their lengths but no samples, for a run whose mixer never renders
    /// (headless): they play and end on time in silence, and a kept set of lengths is all
    /// a start reads. Set it before the library is first used.
    static void withoutSamples(bool lengthsOnly = true);

    /// A clip made apart from the set, on first need (its recipe may take settings from the
    /// game's data, hashed into `settings`), mono and `seconds` long: read back from a file
    /// of its own when this build kept one for the same recipe, else made and kept. Without
    /// samples only its length is made.
    static ClipRef madeApart(const std::string& name, uint64_t settings, float seconds,
                             const std::function<SoundBuffer()>& make);

    /// The clip with this name (waiting for its recipe while the set is being made), or null
    /// (with a warning) when there is none.
    ClipRef get(std::string_view name) const;
    /// Every clip, once the whole set is made.
    const std::map<std::string, ClipRef, std::less<>>& clips() const;

    void add(std::string name, const SoundBuffer& buffer);

    using Clips = std::map<std::string, ClipRef, std::less<>>;
    /// A kept set of whole clips, or of their lengths only; false, with `out` empty, when
    /// the payload is not one whole.
    static bool readBack(CacheReader& in, Clips& out);
    static bool readBackLengths(CacheReader& in, Clips& out);

private:
    struct Empty {};
    explicit SoundLibrary(Empty);
    struct Making;
    CacheFile keptFile() const;
    bool readBackKept();
    void work() const;
    void makeSet(size_t set) const;
    void await(const std::function<bool()>& ready) const;
    void save(CacheWriter& out) const;
    void saveLengths(CacheWriter& out) const;
    // Filled in by the sets as they are made (under the making's lock), then never changed.
    mutable Clips clips_;
    std::unique_ptr<Making> making_;  // null for a set of recipes made on its own
};

// The sets of recipes, one file each.
void addWeaponSounds(SoundLibrary& library);
void addSurfaceSounds(SoundLibrary& library);
void addCreatureSounds(SoundLibrary& library);
void addActorVoices(SoundLibrary& library);
void addInterfaceSounds(SoundLibrary& library);
void addObjectiveSounds(SoundLibrary& library);
void addMenuMusic(SoundLibrary& library);
void addMissionMusic(SoundLibrary& library);
void addAmbience(SoundLibrary& library);
void addThreatSounds(SoundLibrary& library);
void addLevelAmbience(SoundLibrary& library);

}  // namespace velkrin::content
