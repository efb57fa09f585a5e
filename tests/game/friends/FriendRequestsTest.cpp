#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "core/events.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "net/ReplyDispatcher.hpp"
#include "net/send.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"
#include "ui/events.hpp"

#include <set>

namespace korivan::test {
namespace {

class FriendRequests : public InWorld {
protected:
    void ask(int id, const std::string& name, int level = 20) {
        server.push(14001, SCMD14001{1, id, static_cast<Int16>(level), 2, name});
    }
};

TEST_F(FriendRequests, RepeatsShareTheIconAndClosingTheListRefusesEveryRowLeft) {
    // Four pushes make three rows, because a second request from the same player joins the first.
    ask(8, "<i>甲");
    ask(8, "<i>甲");
    ask(9, "林月如", 31);
    ask(10, "赵灵儿", 12);
    advance(3000);
    ASSERT_EQ(screen.findAll<FriendMsg>().size(), 1U);
    player.tap(screen.get<FriendMsg>());
    EXPECT_FALSE(screen.has<FriendMsg>()) << "the tap takes the icon out of the tray";
    screen.shot("friend_requests");
    EXPECT_TRUE(screen.shows("【<i>甲】"));
    EXPECT_TRUE(screen.shows("(31级)"));
    EXPECT_TRUE(screen.shows("请求加您为好友，是否同意？"));

    // Which row the first match belongs to is left open, so the accepted id is read from the
    // command and used further down.
    player.tapText("是");
    const auto accepted = server.expect<CCMD14002>();
    EXPECT_EQ(std::tuple(accepted.a_type, accepted.b_result), std::tuple(1, 1));
    EXPECT_TRUE(screen.shows("添加好友")) << "the list stays open while rows remain";

    player.tapText("全部忽略");
    std::set<int> answered{accepted.c_senderId};
    // Two refusals and the accepted id must add up to {8, 9, 10}. A set would hide a player
    // answered twice, which is why the check that nothing more was sent has to follow.
    for (int i = 0; i < 2; ++i) {
        const auto answer = server.expect<CCMD14002>();
        EXPECT_EQ(answer.b_result, 0);
        answered.insert(answer.c_senderId);
    }
    EXPECT_EQ(answered, (std::set{8, 9, 10})) << "one answer a player";
    server.expectNone(14002);
}

TEST_F(FriendRequests, AcceptingAllAnswersEachRowInOrder) {
    ask(8, "甲");
    ask(9, "乙");
    advance(3000);
    player.tap(screen.get<FriendMsg>()).tapText("全部同意");
    EXPECT_EQ(server.expect<CCMD14002>().c_senderId, 8);
    EXPECT_EQ(server.expect<CCMD14002>().c_senderId, 9);
    // The list closes by itself once no row is left.
    EXPECT_FALSE(screen.shows("添加好友"));
}

TEST_F(FriendRequests, TheInviteSettingRefusesRequestsSilently) {
    bus().dispatchEvent(EventName::SETTING_CHANGED, SettingInfo{.disableFriendInvite = true});
    ask(8, "甲");
    advance(3000);
    EXPECT_FALSE(screen.has<FriendMsg>());
    // No refusal goes out either: the client drops the request without a word to the server.
    server.expectNone(14002);

    bus().dispatchEvent(EventName::SETTING_CHANGED, SettingInfo{});
    // The same player asks again and is shown this time, so a dropped request must not be
    // remembered as one already waiting.
    ask(8, "甲");
    advance(3000);
    EXPECT_TRUE(screen.has<FriendMsg>());
}

TEST_F(FriendRequests, EachSideReadsTheOutcomeInItsOwnWords) {
    Heard<MessageLine> system(bus(), EventName::SYSTEM_MESSAGE);
    Heard<MessageLine> message(bus(), EventName::MESSAGE);
    // The first number tells the side: 0 is the player who asked, 1 the one who answered. The
    // second is the outcome, where 0 is a refusal, 1 a success and 4 a full list. One outcome so
    // reads in two ways: 4 means your own list for side 1 and the other player's for side 0.
    for (const auto& [type, result, shown] : {std::tuple{1, 1, "您成功加对方为好友！"},
                                              {0, 1, "成功加<b>乙为好友！"},
                                              {0, 0, "<b>乙拒绝加您为好友！"},
                                              {1, 4, "您的好友列表已满，无法再加好友！"},
                                              {1, 3, "您在对方的黑名单中"}}) {
        server.push(14002, SCMD14002{static_cast<Int8>(type), static_cast<Int8>(result), 9, 20, 1, "<b>乙"});
        advance(20);
        EXPECT_TRUE(screen.shows(shown)) << type << "/" << result;
    }
    // The five outcomes above appear on screen without a system message. A full list on the other
    // side is the exception and goes out on both events with the same words.
    EXPECT_EQ(system.count(), 0);
    server.push(14002, SCMD14002{0, 4, 9, 20, 1, "乙"});
    advance(20);
    EXPECT_EQ(system.last().content, "对方好友列表已满，无法再加好友！");
    EXPECT_EQ(message.last().content, "对方好友列表已满，无法再加好友！");
}

TEST_F(FriendRequests, AddingChecksTheListsAndTheOwnId) {
    Heard<MessageLine> system(bus(), EventName::SYSTEM_MESSAGE);
    server.push(14000, SCMD14000{{SCMDFriend{.a_online = 1, .b_id = 9, .f_name = "乙"}}});
    advance(20);
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {9, "乙", 1});
    // 9 is a friend already and the second id is the player's own. Each is turned down with a
    // system message before anything is sent.
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {role.d_id, role.n_name, 1});
    EXPECT_EQ(system.take().size(), 2U);
    server.expectNone(14001);
    // Without a third value the request goes out as type 0.
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {10, "丙"});
    const auto sent = server.expect<CCMD14001>();
    EXPECT_EQ(std::tuple(sent.a_type, sent.b_id, sent.c_name), std::tuple(0, 10, "丙"));

    // This puts 9 among the strangers while he is still a friend, so the reply to the blacklisting
    // has two lists to clear.
    server.push(14013, SCMD14013{9, 20, 1, 2, "乙"});
    bus().dispatchEvent(EventName::FRIEND_ADD_BLACK, 9);
    EXPECT_EQ(server.expect<CCMD14004>().a_id, 9);
    server.push(14004, SCMD14004{1, 9});
    advance(20);
    EXPECT_FALSE(FriendModel::getInstance().hasFriend(9));
    EXPECT_FALSE(FriendModel::getInstance().hasStranger(9));
}

TEST_F(FriendRequests, AnOnlineNoticeAsksForTheListThatIsNotCurrent) {
    Heard<MessageLine> message(bus(), EventName::MESSAGE);
    // Neither list has been fetched yet, so the notice cannot just be applied to an entry: the
    // client asks for the whole list, 14000 for friends and 14008 for enemies. The name in the
    // message comes from the notice itself.
    server.push(14030, SCMD14030{9, 1, "乙"});
    server.expect(14000);
    EXPECT_EQ(message.last().content, "您的好友 乙 上线了");
    server.push(14031, SCMD14031{5, 0, "丁"});
    server.expect(14008);
    EXPECT_EQ(message.last().content, "您的仇人 丁 下线了");
}

class Befriending : public WithStandIn {};

TEST_F(Befriending, OnePlayerAsksAndTheOtherAccepts) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {other.id(), "林月如", 1});
    advance(200);
    // Nothing comes back until she answers, so the asker is told at once that the request went.
    EXPECT_TRUE(screen.shows("好友请求已发送，请等待对方回应"));
    advance(2800);
    ASSERT_TRUE(second.screen.has<FriendMsg>());
    second.player.tap(second.screen.get<FriendMsg>());
    second.screen.shot("friend_request_list");
    second.player.tapText("是");
    advance(200);
    EXPECT_TRUE(second.screen.shows("您成功加对方为好友！"));
    EXPECT_TRUE(screen.shows("成功加林月如为好友！"));

    // Fetching the list shows that the friendship is held by the server and is more than a message
    // on the screen.
    send(14000);
    advance(200);
    ASSERT_EQ(FriendModel::getInstance().friendList().size(), 1U);
    EXPECT_EQ(FriendModel::getInstance().friendList().front().name, "林月如");
    EXPECT_EQ(FriendModel::getInstance().friendOnline, 1);
}

TEST_F(Befriending, AStrollerInSightTakesTheRequestAsHeTakesAnInvitation) {
    advance(2000);
    const auto& bots = standin::zoneOf(role).bots;
    ASSERT_FALSE(bots.empty());
    // Any bot will do, so the test takes the first. There is no second client to tap an answer:
    // the world has to accept for him.
    const auto& [id, bot] = *bots.begin();
    const std::string name = bot.record.j_name;
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {id, name, 1});
    advance(500);
    EXPECT_FALSE(screen.shows("对方不在线或不存在！"));
    EXPECT_TRUE(screen.shows("成功加" + name + "为好友！"));
    ASSERT_EQ(FriendModel::getInstance().friendList().size(), 1U);
    EXPECT_EQ(FriendModel::getInstance().friendList().front().name, name);
    EXPECT_EQ(FriendModel::getInstance().friendOnline, 1);
}

TEST_F(Befriending, AStrollerBefriendedStaysInTheListOnlineOnEveryMap) {
    constexpr int kCity = 300;
    advance(2000);
    const auto& [id, bot] = *standin::zoneOf(role).bots.begin();
    // The name is copied before the move, so the checks on the other map need nothing from the
    // zone left behind.
    const std::string name = bot.record.j_name;
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {id, name, 1});
    advance(500);
    ASSERT_TRUE(screen.shows("成功加" + name + "为好友！"));

    ASSERT_TRUE(standin::moveToScene(role, kCity));
    advance(2000);
    // Had the move not taken place, the checks below would pass with the bot still in sight and
    // prove nothing.
    ASSERT_EQ(role.record.a_mapId, kCity);
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    advance(300);
    EXPECT_TRUE(screen.within("friendPage").shows(name)) << "away from his map";
    EXPECT_EQ(screen.textOf("friendPage/onlineCount"), "在线好友：1/1");
    screen.shot("friend-stroller-elsewhere");
}

TEST_F(Befriending, OpenFriendListsFollowWhatTheOtherPlayerDoes) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    // The asker's list is opened before there is any friend in it, so the new row can only come
    // from an update to an open page.
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    advance(300);
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {other.id(), "林月如", 1});
    advance(3000);
    // Inside run the bus and the clock calls act for the second client, so this opens the list on
    // her screen and not the asker's.
    second.run([&] {
        second.player.tap(second.screen.get<FriendMsg>()).tapText("是");
        advance(300);
        bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
        advance(300);
    });
    EXPECT_TRUE(screen.shows("成功加林月如为好友！"));
    EXPECT_TRUE(screen.within("friendPage").shows("林月如")) << "the asker's open list";
    EXPECT_EQ(screen.textOf("friendPage/onlineCount"), "在线好友：1/1");
    second.run([&] {
        EXPECT_TRUE(second.screen.within("friendPage").shows(role.name())) << "the answerer's open list";
        EXPECT_EQ(second.screen.textOf("friendPage/onlineCount"), "在线好友：1/1");
    });

    player.tap("friendPage/row" + std::to_string(other.id())).within("rowMenu").tapText("删除好友");
    player.tapText("确定");
    advance(300);
    EXPECT_TRUE(screen.within("friendPage").shows("还没有好友，快去结交吧"));
    second.run([&] {
        // A deletion works both ways: she did nothing, yet her open list must lose its row and its
        // count must fall from 1/1 to 0/0.
        EXPECT_TRUE(second.screen.within("friendPage").shows("还没有好友，快去结交吧"))
            << "the deleted friend's open list";
        EXPECT_EQ(second.screen.textOf("friendPage/onlineCount"), "在线好友：0/0");
        second.screen.shot("friends-deleted-by-the-other");
    });
}

TEST_F(Befriending, AskingWaitsForTheOtherPlayerWithoutTheServersWait) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    // The outcome comes once the other player answers; asking again while she thinks changes nothing.
    for (int asked = 1; asked <= 2; ++asked) {
        bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {other.id(), "林月如", 1});
        // Waiting half a second past the limit for silence would bring up the server notice if the
        // request still counted as unanswered.
        advance(ReplyDispatcher::kSilenceShownMs + 500);
        EXPECT_FALSE(screen.shows("正在等待服务器响应")) << "asked " << asked << " times";
    }
    advance(1000);
    // Asking twice leaves one icon, and the single answer below settles both.
    ASSERT_EQ(second.screen.findAll<FriendMsg>().size(), 1U);
    second.player.tap(second.screen.get<FriendMsg>());
    second.player.tapText("是");
    advance(200);
    EXPECT_TRUE(screen.shows("成功加林月如为好友！"));
}

TEST_F(Befriending, AskingAPlayerWhoBlacklistedYouIsAnswered) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    // She blacklists from her own client and the asker hears nothing of it, so his next request
    // must come back with the reason instead of silence.
    second.run([&] { bus().dispatchEvent(EventName::FRIEND_ADD_BLACK, role.id()); });
    advance(300);
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {other.id(), "林月如", 1});
    advance(300);
    EXPECT_TRUE(screen.shows("您在对方的黑名单中！"));
    screen.shot("friends-asking-a-blacklister");
}

} // namespace
} // namespace korivan::test
