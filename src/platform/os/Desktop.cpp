/*
 * Checks web addresses, opens them through xdg-open and fills the clipboard through SDL. Opening
 * runs the address check first, and success means the helper exited with code 0.
 */
#include "platform/os/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace velkrin::desktop {

bool isWebAddress(const std::string& url) {
    std::string lower(url.size(), ' ');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t rest = 0;
    if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false;
    // The unsigned parameter lets UTF-8 bytes above 0x7f pass; as negative chars they would count
    // as control characters.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return false;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands over to the browser and returns at once.
    int status = 0;
    // Blocks until the helper exits, which also reaps it so that no zombie process stays behind.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool copyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace velkrin::desktop
