/*
 * Puts an access switch in front of the desktop functions, so a run without a desktop gets false
 * from both calls.
 */
#include "platform/os/DesktopService.h"

#include "platform/log/Log.h"
#include "platform/os/Desktop.h"

namespace velkrin {

bool DesktopService::openInBrowser(const std::string& url) {
    if (access_ == Access::None) {
        log::info("no desktop in this run: ", url, " stays closed");
        return false;
    }
    if (desktop::openInBrowser(url)) return true;  // it refuses anything but a web address
    log::warn("the browser did not open ", url);
    return false;
}

bool DesktopService::copyToClipboard(const std::string& text) {
    // With `Access::None` the comparison fails first and SDL is not touched.
    return access_ == Access::System && desktop::copyToClipboard(text);
}

}  // namespace velkrin
