/*
 * Answers from the forced mode if there is one, otherwise by scanning the system's interfaces on
 * each call, with no caching.
 */
#include "platform/os/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstring>

#include "platform/log/Log.h"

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
        // One running interface is enough; loopback is left out because it is normally up without
        // any network.
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace velkrin
