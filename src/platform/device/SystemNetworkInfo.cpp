/*
 * Lists the hardware addresses of the machine's network interfaces as text, read from the system
 * afresh on each call.
 */
#include "platform/device/devices.hpp"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

namespace korivan::device {
namespace {

constexpr std::size_t kAddressSize = 6;

class SystemNetworkInfo : public NetworkInfo {
public:
    std::vector<std::string> hardwareAddresses() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) {
            return {};
        }
        // Frees the whole list on return; the loop only walks it and copies out text.
        const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> cleanUp(first, freeifaddrs);
        std::vector<std::string> addresses;
        for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(each->ifa_addr);
            // An interface can have no address, and entries of other families, such as IP, hold a
            // different structure, so the family is checked before `link` is read.
            const bool isHardware = link != nullptr && each->ifa_addr->sa_family == AF_PACKET;
            if (isHardware && link->sll_halen == kAddressSize && (each->ifa_flags & IFF_LOOPBACK) == 0) {
                // Gives two upper-case digits per byte, so 10 becomes "0A".
                addresses.push_back(
                    fmt::format("{:02X}", fmt::join(ByteView(link->sll_addr, kAddressSize), ":")));
            }
        }
        return addresses;
    }
};

} // namespace

Ref<NetworkInfo> openNetworkInfo() {
    return make<SystemNetworkInfo>();
}

} // namespace korivan::device
