/// The own player's state, which almost every feature reads, and what follows from a new level.
#pragma once

#include "base/Instances.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/PlayerInfoVo.hpp"

#include <string>

namespace korivan {

class SkillCheck;

class RoleManager : public Object, public Single<RoleManager> {
public:
    /// The names that players see; an unknown camp has none.
    static std::string realmName(int realm);
    static std::string careerName(int career);

    /// Both records last for the whole run.
    const Ref<PlayerBaseVo> roleBaseInfo = make<PlayerBaseVo>();
    const Ref<PlayerInfoVo> roleInfo = make<PlayerInfoVo>();

    /// Looks now for skills that can be learned or upgraded.
    void sendNotication();

    /// The number of the game server chosen at login.
    int serverID = 0;
    /// Empty unless it has been written: a device does not tell.
    std::string locationCityName;

protected:
    void init() override;

private:
    void onLevelChanged();
    void scheduleSkillCheck();

    Ref<SkillCheck> skillCheck_;
    bool gameStarted_ = false;
};

} // namespace korivan
