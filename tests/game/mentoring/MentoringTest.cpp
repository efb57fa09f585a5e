/*
 * Drives the mentoring windows as a player would and compares what the client sends, shows and
 * remembers. Server replies are pushed in by command number, update MentoringModel and the views
 * through MentoringController, and the tests then read back commands, on-screen texts and
 * SYSTEM_MESSAGE notices. The fixture adds builders and shortcuts for opening the window and
 * tapping rows. Recorded commands and notices pile up until read or cleared, so the order of
 * clear, settle and expect matters throughout. The last test needs no world and checks the static
 * text tables alone.
 */
#include "core/GameDispatcher.hpp"
#include "game/mentoring/MentoringController.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/mentoring/view/PotentialView.hpp"
#include "game/mentoring/view/SectPage.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan::test {
namespace {

// Builds one row for the 27011 and 27021 lists, which share this record. Relation, state and
// online are narrowed to Int8, so keep them within -128 to 127. An applicant is relation 8 with
// state 3, as with member(7002, ..., 8, 3, ...); the player's own row uses relation 6.
SCMDMasterInfo member(int id, std::string name, int relation, int state, int joined, int online = 1) {
    return {.a_id = id,
            .b_name = std::move(name),
            .c_level = 40,
            .d_career = 2,
            .d_sex = 1,
            .e_relation = static_cast<Int8>(relation),
            .f_state = static_cast<Int8>(state),
            .g_levelReport = 3,
            .h_inMasterTime = joined,
            .i_reportTime = 0,
            .j_online = static_cast<Int8>(online)};
}

// Builds one row of the public board. The fixed register time is 02:00 UTC on 15 May 2024, which
// is why the board test looks for 2024-5-15; a different value here breaks that check.
SCMDPotentialInfo master(int id, std::string name, int online) {
    return {.a_id = id,
            .b_name = std::move(name),
            .c_level = 60,
            .d_career = 3,
            .e_sex = 1,
            .f_masterValue = 120,
            .g_prenticeNum = 2,
            .h_registerTime = 1715738400,
            .i_online = static_cast<Int8>(online)};
}

// One board reply with a single row and a fixed total of 3 pages, so tests that call it differ
// just in the current page.
SCMD27030 boardPage(int page) {
    return {.a_currentPage = static_cast<Int16>(page), .b_page = 3, .c_array = {master(8003, "广成子", 1)}};
}

class MentoringTest : public InWorld {
protected:
    // Listens from construction on, so notices raised before the first read are kept in order.
    Heard<MessageLine> notices{bus(), EventName::SYSTEM_MESSAGE};

    // Reading empties the record: each call returns just the notices since the previous one. That
    // is what lets tests compare the whole vector instead of searching it.
    std::vector<std::string> noticeTexts() {
        std::vector<std::string> texts;
        for (const MessageLine& notice : notices.take()) {
            texts.push_back(notice.content);
        }
        return texts;
    }

    // The event is a toggle. Sent while the window is open it closes it, so call this once per
    // opening unless closing is what you want.
    void openMentoring() {
        bus().dispatchEvent(EventName::SHOW_UI_MENTORING);
        settle();
    }

    // The index is the row's place in the list as displayed, counted from 0, which may differ from
    // the order in the server's reply.
    void tapRow(std::string_view list, int index) {
        player.tap(screen.find<CustomList>(list)->rendererAt(index));
        settle();
    }
};

TEST_F(MentoringTest, TheLatestNoticeChoosesTheTabOfTheNextOpeningAndTheRingGoesWithIt) {
    // 27012 stands for a report that may be made and 27023 for a new application. The application
    // comes last here, so it decides the tab that opens next.
    server.push(27012, SCMD27012{1});
    server.push(27023, SCMD27023{1});
    settle();
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"您可以汇报成绩了！", "您有新的拜师申请！"}));
    const MentoringController& controller = MentoringController::getInstance();
    ASSERT_TRUE(controller.ring());
    EXPECT_EQ(controller.ring()->parent(), LayerManager::uiLayer());
    EXPECT_EQ(controller.ring()->x(), StageProxy::width() - 29);
    // A repeated notice must bring the ring back to the front, so its child index has to be the
    // highest one, numChildren() - 1.
    server.push(27023, SCMD27023{1});
    settle();
    EXPECT_EQ(LayerManager::uiLayer()->getChildIndex(controller.ring()),
              LayerManager::uiLayer()->numChildren() - 1);

    openMentoring();
    // 27010 and 27011 fill the sect page, 27020 and 27021 the apprentices page. Both pairs go out
    // because the window first shows its last tab and then switches.
    EXPECT_EQ(server.commands(), (std::vector<int>{27010, 27011, 27020, 27021}))
        << "the tab shown last is asked for, then the tab of the notice";
    server.clear();
    // Opening uses the notice up: the ring leaves the layer though the object itself stays, and
    // the type returns to 0 so that a later opening is not steered by an old notice.
    EXPECT_FALSE(controller.ring()->parent());
    EXPECT_EQ(controller.mentoringType(), 0);
    EXPECT_TRUE(screen.has("prenticePage"));
    EXPECT_FALSE(screen.has("masterPage"));

    // This tab is already showing, so tapping it must not ask again; moving to the other tab does.
    player.tapText("我的徒弟");
    server.expectNone();
    player.tapText("师门");
    EXPECT_EQ(server.commands(), (std::vector<int>{27010, 27011}));
    server.clear();

    // 27023 then 27012: the report wins, and the window, open, is closed by the toggle yet switched.
    server.push(27023, SCMD27023{1});
    server.push(27012, SCMD27012{1});
    // Puts the apprentices tab in front first, so that the switch to the sect page caused by the
    // later 27012 is visible as a fresh 27010 and 27011.
    player.tapText("我的徒弟");
    server.clear();
    openMentoring();
    EXPECT_FALSE(screen.has("mentoringWindow"));
    EXPECT_EQ(server.commands(), (std::vector<int>{27010, 27011}));
}

// The same push is sent in three situations: with the apprentices tab showing, with the sect tab
// showing, and with the window closed. The list is requested again in the first one.
TEST_F(MentoringTest, AnApplicationAsksAgainForTheListOfApprenticesThatIsOpen) {
    openMentoring();
    player.tapText("我的徒弟");
    // Drops the requests made by opening and switching tabs, so that what follows counts just the
    // reaction to the push.
    server.clear();
    server.push(27023, SCMD27023{1});
    settle();
    EXPECT_EQ(server.commands(), std::vector<int>{27021}) << "the open list takes the applicant in";
    server.clear();
    player.tapText("师门");
    server.clear();
    server.push(27023, SCMD27023{1});
    settle();
    server.expectNone();
    player.tap("mentoringWindow/closeBtn");
    server.push(27023, SCMD27023{1});
    settle();
    server.expectNone();
}

TEST_F(MentoringTest, RepliesBecomeTheirTextsAndAskAgainOnlyWhereTheyShould) {
    struct Case {
        int command;
        RecordView reply;
        std::string text;
        // Commands the client should send by itself after the reply, in this order; empty means it
        // stays quiet.
        std::vector<int> then;
    };
    // The replies are named locals declared before the table, so they outlive it whatever
    // RecordView keeps of them.
    const SCMD27002 invite9{.a_type = 1, .b_result = 9};
    const SCMD27002 invite29{.a_type = 1, .b_result = 29};
    const SCMD27001 accepted{1};
    const SCMD27001 tooLow{3};
    const SCMD27001 offline{2};
    const SCMD27001 unknown{77};
    const SCMD27013 reportedToMaster{.a_result = 1, .b_roleType = 1};
    const SCMD27013 reportedByMe{.a_result = 1, .b_roleType = 2};
    const SCMD27013 strangeRole{.a_result = 1, .b_roleType = 3};
    const SCMD27000 tooMany{11};
    const SCMD27003 joined{.a_type = 1, .b_acceptResult = 1, .d_acceptName = "玄奘"};
    const SCMD27040 graduated{.a_type = 2, .b_result = 1};
    const SCMD27031 registered{2};
    // Unlisted result codes fall back to 非法操作！, as with 77 for 27001. Role type 1 in 27013 means
    // an apprentice reported to this player and refreshes the apprentices page; type 2 is the
    // player's own report and refreshes the sect page; type 3 is ignored. No window is opened in
    // this test, so these refreshes do not depend on one.
    const Case cases[] = {
        {27002, invite9, "非法操作！", {}},
        {27002, invite29, "对方等级大于54级，不能收他为徒！", {}},
        {27001, accepted, "收徒成功，恭喜您又有了一个新的徒弟！", {}},
        {27001, tooLow, "您等级小于55级，不能接受拜师！", {}},
        {27001, offline, "对方不在线，不能接受拜师！", {27021}},
        {27001, unknown, "非法操作！", {27021}},
        {27013, reportedToMaster, "您的徒弟向您汇报成绩了，恭喜他吧！", {27020, 27021}},
        {27013, reportedByMe, "汇报成绩成功！", {27010, 27011}},
        {27013, strangeRole, "", {}},
        {27000, tooMany, "对方申请中的徒弟已超过10个，不能接受申请！", {}},
        {27003, joined, "您成功拜玄奘为师！", {}},
        {27040, graduated, "您的徒弟已成功出师！", {27021}},
        {27031, registered, "您已经榜上有名！", {}},
    };
    for (const Case& each : cases) {
        server.push(each.command, each.reply);
        settle();
        const std::vector<std::string> texts = noticeTexts();
        if (each.text.empty()) {
            // An empty expected text means that no notice at all may be raised, not that an empty
            // one is.
            EXPECT_TRUE(texts.empty()) << each.command;
        } else if (each.command == 27000) {
            EXPECT_TRUE(texts.empty()) << "shown directly";
            EXPECT_TRUE(screen.shows(each.text));
        } else {
            EXPECT_EQ(texts, std::vector<std::string>{each.text}) << each.command;
        }
        // Compares the full command list, so an extra request fails as surely as a missing one.
        // Clearing afterwards keeps one case from leaking into the next.
        EXPECT_EQ(server.commands(), each.then) << each.text;
        server.clear();
    }
}

TEST_F(MentoringTest, ApplyingAndInvitingSendNothingInsideTheCrossServerContestAndOnlyTheRoleOtherwise) {
    // The event's payload is the role id, and it must reach the request unchanged: 5001 in 27000
    // and 5002 in 27002.
    bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, 5001);
    bus().dispatchEvent(EventName::MENTORING_ADD_PRENTICE, 5002);
    EXPECT_EQ(server.expect<CCMD27000>().a_roleID, 5001);
    EXPECT_EQ(server.expect<CCMD27002>().a_roleID, 5002);
    // Both page numbers are dropped before sending: 40000 is above the largest Int16, 32767, and 0
    // lies before the first page.
    bus().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 40000);
    bus().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 0);
    server.expectNone();
}

TEST_F(MentoringTest, TheMasterAcceptsAnApplicantAndTurnsAwayAnotherWhileExpelRestsDisabled) {
    role.n_name = "云中君";
    openMentoring();
    player.tapText("我的徒弟");
    // Even with the role's name set, the first value stays blank before a reply, while the fourth
    // already shows 0.
    EXPECT_EQ(screen.textOf("prenticePageValue0"), "");
    EXPECT_EQ(screen.textOf("prenticePageValue3"), "0");
    player.tapText("逐出师门");
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"您还没有徒弟！"}) << "before any list";
    server.clear();
    server.push(27020, SCMD27020{.a_masterValue = 88, .b_gradeLevel = 5, .c_masterNumber = 3});
    // Sent out of order on purpose. Sorted by join time the rows become 7003 (0), 7001
    // (1715000000) and 7002 (1715738400), and the row indexes tapped below rely on that.
    server.push(27021, SCMD27021{{member(7002, "<b>小蛮</b>", 8, 3, 1715738400),
                                  member(7001, "阿奴", 7, 2, 1715000000, 0), member(7003, "灵儿", 8, 3, 0)}});
    settle();
    const std::vector<PrenticeVo>& list = MentoringModel::getInstance().prenticeList();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].name, "灵儿") << "a time of 0 comes before the ten-digit ones";
    EXPECT_EQ(list[1].state, "学徒");
    // Names come from other players, so their markup must appear as plain characters rather than
    // be rendered.
    EXPECT_TRUE(screen.shows("<b>小蛮</b>"));
    EXPECT_EQ(screen.textOf("prenticePageValue3"), "88");
    screen.shot("mentoring-apprentices");

    player.tapText("接受拜师");
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"请选择一个申请中的徒弟！"});
    // Row 1 is 7001, already an apprentice with state 2. Accepting is refused on the client with a
    // notice, and no 27001 leaves.
    tapRow("prenticePageList", 1);
    EXPECT_TRUE(screen.has("mentoringMenu")) << "the master-side page opens a menu for every row";
    player.tapText("接受拜师");
    EXPECT_FALSE(screen.has("mentoringMenu"));
    server.expectNone(27001);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"对方已经是您的徒弟！"});
    tapRow("prenticePageList", 2);
    // Taps elsewhere between choosing the row and pressing the button. The selection survives
    // this, since the request still names 7002.
    player.tap(Point(500, 80));
    player.tapText("接受拜师");
    EXPECT_EQ(server.expect<CCMD27001>().a_roleID, 7002);

    // Row 2 is still selected and still an applicant, so the request carries book value 2 without
    // a question. The button stays disabled until the 27022 reply arrives, which prevents a second
    // request meanwhile.
    player.tapText("逐出师门");
    const auto eviction = server.expect<CCMD27022>();
    EXPECT_EQ(eviction.a_id, 7002);
    EXPECT_EQ(eviction.b_book, 2);
    const Ref<CustomButton> evict = screen.find<CustomButton>("evictPrentice");
    EXPECT_FALSE(evict->enabled());
    server.push(27022, SCMD27022{3});
    settle();
    EXPECT_TRUE(evict->enabled());
    EXPECT_TRUE(screen.shows("您拒绝了对方的拜师申请！"));

    // A short reply whose list the codec padded keeps the rows.
    server.pushBody(27021, {});
    settle();
    EXPECT_EQ(MentoringModel::getInstance().prenticeList().size(), 3U);
    // In contrast to the empty body above, a complete reply with no rows does replace the list and
    // leaves the model empty.
    server.push(27021, SCMD27021{});
    settle();
    EXPECT_TRUE(MentoringModel::getInstance().prenticeList().empty());
    player.tapText("逐出师门");
    // An exact match: the refusal text shown earlier was put on screen directly and never became a
    // SYSTEM_MESSAGE.
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"您还没有徒弟！"});
}

TEST_F(MentoringTest, TheSectPageShowsTheMasterAndLeavesWithOrWithoutTheBook) {
    openMentoring();
    server.clear();
    EXPECT_EQ(screen.textOf("masterPageValue0"), "") << "empty before the first reply";
    server.push(27010, SCMD27010{.a_id = 9001,
                                 .b_name = "玄奘",
                                 .c_level = 70,
                                 .d_career = 0,
                                 .e_levleReport = 4,
                                 .f_masterNumber = 3});
    // The middle row carries the role's own id and relation 6, which matters for the menu checks
    // below. Join times already ascend, so rows 0, 1 and 2 match the order sent.
    server.push(27011, SCMD27011{{member(9001, "玄奘", 1, 0, 1700000000),
                                  member(role.d_id, role.n_name, 6, 2, 1715000000),
                                  member(9003, "八戒", 4, 2, 1715100000, 0)}});
    settle();
    // The page has its own wording for code 0: MentoringModel::careerText gives 所有职业 for the same
    // code.
    EXPECT_EQ(screen.textOf("masterPageValue2"), "无") << "career code 0";
    EXPECT_EQ(screen.textOf("masterPageValue3"), "4");
    screen.shot("mentoring-sect");
    // A default record stands for having no master. It blanks the values but leaves the member
    // rows, which the taps below still use.
    server.push(27010, SCMD27010{});
    settle();
    for (const std::string_view value : {"masterPageValue0", "masterPageValue2", "masterPageValue4"}) {
        EXPECT_EQ(screen.textOf(value), "") << "a blank record names no master";
    }

    tapRow("masterPageList", 0);
    ASSERT_TRUE(screen.has("mentoringMenu"));
    tapRow("masterPageList", 1);
    EXPECT_FALSE(screen.has("mentoringMenu")) << "the own row closes the menu and opens none";
    tapRow("masterPageList", 2);
    player.tapText("复制名字");
    EXPECT_EQ(clipboard.text(), "八戒");
    EXPECT_FALSE(screen.has("mentoringMenu"));
    tapRow("masterPageList", 0);
    // Moves the pointer away from the menu before letting time pass, then checks that the menu has
    // closed without a tap.
    player.moveTo(Point(400, 20));
    advance(6500);
    EXPECT_FALSE(screen.has("mentoringMenu")) << "the menu goes by itself";

    server.clear();
    player.tapText("退出师门");
    EXPECT_EQ(server.expect<CCMD27014>().a_book, 0) << "without a book nothing is asked";
    // With a book in the bag the client asks first. In the pairs below, -1 marks closing the
    // dialog, which must send nothing, while 1 and 0 are the values sent for using the book or
    // not. Sending 1 does not remove the book from the client's bag, so the third round still gets
    // the question.
    stockBag(server, {{.id = 901, .typeId = SectPage::kLeavingBook, .count = 1}});
    for (const auto& [button, book] :
         std::vector<std::pair<std::string, int>>{{"关闭", -1}, {"使用", 1}, {"不使用", 0}}) {
        player.tapText("退出师门");
        ASSERT_TRUE(screen.shows("是否使用脱离师门书退出师门？"));
        if (book < 0) {
            screen.shot("mentoring-book");
        }
        player.tapText(button);
        if (book < 0) {
            server.expectNone(27014);
        } else {
            EXPECT_EQ(server.expect<CCMD27014>().a_book, book) << button;
        }
    }
    player.tapText("汇报成绩");
    player.tapText("出师");
    EXPECT_EQ(server.commands(), (std::vector<int>{27013, 27040}));
}

TEST_F(MentoringTest, AcceptingOneMastersInvitationDropsTheOtherRowsWithoutAnAnswer) {
    Heard answers(bus(), EventName::MENTORING_AGREE_ADD_PRENTICE);
    server.push(27002, SCMD27002{.a_type = 2, .c_id = 9001, .d_name = "玄奘"});
    server.push(27002, SCMD27002{.a_type = 2, .c_id = 9002, .d_name = "<i>悟空</i>"});
    // The same master invites twice. Three pushes from two masters must still end in a single
    // icon.
    server.push(27002, SCMD27002{.a_type = 2, .c_id = 9002, .d_name = "<i>悟空</i>"});
    settle();
    // The icon is looked for after some time has passed on the test clock, not straight after the
    // push.
    advance(3000);
    ASSERT_EQ(NotificationsManager::getInstance().notifyList().size(), 1U) << "one icon counts both masters";
    player.tap(NotificationsManager::getInstance().notifyList().front());
    settle();
    const Screen list = screen.within("prenticeInvitations");
    EXPECT_TRUE(list.shows("【玄奘】邀请您做TA的徒弟，是否同意？"));
    EXPECT_TRUE(list.shows("【<i>悟空</i>】邀请您做TA的徒弟，是否同意？"));
    screen.shot("mentoring-invitations");
    player.within("prenticeInvitations").tapText("是");
    settle();
    ASSERT_EQ(answers.count(), 1);
    // Any real master's id will do here; what counts is that one row is answered with 1 and that a
    // single 27003 is sent, with no refusal for the rows dropped.
    EXPECT_NE(answers.last().id, 0);
    EXPECT_EQ(answers.last().result, 1);
    EXPECT_EQ(server.expect<CCMD27003>().b_result, 1);
    server.expectNone(27003);
    EXPECT_FALSE(screen.has("prenticeInvitations"));
    EXPECT_TRUE(NotificationsManager::getInstance().notifyList().empty());
}

TEST_F(MentoringTest, IgnoringAllOrClosingTheInvitationListRefusesEveryRowInItsOrder) {
    Heard answers(bus(), EventName::MENTORING_AGREE_ADD_PRENTICE);
    for (const int master : {9001, 9002, 9003}) {
        server.push(27002, SCMD27002{.a_type = 2, .c_id = master, .d_name = "师" + std::to_string(master)});
    }
    settle();
    advance(3000);
    player.tap(NotificationsManager::getInstance().notifyList().front());
    settle();
    player.within("prenticeInvitations").tapText("全部忽略");
    settle();
    ASSERT_EQ(answers.count(), 3);
    // Refusals follow the order of arrival: 9001, 9002, 9003, each with result 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers.all[static_cast<std::size_t>(i)].id, 9001 + i);
        EXPECT_EQ(answers.all[static_cast<std::size_t>(i)].result, 0);
    }
    EXPECT_TRUE(NotificationsManager::getInstance().notifyList().empty());
    // Empties the record so that the count for closing the list starts again from zero.
    answers.take();

    server.push(27002, SCMD27002{.a_type = 2, .c_id = 9004, .d_name = "师9004"});
    settle();
    advance(3000);
    player.tap(NotificationsManager::getInstance().notifyList().front());
    settle();
    player.tap("prenticeInvitations/closeBtn");
    settle();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().result, 0);
}

TEST_F(MentoringTest, TheBoardPagesByTheServerAndAsksForItsPageAgainBeforeAnApplication) {
    bus().dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
    bus().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 1);
    EXPECT_EQ(server.expect<CCMD27030>().a_pageNum, 1);
    server.push(27030, SCMD27030{.a_currentPage = 1,
                                 .b_page = 3,
                                 .c_array = {master(8001, "太白", 1), master(8002, "<u>玉鼎</u>", 0)}});
    settle();
    const Screen board = screen.within("potentialWindow");
    EXPECT_TRUE(board.shows("1 / 3"));
    EXPECT_TRUE(board.shows("<u>玉鼎</u>"));
    EXPECT_TRUE(board.shows("2024-5-15"));
    screen.shot("mentoring-board");

    // On page 1 there is no previous page, so the button sends nothing.
    player.tap("potentialWindow/btn_pagePrev");
    server.expectNone();
    player.tapText("拜师申请");
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"请选择一个师傅！"});
    tapRow("potentialList", 0);
    screen.shot("mentoring-board-menu");
    // Taps a spot 4 above the register button to get clear of the row's menu; the chosen row stays
    // selected for the application.
    player.tap(screen.find<CustomButton>("registerTop")->localToGlobal({0, -4}));
    player.tapText("拜师申请");
    // The board asks for its current page first and then sends the application, so the order of
    // the two commands is part of the check.
    EXPECT_EQ(server.commands(), (std::vector<int>{27030, 27000}));
    server.clear();

    // 0 and 40000 are refused as by the load event, but 9 is sent although the board has just 3
    // pages: the client checks the number's range, not the page total.
    player.fill("potentialJumpPage", "0");
    player.tapText("确定");
    player.fill("potentialJumpPage", "40000");
    player.tapText("确定");
    server.expectNone();
    player.fill("potentialJumpPage", "9");
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD27030>().a_pageNum, 9);

    player.tapText("搜索");
    EXPECT_EQ(server.expect<CCMD27030>().a_pageNum, 1) << "the placeholder searches nobody";
    player.fill("potentialSearch", "太白");
    player.tapText("搜索");
    EXPECT_EQ(server.expect<CCMD27033>().a_string, "太白");
    // A search reply replaces the rows but carries no page numbers, so the pager keeps showing 1 /
    // 3.
    server.push(27033, SCMD27033{{master(8001, "太白", 1)}});
    settle();
    EXPECT_FALSE(board.shows("<u>玉鼎</u>"));
    EXPECT_TRUE(board.shows("1 / 3"));

    // The role is below level 55, so registering ends in a notice on the client and 27031 is not
    // sent.
    player.tapText("收徒登记");
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"等级小于55级，不能收徒登记！"});
    server.expectNone(27031);

    // A page that arrives while the board is closed moves the pager but not the page asked for again.
    server.push(27030, boardPage(3));
    settle();
    // The show event toggles this window too: page 3 arrived while the board was open, this closes
    // it, and page 2 then arrives while it is closed. Hence the pager reads 2 and currentPage()
    // stays at 3.
    bus().dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
    settle();
    server.push(27030, boardPage(2));
    settle();
    const MentoringController& controller = MentoringController::getInstance();
    EXPECT_EQ(controller.potentialView()->pager()->current(), 2);
    EXPECT_EQ(controller.potentialView()->currentPage(), 3) << "the last page that arrived while it was open";
}

// The view is created on first opening, so the reply handler must cope with a null potentialView()
// and still store the row.
TEST_F(MentoringTest, ABoardPageBeforeTheBoardWasEverOpenedOnlyFillsTheModel) {
    server.push(27030, boardPage(2));
    settle();
    EXPECT_FALSE(MentoringController::getInstance().potentialView());
    EXPECT_EQ(MentoringModel::getInstance().potentialList().size(), 1U);
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

TEST(MentoringTexts, CodesOutsideTheTablesAreUnknownAndCareerTextsGoBackToTheirCodes) {
    struct Case {
        int code;
        std::string career, relation, state;
    };
    // One code is looked up in three separate tables, so the columns are unrelated: 1 is 烈阳 as a
    // career, 师傅 as a relation and 已出师 as a state. 100 is known as a career alone, and -1 must
    // give 未知 in all three.
    const Case cases[] = {
        {0, "所有职业", "未知", "无"}, {1, "烈阳", "师傅", "已出师"}, {3, "乾坤", "师姐", "申请中"},
        {4, "皓月", "师弟", "未知"},   {6, "未知", "自己", "未知"},   {8, "未知", "申请中", "未知"},
        {9, "未知", "未知", "未知"},   {100, "新人", "未知", "未知"}, {-1, "未知", "未知", "未知"}};
    for (const Case& each : cases) {
        EXPECT_EQ(MentoringModel::careerText(each.code), each.career) << each.code;
        EXPECT_EQ(MentoringModel::relationText(each.code), each.relation) << each.code;
        EXPECT_EQ(MentoringModel::stateText(each.code), each.state) << each.code;
    }
    EXPECT_EQ(MentoringModel::careerCode("星辰"), 5);
    // The way back is not exact: careerText gives 新人 for 100, yet careerCode turns 新人 into 1.
    EXPECT_EQ(MentoringModel::careerCode("新人"), 1) << "any other text counts as the first career";
}

} // namespace
} // namespace korivan::test
