/*
 * Plays the wedding banquet from the client's side: booking a slot, sending invitation cards, and
 * visiting the hall with its notice, icon and gifts. The tests push server messages, tap controls
 * by name, and then check the screen, the models and the packets sent back. Within a test all
 * steps share one client, so picked slots, ticks, filled fields and listed gifts carry over from
 * one step to the next, and reordering the steps changes what is tested.
 */
#include "game/chat/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/friends/FriendController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryModel.hpp"
#include "game/marriage/events.hpp"
#include "game/marriage/records.hpp"
#include "game/marriage/view/GiveMarryView.hpp"
#include "game/pets/view/PetNotification.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan::test {
namespace {

// The scene in which the hall's icon and actions appear. Entering 101 takes them away again.
constexpr int kHall = 215;

// The state picks the text after the time: 1 is expired, 3 is booked by others, 4 is the player's
// own date and 5 is kept for the two grander kinds.
SCMD48003Node slot(int field, int state, std::string time) {
    return {.a_field = field, .b_state = state, .c_time = std::move(time)};
}

// State 1 marks a friend who is already invited. The level follows from the id, so candidate 4 is
// level 34.
SCMD48005Node candidate(int id, std::string name, int state, int online = 1) {
    return {.a_id = id, .b_name = std::move(name), .c_lev = 30 + id, .d_state = state, .e_online = online};
}

class BookingTest : public InWorld {
protected:
    // Each slot's number equals its state, so a booking that names field 5 is one for the slot
    // reserved for the grander kinds.
    void openBooking() {
        server.push(48003, SCMD48003{.a_result = 1,
                                     .b_array = {slot(1, 1, "10:00-10:30"), slot(2, 2, "11:00-11:30"),
                                                 slot(3, 3, "12:00-12:30"), slot(4, 4, "13:00-13:30"),
                                                 slot(5, 5, "14:00-14:30")}});
    }
    void book() { player.tap("orderMarryView/orderMarryButton"); }
    // Callers pass the row's text with its state suffix. The search keeps to the slot list, as the
    // same time can also stand elsewhere, such as in the confirming question.
    void pickSlot(std::string_view time) {
        player.within("orderMarryView/marrySlots").tapText(std::string(time));
    }
};

// The button's checks come in a fixed order: kind, then slot, then whether that slot is open to
// the kind, then sex. Each step supplies what the refusal before it asked for, so the next check
// is the one that speaks.
TEST_F(BookingTest, TheSlotsShowTheirStatesAndTheButtonChecksKindSlotAndSex) {
    openBooking();
    ASSERT_TRUE(screen.has("orderMarryView"));
    EXPECT_TRUE(screen.shows("14:00-14:30(豪华、梦幻专用)"));
    EXPECT_TRUE(screen.shows("13:00-13:30   我的婚期"));
    book();
    EXPECT_TRUE(screen.shows("您还没有选择婚礼规模!"));
    player.tap("orderMarryView/marryKind1");
    book();
    EXPECT_TRUE(screen.shows("您还没有选择婚期!"));
    // The reserved slot has to come last. It stays picked after the loop, and the booking further
    // down goes through with it without picking again.
    for (const std::string_view closed :
         {"10:00-10:30   已过期", "12:00-12:30   已被预约", "14:00-14:30(豪华、梦幻专用)"}) {
        // All three refusals read the same, so the one from the round before gets time to go;
        // otherwise it could pass for the new one.
        advance(4000);
        pickSlot(closed);
        book();
        EXPECT_TRUE(screen.shows("无法选择该婚期!")) << closed;
    }
    screen.shot("marriage-booking");
    // Kind 2 opens the slot that kind 1 was just refused, so the check moves on to the sex of the
    // player.
    player.tap("orderMarryView/marryKind2");
    ownRole().setSex(2);
    book();
    EXPECT_TRUE(screen.shows("婚宴需由男方预定！"));
    ownRole().setSex(1);
    book();
    EXPECT_TRUE(screen.shows("您确定要举办14:00-14:30的豪华婚礼吗？"));
    player.tapText("确定");
    const CCMD48004 booking = server.expect<CCMD48004>();
    // The packet carries the kind, 2, and the slot's number, 5, rather than its time.
    EXPECT_EQ(std::tuple(booking.a_type.value, booking.b_field.value), std::tuple(2, 5));
    // A refused booking leaves the window open for another try; an accepted one closes it.
    server.push(48004, SCMD48004{.a_result = 6});
    EXPECT_TRUE(screen.shows("元宝不足"));
    EXPECT_TRUE(screen.has("orderMarryView"));
    server.push(48004, SCMD48004{.a_result = 1});
    EXPECT_TRUE(screen.shows("预定成功"));
    EXPECT_FALSE(screen.has("orderMarryView"));
}

// Covers the replies around the booking window: a refusal that opens no window, the day's schedule
// with whole, empty and cut-off lists, and a refused cancellation.
TEST_F(BookingTest, TheScheduleListsTheDaysBanquetsAndRefusalsAreTold) {
    server.push(48003, SCMD48003{.a_result = 2});
    EXPECT_TRUE(screen.shows("您还没有结婚"));
    EXPECT_FALSE(screen.has("orderMarryView"));
    // The last number of each row is the kind of wedding: 1 reads 普通, and 9, which is none of the
    // bookable kinds used here, falls to the last name.
    server.push(48021,
                SCMD48021{.a_year = 2024,
                          .b_months = 5,
                          .c_day = 7,
                          .d_array = {{"19:00", "李逍遥", "赵灵儿", 1}, {"20:00", "景天", "唐雪见", 9}}});
    EXPECT_EQ(screen.textOf("marryOrderInfoView/marryOrderDate"), "2024年5月7日");
    EXPECT_TRUE(screen.shows("19:00   李逍遥与赵灵儿的普通婚礼。"));
    EXPECT_TRUE(screen.shows("20:00   景天与唐雪见的梦幻婚礼。")) << "any other kind reads 梦幻";
    screen.shot("marriage-schedule");
    server.push(48021, SCMD48021{.a_year = 2024, .b_months = 5, .c_day = 8});
    EXPECT_FALSE(screen.shows("李逍遥与赵灵儿")) << "each reply rebuilds the list";
    // The year takes four bytes, high byte first: 0x07E8 is 7 * 256 + 232 = 2024. Month and day
    // take one byte each, and the body stops there, before the list.
    server.pushBody(48021, Bytes{0, 0, 0x07, 0xE8, 5, 9});
    EXPECT_EQ(screen.textOf("marryOrderInfoView/marryOrderDate"), "2024年5月9日");
    EXPECT_FALSE(screen.shows("婚礼。")) << "a day whose list the body never reaches has no banquet line";
    server.push(48020, SCMD48020{.a_result = 3});
    EXPECT_TRUE(screen.shows("取消婚期失败,婚宴即将或已经开始了"));
}

class CardsTest : public InWorld {
protected:
    // The free cards are most less current, so (48, 50) leaves two. The Loading pop-up is opened
    // first so that a test can see the reply take it away. Of the four friends, 月如 is already
    // invited and 灵儿 is offline.
    void openCards(int current, int most) {
        PopUpManager::createPopUp<Loading>();
        server.push(48005, SCMD48005{.a_result = 1,
                                     .b_current = current,
                                     .c_max = most,
                                     .d_array = {candidate(1, "阿奴", 0), candidate(2, "月如", 1),
                                                 candidate(3, "灵儿", 0, 0), candidate(4, "紫萱", 0)}});
    }
    // Read from the model in list order, not from the rows on screen, so a tick hidden by a search
    // still counts. The invited friend comes first, which makes the order 月如, 阿奴, 灵儿, 紫萱.
    std::vector<bool> ticks() const {
        std::vector<bool> ticked;
        for (const CardVo& card : MarryModel::getInstance().friendList()) {
            ticked.push_back(card.selected);
        }
        return ticked;
    }
    // Goes from the name to the row that holds it and taps the tick in that row. The name has to
    // be on screen, since front() needs at least one match.
    void tick(std::string_view name) {
        player.within(screen.findByText(name).front()->parent()).tap("cardTick");
    }
};

// Follows one list from its opening to the accepted reply. 48 of 50 cards are gone, so the limit
// of two applies both to ticking all at once and to ticking one by one.
TEST_F(CardsTest, TheListPutsTheInvitedFirstAndTicksStopAtTheFreeCards) {
    openCards(48, 50);
    ASSERT_TRUE(screen.has("sendMarryView"));
    EXPECT_FALSE(PopUpManager::hasWindow<Loading>()) << "the wait pop-up went";
    EXPECT_EQ(screen.textOf("sendMarryView/cardCounter"), "已发送喜帖(48/50)");
    EXPECT_EQ(MarryModel::getInstance().friendList().front().name, "月如") << "the invited come first";
    screen.shot("marriage-cards");

    player.tap("sendMarryView/selectAllCards");
    // The invited friend is passed over and uses up no free card. The next two are ticked, the
    // offline one among them, and 紫萱 finds no card left.
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, true, false})) << "two free cards";
    // With the free cards used up, the same button clears the ticks.
    player.tap("sendMarryView/selectAllCards");
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false}));

    tick("阿奴");
    tick("灵儿");
    // The third tick exceeds the two free cards: it is refused with a message, and the first two
    // stay.
    tick("紫萱");
    EXPECT_TRUE(screen.shows("您的选择已经超过了您所能选择的剩余喜帖发送数!"));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, true, false}));
    // The search narrows the rows shown and leaves the ticks alone, which the packet below depends
    // on.
    player.fill("sendMarryView/cardSearch", "紫萱");
    player.tap("sendMarryView/searchCards");
    EXPECT_FALSE(screen.within("sendMarryView/marryCards").shows("阿奴"));
    player.fill("sendMarryView/cardSearch", "紫");
    player.tap("sendMarryView/searchCards");
    EXPECT_TRUE(screen.shows("玩家不在好友列表中或不存在")) << "whole names only";

    player.tap("sendMarryView/sendCards");
    const CCMD48006 cards = server.expect<CCMD48006>();
    ASSERT_EQ(cards.a_array.size(), 2U) << "ticks outside the search are sent too";
    EXPECT_EQ(std::tuple(cards.a_array[0].a_id.value, cards.a_array[1].a_id.value), std::tuple(1, 3));
    // Result 5 is told as a message; result 1 closes the window.
    server.push(48006, SCMD48006{.a_result = 5});
    EXPECT_TRUE(screen.shows("选择人数超过上限"));
    server.push(48006, SCMD48006{.a_result = 1});
    EXPECT_FALSE(screen.has("sendMarryView"));
}

// Runs twice, first with friends but no tick and then with an empty list, since either way there
// is nobody to send to. The first round goes on to tick one guest, which shows that it was the
// empty choice that held the packet back.
TEST_F(CardsTest, SendingWithNoGuestChosenSendsNothingAndSaysSo) {
    for (const bool emptyList : {false, true}) {
        if (emptyList) {
            // d_array is left at its default, so the reply brings no friends.
            server.push(48005, SCMD48005{.a_result = 1, .b_current = 0, .c_max = 50});
        } else {
            openCards(0, 50);
        }
        ASSERT_TRUE(screen.has("sendMarryView"));
        player.tap("sendMarryView/sendCards");
        server.expectNone(48006);
        EXPECT_TRUE(screen.shows("请选择要邀请的好友！")) << emptyList;
        EXPECT_FALSE(screen.shows("发送成功"));
        EXPECT_TRUE(screen.has("sendMarryView")) << "the window stays for a choice";
        if (!emptyList) {
            tick("紫萱");
            player.tap("sendMarryView/sendCards");
            EXPECT_EQ(server.expect<CCMD48006>().a_array.size(), 1U) << "a ticked guest goes out";
        }
    }
}

// Buys cards up to the box's limit and checks the price, the packet and the counter, then two
// refusals.
TEST_F(CardsTest, MoreCardsAreBoughtAtTenIngotsEach) {
    openCards(0, 2);
    player.tap("sendMarryView/buyMoreCards");
    // More taps than the box accepts: the number stops at 100, and 100 cards at 10 ingots each
    // make the 1000 of the question.
    for (int i = 0; i < 120; ++i) {
        player.tap("buyCardBox/moreCards");
    }
    player.tap("buyCardBox/buyCards");
    EXPECT_TRUE(screen.shows("您确定要花费1000元宝来购买100张喜帖吗？"));
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD48007>().a_num, 100);
    // b_num is the new total, the 2 cards from before plus the 100 bought. The counter shows it as
    // it comes and adds nothing.
    server.push(48007, SCMD48007{.a_result = 1, .b_num = 102});
    EXPECT_EQ(screen.textOf("sendMarryView/cardCounter"), "已发送喜帖(0/102)");
    server.push(48007, SCMD48007{.a_result = 2});
    EXPECT_TRUE(screen.shows("元宝不足"));
    server.push(48005, SCMD48005{.a_result = 4});
    EXPECT_TRUE(screen.shows("您不是新郎或新娘"));
}

TEST_F(CardsTest, AReplyThatEndsBeforeItsListKeepsTheOldListWithoutABlankRow) {
    openCards(48, 50);
    // Result 1, 49 sent, 50 allowed, and nothing of the list.
    server.pushBody(48005, Bytes{1, 0, 0, 0, 49, 0, 0, 0, 50});
    ASSERT_EQ(MarryModel::getInstance().friendList().size(), 4U);
    EXPECT_EQ(MarryModel::getInstance().friendList().front().name, "月如");
    // The numbers that did arrive take effect: the counter moves from 48 to 49 while the four
    // friends stay.
    EXPECT_EQ(screen.textOf("sendMarryView/cardCounter"), "已发送喜帖(49/50)");
}

class HallTest : public InWorld {
protected:
    // State 1 puts the wedding button up with the given seconds to count down, and state 2 ends
    // the banquet. The text carries font markup, so a test can see that the notice shows the words
    // without the tags.
    void announce(int state, int seconds = 600) {
        server.push(48014, SCMD48014{.a_state = state,
                                     .b_time = seconds,
                                     .c_str = "<font color='#FFFF00'>李逍遥</font>与赵灵儿的婚宴开始了！",
                                     .d_careerM = 1,
                                     .e_careerW = 3});
    }
    // Pushes the message for an accepted gift, which adds an entry to the hall's gift list whether
    // or not that list is open.
    void gift(int id, std::string name, std::string blessing) {
        server.push(48009, SCMD48009{.a_result = 1,
                                     .b_id = id,
                                     .c_name = std::move(name),
                                     .d_copper = 1000,
                                     .e_gold = 10,
                                     .f_content = std::move(blessing)});
    }
};

// Goes from the announcement through the notice to the entry request, and then watches the
// countdown run out. The button and the notice are separate: the announcement brings up the
// button, and a tap on it opens the notice.
TEST_F(HallTest, TheAnnouncementPutsTheButtonOnTheStripAndItsNoticeLeadsIntoTheHall) {
    announce(1, 3700);
    ASSERT_TRUE(screen.has("marryButton"));
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the hour is dropped and 01:40 is left.
    EXPECT_TRUE(screen.within("marryButton").shows("01:40")) << "no hours";
    EXPECT_FALSE(screen.has("enterMarryView"));
    player.tap("marryButton");
    ASSERT_TRUE(screen.has("enterMarryView"));
    EXPECT_TRUE(screen.within("enterMarryView").shows("李逍遥与赵灵儿的婚宴开始了！"));
    EXPECT_FALSE(screen.shows("结婚啦！结婚啦！快去祝福他们吧！"))
        << "the button's tip would stand over the notice that the tap opened, and over its enter button";
    screen.shot("marriage-banquet-notice");

    // A transformed player is asked first, and 取消 sends no request. With the transformation back
    // at 0, the same button sends it straight away.
    ownRole().setDeform(3);
    player.tap("enterMarryView/enterMarryButton");
    player.tapText("取消");
    EXPECT_EQ(server.count(12072), 0);
    ownRole().setDeform(0);
    player.tap("enterMarryView/enterMarryButton");
    server.expect(12072);
    // A refusal is told as a message; result 1 closes the notice.
    server.push(12072, SCMD12072{.a_result = 4});
    EXPECT_TRUE(screen.shows("很遗憾！您没有收到邀请，不能参加这场婚礼！"));
    server.push(12072, SCMD12072{.a_result = 1});
    EXPECT_FALSE(screen.has("enterMarryView"));

    // A second announcement while the button stands must not add another. Its 3 seconds run out
    // within the 5 that follow, and the clock rests at 00:00 with the button still there until
    // state 2 removes it.
    announce(1, 3);
    EXPECT_EQ(screen.findAll("marryButton").size(), 1U);
    advance(5000);
    EXPECT_TRUE(screen.within("marryButton").shows("00:00"));
    announce(2);
    EXPECT_FALSE(screen.has("marryButton"));
}

TEST_F(HallTest, BelowLevelElevenNoBanquetIsAnnounced) {
    role.j_level = 10;
    // The level has to reach the client before the announcement, which is judged by it.
    pushRole();
    announce(1);
    EXPECT_FALSE(screen.has("marryButton"));
}

TEST_F(HallTest, TheHallIconStandsBesideARowOfManyRequestsWhichRisesInLinesRatherThanRunningPastIt) {
    enterScene(kHall, {10, 24});
    // Twelve requests are enough to break the row into lines, which the height check below depends
    // on.
    for (int i = 0; i < 12; ++i) {
        NotificationsManager::getInstance().addPetNotify(make<PetNotification>(PetNotification::kTend));
    }
    advance(2500);
    const Rect row = screen.get("notificationRow")->stageBounds();
    const Rect icon = screen.get("marryHallIcon")->stageBounds();
    EXPECT_GE(row.top(), 0) << "every request stays on the screen";
    EXPECT_GT(row.height, 3 * icon.height) << "in lines, one above the other";
    EXPECT_FALSE(icon.intersects(row));
    // Not overlapping is not enough: the icon has to stand to the right of the row, not above it.
    EXPECT_GT(icon.x, row.right());
    EXPECT_LT(icon.right(), StageProxy::width());
    EXPECT_EQ(icon.y, StageProxy::height() - 150) << "the icon keeps its height beside the row";

    // A private chat's head comes right of the row, where the icon stood: the icon stands clear of it too.
    FriendController::getInstance().addChatHead({7, "林月如", 2, 2});
    const Rect heads = screen.get("minChatBar")->stageBounds();
    // Measured again after the chat head came, because the icon's place depends on what stands
    // beside it.
    const Rect moved = screen.get("marryHallIcon")->stageBounds();
    EXPECT_FALSE(moved.intersects(heads));
    EXPECT_FALSE(moved.intersects(row));
    EXPECT_LE(moved.right(), StageProxy::width());
    // The tap proves that the icon still answers in its new place.
    player.tap("marryHallIcon");
    EXPECT_TRUE(screen.has("actionMarryView"));
}

// As at an entry in the hall: the daily hub opens at the start of the game, before the hall's scene comes.
// The hall's icon lies behind it, as behind every window, where it stood on the hub's page.
TEST_F(HallTest, TheHallIconLiesBehindTheWindowsThatStoodOpenBeforeIt) {
    DailyTaskController::getInstance().openAtEntry(1);
    settle();
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    enterScene(kHall, {10, 24});
    const Ref<DisplayObject> icon = screen.get("marryHallIcon");
    // Without this overlap, a share of 0 would say nothing about which of the two lies in front.
    ASSERT_TRUE(icon->stageBounds().intersects(screen.get("dailyTaskWindow")->stageBounds()));
    EXPECT_EQ(screen.shownShare(icon), 0);
    DailyTaskController::getInstance().hideDailyTaskView();
    settle();
    // Once the hub is hidden, the icon shows where it stood, without entering the scene again.
    EXPECT_GT(screen.shownShare(icon), 0.5);
    player.tap("marryHallIcon");
    EXPECT_TRUE(screen.has("actionMarryView"));
}

// One long visit to the hall: tables, actions, the gift form's checks in turn, other guests'
// gifts, and then leaving and the banquet's end. The gift at the start comes before the hall is
// entered and is counted when the list first opens.
TEST_F(HallTest, TheHallHasItsIconActionsTablesAndGifts) {
    gift(5, "赵灵儿", "百年好合");
    enterScene(kHall, {10, 24});
    ASSERT_TRUE(screen.has("marryHallIcon"));
    // Three entries but two ids: 7 comes twice and fills one place, so the size is 2.
    server.push(12073, SCMD12073{{{7, 6, 12}, {8, 14, 12}, {7, 6, 12}}});
    EXPECT_EQ(SceneManager::getInstance().tableDic().size(), 2U) << "a placed id stays one table";
    server.pushBody(12073, {});
    EXPECT_FALSE(SceneManager::getInstance().tableDic().contains(0)) << "an empty body places no table";
    player.tap("marryHallIcon");
    ASSERT_TRUE(screen.has("actionMarryView"));
    screen.shot("marriage-hall-actions");
    player.tapLink("2");
    EXPECT_FALSE(screen.has("actionMarryView")) << "every link closes the actions";
    ASSERT_TRUE(screen.has("giveMarryView"));
    EXPECT_EQ(screen.get<GiveMarryView>()->entries(), 1) << "a gift given while hidden is listed";

    // The form checks in this order: an amount, then a blessing, then whether the copper is there.
    // Each step mends one of these so that the next check is reached.
    player.tap("giveMarryView/giveMarryButton");
    EXPECT_TRUE(screen.shows("亲爱的朋友，请别忘记把您的礼物送给两位新人哦!"));
    player.fill("giveMarryView/giftGold", "10");
    player.tap("giveMarryView/giveMarryButton");
    EXPECT_TRUE(screen.shows("亲爱的朋友，请您送上对两位新人的祝福吧!"));
    // Free copper is 0 and bound copper is 100000, so a gift of 50 fails unless bound copper were
    // counted.
    RoleManager::getInstance().roleInfo->setCopper(0);
    RoleManager::getInstance().roleInfo->setLockCopper(100000);
    player.fill("giveMarryView/giftCopper", "50");
    player.fill("giveMarryView/giftBlessing", "早生贵子");
    player.tap("giveMarryView/giveMarryButton");
    EXPECT_TRUE(screen.shows("铜币不足")) << "bound copper does not count";
    // An emptied copper field goes out as 0, and the 10 gold alone are enough for a gift.
    player.fill("giveMarryView/giftCopper", "");
    player.tap("giveMarryView/giveMarryButton");
    const CCMD48009 sent = server.expect<CCMD48009>();
    EXPECT_EQ(std::tuple(sent.a_copper.value, sent.b_gold.value, sent.c_content),
              std::tuple(0, 10, "早生贵子"));
    // Sending clears the form, so a second tap does not repeat the gift.
    EXPECT_EQ(screen.textOf("giveMarryView/giftGold"), "");
    // The blessings run from 6 letters to 66, so the picture shows entries of different lengths
    // together.
    for (int i = 0; i < 6; ++i) {
        gift(10 + i, "宾客" + std::to_string(i), std::string(static_cast<std::size_t>(i) * 12 + 6, 'x'));
    }
    server.push(48009, SCMD48009{.a_result = 7});
    EXPECT_TRUE(screen.shows("不能在自己的婚礼上发送贺礼"));
    settle();
    screen.shot("marriage-gifts");

    player.tap("giveMarryView/closeBtn");
    // The button comes while the player is in the hall and outlasts the change of scene below,
    // where the same tap opens the notice.
    announce(1);
    player.tap("marryButton");
    EXPECT_FALSE(screen.has("enterMarryView")) << "in the hall the wedding button does nothing";
    server.push(12074, SCMD12074{.a_result = 0});
    EXPECT_TRUE(screen.shows("系统错误"));

    // Leaving the hall takes its icon away and closes the gift window.
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.has("marryHallIcon"));
    EXPECT_FALSE(screen.has("giveMarryView"));
    player.tap("marryButton");
    EXPECT_TRUE(screen.has("enterMarryView")) << "outside the hall it does";
    // The end closes the notice and empties the gift list, which is why the window is opened once
    // more below, through its event.
    announce(2);
    EXPECT_FALSE(screen.has("giveMarryView"));
    EXPECT_FALSE(screen.has("enterMarryView"));
    bus().dispatchEvent(EventName::SHOW_UI_GIVE_MARRY);
    EXPECT_EQ(screen.get<GiveMarryView>()->entries(), 0) << "the banquet's end emptied the list";
}

} // namespace
} // namespace korivan::test
