/// The own team: its members, the players who applied to it, the last team list and the recruit board in use.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class PlayerBaseVo;

namespace TeamMemberStates {
inline constexpr int TEAMLEADER = 0;
inline constexpr int MEMBER = 1;
/// An applicant, or a player who is not in the own team.
inline constexpr int NEUTRAL = 2;
} // namespace TeamMemberStates

/// One member or applicant.
class TeamUserVO : public Object {
public:
    int id = 0;
    std::string name;
    int level = 0;
    /// Filled only in the own record of a team the player made: 1 for the ranged careers.
    int attack = 0;
    int professional = 0;
    int camps = 0;
    int state = TeamMemberStates::NEUTRAL;
    std::string gangName = "无";
    /// With the own player; 0 in the own record.
    int intimacy = 0;
    bool online = false;
    std::uint32_t curHp = 0;
    std::uint32_t curMp = 0;
    std::uint32_t maxHp = 0;
    std::uint32_t maxMp = 0;
    int sex = 0;
    bool isLive = false;
    /// The tile at which the member was last reported.
    int x = 0;
    int y = 0;
};

/// One post of the recruit blackboard.
struct BlackbordListNodeVo {
    int id = 0;
    std::string name;
    bool isLeader = false;
    int condition1 = 0; ///< the area: 1 dungeon, 2 quest, 3 boss
    int condition2 = 0; ///< the target within the area
    int condition3 = 0; ///< the career wanted; 1: any
    int minLev = 0;     ///< 0 and 0: no limit
    int maxLev = 0;
    int career = 0;
    int level = 0;
    int sex = 0;
};

/// What a blackboard search or post asks for.
struct BlackBordCondition {
    int condition1 = 0;
    int condition2 = 0;
    int condition3 = 0;
    int minLev = 0;
    int maxLev = 0;
};

/// A player's team in brief.
struct DetailedInfo {
    int id = 0;
    int count = 0;
    std::string name; ///< the leader's
    std::string teamName;
};

/// Its events are raised on itself, in the order listeners came. The controller is the only writer.
class TeamModel : public EventDispatcher, public Single<TeamModel> {
public:
    using Users = std::vector<Ref<TeamUserVO>>;

    /// A member was added, or the leader was set.
    static constexpr Event<> ADD_USER{"addUser"};
    static constexpr Event<Ref<TeamUserVO>> REMOVE_USER{"removeUser"};
    /// The member store was emptied.
    static constexpr Event<> REMOVE_USER_ALL{"removeUserAll"};
    static constexpr Event<Ref<TeamUserVO>> ADD_APPLICATION_USER{"addApplicationUser"};
    /// Null when all were cleared.
    static constexpr Event<Ref<TeamUserVO>> REMOVE_APPLICATION_USER{"removeApplicationUser"};
    static constexpr Event<> UPDATE_TEAM_LIST{"updateteamlist"};
    static constexpr Event<> MATE_INFO_UPDATE{"mateinfoupdate"};
    static constexpr Event<> UPDATE_INTIMACY_INFO{"updateIntimacyInfo"};
    static constexpr Event<> AUTO_JOIN_TEAM_CHANGE{"auto_join_team_change"};
    static constexpr Event<> RECRUIT_USER_LIST_UPDATE{"recruit_user_list_update"};
    static constexpr Event<> SEARCH_RECRUIT_USER_LIST_UPDATE{"search_recruit_user_list_update"};

    /// On the bus: a teammate's online state changed, either way.
    static constexpr Event<int> TEAMMATE_LEAVE{"teammate_leave"};

    // What a team window raises on itself for the controller to send.
    static constexpr Event<TeamCreation> CCMD_24000{"create"};
    static constexpr Event<> CCMD_24001{"dissolve"};
    static constexpr Event<TeamAnswer> CCMD_24004{"handleJoin"};
    static constexpr Event<> CCMD_24005{"leaveTeam"};
    static constexpr Event<TeamAnswer> CCMD_24008{"joinTeam"};
    /// The member to remove.
    static constexpr Event<int> CCMD_24009{"kickTeam"};
    /// The member to lead.
    static constexpr Event<int> CCMD_24013{"appointTeamLeader"};
    static constexpr Event<std::string> CCMD_24014{"modifyTeamName"};
    static constexpr Event<> CCMD_24018{"getteamlistinfo"};
    static constexpr Event<BlackBordCondition> CCMD_24050{"sendRecruitRequest"};
    static constexpr Event<> CCMD_24051{"recruitviewrefresh"};

    // Members

    /// False, and nothing raised, when that id is held already; the held record stays.
    bool addUser(const Ref<TeamUserVO>& user);
    Ref<TeamUserVO> removeUserById(int id);
    /// Raises its event even when there was nobody.
    Users removeAllUsers();
    Ref<TeamUserVO> getUserById(int id) const;
    Users getAllUsers() const { return users_; }
    /// `NEUTRAL` for a player the team does not hold.
    int getLeaderState(int id) const;
    /// Raises `ADD_USER` once, whoever matched.
    void setLeaderId(int id);

    // Applicants

    void addApplicationUser(const Ref<TeamUserVO>& user);
    void removeApplicationUserById(int id);
    void removeAllApplicationList();
    Users getApplicationList() const { return applicants_; }
    /// Both stores, applicants first.
    void dispose();

    // Lists and flags

    const std::vector<TeamInfoNode>& teamInfoList() const { return teamInfoList_; }
    void setTeamInfoList(std::vector<TeamInfoNode> list);
    const Ref<TeamUserVO>& changeMateInfo() const { return changeMateInfo_; }
    void setChangeMateInfo(const Ref<TeamUserVO>& user);
    const Ref<TeamUserVO>& updateIntimacyInfo() const { return updateIntimacyInfo_; }
    void setUpdateIntimacyInfo(const Ref<TeamUserVO>& user);
    bool autoJoinTeam() const { return autoJoinTeam_; }
    void setAutoJoinTeam(bool value);

    // The recruit blackboard

    /// The last blackboard the server sent; none before the first.
    const std::optional<std::vector<BlackbordListNodeVo>>& recruitUserList() const {
        return recruitUserList_;
    }
    /// Raises its event on every set.
    void setRecruitUserList(std::vector<BlackbordListNodeVo> list);
    const std::vector<BlackbordListNodeVo>& seachrecruitUserList() const { return seachrecruitUserList_; }
    void setSeachrecruitUserList(std::vector<BlackbordListNodeVo> list);
    /// Keeps the posts that match, in order; nothing while no blackboard has come.
    void seachBlackBordCondition(const BlackBordCondition& criteria);

    /// The recruit type 1 to 9 of the board being worked with; 0: none.
    int recruit = 0;

    /// The players of the scene who are in no team, the own one left out, made anew on each call.
    std::vector<Ref<PlayerBaseVo>> noTeamUserList() const;
    /// The question before leaving, which warns when leaving also leaves the dungeon.
    std::string getLeaveFBStr() const;
    /// Whether leaving the team in that scene also leaves the dungeon.
    static bool isTeamDungeon(int sceneId);

private:
    static Ref<TeamUserVO> take(Users& users, int id);
    static Ref<TeamUserVO> find(const Users& users, int id);

    Users users_;
    Users applicants_;
    std::vector<TeamInfoNode> teamInfoList_;
    Ref<TeamUserVO> changeMateInfo_;
    Ref<TeamUserVO> updateIntimacyInfo_;
    bool autoJoinTeam_ = false;
    std::optional<std::vector<BlackbordListNodeVo>> recruitUserList_;
    std::vector<BlackbordListNodeVo> seachrecruitUserList_;
};

} // namespace korivan
