/*
 * Hands an address to the device's `launch` only if `url::isWeb` accepts it.
 */
#include "platform/Desktop.hpp"

#include "platform/Url.hpp"

namespace korivan {

bool Browser::open(const std::string& address) {
    return url::isWeb(address) && launch(address);
}

} // namespace korivan
