/*
 * Declares the function that fills the splash scene through `SceneBuild`.
 */
#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

void buildSplashScene(SceneBuild& build);

}  // namespace velkrin::content
