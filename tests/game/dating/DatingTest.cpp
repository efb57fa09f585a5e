/*
 * Plays the dating feature from the player's side: a test opens a window by an event, a tap or a
 * server push, then checks the texts on screen and the next request sent. The server is scripted,
 * so a reply comes where a test gives one, and expectNone() proves that a tap was held back on the
 * client. Packets are named by number: 30800 brings the candidates, 30801 refreshes them, 30803
 * invites, 30804 and 30805 carry invitation and answer, and 30806 the gift. Time moves by
 * advance() in milliseconds, while packet times are in seconds. LoveNotify and FlowerEffect are
 * singletons that hold notices and rain outside the windows, so tests ask them directly.
 */
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/chat/events.hpp"
#include "game/dating/LoveController.hpp"
#include "game/dating/events.hpp"
#include "game/dating/records.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/dating/view/LoveNotify.hpp"
#include "game/friends/records.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/map/FindVo.hpp"
#include "game/mentoring/events.hpp"
#include "game/quests/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/teams/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "platform/Random.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/Control.hpp"
#include "ui/widgets/CustomComboBox.hpp"

namespace korivan::test {
namespace {

// The tests repeat these values literally. A candidate's name link, for instance, is made of id,
// name, career and sex, so this record is tapped as "7001,聂小倩,2,2"; changing a field here means
// changing those strings too.
const SCMD30801Node kXiaoqian{.a_name = "聂小倩", .b_id = 7001, .c_career = 2, .d_sex = 2};
const SCMD30801Node kYueru{.a_name = "林月如", .b_id = 7002, .c_career = 3, .d_sex = 2};
const SCMD30801Node kLinger{.a_name = "赵灵儿", .b_id = 7003, .c_career = 1, .d_sex = 2};

// Puts a male player with 50 gold in the world before each test body. The sex decides which words
// a received verdict is shown in, and 50 covers both the refresh at 1 and the named invitation at
// 30. Tests that change the role afterwards call pushRole() so that the client works with the new
// figures.
class DatingTest : public InWorld {
protected:
    DatingTest() {
        role.i_sex = 1;
        role.z1_jin = 50;
    }

    /// The quest link asks for the candidates; the love package arrives first.
    void openCandidates(const SCMD30800& reply) {
        bus().dispatchEvent(EventName::LOVE_HAVE_DATE, std::string("have_date"));
        server.expect(30800).reply(reply);
        // The tests tap inside the window straight after this helper, so the reply has to be
        // worked through before it returns.
        settle();
    }
    /// The newest notice of that kind, which stands over the older ones.
    void tapNotice(std::string_view name) {
        const Ref<Sprite> layer = LayerManager::msgLayer();
        // Children added later have higher indexes, so the search runs from the top down and stops
        // at the first match. Without the break, older notices of the same name would be tapped as
        // well. If none matches, nothing is tapped, and the caller notices it by the missing
        // window.
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            if (const Ref<DisplayObject> icon = layer->getChildAt(i); icon->name() == name) {
                player.tap(icon);
                break;
            }
        }
        settle();
    }
};

TEST_F(DatingTest, TheQuestLinkFetchesTheLovePackageBehindItsPercentageAndThenAsksForCandidates) {
    // Holding the package keeps the loading pop-up at 0% until release(), which gives the test
    // time to ask for other windows meanwhile. No candidates may be requested before the package
    // is there.
    http.hold("assets/ui/love");
    bus().dispatchEvent(EventName::LOVE_HAVE_DATE, std::string("have_date"));
    settle();
    EXPECT_TRUE(screen.shows("仙侣情缘加载中······0%"));
    server.expectNone(30800);
    // Two more openings arrive during the same load. The favourite window is asked for second and
    // the candidates last, so after the release only the candidates appear, with a single 30800
    // request.
    bus().dispatchEvent(EventName::LOVE_OPEN_FIND_FAVOR_VIEW, std::string("find_favor"));
    bus().dispatchEvent(EventName::LOVE_HAVE_DATE, std::string("have_date"));
    http.release("assets/ui/love");
    settle();
    EXPECT_FALSE(screen.shows("仙侣情缘加载中"));
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. This countdown has room for minutes and
    // seconds only, so it reads 01:40.
    server.expect(30800).reply(SCMD30800{.a_time = 3700, .b_array = {kXiaoqian, kYueru}});
    settle();
    EXPECT_FALSE(screen.has("loveFindFavorView")) << "only the last step asked for runs";
    const Screen window = screen.within("loveHaveDateView");
    EXPECT_TRUE(window.shows("聂小倩"));
    EXPECT_TRUE(window.shows("林月如"));
    EXPECT_TRUE(window.shows("从以下两位美女中挑选一位，邀请她一同前往“天涯海角”约会，共享浪漫二人世界！"));
    EXPECT_EQ(window.textOf("countdown"), "01:40") << "the hour is dropped";
    screen.shot("dating-candidates");

    // The free refresh is bound to the countdown: a tap while it runs sends nothing, and the same
    // tap after the full 3700 seconds sends 30801 with type 2. The paid refresh, tested further
    // down, sends type 1.
    player.tap("loveHaveDateView/love_refresh_btn");
    server.expectNone(30801);
    advance(3700 * 1000);
    player.tap("loveHaveDateView/love_refresh_btn");
    EXPECT_EQ(server.expect<CCMD30801>().a_type, 2);

    // The buttons are numbered by row from 1, so date2 invites the second candidate of the reply.
    // The invitation names its target by name, not by id, and type 2 marks one made from this
    // list.
    player.tap("loveHaveDateView/date2");
    const auto invite = server.expect<CCMD30803>();
    EXPECT_EQ(invite.a_type, 2);
    EXPECT_EQ(invite.b_name, "林月如");
    invite.reply(SCMD30803{.a_result = 1});
    settle();
    EXPECT_TRUE(screen.shows("您的邀请已发出，请在此等待对方的回应！"));
    EXPECT_FALSE(screen.has("loveHaveDateView"));
}

TEST_F(DatingTest, AFailedFetchTakesThePopUpAwayAndTheNextOpeningTriesAgain) {
    http.fail("assets/ui/love");
    bus().dispatchEvent(EventName::LOVE_HAVE_DATE, std::string("have_date"));
    settle();
    EXPECT_FALSE(screen.shows("仙侣情缘加载中"));
    server.expectNone(30800);
    // The count is taken after the failure, so a rise can come only from the second opening. That
    // shows the failed load is not remembered as done and does not block later tries.
    const auto before = http.requests("assets/ui/love").size();
    bus().dispatchEvent(EventName::LOVE_HAVE_DATE, std::string("have_date"));
    settle();
    EXPECT_GT(http.requests("assets/ui/love").size(), before);
}

TEST_F(DatingTest, RefreshesTellTheirResultsAndMarkTheCandidatesSeenBefore) {
    openCandidates({.a_time = 0, .b_array = {kXiaoqian, kYueru}});
    EXPECT_FALSE(screen.within("loveHaveDateView").shows("咦！又是她"));

    // The new list puts 赵灵儿 in row one and 聂小倩 in row two. 聂小倩 was in the opening list as well, so
    // the mark appears at seen2 and not at seen1: it follows the candidate, not the row.
    server.push(30801, SCMD30801{.a_result = 1, .b_timeNext = 60, .c_array = {kLinger, kXiaoqian}});
    const Screen window = screen.within("loveHaveDateView");
    EXPECT_TRUE(window.has("seen2")) << "聂小倩 was offered before";
    EXPECT_FALSE(window.has("seen1"));
    EXPECT_TRUE(window.shows("赵灵儿"));
    EXPECT_EQ(window.textOf("countdown"), "01:00");

    const std::pair<int, const char*> kResults[] = {
        {2, "元宝不足，无法刷新！"}, {3, "数据异常！"}, {4, "还没到免费刷新时间！"}};
    // Each of these results reports a failure, yet its list is still taken over. 聂小倩 stood in the
    // second row after the successful refresh, and these pushes with 赵灵儿 alone are what remove
    // her.
    for (const auto& [result, text] : kResults) {
        server.push(30801,
                    SCMD30801{.a_result = static_cast<Int8>(result), .b_timeNext = 60, .c_array = {kLinger}});
        EXPECT_TRUE(screen.shows(text)) << result;
    }
    EXPECT_TRUE(window.shows("赵灵儿"));
    EXPECT_FALSE(window.shows("聂小倩")) << "a list of one empties the lower row";
    // The button of the emptied row can still be tapped, but there is no candidate behind it, so
    // no invitation may go out.
    player.tap("loveHaveDateView/date2");
    server.expectNone(30803);

    // An empty list with a successful result is treated differently from a short one: the failure
    // picture and its message appear and the old names stay readable. The rows no longer hold
    // candidates, so date1 must not invite the person whose name is still on show.
    server.push(30801, SCMD30801{.a_result = 1, .b_timeNext = 0, .c_array = {}});
    EXPECT_TRUE(window.has("failure"));
    EXPECT_TRUE(screen.shows("缘分可遇不可求，请等待下次刷新再来寻找您的有缘人共谱Korivan浪漫恋曲吧！"));
    EXPECT_TRUE(window.shows("赵灵儿")) << "the names stay, but the row has forgotten its candidate";
    player.tap("loveHaveDateView/date1");
    server.expectNone(30803);
    EXPECT_EQ(window.textOf("countdown"), "00:00");

    // The paid refresh asks for confirmation first and checks the gold after the answer. With 50
    // gold the request goes out; with 0 the question still appears, and choosing 是 leads to the
    // message about missing gold instead of a request.
    player.tap("loveHaveDateView/love_atonce_refresh_btn").tapText("是");
    EXPECT_EQ(server.expect<CCMD30801>().a_type, 1);
    role.z1_jin = 0;
    pushRole();
    player.tap("loveHaveDateView/love_atonce_refresh_btn");
    EXPECT_TRUE(screen.shows("是否花费1元宝进行刷新？"));
    player.tapText("是");
    EXPECT_TRUE(screen.shows("元宝不足，请及时充值！"));
    server.expectNone(30801);
}

TEST_F(DatingTest, TheNameMenuChecksTheLevelForMentoringAndIgnoresNamesWithCommas) {
    // Level 55 is too high to ask for a master but still allows taking an apprentice. The same
    // menu therefore refuses one entry and dispatches the event for the other, which carries the
    // candidate's id.
    role.j_level = 55;
    pushRole();
    // The link is split at commas. For the second candidate it reads "7009,甲,乙,1,2", which gives
    // five parts instead of four, so the name can't be told from the other fields and the menu
    // stays shut.
    openCandidates(
        {.a_time = 0, .b_array = {kXiaoqian, {.a_name = "甲,乙", .b_id = 7009, .c_career = 1, .d_sex = 2}}});
    Heard masters(bus(), EventName::MENTORING_ADD_MASTER);
    Heard apprentices(bus(), EventName::MENTORING_ADD_PRENTICE);
    player.tapLink("7001,聂小倩,2,2").tapText("拜师申请");
    EXPECT_TRUE(screen.shows("您的等级太高，不能拜人为师！"));
    player.tapLink("7001,聂小倩,2,2").tapText("收徒邀请");
    EXPECT_EQ(apprentices.last(), 7001);
    EXPECT_EQ(masters.count(), 0);
    player.tapLink("7001,聂小倩,2,2").tapText("复制名字");
    EXPECT_EQ(clipboard.text(), "聂小倩");
    player.tapLink("7009,甲,乙,1,2");
    EXPECT_FALSE(screen.has("loveMenu"));
}

TEST_F(DatingTest, TheFavouriteAndLoverWindowsInviteANamedPlayerAndToggleFromTheirButtons) {
    openCandidates({.a_time = 0, .b_array = {kXiaoqian}});
    player.tap("loveHaveDateView/love_favor_btn");
    // The three friends lie around both conditions of the lover list: 20000 intimacy and online
    // passes, 15999 is one short of the 16000 needed, and 30000 does not help a friend who is
    // offline.
    server.expect(14000).reply(
        SCMD14000{{{.a_online = 1, .b_id = 7001, .f_name = "聂小倩", .h_intimacy = 20000},
                   {.a_online = 1, .b_id = 7002, .f_name = "林月如", .h_intimacy = 15999},
                   {.a_online = 0, .b_id = 7003, .f_name = "赵灵儿", .h_intimacy = 30000}}});
    settle();
    ASSERT_TRUE(screen.has("loveFindFavorView"));
    screen.shot("dating-favourite");
    player.tap("loveHaveDateView/love_favor_btn");
    EXPECT_FALSE(screen.has("loveFindFavorView")) << "the same button hides it";
    // The friends list may be asked for again as the windows are opened anew. Those requests have
    // no part in the rest of the test.
    server.ignore(14000);

    player.tap("loveHaveDateView/love_given_lover_btn");
    // Index 0 is the heading, so the first real friend is at index 1. The choice is made on the
    // control itself, and CHANGE is dispatched by hand to tell its listeners, as a player's pick
    // would.
    const auto lovers = screen.get<CustomComboBox>("loveGivenLoverView/friends");
    ASSERT_EQ(lovers->length(), 2) << "the heading and the one online friend of 16000 intimacy";
    EXPECT_EQ(lovers->getItemAt(1)->label, "聂小倩");
    lovers->setSelectedIndex(1);
    lovers->dispatchEvent(Control::CHANGE);
    screen.shot("dating-lover");
    player.tap("loveGivenLoverView/love_confirm_btn");
    const auto lover = server.expect<CCMD30803>();
    EXPECT_EQ(lover.a_type, 3);
    EXPECT_EQ(lover.b_name, "聂小倩");
    EXPECT_FALSE(screen.has("loveGivenLoverView"));

    // A named invitation costs 30 gold, and 29 and 30 test the two sides of that limit. After the
    // refusal the window and the typed name must remain, since the second tap on the button
    // follows without filling the field again.
    role.z1_jin = 29;
    pushRole();
    player.tap("loveHaveDateView/love_favor_btn").fill("loveFindFavorView/nameInput", "韩菱纱");
    player.tap("loveFindFavorView/love_confirm_btn");
    EXPECT_TRUE(screen.shows("元宝不足，无法使用此功能！"));
    server.expectNone(30803);
    EXPECT_TRUE(screen.has("loveFindFavorView"));
    role.z1_jin = 30;
    pushRole();
    player.tap("loveFindFavorView/love_confirm_btn");
    const auto favourite = server.expect<CCMD30803>();
    // The three ways to invite share packet 30803 and differ by type: 1 for a typed name, 2 for a
    // candidate and 3 for a lover.
    EXPECT_EQ(favourite.a_type, 1);
    EXPECT_EQ(favourite.b_name, "韩菱纱") << "a name that is no friend goes as typed";
}

TEST_F(DatingTest, ADatingWindowIsDraggedNoFurtherThanItsClamps) {
    openCandidates({.a_time = 0, .b_array = {kXiaoqian}});
    const auto window = screen.get("loveHaveDateView");
    const double width = window->width();
    // Both drags go far beyond the stage, so the end position is the clamp itself. With a width of
    // 400, the left limit is (200 - 100) - 400 + 20 = -280, which puts the middle of the window at
    // -80. Upwards it stops at 0, so the top edge stays on the stage.
    player.dragBy("loveHaveDateView/background", {-2000, -2000});
    EXPECT_EQ(window->x(), (width / 2 - 100) - width + 20) << "its middle 80 pixels past the left edge";
    EXPECT_EQ(window->y(), 0);
    player.dragBy("loveHaveDateView/background", {4000, 4000});
    // To the right, 100 pixels less than half the window stay visible: with a width of 400 that is
    // a strip of 100. At the bottom, 50 pixels remain to take hold of.
    EXPECT_EQ(window->x(), StageProxy::width() - (width / 2 - 100));
    EXPECT_EQ(window->y(), StageProxy::height() - 50);
}

TEST_F(DatingTest, TheInvitedPlayerAnswersFromTheNoticeAndWalksToTheMatchmaker) {
    // An invitation of type 0 raises no notice at all. The two after it leave a single one,
    // because invitations replace each other, unlike the stored acceptances in the next test.
    server.push(30804, SCMD30804{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2, .e_type = 0});
    EXPECT_FALSE(LayerManager::msgLayer()->getChildByName("loveRelationNotice"));
    server.push(30804, SCMD30804{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2, .e_type = 2});
    server.push(30804, SCMD30804{.a_id = 7002, .b_name = "林月如", .c_career = 3, .d_sex = 2, .e_type = 3});
    EXPECT_EQ(LoveNotify::getInstance().relationCount(), 1U);
    Heard walks(bus(), EventName::FIND_ELEMENT);
    tapNotice("loveRelationNotice");
    const Screen window = screen.within("loveInvitedView");
    EXPECT_TRUE(window.shows("林月如")) << "the newest invitation";
    screen.shot("dating-invited");

    // The matchmaker link starts the walk without answering, so the invitation stays open and no
    // 30805 goes out. Closing the window does count as an answer: it sends the refusal, type 2,
    // and returns the invitation's own id and type.
    player.tapLink("matchmaker");
    ASSERT_EQ(walks.count(), 1);
    server.expectNone(30805);
    player.tap("loveInvitedView/close");
    const auto refusal = server.expect<CCMD30805>();
    EXPECT_EQ(refusal.a_type, 2);
    EXPECT_EQ(refusal.b_id, 7002);
    EXPECT_EQ(refusal.c_typeCost, 3);

    server.push(30804, SCMD30804{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2, .e_type = 1});
    tapNotice("loveRelationNotice");
    player.tap("loveInvitedView/love_i_like_btn");
    // Accepting closes the window too, and closing alone would refuse. The expectNone() after it
    // makes sure that the acceptance is not followed by a refusal.
    const auto acceptance = server.expect<CCMD30805>();
    EXPECT_EQ(acceptance.a_type, 1);
    EXPECT_EQ(acceptance.c_typeCost, 1);
    server.expectNone(30805);
    EXPECT_FALSE(screen.has("loveInvitedView"));
    // Accepting also starts the walk, to a tile near NPC 20900 in scene 214 at 18, 18. The last
    // event heard is compared, because the link tapped earlier has already caused one.
    const FindVo beside{.type = FindVo::kNearTile, .sceneId = 214, .npcId = 20900, .x = 18, .y = 18};
    EXPECT_EQ(std::get<FindVo>(walks.last()), beside);
}

TEST_F(DatingTest, TheInviterGivesTheGiftOrGivesUpFromTheAcceptanceWindow) {
    server.push(30805, SCMD30805{.a_result = 2, .b_id = 7001, .c_name = "聂小倩"});
    EXPECT_TRUE(screen.shows("今天天气不好，聂小倩不愿和您一起前去约会！"));
    // Names come from other players and go into messages that can hold markup. The tags have to
    // appear as typed characters and must not be read as formatting.
    server.push(30808, SCMD30808{.a_name = "<b>小蛮</b>"});
    EXPECT_TRUE(screen.shows("<b>小蛮</b>取消了和您的约会安排，请再次等待其他有缘人吧！"))
        << "a name is no markup";
    // Acceptances are stored, not replaced: two pushes give a count of 2, and opening one notice
    // takes it down to 1.
    server.push(30805, SCMD30805{.a_result = 1, .b_id = 7001, .c_name = "聂小倩", .d_career = 2, .e_sex = 2});
    server.push(30805, SCMD30805{.a_result = 1, .b_id = 7002, .c_name = "林月如", .d_career = 3, .e_sex = 2});
    EXPECT_EQ(LoveNotify::getInstance().sweetCount(), 2U);
    tapNotice("loveSweetNotice");
    EXPECT_EQ(LoveNotify::getInstance().sweetCount(), 1U);
    EXPECT_TRUE(screen.within("loveAcceptView").shows("林月如"));

    player.tap("loveAcceptView/love_send_btn");
    EXPECT_TRUE(screen.shows("请选择一个要赠送的礼物！"));
    server.expectNone(30806);
    // The gift can be chosen by its picture or by its link, and the later choice wins: gift1 and
    // then gift2 sends type 2. A refusal by the server leaves the window open, so the player can
    // choose again.
    player.tap("loveAcceptView/gift1").tapLink("gift2");
    screen.shot("dating-accept");
    player.tap("loveAcceptView/love_send_btn");
    auto gift = server.expect<CCMD30806>();
    EXPECT_EQ(gift.a_id, 7002);
    EXPECT_EQ(gift.b_type, 2);
    gift.reply(SCMD30806{.a_result = 4});
    settle();
    EXPECT_TRUE(screen.shows("您的元宝不足，无法赠送！"));
    EXPECT_TRUE(screen.has("loveAcceptView"));

    // Closing and giving up both ask first. 否 changes nothing and sends nothing; 是 sends 30808
    // with the partner's id and then fetches candidates anew, which brings the player back to the
    // first window.
    player.tap("loveAcceptView/close").tapText("否");
    EXPECT_TRUE(screen.has("loveAcceptView"));
    server.expectNone(30808);
    player.tap("loveAcceptView/love_give_up_btn").tapText("是");
    EXPECT_EQ(server.expect<CCMD30808>().a_id, 7002);
    server.expect(30800).reply(SCMD30800{.a_time = 0, .b_array = {kXiaoqian}});
    settle();
    EXPECT_FALSE(screen.has("loveAcceptView"));
    EXPECT_TRUE(screen.has("loveHaveDateView"));

    player.tap("loveHaveDateView/close");
    // The remaining notice opens on the acceptance that arrived last, so 林月如 is shown again, not
    // 聂小倩 from the earlier push.
    tapNotice("loveSweetNotice");
    EXPECT_TRUE(screen.within("loveAcceptView").shows("林月如")) << "the last stored answer";
    player.tapLink("gift1").tap("loveAcceptView/love_send_btn");
    server.expect<CCMD30806>().reply(SCMD30806{.a_result = 1});
    settle();
    EXPECT_TRUE(screen.shows("赠送礼物成功！"));
    EXPECT_FALSE(screen.has("loveAcceptView"));
    EXPECT_FALSE(screen.has("loveHaveDateView"));
}

TEST_F(DatingTest, ElfNoticesStandTwoAtATimeAndTheOldestGoesFirst) {
    LoveNotify& notices = LoveNotify::getInstance();
    int tapped = 0;
    // The callback is registered with a raw pointer to its owner. This reference keeps the owner
    // alive until the test ends, so the tap further down finds it.
    const auto ear = make<Object>();
    for (int i = 0; i < 3; ++i) {
        notices.addElf("精灵", {ear.get(), [&tapped] { ++tapped; }});
    }
    EXPECT_EQ(notices.elfCount(), 2U) << "a third is dropped";
    // The third notice was dropped, so the topmost child is the second one added. It must still
    // have a parent after removeElf(), which shows that the older notice was taken, and its
    // callback must still run.
    const Ref<DisplayObject> newer =
        LayerManager::msgLayer()->getChildAt(LayerManager::msgLayer()->numChildren() - 1);
    notices.removeElf();
    EXPECT_EQ(notices.elfCount(), 1U);
    ASSERT_TRUE(newer->parent());
    player.tap(newer);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(notices.elfCount(), 0U);
    // With no notice left, removal has to be harmless. Its callers need not check the count first.
    notices.removeElf();
}

TEST_F(DatingTest, TheFlowersCountDownAndRainForTheirWholeTime) {
    // A time of 0 means that there is nothing to count, so no label is made. With 5 seconds the
    // label counts down each second and is gone after the fifth.
    server.push(30807, SCMD30807{.a_time = 0});
    EXPECT_FALSE(screen.has("loveFlowerCountdown"));
    server.push(30807, SCMD30807{.a_time = 5});
    EXPECT_EQ(screen.textOf("loveFlowerCountdown"), "鲜花绽放倒计时：00:00:05");
    advance(1000);
    EXPECT_EQ(screen.textOf("loveFlowerCountdown"), "鲜花绽放倒计时：00:00:04");
    advance(4000);
    EXPECT_FALSE(screen.has("loveFlowerCountdown"));

    // Fills the tray's row of requests before the rain starts. Without an entry there, the later
    // check that the rain leaves the row alone would prove nothing.
    server.push(24007, SCMD24007{.a_id = 77, .b_name = "林月如", .c_level = 30});
    advance(3000);
    NotificationsManager& tray = NotificationsManager::getInstance();
    ASSERT_FALSE(tray.requestRow().isEmpty());
    server.push(30809, SCMD30809{.a_time = 5});
    FlowerEffect& rain = FlowerEffect::getInstance();
    // The start is waited for, not assumed at a fixed moment. From there the steps add up to 2 +
    // 100 = 102 seconds, with flowers still being made, and then 112, past the fixed 110. The 5 in
    // the packet does not shorten that.
    EXPECT_TRUE(advanceUntil([&] { return rain.spawning(); }));
    advance(2000);
    EXPECT_TRUE(screen.has("flowerEffect"));
    EXPECT_GT(rain.flowersShown(), 10U);
    EXPECT_TRUE(ActivityPanelView::getInstance().visible()) << "the rain falls over the strip, which stays";
    EXPECT_TRUE(GActivityPanelView::getInstance().visible());
    EXPECT_FALSE(tray.requestRow().isEmpty()) << "the row of requests stays as well";
    screen.shot("dating-flower-rain");
    advance(100000);
    EXPECT_TRUE(rain.spawning()) << "110 seconds whatever the reply says";
    advance(10000);
    EXPECT_FALSE(rain.spawning());
    // When spawning ends, the flowers already in the air go on falling. The effect may leave the
    // screen only after the last one is out, and these 30 seconds give them time for it.
    advance(30000);
    EXPECT_FALSE(screen.has("flowerEffect")) << "the last flower has fallen out";
    EXPECT_EQ(rain.flowersShown(), 0U);
    EXPECT_TRUE(ActivityPanelView::getInstance().visible());
}

TEST_F(DatingTest, TheQuizAsksFirstThenShowsQuestionsInADrawnOrderAndEndsWithTheScore) {
    // The first step of the quiz is the invitation to take part, so the shown question number is
    // one behind b_num: the push with 2 below is shown as "1.". This countdown has an hours field,
    // unlike that of the candidates.
    server.push(30813, SCMD30813{.a_end = 0, .b_num = 1, .c_time = 90});
    settle();
    const Screen window = screen.within("loveAnswerView");
    EXPECT_TRUE(window.shows("心有灵犀测试即将开始，您是否参与？"));
    EXPECT_EQ(window.textOf("countdown"), "00:01:30");
    screen.shot("dating-quiz-ready");
    player.tap("loveAnswerView/ready1");
    EXPECT_EQ(server.expect<CCMD30813>().a_answer, "是");
    // Each step takes one answer. Once ready1 is tapped, the other button is dead until the next
    // push, and the same holds for the answers below.
    player.tap("loveAnswerView/ready2");
    server.expectNone(30813);

    // The order of the answers is drawn when the question arrives, so the number has to be queued
    // before the push. With 0.5 the third answer, 秋, lands on the second button. The reply carries
    // the answer's text, so the shuffling does not matter to the server.
    Random::getInstance().queue({0.5});
    server.push(30813, SCMD30813{.a_end = 0,
                                 .b_num = 2,
                                 .c_time = 3725,
                                 .d_privity = 20,
                                 .f_question = "最喜欢的季节？",
                                 .g_answer1 = "春",
                                 .h_answer2 = "夏",
                                 .i_answer3 = "秋"});
    EXPECT_TRUE(window.shows("1.最喜欢的季节？"));
    EXPECT_EQ(window.textOf("countdown"), "01:02:05");
    EXPECT_EQ(window.textOf("score"), "20");
    const std::vector<std::string> order = {window.textOf("answer1"), window.textOf("answer2"),
                                            window.textOf("answer3")};
    screen.shot("dating-quiz");
    player.tap("loveAnswerView/answer2");
    EXPECT_EQ(server.expect<CCMD30813>().a_answer, "秋") << "0.5 puts the third answer second";
    player.tap("loveAnswerView/answer1");
    server.expectNone(30813);

    server.push(30813, SCMD30813{.a_end = 1, .d_privity = 80, .e_spirit = 300});
    EXPECT_TRUE(screen.shows("您与TA的默契度是80，您获得300灵力！"));
    EXPECT_FALSE(screen.has("loveAnswerView"));
}

TEST_F(DatingTest, TheEvaluationBuysMissingRosesAndSendsTheVerdict) {
    openCandidates({.a_time = 0, .b_array = {kXiaoqian}});
    // Two items of type 28018 let rose1 be ticked at once. Nothing in the bag matches rose3, so
    // tapping that one leads to the offer to buy.
    stockBag(server, {{.id = 901, .typeId = 28018, .count = 2}});
    server.push(30812, SCMD30812{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2});
    EXPECT_FALSE(screen.has("loveHaveDateView")) << "the earlier windows are disposed";
    tapNotice("loveRelationNotice");
    const Screen window = screen.within("loveEvaluateView");
    EXPECT_TRUE(window.shows("刻骨铭心，柔情似水"));
    player.tap("loveEvaluateView/love_confirm_btn");
    EXPECT_TRUE(screen.shows("请选择合适的评价再发送！"));

    Heard purchases(bus(), EventName::BUY_GOOD);
    player.tap("loveEvaluateView/rose1").tap("loveEvaluateView/rose3");
    EXPECT_TRUE(screen.shows("您确定要花费888元宝来购买玫瑰花吗？"));
    player.tapText("是");
    ASSERT_EQ(purchases.count(), 1);
    // rose3 belongs to item 28020, which is bought through the general BUY_GOOD event and its
    // packet 15020. No bag update follows here, so the purchase does not move the tick away from
    // rose1, as c_rose shows at the end.
    EXPECT_EQ(purchases.last().id, 28020);
    EXPECT_EQ(purchases.last().mallType, 1);
    server.expect(15020).reply(SCMD15020{.a_result = 0, .b_type = 28020, .c_num = 1, .d_shopID = 1});
    settle();

    player.tap("loveEvaluateView/verdict2");
    screen.shot("dating-evaluate");
    player.tap("loveEvaluateView/love_confirm_btn");
    const auto evaluation = server.expect<CCMD30810>();
    EXPECT_EQ(evaluation.a_id, 7001);
    EXPECT_EQ(evaluation.b_evaluate, 2);
    EXPECT_EQ(evaluation.c_rose, 1) << "the nine roses in the bag stay ticked";
    // Listening starts just before the reply, so the one refresh counted comes from the accepted
    // evaluation and not from the earlier purchase.
    Heard refreshes(bus(), EventName::PACK_REFRESH);
    evaluation.reply(SCMD30810{.a_result = 1});
    settle();
    EXPECT_TRUE(screen.shows("您的评价对方已接受！"));
    EXPECT_FALSE(screen.has("loveEvaluateView"));
    EXPECT_EQ(refreshes.count(), 1);
}

TEST_F(DatingTest, TheEvaluationReceivedReadsInTheWordsForTheOwnSex) {
    // The window opens by itself here, with no notice to tap first. Its words depend on the
    // verdict number and on the sex of the player reading it; the second push gives no sex for the
    // sender and still gets its proper text.
    server.push(30811,
                SCMD30811{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2, .e_evaluate = 2});
    settle();
    EXPECT_TRUE(screen.within("loveBeEvaluatedView").shows("武不惊人，相貌平平"));
    screen.shot("dating-evaluated");
    player.tap("loveBeEvaluatedView/love_ensure_btn");
    EXPECT_FALSE(screen.has("loveBeEvaluatedView"));
    server.push(30811, SCMD30811{.a_id = 7001, .b_name = "聂小倩", .e_evaluate = 3});
    settle();
    EXPECT_TRUE(screen.within("loveBeEvaluatedView").shows("胆小如鼠，望风而逃")) << "a fresh window";
}

TEST_F(DatingTest, AWindowThatClosesTheOthersTakesTheVerdictReceivedWithThem) {
    server.push(30811,
                SCMD30811{.a_id = 7001, .b_name = "聂小倩", .c_career = 2, .d_sex = 2, .e_evaluate = 1});
    settle();
    ASSERT_TRUE(screen.has("loveBeEvaluatedView"));
    // The mail window stands for any window that closes the others on opening. The verdict has to
    // be really closed by it and not just hidden, or it would return when the mail is shut.
    player.tap("UI_mailBtn");
    settle();
    ASSERT_TRUE(screen.has("mailWindow"));
    EXPECT_FALSE(screen.has("loveBeEvaluatedView"));
    player.tap("mailWindow/closeBtn");
    settle();
    EXPECT_FALSE(screen.has("loveBeEvaluatedView")) << "it does not stand again once the mail has gone";
    screen.shot("dating-evaluated-after-mail");
}

TEST_F(DatingTest, TheCharmShopOpensFromTheCandidatesShowsTheCharmAndBuysTitles) {
    openCandidates(SCMD30800{.a_time = 0, .b_array = {kXiaoqian, kYueru}});
    player.tapLink("charmShop");
    ASSERT_TRUE(screen.has("loveShopView"));
    server.expect(13026).reply(SCMD13026{.a_charm = 520});
    settle();
    EXPECT_TRUE(screen.within("loveShopView").shows("我的魅力值：520"));
    screen.shot("dating-charm-shop");
    player.tap("loveShopView/title28036/buy");
    auto buy = server.expect<CCMD15120>();
    EXPECT_EQ(buy.a_cardId, 28036);
    // Refusal and success arrive in the same packet, 15120. Result 4 reports too little charm and
    // keeps the shop open, while result 1 closes it. The success is pushed without a new purchase,
    // so the handler does not depend on a pending request.
    buy.reply(SCMD15120{.a_result = 4, .b_id = 28036});
    settle();
    EXPECT_TRUE(screen.shows("魅力值不足，无法兑换"));
    EXPECT_TRUE(screen.has("loveShopView"));
    server.push(15120, SCMD15120{.a_result = 1, .b_id = 28036});
    EXPECT_TRUE(screen.shows("兑换成功"));
    EXPECT_FALSE(screen.has("loveShopView"));

    Heard points(bus(), EventName::POINTS_UPDATED);
    // With the shop closed, the charm can still be fetched. The answer then reaches its listeners
    // as a POINTS_UPDATED event, in which type 5 stands for charm.
    LoveController::getInstance().getCharmPoint();
    server.expect(13026).reply(SCMD13026{.a_charm = 520});
    settle();
    EXPECT_EQ(points.last().type, 5);
    EXPECT_EQ(points.last().value, 520);
}

TEST_F(DatingTest, ARoseFromTheBagAsksForTheNameAndRosesReceivedOfferAKissBack) {
    const SampleItem roses{.id = 901, .typeId = 28018, .count = 2};
    stockBag(server, {roses});
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    player.tapItem(roses).tapText("使用道具");
    EXPECT_TRUE(advanceUntil([&] { return screen.has("roseGiveDialog/name"); }));
    // The field starts with a prompt text. Sending it untouched must count as an empty name, or
    // the roses would go to a player called by the prompt.
    EXPECT_EQ(screen.textOf("roseGiveDialog/name"), "他的大名/她的芳名");
    player.tap("roseGiveDialog/give");
    EXPECT_TRUE(screen.shows("请输入玩家名"));
    player.fill("roseGiveDialog/name", "聂小倩");
    screen.shot("dating-rose-give");
    player.tap("roseGiveDialog/give");
    const auto use = server.expect<CCMD15054>();
    // The request names the stack by its own id, 901, and not by the item type 28018. One rose
    // item is used even though the stack holds two.
    EXPECT_EQ(use.a_goodId, 901);
    EXPECT_EQ(use.b_goodsNum, 1);
    EXPECT_EQ(use.c_targetPlayerName, "聂小倩");
    EXPECT_FALSE(screen.has("roseGiveDialog"));

    // Type 0 brings the rain of flowers without a dialog. Type 1 carries the sender and a message
    // and opens the dialog, from which the kiss goes back to the sender's id.
    server.push(15056, SCMD15056{.a_type = 0});
    settle();
    EXPECT_FALSE(screen.has("roseReceivedDialog"));
    EXPECT_TRUE(advanceUntil([&] { return FlowerEffect::getInstance().spawning(); }));
    server.push(15056, SCMD15056{.a_type = 1,
                                 .b_id = 7001,
                                 .c_level = 40,
                                 .d_name = "聂小倩",
                                 .e_info = "送你一束玫瑰",
                                 .f_sex = 2,
                                 .g_career = 2});
    settle();
    EXPECT_TRUE(screen.within("roseReceivedDialog").shows("送你一束玫瑰"));
    screen.shot("dating-rose-received");
    player.tap("roseReceivedDialog/kissBack");
    const auto kiss = server.expect<CCMD15056>();
    EXPECT_EQ(kiss.a_type, 1);
    EXPECT_EQ(kiss.b_id, 7001);
    EXPECT_FALSE(screen.has("roseReceivedDialog"));
}

} // namespace
} // namespace korivan::test
