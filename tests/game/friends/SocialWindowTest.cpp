/*
 * Drives the friends window and the windows around it with taps, keys and bus events, then checks
 * what the screen shows and which requests leave the client. The SocialWindow tests play the
 * server themselves: `server.expect` takes one sent request, `server.push` delivers a packet, and
 * `advance` gives the views time to show it. Requests left over from an opening stay queued, so a
 * test takes them before it checks for a later request with the same number. The test on
 * SocialWindowWithStandIn scripts no packets; two clients act in one simulated world, and time
 * runs between their steps.
 */
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FBlessBottleView.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "game/friends/view/NearPlayerView.hpp"
#include "game/guild/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/teams/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/sceneActors.hpp"
#include "ui/controls/TextInput.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

class SocialWindow : public InWorld {
protected:
    // Sends a list of two friends, of whom only the one with id 10 is online, which is where a
    // count such as 1/2 comes from. The first name carries a markup tag, so a page that reads
    // names as markup would lose the `<b>` and fail the check for the full name.
    void pushFriends() {
        server.push(14000, SCMD14000{{SCMDFriend{.a_online = 0,
                                                 .b_id = 9,
                                                 .c_level = 41,
                                                 .d_sex = 2,
                                                 .e_professional = 2,
                                                 .f_name = "<b>林月如",
                                                 .h_intimacy = 1200},
                                      SCMDFriend{.a_online = 1,
                                                 .b_id = 10,
                                                 .c_level = 28,
                                                 .d_sex = 1,
                                                 .e_professional = 3,
                                                 .f_name = "李逍遥",
                                                 .h_intimacy = 50}}});
        advance(20);
    }
};

TEST_F(SocialWindow, OpensOnTheFriendsPageAndItsTabsLoadTheirLists) {
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    // The first opening asks for the friend list twice. Each `expect` takes one request, so both
    // lines are needed.
    server.expect(14000);
    server.expect(14000);
    EXPECT_TRUE(screen.has("friendWindow"));
    pushFriends();
    EXPECT_TRUE(screen.within("friendPage").shows("<b>林月如"));
    EXPECT_EQ(screen.textOf("friendPage/onlineCount"), "在线好友：1/2");
    screen.shot("social-friends");

    // The tabs are named by index: `p_4` is the enemies' page, loaded with 14008, and `p_5` the
    // black list, loaded with 14007.
    player.press("friendWindow/p_4").release();
    server.expect(14008);
    server.push(14008, SCMD14008{{SCMDEnemy{.a_online = 1, .b_id = 12, .c_level = 50, .f_name = "赵灵儿"}}});
    advance(20);
    EXPECT_TRUE(screen.within("enemyPage").shows("赵灵儿"));
    EXPECT_TRUE(screen.within("enemyPage").shows("在线"));

    player.press("friendWindow/p_5").release();
    server.expect(14007);
    // No reply has been pushed for 14007, so this is the text of a list that is still empty.
    EXPECT_TRUE(screen.within("blackPage").shows("黑名单中没有玩家"));

    // The listener has to exist before the press, because it counts what is dispatched from here
    // on. The squad tab shows no page of its own: it raises an event for another window and closes
    // this one.
    Heard<NoPayload> squad(bus(), EventName::SHOW_UI_SQUAD);
    player.press("friendWindow/p_1").release();
    EXPECT_EQ(squad.count(), 1);
    EXPECT_FALSE(screen.has("friendWindow"));

    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    // Reopening asks for the black list again, whose page was the last one shown, and for the
    // friends once instead of twice. The closing `expectNone` is what tells the two kinds of
    // opening apart.
    server.expect(14007);
    server.expect(14000);
    server.expectNone(14000);
}

TEST_F(SocialWindow, AnOpeningThatNamesATabLoadsTheFriendsFirst) {
    // The payload carries the tab's index, so 4 leads to the enemies' page and its 14008. The two
    // friend requests of a first opening are still sent.
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, std::optional<int>{4});
    server.expect(14000);
    server.expect(14000);
    server.expect(14008);
    EXPECT_TRUE(screen.has("enemyPage"));
    // The event works as a toggle: the open window closes even though another tab is named, and
    // the request for that tab's list goes out all the same.
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, std::optional<int>{5});
    EXPECT_FALSE(screen.has("friendWindow")) << "a second opening closes it";
    server.expect(14007);
}

TEST_F(SocialWindow, AWaitingChatAndAChosenPageBothOpenOnTheFriendsFirst) {
    Heard<NoPayload> apprentices(bus(), EventName::MENTORING_LOAD_PRENTICE_LIST);
    // This way in sends a single friend request, where SHOW_UI_FRIEND sends two at its first
    // opening.
    bus().dispatchEvent(EventName::SHOW_UI_RECOUNT_FRIEND, 3);
    EXPECT_EQ(apprentices.count(), 1) << "the recent chats' page asks the mentoring page's data first";
    server.expect(14000);
    server.expectNone(14000);
    EXPECT_TRUE(screen.has("friendPage"));

    // Choosing a page by event repeats the full load, friends twice and then the list of page 5,
    // the black list.
    bus().dispatchEvent(EventName::FRIEND_CHOOSE_PAGE, 5);
    server.expect(14000);
    server.expect(14000);
    server.expect(14007);
    EXPECT_TRUE(screen.has("blackPage"));
}

TEST_F(SocialWindow, ARowOpensItsMenuAndDeletingAsksAndLoadsAgain) {
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    pushFriends();
    // Rows are named after the player's id, so `row10` is 李逍遥 from `pushFriends`.
    player.tap("friendPage/row10");
    ASSERT_TRUE(screen.has("rowMenu"));
    screen.shot("social-row-menu");
    // This one tap does two things: it closes the row's menu and opens the search window. That
    // window is closed again further down, before the row is tapped anew.
    player.tap("friendWindow/searchBtn");
    EXPECT_FALSE(screen.has("rowMenu")) << "a tap beside the rows closes the menu";
    // Takes the two requests of the opening out of the queue. If they stayed, the check for a
    // reload after the deletion would be met by one of them.
    server.expect(14000);
    server.expect(14000);
    player.tap("searchWindow/closeBtn");

    player.tap("friendPage/row10").within("rowMenu").tapText("删除好友");
    EXPECT_TRUE(screen.shows("确定要删除好友李逍遥吗？"));
    player.tapText("确定");
    // The request goes out after the confirmation and names the friend by id. The reload that
    // follows asks the server for the list again.
    EXPECT_EQ(server.expect<CCMD14003>().a_num, 10);
    server.expect(14000);
}

TEST_F(SocialWindow, TheNameBoxSearchesThroughTheSearchWindow) {
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    // Reads the colour afresh at each call, since it changes between the placeholder and typed
    // text.
    const auto nameColour = [this] {
        return screen.get<TextInput>("friendWindow/searchName")->textField()->getTextFormat().color;
    };
    advance(20);
    EXPECT_EQ(nameColour(), 0xFFFF00U) << "the placeholder is yellow, also once the box is drawn";
    // The box still holds its placeholder, which must not be sent as a name, so the search window
    // opens without a request.
    player.tap("friendWindow/searchBtn");
    EXPECT_TRUE(screen.has("searchWindow")) << "the placeholder only opens the window";
    server.expectNone(14010);
    player.tap("searchWindow/closeBtn");

    // Key 13 is Enter, which starts the search without the button. The blanks around the name are
    // part of the test: this box sends them as typed, whereas the search window's own box trims
    // them.
    player.fill("friendWindow/searchName", " 李逍遥 ").key(13);
    advance(20);
    EXPECT_EQ(nameColour(), 0xFFFFFFU) << "what the player types is not";
    EXPECT_EQ(server.expect<CCMD14010>().a_name, " 李逍遥 ");
    server.push(14010, SCMD14010{.a_result = 1,
                                 .b_id = 10,
                                 .b_level = 28,
                                 .c_sex = 2,
                                 .d_professional = 3,
                                 .e_gangName = "蜀山",
                                 .f_name = "李逍遥",
                                 .h_horde = 100});
    advance(20);
    // The reply's fields are turned into words here: sex 2 reads 女, and a camp number without a
    // name leaves its field blank instead of showing the number.
    EXPECT_EQ(screen.textOf("searchWindow/guild"), "蜀山");
    EXPECT_EQ(screen.textOf("searchWindow/sex"), "女");
    EXPECT_EQ(screen.textOf("searchWindow/camp"), "") << "camp 100 has no name";
    screen.shot("friend-search");
    player.tap("searchWindow/addFriend");
    const auto asked = server.expect<CCMD14001>();
    // The first value tells where the request comes from: 1 from the search window, while the
    // nearby players' window sends 3. The second is the id from the search result.
    EXPECT_EQ(std::tuple(asked.a_type, asked.b_id), std::tuple(1, 10));
    EXPECT_FALSE(screen.has("searchWindow"));
}

TEST_F(SocialWindow, TheSearchWindowChecksItsNameAndItsResult) {
    Heard<MessageLine> system(bus(), EventName::SYSTEM_MESSAGE);
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    // The box still holds its placeholder, so `find` answers with a message asking for a name.
    player.tap("friendWindow/searchBtn").tap("searchWindow/find");
    EXPECT_EQ(system.last().content, "请输入玩家名称！");
    player.fill("searchWindow/txtName", "  无名 ").tap("searchWindow/find");
    EXPECT_EQ(server.expect<CCMD14010>().a_name, "无名");
    // Result 0 means that nobody was found. Both buttons must then stay without effect, as there
    // is no player id to send.
    server.push(14010, SCMD14010{.a_result = 0});
    advance(20);
    EXPECT_TRUE(screen.shows("用户不存在或对方已下线"));
    player.tap("searchWindow/addFriend").tap("searchWindow/addBlack");
    server.expectNone(14001);
    server.expectNone(14004);

    // The result is the player's own role, recognised when adding it as a friend, which brings a
    // message.
    server.push(14010, SCMD14010{.a_result = 1, .b_id = role.d_id, .f_name = role.n_name});
    advance(20);
    player.tap("searchWindow/addFriend");
    EXPECT_EQ(system.last().content, "不能把自己加为好友！");
    player.tap("searchWindow/closeBtn");
    // Reopening must start afresh: the placeholder is back in the box and the notice from the
    // failed search is gone.
    player.tap("friendWindow/searchBtn");
    EXPECT_EQ(screen.textOf("searchWindow/txtName"), "请输入玩家名称");
    EXPECT_FALSE(screen.shows("用户不存在或对方已下线"));
}

TEST_F(SocialWindow, TheNearbyPlayersAreASnapshotOfTheMap) {
    // The leader's mark is set before the packet is pushed, and it is what adds (队长) to the name.
    // Both players get time to appear on the map before the window lists them.
    SCMD12003 leader = playerAt(60, {13, 22}, "将军");
    leader.p_isTeamLeader = 1;
    server.push(12003, leader);
    server.push(12003, playerAt(61, {14, 22}, "路人"));
    advance(500);
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    player.tap("friendWindow/nearBtn");
    EXPECT_TRUE(screen.within("nearWindow").shows("将军(队长)"));
    EXPECT_TRUE(screen.within("nearWindow").shows("路人"));
    EXPECT_FALSE(screen.within("nearWindow").shows(role.n_name));
    screen.shot("nearby-players");
    // No row is chosen yet, so there is nobody to ask and no request may leave. The next tap
    // chooses `near60`, the row named after player 60.
    player.tap("nearWindow/addFriend");
    server.expectNone(14001);
    player.tap("nearWindow/near60").tap("nearWindow/addFriend");
    const auto asked = server.expect<CCMD14001>();
    EXPECT_EQ(std::tuple(asked.a_type, asked.b_id), std::tuple(3, 60));
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

// Runs the friends window against a simulated world instead of packets written by the test.
class SocialWindowWithStandIn : public WithStandIn {};

TEST_F(SocialWindowWithStandIn, OnePlayerFindsAnotherBlacklistsAndDeletes) {
    // The role must exist in the world before a second client can play it.
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    player.fill("friendWindow/searchName", "林月如").tap("friendWindow/searchBtn");
    advance(300);
    EXPECT_EQ(screen.textOf("searchWindow/name"), "林月如");
    player.tap("searchWindow/addFriend");
    // The friend request has to travel through the world to the other client before its message
    // can be tapped there.
    advance(3000);
    // The second client has its own screen and player, so its steps use `second.screen` and
    // `second.player`. The plain names would act on the first client.
    second.run([&] {
        second.player.tap(second.screen.get<FriendMsg>()).tapText("是");
        advance(300);
    });
    player.press("friendWindow/p_0").release();
    advance(300);
    EXPECT_TRUE(screen.within("friendPage").shows("林月如"));
    EXPECT_EQ(screen.textOf("friendPage/onlineCount"), "在线好友：1/1");

    // The id is given out by the world, so the row's name is built at run time. Adding to the
    // black list takes effect without a question, while taking someone off it has to be confirmed.
    player.tap("friendPage/row" + std::to_string(other.id())).within("rowMenu").tapText("加入黑名单");
    advance(300);
    // A blacklisted player leaves the friends, so the single entry gives way to the text for an
    // empty list.
    EXPECT_TRUE(screen.within("friendPage").shows("还没有好友，快去结交吧"));
    player.press("friendWindow/p_5").release();
    advance(300);
    EXPECT_TRUE(screen.within("blackPage").shows("林月如"));
    screen.shot("social-blacklist");
    player.tap("blackPage/row" + std::to_string(other.id())).within("rowMenu").tapText("移出黑名单");
    player.tapText("确定");
    advance(300);
    EXPECT_TRUE(screen.within("blackPage").shows("黑名单中没有玩家"));
}

TEST_F(SocialWindow, TheNearbyAndBottleWindowsKeepTheirCloseButtonOnTop) {
    const std::pair<Ref<PopContainer>, const char*> windows[] = {
        {FriendController::getInstance().nearPlayerView(), "nearWindow"},
        {BlessBottleMovie::getInstance().fblessBottleView(), "blessBottleWindow"}};
    for (const auto& [window, name] : windows) {
        // Each window has to be open before the helper can find it by name and press its button.
        // Closing one before the next opens also keeps them from covering each other.
        window->setIsPop(true);
        expectClosesByItsButton(name);
    }
}

} // namespace
} // namespace korivan::test
