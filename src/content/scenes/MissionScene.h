/*
 * Declares the builder that assembles a playable mission scene in stages.
 */
#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

void buildMissionScene(SceneBuild& build);

}  // namespace velkrin::content
