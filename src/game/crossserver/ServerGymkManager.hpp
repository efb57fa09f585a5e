/// Whether the player is in a cross-server contest, during which many features refuse to open, and the
/// league's own counters.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class Xml;

class ServerGymkManager : public EventDispatcher, public Single<ServerGymkManager> {
public:
    static constexpr int kLeftLeague = 1;
    static constexpr int kInLeague = 2;

    /// One home server range that an event server gathers.
    struct ServerEntry {
        std::string server;
        /// The first and last home server joined by a hyphen, as "1-4".
        std::string joinServer;
    };
    /// The event servers of one publisher.
    struct PlatformEntry {
        std::string name;
        std::vector<ServerEntry> serArr;
    };

    /// True inside the league's scenes, and anywhere the championship has taken the player. Read it each
    /// time: it is never cached.
    bool shielded() const;

    /// The display name of a publisher's code; an unknown code stands as it is.
    static std::string changePlatName(std::string_view code);
    /// Appends the platforms of the cross-server data file to `list`; nothing is cleared first.
    void parseXml(const Xml& document);

    /// 0 until a league scene has been entered, 2 while in one, 1 once they are left.
    int state = 0;
    /// The league's last phase.
    int curState = 0;
    /// 1 until the league's scenes are left for the first time.
    int iconState = 1;
    /// The seconds left of the safe revival.
    int reLiveTime = 5;
    /// False after the first move to or from an event server, for the rest of the run.
    bool isInitOnce = true;
    /// What a feature says when it refuses.
    std::string message = "跨服活动不能使用该功能";
    std::vector<PlatformEntry> list;
};

} // namespace korivan
