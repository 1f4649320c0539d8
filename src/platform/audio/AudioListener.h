#pragma once
#include "platform/core/Component.h"

namespace velkrin {

/// The ears of the scene, usually on the main camera. The last listener enabled is the one
/// heard; without any, the listener sits at the origin facing +Z. The master volume lives
/// on the audio service (`AudioService::setMasterVolume`).
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace velkrin
