/*
 * Checks the team model by calling it directly, with no server push involved. Most tests listen
 * for the events it raises and count them, because the views depend on when it raises one and when
 * it stays silent. The model is a singleton, so the tests rely on finding it empty at the start.
 */
#include "game/teams/TeamModel.hpp"
#include "game/map/SceneManager.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

// Makes a new object on each call, so two users with the same id are still different objects and a
// match between them can only come from the id.
Ref<TeamUserVO> user(int id, std::string name = "", int level = 0) {
    auto made = make<TeamUserVO>();
    made->id = id;
    made->name = std::move(name);
    made->level = level;
    return made;
}

class TeamModelTest : public InWorld {
protected:
    TeamModel& model = TeamModel::getInstance();
};

// The second user with id 7 is turned away and does not overwrite the first, so the name stays and
// the event count remains 1.
TEST_F(TeamModelTest, ARepeatedMemberKeepsTheFirstAndRaisesNothing) {
    Heard added(model, TeamModel::ADD_USER);
    EXPECT_TRUE(model.addUser(user(7, "甲")));
    EXPECT_FALSE(model.addUser(user(7, "乙")));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(model.getUserById(7)->name, "甲");
    // Id 3 is added after 7, so an order by id would differ from the order of arrival checked
    // below.
    EXPECT_TRUE(model.addUser(user(3, "丙")));
    ASSERT_EQ(model.getAllUsers().size(), 2U);
    EXPECT_EQ(model.getAllUsers()[0]->id, 7) << "in order of arrival";
}

// Removing an unknown id gives null and raises nothing, for members and applicants alike. Emptying
// raises its event even when the list was empty already.
TEST_F(TeamModelTest, RemovingRaisesOnlyForWhatWasThereButEmptyingAlwaysRaises) {
    Heard removed(model, TeamModel::REMOVE_USER);
    Heard emptied(model, TeamModel::REMOVE_USER_ALL);
    Heard applicantsGone(model, TeamModel::REMOVE_APPLICATION_USER);
    EXPECT_FALSE(model.removeUserById(9));
    model.removeApplicationUserById(9);
    EXPECT_EQ(removed.count() + applicantsGone.count(), 0);
    model.removeAllUsers();
    model.removeAllApplicationList();
    EXPECT_EQ(emptied.count(), 1);
    EXPECT_EQ(applicantsGone.count(), 1);
    // The event for one applicant also serves for emptying the list, and then it carries null, so
    // listeners have to expect that.
    EXPECT_FALSE(applicantsGone.last());

    model.addUser(user(5, "甲"));
    EXPECT_EQ(model.removeUserById(5)->name, "甲");
    EXPECT_EQ(removed.last()->id, 5);
}

// No error comes from an unknown leader id: the old leader simply loses the rank and the team is
// left without one.
TEST_F(TeamModelTest, SettingALeaderWhoIsNotThereMakesEveryoneAMember) {
    model.addUser(user(1));
    model.addUser(user(2));
    model.setLeaderId(2);
    EXPECT_EQ(model.getLeaderState(2), TeamMemberStates::TEAMLEADER);
    EXPECT_EQ(model.getLeaderState(1), TeamMemberStates::MEMBER);
    // Listens only from here on, so the single ADD_USER counted comes from setting the leader,
    // although nobody was added.
    Heard added(model, TeamModel::ADD_USER);
    model.setLeaderId(99);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(model.getLeaderState(2), TeamMemberStates::MEMBER);
    // An id that is not in the team is neutral, even right after it was set as leader.
    EXPECT_EQ(model.getLeaderState(99), TeamMemberStates::NEUTRAL);
}

// The flag starts as false, so of the three calls only the second changes it. The team list makes
// no comparison: two empty lists in a row raise two events.
TEST_F(TeamModelTest, TheAutoJoinFlagAnnouncesOnlyAChangeAndTheTeamListEverySet) {
    Heard flag(model, TeamModel::AUTO_JOIN_TEAM_CHANGE);
    Heard list(model, TeamModel::UPDATE_TEAM_LIST);
    model.setAutoJoinTeam(false);
    model.setAutoJoinTeam(true);
    model.setAutoJoinTeam(true);
    EXPECT_EQ(flag.count(), 1);
    model.setTeamInfoList({});
    model.setTeamInfoList({});
    EXPECT_EQ(list.count(), 2);
}

// The scenes on both sides of the answer are tried: 1030 and 1046 warn, while their neighbours
// 1031 and 1045 do not. The long id 10920 counts as a team dungeon as well.
TEST_F(TeamModelTest, LeavingWarnsOfTheDungeonOnlyInTeamDungeons) {
    for (const auto& [scene, inDungeon] : {std::pair{10920, true},
                                           {1030, true},
                                           {901, true},
                                           {1046, true},
                                           {1031, false},
                                           {1045, false},
                                           {1066, false},
                                           {101, false}}) {
        // Sets the id alone without changing the scene, which is enough because the text depends
        // on it.
        SceneManager::getInstance().currentId = scene;
        EXPECT_EQ(model.getLeaveFBStr(),
                  inDungeon ? "退出队伍后将会退出副本，是否退出队伍？" : "是否真的要退出队伍？")
            << scene;
    }
}

// The own role is in the world and has no team, and the list is still empty.
TEST_F(TeamModelTest, PlayersWithoutATeamLeaveOutTheOwnRole) {
    EXPECT_TRUE(model.noTeamUserList().empty());
}

TEST_F(TeamModelTest, ABlackboardSearchKeepsMatchingPostsAndWaitsForTheFirstBoard) {
    int found = 0;
    const auto ear = make<Object>();
    model.addWeakEventListener(TeamModel::SEARCH_RECRUIT_USER_LIST_UPDATE, ear, [&found] { ++found; });
    // No board has come yet, so the search raises nothing and the count stays 0.
    model.seachBlackBordCondition({.condition1 = 1, .condition2 = 2});
    EXPECT_EQ(found, 0);

    // The career argument goes into condition3, the field the search compares, and not into the
    // post's own career field.
    const auto post = [](int id, int career, int minLev, int maxLev, int area = 1) {
        return BlackbordListNodeVo{.id = id,
                                   .condition1 = area,
                                   .condition2 = 2,
                                   .condition3 = career,
                                   .minLev = minLev,
                                   .maxLev = maxLev};
    };
    // The search asks for condition3 4 and levels 20 to 40. Post 2 matches outright, and post 1 is
    // kept although its condition3 is 1. Post 3 falls out by its 5, post 4 by its range of 0 to 0,
    // post 5 by its area, and post 6 because it starts at 30, above the 20 asked for.
    model.setRecruitUserList({post(1, 1, 10, 50), post(2, 4, 10, 50), post(3, 5, 10, 50), post(4, 1, 0, 0),
                              post(5, 1, 10, 50, 2), post(6, 1, 30, 50)});
    model.seachBlackBordCondition(
        {.condition1 = 1, .condition2 = 2, .condition3 = 4, .minLev = 20, .maxLev = 40});
    std::vector<int> ids;
    for (const BlackbordListNodeVo& kept : model.seachrecruitUserList()) {
        ids.push_back(kept.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    // No post has condition1 3. The empty result replaces the earlier one and is announced too,
    // which makes the second event.
    model.seachBlackBordCondition({.condition1 = 3});
    EXPECT_TRUE(model.seachrecruitUserList().empty());
    EXPECT_EQ(found, 2);
}

} // namespace
} // namespace korivan::test
