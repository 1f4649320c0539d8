#!/usr/bin/env python3
"""Writes data/levels/02.json .. 20.json, the levels of missions 2 to 20.

Each level is put together from a few building pieces (houses, cars, fences, lamp posts,
stalls, wagons ...) so that the files stay consistent; run it from the repository's root
after changing a level here. Mission 1's level is kept by hand in data/levels/01.json.
"""
import json
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "levels")

# What each mission's end cut-scene shows besides the view pulling away (the default).
ENDINGS = {3: "survivors", 5: "survivors", 6: "helicopter", 8: "helicopter", 10: "helicopter"}

BARREL_RUST = [0.55, 0.25, 0.12]
ROOF = [0.35, 0.3, 0.3]
DOOR = [0.45, 0.32, 0.22]
# Coloured signs, screens and lights use "glow" (their tint as it is): "lamp" adds a warm
# white light of its own and burns any tint out to white.
STRIPE_PAINT = [0.72, 0.72, 0.68]  # worn road paint: lit by a low sun it must not glare white


class Level:
    def __init__(self, name, seed):
        self.rng = random.Random(seed)
        self.data = {"name": name, "blocks": [], "lamps": [], "enemies": []}

    # -- raw parts ---------------------------------------------------------------------
    def block(self, name, pos, size, material="concrete", mesh="box", yaw=0, tint=None,
              solid=True, group=None):
        b = {"name": name, "mesh": mesh, "material": material,
             "position": [round(v, 2) for v in pos], "size": [round(v, 2) for v in size]}
        if yaw:
            b["yaw"] = round(yaw, 1)
        if tint:
            b["tint"] = tint
        if not solid:
            b["solid"] = False
        if group:
            b["group"] = group
        self.data["blocks"].append(b)

    def lamp(self, pos, color=(1.0, 0.78, 0.5), rng=14, group=None):
        lamp = {"position": list(pos), "color": list(color), "range": rng}
        if group:
            lamp["group"] = group
        self.data["lamps"].append(lamp)

    def listing(self, key, entry):
        self.data.setdefault(key, []).append(entry)

    def group(self, name, parent=None, active=True, tag=None):
        g = {"name": name}
        if parent:
            g["parent"] = parent
        if not active:
            g["active"] = False
        if tag:
            g["tag"] = tag
        self.listing("groups", g)

    def sound(self, name, clip, pos, group=None, enabled=True, volume=1.0):
        s = {"name": name, "clip": clip, "position": list(pos), "volume": volume}
        if not enabled:
            s["enabled"] = False
        if group:
            s["group"] = group
        self.listing("sounds", s)

    def fire(self, pos, size=1.0, name="Fire", group=None):
        f = {"name": name, "position": list(pos), "size": size}
        if group:
            f["group"] = group
        self.listing("fires", f)

    def pickup(self, template, pos, name=None):
        p = {"template": template, "position": list(pos)}
        if name:
            p["name"] = name
        self.listing("pickups", p)

    def prop(self, template, pos, yaw=0, name=None, group=None):
        p = {"name": name} if name else {}
        p.update({"template": template, "position": list(pos), "yaw": yaw})
        if group:
            p["group"] = group
        self.listing("props", p)

    def from_start(self, x, z):
        """How far (x, z) lies from the player's start, across the ground."""
        px, _, pz = self.data["player"]["position"]
        return math.hypot(x - px, z - pz)

    def enemy(self, template, pos, yaw=180, **settings):
        e = {"template": template, "position": list(pos), "yaw": yaw}
        e.update(settings)
        self.data["enemies"].append(e)

    # -- pieces ------------------------------------------------------------------------
    def ground(self, material="ground", size=200, tint=None):
        self.block("Ground", (0, -0.05, 0), (size, 0.1, size), material, tint=tint)

    def road(self, name, x, z, w, d, material="asphalt", y=0.0):
        self.block(name, (x, y, z), (w, 0.04, d), material)

    def house(self, x, z, w, d, h, face, material="brick", tint=None, roof=ROOF, windows=True):
        """A house at (x, z) whose front faces +x (face=1) or -x (face=-1)."""
        tint = tint or self.rng.choice([[0.86, 0.74, 0.66], [0.72, 0.7, 0.66],
                                        [0.66, 0.68, 0.7], [0.8, 0.78, 0.7]])
        self.block("House", (x, h / 2, z), (w, h, d), material, tint=tint)
        self.block("Roof", (x, h + 0.3, z), (w + 0.6, 0.6, d + 0.6), "metal", tint=roof)
        front = x + face * (w / 2 + 0.02)
        self.block("Door", (front, 1.1, z - 1.5), (0.1, 2.2, 1.2), "wood", tint=DOOR, solid=False)
        if windows:
            for dz in (-d / 4 - 0.5, d / 4 + 0.5):
                self.block("Window", (front, 1.7, z + dz), (0.1, 1.2, 1.4), "glass", solid=False)
                if h > 5:
                    self.block("Window", (front, 4.2, z + dz), (0.1, 1.2, 1.4), "glass",
                               solid=False)

    def car(self, x, z, yaw, color, burnt=False):
        # Charred paint, not black: a burnt car keeps its shape in the shade.
        body = [0.46, 0.39, 0.33] if burnt else color
        cabin = [0.34, 0.31, 0.28] if burnt else [c * 0.7 for c in color]
        self.block("CarBody", (x, 0.75, z), (2, 1.0, 4.4), "metal", yaw=yaw, tint=body)
        r = math.radians(yaw)
        cx, cz = x - 0.3 * math.sin(r), z - 0.3 * math.cos(r)
        self.block("CarCabin", (cx, 1.55, cz), (1.8, 0.7, 2.2), "metal", yaw=yaw, tint=cabin)
        for side in (-1, 1):
            for end in (-1, 1):
                wx = x + side * 1.0 * math.cos(r) + end * 1.4 * math.sin(r)
                wz = z - side * 1.0 * math.sin(r) + end * 1.4 * math.cos(r)
                self.block("Wheel", (wx, 0.35, wz), (0.7, 0.7, 0.3), "plain", mesh="cylinder",
                           yaw=yaw + 90, tint=[0.1, 0.1, 0.1], solid=False)

    def ambulance(self, x, z, yaw):
        r = math.radians(yaw)

        def at(along, side=0.0):  # a point along the van's length and across it
            return (x + along * math.sin(r) + side * math.cos(r),
                    z + along * math.cos(r) - side * math.sin(r))
        white, red = [0.92, 0.92, 0.9], [0.8, 0.1, 0.1]
        bx, bz = at(-0.8)
        self.block("AmbulanceBox", (bx, 1.55, bz), (2.3, 2.5, 4.2), "metal", yaw=yaw, tint=white)
        cx, cz = at(2.1)
        self.block("AmbulanceCab", (cx, 1.05, cz), (2.2, 1.5, 1.8), "metal", yaw=yaw, tint=white)
        wx, wz = at(2.7)
        self.block("Windscreen", (wx, 1.45, wz), (2.0, 0.6, 0.9), "glass", yaw=yaw, solid=False)
        for side in (-1, 1):
            sx, sz = at(-0.8, side * 1.17)
            self.block("Stripe", (sx, 1.3, sz), (0.04, 0.3, 4.2), "plain", yaw=yaw, tint=red,
                       solid=False)
            for along in (-2.0, 2.0):
                tx, tz = at(along, side * 1.0)
                self.block("Wheel", (tx, 0.38, tz), (0.76, 0.76, 0.3), "plain", mesh="cylinder",
                           yaw=yaw + 90, tint=[0.1, 0.1, 0.1], solid=False)
        rx, rz = at(-2.92)
        self.block("Cross", (rx, 2.0, rz), (0.3, 1.0, 0.05), "plain", yaw=yaw, tint=red,
                   solid=False)
        self.block("Cross", (rx, 2.0, rz), (1.0, 0.3, 0.05), "plain", yaw=yaw, tint=red,
                   solid=False)
        lx, lz = at(0.8)
        self.block("Beacon", (lx, 2.9, lz), (0.8, 0.2, 0.3), "glow", yaw=yaw,
                   tint=[0.3, 0.5, 1.0], solid=False)

    def truck(self, x, z, yaw, color):
        r = math.radians(yaw)
        self.block("TruckCab", (x + 3.2 * math.sin(r), 1.5, z + 3.2 * math.cos(r)),
                   (2.4, 2.6, 2.2), "metal", yaw=yaw, tint=color)
        self.block("Trailer", (x - 1.2 * math.sin(r), 1.9, z - 1.2 * math.cos(r)),
                   (2.6, 3.0, 7.5), "metal", yaw=yaw, tint=[0.78, 0.78, 0.76])

    def fence(self, x0, z0, x1, z1, material="wood", tint=(0.55, 0.42, 0.3), height=1.2):
        length = math.hypot(x1 - x0, z1 - z0)
        n = max(1, int(round(length / 2.8)))
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) + 90
        for i in range(n):
            t = (i + 0.5) / n
            self.block("Fence", (x0 + (x1 - x0) * t, height / 2, z0 + (z1 - z0) * t),
                       (length / n - 0.2, height, 0.12), material, yaw=yaw, tint=list(tint))

    def wall(self, x0, z0, x1, z1, height=3, material="concrete", tint=None, name="Wall"):
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) + 90
        self.block(name, ((x0 + x1) / 2, height / 2, (z0 + z1) / 2), (length, height, 0.4),
                   material, yaw=yaw, tint=tint)

    def lamp_post(self, x, z, lean=1, color=(1.0, 0.78, 0.5), rng=14):
        self.block("LampPost", (x, 2.5, z), (0.15, 5, 0.15), "metal", mesh="cylinder",
                   tint=[0.2, 0.2, 0.2])
        self.block("LampHead", (x + 0.4 * lean, 5.0, z), (0.8, 0.2, 0.4), "lamp",
                   tint=[1, 0.85, 0.6], solid=False)
        self.lamp((x + 0.4 * lean, 4.7, z), color, rng)

    def barrel(self, x, z, tint=BARREL_RUST):
        self.block("Barrel", (x, 0.6, z), (0.8, 1.2, 0.8), "metal", mesh="cylinder", tint=tint)

    def crate(self, x, z, s=1.0, y=0.0):
        self.block("Crate", (x, y + s / 2, z), (s, s, s), "wood")

    def tree(self, x, z, h=5):
        self.block("Trunk", (x, h * 0.35, z), (0.35, h * 0.7, 0.35), "wood", mesh="cylinder",
                   tint=[0.4, 0.3, 0.22])
        self.block("Crown", (x, h * 0.8, z), (h * 0.6, h * 0.55, h * 0.6), "cloth",
                   mesh="sphere", tint=[0.25, 0.4, 0.2], solid=False)

    def person(self, group, x, z, coat, yaw=0):
        """A standing figure for an intro moment (not solid: it is scenery)."""
        self.block("Legs", (x, 0.45, z), (0.4, 0.9, 0.25), "cloth", yaw=yaw,
                   tint=[0.2, 0.22, 0.28], solid=False, group=group)
        self.block("Coat", (x, 1.25, z), (0.55, 0.8, 0.32), "cloth", yaw=yaw, tint=coat,
                   solid=False, group=group)
        self.block("Head", (x, 1.82, z), (0.26, 0.3, 0.26), "skin", mesh="sphere",
                   solid=False, group=group)

    # -- the level's frame ----------------------------------------------------------------
    def player(self, pos, heading=0, lo=-360, hi=360):
        self.data["player"] = {"position": list(pos), "heading": heading, "minimumX": lo,
                               "maximumX": hi}

    def flyover(self, move, look):
        self.data["flyover"] = {"move": [list(p) for p in move], "look": [list(p) for p in look]}

    def mood(self, **m):
        self.data["mood"] = m

    def final(self, template, pos, yaw=180):
        self.data["finalZombie"] = {"template": template, "position": list(pos), "yaw": yaw}

    def write(self, number):
        for place in OBJECTIVES.get(number, ()):
            place(self)
        if number in AMBIENCE:
            self.data["ambience"] = AMBIENCE[number]
        if number in ENDINGS:
            self.data["ending"] = ENDINGS[number]
        order = ["name", "ending", "mood", "ambience", "player", "flyover", "groups", "blocks",
                 "lamps", "fires", "sounds", "props", "pickups", "waypoints", "enemies",
                 "finalZombie", "spawners", "waves", "triggers", "threats", "scripts", "skip",
                 "targetAreas"]
        out = {k: self.data[k] for k in order if k in self.data}
        with open(os.path.join(OUT, "%02d.json" % number), "w") as f:
            json.dump(out, f, indent=1)
            f.write("\n")


# The beds of sound each level loops under the mission music (level 1 keeps its own).
AMBIENCE = {
    2: ["ambient.wind", "ambient.sirens"],
    3: ["ambient.sirens", "ambient.hum"],
    4: ["ambient.wind", "ambient.fire"],
    5: ["ambient.fire", "ambient.sirens"],
    6: ["ambient.wind"],
    7: ["ambient.drip", "ambient.hum"],
    8: ["ambient.wind", "ambient.fire"],
    9: ["ambient.wind", "ambient.hum"],
    10: ["ambient.hum", "ambient.drip"],
    11: ["ambient.drip", "ambient.hum"],
    12: ["ambient.wind", "ambient.drip"],
    13: ["ambient.wind"],
    14: ["ambient.wind", "ambient.hum"],
    15: ["ambient.wind"],
    16: ["ambient.wind", "ambient.drip"],
    17: ["ambient.hum", "ambient.fire"],
    18: ["ambient.sirens", "ambient.drip"],
    19: ["ambient.sirens", "ambient.wind"],
    20: ["ambient.wind", "ambient.fire"],
}


# -- intro actors --------------------------------------------------------------------------
# Each intro actor is a prop whose script is attached by name; its voices are level sounds
# that wait to be played, and everything it needs is named in the level.

def actor_voice(level, name, clip, pos, group, loop=False):
    level.listing("sounds", {"name": name, "clip": clip, "position": list(pos), "play": False,
                             "loop": loop, "group": group})


def actor_script(level, script, on, objects=None, values=None):
    entry = {"script": script, "on": on}
    if objects:
        entry["objects"] = objects
    if values:
        entry["values"] = values
    level.data.setdefault("scripts", []).append(entry)


def skip_silences(level, names):
    skip = level.data.setdefault("skip", {})
    skip.setdefault("silence", []).extend(names)


def objective_marker(level, name, pos):
    """A bobbing arrow over an objective."""
    level.prop("ObjectiveMarker", pos, name=name)
    actor_script(level, "MovePointout", name)


def survivor_intro(level, at, yaw, refuge):
    """A survivor near the start begs for help over the fly-over and runs for the marked
    refuge at 11 s, or at once when the fly-over is skipped."""
    objective_marker(level, "RefugeMarker", (refuge[0], 6, refuge[1]))
    level.group("SurvivorIntro", "otherobject")
    level.prop("Survivor", at, yaw, name="Survivor", group="SurvivorIntro")
    actor_voice(level, "SurvivorCall", "car.horn", (at[0], 1.6, at[2]), "SurvivorIntro")
    actor_voice(level, "SurvivorPlea", "survivor.help", (at[0], 1.6, at[2]), "SurvivorIntro")
    actor_script(level, "Helpme", "Survivor",
                 {"Target": "RefugeMarker", "asFlycamera": "SurvivorCall",
                  "asPleaseHelpme": "SurvivorPlea"}, {"IsFirstPerson": 1})
    skip_silences(level, ["SurvivorCall"])


def dog_intro(level, at, yaw, lunge, other_at):
    """A dog eating by the road looks up, barks and lunges at the arriving camera; its
    lunge hands the fly-over over to play. A second dog comes out as it stops eating."""
    level.group("DogIntro", "otherobject")
    level.group("SecondDog", "DogIntro", active=False)
    level.prop("EatingDog", at, yaw, name="EatingDog", group="DogIntro")
    level.prop("EatingDog", other_at, yaw, name="OtherDog", group="SecondDog")
    actor_voice(level, "DogEatingSound", "dog.eat", (at[0], 0.5, at[2]), "DogIntro", loop=True)
    actor_voice(level, "DogBarking", "dog.bark", (at[0], 0.6, at[2]), "DogIntro", loop=True)
    actor_voice(level, "DogBite", "dog.bite", lunge, "DogIntro")
    actor_script(level, "DogEating", "EatingDog",
                 {"Dog_eatingSound": "DogEatingSound", "Dog_Barking": "DogBarking",
                  "Dog_Bite": "DogBite", "Target": "DogBite", "OtherDog": "SecondDog",
                  "FlyingCAmera": "FlyingCamera"}, {"timestop": 0.6})
    skip_silences(level, ["DogEatingSound", "DogBarking"])


def villain_intro(level, at, yaw):
    """The man behind the outbreak waits among his zombies, laughs and threatens; when the
    player comes near he strikes, the view reels, and his zombies are gone 10 s later."""
    level.group("VillainIntro", "otherobject")
    level.group("VillainsZombies", "VillainIntro")
    level.prop("Villain", at, yaw, name="Villain", group="VillainIntro")
    r = math.radians(yaw)
    for i, (side, back) in enumerate([(-2.2, 0.8), (2.0, 1.0), (-1.2, 2.4), (1.4, 2.6)]):
        x = at[0] + side * math.cos(r) - back * math.sin(r)
        z = at[2] - side * math.sin(r) - back * math.cos(r)
        level.prop("IntroZombie", (round(x, 2), 0, round(z, 2)), yaw + (i % 2) * 20 - 10,
                   group="VillainsZombies")
    for name, clip in [("VillainLaugh", "villain.laugh"), ("VillainThreat", "villain.threat"),
                       ("VillainStrike", "zombie.attack")]:
        actor_voice(level, name, clip, (at[0], 1.7, at[2]), "VillainIntro")
    actor_script(level, "EvilLaughing3level", "Villain",
                 {"asEvilLaughing": "VillainLaugh", "asIWillKillYou": "VillainThreat",
                  "asAttack": "VillainStrike", "AllZombie": "VillainsZombies"})


ZOMBIES = ["Zombie_Shambler", "Zombie_Reacher", "Zombie_Limper", "Zombie_Runner"]


EARLY_SHARE = 0.25  # of the zombies, the share nearest the start that is there from the first


def night_lights(level, posts, color):
    """Street lights where a night level's fight would otherwise be lit by the moon alone:
    (x, z, lean) posts, each with a wide lamp."""
    for (x, z, lean) in posts:
        level.lamp_post(x, z, lean, color, 18)


def horde(level, spots, extra=(), rng=None):
    """Places simple zombies on `spots` (a mix of kinds) and full enemies on `extra`
    (template, (x, z)[, settings]). The near zombies walk in during the intro; the far ones
    wait in the "Horde" group (seen empty in the fly-over), which its end switches on."""
    rng = rng or level.rng
    level.group("Horde", active=False)
    level.data["flyover"]["waves"] = "Horde"
    distances = sorted(level.from_start(x, z) for x, z in spots)
    last_early = distances[int(len(spots) * EARLY_SHARE)]
    for i, (x, z) in enumerate(spots):
        kind = ZOMBIES[(i + rng.randrange(4)) % 4]
        later = level.from_start(x, z) > last_early
        settings = {"group": "Horde"} if later else {}
        level.enemy(kind, (x, 0, z), rng.randrange(150, 210), **settings)
    for template, (x, z), *settings in extra:
        level.enemy(template, (x, 0, z), 180, **(settings[0] if settings else {}))


# -- sieges and ambushes ---------------------------------------------------------------
# A level's enemies are its kill target less the final zombie. Waves and ambushes take the
# place of some of the horde, so that count holds: a wave cycle creates as many enemies as
# it takes out of the hidden "Horde" group, and an ambush hides enemies that were placed.

def take_from_horde(level, count):
    """Removes the `count` farthest enemies of the hidden "Horde" group."""
    far = sorted((e for e in level.data["enemies"] if e.get("group") == "Horde"),
                 key=lambda e: -level.from_start(e["position"][0], e["position"][2]))
    if len(far) < count:
        raise ValueError("the horde has only %d enemies, %d wanted" % (len(far), count))
    for e in far[:count]:
        level.data["enemies"].remove(e)


def siege(level, spots, waves, warmup):
    """Spawners on `spots` (x, z) in the "Horde" group, driven through `waves`, each a list
    of (count, load, delay, template) per spawner. Wave enemies hunt the player."""
    names = []
    for i, (x, z) in enumerate(spots):
        names.append("Spawner%d" % (i + 1))
        level.listing("spawners", {"name": names[-1], "template": waves[0][i][3],
                                   "position": [x, 0, z], "yaw": 180, "group": "Horde"})
    level.data["waves"] = {
        "spawners": names, "warmup": warmup,
        "list": [{"counts": [w[0] for w in wave], "loads": [w[1] for w in wave],
                  "delays": [w[2] for w in wave], "templates": [w[3] for w in wave]}
                 for wave in waves]}
    take_from_horde(level, sum(w[0] for wave in waves for w in wave))


def ambush(level, group, spots, template, volume=None, item=None, shown=()):
    """Hunters on `spots` (x, z) hidden in `group` until the player walks into `volume`
    (centre, size) or takes the pickup named `item`; `shown` are groups that come out with
    them (a door thrown open)."""
    level.group(group, active=False)
    for x, z in spots:
        level.enemy(template, (x, 0, z), 180, group=group, huntPlayer=True)
    take_from_horde(level, len(spots))
    trigger = {"enemies": [group] + list(shown)}
    if item:
        trigger["item"] = item
    else:
        trigger.update({"name": group + "Trigger", "position": list(volume[0]),
                        "size": list(volume[1])})
    level.listing("triggers", trigger)


def street_of_houses(level, z0, z1, half_width, step=12, depth=10, face_tint=None,
                     material_choices=("brick", "wood", "concrete")):
    z = z0
    while z <= z1:
        for side in (-1, 1):
            w = level.rng.uniform(9, 11)
            h = level.rng.choice([6, 6, 7.5, 9])
            level.house(side * (half_width + w / 2), z, w, depth, h, -side,
                        level.rng.choice(material_choices), face_tint)
        z += step


# --------------------------------------------------------------------------------------
def elm_street():
    L = Level("Elm Street, Harlow Creek, morning", 2)
    L.mood(sun={"color": [1.0, 0.93, 0.82], "intensity": 1.1, "pitch": 35, "yaw": 30},
           fog={"color": [0.66, 0.7, 0.74], "start": 25, "end": 150},
           sky=[0.36, 0.52, 0.78], ambientSky=[0.5, 0.54, 0.62], ambientGround=[0.26, 0.24, 0.2])
    L.player((0, 0, -40), 0)
    L.flyover([(14, 16, 45), (8, 10, 20), (-4, 6, 0), (-2, 3, -25), (0, 1.7, -40)],
              [(0, 0, 10), (0, 0, 5), (0, 1, 0), (0, 1.4, -20), (0, 1.6, -30)])
    L.ground(tint=[0.5, 0.62, 0.4])
    L.road("Street", 0, 0, 8, 110)
    for side in (-1, 1):
        L.block("Sidewalk", (side * 5.5, 0.08, 0), (3, 0.16, 110), "concrete")
        L.block("Lawn", (side * 10, 0.02, 0), (6, 0.04, 110), "ground", tint=[0.36, 0.55, 0.3])
    z = -42
    while z <= 42:
        for side in (-1, 1):
            w = L.rng.uniform(8, 10)
            L.house(side * (13 + w / 2), z, w, 9, L.rng.choice([6, 7.5]), -side,
                    L.rng.choice(["wood", "brick", "concrete"]))
            L.fence(side * 12.6, z - 5, side * 12.6, z - 1.2, tint=(0.9, 0.9, 0.86), height=1.0)
            L.fence(side * 12.6, z + 1.2, side * 12.6, z + 5, tint=(0.9, 0.9, 0.86), height=1.0)
            L.block("Mailbox", (side * 7.4, 0.6, z - 2), (0.3, 1.2, 0.3), "metal",
                    tint=[0.3, 0.3, 0.5])
            L.tree(side * 9.5, z + 5.5)
        z += 12
    L.fence(-12, 55, 12, 55, height=1.8)
    L.fence(-12, -55, 12, -55, height=1.8)
    L.car(2.6, -20, 3, [0.2, 0.3, 0.55])
    L.car(-2.6, 6, 175, [0.7, 0.7, 0.68])
    L.car(2.4, 28, 12, [0.5, 0.1, 0.1], burnt=True)
    L.ambulance(-2.4, -26, 0)
    for z in (-30, -6, 18, 42):
        L.lamp_post(-7.2, z, 1)
    for i, (x, z) in enumerate([(6.5, -33), (-6.8, -12), (7, 8)]):
        L.barrel(x, z)
    L.crate(6.6, -32.2)
    # The doctor's moment by the ambulance: his sample case breaks, and he turns.
    L.group("DoctorScene", "otherobject")
    L.group("Case", "DoctorScene")
    L.group("BrokenCase", "DoctorScene", active=False)
    L.group("Doctor", "DoctorScene")
    L.group("TurnedDoctor", "DoctorScene", active=False)
    L.block("SampleCase", (-0.6, 0.9, -24), (0.5, 0.35, 0.35), "metal", tint=[0.8, 0.8, 0.84],
            solid=False, group="Case")
    L.block("CaseLid", (-0.2, 0.05, -23.6), (0.5, 0.06, 0.35), "metal", yaw=40,
            tint=[0.8, 0.8, 0.84], solid=False, group="BrokenCase")
    for (dx, dz, w, d) in [(0, 0, 1.1, 0.8), (0.45, 0.3, 0.6, 0.5), (-0.4, -0.25, 0.5, 0.45)]:
        L.block("Spill", (-0.5 + dx, 0.02, -24 + dz), (w, 0.02, d), "plain", mesh="cylinder",
                tint=[0.2, 0.26, 0.14], solid=False, group="BrokenCase")
    L.person("Doctor", 0, -24, [0.95, 0.95, 0.95], yaw=180)
    L.fire((-0.5, 0, -24), 0.5, name="Fumes", group="BrokenCase")
    L.pickup("HealthPickup", (-2.4, 0, -30.5))
    L.pickup("AmmoPickup", (7.2, 0, 14.5))
    L.pickup("AmmoPickup", (6.6, 0, -30.8))
    horde(L, [(1, -8), (-3, -2), (3, 4), (-1, 12), (9, 14), (-3, 20), (0, 24),
              (-2, 34)], rng=random.Random(21))
    L.enemy("Zombie_Shambler", (0, 0, -22), 180, name="drzombee", group="TurnedDoctor")
    L.final("Enemy_Brute", (0, 0, 48))
    L.data["scripts"] = [{"script": "l2", "on": "DoctorScene",
                          "objects": {"vessel1": "Case", "vessel2": "BrokenCase",
                                      "smokebefore": "Fumes", "doctor": "Doctor",
                                      "drzombee": "TurnedDoctor"}}]
    yard_snowman(L)
    L.write(2)


# -- scripted threats ------------------------------------------------------------------
# Bombers, a hostage, the zombie car, the screamer, the snowman, the zombie spawner's points
# and decorative zombies, each with the settings of its kind (see docs/architecture.md).

def threat(level, template, pos, yaw=180, **settings):
    entry = {"template": template, "position": list(pos), "yaw": yaw}
    entry.update(settings)
    level.listing("threats", entry)


def held_hostage(level, name, at, yaw, run_to, guards):
    """A civilian kneels at `at`, held by rotters standing at `guards` (name: (x, z)); the
    second of them put down frees them and they run to `run_to`. The guards take the place
    of as many of the horde, so the kill count holds."""
    for guard, (x, z) in guards:
        level.enemy("Enemy_Rotter", (x, 0, z), 200, name=guard)
    threat(level, "Hostage", (at[0], 0, at[1]), yaw, name=name, runTo=list(run_to),
           captors=[guard for guard, _ in guards], rescueAfterKills=2)
    take_from_horde(level, len(guards))


def clinic_hostage(level):
    """A nurse kneels under the entrance canopy, held by two rotters; the second one put
    down frees her and she runs back to the car park. The guards take the place of two of
    the horde, so the kill count holds."""
    guards = [("HostageGuard1", (6.5, 12.5)), ("HostageGuard2", (9.5, 7))]
    held_hostage(level, "Nurse", (3.5, 10), 185, (-8, 0, -28), guards)


def fuel_station_bombers(level):
    """Two bombers walk in from the crossroads once the player has the controls."""
    threat(level, "SuicideBomber", (1.5, 0, 6), 180, name="BomberRoad")
    threat(level, "SuicideBomber", (14, 0, 9), 200, name="BomberPumps")


def highway_crash(level):
    """A car full of zombies races down the verge toward the player, crashes and burns."""
    threat(level, "ZombieCar", (-17, 0, 55), 180, name="ZombieCar",
           points=[[-17, 0, -30], [-15.5, 0, -36]])


def cold_store_screamer(level):
    """A screamer waits by the gate on the way into the yard."""
    threat(level, "Screamer", (0.8, 0, -26), 180, name="Screamer")


def yard_snowman(level):
    """A snowman on the pavement rises as the player comes down the street."""
    threat(level, "Snowman", (5.5, 0, -24), -90, name="Snowman", seeDistance=16)


def rail_yard_stragglers(level):
    """Stragglers keep coming from the far end of the yard, one every 8 s, five in all."""
    threat(level, "ZombieSpawnerPoints", (0, 0, 44), name="YardStragglers",
           points=[[-10, 0, 42], [10, 0, 44], [0, 0, 46]], templates=ZOMBIES, interval=8,
           total=5)


def gate_rattlers(level):
    """Zombies shut out of the compound claw at its fence."""
    for x in (7, 9):
        threat(level, "DecorZombie", (x, 0, 2.6), 0, animation="attack")


def clinic():
    L = Level("St. Anne's clinic, early afternoon", 3)
    L.mood(sun={"color": [0.92, 0.94, 1.0], "intensity": 0.8, "pitch": 55, "yaw": 10},
           fog={"color": [0.62, 0.64, 0.66], "start": 18, "end": 120},
           sky=[0.5, 0.55, 0.62], ambientSky=[0.52, 0.54, 0.58], ambientGround=[0.24, 0.24, 0.24])
    L.player((0, 0, -34), 0)
    L.flyover([(-20, 18, 30), (-10, 10, 14), (6, 7, 0), (3, 3, -22), (0, 1.7, -34)],
              [(0, 0, 14), (0, 1, 12), (0, 1, 6), (0, 1.4, -10), (0, 1.6, -24)])
    L.ground(tint=[0.6, 0.6, 0.56])
    L.road("Parking", 0, -10, 30, 40)
    for x in range(-12, 14, 4):
        L.block("ParkingLine", (x, 0.05, -14), (0.12, 0.02, 5), "plain", tint=[0.9, 0.9, 0.85],
                solid=False)
    # The clinic: a long wing across the far end, an entrance canopy and two side wings.
    L.block("Clinic", (0, 4, 22), (40, 8, 14), "concrete", tint=[0.9, 0.9, 0.88])
    L.block("ClinicRoof", (0, 8.3, 22), (41, 0.6, 15), "metal", tint=[0.5, 0.52, 0.55])
    L.block("WingWest", (-17, 3, 4), (8, 6, 22), "concrete", tint=[0.86, 0.86, 0.84])
    L.block("WingEast", (17, 3, 4), (8, 6, 22), "concrete", tint=[0.86, 0.86, 0.84])
    L.block("Canopy", (0, 3.4, 13.5), (10, 0.3, 4), "metal", tint=[0.7, 0.72, 0.75], solid=False)
    for x in (-4.5, 4.5):
        L.block("CanopyPost", (x, 1.7, 11.8), (0.25, 3.4, 0.25), "metal", tint=[0.6, 0.6, 0.62])
    L.block("Entrance", (0, 1.3, 14.98), (4, 2.6, 0.1), "glass", solid=False)
    L.block("Cross", (0, 6.2, 14.9), (0.6, 2.2, 0.2), "glow", tint=[0.9, 0.15, 0.1], solid=False)
    L.block("CrossBar", (0, 6.2, 14.88), (2.2, 0.6, 0.2), "glow", tint=[0.9, 0.15, 0.1],
            solid=False)
    for x in range(-18, 20, 5):
        L.block("Window", (x, 5.5, 14.96), (2.6, 1.4, 0.1), "glass", solid=False)
        L.block("Window", (x, 2.2, 14.96), (2.6, 1.4, 0.1), "glass", solid=False)
    for z in range(-4, 14, 5):
        for side in (-1, 1):
            L.block("Window", (side * 12.96, 2.5, z), (0.1, 1.4, 2.4), "glass", solid=False)
    L.wall(-22, -45, -22, 30, 2.4, tint=[0.7, 0.68, 0.64])
    L.wall(22, -45, 22, 30, 2.4, tint=[0.7, 0.68, 0.64])
    L.wall(-22, -45, 22, -45, 2.4, tint=[0.7, 0.68, 0.64])
    L.ambulance(-6, 8, 80)
    L.car(-8, -16, 0, [0.3, 0.35, 0.4])
    L.car(4, -16, 180, [0.6, 0.55, 0.4])
    L.car(12, -24, 0, [0.15, 0.25, 0.2], burnt=True)
    for i, (x, z) in enumerate([(-3, 10), (3, 10.5), (8, 9)]):
        L.block("Gurney", (x, 0.5, z), (0.7, 0.2, 2.0), "metal", yaw=20 * i - 20,
                tint=[0.8, 0.8, 0.82])
    L.block("Bins", (18, 0.7, -30), (2.5, 1.4, 1.2), "metal", tint=[0.2, 0.4, 0.25])
    for z in (-40, -20, 0):
        L.lamp_post(-20.5, z, 1)
        L.lamp_post(20.5, z, -1)
    for (x, z) in [(-14, -36), (-13, -35), (15, -8)]:
        L.barrel(x, z, [0.2, 0.3, 0.6])
    # A patient on the lawn stands up bitten, 11 s into the intro.
    L.group("Patient", "otherobject")
    L.group("PatientTurned", "otherobject", active=False)
    L.person("Patient", 10, -2, [0.7, 0.8, 0.9])
    L.pickup("HealthPickup", (-16.5, 0, -40))
    L.pickup("WeaponPickup_Shotgun", (-3, 1.1, 10))
    L.pickup("AmmoPickup", (15.5, 0, -40))
    horde(L, [(-8, -4), (6, -2), (0, 4), (-12, 2), (12, 6), (-4, 10), (4, 11), (-9, 12),
              (9, 12)], extra=[("Enemy_Rotter", (-14, -10))], rng=random.Random(31))
    L.enemy("Zombie_Reacher", (10, 0, -2), 200, name="BittenPatient", group="PatientTurned")
    L.final("Enemy_Brute", (0, 0, 12))
    L.data["scripts"] = [{"script": "afterlevel", "objects": {"Man1": "Patient",
                                                              "Man2": "PatientTurned"}}]
    clinic_hostage(L)
    L.write(3)


def crossroads():
    L = Level("Route 9 crossroads, sunset", 4)
    L.mood(sun={"color": [1.0, 0.6, 0.35], "intensity": 1.0, "pitch": 10, "yaw": -70},
           fog={"color": [0.62, 0.42, 0.32], "start": 20, "end": 140},
           sky=[0.3, 0.24, 0.36], ambientSky=[0.46, 0.36, 0.4], ambientGround=[0.24, 0.18, 0.14])
    L.player((0, 0, -40), 0)
    L.flyover([(30, 20, 30), (18, 12, 10), (6, 8, -4), (2, 3, -28), (0, 1.7, -40)],
              [(0, 0, 0), (0, 1, 4), (0, 1, 4), (0, 1.4, -20), (0, 1.6, -30)])
    L.ground(tint=[0.62, 0.52, 0.4])
    L.road("Route9", 0, 0, 10, 140)
    L.road("CrossRoad", 0, 0.01, 140, 10, y=0.01)
    for z in range(-60, 64, 6):
        if abs(z) > 6:
            L.block("Stripe", (0, 0.05, z), (0.2, 0.02, 3), "plain", tint=[0.9, 0.8, 0.3],
                    solid=False)
    # The fuel station on the north-east corner.
    L.block("Forecourt", (16, 0.06, 16), (22, 0.12, 18), "concrete", tint=[0.7, 0.7, 0.68])
    L.block("StationCanopy", (16, 4.6, 14), (16, 0.5, 10), "metal", tint=[0.85, 0.2, 0.15])
    for x in (10, 22):
        for z in (11, 17):
            L.block("CanopyPost", (x, 2.3, z), (0.35, 4.6, 0.35), "metal", tint=[0.8, 0.8, 0.8])
    for x in (13, 19):
        L.block("Pump", (x, 0.9, 14), (0.8, 1.8, 0.5), "metal", tint=[0.9, 0.85, 0.8])
    L.block("Shop", (18, 2, 26), (14, 4, 6), "brick", tint=[0.8, 0.75, 0.7])
    L.block("ShopRoof", (18, 4.2, 26), (14.6, 0.4, 6.6), "metal", tint=ROOF)
    L.block("ShopWindow", (18, 1.6, 22.96), (8, 1.6, 0.1), "glass", solid=False)
    L.block("Sign", (8, 6, 6), (0.3, 12, 0.3), "metal", mesh="cylinder", tint=[0.3, 0.3, 0.3])
    L.block("SignBoard", (8, 11.5, 6), (3, 1.6, 0.3), "glow", tint=[0.95, 0.7, 0.2], solid=False)
    L.lamp((16, 4.1, 14), (1.0, 0.9, 0.8), 16)
    # A diner on the north-west corner, a motel to the south-east, fields elsewhere.
    L.block("Diner", (-18, 2.2, 18), (14, 4.4, 8), "concrete", tint=[0.7, 0.8, 0.78])
    L.block("DinerRoof", (-18, 4.6, 18), (14.6, 0.4, 8.6), "metal", tint=[0.7, 0.2, 0.2])
    L.block("DinerWindows", (-18, 1.8, 13.96), (11, 1.4, 0.1), "glass", solid=False)
    L.block("Motel", (22, 2.5, -22), (24, 5, 8), "brick", tint=[0.75, 0.62, 0.5])
    L.block("MotelRoof", (22, 5.2, -22), (24.6, 0.4, 8.6), "metal", tint=ROOF)
    for x in range(12, 34, 4):
        L.block("Door", (x, 1.1, -17.98), (1.1, 2.2, 0.1), "wood", tint=DOOR, solid=False)
    L.fence(-60, -8, -8, -8, tint=(0.5, 0.4, 0.3))
    L.fence(-60, 8, -8, 8, tint=(0.5, 0.4, 0.3))
    L.fence(-8, -60, -8, -8, tint=(0.5, 0.4, 0.3))
    for (x, z) in [(-30, -30), (-40, -20), (-25, -45), (-45, 30), (-35, 40), (30, 40), (40, 30)]:
        L.tree(x, z, 6)
    L.car(-2.5, -18, 0, [0.35, 0.4, 0.5])
    L.car(3, 20, 170, [0.8, 0.75, 0.6])
    L.car(-12, 2.5, 95, [0.2, 0.2, 0.2], burnt=True)
    L.truck(-30, -2.5, 90, [0.2, 0.35, 0.6])
    for (x, z) in [(9, 21), (9.8, 20.3), (24, 19), (-9, -12)]:
        L.barrel(x, z)
    for (x, z) in [(24.5, 21), (25.5, 21.2)]:
        L.crate(x, z)
    for z in (-30, -14, 14, 30):
        L.lamp_post(-6.5, z, 1)
    # The intro: a car rolls up to the pumps, then it is found crashed and burning.
    L.group("CarAtPump", "otherobject")
    L.group("CarBurning", "otherobject", active=False)
    L.block("CarBody", (16, 0.75, 17), (2, 1.0, 4.4), "metal", tint=[0.2, 0.45, 0.3],
            solid=False, group="CarAtPump")
    L.block("CarCabin", (16, 1.55, 16.7), (1.8, 0.7, 2.2), "metal", tint=[0.12, 0.3, 0.2],
            solid=False, group="CarAtPump")
    L.block("Wreck", (11.5, 0.7, 10.5), (2, 1.0, 4.4), "metal", yaw=35, tint=[0.15, 0.14, 0.13],
            solid=False, group="CarBurning")
    L.fire((11.5, 1.2, 10.5), 1.4, name="WreckFire", group="CarBurning")
    L.pickup("HealthPickup", (-5.5, 0, -44))
    L.prop("ExplosiveBarrel", (11, 0, 19.6))
    L.prop("ExplosiveBarrel", (-6.5, 0, 6.5))
    L.pickup("AmmoPickup", (5.5, 0, -36))
    horde(L, [(2, -12), (-3, -4), (14, 2), (24, 4), (-16, 4), (-26, 12), (4, 12), (-4, 24),
              (2, 36), (14, -8), (30, -12)],
          extra=[("Enemy_Rotter", (16, 8)), ("Enemy_Soldier", (-14, 12))], rng=random.Random(41))
    L.final("Enemy_Brute", (0, 0, 50))
    L.data["scripts"] = [{"script": "previewcontroller",
                          "objects": {"StepOne": "CarAtPump", "StepTwo": "CarBurning"}}]
    fuel_station_bombers(L)
    survivor_intro(L, (3, 0, -31), 200, (16, 8))
    L.write(4)


def night_market():
    L = Level("Harlow Creek market, burning at midnight", 5)
    L.mood(sun={"color": [0.66, 0.72, 0.98], "intensity": 1.05, "pitch": 40, "yaw": 35},
           fog={"color": [0.4, 0.32, 0.32], "start": 26, "end": 130},
           sky=[0.2, 0.18, 0.32], ambientSky=[0.52, 0.5, 0.6], ambientGround=[0.4, 0.33, 0.3])
    L.player((0, 0, -32), 0)
    L.flyover([(-14, 14, 30), (-6, 9, 14), (4, 5, 0), (2, 3, -20), (0, 1.7, -32)],
              [(0, 0, 16), (0, 1, 10), (0, 1, 4), (0, 1.4, -14), (0, 1.6, -22)])
    L.ground("asphalt", tint=[0.5, 0.48, 0.46])
    L.road("Square", 0, 0, 40, 80, "brick")
    L.data["blocks"][-1]["tint"] = [0.42, 0.4, 0.4]
    # Market halls on both sides, stalls with awnings in two aisles.
    for side in (-1, 1):
        L.block("MarketHall", (side * 26, 4, 0), (12, 8, 70), "brick", tint=[0.6, 0.48, 0.42])
        L.block("HallRoof", (side * 26, 8.3, 0), (12.6, 0.6, 70.6), "metal", tint=[0.25, 0.22, 0.2])
        for z in range(-30, 34, 8):
            L.block("Arch", (side * 19.98, 2, z), (0.1, 3, 3), "glass", solid=False)
    colors = [[0.8, 0.2, 0.15], [0.2, 0.45, 0.7], [0.85, 0.65, 0.2], [0.3, 0.6, 0.3]]
    for aisle in (-9, 9):
        for i, z in enumerate(range(-20, 30, 7)):
            c = colors[(i + (aisle > 0)) % 4]
            L.block("Stall", (aisle, 0.5, z), (3, 1.0, 2.2), "wood")
            L.block("Awning", (aisle, 2.4, z), (3.6, 0.12, 3), "cloth", tint=c, solid=False)
            for dx in (-1.4, 1.4):
                L.block("StallPost", (aisle + dx, 1.2, z - 1), (0.1, 2.4, 0.1), "wood",
                        solid=False)
            L.crate(aisle + L.rng.choice([-2.3, 2.3]), z + 0.6, 0.7)
    L.block("Fountain", (0, 0.4, 4), (4, 0.8, 4), "concrete", mesh="cylinder",
            tint=[0.6, 0.6, 0.62])
    L.block("Statue", (0, 1.8, 4), (0.6, 2.2, 0.6), "metal", tint=[0.35, 0.4, 0.38])
    L.wall(-20, 40, 20, 40, 4, "brick", tint=[0.55, 0.45, 0.4])
    L.wall(-20, -40, -4, -40, 3, "brick", tint=[0.55, 0.45, 0.4])
    L.wall(4, -40, 20, -40, 3, "brick", tint=[0.55, 0.45, 0.4])
    L.car(-4, -14, 20, [0.3, 0.3, 0.3], burnt=True)
    L.car(5, 20, 150, [0.2, 0.2, 0.2], burnt=True)
    for (x, z, s) in [(-9, -6, 2.2), (9, 15, 2.4), (-4, -14, 1.8), (5, 20, 2.0), (-9, 29, 1.8),
                      (14, -24, 1.5), (-26, -12, 3.0), (26, 20, 3.0)]:
        L.fire((x, 8.6 if abs(x) == 26 else (1.0 if abs(x) == 9 else 0.6), z), s)
    for (x, z) in [(-14, -30), (13, -30), (-3, 32), (15, 34)]:
        L.barrel(x, z)
    for z in (-34, 0, 34):
        L.lamp_post(-18.5, z, 1, (1.0, 0.7, 0.4), 12)
    night_lights(L, [(18.5, -22, -1), (18.5, 14, -1)], (1.0, 0.72, 0.45))
    L.group("MarketIntro", "otherobject", tag="L0")
    L.group("Stallholder", "MarketIntro")
    L.group("Alarm", "MarketIntro")
    L.group("Collapse", "MarketIntro", active=False)
    L.person("Stallholder", 9, 2, [0.6, 0.35, 0.2], yaw=90)
    L.sound("Bell", "car.horn", (9, 2, 2), group="Alarm", volume=0.6)
    L.block("FallenAwning", (9, 0.4, 1), (3.4, 0.12, 3), "cloth", yaw=20, tint=[0.8, 0.2, 0.15],
            solid=False, group="Collapse")
    L.fire((9, 0.3, 1), 1.6, name="AwningFire", group="Collapse")
    L.data["scripts"] = [{"script": "mlvl0"}]
    L.pickup("HealthPickup", (-3, 0, -38.5))
    L.pickup("AmmoPickup", (-15, 0, 4))
    L.prop("ExplosiveBarrel", (-5, 0, 6))
    L.prop("ExplosiveBarrel", (6, 0, 26))
    L.pickup("AmmoPickup", (3, 0, -38.5))
    horde(L, [(0, -12), (-5, -4), (5, -2), (-13, 2), (13, 6), (0, 12), (-5, 16), (2, 16),
              (-13, 20), (13, 24), (0, 26), (-5, 32), (6, 34)],
          extra=[("Enemy_Rotter", (-13, 12)), ("Enemy_Rotter", (13, -8))],
          rng=random.Random(51))
    L.final("Enemy_Brute", (0, 0, 36))
    L.pickup("HealthPickup", (6.6, 0, 8), name="StallMedkit")
    ambush(L, "StallAmbush", [(-13, 30), (13, 30), (0, 38)], "Enemy_Rotter", item="StallMedkit")
    L.write(5)


def rail_yard():
    L = Level("Northern rail yard, dawn", 6)
    L.mood(sun={"color": [1.0, 0.72, 0.6], "intensity": 0.7, "pitch": 8, "yaw": 80},
           fog={"color": [0.56, 0.54, 0.6], "start": 12, "end": 110},
           sky=[0.34, 0.36, 0.5], ambientSky=[0.4, 0.4, 0.48], ambientGround=[0.2, 0.18, 0.18])
    L.player((0, 0, -40), 0)
    L.flyover([(24, 16, 40), (12, 10, 16), (-2, 6, -4), (0, 3, -28), (0, 1.7, -40)],
              [(0, 0, 10), (0, 1, 6), (0, 1, 0), (0, 1.4, -20), (0, 1.6, -30)])
    L.ground(tint=[0.48, 0.44, 0.4])
    L.block("Ballast", (0, 0.03, 0), (44, 0.06, 120), "ground", tint=[0.62, 0.58, 0.54])
    tracks = [-15, -7.5, 7.5, 15]
    for x in tracks:
        for side in (-0.75, 0.75):
            L.block("Rail", (x + side, 0.1, 0), (0.1, 0.12, 120), "metal", tint=[0.4, 0.36, 0.32],
                    solid=False)
        for z in range(-58, 60, 2):
            L.block("Sleeper", (x, 0.05, z), (2.4, 0.08, 0.3), "wood", tint=[0.35, 0.26, 0.2],
                    solid=False)
    wagon_colors = [[0.45, 0.2, 0.15], [0.25, 0.3, 0.38], [0.35, 0.3, 0.2]]
    for x, zs in [(-15, [-30, -18, 6, 18, 30]), (15, [-24, -12, 12, 36]), (-7.5, [26, 38])]:
        for i, z in enumerate(zs):
            L.block("Wagon", (x, 2.1, z), (2.9, 3.2, 11), "metal", tint=wagon_colors[i % 3])
            L.block("WagonRoof", (x, 3.8, z), (3.1, 0.2, 11.2), "metal", tint=[0.3, 0.3, 0.3])
    L.block("Locomotive", (7.5, 2.4, 36), (3.1, 3.8, 14), "metal", tint=[0.2, 0.3, 0.22])
    L.block("LocoCab", (7.5, 4.8, 31), (3.1, 1.4, 4), "metal", tint=[0.2, 0.3, 0.22])
    L.block("Platform", (-22, 0.5, -10), (4, 1.0, 60), "concrete", tint=[0.65, 0.64, 0.6])
    L.block("Shed", (26, 4, 10), (10, 8, 40), "brick", tint=[0.55, 0.4, 0.35])
    L.block("ShedRoof", (26, 8.3, 10), (10.6, 0.6, 40.6), "metal", tint=ROOF)
    L.block("SignalBox", (-26, 3, 28), (5, 6, 5), "brick", tint=[0.6, 0.42, 0.34])
    L.block("SignalRoof", (-26, 6.3, 28), (5.6, 0.6, 5.6), "metal", tint=ROOF)
    L.block("Water tower", (-28, 5, -34), (3, 10, 3), "metal", mesh="cylinder",
            tint=[0.4, 0.35, 0.3])
    L.fence(-31, -58, -31, 58, "metal", (0.4, 0.4, 0.42), 2.2)
    L.fence(31, -58, 31, 58, "metal", (0.4, 0.4, 0.42), 2.2)
    for (x, z) in [(-3, -20), (3.5, -6), (-3, 10), (3, 26), (21, -30)]:
        L.crate(x, z, 1.2)
    for (x, z) in [(-4, -19), (4, 0), (20, -28), (-20, 24)]:
        L.barrel(x, z, [0.25, 0.3, 0.45])
    for z in (-40, -10, 20, 48):
        L.lamp_post(-11.2, z, 1, (1.0, 0.85, 0.65), 16)
    # The opening: a closed wagon door, then the door thrown open and the infected out.
    L.group("WagonClosed", "otherobject")
    L.group("WagonOpen", "otherobject", active=False)
    L.block("WagonDoor", (-13.5, 1.8, 18), (0.12, 2.6, 3), "wood", tint=[0.35, 0.2, 0.12],
            solid=False, group="WagonClosed")
    L.block("WagonDoorOpen", (-13.5, 1.8, 21.4), (0.12, 2.6, 3), "wood", tint=[0.35, 0.2, 0.12],
            solid=False, group="WagonOpen")
    L.pickup("HealthPickup", (-19.2, 0, -36))
    L.pickup("AmmoPickup", (-3, 0, 8))
    L.prop("ExplosiveBarrel", (3.5, 0, 16))
    L.prop("ExplosiveBarrel", (-4, 0, 32))
    L.pickup("AmmoPickup", (3, 0, -44))
    horde(L, [(0, -16), (-4, -8), (4, -4), (-11, -2), (11, 0), (0, 4), (-4, 12), (4, 14),
              (-11, 14), (11, 18), (0, 22), (-4, 30), (4, 44), (-11, 40), (20, 40), (-22, 40)],
          extra=[("Enemy_Rotter", (-11, 22))], rng=random.Random(61))
    L.final("Enemy_Brute", (0, 0, 50))
    L.data["scripts"] = [{"script": "mylvl6", "objects": {"l1": "WagonClosed", "l2": "WagonOpen"}}]
    L.block("ShedDoor", (20.95, 1.8, 4), (0.1, 3.6, 4), "wood", tint=DOOR, solid=False)
    L.group("ShedOpen", active=False)
    L.block("ShedDoorway", (20.9, 1.8, 4), (0.1, 3.6, 4), "plain", tint=[0.03, 0.03, 0.03],
            solid=False, group="ShedOpen")
    L.block("ShedDoorLeaf", (19, 1.8, 2), (4, 3.6, 0.1), "wood", tint=DOOR, solid=False,
            group="ShedOpen")
    ambush(L, "ShedHorde", [(19, 6), (18, 9), (19, 12), (17, 0)], "Enemy_Rotter",
           volume=((0, 1, 2), (30, 4, 6)), shown=["ShedOpen"])
    rail_yard_stragglers(L)
    L.write(6)


def meat_plant():
    L = Level("Vance Foods plant, cold storage yard", 7)
    L.mood(sun={"color": [0.8, 0.9, 1.0], "intensity": 0.7, "pitch": 60, "yaw": 0},
           fog={"color": [0.7, 0.78, 0.84], "start": 10, "end": 90},
           sky=[0.6, 0.68, 0.76], ambientSky=[0.5, 0.56, 0.64], ambientGround=[0.24, 0.26, 0.28])
    L.player((0, 0, -34), 0)
    L.flyover([(0, 20, 40), (-10, 12, 16), (-4, 6, 0), (0, 3, -22), (0, 1.7, -34)],
              [(0, 0, 10), (0, 1, 6), (0, 1, 2), (0, 1.4, -16), (0, 1.6, -24)])
    L.ground("concrete", tint=[0.62, 0.64, 0.66])
    # Cold-storage blocks around a loading yard, with a hall of hanging carcasses.
    L.block("ColdStore", (-22, 5, 0), (14, 10, 60), "metal", tint=[0.82, 0.86, 0.9])
    L.block("Offices", (22, 4, -16), (14, 8, 28), "concrete", tint=[0.8, 0.78, 0.74])
    L.block("Chimney", (24, 9, 10), (2.5, 18, 2.5), "brick", mesh="cylinder",
            tint=[0.6, 0.4, 0.35])
    L.block("Silo", (24, 6, 22), (6, 12, 6), "metal", mesh="cylinder", tint=[0.72, 0.74, 0.76])
    for z in range(-20, 24, 6):
        L.block("LoadingDoor", (-14.98, 2, z), (0.1, 3.6, 3.4), "metal", tint=[0.55, 0.6, 0.65],
                solid=False)
        L.block("Dock", (-13.6, 0.6, z), (2.6, 1.2, 4), "concrete", tint=[0.6, 0.6, 0.6])
    L.block("HallRoof", (4, 5.5, 22), (18, 0.4, 14), "metal", tint=[0.6, 0.62, 0.64],
            solid=False)
    for x in (-4.5, 12.5):
        for z in (15.5, 28.5):
            L.block("HallPost", (x, 2.75, z), (0.4, 5.5, 0.4), "metal", tint=[0.5, 0.5, 0.52])
    for x in range(-2, 12, 3):
        L.block("Rail", (x, 4.6, 22), (0.12, 0.12, 12), "metal", tint=[0.45, 0.45, 0.46],
                solid=False)
        for z in (17.5, 21, 24.5, 28):
            L.block("Carcass", (x, 3.5, z), (0.6, 1.6, 0.45), "skin", mesh="capsule",
                    tint=[0.75, 0.4, 0.38], solid=False)
    for (x, z, yaw) in [(8, -6, 80), (-6, -18, 5)]:
        L.truck(x, z, yaw, [0.8, 0.8, 0.82])
    L.block("Container", (12, 1.3, 4), (2.5, 2.6, 6), "metal", yaw=10, tint=[0.2, 0.4, 0.6])
    for (x, z) in [(-10, -28), (-9.2, -27.2), (10, 12), (14, 30), (-8, 34)]:
        L.barrel(x, z, [0.3, 0.45, 0.6])
    for (x, z) in [(2, -14), (3, -13.4), (-4, 8)]:
        L.crate(x, z)
    L.wall(-29, 38, 29, 38, 3.5, tint=[0.7, 0.7, 0.7])
    L.wall(-29, -42, 29, -42, 3.5, tint=[0.7, 0.7, 0.7])
    L.wall(29, -42, 29, 38, 3.5, tint=[0.7, 0.7, 0.7])
    for (x, z) in [(-12, -30), (-12, 20), (13, -2)]:
        L.lamp((x, 5, z), (0.8, 0.9, 1.0), 14)
    L.group("Worker", "otherobject")
    L.group("Attack", "otherobject", active=False)
    L.person("Worker", 6, 18, [0.85, 0.85, 0.9], yaw=200)
    L.sound("Scream", "zombie.scream", (6, 1.6, 18), group="Worker", enabled=False)
    L.data["scripts"] = [{"script": "mzobeeatack", "objects": {
        "preview": "Worker", "boyscreamVoice": "Scream", "reallevel": "Attack"}}]
    L.pickup("HealthPickup", (-11.6, 0, -17))
    L.pickup("WeaponPickup_MP5", (2, 1.0, -14))
    L.pickup("AmmoPickup", (-11.6, 0, 14))
    L.prop("ExplosiveBarrel", (0, 0, 10))
    L.pickup("AmmoPickup", (14, 0, -36))
    horde(L, [(0, -16), (-6, -10), (6, -12), (-10, -2), (4, 0), (-4, 6), (8, 10), (-8, 14),
              (0, 14), (10, 18), (0, 30), (-10, 24), (6, 32), (-6, 32), (14, 34), (-10, 34)],
          extra=[("Enemy_Rotter", (-2, 24)), ("Enemy_Soldier", (16, 24), {"standWatch": True}),
                 ("Zombie_Runner", (6.5, 16.5), {"group": "Attack"})],
          rng=random.Random(71))
    L.final("Enemy_Brute", (4, 0, 34))
    cold_store_screamer(L)
    L.write(7)


def billboard(level, x, z):
    """A roadside advert facing the road (-x): a lit board with a painted poster, not a
    blank white panel."""
    level.block("BillboardPost", (x, 3, z), (0.4, 6, 0.4), "metal", tint=[0.3, 0.3, 0.3])
    level.block("Billboard", (x, 8, z), (0.4, 4, 10), "wood", tint=[0.5, 0.48, 0.45],
                solid=False)
    face = x - 0.22
    level.block("Poster", (face, 8, z), (0.04, 3.6, 9.6), "plain", tint=[0.16, 0.32, 0.55],
                solid=False)
    level.block("PosterSun", (face - 0.01, 8.6, z + 2.8), (0.04, 1.8, 1.8), "plain",
                mesh="cylinder", tint=[0.95, 0.72, 0.22], solid=False)
    for i, (dz, width) in enumerate([(-1.2, 5.2), (-1.6, 4.4)]):
        level.block("PosterText", (face - 0.01, 8.9 - 0.9 * i, z + dz), (0.04, 0.45, width),
                    "plain", tint=[0.92, 0.9, 0.84], solid=False)
    level.block("PosterBand", (face - 0.01, 6.6, z), (0.04, 0.5, 9.6), "plain",
                tint=[0.75, 0.15, 0.12], solid=False)


def dead_highway():
    L = Level("Interstate 40, mile 118, late afternoon", 8)
    L.mood(sun={"color": [1.0, 0.82, 0.6], "intensity": 1.05, "pitch": 22, "yaw": -100},
           fog={"color": [0.7, 0.62, 0.52], "start": 30, "end": 170},
           sky=[0.34, 0.42, 0.62], ambientSky=[0.5, 0.48, 0.5], ambientGround=[0.28, 0.22, 0.16])
    L.player((-6.5, 0, -50), 0)
    # The fly-over starts low by the eating dog, whose lunge at the camera cuts it short.
    L.flyover([(-6, 1.4, 50), (-5.9, 1.4, 49.6), (-5.8, 1.45, 49.2), (-20, 20, 60),
               (-10, 12, 30), (6, 8, 0), (-4, 3, -36), (-6.5, 1.7, -50)],
              [(-1.6, 0.4, 39), (-1.6, 0.4, 39), (-1.6, 0.4, 39), (0, 0, 30), (0, 1, 20),
               (0, 1, 0), (-6, 1.4, -30), (-6.5, 1.6, -40)])
    L.ground(tint=[0.66, 0.56, 0.4])
    for x in (-6.5, 6.5):
        L.road("Carriageway", x, 0, 11, 160)
    L.block("Median", (0, 0.45, 0), (0.6, 0.9, 150), "concrete", tint=[0.75, 0.74, 0.7])
    for side in (-1, 1):
        L.block("Guardrail", (side * 12.5, 0.5, 0), (0.2, 0.6, 150), "metal",
                tint=[0.7, 0.7, 0.72])
        for z in range(-70, 74, 8):
            L.block("Stripe", (side * 6.5, 0.05, z), (0.2, 0.02, 3.5), "plain",
                    tint=STRIPE_PAINT, solid=False)
    colors = [[0.6, 0.1, 0.1], [0.2, 0.3, 0.55], [0.8, 0.8, 0.78], [0.4, 0.4, 0.42],
              [0.55, 0.5, 0.3], [0.2, 0.42, 0.3]]
    jam = [(-9, -28, 10), (-3.5, -18, -15), (-9.5, -6, 185), (-4, 8, 30), (-9, 20, 0),
           (4, -30, 175), (9.5, -12, 160), (3.5, 2, 200), (9, 16, 180), (4, 30, 150),
           (-4, 34, -5), (9, 42, 175)]
    for i, (x, z, yaw) in enumerate(jam):
        L.car(x, z, yaw, colors[i % len(colors)], burnt=(i % 4 == 3))
    L.truck(-7, 50, 20, [0.7, 0.25, 0.1])
    L.truck(8, -44, 180, [0.25, 0.3, 0.5])
    L.block("Bus", (-4.5, 1.6, 60), (2.8, 3.2, 11), "metal", yaw=-12, tint=[0.9, 0.75, 0.2])
    L.block("Overpass", (0, 7, 24), (80, 1.2, 10), "concrete", tint=[0.68, 0.66, 0.62],
            solid=False)
    for x in (-16, 16):
        L.block("Pier", (x, 3.2, 24), (2, 6.4, 6), "concrete", tint=[0.66, 0.64, 0.6])
    billboard(L, 22, -10)
    for (x, z) in [(-30, -20), (-34, 10), (30, 30), (34, -40), (-28, 50)]:
        L.tree(x, z, 4)
    L.fire((-9.5, 0.6, -6), 1.2)
    L.fire((9, 0.6, 16), 1.0)
    for (x, z) in [(1.2, -40), (-1.2, -38), (1.5, 12)]:
        L.barrel(x, z, [0.9, 0.45, 0.1])
    L.pickup("HealthPickup", (-11, 0, -54))
    L.pickup("HealthPickup", (11, 0, 20))
    L.pickup("AmmoPickup", (-11, 0, 24))
    L.prop("ExplosiveBarrel", (-1.8, 0, 6))
    L.prop("ExplosiveBarrel", (1.8, 0, 38))
    L.pickup("AmmoPickup", (11, 0, -46))
    horde(L, [(-6.5, -22), (6.5, -20), (-1.8, -10), (1.8, -4), (-6.5, 0), (6.5, 6), (-11, 12),
              (11, 10), (-1.8, 16), (1.8, 22), (-6.5, 28), (6.5, 36), (-11, 40), (11, 48),
              (-1.8, 44), (1.8, 54), (-6.5, 66), (6.5, 64), (-11, -34)],
          extra=[("Enemy_Rotter", (-6.5, 14)), ("Enemy_Soldier", (6.5, 24), {"huntPlayer": True})],
          rng=random.Random(81))
    L.final("Enemy_Brute", (-6.5, 0, 72))
    siege(L, [(-11, 40), (11, 48)],
          [[(3, 3, 2, "Enemy_Rotter"), (2, 2, 2, "Enemy_Rotter")],
           [(3, 3, 2, "Enemy_Rotter"), (2, 2, 3, "Enemy_Brute")],
           [(2, 2, 3, "Enemy_Brute"), (2, 2, 2, "Enemy_Rotter")]], warmup=10)
    highway_crash(L)
    dog_intro(L, (-1.6, 0, 39), -25, (-5.5, 0.5, 48), (-2.8, 0, 36.5))
    L.write(8)


def the_gate():
    L = Level("Kessler Research, outer gate, night", 9)
    L.mood(sun={"color": [0.5, 0.6, 0.85], "intensity": 0.45, "pitch": 45, "yaw": 20},
           fog={"color": [0.13, 0.15, 0.2], "start": 16, "end": 115},
           sky=[0.05, 0.06, 0.11], ambientSky=[0.38, 0.42, 0.54], ambientGround=[0.2, 0.2, 0.23])
    L.player((0, 0, -44), 0)
    L.flyover([(18, 18, 36), (8, 12, 14), (-6, 7, -6), (-2, 3, -30), (0, 1.7, -44)],
              [(0, 0, 16), (0, 1, 10), (0, 1, 0), (0, 1.4, -24), (0, 1.6, -34)])
    L.ground(tint=[0.4, 0.42, 0.36])
    L.road("AccessRoad", 0, -10, 10, 90)
    L.block("Yard", (0, 0.03, 24), (50, 0.06, 30), "concrete", tint=[0.55, 0.56, 0.56])
    # The quarantine fence, a gatehouse and the broken gate, watchtowers with floodlights.
    for side in (-1, 1):
        L.fence(side * 6, 4, side * 40, 4, "metal", (0.5, 0.52, 0.5), 3.2)
        L.fence(side * 40, 4, side * 40, 42, "metal", (0.5, 0.52, 0.5), 3.2)
        L.block("Tower", (side * 12, 4, 2), (3, 0.4, 3), "metal", tint=[0.35, 0.38, 0.34],
                solid=False)
        for dx in (-1.2, 1.2):
            L.block("TowerLeg", (side * 12 + dx, 2, 2), (0.2, 4, 0.2), "metal",
                    tint=[0.35, 0.38, 0.34])
        L.block("Floodlight", (side * 12, 4.6, 2.8), (1, 0.6, 0.3), "lamp", tint=[1, 1, 0.95],
                solid=False)
        L.lamp((side * 12, 4.4, 4), (0.9, 0.95, 1.0), 22)
    L.block("Gatehouse", (-9, 1.6, -2), (4, 3.2, 4), "concrete", tint=[0.62, 0.64, 0.6])
    L.block("GatehouseRoof", (-9, 3.35, -2), (4.6, 0.3, 4.6), "metal", tint=ROOF)
    L.block("Barrier", (-1.5, 1.0, 4), (6, 0.15, 0.15), "metal", yaw=25, tint=[0.9, 0.2, 0.15],
            solid=False)
    L.block("GateLeaf", (4.2, 1.6, 6), (4, 3.2, 0.12), "metal", yaw=70, tint=[0.5, 0.52, 0.5])
    L.block("Lab", (0, 6, 46), (46, 12, 12), "concrete", tint=[0.75, 0.77, 0.8])
    L.block("LabRoof", (0, 12.3, 46), (47, 0.6, 13), "metal", tint=[0.3, 0.32, 0.35])
    L.block("LabSign", (0, 9, 39.9), (12, 1.4, 0.2), "glow", tint=[0.4, 0.8, 0.9], solid=False)
    for x in range(-18, 20, 6):
        L.block("Window", (x, 4, 39.96), (3, 1.2, 0.1), "glow", tint=[0.5, 0.7, 0.75],
                solid=False)
    for (x, z, yaw) in [(-18, 20, 90), (18, 28, 90)]:
        L.truck(x, z, yaw, [0.3, 0.36, 0.28])
    L.car(3, -18, 10, [0.3, 0.36, 0.28])
    L.car(-3, 14, 130, [0.2, 0.2, 0.2], burnt=True)
    for (x, z) in [(-6, 12), (-5, 12.8), (8, 20), (20, 16), (-24, 30)]:
        L.crate(x, z, 1.2)
    L.block("Sandbags", (6, 0.5, -6), (4, 1.0, 1.0), "cloth", tint=[0.55, 0.5, 0.38])
    L.block("Sandbags", (-6, 0.5, -10), (4, 1.0, 1.0), "cloth", tint=[0.55, 0.5, 0.38])
    L.fire((-3, 0.6, 14), 1.2)
    # The access road the player fights up is lit, not left to the moon.
    night_lights(L, [(-5.6, -38, 1), (5.6, -26, -1), (-5.6, -14, 1)], (0.85, 0.92, 1.0))
    for (x, z) in [(-10, 36), (10, 36)]:
        L.lamp((x, 5, z), (0.9, 0.95, 1.0), 16)
    L.data["waypoints"] = {"YardEast": [[10, 0, 18], [24, 0, 18], [24, 0, 30]],
                           "YardWest": [[-10, 0, 26], [-24, 0, 26], [-24, 0, 14]]}
    L.group("Perimeter", "otherobject", tag="real")
    L.group("Breach", "Perimeter", active=False)
    L.block("FallenFence", (-24, 0.1, 5.5), (5, 0.15, 3.2), "metal", yaw=12,
            tint=[0.5, 0.52, 0.5], solid=False, group="Breach")
    L.lamp((-12, 4.8, 2), (1.0, 0.15, 0.1), 18, group="Breach")
    L.block("AlarmLight", (-12, 4.9, 2), (0.4, 0.4, 0.4), "glow", mesh="sphere",
            tint=[1.0, 0.2, 0.15], solid=False, group="Breach")
    L.data["scripts"] = [{"script": "mobjective"}]
    villain_intro(L, (0, 0, -27), 180)
    L.pickup("HealthPickup", (-9, 0, -5))
    L.pickup("WeaponPickup_AK47", (-6.5, 0, -2))
    L.pickup("AmmoPickup", (-20, 0, 14))
    L.pickup("HealthPickup", (20, 0, 12))
    L.prop("ExplosiveBarrel", (-2, 0, 22))
    L.prop("ExplosiveBarrel", (6, 0, 30))
    L.pickup("AmmoPickup", (6, 0, -7.2))
    horde(L, [(2, -8), (-2, 0), (0, 10), (-12, 12), (12, 12), (-20, 22), (20, 22), (-6, 24),
              (6, 26), (0, 32), (-14, 32), (14, 34), (-28, 18), (28, 20), (-4, 36), (4, 36),
              (-30, 34), (30, 34), (-22, 36), (22, 36)],
          extra=[("Enemy_Soldier", (10, 18), {"waypoints": "YardEast"}),
                 ("Enemy_Soldier", (-10, 26), {"waypoints": "YardWest"}),
                 ("Enemy_Rotter", (0, 20)), ("Enemy_Rotter", (16, 30))],
          rng=random.Random(91))
    L.final("Enemy_Brute", (0, 0, 36))
    siege(L, [(-14, 30), (14, 32)],
          [[(3, 3, 2, "Enemy_Rotter"), (2, 2, 2, "Enemy_Rotter")],
           [(3, 3, 2, "Enemy_Rotter"), (3, 3, 3, "Enemy_Brute")],
           [(2, 2, 3, "Enemy_Brute"), (1, 1, 2, "Enemy_Rotter")]], warmup=10)
    gate_rattlers(L)
    L.write(9)


def laboratory():
    L = Level("Kessler Research, Lab 4", 10)
    L.mood(sun={"color": [0.8, 0.9, 1.0], "intensity": 0.8, "pitch": 35, "yaw": 25},
           fog={"color": [0.42, 0.48, 0.5], "start": 14, "end": 80},
           sky=[0.05, 0.06, 0.08], ambientSky=[0.5, 0.56, 0.6], ambientGround=[0.3, 0.32, 0.34])
    L.player((0, 0, -36), 0)
    L.flyover([(0, 5, 37), (-3, 4.6, 22), (-2, 3.8, 2), (0, 2.5, -24), (0, 1.7, -36)],
              [(0, 1, 28), (0, 1, 14), (0, 1, 0), (0, 1.4, -16), (0, 1.6, -26)])
    L.ground("concrete", tint=[0.55, 0.6, 0.62])
    L.block("Floor", (0, 0.02, 0), (36, 0.04, 80), "plain", tint=[0.5, 0.54, 0.55])
    L.block("Ceiling", (0, 6.1, 0), (37, 0.2, 81), "concrete", tint=[0.8, 0.82, 0.84],
            solid=False)
    # A walled lab hall with glass partitions, benches, containment tanks and cold lights.
    L.wall(-18, -40, -18, 40, 6, tint=[0.95, 0.97, 1.0])
    L.wall(18, -40, 18, 40, 6, tint=[0.95, 0.97, 1.0])
    L.wall(-18, 40, 18, 40, 6, tint=[0.95, 0.97, 1.0])
    L.wall(-18, -40, -3, -40, 6, tint=[0.95, 0.97, 1.0])
    L.wall(3, -40, 18, -40, 6, tint=[0.95, 0.97, 1.0])
    for z in (-20, 0, 20):
        L.wall(-18, z, -6, z, 2.4, tint=[0.7, 0.78, 0.8], name="Partition")
        L.wall(6, z, 18, z, 2.4, tint=[0.7, 0.78, 0.8], name="Partition")
    for (x, z) in [(-12, -30), (12, -30), (-12, -10), (12, -10), (-12, 10), (12, 10)]:
        L.block("Bench", (x, 0.45, z), (4, 0.9, 1.4), "metal", tint=[0.75, 0.78, 0.8])
        L.block("Monitor", (x, 1.2, z + 0.4), (0.8, 0.6, 0.08), "glow", tint=[0.3, 0.8, 0.7],
                solid=False)
    for (x, z) in [(-12, 30), (-6, 30), (6, 30), (12, 30)]:
        L.block("Tank", (x, 1.6, z), (2, 3.2, 2), "glass", mesh="cylinder")
        L.block("TankFluid", (x, 1.2, z), (1.7, 2.2, 1.7), "glow", mesh="cylinder",
                tint=[0.3, 0.8, 0.5], solid=False)
        L.block("TankCap", (x, 3.3, z), (2.2, 0.3, 2.2), "metal", mesh="cylinder",
                tint=[0.4, 0.42, 0.45])
    for z in range(-32, 36, 12):
        for x in (-9, 9):
            # A diffuser in a metal housing with a cross bar: a fitting, not a white quad.
            L.block("LightHousing", (x, 5.98, z), (1.5, 0.14, 3.3), "metal",
                    tint=[0.55, 0.57, 0.6], solid=False)
            for dz in (-0.75, 0, 0.75):  # the louvre across the diffuser
                L.block("LightBar", (x, 5.83, z + dz), (1.3, 0.04, 0.08), "metal",
                        tint=[0.55, 0.57, 0.6], solid=False)
            L.block("Light", (x, 5.9, z), (1.2, 0.1, 3), "glow", tint=[0.82, 0.88, 0.92],
                    solid=False)
    for (x, z) in [(-9, -26), (9, -2), (-9, 20), (9, 28)]:
        L.lamp((x, 5.4, z), (0.8, 0.92, 1.0), 16)
    for (x, z) in [(15, -36), (-15, -36), (15, 36)]:
        L.barrel(x, z, [0.85, 0.75, 0.15])
    for (x, z) in [(-2, -12), (2.5, 6), (-14, 22)]:
        L.crate(x, z)
    # The intro: the central tank cracks, breaks and stands empty, four steps in a chain.
    L.group("TankIntact", "otherobject")
    L.group("TankCracked", "otherobject", active=False)
    L.group("TankBroken", "otherobject", active=False)
    L.group("TankEmpty", "otherobject", active=False)
    L.block("CentreTank", (0, 1.8, 30), (2.6, 3.6, 2.6), "glass", mesh="cylinder",
            solid=False, group="TankIntact")
    L.block("Subject", (0, 1.6, 30), (0.6, 1.8, 0.5), "skin", mesh="capsule",
            tint=[0.55, 0.7, 0.55], solid=False, group="TankIntact")
    L.block("Crack", (0, 2.2, 28.68), (1.4, 1.2, 0.05), "glow", tint=[0.9, 0.3, 0.2],
            solid=False, group="TankCracked")
    L.block("Shards", (0, 0.1, 28), (3, 0.1, 2), "glass", solid=False, group="TankBroken")
    L.lamp((0, 3, 28), (1.0, 0.2, 0.15), 14, group="TankBroken")
    L.block("EmptyTank", (0, 0.4, 30), (2.6, 0.8, 2.6), "glass", mesh="cylinder",
            solid=False, group="TankEmpty")
    L.data["waypoints"] = {"WestLab": [[-10, 0, 14], [-14, 0, 6], [-10, 0, 3]],
                           "EastLab": [[10, 0, -14], [14, 0, -6], [10, 0, -3]]}
    L.pickup("HealthPickup", (-14, 0, -38))
    L.pickup("AmmoPickup", (-14, 0, -14))
    L.pickup("HealthPickup", (14, 0, 8))
    L.pickup("AmmoPickup", (14, 0, 26))
    L.prop("ExplosiveBarrel", (3, 0, 12))
    L.prop("ExplosiveBarrel", (-3, 0, 28))
    L.pickup("AmmoPickup", (14, 0, -38))
    L.pickup("AmmoPickup", (-14, 0, 8))  # for the hall's far half, where the subject breaks out
    horde(L, [(0, -26), (-10, -24), (10, -17), (-4, -14), (4, -8), (-12, -4), (12, -6),
              (0, 2), (-8, 6), (8, 4), (-14, 14), (14, 14), (0, 14), (-6, 16), (6, 18),
              (-12, 24), (12, 24), (-3, 24), (3, 24), (-15, 34), (15, 32), (-8, 36), (8, 36),
              (0, 36)],
          extra=[("Enemy_Soldier", (-10, 14), {"waypoints": "WestLab"}),
                 ("Enemy_Soldier", (10, -14), {"waypoints": "EastLab"}),
                 ("Enemy_Rotter", (0, 22)), ("Enemy_Rotter", (-6, -2)),
                 ("Enemy_Brute", (6, 34))],
          rng=random.Random(101))
    L.final("Enemy_Brute", (0, 0, 33))
    L.data["scripts"] = [
        {"script": "mytenlevel_1", "objects": {"One": "TankIntact", "Two": "TankCracked"}},
        {"script": "lvelten_teo", "on": "TankCracked",
         "objects": {"Two": "TankCracked", "three": "TankBroken"}},
        {"script": "lvltenthree", "on": "TankBroken",
         "objects": {"three": "TankBroken", "foure": "TankEmpty"}},
    ]
    L.write(10)


# -- objectives and hazards ---------------------------------------------------------------
# Each mission's objectives (the bomb, computers), mines, hazard volumes and breakable props,
# added when its level is written. The mission table names the objectives in its briefing
# task and counts them ("extraTasks").

def clear_in_areas(level, sizes, prefix):
    """The simple zombies are cleared an area at a time, nearest first: the first `sizes[0]`
    of them, the next `sizes[1]` once those are down, and so on, the rest last."""
    horde_ = sorted((e for e in level.data["enemies"] if e["template"] in ZOMBIES
                     and "name" not in e),
                    key=lambda e: level.from_start(e["position"][0], e["position"][2]))
    areas, start = [], 0
    for size in sizes:
        areas.append(horde_[start:start + size])
        start += size
    areas.append(horde_[start:])
    for a, area in enumerate(areas):
        for i, e in enumerate(area):
            e["name"] = "%s%d_%d" % (prefix, a + 1, i + 1)
    level.data["targetAreas"] = [[e["name"] for e in area] for area in areas]


def house_by_house(level):
    """Elm Street is cleared a stretch at a time: the nearest three of the infected first,
    the next three once they are down, then the rest."""
    clear_in_areas(level, [3, 3], "Stretch")
    level.prop("Crate", (-6.4, 0.16, -10))
    level.prop("Crate", (6.3, 0.16, 20))


def station_bomb(level):
    """A bomb left at the fuel pumps, on a crate where the player walks up to it."""
    bomb_on_stand(level, 16, 12.2)
    level.prop("Crate", (23.5, 0.12, 12))
    crates(level, [(-7.5, -24)])


def market_hazards(level):
    """Burning stalls to keep away from, a fruit stall whose apples drop when shot, crates."""
    level.prop("FireHazard", (-15, 0, -20))
    level.prop("FireHazard", (15, 0, 30))
    level.prop("FruitStall", (-15, 0, -8), -90)
    level.prop("FruitStall", (15, 0, 12), 90)
    crates(level, [(-4, -22), (5.5, -20), (-15, 28)])


def plant_hazards(level):
    """Scalding steam from burst pipes, and an open grinder pit in the far corner."""
    level.prop("SteamVent", (-9, 0, -22))
    level.prop("SteamVent", (17, 0, 8))
    level.prop("GrinderPit", (-21, 0, 34))
    crates(level, [(-3, -24), (9.5, -24.5)])


def highway_mines(level):
    """Mines on the carriageways between the wrecks, each with its pulsing light."""
    mines(level, [(-3.5, -36), (-10, -22), (3, -14), (-6.5, -2), (10, 4), (-1.5, 26),
                  (6.5, 44)])
    crates(level, [(-11.2, -40)])


def lab_computers(level):
    """The two lab computers that hold the research, to be destroyed."""
    level.prop("Computer", (-12, 0, -5))
    level.prop("Computer", (12, 0, 15))
    crates(level, [(-15, -36)])


def bomb_on_stand(level, x, z, yaw=0):
    """A time bomb on a waist-high crate where the player walks up to it (-z), set toward
    the crate's front edge."""
    level.block("BombStand", (x, 0.6, z), (1.0, 0.96, 0.8), "wood", yaw=yaw,
                tint=[0.5, 0.38, 0.25])
    level.prop("TimeBomb", (x, 1.08, round(z - 0.2, 2)), yaw)


def mines(level, spots):
    for x, z in spots:
        level.prop("LandMine", (x, 0, z))


def crates(level, spots):
    for x, z in spots:
        level.prop("Crate", (x, 0, z))


def tunnel_leaks(level):
    """Steam from burst pipes along the tunnels, and a screamer waiting in the dark by the
    first cross passage."""
    for x, z in [(-8, -16), (8, 8), (-7, 32)]:
        level.prop("SteamVent", (x, 0, z))
    threat(level, "Screamer", (7, 0, -30), 200, name="TunnelScreamer")
    crates(level, [(-11, -6), (11, 20)])


def spillway_bombers(level):
    """Two bombers come down the walkways from the outfall, one on each bank."""
    threat(level, "SuicideBomber", (-9, 0, 34), 180, name="BomberWestBank")
    threat(level, "SuicideBomber", (9, 0, 44), 180, name="BomberEastBank")
    crates(level, [(-11, -30), (11, 4)])


def logging_road(level):
    """The logging road is cleared a stretch at a time, and mines lie in the snow on it;
    rounds are left along it, for the later stretches stand far up the road."""
    clear_in_areas(level, [6, 8], "Road")
    mines(level, [(2, -38), (-2, -12), (2.5, 22), (-1.5, 44)])
    supplies(level, [(3, -24), (-3, 4), (3, 34), (-3, 54)], [])
    crates(level, [(-7.5, -44), (7.5, 40)])


def station_computers(level):
    """The station's two computers hold the subject's trail and must not fall to anyone:
    one behind the station hut, one by the dome; rounds lie on the way, for a rifle that
    has spent its own on the slope."""
    level.prop("Computer", (-14, 0, 20.8), 0)
    level.prop("Computer", (9.5, 0, 13), -90)
    supplies(level, [(-4, 4), (6, 2)], [])
    crates(level, [(-24, -20), (24, 8)])


def lake_mines(level):
    """Mines laid on the ice between the fishing huts, a snowman by the bus that shows
    itself to the player from the start, and a car of zombies racing off the ice at the
    player whose wheel sets the snowman's charge off on the way."""
    mines(level, [(-8, -10), (8, 6), (18, 2), (12, 17), (-2, 18), (24, 22)])
    threat(level, "Snowman", (-18, 0, -24), -120, name="LakeSnowman", seeDistance=26)
    # Its near wheels roll over the snowman: the car keeps it between them otherwise.
    threat(level, "ZombieCar", (-3.3, 0, -4.5), 215, name="LakeCar", tag="mcar",
           points=[[-19.3, 0, -27.6], [-20.3, 0, -29.5]])


def dam_control(level):
    """A bomb wired at the control house door at the far end of the crest road, and a car
    of zombies racing down the crest
    road at the player; the zombies it runs into on the road turn on it (tagged "mcar")."""
    bomb_on_stand(level, 0, 35.9)
    threat(level, "ZombieCar", (-4, 0, 0), 180, name="DamCar", tag="mcar",
           points=[[0, 0, -24], [0.5, 0, -26]])
    crates(level, [(-4.5, -12), (4.5, 30)])


def mill_hazards(level):
    """Steam from the mill's burst pipes, a burning pile by the logs, and two bombers out
    of the fog of the yard."""
    level.prop("SteamVent", (-14, 0, 12))
    level.prop("SteamVent", (-14, 0, 28))
    level.prop("FireHazard", (-9, 0, -2))
    threat(level, "SuicideBomber", (-8, 0, 24), 180, name="BomberConveyor")
    threat(level, "SuicideBomber", (10, 0, 28), 190, name="BomberMill")
    level.prop("FruitStall", (-17, 0, -14), 90)
    crates(level, [(-10, -30), (12, -34)])


def dock_bombers(level):
    """Three bombers walk out of the container lanes at the player. The waves loop back to
    the first until the target is met, so rounds and a kit wait where the quay is held."""
    for name, (x, z) in [("BomberQuay", (0, 36)), ("BomberWestLane", (-12, 40)),
                         ("BomberEastLane", (12, 44))]:
        threat(level, "SuicideBomber", (x, 0, z), 180, name=name)
    supplies(level, [(-5, -38), (5, -38), (0, -30)], [(0, -40)])
    crates(level, [(4, -20), (-4, 10)])


def pier_hostage(level):
    """A survivor who missed the boats kneels among the first tents, held by two rotters;
    freed, they run back to the pier's landing, behind the fight. The guards take the place
    of two of the horde, so the kill count holds."""
    guards = [("PierGuard1", (-4, -27)), ("PierGuard2", (-7, -28))]
    held_hostage(level, "Survivor", (-6, -30), 160, (-9, 0, -57), guards)
    crates(level, [(-8, -40), (8, 0)])


def headland_threats(level):
    """Bombers up the lane, mines at the foot of the stone walls, a screamer by the
    cottage."""
    threat(level, "SuicideBomber", (-4, 0, 26), 180, name="BomberLane")
    threat(level, "SuicideBomber", (8, 0, 34), 190, name="BomberRadioHut")
    mines(level, [(-11, -30), (11, -8), (-11, 12), (11, 22)])
    threat(level, "Screamer", (-10, 0, 31), 160, name="CottageScreamer")
    crates(level, [(-6, -40), (6, -4)])


OBJECTIVES = {2: [house_by_house], 4: [station_bomb], 5: [market_hazards], 7: [plant_hazards],
              8: [highway_mines], 10: [lab_computers], 11: [tunnel_leaks],
              12: [spillway_bombers], 13: [logging_road], 14: [station_computers],
              15: [lake_mines], 16: [dam_control], 17: [mill_hazards], 18: [dock_bombers],
              19: [pier_hostage], 20: [headland_threats]}


# -- the campaign's second half: missions 11 to 20 --------------------------------------
# The outbreak leaves the laboratory: the player follows the escaped subject through the
# research site's tunnels, up into the snowbound hills, down the river to the mill town
# and out to the harbour, where the last boat leaves. Each level is its own place, time and
# weather; the counts rise from 32 to 50 and the full enemies (rotters, soldiers, brutes)
# take a growing share.

def _blocked(level, x, z, margin):
    """Whether (x, z) lies within `margin` of the box around a solid block's footprint."""
    for b in level.data["blocks"]:
        if b.get("solid") is False or b["size"][1] < 0.3 or b["name"] == "Ground":
            continue
        bx, _, bz = b["position"]
        w, _, d = b["size"]
        r = math.radians(b.get("yaw", 0))
        c, s = abs(math.cos(r)), abs(math.sin(r))
        hw, hd = (c * w + s * d) / 2, (s * w + c * d) / 2
        if abs(x - bx) < hw + margin and abs(z - bz) < hd + margin:
            return True
    return False


def open_spots(level, count, xs, zs, rng, margin=1.0, clear_of_start=14, keep_out=()):
    """`count` standing places on open ground within the ranges, none inside a solid block,
    in a `keep_out` rectangle (x0, x1, z0, z1) nor within `clear_of_start` metres of the
    player's start, at least 2 m apart."""
    spots = []
    for _ in range(count * 400):
        if len(spots) == count:
            break
        x = round(rng.uniform(*xs), 1)
        z = round(rng.uniform(*zs), 1)
        if level.from_start(x, z) < clear_of_start or _blocked(level, x, z, margin):
            continue
        if any(x0 <= x <= x1 and z0 <= z <= z1 for x0, x1, z0, z1 in keep_out):
            continue
        if any(math.hypot(x - a, z - b) < 2 for a, b in spots):
            continue
        spots.append((x, z))
    if len(spots) < count:
        raise ValueError("only %d open spots for %d enemies" % (len(spots), count))
    return spots


AMMO_EVERY, HEALTH_EVERY = 2, 6  # kills of the target per extra ammunition box and kit


def populate(level, kills, extra_kinds, xs, zs, final, seed, keep_out=()):
    """Places `kills` enemies: the final zombie, full enemies of `extra_kinds` (template:
    count) and simple zombies on the rest, all on open ground."""
    rng = random.Random(seed)
    extras = [t for t, n in extra_kinds for _ in range(n)]
    spots = open_spots(level, kills - 1, xs, zs, rng, keep_out=keep_out)
    spots.sort(key=lambda s: s[1])
    # The full enemies stand among the far half, the horde nearer.
    far = spots[len(spots) - len(extras):]
    near = spots[:len(spots) - len(extras)]
    horde(level, near, extra=[(t, s) for t, s in zip(extras, far)], rng=rng)
    level.final(final[0], (final[1][0], 0, final[1][1]))
    # Rounds and kits spread over the fighting ground, more as the hordes grow, so that a
    # long mission is won by aim rather than lost for want of ammunition.
    caches = open_spots(level, kills // AMMO_EVERY + kills // HEALTH_EVERY, xs, zs, rng,
                        margin=1.5, clear_of_start=6, keep_out=keep_out)
    for i, (x, z) in enumerate(sorted(caches, key=lambda s: s[1])):
        level.pickup("HealthPickup" if i % 3 == 2 else "AmmoPickup", (x, 0, z))


def supplies(level, ammo, health):
    for x, z in ammo:
        level.pickup("AmmoPickup", (x, 0, z))
    for x, z in health:
        level.pickup("HealthPickup", (x, 0, z))


def service_tunnels():
    L = Level("Kessler Research, service tunnels, before dawn", 11)
    L.mood(sun={"color": [0.66, 0.76, 0.84], "intensity": 0.75, "pitch": 60, "yaw": 0},
           fog={"color": [0.46, 0.52, 0.49], "start": 16, "end": 85},
           sky=[0.16, 0.18, 0.18], ambientSky=[0.82, 0.86, 0.84], ambientGround=[0.58, 0.58, 0.54],
           weather="fog")
    L.player((0, 0, -46), 0)
    L.flyover([(0, 5, 44), (4, 4.5, 20), (-3, 4, -4), (0, 3, -30), (0, 1.7, -46)],
              [(0, 1, 30), (0, 1, 10), (0, 1, -10), (0, 1.4, -36), (0, 1.6, -40)])
    L.ground(tint=[0.32, 0.33, 0.3])
    # Two long tunnels joined by cross passages, pipes along the walls, steam from a leak.
    for x in (-14, 14):
        L.wall(x, -50, x, 50, 5, tint=[0.5, 0.52, 0.48])
    L.wall(-14, -50, 14, -50, 5, tint=[0.5, 0.52, 0.48])
    L.wall(-14, 50, 14, 50, 5, tint=[0.5, 0.52, 0.48])
    for z in (-24, 0, 24):
        L.wall(-2, z - 4, -2, z + 4, 5, tint=[0.46, 0.48, 0.44], name="Pillar")
        L.wall(2, z - 4, 2, z + 4, 5, tint=[0.46, 0.48, 0.44], name="Pillar")
    # Solid, so that the end cut-scene's view stays below it.
    L.block("Ceiling", (0, 5.1, 0), (28, 0.2, 100), "concrete", tint=[0.4, 0.42, 0.4])
    for x in (-13.3, 13.3):
        for y in (3.6, 4.2):
            L.block("Pipe", (x, y, 0), (0.35, 0.35, 98), "metal", mesh="cylinder",
                    tint=[0.55, 0.35, 0.2] if y < 4 else [0.3, 0.45, 0.5], solid=False)
    for z in range(-44, 46, 11):
        L.block("Light", (-8, 4.95, z), (0.6, 0.08, 2.4), "lamp", tint=[0.7, 1.0, 0.8],
                solid=False)
        L.block("Light", (8, 4.95, z + 5), (0.6, 0.08, 2.4), "lamp", tint=[0.7, 1.0, 0.8],
                solid=False)
    for z in (-36, -8, 18, 40):
        L.lamp((-8, 4.5, z), (0.6, 1.0, 0.7), 14)
        L.lamp((8, 4.5, z + 6), (0.6, 1.0, 0.7), 14)
    for (x, z) in [(-11, -30), (11, -14), (-10, 12), (11, 32), (-12, 40)]:
        L.crate(x, z, 1.1)
    for (x, z) in [(-12.5, -20), (12.5, 6), (-12.5, 30)]:
        L.barrel(x, z, [0.25, 0.45, 0.3])
    L.fire((12, 0.4, -36), 0.6)
    supplies(L, [(-12, -44), (12, -6), (-12, 20)], [(12, -44), (-12, 4)])
    L.prop("ExplosiveBarrel", (-6, 0, 6))
    populate(L, 32, [("Enemy_Rotter", 4), ("Enemy_Soldier", 2)], (-12, 12), (-26, 47),
             ("Enemy_Brute", (0, 46)), 1101)
    siege(L, [(-8, 46), (8, 46)],
          [[(2, 2, 2, "Enemy_Rotter"), (2, 2, 2, "Enemy_Rotter")],
           [(2, 2, 3, "Enemy_Rotter"), (2, 2, 2, "Enemy_Rotter")]], warmup=8)
    L.write(11)


def spillway():
    L = Level("Kessler river spillway, morning rain", 12)
    L.mood(sun={"color": [0.75, 0.8, 0.88], "intensity": 0.55, "pitch": 50, "yaw": 40},
           fog={"color": [0.42, 0.46, 0.5], "start": 12, "end": 90},
           sky=[0.36, 0.4, 0.46], ambientSky=[0.44, 0.48, 0.54], ambientGround=[0.2, 0.22, 0.22],
           weather="rain")
    L.player((9, 0, -52), 0)
    L.flyover([(-24, 16, 40), (-12, 10, 16), (6, 7, -6), (9, 3, -36), (9, 1.7, -52)],
              [(0, 0, 20), (0, 1, 10), (4, 1, -4), (9, 1.4, -40), (9, 1.6, -44)])
    L.ground(tint=[0.34, 0.42, 0.3])
    # A concrete channel with the river in it, walkways on both banks, a weir and a bridge.
    L.block("Water", (0, 0.04, 0), (10, 0.08, 120), "glass", tint=[0.25, 0.35, 0.42],
            solid=False)
    for side in (-1, 1):
        # Low walls along the channel, broken by steps where the banks meet the water.
        for z0, z1 in [(-60, -44), (-37, -14), (-7, 16), (23, 41), (48, 60)]:
            L.block("ChannelWall", (side * 5.3, 0.6, (z0 + z1) / 2), (0.6, 1.2, z1 - z0),
                    "concrete", tint=[0.6, 0.6, 0.58])
        L.block("Walkway", (side * 9, 0.05, 0), (7, 0.1, 120), "concrete", tint=[0.55, 0.55, 0.52])
        L.fence(side * 12.8, -58, side * 12.8, 58, "metal", (0.4, 0.42, 0.4), 1.3)
    L.block("Weir", (0, 1.2, 30), (10, 2.4, 2), "concrete", tint=[0.58, 0.58, 0.56])
    L.block("Bridge", (0, 3, -6), (26, 0.5, 5), "concrete", tint=[0.62, 0.6, 0.56], solid=False)
    for x in (-11, 11):
        L.block("BridgePier", (x, 1.4, -6), (1.2, 2.8, 4), "concrete", tint=[0.6, 0.58, 0.55])
    L.block("PumpHouse", (-20, 3, 20), (8, 6, 10), "brick", tint=[0.7, 0.5, 0.4])
    L.block("PumpHouseRoof", (-20, 6.3, 20), (8.6, 0.6, 10.6), "metal", tint=ROOF)
    L.block("Outfall", (0, 1.2, 56), (10, 2.4, 1), "metal", tint=[0.3, 0.3, 0.32])
    for (x, z) in [(-26, -30), (-28, 0), (26, -20), (28, 12), (26, 40), (-26, 44)]:
        L.tree(x, z, 6)
    for z in (-40, -10, 20, 48):
        L.lamp_post(-13.6, z, 1, (0.9, 0.92, 1.0))
        L.lamp_post(13.6, z + 10, -1, (0.9, 0.92, 1.0))
    L.truck(20, -34, 90, [0.75, 0.7, 0.2])
    supplies(L, [(-11, -50), (11, -12), (-11, 18), (11, 40)], [(11, -50), (-11, 36)])
    populate(L, 34, [("Enemy_Rotter", 5), ("Enemy_Soldier", 2), ("Enemy_Brute", 1)], (-12, 12), (-30, 54),
             ("Enemy_Brute", (-8, 54)), 1201, keep_out=[(-6, 6, -60, 60)])  # not in the river
    L.write(12)


def pine_ridge():
    L = Level("Pine Ridge road, snowfall at noon", 13)
    L.mood(sun={"color": [0.95, 0.97, 1.0], "intensity": 0.8, "pitch": 40, "yaw": 160},
           fog={"color": [0.78, 0.8, 0.84], "start": 16, "end": 110},
           sky=[0.7, 0.74, 0.8], ambientSky=[0.62, 0.66, 0.72], ambientGround=[0.5, 0.5, 0.52],
           weather="snow")
    L.player((0, 0, -52), 0)
    L.flyover([(20, 18, 50), (10, 11, 20), (-6, 8, -8), (-2, 3, -36), (0, 1.7, -52)],
              [(0, 0, 24), (0, 1, 12), (0, 1, -6), (0, 1.4, -40), (0, 1.6, -44)])
    L.ground(tint=[0.9, 0.92, 0.96])
    L.road("Road", 0, 0, 9, 130, material="asphalt")
    L.block("SnowBank", (-5.2, 0.3, 0), (1.2, 0.6, 128), "plain", tint=[0.94, 0.95, 0.98])
    L.block("SnowBank", (5.2, 0.3, 0), (1.2, 0.6, 128), "plain", tint=[0.94, 0.95, 0.98])
    rng = random.Random(131)
    for i in range(46):
        side = -1 if i % 2 else 1
        L.tree(side * rng.uniform(9, 30), rng.uniform(-60, 60), rng.choice([5, 6, 7, 8]))
    # A jack-knifed logging truck, a snowed-in cabin and a ranger post.
    L.truck(2, 6, 60, [0.55, 0.2, 0.15])
    for i in range(4):
        L.block("Log", (-1 + i * 0.5, 0.4 + (i % 2) * 0.5, 14), (0.6, 0.6, 8), "wood",
                mesh="cylinder", yaw=80, tint=[0.5, 0.36, 0.24])
    L.block("Cabin", (14, 2, 30), (8, 4, 6), "wood", tint=[0.55, 0.4, 0.28])
    L.block("CabinRoof", (14, 4.4, 30), (9, 0.8, 7), "plain", tint=[0.95, 0.96, 0.98])
    L.block("RangerPost", (-12, 1.6, -20), (4, 3.2, 4), "wood", tint=[0.45, 0.38, 0.25])
    L.block("RangerRoof", (-12, 3.4, -20), (4.6, 0.4, 4.6), "plain", tint=[0.95, 0.96, 0.98])
    L.car(-2.5, -30, 10, [0.2, 0.3, 0.5])
    L.car(3, 36, 190, [0.8, 0.8, 0.78])
    L.fire((14, 0.6, 24), 0.9)
    supplies(L, [(-3, -48), (7, -10), (-7, 20), (7, 46)], [(3, -48), (-7, 40)])
    populate(L, 36, [("Enemy_Rotter", 4), ("Enemy_Brute", 1), ("Enemy_Soldier", 2)], (-8, 8),
             (-34, 34), ("Enemy_Brute", (0, 36)), 1301)
    ambush(L, "CabinDoor", [(12, 26), (16, 26), (14, 25)], "Enemy_Rotter",
           volume=((8, 1, 28), (6, 3, 8)))
    L.write(13)


def weather_station():
    L = Level("Ridge weather station, blizzard at night", 14)
    L.mood(sun={"color": [0.55, 0.62, 0.85], "intensity": 0.3, "pitch": 50, "yaw": -30},
           fog={"color": [0.42, 0.45, 0.52], "start": 8, "end": 60},
           sky=[0.16, 0.18, 0.24], ambientSky=[0.4, 0.43, 0.52], ambientGround=[0.3, 0.3, 0.34],
           weather="snow")
    L.player((0, 0, -34), 0)
    L.flyover([(-18, 16, 30), (-8, 10, 12), (6, 7, -2), (2, 3, -22), (0, 1.7, -34)],
              [(0, 0, 10), (0, 1, 6), (0, 1, 0), (0, 1.4, -24), (0, 1.6, -28)])
    L.ground(tint=[0.86, 0.88, 0.94])
    # A fenced compound on the summit: the station, a radar dome, a mast and fuel tanks.
    for (x0, z0, x1, z1) in [(-30, -40, 30, -40), (-30, 40, 30, 40), (-30, -40, -30, 40),
                             (30, -40, 30, 40)]:
        L.fence(x0, z0, x1, z1, "metal", (0.45, 0.48, 0.5), 2.4)
    L.block("Station", (-14, 3, 14), (12, 6, 10), "concrete", tint=[0.8, 0.82, 0.85])
    L.block("StationRoof", (-14, 6.3, 14), (12.6, 0.6, 10.6), "plain", tint=[0.95, 0.96, 0.98])
    L.block("StationWindows", (-7.96, 3.5, 14), (0.1, 1.2, 7), "lamp", tint=[1.0, 0.8, 0.5],
            solid=False)
    L.block("Dome", (14, 3, 20), (8, 8, 8), "plain", mesh="sphere", tint=[0.92, 0.93, 0.95])
    L.block("DomeBase", (14, 1, 20), (7, 2, 7), "concrete", mesh="cylinder",
            tint=[0.6, 0.62, 0.64])
    L.block("Mast", (0, 10, 30), (0.5, 20, 0.5), "metal", tint=[0.7, 0.2, 0.15])
    L.block("MastLight", (0, 20.3, 30), (0.6, 0.6, 0.6), "lamp", mesh="sphere",
            tint=[1.0, 0.2, 0.1], solid=False)
    for x in (12, 18):
        L.block("FuelTank", (x, 1.4, -14), (2.6, 2.8, 6), "metal", mesh="cylinder",
                tint=[0.75, 0.7, 0.3])
    L.block("Snowcat", (-10, 1.1, -12), (2.6, 2.2, 4.8), "metal", yaw=20, tint=[0.9, 0.4, 0.1])
    L.lamp((-8, 4, 10), (1.0, 0.8, 0.55), 18)
    L.lamp((10, 3, 14), (0.85, 0.9, 1.0), 14)
    L.lamp((0, 4, -20), (0.85, 0.9, 1.0), 16)
    L.fire((-4, 0.6, 2), 1.1)
    supplies(L, [(-4, -36), (20, -24), (-22, 0), (22, 30)], [(4, -36), (-20, 28)])
    L.prop("ExplosiveBarrel", (9, 0, -10))
    L.prop("ExplosiveBarrel", (-18, 0, 4))
    populate(L, 38, [("Enemy_Rotter", 5), ("Enemy_Soldier", 3), ("Enemy_Brute", 2)], (-27, 27),
             (-18, 37), ("Enemy_Brute", (0, 36)), 1401)
    siege(L, [(-24, 34), (24, 34)],
          [[(3, 3, 2, "Enemy_Rotter"), (3, 3, 2, "Enemy_Rotter")],
           [(2, 2, 3, "Enemy_Rotter"), (2, 2, 3, "Enemy_Brute")]], warmup=6)
    L.write(14)


def frozen_lake():
    L = Level("Silver Lake, frozen shore, foggy dawn", 15)
    L.mood(sun={"color": [1.0, 0.86, 0.78], "intensity": 0.6, "pitch": 8, "yaw": 80},
           fog={"color": [0.72, 0.7, 0.74], "start": 6, "end": 70},
           sky=[0.66, 0.64, 0.7], ambientSky=[0.58, 0.58, 0.64], ambientGround=[0.4, 0.42, 0.46],
           weather="fog")
    L.player((-30, 0, -40), 40)
    L.flyover([(30, 14, 30), (10, 9, 10), (-10, 6, -14), (-26, 3, -34), (-30, 1.7, -40)],
              [(0, 0, 10), (0, 1, 0), (-10, 1, -20), (-24, 1.4, -30), (-26, 1.6, -34)])
    L.ground(tint=[0.82, 0.84, 0.88])
    L.block("Ice", (10, 0.03, 10), (60, 0.06, 60), "glass", tint=[0.7, 0.8, 0.88], solid=False)
    # Fishing huts on the ice, a jetty, a boathouse on the shore and a stranded bus.
    for i, (x, z) in enumerate([(0, 0), (14, -8), (22, 14), (6, 22), (-6, 30), (28, 30)]):
        L.block("FishingHut", (x, 1.2, z), (2.4, 2.4, 2.4), "wood",
                tint=[[0.7, 0.2, 0.15], [0.2, 0.35, 0.6], [0.75, 0.6, 0.2]][i % 3])
        L.block("HutRoof", (x, 2.5, z), (2.8, 0.3, 2.8), "plain", tint=[0.95, 0.96, 0.98])
    L.block("Jetty", (-16, 0.3, 0), (3, 0.3, 20), "wood", tint=[0.45, 0.34, 0.24], solid=False)
    L.block("Boathouse", (-30, 2.5, 10), (10, 5, 8), "wood", tint=[0.5, 0.38, 0.3])
    L.block("BoathouseRoof", (-30, 5.3, 10), (11, 0.6, 9), "plain", tint=[0.95, 0.96, 0.98])
    L.block("Bus", (-24, 1.6, -16), (2.8, 3.2, 11), "metal", yaw=70, tint=[0.9, 0.75, 0.2])
    rng = random.Random(151)
    for _ in range(24):
        L.tree(rng.uniform(-48, -36), rng.uniform(-50, 50), rng.choice([5, 6, 7]))
    for (x, z) in [(-34, -30), (-34, 0), (-34, 30)]:
        L.lamp_post(-35, z, 1, (1.0, 0.85, 0.6))
    L.fire((4, 0.5, 20), 0.8)
    supplies(L, [(-26, -44), (0, -6), (20, 8), (30, 36), (-20, 24)], [(-34, -44), (12, 30)])
    populate(L, 40, [("Enemy_Rotter", 6), ("Enemy_Soldier", 4), ("Enemy_Brute", 4)], (-26, 38),
             (-24, 38), ("Enemy_Brute", (20, 38)), 1501)
    L.write(15)


def dam_road():
    L = Level("Holloway Dam, the crest road in rain at dusk", 16)
    L.mood(sun={"color": [0.9, 0.6, 0.45], "intensity": 0.5, "pitch": 6, "yaw": -90},
           fog={"color": [0.34, 0.34, 0.4], "start": 14, "end": 100},
           sky=[0.22, 0.22, 0.3], ambientSky=[0.38, 0.36, 0.42], ambientGround=[0.2, 0.2, 0.22],
           weather="rain")
    L.player((0, 0, -56), 0)
    L.flyover([(-30, 20, 40), (-16, 14, 14), (4, 9, -14), (2, 3, -40), (0, 1.7, -56)],
              [(0, 0, 30), (0, 1, 10), (0, 1, -10), (0, 1.4, -44), (0, 1.6, -48)])
    L.ground(tint=[0.3, 0.34, 0.3])
    # The long crest road between parapets, the reservoir on one side, the drop on the other,
    # the control house near the far end and abandoned traffic.
    L.road("CrestRoad", 0, 0, 12, 130)
    for side in (-1, 1):
        L.block("Parapet", (side * 6.4, 0.6, 0), (0.6, 1.2, 130), "concrete",
                tint=[0.66, 0.64, 0.6])
    L.block("Reservoir", (-40, -0.5, 0), (68, 0.1, 140), "glass", tint=[0.2, 0.28, 0.34],
            solid=False)
    L.block("DamFace", (8, -10, 0), (2, 20, 130), "concrete", tint=[0.55, 0.54, 0.5],
            solid=False)
    L.block("ControlHouse", (0, 2.5, 40), (8, 5, 6), "concrete", tint=[0.72, 0.7, 0.66])
    L.block("ControlRoof", (0, 5.3, 40), (8.6, 0.6, 6.6), "metal", tint=ROOF)
    L.block("ControlWindows", (0, 3, 36.96), (6, 1.2, 0.1), "lamp", tint=[1.0, 0.85, 0.6],
            solid=False)
    for z in range(-60, 64, 14):
        L.lamp_post(-5.6, z, 1, (1.0, 0.8, 0.55))
    colors = [[0.6, 0.1, 0.1], [0.2, 0.3, 0.55], [0.8, 0.8, 0.78], [0.3, 0.3, 0.3]]
    for i, (x, z, yaw) in enumerate([(-3, -30, 10), (3, -18, 170), (-2.5, 26, 200),
                                     (3, 14, -10), (-3, 52, 15)]):
        L.car(x, z, yaw, colors[i % 4], burnt=i == 2)
    L.truck(2.5, -42, 180, [0.3, 0.35, 0.3])
    L.fire((-2.5, 0.6, 26), 1.0)
    supplies(L, [(-4.5, -58), (4.5, -8), (-4.5, 18), (4.5, 46)], [(4.5, -58), (-4.5, 34)])
    L.prop("ExplosiveBarrel", (4.5, 0, 0))
    populate(L, 42, [("Enemy_Rotter", 7), ("Enemy_Soldier", 4), ("Enemy_Brute", 4)], (-5, 5),
             (-40, 62), ("Enemy_Brute", (0, 62)), 1601)
    siege(L, [(-4, 62), (4, 62)],
          [[(3, 3, 2, "Enemy_Rotter"), (3, 3, 2, "Enemy_Rotter")],
           [(2, 2, 3, "Enemy_Brute"), (3, 3, 2, "Enemy_Rotter")]], warmup=10)
    L.write(16)


def mill_town():
    L = Level("Carver Falls, the paper mill in morning fog", 17)
    L.mood(sun={"color": [0.95, 0.9, 0.8], "intensity": 0.55, "pitch": 20, "yaw": 120},
           fog={"color": [0.6, 0.6, 0.56], "start": 5, "end": 60},
           sky=[0.56, 0.56, 0.54], ambientSky=[0.5, 0.5, 0.48], ambientGround=[0.26, 0.24, 0.2],
           weather="fog")
    L.player((0, 0, -44), 0)
    L.flyover([(22, 18, 40), (10, 12, 16), (-6, 8, -4), (-2, 3, -30), (0, 1.7, -44)],
              [(0, 0, 20), (0, 1, 8), (0, 1, -4), (0, 1.4, -34), (0, 1.6, -38)])
    L.ground(tint=[0.42, 0.4, 0.34])
    L.road("MillYard", 0, 0, 40, 96, material="concrete")
    # The mill hall with its chimneys, log piles, a conveyor bridge and the workers' row.
    L.block("MillHall", (0, 6, 40), (36, 12, 12), "brick", tint=[0.6, 0.38, 0.3])
    L.block("MillRoof", (0, 12.4, 40), (37, 0.8, 13), "metal", tint=[0.3, 0.3, 0.32])
    for x in (-12, 12):
        L.block("Chimney", (x, 16, 44), (2.4, 12, 2.4), "brick", mesh="cylinder",
                tint=[0.5, 0.3, 0.25])
    L.block("Conveyor", (-14, 5, 18), (3, 0.6, 30), "metal", tint=[0.45, 0.45, 0.42], solid=False)
    for z in (8, 22):
        L.block("ConveyorLeg", (-14, 2.4, z), (0.4, 4.8, 0.4), "metal", tint=[0.4, 0.4, 0.4])
    for (x, z) in [(14, 10), (14, 20), (8, 0)]:
        for i in range(3):
            L.block("Logs", (x, 0.5 + i * 0.9, z), (6, 0.9, 2.6), "wood", tint=[0.5, 0.36, 0.24])
    street_of_houses(L, -40, -8, 20, step=12, depth=9, material_choices=("wood", "brick"))
    L.truck(-6, -18, 30, [0.2, 0.35, 0.25])
    L.car(6, -28, 160, [0.55, 0.5, 0.3])
    L.fire((-4, 0.6, 12), 1.2)
    L.fire((10, 0.6, -10), 0.8)
    for (x, z) in [(-16, -36), (16, -20), (-16, 0), (16, 28)]:
        L.lamp_post(x, z, 1 if x < 0 else -1, (1.0, 0.8, 0.55))
    supplies(L, [(-4, -42), (16, -2), (-10, 16), (10, 30), (-16, 30)], [(4, -42), (0, 26)])
    L.prop("ExplosiveBarrel", (-2, 0, 4))
    L.prop("ExplosiveBarrel", (4, 0, 22))
    populate(L, 44, [("Enemy_Rotter", 7), ("Enemy_Soldier", 5), ("Enemy_Brute", 3)], (-18, 18),
             (-26, 32), ("Enemy_Brute", (0, 32)), 1701)
    ambush(L, "MillDoors", [(-6, 32), (6, 32), (0, 31)], "Enemy_Soldier",
           volume=((0, 1, 20), (20, 3, 6)))
    L.write(17)


def harbour():
    L = Level("Port Meridian docks, rain at night", 18)
    L.mood(sun={"color": [0.6, 0.66, 0.88], "intensity": 1.1, "pitch": 40, "yaw": 200},
           fog={"color": [0.3, 0.32, 0.4], "start": 20, "end": 100},
           sky=[0.16, 0.18, 0.28], ambientSky=[0.5, 0.52, 0.62], ambientGround=[0.34, 0.34, 0.36],
           weather="rain")
    L.player((0, 0, -46), 0)
    L.flyover([(26, 20, 40), (12, 12, 16), (-8, 8, -6), (-2, 3, -32), (0, 1.7, -46)],
              [(0, 0, 20), (0, 1, 10), (0, 1, -6), (0, 1.4, -36), (0, 1.6, -40)])
    L.ground(tint=[0.3, 0.3, 0.3])
    L.road("Quay", 0, 0, 44, 100, material="asphalt")
    L.block("Harbour", (0, -0.4, 70), (120, 0.1, 40), "glass", tint=[0.08, 0.12, 0.16],
            solid=False)
    L.block("QuayEdge", (0, 0.3, 50.5), (44, 0.6, 1), "concrete", tint=[0.55, 0.55, 0.5])
    # Stacks of containers in rows, a gantry crane, a warehouse and a moored ship.
    colors = [[0.7, 0.2, 0.15], [0.15, 0.35, 0.6], [0.2, 0.5, 0.3], [0.8, 0.6, 0.15],
              [0.5, 0.5, 0.52]]
    rng = random.Random(181)
    for row, x in enumerate((-16, -8, 8, 16)):
        for z in range(-30, 36, 9):
            if rng.random() < 0.3:
                continue
            for level_up in range(rng.choice([1, 1, 2])):
                L.block("Container", (x, 1.3 + level_up * 2.6, z), (2.5, 2.6, 6), "metal",
                        tint=rng.choice(colors))
    L.block("CraneLeg", (-20, 9, 44), (1, 18, 1), "metal", tint=[0.85, 0.6, 0.1])
    L.block("CraneLeg", (20, 9, 44), (1, 18, 1), "metal", tint=[0.85, 0.6, 0.1])
    L.block("CraneBeam", (0, 18.5, 44), (42, 1.2, 1.6), "metal", tint=[0.85, 0.6, 0.1],
            solid=False)
    L.block("Ship", (0, 3, 66), (50, 8, 12), "metal", tint=[0.25, 0.28, 0.34], solid=False)
    L.block("ShipBridge", (16, 9, 66), (8, 6, 8), "metal", tint=[0.85, 0.85, 0.82], solid=False)
    L.block("Warehouse", (-34, 5, 0), (20, 10, 40), "metal", tint=[0.4, 0.44, 0.46])
    for z in (-36, -10, 14, 38):
        L.lamp_post(-21, z, 1, (1.0, 0.75, 0.45), 18)
        L.lamp_post(21, z + 10, -1, (1.0, 0.75, 0.45), 18)
    L.fire((4, 0.6, 26), 1.0)
    supplies(L, [(-4, -44), (12, -10), (-12, 8), (4, 30), (-20, 40)], [(4, -44), (0, 12)])
    L.prop("ExplosiveBarrel", (0, 0, 20))
    L.prop("ExplosiveBarrel", (-4, 0, -6))
    populate(L, 46, [("Enemy_Rotter", 8), ("Enemy_Soldier", 5), ("Enemy_Brute", 4)], (-21, 21),
             (-28, 48), ("Enemy_Brute", (0, 48)), 1801)
    siege(L, [(-12, 48), (12, 48)],
          [[(3, 3, 2, "Enemy_Rotter"), (3, 3, 2, "Enemy_Rotter")],
           [(3, 3, 2, "Enemy_Rotter"), (2, 2, 3, "Enemy_Brute")],
           [(2, 2, 3, "Enemy_Brute"), (2, 2, 2, "Enemy_Rotter")]], warmup=8)
    L.write(18)


def evacuation_pier():
    L = Level("The evacuation pier, fog before midnight", 19)
    L.mood(sun={"color": [0.64, 0.68, 0.84], "intensity": 0.55, "pitch": 30, "yaw": 10},
           fog={"color": [0.28, 0.3, 0.34], "start": 9, "end": 70},
           sky=[0.1, 0.11, 0.15], ambientSky=[0.44, 0.46, 0.54], ambientGround=[0.3, 0.3, 0.32],
           weather="fog")
    L.player((0, 0, -50), 0)
    L.flyover([(-14, 12, 40), (-6, 8, 16), (4, 6, -10), (1, 3, -36), (0, 1.7, -50)],
              [(0, 1, 30), (0, 1, 10), (0, 1, -10), (0, 1.4, -40), (0, 1.6, -44)])
    L.ground(tint=[0.2, 0.24, 0.28])
    L.block("Sea", (0, -0.3, 0), (200, 0.1, 200), "glass", tint=[0.06, 0.09, 0.12], solid=False)
    # A wide wooden pier out to the last boat, lined with tents, barricades and searchlights.
    L.block("Pier", (0, 0.1, 0), (26, 0.2, 120), "wood", tint=[0.42, 0.34, 0.26])
    for side in (-1, 1):
        L.fence(side * 13, -60, side * 13, 60, "wood", (0.45, 0.36, 0.28), 1.1)
    for i, z in enumerate(range(-36, 40, 12)):
        x = -10 if i % 2 else 10
        L.block("Tent", (x, 1.2, z), (3, 2.4, 4), "cloth", tint=[0.3, 0.4, 0.3])
    for z in (-20, 4, 28):
        L.block("Barricade", (-2 if z % 8 else 2, 0.6, z), (6, 1.2, 0.6), "wood",
                tint=[0.55, 0.42, 0.3])
    L.block("Boat", (0, 2, 66), (10, 4, 20), "metal", tint=[0.8, 0.8, 0.78], solid=False)
    L.block("BoatCabin", (0, 5, 64), (6, 3, 6), "metal", tint=[0.3, 0.4, 0.55], solid=False)
    for z in (-44, -14, 16, 46):
        L.lamp((11, 4, z), (0.85, 0.9, 1.0), 16)
        L.block("Searchlight", (11.5, 3.5, z), (0.8, 0.8, 0.8), "lamp", mesh="sphere",
                tint=[0.9, 0.95, 1.0], solid=False)
    L.fire((-6, 0.6, -8), 0.8)
    L.fire((6, 0.6, 34), 0.8)
    supplies(L, [(-8, -52), (8, -24), (-8, 0), (8, 22), (-8, 44)], [(8, -52), (-8, 24)])
    populate(L, 48, [("Enemy_Rotter", 9), ("Enemy_Soldier", 4), ("Enemy_Brute", 3)], (-8, 8),
             (-32, 44), ("Enemy_Brute", (0, 46)), 1901)
    siege(L, [(-5, 46), (5, 46)],
          [[(3, 3, 2, "Enemy_Rotter"), (3, 3, 2, "Enemy_Rotter")],
           [(3, 3, 2, "Enemy_Rotter"), (2, 2, 3, "Enemy_Brute")]], warmup=6)
    ambush(L, "TentCamp", [(-4, -2), (4, 10), (-4, 22)], "Enemy_Rotter",
           volume=((0, 1, -10), (18, 3, 4)))
    L.write(19)


def lighthouse():
    L = Level("Gull Point lighthouse, snow at daybreak", 20)
    L.mood(sun={"color": [1.0, 0.78, 0.64], "intensity": 0.9, "pitch": 10, "yaw": 90},
           fog={"color": [0.52, 0.5, 0.57], "start": 32, "end": 160},
           sky=[0.5, 0.46, 0.57], ambientSky=[0.44, 0.43, 0.5], ambientGround=[0.3, 0.3, 0.34],
           weather="snow")
    L.player((0, 0, -50), 0)
    L.flyover([(30, 30, 40), (14, 18, 20), (-8, 10, -6), (-2, 3, -36), (0, 1.7, -50)],
              [(0, 10, 30), (0, 6, 24), (0, 2, 0), (0, 1.4, -40), (0, 1.6, -44)])
    L.ground(tint=[0.86, 0.87, 0.9])
    L.block("Sea", (0, -0.5, 90), (200, 0.1, 80), "glass", tint=[0.3, 0.36, 0.44], solid=False)
    # The headland: a lane between stone walls up to the lighthouse, the keeper's cottage,
    # the radio hut whose last broadcast called the boat, and rocks along the cliff.
    L.road("Lane", 0, -10, 7, 90, material="concrete")
    for side in (-1, 1):
        L.wall(side * 14, -56, side * 14, 30, 1.2, material="concrete", tint=[0.55, 0.54, 0.52],
               name="StoneWall")
    L.block("Lighthouse", (0, 11, 44), (6, 22, 6), "plain", mesh="cylinder",
            tint=[0.95, 0.95, 0.95])
    for y in (4, 12, 20):
        L.block("Stripe", (0, y, 44), (6.1, 2, 6.1), "plain", mesh="cylinder",
                tint=[0.8, 0.15, 0.12], solid=False)
    L.block("Lantern", (0, 23, 44), (4, 2.4, 4), "lamp", mesh="cylinder", tint=[1.0, 0.9, 0.6],
            solid=False)
    L.lamp((0, 22, 40), (1.0, 0.9, 0.6), 30)
    L.block("Cottage", (-16, 2.2, 36), (10, 4.4, 7), "brick", tint=[0.85, 0.82, 0.76])
    L.block("CottageRoof", (-16, 4.8, 36), (10.6, 0.8, 7.6), "plain", tint=[0.95, 0.96, 0.98])
    L.block("RadioHut", (16, 1.6, 30), (5, 3.2, 5), "metal", tint=[0.4, 0.45, 0.4])
    L.block("Antenna", (16, 7, 30), (0.3, 8, 0.3), "metal", tint=[0.6, 0.6, 0.6])
    rng = random.Random(201)
    for _ in range(16):
        x = rng.choice([-1, 1]) * rng.uniform(20, 34)
        L.block("Rock", (x, 0.8, rng.uniform(-40, 50)), (rng.uniform(2, 4), 1.6, rng.uniform(2, 4)),
                "concrete", mesh="sphere", tint=[0.5, 0.5, 0.5])
    L.car(3, -20, 170, [0.2, 0.25, 0.5])
    L.truck(-4, 6, 20, [0.35, 0.35, 0.3])
    L.fire((8, 0.6, 20), 1.1)
    L.fire((-8, 0.6, -6), 0.9)
    supplies(L, [(-4, -52), (10, -24), (-10, 0), (10, 16), (-10, 26), (6, 36)],
             [(4, -52), (-10, -24), (10, 40)])
    L.prop("ExplosiveBarrel", (-6, 0, 14))
    L.prop("ExplosiveBarrel", (6, 0, 30))
    populate(L, 50, [("Enemy_Rotter", 9), ("Enemy_Soldier", 6), ("Enemy_Brute", 5)], (-12, 12),
             (-34, 40), ("Enemy_Brute", (0, 38)), 2001)
    siege(L, [(-10, 40), (10, 40)],
          [[(3, 3, 2, "Enemy_Rotter"), (3, 3, 2, "Enemy_Rotter")],
           [(3, 3, 2, "Enemy_Rotter"), (3, 3, 3, "Enemy_Brute")],
           [(2, 2, 3, "Enemy_Brute"), (2, 2, 3, "Enemy_Soldier")]], warmup=8)
    L.write(20)


CAMPAIGN = (service_tunnels, spillway, pine_ridge, weather_station, frozen_lake, dam_road,
            mill_town, harbour, evacuation_pier, lighthouse)


if __name__ == "__main__":
    for build in (elm_street, clinic, crossroads, night_market, rail_yard, meat_plant,
                  dead_highway, the_gate, laboratory) + CAMPAIGN:
        build()
