/*
 * Drives the teammate frames with team packets pushed as if from the server, then reads back what
 * the container shows. Each push is followed by an advance, which gives the client time to handle
 * it before the checks. The first test takes one team from its member list to its end, so every
 * step builds on the one before; the second adds members to the model directly.
 */
#include "core/GameDispatcher.hpp"
#include "game/teams/TeamController.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/TeammateContainer.hpp"
#include "game/teams/view/TeammateView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

MemberNode mate(int id, std::string name, int level = 30) {
    MemberNode node;
    node.a_id = id;
    node.f_name = std::move(name);
    node.b_level = level;
    node.c_professional = 2;
    node.d_camps = 1;
    node.g_state = 1;
    node.h_curHp = 300;
    node.i_maxHp = 600;
    node.j_curMp = 100;
    node.k_maxMp = 100;
    node.l_sex = 2;
    return node;
}

class TeammateFramesTest : public InWorld {
protected:
    TeammateContainer& frames() {
        return *TeamController::getInstance().teammateContainer().as<TeammateContainer>();
    }
    // The order of the members matters, as the frame indices expected later follow it.
    void team(std::vector<MemberNode> members, int leader) {
        server.push(24010, SCMD24010{.a_id = leader, .d_members = std::move(members)});
        advance(100);
    }
};

TEST_F(TeammateFramesTest, EveryOtherMemberHasAFrameThatClosesUpWhenOneGoes) {
    // Listens before the team arrives, so that the first change of the own state is heard too.
    Heard ownState(GameDispatcher::getInstance(), EventName::ROLE_TEAM_LEAD_CHANGE);
    team({mate(role.d_id, "云无涯"), mate(8, "林月如"), mate(9, "李逍遥"), mate(10, "赵灵儿")}, 8);
    ASSERT_TRUE(frames().hasMan());
    EXPECT_EQ(ownState.last(), TeamMemberStates::MEMBER);
    EXPECT_FALSE(frames().frameOf(role.d_id));
    EXPECT_EQ(frames().frameOf(8)->state(), TeamMemberStates::TEAMLEADER);
    EXPECT_TRUE(frames().frameOf(9)->outRange()) << "not in the scene";
    // The own role takes no index: 8, 9 and 10 get 0, 1 and 2.
    EXPECT_EQ(frames().frameOf(10)->index, 2);

    // This packet carries no name, so the frame must keep the one from the member list.
    server.push(24021, SCMD24021{.a_id = 9, .b_isLive = 0, .c_level = 31, .d_curHp = 0, .e_maxHp = 600});
    server.push(24024, SCMD24024{{{8, 120}}});
    advance(100);
    EXPECT_FALSE(frames().frameOf(9)->isLive());
    EXPECT_EQ(frames().frameOf(9)->mateName(), "李逍遥");
    EXPECT_EQ(frames().frameOf(8)->intimacy(), 120);

    enterScene(920, {5, 31});
    advance(500);
    screen.shot("teams-frames");
    EXPECT_TRUE(screen.has("teammates"));

    server.push(24011, SCMD24011{9});
    advance(100);
    EXPECT_FALSE(frames().frameOf(9));
    // With 9 gone, 10 moves up from index 2 to 1.
    EXPECT_EQ(frames().frameOf(10)->index, 1);

    server.push(24012, SCMD24012{role.d_id, 1});
    advance(100);
    EXPECT_EQ(ownState.last(), TeamMemberStates::TEAMLEADER);
    EXPECT_EQ(frames().frameOf(8)->state(), TeamMemberStates::MEMBER);

    server.push(24017, {});
    advance(100);
    EXPECT_FALSE(frames().hasMan());
    EXPECT_EQ(ownState.last(), TeamMemberStates::NEUTRAL);
}

TEST_F(TeammateFramesTest, AMemberWithoutNameAndLevelHasNoFrameAndAPositionWaitsForTheFrame) {
    // The position comes before member 8 is known; its scene, 102, must reach the frame made
    // later.
    server.push(24022, SCMD24022{.a_id = 8, .b_x = 3, .c_y = 4, .d_sceneId = 102});
    advance(100);
    TeamModel& model = TeamModel::getInstance();
    auto nameless = make<TeamUserVO>();
    nameless->id = 7;
    model.addUser(nameless);
    // A level without a name is enough for a frame.
    auto named = make<TeamUserVO>();
    named->id = 8;
    named->level = 12;
    model.addUser(named);
    // No advance comes first: the frames must be up to date once addUser returns.
    EXPECT_FALSE(frames().frameOf(7));
    ASSERT_TRUE(frames().frameOf(8));
    // Member 7, added earlier, uses up no index.
    EXPECT_EQ(frames().frameOf(8)->index, 0);
    EXPECT_EQ(frames().frameOf(8)->mapID, 102);
}

} // namespace
} // namespace korivan::test
