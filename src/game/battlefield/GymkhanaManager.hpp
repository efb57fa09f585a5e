/// What the client knows about the own role's part in the daily faction battlefield: its state, the kill
/// list, the kill lines, the last battle and the hero rankings. Its change events are raised on the manager.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMDSportHeroRankInfo;
struct SCMDTotalHeroRankInfo;

/// A fighter of the current battle.
struct SportRankEntry {
    int id = 0;
    std::string name;
    std::string career;
    int kill = 0;
    int ground = 0;
    /// From 1; -1 for the own copy.
    int rank = 0;
};

/// One of the first ten of the last battle.
struct LastBattleEntry {
    int ranks = 0;
    std::string name;
    std::string realm;
    std::string career;
    int level = 0;
    /// Empty unless the camp is one of the three.
    std::string camp;
    int winNum = 0;
    int score = 0;
};

struct LastBattleChange {
    std::vector<LastBattleEntry> data;
};

/// A hero of one bracket and zone of the last battle.
struct PrevVo {
    int rank = 0;
    std::string name;
    std::string realm;
    std::string career;
    int level = 0;
    std::string camp;
    int winNum = 0;
    int score = 0;
};

/// A row of the overall or weekly record ranking.
struct TotalVo {
    int rank = 0;
    std::string name;
    std::string realm;
    std::string career;
    int level = 0;
    int winNum = 0;
};

class GymkhanaManager : public EventDispatcher, public Single<GymkhanaManager> {
public:
    static constexpr Event<> RANK_LIST_CHANGE{"rank_list_chang"};
    static constexpr Event<> UPDATE{"update"};
    static constexpr Event<> UPDATE_PREV_LIST{"update_prev_list"};
    static constexpr Event<> UPDATE_TOTAL_LIST{"update_total_list"};
    /// The name that the rankings use for it.
    static constexpr Event<LastBattleChange> LASTBATTLE_CHANGER{"lastBattle_change"};

    static constexpr int kNotSignedUp = 0;
    static constexpr int kSignedUp = 1;
    static constexpr int kPreparing = 2;
    static constexpr int kRunningOutside = 3;
    static constexpr int kInside = 4;

    static constexpr std::size_t kLastBattleShown = 10;

    /// The battlefield's names of the codes of its rows.
    static std::string realmName(int code);
    static std::string careerName(int code);
    static std::string campName(int code);

    const std::vector<SportRankEntry>& rankList() const { return rankList_; }
    /// Raises `RANK_LIST_CHANGE`.
    void setRankList(std::vector<SportRankEntry> entries);
    /// For a kill, which re-sorts the list where it is and then calls `update`.
    std::vector<SportRankEntry>& rankListInPlace() { return rankList_; }
    /// After a kill: a line was appended and the kill counts have changed.
    void update();

    const std::vector<PrevVo>& prevList() const { return prevList_; }
    /// Rebuilds the list and raises `UPDATE_PREV_LIST`; no list at all changes nothing.
    void setPrevList(const std::vector<SCMDSportHeroRankInfo>* rows);
    const std::vector<LastBattleEntry>& lastBattleList() const { return lastBattleList_; }
    /// Keeps the first ten, finds the own place among all rows and raises `LASTBATTLE_CHANGER`.
    void setLastBattleList(const std::vector<SCMDSportHeroRankInfo>& rows);
    const std::vector<TotalVo>& totalList() const { return totalList_; }
    void setTotalList(const std::vector<SCMDTotalHeroRankInfo>* rows);

    /// 0 not signed up, 1 signed up, 2 being prepared, 3 running without the player, 4 the player is inside.
    int curState = kNotSignedUp;
    /// The current scene is a battlefield of three camps.
    bool isNewSport = false;
    /// The relives left; below 0 the player can only watch.
    int reliveTimes = 0;
    /// The scene and the war zone that the server has assigned.
    int fightSceneId = 0;
    int fightAreaId = 0;
    /// The own entry of the kill list, with rank -1, or nothing.
    std::vector<SportRankEntry> personalList;
    /// Kill lines waiting for the kill list, newest last.
    std::vector<std::string> broadcastList;
    int areaNum = 0;
    /// The own place in the whole last battle, 0 when not listed.
    int playerRank = 0;

private:
    std::vector<SportRankEntry> rankList_;
    std::vector<PrevVo> prevList_;
    std::vector<LastBattleEntry> lastBattleList_;
    std::vector<TotalVo> totalList_;
};

} // namespace korivan
