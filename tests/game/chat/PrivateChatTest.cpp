#include "ChatFixture.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/events.hpp"
#include "game/chat/view/PersonTextField.hpp"
#include "game/chat/view/PlayerMenu.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/AddFriendView.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "game/guild/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/view/MarrySay.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "harness/WithStandIn.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

class PrivateChat : public ChatFixture {
protected:
    void open() { bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {kOther, "林月如", 2, 2}); }
    // The wait lets the line's faces and links be drawn before the caller looks at the screen.
    void receive(const std::string& content, int from = kOther) {
        server.push(11070, SCMD11070{from, 2, 2, "林月如", content});
        advance(20);
    }
    Ref<TextField> input() { return screen.get<TextField>("privateChat/input"); }
};

TEST_F(PrivateChat, AnIncomingChatIsFoundThroughTheBar) {
    player.tap("ChatAutoButton").tap("ChatAutoButton");
    // Five strangers, 77 to 81, write in turn, and each first line makes the client ask for the
    // sender's data. The answers vary with the id: 77 gets 2 and 3, 78 gets 1 and 4.
    for (int id = kOther; id < kOther + 5; ++id) {
        receive("在吗？a014", id);
        server.expect<CCMD14013>().reply(SCMD14013{id, 20, 1 + id % 2, 1 + id % 5, "林月如"});
    }
    EXPECT_FALSE(screen.has("privateChat"));
    // The newest head stands above the oldest.
    EXPECT_LT(screen.get("head81")->y(), screen.get("head77")->y());
    screen.shot("chat-bar");

    player.tap("head77");
    EXPECT_TRUE(screen.within("privateChat").shows("在吗？"));
    // Opening one chat stops the flashing of its own head and leaves the others alone.
    EXPECT_FALSE(screen.has("head77/flash"));
    EXPECT_TRUE(screen.has("head78/flash"));
    // Minimising keeps the head in the bar, closing removes it, and a later line from the same
    // partner brings it back flashing.
    player.tap("minimise").tap("head77").tapText("关闭");
    EXPECT_FALSE(screen.has("head77"));
    receive("别走");
    EXPECT_TRUE(screen.has("head77/flash"));
}

TEST_F(PrivateChat, ShowsTheCardsAndSendsTextsActionsAndQuickReplies) {
    open();
    // Until the partner's data arrives he counts as offline.
    EXPECT_TRUE(screen.shows("对方不在线"));
    server.expect<CCMD11073>().reply(SCMD11073{kOther, 100, 41, "<蜀山>", 8});
    // The guild's name holds angle brackets on purpose: they must appear as written and not be
    // taken for markup. Its link carries the guild id 8, which the tap sends on in 40093.
    EXPECT_TRUE(screen.shows("新 ● 林月如 等级：41 帮派：<蜀山>"));
    player.tapLink("8");
    EXPECT_EQ(server.expect<CCMD40093>().a_guildId, 8);

    receive("少侠好a001");
    // The outer blanks are cut and the sign is escaped before sending, and the input is emptied.
    player.fill(input(), " a<b ").key(KeyCode::ENTER);
    const auto sent = server.expect<CCMD11070>();
    EXPECT_EQ(sent.a_id, kOther);
    EXPECT_EQ(sent.b_content, "a&lt;b");
    EXPECT_EQ(input()->text(), "");

    // This unfinished text must outlast both the action and the quick reply, which are sent
    // without passing through the input.
    player.type("没写完").tap("personalChatMoveBtn");
    screen.shot("private-actions");
    player.tap("a204");
    // The partner receives the action told with the sender's name, while the own window tells the
    // same action with 您.
    EXPECT_EQ(server.expect<CCMD11070>().b_content, "a204 " + role.n_name + "颁发给您最佳人品奖。");
    // The line shows as soon as its face is drawn.
    advance(20);
    EXPECT_TRUE(screen.shows("您颁发给林月如最佳人品奖。"));
    player.tap("personalChatReplyBtn");
    screen.shot("private-replies");
    player.tapText("日常任务效率队，愿意的加！");
    EXPECT_EQ(server.expect<CCMD11070>().b_content, "日常任务效率队，愿意的加！");
    EXPECT_EQ(input()->text(), "没写完");

    server.push(11072, SCMD11072{kOther});
    advance(20);
    // The notice must be reachable for a tap and not merely exist somewhere covered or scrolled
    // away.
    EXPECT_TRUE(player.canReach(byText("对方已经离线，请稍候再试！")));
    screen.shot("private");
    screen.shot("private-large", {1280, 720});
}

TEST_F(PrivateChat, TheOwnCardFollowsTheRolesLevelWhileTheWindowLasts) {
    open();
    const std::string name = role.n_name;
    EXPECT_TRUE(screen.shows(fmt::format("{} 等级：{} ", name, ownRole().lev())));
    const int levelled = ownRole().lev() + 2;
    // The level changes on the role itself after the window was built, so a card filled once at
    // opening would keep the old number.
    ownRole().setLev(levelled);
    advance(20);
    EXPECT_TRUE(screen.shows(fmt::format("{} 等级：{} ", name, levelled)));
}

TEST_F(PrivateChat, ThePartnersHeadFollowsTheLookThatTheLinesTell) {
    // The chat began from a record made before the partner changed sex.
    bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {kOther, "林月如", 3, 1});
    // The two numbers of the record make up the picture's name: 3 and 1 give FriendHead31. The
    // incoming line carries 2 and 2, and the head changes to FriendHead22.
    EXPECT_TRUE(screen.has("privateChat/partnerHead/FriendHead31"));
    receive("我变了");
    EXPECT_TRUE(screen.has("privateChat/partnerHead/FriendHead22"));
    EXPECT_FALSE(screen.has("privateChat/partnerHead/FriendHead31"));
    EXPECT_TRUE(screen.has("privateChat/ownHead/FriendHead" + std::to_string(ownRole().career) +
                           std::to_string(ownRole().sex())))
        << "the own card keeps the own look";
}

TEST_F(PrivateChat, KeepsFifteenLinesAndRefusesWhatTheWireCannotCarry) {
    open();
    // One line more than the window keeps, so the first has to go. 第1句 cannot be mistaken for
    // 第10句, because the sign after the 1 differs.
    for (int i = 1; i <= 16; ++i) {
        receive(fmt::format("第{}句", i));
    }
    // An empty line adds nothing: it neither pushes out another line nor enters the record counted
    // below.
    receive("");
    EXPECT_EQ(screen.findAll<PersonTextField>().size(), 15U);
    EXPECT_FALSE(screen.shows("第1句"));

    // Each sign becomes &lt; when escaped, so 17,000 of them grow to 68,000 characters. The line
    // is refused as a whole and stays in the input.
    input()->setText(std::string(17'000, '<'));
    player.tapText("发 送");
    server.expectNone(11070);
    EXPECT_EQ(input()->length(), 17'000);
    // The record still holds the sixteen real lines, one more than the window shows, and neither
    // the empty nor the refused one.
    EXPECT_EQ(PersonModel::getInstance().getUserById(kOther)->data.size(), 16U);
}

TEST_F(PrivateChat, OnlyANameOpensThePlayerMenu) {
    open();
    // An anchor written into a line by its sender must not become a link, while the item token
    // beside it does. Tapping the item opens no player menu; the sender's name, whose link starts
    // with his id, does.
    receive("<a href='event:9,x,1,1'>假</a>[6,9,灵狐,255]");
    EXPECT_FALSE(player.canReach(byLink("9,x")));
    player.tapLink("2,6,0,255");
    EXPECT_FALSE(screen.has<PlayerMenu>());
    player.tapLink("77,");
    EXPECT_EQ(screen.within<PlayerMenu>().findAll<CustomButton>().size(), 10U);
}

TEST_F(PrivateChat, HostileLinesAndNamesDoNoHarm) {
    int partner = kOther;
    for (const std::string& content : hostileLines()) {
        SCOPED_TRACE(content.substr(0, 40));
        // A fresh partner for each line gives each chat a window with exactly one line in it.
        ++partner;
        // The name carries an anchor and the first twelve bytes of the line, which may cut a
        // multi-byte character in half.
        const std::string name = "<a href='event:3,http://evil.test'>" + content.substr(0, 12);
        server.push(11070, SCMD11070{partner, 2, 2, name, content});
        advance(20);
        bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {partner, name, 2, 2});
        advance(kShown);
        ASSERT_EQ(screen.within("privateChat").findAll<PersonTextField>().size(), 1U);
        screen.shot("private-hostile");
        for (const auto& field : screen.within("privateChat").findAll<TextField>()) {
            ASSERT_LT(field->length(), 2 * FaceTextField::kMostCharacters);
            // Links belong to single characters, so the whole field is walked; looking at its
            // first character would miss a link further in.
            for (int i = 0; i < field->length(); ++i) {
                const std::string url = field->getTextFormat(i).url.value_or("");
                ASSERT_FALSE(url.starts_with("event:3") || url.starts_with("event:2,28013")) << url;
            }
        }
        player.tapText("关闭");
    }
}

TEST_F(PrivateChat, OpensWithAnInvitationButNotInACrossServerContest) {
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    open();
    EXPECT_FALSE(screen.has("privateChat"));
    // The state lives in a shared manager, and the chat stays shut for as long as it says the role
    // is in the league.
    ServerGymkManager::getInstance().state = ServerGymkManager::kLeftLeague;
    // The fifth value asks for the invitation, which is put into the input and not sent.
    bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {kOther, "林月如", 9, 2, true});
    EXPECT_EQ(input()->text(), "请问能不能和我一起做仙侣情缘任务呢~~~");
}

TEST_F(PrivateChat, TheVowWindowOffersTheLoveDeclarations) {
    make<MarrySay>()->setIsPop(true);
    player.tap("say_btn");
    screen.shot("love-declarations");
    // The opened list must not cover the button it belongs to.
    EXPECT_TRUE(player.canReach("say_btn"));
    EXPECT_TRUE(player.canReach(byText(PersonModel::getReply(50))));
    player.tapText(PersonModel::getReply(59));
    server.expect(30028);
}

class ChatWithStandIn : public WithStandIn {
protected:
    // The level is set in the constructor, which runs before SetUp, and lies above the 14 that the
    // world channel asks for.
    ChatWithStandIn() { role.record.j_level = 20; }
};

TEST_F(ChatWithStandIn, LinesReachOtherPlayersAndABotAnswersInPrivate) {
    HeadlessClient& other = addPlayer(addRole({.name = "林月如"}));
    advance(2000);
    player.tap("ChatAutoButton").fill("chatPanel/input", "大家好a001，今天去哪里练级？").key(KeyCode::ENTER);
    advance(200);
    EXPECT_TRUE(screen.within<ChatTextField>().shows("大家好"));
    EXPECT_TRUE(other.screen.within<NPCChat>().shows("大家好"));
    other.screen.shot("chat-bubble");

    // The other players' talk comes in its own time, so the test waits for the sentence instead of
    // for a fixed span.
    ASSERT_TRUE(advanceUntil(
        [&] { return static_cast<bool>(screen.within<ChatTextField>().shows("有没有一起做任务的")); }));
    player.within(screen.within<ChatTextField>().get<FaceTextField>()).tapLink("1,");
    player.tapText("发送私聊").fill("privateChat/input", "带我").key(KeyCode::ENTER);
    advance(2000);
    EXPECT_TRUE(screen.within("privateChat").shows("在呢"));
    EXPECT_FALSE(screen.shows("对方不在线"));
}

// The world channel opens at level 14: a line from below is refused, and the other player sees nothing of it.
TEST_F(ChatWithStandIn, AWorldLineFromBelowLevelFourteenIsRefusedAndReachesNobody) {
    HeadlessClient& other = addPlayer(addRole({.name = "林月如"}));
    advance(2000);
    player.tap("ChatAutoButton");
    // 13 and 14 are the two sides of the limit, and 1 lies far below it.
    for (const int level : {1, 13, 14}) {
        role.record.j_level = level;
        const std::string words = fmt::format("我是{}级", level);
        player.fill("chatPanel/input", words).key(KeyCode::ENTER);
        advance(300);
        const bool allowed = level >= 14;
        EXPECT_EQ(static_cast<bool>(other.screen.shows(words)), allowed) << level;
        // A refused line is also missing from the sender's own screen, so nothing is shown ahead
        // of the server's decision.
        EXPECT_EQ(static_cast<bool>(screen.shows(words)), allowed) << level;
        if (!allowed) {
            EXPECT_TRUE(screen.shows("您的等级不足14级，无法在世界频道发言！")) << level;
            screen.shot("chat-world-too-low");
        }
        advance(3000);
    }
}

TEST_F(ChatWithStandIn, APlaceInANoticeWalksTheRoleThere) {
    const int startY = role.record.c_y;
    // The link holds kind 6, scene, column and row. The goal lies six rows below the role in the
    // same scene; more than two rows walked is proof enough, without waiting for the arrival.
    role.push(11080, SCMD11080{5, fmt::format("去<a href='event:6,{},{},{}'>那里</a>", role.sceneId(),
                                              role.record.b_x, startY + 6)});
    advance(400);
    player.tapLink("6,");
    EXPECT_TRUE(advanceUntil([&] { return role.record.c_y > startY + 2; }, 10'000));
}

TEST_F(ChatWithStandIn, NeitherSideOffersToAddAFriendAsAFriend) {
    standin::Role& him = addRole({.name = "李逍遥"});
    HeadlessClient& other = addPlayer(him);
    advance(2000);
    bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {him.id(), "李逍遥", 1, 1});
    advance(300);
    EXPECT_TRUE(player.canReach("privateChat/addFriendLink")) << "not yet friends";
    player.tap("privateChat/addFriendLink");
    advance(3000);
    // The other player answers the request in his own client, so his taps go to his screen and not
    // to the first player's.
    other.run([&] {
        other.player.tap(other.screen.get<FriendMsg>()).tapText("是");
        advance(300);
    });
    EXPECT_FALSE(screen.has("privateChat/addFriendLink")) << "the open window follows";
    player.fill("privateChat/input", "以后多联系").key(KeyCode::ENTER);
    advance(500);
    screen.shot("private-with-a-friend");

    // A new login leaves nothing remembered by the clients, so the friendship has to come from the
    // server again.
    restart();
    HeadlessClient& again = addPlayer(him);
    advance(2000);
    again.run([&] {
        // Dispatched inside run, so that the chat opens at the friend's side.
        bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {role.id(), role.name(), 1, 1});
        advance(500);
        EXPECT_FALSE(again.screen.has("privateChat/addFriendLink"))
            << "after a new login, before the friend list was ever shown";
        again.screen.shot("private-with-a-friend-after-login");
    });
}

TEST_F(ChatWithStandIn, ThePartnersCardNamesHisGuild) {
    standin::Role& him = addRole({.name = "李逍遥"});
    // The guild is written to the record before he enters; the card must get it without his
    // sending a line.
    him.record.x_bangID = 7;
    him.record.y0_bangName = "青云门";
    addPlayer(him);
    advance(2000);
    bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {him.id(), "李逍遥", 1, 1});
    advance(300);
    EXPECT_TRUE(screen.within("privateChat").shows("帮派：青云门"));
    screen.shot("private-partner-guild");
}

class CrowdedChat : public BeforeStandIn {};

TEST_F(CrowdedChat, TheAddFriendWindowOffersTenOfThePlayersNearby) {
    // The crowd has to be set before entering the world, which is why this fixture does not enter
    // by itself.
    standIn.settings.crowd = 60;
    enterWorld();
    GameDispatcher& bus = GameDispatcher::getInstance();
    Heard requests(bus, EventName::FRIEND_ADD_FRIEND);
    bus.dispatchEvent(EventName::OPEN_ADD_FRIEND);
    screen.shot("add-friend");
    EXPECT_EQ(screen.within<AddFriendView>().findAll<CustomButton>().size(), 10U);
    EXPECT_FALSE(screen.within<AddFriendView>().shows(role.name()));
    player.tapText("加为好友");
    // The request names a player by id and name, and both must belong to the same player of the
    // scene.
    EXPECT_EQ(requests.last().name, SceneManager::getInstance().getPlayer(requests.last().id)->name());
}

} // namespace
} // namespace korivan::test
