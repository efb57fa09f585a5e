/// How the network learns who is logged in, which a layer above it knows.
#pragma once

namespace korivan {

/// The holder of the own player's state provides it. Until then both numbers count as 0.
class ISessionIdentity {
public:
    virtual ~ISessionIdentity() = default;

    virtual int sessionServerID() const = 0;
    /// 0 until the login reply has named a role.
    virtual int sessionRoleId() const = 0;
    /// The role has entered the world, and has not yet left it for another server.
    virtual bool isSessionInWorld() const = 0;
};

} // namespace korivan
