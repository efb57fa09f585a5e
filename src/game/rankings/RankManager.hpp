/// The one ranking list that the last reply brought, as rows for the window.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/rankings/RankRow.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMD22001;
struct SCMD22002;
struct SCMD22003;
struct SCMD22004;
struct SCMD22005;
struct SCMD22006;
struct SCMD22007;
struct SCMD22008;
struct SCMD22009;
struct SCMD22010;
struct SCMD22011;
struct SCMD22012;
struct SCMD22013;
struct SCMD22014;
struct SCMD22016;
struct SCMD22017;
struct SCMDOverlordInfo;

/// The rows, which the model empties and refills in place on every reply.
struct RankRows {
    const std::vector<RankRow>* data = nullptr;
};

namespace RankEvent {
inline constexpr Event<RankRows> CHANGEDATA{"changedate"};
} // namespace RankEvent

class RankManager : public EventDispatcher, public Single<RankManager> {
public:
    /// The lists' camp and career names; the camp 3's ends in a no-break space, as the filter's tab does.
    static std::string hordeText(int code);
    static std::string careerText(int code);
    static std::string charmTitleText(int id);
    /// The battlefield side, or nothing for an unknown one.
    static std::string sideText(int side);
    static std::string sexText(int sex);

    void list(const SCMD22001& reply);
    void equiList(const SCMD22002& reply);
    void guildList(const SCMD22003& reply);
    void petList(const SCMD22004& reply);
    void overlordList(const SCMD22005& reply);
    void guildWarList(const SCMD22006& reply);
    void exploitList(const SCMD22007& reply);
    void guardSingleList(const SCMD22008& reply);
    void guardMoreList(const SCMD22009& reply);
    void charmList(const SCMD22010& reply);
    void achieveList(const SCMD22011& reply);
    void zhuxianList(const SCMD22012& reply);
    void lastBattleList(const SCMD22013& reply);
    void battleList(const SCMD22014& reply);
    void sanctityWeaponList(const SCMD22016& reply);
    void horseList(const SCMD22017& reply);

private:
    void fillLayers(const std::vector<SCMDOverlordInfo>& rows);
    /// Names the first row's player for the card, then announces the rows.
    void announce(bool showsCard);

    std::vector<RankRow> _list;
};

} // namespace korivan
