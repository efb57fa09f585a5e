/// The device's protected store for passwords: `Instances::require<Keyring>()`.
#pragma once

#include <optional>
#include <string>

#include "base/Instances.hpp"

namespace korivan {

/// On a device without a keyring nothing is kept.
class Keyring : public Object {
public:
    /// Whether the device has a keyring to keep secrets in, so that a secret written now will be there later.
    virtual bool isAvailable() = 0;
    virtual std::optional<std::string> read(const std::string& key) = 0;
    /// Returns whether the secret was kept.
    virtual bool write(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace korivan
