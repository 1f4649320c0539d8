#pragma once
#include <string>

namespace velkrin::desktop {

/// An http:// or https:// address with a host and no spaces or control characters.
bool isWebAddress(const std::string& url);
/// Hands a web address to the desktop's browser (xdg-open), started directly, never
/// through a shell. Refuses anything but a web address.
bool openInBrowser(const std::string& url);
/// Puts the text on the system clipboard; false when there is no window system to hold it.
bool copyToClipboard(const std::string& text);

}  // namespace velkrin::desktop
