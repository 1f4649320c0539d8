#pragma once
#include <string>

#include "platform/core/EngineService.h"

namespace velkrin {

/// The desktop around the game: its browser and clipboard. The headless form (`Access::None`)
/// opens nothing and copies nothing, so callers never ask whether the run is headless.
class DesktopService : public EngineService {
public:
    enum class Access { System, None };
    explicit DesktopService(Engine& engine, Access access = Access::None)
        : EngineService(engine), access_(access) {}

    /// Opens an http or https address in the browser; false when refused or not opened.
    bool openInBrowser(const std::string& url);
    /// False when there is no clipboard to hold the text.
    bool copyToClipboard(const std::string& text);

private:
    Access access_;
};

}  // namespace velkrin
