/// The meridian table and the last replies, and the events between the meridian windows and their controller.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/meridians/MeridianVos.hpp"
#include "game/meridians/records.hpp"

#include <optional>

namespace korivan {

struct MeridianQuery {
    int mid = 0;
    int pid = 0;
};

struct MeridianSpeedUp {
    int mid = 0;
    int gType = 0;
};

struct AcupointRaise {
    int mid = 0;
    /// 1 spends a protection charm.
    int protect = 0;
};

/// It holds whoever's meridians were asked for last, and never changes a value by itself.
class MeridianManager : public EventDispatcher, public Single<MeridianManager> {
public:
    // A window raises the first of each pair, and the second brings the answer.
    /// With the player's id.
    static constexpr Event<int> SHOWDETAILINFO{"showdetailinfo"};
    static constexpr Event<Meridian25020> BACKSHOWDETAILINFO{"backshowdetailinfo"};

    static constexpr Event<MeridianQuery> LOOKSINGEINFO{"looksingleinfo"};
    static constexpr Event<Meridian25030> BACKSINGLEINFO{"backsingleinfo"};

    /// With the meridian's id.
    static constexpr Event<int> STEP_MERIDIAN_SEND{"stepMeridianSend"};
    static constexpr Event<SCMD25040> STEP_MERIDIAN_END{"stepMeridianEnd"};

    /// With the meridian's id.
    static constexpr Event<int> CANCEL_STEP_MERIDIAN_SEND{"cancelStepMeridianSend"};
    static constexpr Event<SCMD25050> CANCEL_STEP_MERIDIAN_END{"cancelStepMeridianEnd"};

    static constexpr Event<MeridianSpeedUp> SPEED_STEP_MERIDIAN_SEND{"speedStepMeridianSend"};
    static constexpr Event<SCMD25060> SPEED_STEP_MERIDIAN_END{"speedStepMeridianEnd"};

    static constexpr Event<AcupointRaise> UPGRADE_MERIDIAN_SEND{"upgradeMeridianSend"};
    static constexpr Event<SCMD25070> UPGRADE_MERIDIAN_END{"upgradeMeridianEnd"};

    /// Answers `EventName::MERIDIAN_BREACH` of the bus.
    static constexpr Event<SCMD25090> MERIDIAN_BREACH_COMPLETE{"meridian_breach_complete"};

    /// Takes the `item` elements of the data file.
    void createJMXML(const std::vector<Xml>& items);
    const std::map<int, MeridianInfoVO>& merList() const { return merInfoList_; }
    /// Blank for an id that the table lacks.
    MeridianInfoVO infoOf(int id) const;
    /// The attribute that a meridian raises; empty for any other id.
    static std::string effectType(int id);

    /// Each stores a reply and publishes what it makes of it.
    void setMerdianDetail(const SCMD25020& reply);
    void setSigleMeridian(const SCMD25030& reply);

    std::optional<Meridian25020> m25020;
    /// The current meridian: of a list, the last one in training, or else the first.
    std::optional<Meridian25030> mer25030;
    /// 1 lets a raise buy a missing raising charm.
    int isAutoBuy = 0;

private:
    Meridian25030 recordOf(const SCMD25030& reply) const;

    std::map<int, MeridianInfoVO> merInfoList_;
};

} // namespace korivan
