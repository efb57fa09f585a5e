/// What the city siege's controller, HUD and windows share: the phase, whether the player is in the siege,
/// the guild that holds the dragon pillar and the city lord's statue.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

class DungenoLord;

class SiegeBattleManager final : public EventDispatcher, public Single<SiegeBattleManager> {
public:
    static constexpr int kSiegeScene = 800;
    static constexpr int kMainCity = 300;

    /// The phases of the siege, as the server announces them.
    static constexpr int kNoPhase = 0;
    static constexpr int kSignUp = 1;
    static constexpr int kStarted = 2;
    static constexpr int kCountdown = 3;
    static constexpr int kOver = 4;
    /// The rank window has shown the end of the siege.
    static constexpr int kResultsShown = 5;

    /// Raised on the manager itself whenever the holder guild is set, also to the same name.
    static constexpr Event<> SIEGEBATTLE_CHANGE_BANGNAME{"siegebattle_change_bangname"};

    /// The current scene is the siege scene.
    bool AtSiegeBattle = false;
    int siegeTimeType = kNoPhase;
    /// The city lord's statues handed to the scene, at most one.
    std::vector<Ref<DungenoLord>> statuData;

    const std::string& currentBangName() const { return currentBangName_; }
    void setCurrentBangName(const std::string& name);

private:
    std::string currentBangName_;
};

} // namespace korivan
