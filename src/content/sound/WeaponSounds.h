#pragma once
#include <string>

#include "platform/audio/AudioClip.h"

namespace velkrin::content {

/// How a gun is reloaded, which sets the steps its reload sound is made of.
enum class ReloadKind {
    Rifle,       // magazine out, magazine in, the charging handle pulled and let go
    Pistol,      // magazine out, magazine in, the slide released
    BoltAction,  // the bolt opened, magazine out and in, the bolt closed
    Shell,       // one shell pushed into the tube
};

/// The sound of one reload of a gun, as long as the reload and with each step where the
/// reload's animation does it; made once per gun name.
ClipRef reloadSound(const std::string& gunName, ReloadKind kind, float seconds);

}  // namespace velkrin::content
