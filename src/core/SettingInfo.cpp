/*
 * Reads the current settings through whichever service is registered, so callers need not know the
 * provider.
 */
#include "core/SettingInfo.hpp"

#include "base/Instances.hpp"

namespace korivan {

std::optional<SettingInfo> playerSettings() {
    const auto* source = Instances::service<ISettingSource>();
    return source != nullptr ? source->currentSettings() : std::nullopt;
}

} // namespace korivan
