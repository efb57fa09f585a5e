/*
 * Plays through cultivating in pairs from both sides: choosing and inviting a partner, answering
 * invitations, meeting on a tile, starting and stopping. The server's messages are pushed by hand
 * and the requests that the client sends back are read in order, so each test is a short dialogue.
 * Some refusals are decided in the client, and there the test looks for the message on the screen.
 * The last tests concern layout: the two icons have to avoid notices, chat heads and shortcut
 * slots.
 */
#include "game/chat/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/friends/FriendController.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/pets/view/PetNotification.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/SceneController.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "ui/StageProxy.hpp"

#include <fmt/format.h>
#include <set>

namespace korivan::test {
namespace {

// The partner also stands in the scene as a player; the other one is known only from lists and
// invitations.
constexpr int kPartner = 601;
constexpr int kOther = 602;

// Turns a tile into the point on the stage where a finger would touch its centre, whatever the
// scene's current offset.
Point groundAt(TilePoint tile) {
    return SceneController::getInstance().SceneView().localToGlobal(TileUtil::centreOf(tile));
}

class DoubleCultivationTest : public InWorld {
protected:
    DoubleCultivationTest() { contents.b_playerList = {playerAt(kPartner, {15, 22}, "小莲")}; }

    DoubleCultivationController& cultivation() { return DoubleCultivationController::getInstance(); }

    // Plays the server passing on another player's invitation.
    void invite(int id, std::string name) {
        server.push(13044, SCMD13044{.a_sponsor_id = id, .b_sponsor_name = std::move(name)});
    }
};

TEST_F(DoubleCultivationTest, ThePartnerListOpensTheWindowAndInvitesTheSelectedRow) {
    server.push(13040,
                SCMD13040{.a_list = {{.a_id = kPartner, .b_name = "小莲", .c_lv = 33, .d_profession = 2},
                                     {.a_id = kOther, .b_name = "阿牛", .c_lv = 41, .d_profession = 0}}});
    ASSERT_TRUE(screen.has("inviteCultivationView"));
    EXPECT_TRUE(screen.within("inviteCultivationView").shows("苍穹"));
    EXPECT_TRUE(screen.within("inviteCultivationView").shows("皓月"));
    screen.shot("leisure-cultivation-invite");
    // No row was tapped before, so the first row of a new list counts as selected.
    player.tap("inviteCultivationView/inviteButton");
    EXPECT_EQ(server.expect<CCMD13042>().a_id.value, kPartner);
    player.tap("inviteCultivationView/introButton");
    ASSERT_TRUE(screen.has("inviteIntroView"));
    screen.shot("leisure-cultivation-intro");
    // The same button closes the introduction when it is open.
    player.tap("inviteCultivationView/introButton");
    EXPECT_FALSE(screen.has("inviteIntroView"));
    // With the name field empty, the search stays in the client and sends nothing.
    player.tap("inviteCultivationView/queryButton");
    server.expectNone(13041);
    player.tap("inviteCultivationView/playerName").type("阿牛");
    player.tap("inviteCultivationView/queryButton");
    EXPECT_EQ(server.expect<CCMD13041>().playerName, "阿牛");
    // Tapped twice, each box reports two different settings: 3 then 2 for accepting, 4 then 1 for
    // the automatic one. The taps alternate to show that the boxes do not affect each other.
    for (const auto& [box, setting] : {std::pair("acceptBox", 3), std::pair("autoBox", 4),
                                       std::pair("acceptBox", 2), std::pair("autoBox", 1)}) {
        player.tap(std::string("inviteCultivationView/") + box);
        EXPECT_EQ(server.expect<CCMD13043>().a_type.value, setting) << box;
    }
    // An empty list must also clear the selection, or the button would still invite somebody from
    // the old list.
    server.push(13040, SCMD13040{});
    player.tap("inviteCultivationView/inviteButton");
    EXPECT_TRUE(screen.shows("未选择邀请双修的玩家"));
}

TEST_F(DoubleCultivationTest, APartnerListDuringACrossServerContestOpensNothing) {
    auto& league = ServerGymkManager::getInstance();
    league.state = ServerGymkManager::kInLeague;
    server.push(13040,
                SCMD13040{.a_list = {{.a_id = kOther, .b_name = "阿牛", .c_lv = 41, .d_profession = 0}}});
    // The refused list is not kept for later either: the list pushed after the contest shows its
    // own player and not this one.
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    EXPECT_FALSE(screen.has("inviteCultivationView"));
    league.state = ServerGymkManager::kLeftLeague;
    server.push(13040,
                SCMD13040{.a_list = {{.a_id = kPartner, .b_name = "小莲", .c_lv = 33, .d_profession = 2}}});
    ASSERT_TRUE(screen.has("inviteCultivationView"));
    EXPECT_TRUE(screen.within("inviteCultivationView").shows("小莲"));
    EXPECT_FALSE(screen.within("inviteCultivationView").shows("阿牛"));
}

TEST_F(DoubleCultivationTest, InvitingIsRefusedWhileCultivatingAndInSomeScenes) {
    // Both refusals happen before anything is sent: first because of the role's state, then
    // because of the scene.
    ownRole().setCultivationState(PlayerBaseVo::kDoubleCultivation);
    bus().dispatchEvent(EventName::INVITE_CULTIVATION_PLAYER, kPartner);
    EXPECT_TRUE(screen.shows("您已经在双修状态"));
    ownRole().setCultivationState(PlayerBaseVo::kNotCultivating);
    enterScene(102, {5, 22});
    // Only the current scene's id is changed, as the check reads nothing else: 650 is refused and
    // 701 is allowed.
    SceneManager::getInstance().currentId = 650;
    bus().dispatchEvent(EventName::INVITE_CULTIVATION_PLAYER, kPartner);
    EXPECT_TRUE(screen.shows("此场景内无法进行双修"));
    SceneManager::getInstance().currentId = 701;
    bus().dispatchEvent(EventName::INVITE_CULTIVATION_PLAYER, kPartner);
    server.expect<CCMD13042>();
    // A result without a message of its own falls back to a general one.
    server.push(13042, SCMD13042{.a1_result = 3});
    EXPECT_TRUE(screen.shows("未知情况"));
}

TEST_F(DoubleCultivationTest, InvitationsCollectInTheTrayAndAcceptingOneRefusesTheOthers) {
    // The same player invites twice and must still appear as one request. The angle brackets in
    // the name have to reach the screen as text and not be taken for markup.
    invite(kPartner, "小<莲>");
    invite(kPartner, "小<莲>");
    invite(kOther, "阿牛");
    advance(2000);
    const auto list = cultivation().requestList();
    list->setIsPop(true);
    EXPECT_TRUE(screen.within("cultivationRequests").shows("小<莲>"));
    EXPECT_TRUE(screen.within("cultivationRequests").shows("阿牛"));
    screen.shot("leisure-cultivation-requests");
    player.within("cultivationRequests").tapText("是");
    const auto refusal = server.expect<CCMD13045>();
    const auto acceptance = server.expect<CCMD13045>();
    // The other sponsor is refused before the chosen one is accepted.
    EXPECT_EQ(std::tuple(refusal.b_type.value, acceptance.b_type.value), std::tuple(2, 1));
    // Compared as a set because the test does not fix which row is tapped first; either sponsor
    // may be the one accepted.
    EXPECT_EQ(std::set({refusal.a_id.value, acceptance.a_id.value}), std::set({kPartner, kOther}));
    // Two answers for three invitations: the repeated one gets none of its own.
    server.expectNone(13045);
}

TEST_F(DoubleCultivationTest, TheWalkerReportsOnTheTileAndTheWaiterStartsOnce) {
    // This side was accepted and walks to the partner's tile, 12, 22. Reaching it is reported to
    // the server, and the walk is then over.
    server.push(13045,
                SCMD13045{.a1_result = 1, .a2_inviterId = kPartner, .b_sceneId = 101, .c_x = 12, .d_y = 22});
    EXPECT_TRUE(screen.shows("对方接受邀请"));
    EXPECT_EQ(server.expect<CCMD13053>().a_id.value, kPartner);
    EXPECT_FALSE(cultivation().isWalkingToPartner());
    // The waiting side: the partner arrives before the server says so.
    server.push(13042,
                SCMD13042{.a1_result = 14, .f1_inviteeId = kPartner, .f3_inviteeX = 12, .f4_inviteeY = 22});
    EXPECT_TRUE(screen.shows("您自动同意邀请，请在原地等待TA的到来"));
    server.push(12001, SCMD12001{.a_x = 12, .b_y = 22, .c_id = kPartner});
    advance(3000);
    // Seeing the partner on the tile is not enough; the start is sent only after the server's
    // 13053.
    server.expectNone(13046);
    server.push(13053, SCMD13053{.a_result = 1});
    const auto start = server.expect<CCMD13046>();
    EXPECT_EQ(std::tuple(start.a_id.value, start.b_type.value, start.c1_x.value, start.c2_y.value),
              std::tuple(kPartner, 1, 12, 22));
    // A repeated arrival finds no wait any more, so the pair is not started twice.
    server.push(13053, SCMD13053{.a_result = 1});
    server.expectNone(13046);
    server.push(13046, SCMD13046{.a_result = 6});
    EXPECT_TRUE(screen.shows("对方已经移动，请重新发起邀请"));
}

TEST_F(DoubleCultivationTest, AGroundTapAsksBeforeStopping) {
    // The state is set by the server's message about the role's own id, as in play, and not
    // directly.
    server.push(
        13047,
        SCMD13047{.a_id = role.d_id, .b_reslut = SCMD13047::kStarted, .c1_playerX = 12, .c2_playerY = 22});
    ASSERT_EQ(ownRole().cultivationState(), PlayerBaseVo::kDoubleCultivation);
    player.tap(groundAt({14, 26}));
    EXPECT_TRUE(screen.shows("您正在双修，要停止双修吗？"));
    player.tapText("否");
    // Refusing leaves the role cultivating, so the next tap on the ground asks again.
    server.expectNone(13046);
    advance(500);
    player.tap(groundAt({14, 26}));
    player.tapText("是");
    const auto stop = server.expect<CCMD13046>();
    // Stopping names no partner, so the id is 0, and type 2 stands where starting sends 1.
    EXPECT_EQ(std::tuple(stop.a_id.value, stop.b_type.value), std::tuple(0, 2));
    // The state ends as soon as the request is sent; no answer from the server is pushed here.
    EXPECT_EQ(ownRole().cultivationState(), PlayerBaseVo::kNotCultivating);
}

TEST_F(DoubleCultivationTest, TheOfflineIconWantsLevel36) {
    bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, true);
    ASSERT_TRUE(screen.has("doubleCultivationIcon"));
    // The role is below level 36 here, so this icon only shows a message, while the one for pairs
    // asks for the partner list at any rate.
    player.tap("ningshenIcon");
    EXPECT_TRUE(screen.shows("您的等级不够36级，无法修炼！"));
    player.tap("doubleCultivationIcon");
    server.expect(13040);
    bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, false);
    EXPECT_FALSE(screen.has("doubleCultivationIcon"));
}

TEST_F(DoubleCultivationTest, TheIconsOfASittingRoleStandBesideTheRowOfRequestsAndComeBackWhenItGoes) {
    bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, true);
    const Ref<DisplayObject> cultivate = screen.get("doubleCultivationIcon");
    const Ref<DisplayObject> practise = screen.get("ningshenIcon");
    // Remembered before any notice exists, to compare with at the end.
    const Point home = cultivate->stageBounds().topLeft();
    EXPECT_NEAR(cultivate->stageBounds().right(), StageProxy::width() / 2, 1) << "left of the bottom centre";

    NotificationsManager& tray = NotificationsManager::getInstance();
    // Three notices make a row wide enough to reach the icons' usual place; the time that follows
    // lets it settle.
    for (int i = 0; i < 3; ++i) {
        tray.addPetNotify(make<PetNotification>(PetNotification::kTend));
    }
    advance(2500);
    const Rect row = screen.get("notificationRow")->stageBounds();
    for (const Ref<DisplayObject>& icon : {cultivate, practise}) {
        EXPECT_FALSE(icon->stageBounds().intersects(row)) << icon->name();
        EXPECT_LE(icon->stageBounds().right(), StageProxy::width()) << icon->name();
    }
    // Tapped twice to prove that the moved icon still works after its first use.
    player.tap(cultivate);
    server.expect(13040);
    player.tap(cultivate);
    server.expect(13040);

    // The head of a private chat that comes stands right of the row as well: the icons keep clear of both.
    FriendController::getInstance().addChatHead({kOther, "阿牛", 1, 1});
    const Rect heads = screen.get("minChatBar")->stageBounds();
    // An empty rectangle meets nothing, so without this line the checks below could pass with no
    // chat head on the screen.
    ASSERT_FALSE(heads.isEmpty());
    for (const Ref<DisplayObject>& icon : {cultivate, practise}) {
        EXPECT_FALSE(icon->stageBounds().intersects(row)) << icon->name();
        EXPECT_FALSE(icon->stageBounds().intersects(heads)) << icon->name();
        EXPECT_LE(icon->stageBounds().right(), StageProxy::width()) << icon->name();
    }
    player.tap(cultivate);
    server.expect(13040);

    // Walks over a copy, because removing a notice changes the tray's own list.
    for (const auto& held : std::vector(tray.notifyList())) {
        tray.removeNotification(held);
    }
    // Only the row of notices has gone and the chat head is still there, yet the icon returns to
    // exactly its first place.
    EXPECT_EQ(cultivate->stageBounds().topLeft(), home);
}

/// A sitting role on each of the three kinds of screen.
class DoubleCultivationIcons : public BeforeWorld, public testing::WithParamInterface<WindowSize> {};

// With a private chat's head and the row of requests at the bottom centre, the pair steps aside; it never
// lands on the shortcut bar's potions, where at 1280 x 720 the practice icon lay half under the blue one,
// whether the bottom bar is down or risen.
TEST_P(DoubleCultivationIcons, TheyKeepClearOfTheShortcutSlotsWhenTheyStandAsideForTheRow) {
    // The size is set before the world is entered, so that everything is laid out for it from the
    // start.
    deviceWindow.resize(GetParam());
    enterWorld();
    bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, true);
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (int i = 0; i < 3; ++i) {
        tray.addPetNotify(make<PetNotification>(PetNotification::kTend));
    }
    FriendController::getInstance().addChatHead({kOther, "阿牛", 1, 1});
    advance(2500);
    // The bar starts down and is raised by one tap in the second round, so the order of the two
    // values matters.
    for (const bool risen : {false, true}) {
        if (risen) {
            player.tap("barHandle");
            advance(400);
        }
        // Size and bar state are part of the name, as in leisure-cultivation-icons-800x480-bar, so
        // the six pictures do not overwrite each other.
        screen.shot(fmt::format("leisure-cultivation-icons-{}x{}{}", GetParam().width, GetParam().height,
                                risen ? "-bar" : ""));
        for (const char* icon : {"doubleCultivationIcon", "ningshenIcon"}) {
            const Rect bounds = screen.get(icon)->stageBounds();
            EXPECT_FALSE(bounds.intersects(screen.get("notificationRow")->stageBounds())) << icon;
            EXPECT_FALSE(bounds.intersects(screen.get("minChatBar")->stageBounds())) << icon;
            for (int slot = 1; slot <= 5; ++slot) {
                EXPECT_FALSE(bounds.intersects(screen.get(fmt::format("__short_{}", slot))->stageBounds()))
                    << icon << " on slot " << slot << (risen ? " with the bar risen" : "");
            }
            // Not overlapping is not enough: an icon pushed off the screen or under something else
            // would pass the checks above.
            EXPECT_TRUE(player.canReach(icon)) << icon;
        }
    }
}

// The shapes differ as well as the sizes: 800 x 480 is 5:3, the other two are 16:9.
INSTANTIATE_TEST_SUITE_P(Sizes, DoubleCultivationIcons,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

} // namespace
} // namespace korivan::test
