/// Whether the player is in a cross-server contest, during which many features refuse to open.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>

namespace korivan {

class ServerGymkManager : public EventDispatcher, public Single<ServerGymkManager> {
public:
    static constexpr int kLeftLeague = 1;
    static constexpr int kInLeague = 2;

    // TODO(crossserver): on each scene entry, when the scene id modulo 10000 is 760 and `state` is not yet 2,
    // call hideIcon() of DailyTaskController's dailyTaskView()->getExperimentView() and set `state` to 2; for
    // 750 set it to 2 alone; entering any other scene while it is 2, call showIcon() and set it to 1
    // TODO(crossserver): also true while SerGymkSingleManager's state is not 0
    bool shielded() const { return state == kInLeague; }

    /// 0 until a league scene has been entered.
    int state = 0;
    /// The league's last phase.
    int curState = 0;
    /// 1 until the league's scenes are left for the first time.
    int iconState = 1;
    /// The seconds left of the safe revival.
    int reLiveTime = 5;
    /// False after the first move to or from an event server.
    bool isInitOnce = true;
    /// What a feature says when it refuses.
    std::string message = "跨服活动不能使用该功能";
};

} // namespace korivan
