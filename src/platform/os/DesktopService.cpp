#include "platform/os/DesktopService.h"

#include "platform/core/Log.h"
#include "platform/os/Desktop.h"

namespace velkrin {

bool DesktopService::openInBrowser(const std::string& url) {
    if (!desktop::isWebAddress(url)) {
        log::warn("not opening \"", url, "\": only http and https addresses are opened");
        return false;
    }
    if (access_ == Access::None) {
        log::info("headless: not opening ", url);
        return false;
    }
    if (desktop::openInBrowser(url)) return true;
    log::warn("could not open ", url, " in a browser");
    return false;
}

bool DesktopService::copyToClipboard(const std::string& text) {
    return access_ == Access::System && desktop::copyToClipboard(text);
}

}  // namespace velkrin
