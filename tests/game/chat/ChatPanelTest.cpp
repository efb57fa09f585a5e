/*
 * Drives the chat panel in a simulated world: records are pushed as from the server, taps and keys
 * are played, and the checks read the screen, the requests sent and the events on the bus. The
 * fixture opens the panel and empties the history before a test begins, so an expected history
 * starts with the first line the test itself hears. A line passes through a queue before it is
 * shown, so hear() pushes it and then lets time pass, while tests of pacing push straight to the
 * server and advance by hand. The order of steps therefore matters: moving an advance changes
 * which state a check sees. Focus is tested by pressing B, which opens the bag when the game has
 * the keys and otherwise leaves it shut.
 */
#include "ChatFixture.hpp"
#include "base/text.hpp"
#include "core/events.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/bag/events.hpp"
#include "game/chat/SystemMessageModel.hpp"
#include "game/chat/events.hpp"
#include "game/chat/view/ChannelTarBar.hpp"
#include "game/chat/view/ChatSystem.hpp"
#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/HornTextField.hpp"
#include "game/chat/view/IconTabBar.hpp"
#include "game/chat/view/PlayerMenu.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/friends/records.hpp"
#include "game/guild/events.hpp"
#include "game/items/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/session/MainController.hpp"
#include "game/shell/GameViewManager.hpp"
#include "game/sync/events.hpp"
#include "game/teams/events.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <string_view>

namespace korivan::test {
namespace {

using Lines = std::vector<std::string>;

class ChatPanel : public ChatFixture {
protected:
    // Looks inside the tabs alone, because labels such as 场景 stand in the list of shields as well.
    void chooseTab(const std::string& label) { player.within("chatPanel/tabs").tapText(label); }
    std::string typed() { return screen.get<TextField>("chatPanel/input")->text(); }
    // Asks the stage what lies topmost at the point and whether that belongs to the panel; false
    // means a tap there goes to whatever is behind.
    bool panelTakes(Point point) {
        return screen.get<ChatSystem>()->contains(screen.stage().targetAt(point));
    }

    /// With something open in front of the panel: the first Escape takes only that away, the next folds the
    /// panel, and neither asks to leave.
    template <typename IsInFront>
    void expectEscapeClosesTheFrontThenThePanel(IsInFront isInFront, std::string_view front) {
        // isInFront is a callable and not a value, so that it is asked again after the key. The
        // input tells the panel's state: it is present while the panel is open and gone once
        // folded. 继续游戏 is the text by which the question about leaving is known.
        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(isInFront()) << front;
        EXPECT_TRUE(screen.has("chatPanel/input")) << "the panel went with " << front;
        EXPECT_FALSE(screen.shows("继续游戏"));
        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(screen.has("chatPanel/input"));
        EXPECT_FALSE(screen.shows("继续游戏"));
    }
};

// The histories are read by position, in the order of hearing: 0 world, 1 guild, 2 scene, 3 camp,
// 4 team, 5 system, 6 horn. A line put in between shifts the indices below.
TEST_F(ChatPanel, ShowsEachChannelWithItsMarksAndKeepsItsOwnPage) {
    SCMD11010 tutor = lineOf("跟我来a001，送你[1,28013,传音符,1]", "赵灵儿");
    tutor.f_vip = 1;
    tutor.g_state = 2;
    SCMD11010 master = lineOf("<b>维护</b>见http://a.test", "天枢");
    master.g_state = 3;
    hear(lineOf("去HTTP://a.test看"));
    hear(tutor, 11030);
    hear(master, 11050);
    hear(lineOf("集合a010a011"), 11020);
    hear(lineOf("走"), 11040);
    // The record carries its own markup; the history's text shows the words alone, 去找村长.
    hear(SCMD11080{5, "去找<a href='event:4'><font color='#39FF0B'><u>村长</u></font></a>"}, 11080);
    hear(
        SCMD11060{
            .a_id = 5, .b_name = "酒剑仙", .d_horde_id = 100, .g_color = 2, .k_content = "御剑乘风来a007"},
        11060);
    screen.shot("chat-panel");

    EXPECT_EQ(history().at(0), "世界 [人]♀林月如: 去a.test看");
    EXPECT_TRUE(screen.shows("帮派 [人]♀赵灵儿[VIP] 新手辅导员 : 跟我来，送你 传音符"));
    EXPECT_EQ(history().at(2), "场景 [人]♀天枢 GM : 维护见http://a.test");
    EXPECT_EQ(history().at(5), "提示  去找村长");
    chooseTab("队伍");
    advance(10);
    // The horn reaches the team page too, though the team did not send it. There a007 leaves four
    // spaces in the text, and 传音符 stands before the words, which the banner does not have.
    EXPECT_EQ(history(), (Lines{"队伍 [人]♀林月如: 走", "传音 [新]酒剑仙: 传音符御剑乘风来    "}));

    // The banner has by now stood for 120 + 10 + 7,700 = 7,830 ms of advanced time and must still
    // be there; 300 ms later, at 8,130, it must be gone.
    advance(7700);
    EXPECT_TRUE(screen.within<HornTextField>().shows("传音 [新]酒剑仙: 御剑乘风来"));
    advance(300);
    EXPECT_FALSE(screen.has<HornTextField>());
}

TEST_F(ChatPanel, GoesThroughItsSizesAndLetsTapsOnEmptyPartsThrough) {
    hear(lineOf("你好"));
    // A point where the panel has nothing to show must not be taken by it, or the ground there
    // could not be tapped.
    EXPECT_FALSE(panelTakes({300, 300}));
    player.tap("ChatAutoButton");
    EXPECT_FALSE(screen.has<ChatTextField>());
    // Heard while the panel is hidden and no history is on the screen; the count of two below
    // proves that the line was kept.
    hear(lineOf("还在吗a014"));
    player.tap("ChatAutoButton");
    EXPECT_EQ(history().size(), 2U);
    // The second tap brings the lines back without the input: from hidden the button goes to
    // folded, not straight to open.
    EXPECT_FALSE(screen.has("chatPanel/input"));
    screen.shot("chat-small");
}

// The folded panel is two rows high: a line longer than that shows from its speaker, not its wrapped tail.
TEST_F(ChatPanel, TheFoldedPanelShowsALongLineFromItsSpeaker) {
    // The first tap hides the open panel, the second shows it folded.
    player.tap("ChatAutoButton").tap("ChatAutoButton");
    ASSERT_FALSE(screen.has("chatPanel/input"));
    std::string longLine;
    for (int i = 0; i < 200; ++i) {
        longLine += "长";
    }
    // A short line comes first, so that the long one is added to a history that already holds
    // something.
    hear(lineOf("短句"));
    hear(lineOf(longLine, "赵灵儿"));
    screen.shot("chat-small-long");
    EXPECT_TRUE(player.canReach(byLink("1,77"))) << "the speaker of the newest line";
    hear(lineOf("又一句"));
    EXPECT_TRUE(player.canReach(byLink("1,77")));
    EXPECT_TRUE(screen.within<ChatTextField>().shows("又一句"));

    // Opened, the history still rests at its bottom, and the long line scrolls whole into view.
    player.tap("ChatAutoButton");
    advance(300);
    ASSERT_TRUE(screen.has("chatPanel/input"));
    EXPECT_TRUE(screen.within<ChatTextField>().shows("又一句"));
}

// Once lines follow a long one, the folded panel shows no row of it without its start: neither its wrapped
// tail alone over a short line, nor its middle.
TEST_F(ChatPanel, TheFoldedPanelShowsNoLongLineWithoutItsStart) {
    player.tap("ChatAutoButton").tap("ChatAutoButton");
    ASSERT_FALSE(screen.has("chatPanel/input"));
    std::string longLine;
    // 166 characters and a tail of four make 170. The tail's characters occur in no other line
    // here, so finding them proves that the end of this very line is in the history.
    for (int i = 0; i < 166; ++i) {
        longLine += "长";
    }
    longLine += "酉戌亥天";
    const auto expectNoRowCutAtItsStart = [&](std::string_view when) {
        const Ref<ChatTextField> history = screen.get<ChatTextField>();
        const Rect view = history->stageBounds();
        for (const Ref<FaceTextField>& row : screen.within<ChatTextField>().findAll<FaceTextField>()) {
            const Rect box = row->stageBounds();
            // Rows that overlap the view by no more than 1 are passed over, as touching its edge
            // is not being seen. With a view from 500 down, a row from 460 to 500.5 is skipped,
            // but one from 460 to 530 counts and fails, since its top lies above 499.5.
            if (row->isShown() && box.bottom() > view.top() + 1 && box.top() < view.bottom() - 1) {
                EXPECT_GE(box.top(), view.top() - 0.5) << "a row shown without its start, " << when;
            }
        }
    };
    hear(lineOf(longLine, "赵灵儿"));
    hear(lineOf("又一句"));
    screen.shot("chat-small-after-long");
    EXPECT_TRUE(screen.within<ChatTextField>().shows("又一句"));
    // Checked after one short line and again after two, because each moves the long line further
    // up and so asks for a different part of it to be left out.
    expectNoRowCutAtItsStart("after one short line");
    hear(lineOf("第三句", "赵灵儿"));
    EXPECT_TRUE(screen.within<ChatTextField>().shows("第三句"));
    expectNoRowCutAtItsStart("after two short lines");

    // Opened, every row can be scrolled to, the long line's tail too.
    player.tap("ChatAutoButton");
    advance(300);
    ASSERT_TRUE(screen.has("chatPanel/input"));
    EXPECT_TRUE(screen.within<ChatTextField>().shows("第三句"));
    EXPECT_TRUE(screen.within<ChatTextField>().shows("酉戌亥天"));
}

// The open panel's top that cuts a wrapped line shows its rows from its start, whole: the welcome line's
// second row (…留言！) stood cut at its foot by the line under it. Each short line that follows moves the cut
// by a row and the rows' margins, so that it comes at every height within a row.
TEST_F(ChatPanel, ALineCutAtTheOpenPanelsTopShowsWholeRows) {
    ASSERT_TRUE(screen.has("chatPanel/input"));
    // Kind 8 goes to the history and nowhere else, so a single long row is added that the later
    // short lines push towards the top.
    hear(SCMD11080{8, "<font color='#FF0000'>做最好的独立开发网游，Brasko就是专为你做的！有啥不爽gm频道留言！"
                      "这一句还要再长一些，好让它占满三行才停下来。</font>"},
         11080);
    const Ref<ChatTextField> history = screen.get<ChatTextField>();
    int cut = 0;
    for (int i = 0; i < 24; ++i) {
        hear(lineOf(fmt::format("第{}句", i)));
        for (const Ref<FaceTextField>& row : screen.within<ChatTextField>().findAll<FaceTextField>()) {
            const std::optional<Rect> clip = row->scrollRect();
            // A row cut at the view's top carries a clip. Rows without one, or with a clip of no
            // height, show no partial text and have nothing to measure.
            if (!row->isShown() || !clip || clip->height <= 0) {
                continue;
            }
            ++cut;
            const std::vector<Ref<TextField>> fields = screen.within(row).findAll<TextField>();
            ASSERT_FALSE(fields.empty());
            const Ref<TextField>& text = fields.front();
            for (int at = 0; at < text->length(); ++at) {
                // The box is in the text field's own coordinates, so the field's y is added to
                // compare it with the row's clip. Characters without a box are passed over.
                const std::optional<Rect> box = text->getCharBoundaries(at);
                const double top = box ? box->y + text->y() : 0;
                // A character is cut when it begins above the clip's foot and ends below it, with
                // half a unit allowed each way. With a clip 40 high, one at 30 that is 16 high
                // fails: 30 < 39.5 and 46 > 40.5. One that begins at 40 is wholly hidden and
                // passes.
                if (box && top < clip->height - 0.5 && top + box->height > clip->height + 0.5) {
                    ADD_FAILURE() << "the view's top cuts a row of " << text->text() << " through "
                                  << text->getLineText(text->getLineIndexOfChar(at)) << " after " << i + 1
                                  << " lines";
                    break;
                }
            }
        }
        // Stops at the first bad height, so that the picture shows the state the failure speaks
        // of.
        if (HasFailure()) {
            screen.shot("chat-cut-at-the-top");
            break;
        }
    }
    // Without this the test would pass when no row was ever clipped and nothing had been measured.
    EXPECT_GT(cut, 0) << "the view's top cut no line";
    EXPECT_TRUE(history->isShown());
}

TEST_F(ChatPanel, SendsOnTheThirdConnectionUnderTheSharedCoolDown) {
    server.ignore(35010); // the solo story's standing, asked for a while after the game starts
    say("  a<b>  ");
    const SeenRequest world = server.expect(11010);
    EXPECT_EQ(world.connection(), 3);
    // The outer spaces are trimmed and the angle brackets escaped. The body is a two-byte length,
    // 0 and octal 12, which is 10, followed by the ten bytes of a&lt;b&gt;. The explicit 12 is
    // needed because the text starts with a zero byte, at which a plain literal would end.
    EXPECT_EQ(asText(world.body()), std::string_view("\0\12a&lt;b&gt;", 12));
    // Nothing but spaces is not a message; the next request the test reads is the one with the
    // entities.
    say("   ");

    // An entity that a player types is sent as typed, and the line that comes back reads as typed.
    advance(10'000);
    say("&lt;i&gt; & <i>");
    const auto entities = server.expect<CCMD11010>();
    // Each typed & becomes &amp; and each typed bracket an entity, so &lt; goes out as &amp;lt;.
    // Were the & left alone, the returned line would show < where the player had typed &lt;.
    EXPECT_EQ(entities.b_content, "&amp;lt;i&amp;gt; &amp; &lt;i&gt;");
    hear(lineOf(entities.b_content));
    EXPECT_EQ(history().back(), "世界 [人]♀林月如: &lt;i&gt; & <i>");

    // A refused line stays in the input, so the player can send it elsewhere without typing it
    // again.
    for (const auto& [tab, refusal] :
         {std::pair("帮派", "您还没加入任何帮派！"), {"队伍", "您还没加入任何队伍！"}}) {
        chooseTab(tab);
        say("在吗");
        EXPECT_TRUE(screen.shows(refusal));
        EXPECT_EQ(typed(), "在吗");
    }
    chooseTab("场景");
    // Sends the 在吗 left over from the refusals; nothing is typed for this request.
    player.tap("BtnSend");
    server.expect(11050);

    player.tap("channelButton");
    screen.shot("chat-chooser");
    player.within(screen.get<ChannelTarBar>()).tapText("阵营");
    say("再来");
    // The wait is counted from the scene's line although this one is for the camp, which is what
    // makes the cool-down shared. It reads 2 seconds now, 1 after 1,000 ms, and after another
    // 1,000 the same text goes out.
    EXPECT_TRUE(screen.shows("您发言太快了，请2秒后再发言！"));
    advance(1000);
    player.tap("BtnSend");
    EXPECT_TRUE(screen.shows("您发言太快了，请1秒后再发言！"));
    // Neither of the two refused attempts may have reached the server.
    server.expectNone();
    advance(1000);
    player.tap("BtnSend");
    // The request has the layout of CCMD11010 but goes under the camp's command number, so both
    // are named.
    EXPECT_EQ(server.expect<CCMD11010>(11020).b_content, "再来");
}

TEST_F(ChatPanel, SpamIsShownToItsSenderAloneAndNotAsAGameMaster) {
    // 3 is also the g_state that gives a heard line its GM mark. The line shown locally is built
    // from the player's own role, and this value must not bring that mark with it.
    RoleManager::getInstance().roleInfo->xiuweijingjie = 3;
    say("出售元宝");
    // No server answers here: the line in the history can come from the client alone, and it gets
    // the same time to appear as a heard one.
    advance(kShown);
    server.expectNone(11010);
    EXPECT_EQ(history(), Lines{fmt::format("世界 [人]♂{}: 出售元宝", role.n_name)});
}

TEST_F(ChatPanel, EnterOpensTheFoldedOrHiddenPanelAndTheLettersGoIntoItsInput) {
    // From the opened panel: the size button once hides it, Escape folds it to its lines.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "folded");
        // From open, the button hides the panel while Escape folds it. Both take the input away,
        // which is what the check below waits for.
        hidden ? player.tap("ChatAutoButton") : player.key(KeyCode::ESCAPE);
        advance(300);
        ASSERT_FALSE(screen.has("chatPanel/input"));
        player.key(KeyCode::ENTER);
        ASSERT_TRUE(screen.has("chatPanel/input"));
        // A letter comes as its key and its text, as from a keyboard.
        player.key('B').type("b").key('3').type("3");
        EXPECT_EQ(typed(), "b3");
        EXPECT_FALSE(screen.has("bagWindow")) << "the letter opened the bag as well";
        if (!hidden) {
            screen.shot("chat-opened-by-enter");
        }
        // Selects all and deletes, so that the next round starts from an empty input and can
        // expect the same text.
        player.key('A', {.ctrl = true}).key(KeyCode::BACKSPACE);
    }
}

TEST_F(ChatPanel, ClosingAnotherWindowLeavesTheCaretInTheInput) {
    // The bag opened before the player began to type, or came by itself while they typed.
    for (const bool openedFirst : {true, false}) {
        SCOPED_TRACE(openedFirst ? "opened first" : "came while typing");
        if (openedFirst) {
            // A bag opened first must close without taking the caret from an input that was filled
            // after it.
            bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        }
        player.fill("chatPanel/input", "a");
        if (!openedFirst) {
            bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        }
        ASSERT_TRUE(screen.has("OverBag"));
        player.tap("OverBag/closeBtn");
        ASSERT_FALSE(screen.has("OverBag"));
        // The key is pressed without its text, so nothing is typed yet; it shows who receives it.
        // The letter itself follows with type() once the bag is known to have stayed shut.
        player.key('B');
        ASSERT_FALSE(screen.has("OverBag")) << "the letter fell to the game's keys and opened the bag";
        player.type("b").key('C').type("c");
        EXPECT_EQ(typed(), "abc");
        player.key('A', {.ctrl = true}).key(KeyCode::BACKSPACE);
    }
    // A window with a close button of its own, the lantern riddle, that comes while the player types.
    player.fill("chatPanel/input", "a");
    KaiFuActivityController::getInstance().onClickCaiDengMiHandler();
    // The riddle's window needs the server's answer before it stands on the stage, so the request
    // is met and answered here.
    server.expect(30020).reply(SCMD30020{.a_result = 1, .b_dengmiId = 3, .c_remainNum = 1, .d_current = 3});
    advance(50);
    const Ref<CaiDengMiView> riddle = KaiFuActivityController::getInstance().caidengmiView();
    ASSERT_TRUE(riddle->isOnStage());
    advance(PopManage::kReachMilliseconds + 100);
    // The button is taken from the view itself, as this window brings its own and is not closed by
    // the path used for the bag.
    player.tap(riddle->closeButton());
    ASSERT_FALSE(riddle->isOnStage());
    player.key('B');
    ASSERT_FALSE(screen.has("OverBag")) << "the letter fell to the game's keys and opened the bag";
    player.type("b");
    EXPECT_EQ(typed(), "ab");
    player.key('A', {.ctrl = true}).key(KeyCode::BACKSPACE);

    // A notice that comes while the player types holds the keys while it stands in front, and gives them
    // back to the input as it is answered.
    player.fill("chatPanel/input", "a");
    Alert::show("背包已满");
    // The first B falls to the notice, the second comes after it was answered. Neither carries
    // text, so the input still holds a, and ab below comes from the one type().
    player.key('B').tapText("确定").key('B');
    ASSERT_FALSE(screen.has("OverBag")) << "the letter fell to the game's keys and opened the bag";
    player.type("b");
    EXPECT_EQ(typed(), "ab");
}

TEST_F(ChatPanel, AWindowOpenedFromTheHudBetweenTwoWordsGivesTheCaretBackAsItCloses) {
    // The bag from the raised bar, the events' window from its icon on the strip: the tap that opens the
    // window takes the keys, which the window gives back to the input as its own button closes it.
    const int now = MainController::getInstance().loginTime();
    // The activity begins 86,400 before the login time and ends as much after it, so it is running
    // and its icon can appear on the strip.
    server.push(30087, SCMD30087{.a_activityList = {{.a_type = SCMD30087Node::kKaiFu,
                                                     .b_activityState = 1,
                                                     .c_beginTime = now - 86'400,
                                                     .d_endTime = now + 86'400}}});
    player.tap("UI_people");
    advance(1100);
    ASSERT_TRUE(screen.has("eventIcon"));
    // Both windows are opened by a tap outside the input, unlike the test above, where an event
    // opened the bag and no press could move the focus.
    for (const auto& [button, window] :
         {std::pair{"__btn_2_bag", "OverBag"}, std::pair{"eventIcon", "activityView"}}) {
        SCOPED_TRACE(button);
        player.fill("chatPanel/input", "a");
        // Frames pass while the finger is down, as the game takes the keys the press left to nobody.
        player.press(button);
        advance(100);
        player.release();
        advance(400);
        ASSERT_TRUE(screen.has(window));
        player.tap(std::string(window) + "/closeBtn");
        advance(400);
        ASSERT_FALSE(screen.has(window));
        player.key('B');
        // Expects and does not assert, because the end of the round closes a bag opened by
        // mistake, and the second window still gets its own verdict.
        EXPECT_FALSE(screen.has("OverBag")) << "the letter fell to the game's keys and opened the bag";
        player.type("b");
        EXPECT_EQ(typed(), "ab");
        player.key('A', {.ctrl = true}).key(KeyCode::BACKSPACE);
        if (screen.has("OverBag")) {
            player.tap("OverBag/closeBtn");
        }
    }
    // A tap on the ground between the two gives the keys to the game.
    player.fill("chatPanel/input", "a");
    // The counterpart of the rounds above: no window stands behind this tap, so nothing gives the
    // keys back. It also proves that B does open the bag when the game has the keys.
    player.tap(Point{400, 200});
    player.key('B');
    EXPECT_TRUE(screen.has("OverBag"));
}

// The button goes round in one order, from open to hidden to folded to open, hence one tap from
// folded and two from hidden.
TEST_F(ChatPanel, ItsButtonOpensThePanelWithTheCaretInItsInput) {
    // Folded by Escape, one tap opens it; hidden by the button itself, two.
    for (const int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        taps == 1 ? player.key(KeyCode::ESCAPE) : player.tap("ChatAutoButton");
        advance(300);
        ASSERT_FALSE(screen.has("chatPanel/input"));
        for (int tap = 0; tap < taps; ++tap) {
            player.tap("ChatAutoButton");
        }
        ASSERT_TRUE(screen.has("chatPanel/input"));
        player.key('B').type("b");
        EXPECT_EQ(typed(), "b");
        EXPECT_FALSE(screen.has("OverBag")) << "the letter opened the bag as well";
        player.key(KeyCode::BACKSPACE);
    }
}

TEST_F(ChatPanel, TheCaretStaysInTheInputAsTheRoleComesIntoAnotherScene) {
    // The input is filled before the scene changes, so the check covers both the caret and the
    // half-written text.
    player.fill("chatPanel/input", "a");
    enterScene(102, {5, 22});
    player.key('B');
    ASSERT_FALSE(screen.has("OverBag")) << "the letter fell to the game's keys and opened the bag";
    player.type("b");
    EXPECT_EQ(typed(), "ab");
}

TEST_F(ChatPanel, InsertsFacesAndThreeItemsAndRecallsWhatWasSent) {
    // Opening the faces must put the list of shields away, so that the two do not stand open
    // together.
    player.tap("MaskIcon").tap("chatPanel/FaceIcon");
    EXPECT_FALSE(screen.has<IconTabBar>());
    screen.shot("chat-faces");
    player.tap("a003");
    EXPECT_FALSE(screen.has<FacePanel>());
    // Four items are offered and three are taken; the expected text below ends with the token of
    // id 3. A token is made of the event's id, typeId and name, closed by a 1.
    for (int id = 1; id <= 4; ++id) {
        bus().dispatchEvent(EventName::SEND_GOOD, {.id = id, .typeId = 9, .name = "剑"});
    }
    const std::string sent = "a003[1,9,剑,1][2,9,剑,1][3,9,剑,1]";
    player.key(KeyCode::ENTER);
    EXPECT_EQ(server.expect<CCMD11010>().b_content, sent);

    say("B");
    // Forgets what has been sent so far, so that the last expect reads the recalled line and not
    // B.
    server.clear();
    // Down with nothing recalled yet leaves the input empty. Once Up has brought B, Down finds
    // nothing newer and keeps B, where clearing the input would lose the recalled text.
    player.key(KeyCode::DOWN);
    EXPECT_EQ(typed(), "");
    player.key(KeyCode::UP).key(KeyCode::DOWN);
    EXPECT_EQ(typed(), "B");
    // Going further back from B ends at the first line, and the recalled text must go out exactly
    // as it did the first time, tokens included.
    player.key(KeyCode::UP).key(KeyCode::UP).key(KeyCode::ENTER);
    EXPECT_EQ(server.expect<CCMD11010>().b_content, sent);
}

TEST_F(ChatPanel, TheShieldListSaysWhatItIsAndEachListStandsOverItsOwnButton) {
    // y grows downwards. The list's foot may reach 4 below the button's top, and the two must
    // overlap sideways. For a button at y 560 spanning x 10 to 40, a list ending at 563 and
    // spanning 20 to 100 passes; one ending at 565 does not.
    const auto above = [&](const DisplayObject& list, std::string_view button) {
        const Rect box = list.stageBounds();
        const Rect under = screen.get(button)->stageBounds();
        return box.bottom() <= under.y + 4 && box.x < under.right() && under.x < box.right();
    };
    player.tap("channelButton");
    const auto chooser = screen.get<ChannelTarBar>();
    EXPECT_TRUE(above(*chooser, "channelButton"));
    EXPECT_FALSE(screen.within(chooser).shows("屏蔽频道"));
    player.tap("MaskIcon");
    EXPECT_FALSE(chooser->visible());
    const auto shields = screen.get<IconTabBar>();
    EXPECT_TRUE(above(*shields, "MaskIcon"));
    EXPECT_TRUE(screen.within(shields).shows("屏蔽频道"))
        << "the list of shields is not taken for a second chooser";
    // getBounds measures the content in the list's own coordinates, so toggles that stick out
    // below the list's height would raise it above the limit.
    EXPECT_LE(shields->getBounds(*shields).height, shields->height() + 1) << "the toggles keep to the list";
    screen.shot("chat-shield-list");
    player.within(shields).tapText("场景");
    EXPECT_EQ(server.expect<CCMD11120>().b_content, 2);
}

TEST_F(ChatPanel, ShieldsDropLinesAndSurviveTheCrossServerLeague) {
    player.tap("MaskIcon");
    Player toggles = player.within(screen.get<IconTabBar>());
    // The request carries the whole mask and not the change: 世界 sets 32, 阵营 adds 16 to make 48,
    // and tapping 世界 again removes its 32 and leaves 16.
    for (const auto& [label, mask] : {std::pair("世界", 32), {"阵营", 48}, {"世界", 16}}) {
        toggles.tapText(label);
        const auto request = server.expect<CCMD11120>();
        EXPECT_EQ(request.a_id, role.d_id);
        EXPECT_EQ(request.b_content, mask);
    }
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    // The state is set first and then announced, so that whoever hears the event already finds the
    // league in place.
    bus().dispatchEvent(GymkEvent::ENTER_SERGYMK, 0);
    screen.shot("chat-shields");
    // One shield is left from the taps above. The line on 11090 is dropped until 本服 is tapped, so
    // the shield set on 阵营 now stands on 本服.
    EXPECT_EQ(screen.findAll("shielded").size(), 1U);
    hear(lineOf("丢"), 11090);
    toggles.tapText("本服");
    hear(lineOf("留"), 11090);
    EXPECT_EQ(history(), Lines{"本服 [人]♀林月如: 留"});

    chooseTab("本服");
    say("嗨");
    server.expect(11090);
    // The horn has no tab to choose here and is picked from the chooser. Without the item the line
    // is refused with a notice, and the window for horns opens.
    player.tap("channelButton").within(screen.get<ChannelTarBar>()).tapText("传音");
    say("喂");
    EXPECT_TRUE(screen.shows("传音符个数不足，请购买！"));
    EXPECT_TRUE(screen.has("hornWindow"));
}

TEST_F(ChatPanel, TheBlacklistStopsChannelLinesAndBubblesButNoHorn) {
    // The blacklist is asked for once as the game starts, so it is known before the first line can
    // come.
    EXPECT_EQ(std::ranges::count(startUpRequests, 14007), 1);
    Heard bubbles(bus(), EventName::SCENE_CHAT);
    server.push(14007, SCMD14007{{{.a_id = kOther}}});
    hear(lineOf("滚"));
    hear(SCMD11060{.a_id = kOther, .k_content = "喇叭"}, 11060);
    // The one row is the horn's: it passes although its sender is on the list, while the channel
    // line from the same sender is dropped.
    EXPECT_EQ(history().size(), 1U);
    EXPECT_EQ(bubbles.count(), 0);
}

TEST_F(ChatPanel, RoutesSystemLinesByKind) {
    // A null tag means that the history gets no line, an empty one that the line comes without a
    // tag. Kind 7 is tested at the end of this test and kind 12 with the blessings.
    const struct {
        int kind;
        const char* tag;
        bool alsoElsewhere;
    } cases[] = {{1, "系统  ", true},  {2, "传闻  ", true},  {3, "传闻  ", true},  {4, nullptr, true},
                 {5, "提示  ", false}, {6, "传闻  ", false}, {8, "系统  ", false}, {9, "婚礼  ", false},
                 {10, nullptr, true},  {11, "传闻  ", true}, {13, nullptr, true},  {14, "", true}};
    Heard sealing(bus(), EventName::CHAT_TO_SEAL_CONTENT_TRANSFER);
    for (const auto& each : cases) {
        const std::string text = fmt::format("第{}类", each.kind);
        screen.get<ChatTextField>()->clearData();
        hear(SCMD11080{each.kind, text}, 11080);
        EXPECT_EQ(history(), each.tag != nullptr ? Lines{each.tag + text} : Lines{});
        // Emptied before the screen is searched, so that a text still found must stand somewhere
        // other than the history. Kind 5 is then gone, while kind 4, which gave no row at all, is
        // still there.
        screen.get<ChatTextField>()->clearData();
        EXPECT_EQ(static_cast<bool>(screen.shows(text)), each.alsoElsewhere) << text;
    }
    // Of all the kinds above, 3 alone is passed on, and with its bare text, without the tag 传闻.
    EXPECT_EQ(sealing.all, Lines{"第3类"});

    // With the legend switched off kind 7 is dropped, but the line made from 31010 still comes,
    // under the same tag 传闻. The history was left empty by the loop, so one line is expected.
    bus().dispatchEvent(EventName::SETTING_CHANGED, {.disableLegend = true});
    hear(SCMD11080{7, "小道消息"}, 11080);
    hear(SCMD31010{1}, 31010);
    EXPECT_EQ(history(), Lines{"传闻  提示：击倒火焚魔！"});
}

TEST_F(ChatPanel, TheLegendLineAndTheStripNameTheItemsThatTheHistoryLinks) {
    for (const int kind : {2, 4}) {
        screen.get<ChatTextField>()->clearData();
        hear(SCMD11080{kind, "有侠士寻得[1,28013,传音符,1]和[9,99999,无名之物,1]"}, 11080);
        // Takes the linked line out of the history, so that the names found below come from the
        // other places that show the text. Kind 2 gives a history line and kind 4 does not, hence
        // both.
        screen.get<ChatTextField>()->clearData();
        // An item with the unusual type 99999 is named too, by the name its token carries.
        EXPECT_TRUE(screen.shows("有侠士寻得传音符和无名之物")) << kind;
        EXPECT_FALSE(screen.shows("[1,28013")) << kind;
    }
    screen.shot("chat-legend-item");
}

TEST_F(ChatPanel, BlessingsComeThreeAtATime) {
    for (int i = 1; i <= 4; ++i) {
        // Pushed without hear(), whose 120 ms a line would shift the times checked below.
        server.push(11080, SCMD11080{12, fmt::format("祝福{}", i)});
    }
    // Nothing shows at 14,900 ms. At 15,100 the first three are there and the fourth still waits,
    // and it follows one interval later, by 30,100.
    advance(14'900);
    EXPECT_FALSE(screen.shows("祝福1"));
    advance(200);
    EXPECT_TRUE(screen.shows("祝福3"));
    EXPECT_FALSE(screen.shows("祝福4"));
    advance(15'000);
    EXPECT_TRUE(screen.shows("祝福4"));
}

TEST_F(ChatPanel, ShowsNoticesRefusalsAndTheFeed) {
    // The same error of type 4 is silent under 11051 and shown under 11011, so the command number
    // decides along with the type.
    server.push(11051, SCMD11011{.a_error_type = 4});
    EXPECT_FALSE(screen.shows("等级不足"));
    server.push(11011, SCMD11011{.a_error_type = 4});
    server.push(11031, SCMD11011{.a_error_type = 3});
    server.push(11081, SCMD11081{"一条提示"});
    for (const char* text : {"您的等级不足14级，无法在世界频道发言！", "您被永久禁言！", "一条提示"}) {
        EXPECT_TRUE(screen.shows(text));
    }
    // 201 messages are pushed, 0 to 200. The oldest left is 消息1, so the feed holds 200 and drops
    // from the front.
    for (int i = 0; i <= 200; ++i) {
        server.push(11004, SCMD11004{fmt::format("消息{}", i)});
    }
    EXPECT_TRUE(screen.shows("消息200"));
    const auto feed = SystemMessageModel::getInstance().messages();
    EXPECT_EQ(feed.front().content, "消息1");
    EXPECT_TRUE(feed.front().time.starts_with("10:00:"));
    server.push(11082, SCMD11082{"即将维护"});
    EXPECT_TRUE(screen.shows("即将维护"));
    player.tapText("确定");
}

TEST_F(ChatPanel, FollowsLinksAndOpensOnlyWebAddresses) {
    Heard items(bus(), EventName::VIEW_GOOD);
    Heard guilds(bus(), EventName::GUILD_JOIN_GUILD);
    Heard teams(bus(), EventName::CCMD_24002);
    // The number before the comma chooses the action and the rest is its argument: 3 opens an
    // address, 4 and 8 show an item, 5 joins a guild and 7 a team. The file: address is the one
    // that must not be opened.
    for (const char* target :
         {"3,file:///etc/passwd", "3,https://a.test/x", "4,12", "8,31", "5,40", "7,50", "9,9"}) {
        hear(SCMD11080{5, fmt::format("点这里：<a href='event:{}'>这里</a>", target)}, 11080);
        player.tapLink(target);
    }
    // Checked after all links were tapped, so that a stray opening by any of them would show up as
    // a second entry.
    EXPECT_EQ(browser.opened, Lines{"https://a.test/x"});
    EXPECT_EQ(items.all.at(0).soulID, 12);
    EXPECT_EQ(items.all.at(1).id, 31);
    EXPECT_EQ(guilds.all, std::vector{40});
    EXPECT_EQ(teams.all, std::vector{50});

    hear(lineOf("看[5,28013,传音符,1]"));
    // The link made from an item's token begins with 2 and the type, not with the token's own
    // leading 5, and it is the type that reaches the event as goodsID.
    player.tapLink("2,28013,0,1");
    EXPECT_EQ(items.last().goodsID, kHornItem);
}

TEST_F(ChatPanel, ANameOpensThePlayerMenuWhateverItHolds) {
    // Each piece could break the link that carries the name: the comma parts its fields, the quote
    // and bracket end the attribute, <u> is markup, %2C is a comma in URL encoding and & starts an
    // entity. The name must come back unchanged from all of them.
    const std::string name = "a,'><u>%2C&";
    Heard masters(bus(), EventName::MENTORING_ADD_MASTER);
    hear(lineOf("好", name));
    EXPECT_EQ(history(), Lines{"世界 [人]♀" + name + ": 好"});
    player.tapLink("1,77");
    screen.shot("chat-menu");
    player.tapText("复制名字");
    EXPECT_EQ(clipboard.text(), name);
    // The menu is opened afresh for each choice. The first sends the speaker's id; the second is
    // refused for the player's level and leaves a notice.
    player.tapLink("1,77").tapText("拜师申请").tapLink("1,77").tapText("收徒邀请");
    EXPECT_EQ(masters.all, std::vector{kOther});
    EXPECT_TRUE(screen.shows("您等级不够，不能为人师"));

    SCMD11010 own = lineOf("我");
    own.a_id = role.d_id;
    hear(own);
    // The comma after the id keeps the search from matching a longer id that begins with the same
    // digits.
    player.tapLink(fmt::format("1,{},", role.d_id));
    EXPECT_FALSE(screen.has<PlayerMenu>());
}

// Escape in front of a name's menu, within its six seconds, takes the menu away and does not ask to leave.
TEST_F(ChatPanel, EscapeTakesANamesMenuAwayWithoutAskingToLeave) {
    hear(lineOf("有没有一起做任务的？"));
    player.tapLink("1,77");
    // Half of the menu's six seconds, so that its absence below is the work of Escape and not of
    // its own end.
    advance(3000);
    ASSERT_TRUE(screen.has<PlayerMenu>());
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<PlayerMenu>());
    EXPECT_FALSE(screen.shows("继续游戏"));
    EXPECT_FALSE(screen.shows("暂时离开"));
}

TEST_F(ChatPanel, ThePlayerMenuStaysWhileTheChatScrollsOnUnderIt) {
    Heard chats(bus(), ChatEvent::CREATE_PRIVATE_CHAT);
    hear(lineOf("有没有一起做任务的？"));
    for (const bool isTouch : {false, true}) {
        player.useTouch(isTouch);
        player.tapLink("1,77");
        ASSERT_TRUE(screen.has<PlayerMenu>());
        // Strolling players go on talking while the player makes up their mind, and the mouse goes over.
        const Point from = screen.stage().pointer();
        const Point to = player.locate(byText("发送私聊"));
        // Ten steps of 120 ms in hear() and 150 here make 2,700 ms, well within the menu's six
        // seconds. The mouse covers a tenth of the way per step, so it crosses what lies between
        // as a hand would.
        for (int step = 1; step <= 10; ++step) {
            hear(lineOf(fmt::format("第{}句a004", step), "青衫客"));
            if (!isTouch) {
                player.moveTo(from + (to - from) * (step / 10.0));
            }
            advance(150);
        }
        ASSERT_TRUE(screen.has<PlayerMenu>()) << (isTouch ? "a finger" : "the mouse");
        player.tapText("发送私聊");
        // take() also empties the record, so that the second round counts its own chat and not the
        // first round's.
        EXPECT_EQ(chats.take().size(), 1U) << (isTouch ? "a finger" : "the mouse");
        EXPECT_FALSE(screen.has<PlayerMenu>());
        advance(1000);
        // Puts away the private chat that the choice opened, or it could lie over the name in the
        // next round.
        PopManage::getInstance().removeAllContainer();
        advance(600); // The private chat went by itself; the player sees it go before the next tap.
    }
}

// Left alone by a finger, which does not hover, the menu keeps its six seconds whole while the chat goes on,
// and goes at their end.
TEST_F(ChatPanel, ThePlayerMenuLeftAloneGoesAfterSixSecondsAndNotBefore) {
    hear(lineOf("有没有一起做任务的？"));
    player.useTouch(true);
    player.tapLink("1,77");
    ASSERT_TRUE(screen.has<PlayerMenu>());
    for (int step = 1; step <= 59; ++step) {
        if (step % 5 == 0) {
            // Pushed without hear(), whose own 120 ms would spoil the count of 100 ms a step. The
            // menu must last through 59 steps, 5,900 ms, and be gone at 6,100.
            server.push(11010, lineOf(fmt::format("第{}句a004", step), "青衫客"));
        }
        advance(100);
        ASSERT_TRUE(screen.has<PlayerMenu>()) << "gone after " << step * 100 << " ms";
    }
    advance(200);
    EXPECT_FALSE(screen.has<PlayerMenu>());
}

TEST_F(ChatPanel, ANameTappedAsTheLinesMoveOnUnderItIsTheOneThePlayerSaw) {
    Heard chats(bus(), ChatEvent::CREATE_PRIVATE_CHAT);
    // lineOf() gives the same id to whoever speaks, so the id is replaced here to tell the
    // speakers' menus apart.
    const auto lineFrom = [](int id, std::string name, std::string content) {
        SCMD11010 line = lineOf(std::move(content), std::move(name));
        line.a_id = id;
        return line;
    };
    // Fills the view, so that a further line pushes the rows up and does not merely take free
    // space.
    for (int filler = 0; filler < 24; ++filler) {
        hear(lineFrom(99, "路人甲", fmt::format("第{}句", filler)));
    }
    hear(lineOf("有没有一起做任务的？"));
    advance(1000);
    // The place is read once, before the rows move, and used for the rest of the test: it stands
    // for a finger already on its way.
    const Point name = player.locate(byLink("1,77,"));
    // A stroller speaks just as the finger comes down on 林月如's name: the lines move up, and his name
    // comes under the finger.
    hear(lineFrom(88, "青衫客", "路过"));
    // A condition of the test and not its result: unless the new name lies within 4 of the old
    // place, the tap would say nothing about which one is chosen.
    ASSERT_NEAR(player.locate(byLink("1,88,")).y, name.y, 4) << "his line has not come under the finger";
    // The new line has been there for just the 120 ms of hear(), so the tap still counts for the
    // name that lay there before.
    player.tap(name);
    ASSERT_TRUE(screen.has<PlayerMenu>());
    player.tapText("发送私聊");
    EXPECT_EQ(chats.last().id, kOther) << "the menu came for the line that moved in under the finger";
    advance(1000);
    PopManage::getInstance().removeAllContainer();

    // Seen a while, his line is what lies there; a line that comes while the finger is down changes nothing.
    advance(1000);
    // The name is settled as the finger goes down. The line that arrives before release moves the
    // rows again, yet the menu must be the one for 88.
    player.press(name);
    hear(lineFrom(99, "路人甲", "又路过"));
    player.release();
    ASSERT_TRUE(screen.has<PlayerMenu>()) << "the tap was lost as the lines moved under the finger";
    player.tapText("发送私聊");
    EXPECT_EQ(chats.last().id, 88);
    advance(1000);
    PopManage::getInstance().removeAllContainer();

    // A finger that drags the lines opens nothing.
    advance(1000);
    // The drag starts on the name itself, so it is the movement of 40 that keeps the menu from
    // opening.
    player.drag(name, name + Point(0, -40));
    advance(500);
    EXPECT_FALSE(screen.has<PlayerMenu>());
}

TEST_F(ChatPanel, EscapeClosesTheChannelListAndThenFoldsThePanelBeforeItAsksToLeave) {
    player.tap("chatPanel/channelButton");
    ASSERT_TRUE(screen.has<ChannelTarBar>());
    expectEscapeClosesTheFrontThenThePanel([this] { return screen.has<ChannelTarBar>(); },
                                           "the channel list");
    // The third Escape finds neither a list nor an open panel. It proves that the two before were
    // used up by those and that the question does come in the end.
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows("继续游戏")) << "with nothing left open Escape asks to leave";
}

TEST_F(ChatPanel, EscapeTakesThePlayerMenuAwayFirstAndThenFoldsThePanelBehindIt) {
    hear(lineOf("有没有一起做任务的？"));
    ASSERT_TRUE(screen.has("chatPanel/input"));
    player.tapLink("1,77");
    ASSERT_TRUE(screen.has<PlayerMenu>());
    expectEscapeClosesTheFrontThenThePanel([this] { return screen.has<PlayerMenu>(); }, "the player's menu");
}

TEST_F(ChatPanel, ALineShowsOnlyOnceItsItemsAndFacesAreDrawn) {
    // Pushed without hear(), which would pass over the first 120 ms, just when a line not yet
    // drawn might be seen.
    server.push(11010, lineOf("送你[1,28013,传音符,1]a017", "青衫客"));
    server.push(11060,
                SCMD11060{.a_id = kOther, .b_name = "青衫客", .k_content = "也送你[1,28013,传音符,1]a017"});
    bool drawn = false;
    // Sixty steps of 5 ms cover 300 ms and read all texts on the screen each time, so that a raw
    // token is caught even if it stands there briefly.
    for (int step = 0; step < 60; ++step) {
        advance(5);
        const std::string shown = text::join(screen.texts(), "|");
        ASSERT_EQ(shown.find("a017"), std::string::npos) << "after " << 5 * (step + 1) << " ms: " << shown;
        ASSERT_EQ(shown.find("[1,28013"), std::string::npos) << "after " << 5 * (step + 1) << " ms";
        drawn = drawn || screen.shows("送你 传音符");
    }
    // Keeps the test from passing when the line never appears and there was simply no token to
    // find.
    EXPECT_TRUE(drawn);
}

TEST_F(ChatPanel, TheOpenedChatGoesWithTheHudThatAHallHides) {
    ASSERT_TRUE(screen.has("chatPanel/input"));
    GameViewManager::getInstance().hideSomeLayers({LayerManager::uiLayer()});
    advanceFrames(2);
    EXPECT_FALSE(screen.has<ChatSystem>()) << "the chat stayed over the hall";
    GameViewManager::getInstance().recoverLayers();
    advanceFrames(2);
    // The panel must come back open, as it was left, and not folded or hidden.
    EXPECT_TRUE(screen.has("chatPanel/input"));
}

TEST_F(ChatPanel, HostileLinesDoNoHarmInTheHistoryTheBannerOrABubble) {
    for (const std::string& content : hostileLines()) {
        // The name is hostile as well, since it is shown beside the content and goes into a link
        // of its own.
        SCMD11010 line = lineOf(content, "<a href='event:3,http://evil.test'>");
        line.a_id = role.d_id;
        hear(line);
        hear(SCMD11060{.a_id = kOther, .b_name = line.b_name, .k_content = content}, 11060);
        EXPECT_TRUE(screen.has<NPCChat>());
        // Draws the whole screen, so that the hostile text is put through rendering and not just
        // stored.
        screen.picture();
        for (const auto& field : screen.findAll<TextField>()) {
            // A piece of some 60 KB must be cut short before it reaches a field, or a single line
            // could stall the layout.
            ASSERT_LT(field->length(), 2 * FaceTextField::kMostCharacters);
            for (int i = 0; i < field->length(); ++i) {
                const std::string url = field->getTextFormat(i).url.value_or("");
                // Looks at the link under each character. No line may produce a web link, nor one
                // to item 28013, which the hostile lines name just between brackets written as
                // entities; plain tokens for other items are not forbidden here.
                ASSERT_FALSE(url.starts_with("event:3") || url.starts_with("event:2,28013"))
                    << content.substr(0, 40);
            }
        }
    }
}

TEST_F(ChatPanel, AFloodIsPacedAndLeavesThirtyRowsThatCanBeScrolled) {
    constexpr int kFlood = 10'000;
    for (int i = 1; i <= kFlood; ++i) {
        server.push(11050, lineOf(fmt::format("第{}句", i)));
    }
    // Five rows after 520 ms: the queue lets out one line per 100 ms however many are waiting.
    advance(520);
    EXPECT_EQ(history().size(), 5U);
    // Brings the count to about 45 lines, more than the 30 rows kept, so that the objects are
    // counted with the history already full.
    advance(4000);
    const std::size_t objects = Census::liveCount();
    // A page that is not shown only stores its lines, which keeps this test quick.
    chooseTab("队伍");
    // At 100 ms a line this is time enough for the whole flood to leave the queue.
    advance(kFlood * 100);
    chooseTab("综合");
    advance(kShown);
    // Thousands of lines later the number of live objects may differ by 100 at most, so rows that
    // are dropped must really be freed.
    EXPECT_LE(Census::liveCount(), objects + 100);
    ASSERT_EQ(history().size(), 30U);
    EXPECT_TRUE(history().back().ends_with("第10000句"));

    const auto rows = screen.within<ChatTextField>().findAll<FaceTextField>();
    EXPECT_TRUE(player.canReach(rows.back()));
    EXPECT_FALSE(player.canReach(rows.front()));
    // Below the top of the view, where the first whole row of a line cut there may leave an empty strip.
    player.dragBy({400, 180}, {0, 250}).dragBy({400, 180}, {0, 250});
    // Lets the list come to rest after the drags. The oldest of the thirty rows must then be in
    // reach and the newest out of view, the reverse of the state before.
    advance(2000);
    EXPECT_TRUE(player.canReach(rows.front()));
    EXPECT_FALSE(player.canReach(rows.back()));
}

} // namespace
} // namespace korivan::test
