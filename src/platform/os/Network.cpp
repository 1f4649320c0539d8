#include "platform/os/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace velkrin {

Network::Mode Network::mode_ = Network::Mode::Auto;

void Network::setMode(const std::string& setting) {
    mode_ = setting == "online" ? Mode::Online : setting == "offline" ? Mode::Offline : Mode::Auto;
}

bool Network::reachable() {
    if (mode_ != Mode::Auto) return mode_ == Mode::Online;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        unsigned flags = a->ifa_flags;
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

bool openUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
        log::warn("refused to open \"", url, "\": only http and https addresses are opened");
        return false;
    }
    // The address is one argument of the opener; no shell ever sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        log::warn("could not open ", url, ": no xdg-open on this system");
        return false;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap the opener
    return true;
}

}  // namespace velkrin
