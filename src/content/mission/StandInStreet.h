#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The street every mission is fought in until missions have levels of their own: ground,
/// road, pavements and a row of houses on each side.
void buildStandInStreet(Engine& engine);

}  // namespace velkrin::content
