/*
 * Declares the builder for the main menu scene and its panels.
 */
#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

void buildMenuScene(SceneBuild& build);

}  // namespace velkrin::content
