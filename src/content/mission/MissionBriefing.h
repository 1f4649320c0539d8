#pragma once

namespace velkrin {
class AllMissionInfo;
class LevelZombieInfo;
class Object;
}  // namespace velkrin

namespace velkrin::content {

class UiFactory;

/// The typed briefing panel "other_level_info" (name, date, location, a start line, the
/// task, one typewriter each) and the fly-over's skip button, on the HUD canvas. Returns the
/// briefing panel, hidden until the intro shows it.
Object* buildMissionBriefing(UiFactory& ui, Object* canvas, const AllMissionInfo& table,
                             LevelZombieInfo& setup);

}  // namespace velkrin::content
