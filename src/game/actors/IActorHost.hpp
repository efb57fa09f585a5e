/// What actors need of the scene view, which supplies it with `Instances::provide<IActorHost>`.
#pragma once

namespace korivan {

class IActorHost {
public:
    virtual ~IActorHost() = default;
    /// A gathering has ended, or a further one begins: raise the fight event `COLLECT` with this id.
    virtual void onMonsterCollect(int monsterId) = 0;
    /// The own role's flight has ended: take the flight guide away if it shows.
    virtual void onRoleLanded() = 0;
    /// The common phase, in radians, of the players who bob in double cultivation.
    virtual double cultivationAngle() const = 0;
};

} // namespace korivan
