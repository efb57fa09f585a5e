#include "HudFixture.hpp"
#include "display/Stage.hpp"
#include "game/actors/Player.hpp"
#include "game/chat/events.hpp"
#include "game/chat/records.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "game/guild/events.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/leisure/events.hpp"
#include "game/mail/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/mentoring/events.hpp"
#include "game/quiz/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/sync/events.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/ground.hpp"
#include "harness/hudCover.hpp"
#include "harness/sceneActors.hpp"
#include "platform/Input.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr int kOtherId = 2002;

/// Each entry of the menu, in its order.
constexpr const char* kEntries[] = {"申请入队", "帮派邀请", "加入黑名单", "拜师申请", "收徒邀请",
                                    "复制名字", "发送信件", "跟随",       "邀请双修", "查看资料",
                                    "发起交易", "加为好友", "组队邀请",   "发送私聊"};

class TargetPanel : public HudFixture {
protected:
    Ref<PlayerBaseVo> addPlayer(int id, const std::string& name) {
        const auto other = make<PlayerBaseVo>();
        other->id = id;
        other->x = other->y = 12;
        other->realm = other->career = 2;
        other->setSex(PlayerBaseVo::kFemale);
        other->setName(name);
        other->setLev(42);
        other->setMaxHp(200);
        other->setHp(50);
        other->setMaxMp(100);
        other->setMp(80);
        SceneManager::getInstance().addPlayer(other);
        return other;
    }

    static void select(int id) { bus().dispatchEvent(EventName::SHOW_PLAYER_PANEL, id); }
    /// Lines of another player in the chat, each with a name that opens a menu of its own.
    void sayInChat(int lines, std::string_view words) {
        for (int line = 0; line < lines; ++line) {
            server.push(11010, SCMD11010{.a_id = 88,
                                         .b_name = "逐风",
                                         .c_career = 2,
                                         .d_horde_id = 1,
                                         .e_sex = 2,
                                         .i_content = fmt::format("{}{}", words, line)});
            advance(200);
        }
    }
    void choose(const char* label) { player.tap(screen.get<PhaseView>()->getChildAt(0)).tapText(label); }
};

TEST_F(TargetPanel, ShowsTheSelectedPlayerAndFollowsTheirHealth) {
    const auto other = addPlayer(kOtherId, "林月如");
    select(kOtherId);
    EXPECT_EQ(screen.textOf("__phaseName"), "林月如");
    EXPECT_EQ(screen.textOf("__county"), "仙");
    EXPECT_NEAR(screen.get("__phaseHP")->width(), 25, 0.01);
    other->setHp(200);
    EXPECT_NEAR(screen.get("__phaseHP")->width(), 101, 0.01);

    player.tap(screen.get<PhaseView>()->getChildAt(0));
    screen.shot("hud-target");
    advance(6100);
    EXPECT_FALSE(screen.has<CustomDownMenu>());

    select(999);
    other->setHp(0);
    EXPECT_NEAR(screen.get("__phaseHP")->width(), 101, 0.01);
    bus().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    EXPECT_FALSE(screen.has<PhaseView>());
    EXPECT_EQ(PhaseView::getInstance().playID, 0);
}

TEST_F(TargetPanel, FromLevelFortyAFighterShowsTheirSide) {
    addPlayer(kOtherId, "林月如")->setPKgroup(9);
    ownRole().setLev(39);
    select(kOtherId);
    EXPECT_EQ(screen.textOf("__phaseName"), "林月如");
    ownRole().setLev(40);
    select(kOtherId);
    EXPECT_EQ(screen.textOf("__phaseName"), "寒冰");
}

TEST_F(TargetPanel, EachEntryAsksItsFeature) {
    using namespace EventName;
    addPlayer(kOtherId, "林月如");
    EventLog log;
    log.watch(bus(), CCMD_24002, GUILD_INVITE, FRIEND_ADD_BLACK, SHOW_UI_WRITEMAIL, FLOW_TEAM_MATE,
              INVITE_CULTIVATION_PLAYER, CCMD_18000, FRIEND_ADD_FRIEND, CCMD_24006,
              ChatEvent::CREATE_PRIVATE_CHAT);
    const std::pair<const char*, std::string_view> entries[] = {
        {"申请入队", CCMD_24002.name},         {"帮派邀请", GUILD_INVITE.name},
        {"加入黑名单", FRIEND_ADD_BLACK.name}, {"发送信件", SHOW_UI_WRITEMAIL.name},
        {"跟随", FLOW_TEAM_MATE.name},         {"邀请双修", INVITE_CULTIVATION_PLAYER.name},
        {"发起交易", CCMD_18000.name},         {"加为好友", FRIEND_ADD_FRIEND.name},
        {"组队邀请", CCMD_24006.name},         {"发送私聊", ChatEvent::CREATE_PRIVATE_CHAT.name},
    };
    for (const auto& [label, event] : entries) {
        select(kOtherId);
        choose(label);
        EXPECT_EQ(log.take(), std::vector{std::string(event)}) << label;
        PopManage::getInstance().removeAllContainer();
        advance(600); // What the entry opened went by itself; the player sees it go before the next tap.
    }
    ownRole().isDart = 8;
    choose("跟随");
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(screen.shows("头上有内丹或战旗，无法跟随"));
}

TEST_F(TargetPanel, AMasterIsOfLevelFiftyFiveAndAnApprenticeBelow) {
    struct Case {
        int ownLevel;
        int otherLevel;
        const char* label;
        std::string refusal;
    };
    const Case cases[] = {
        {54, 55, "拜师申请", ""},
        {55, 55, "拜师申请", "您等级超过54级，不能拜人为师！"},
        {55, 54, "拜师申请", "对方等级未到55级，不能拜他为师！"},
        {55, 54, "收徒邀请", ""},
        {54, 55, "收徒邀请", "对方等级超过54级，不能收他为徒！"},
        {54, 54, "收徒邀请", "您等级未到55级，不能为人师，快去练级哦(*^__^*) "},
    };
    const auto other = addPlayer(kOtherId, "林月如");
    EventLog requests;
    requests.watch(bus(), EventName::MENTORING_ADD_MASTER, EventName::MENTORING_ADD_PRENTICE);
    Heard toasts(bus(), EventName::SYSTEM_MESSAGE);
    for (const Case& each : cases) {
        ownRole().setLev(each.ownLevel);
        other->setLev(each.otherLevel);
        select(kOtherId);
        choose(each.label);
        const auto heard = toasts.take();
        EXPECT_EQ(heard.empty() ? "" : heard.back().content, each.refusal);
        EXPECT_EQ(requests.take().size(), each.refusal.empty() ? 1U : 0U);
    }
}

TEST_F(TargetPanel, TheMenuActsOnTheShownPlayerUnderTheirPresentName) {
    addPlayer(kOtherId, "林月如");
    select(kOtherId);
    PhaseView::getInstance().showIDPlayer(3003);
    bus().dispatchEvent(EventName::CHANGE_NAME, {.id = kOtherId, .name = "月如"});
    Heard trades(bus(), EventName::CCMD_18000);
    choose("发起交易");
    choose("复制名字");
    EXPECT_EQ(trades.last().id, kOtherId);
    EXPECT_EQ(trades.last().name, "月如");
    EXPECT_EQ(clipboard.text(), "月如");
}

TEST_F(TargetPanel, AFingerThatSlidesOffTheMenuSendsNothingAndWalksNobody) {
    addPlayer(kOtherId, "林月如");
    const std::optional<Point> ground = openGround(screen);
    ASSERT_TRUE(ground);
    // A quick second tap on the ground is taken for the first one again.
    player.tap(*ground).tap(*ground);
    advance(3000);
    select(kOtherId);
    player.tap(screen.get<PhaseView>()->getChildAt(0));
    const std::optional<Point> open = openGround(screen);
    ASSERT_TRUE(open);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("hud-target-menu-" + std::to_string(size.width), size);
    }
    server.clear();
    Heard requests(bus(), EventName::FRIEND_ADD_FRIEND);
    // The finger leaves the menu before it lifts, which closes the menu; the release over the map that
    // follows belongs to the press on the menu.
    player.press(byText("加为好友")).moveTo(*open).release();
    advance(2000);
    EXPECT_FALSE(screen.has<CustomDownMenu>());
    EXPECT_TRUE(requests.take().empty());
    EXPECT_EQ(server.count(12001), 0) << "the role walked to the spot under the menu";
}

TEST_F(TargetPanel, AFingerThatComesDownOffTheMenuClosesItAndDoesNothingElse) {
    addPlayer(kOtherId, "林月如");
    player.useTouch();
    select(kOtherId);
    player.tap(screen.get("__listBtn"));
    const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
    // The finger rests on the menu between its entries, and then taps the map beside it.
    const Rect box = menu->stageBounds();
    player.tap(Point(box.x + 3, box.y + 3));
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    const std::optional<Point> ground = openGround(screen);
    ASSERT_TRUE(ground);
    server.clear();
    player.tap(*ground);
    advance(1000);
    EXPECT_FALSE(screen.has<CustomDownMenu>());
    EXPECT_EQ(server.count(12001), 0) << "the tap that closed the menu walked the role";
    // The next tap is the map's again.
    advance(1000);
    player.tap(*ground);
    advance(1000);
    EXPECT_GE(server.count(12001), 1);
}

// A mouse on its way to an entry slips past the menu's edge for a moment and comes back to click. The menu
// went as the pointer left it, and the click that comes at once on its place is still the player's reach
// for the entry: it walks nobody to the spot under the menu, at every size.
TEST_F(TargetPanel, AClickJustAfterTheMouseSlippedOffTheMenuWalksNobody) {
    addPlayer(kOtherId, "林月如");
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        advance(500);
        select(kOtherId);
        player.tap(screen.get("__listBtn"));
        const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
        const Rect box = menu->stageBounds();
        const Point entry = player.locate(byText("组队邀请"));
        const Point beside(box.right() + 3, player.locate(byText("加为好友")).y);
        ASSERT_TRUE(Scene::getInstance().contains(screen.stage().targetAt(beside))) << size.width;
        Heard invites(bus(), EventName::CCMD_24006);
        server.clear();
        player.moveTo(byText("加为好友")).moveTo(beside);
        advance(100);
        EXPECT_FALSE(menu->isOnStage()) << "the menu stayed after the pointer left it, at " << size.width;
        player.moveTo(entry);
        advance(100);
        player.jumpAndClick(entry);
        advance(1000);
        EXPECT_TRUE(invites.take().empty()) << size.width;
        EXPECT_EQ(server.count(12001), 0) << "the role walked to the spot under the menu, at " << size.width;
        // Once the half second is over, the ground there is the map's again.
        player.jumpAndClick(entry);
        advance(1000);
        EXPECT_GE(server.count(12001), 1) << size.width;
        server.push(12001, SCMD12001{12, 22, role.d_id});
        advance(3000);
    }
}

TEST_F(TargetPanel, EscapeTakesTheMenuAwayWithoutAskingToLeave) {
    addPlayer(kOtherId, "林月如");
    select(kOtherId);
    player.tap(screen.get("__listBtn"));
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<CustomDownMenu>());
    EXPECT_FALSE(screen.shows("继续游戏")) << "one press took the menu away and asked to leave";
    // The next press lets the chosen player go; only the one after asks to leave.
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.shows("继续游戏")) << "the press asked to leave with a player still chosen";
    EXPECT_FALSE(screen.shows("林月如")) << "the chosen player stayed in the frame";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows("继续游戏"));
}

TEST_F(TargetPanel, ABlowAtTheShownPlayerLeavesTheirMenuOpenForTheTapOnAnEntry) {
    addPlayer(kOtherId, "林月如");
    select(kOtherId);
    player.tap(screen.get("__listBtn"));
    advance(1000);
    // The role has walked up to the player it was sent at and strikes, which selects them again.
    Scene::getInstance().dispatchEvent(FightEvent::ATTACKPLAYER, {.id = kOtherId});
    advance(200);
    ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the blow closed the menu under the pointer";
    EXPECT_EQ(screen.textOf("__phaseName"), "林月如");
    server.clear();
    player.tap(byText("加为好友"));
    advance(1000);
    EXPECT_EQ(server.expect<CCMD14001>().b_id, kOtherId);
    EXPECT_EQ(server.count(12001), 0) << "the tap on the entry walked the role";

    // Auto-fight turns to another player and then loses its target, as a strolling player who steps in
    // and walks off makes it do: the menu stays, and still means the player it was opened for.
    addPlayer(3003, "赵灵儿");
    player.tap(screen.get("__listBtn"));
    advance(500);
    select(3003);
    EXPECT_EQ(screen.textOf("__phaseName"), "赵灵儿");
    advance(500);
    bus().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    advance(500);
    ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the menu went with the selection";
    Heard trades(bus(), EventName::CCMD_18000);
    player.tap(byText("发起交易"));
    EXPECT_EQ(trades.last().id, kOtherId);
    EXPECT_EQ(trades.last().name, "林月如");
    EXPECT_EQ(server.count(12001), 0) << "the tap on the entry walked the role";
}

TEST_F(TargetPanel, AMenuShownAgainWaitsForThePointerAndEveryEntryTakesAMouseOrAFinger) {
    addPlayer(kOtherId, "林月如");
    const auto arrow = [this] { return player.locate(screen.get("__listBtn")); };
    // The menu is opened and left alone while the target is lost and the player chosen again, then opened
    // once more; the pointer comes a second later. The count of the first showing must not close the second.
    // An entry with the bare map under it, wherever the frame stands beside the role's name.
    const auto entryOverTheMap = [this] {
        const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
        std::vector<Point> places;
        for (const char* label :
             {"加为好友", "发起交易", "查看资料", "跟随", "组队邀请", "发送私聊", "邀请双修"}) {
            places.push_back(player.locate(byText(label)));
        }
        menu->setVisible(false);
        std::optional<Point> over;
        for (const Point place : places) {
            if (!over && screen.stage().targetAt(place).get() == &Scene::getInstance()) {
                over = place;
            }
        }
        menu->setVisible(true);
        EXPECT_TRUE(over) << "every entry lies over something of the world";
        return over.value_or(Point());
    };
    const auto openAgain = [&] {
        select(kOtherId);
        player.tap(arrow());
        advance(3000);
        bus().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
        select(kOtherId);
        advance(2500);
        player.tap(arrow());
        advance(1000);
    };
    // A mouse goes from the arrow to the entry over a few frames and rests there before the click.
    const auto moveLikeAMouse = [&](Point to, int moves) {
        const Point from = player.locate(screen.get("__listBtn"));
        for (int move = 1; move <= moves; ++move) {
            player.moveTo(from + (to - from) * (static_cast<double>(move) / moves));
            advance(16);
        }
        advance(700);
    };
    const WindowSize sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};
    for (const WindowSize size : sizes) {
        deviceWindow.resize(size);
        advance(500);
        player.useTouch(false);
        // The pointer that came over the menu and leaves it closes it.
        openAgain();
        moveLikeAMouse(player.locate(byText("组队邀请")), 6);
        advance(7000);
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the menu went under the pointer at " << size.width;
        player.moveTo(arrow());
        EXPECT_FALSE(screen.has<CustomDownMenu>()) << size.width;
        // Left alone, the menu goes after its six seconds. A click that was on its way to an entry as the
        // menu went, the pointer jumping there as a mouse driven by a script does, reaches nobody; a tap a
        // moment later where an entry stood is the map's.
        openAgain();
        const Point spot = entryOverTheMap();
        advance(5050);
        EXPECT_FALSE(screen.has<CustomDownMenu>()) << size.width;
        server.clear();
        player.jumpAndClick(spot);
        advance(1000);
        EXPECT_EQ(server.count(12001), 0)
            << "the role walked under the menu that had just gone, at " << size.width;
        EXPECT_EQ(server.count(14001), 0) << size.width;
        player.tap(spot);
        advance(1000);
        EXPECT_GE(server.count(12001), 1)
            << "a tap on the map where the menu was walks the role, at " << size.width;
        // A hand is slower than a script: the click comes nearly half a second after the menu went, and still
        // reaches nobody.
        openAgain();
        advance(4900);
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << size.width;
        advance(500);
        ASSERT_FALSE(screen.has<CustomDownMenu>()) << size.width;
        server.clear();
        player.jumpAndClick(spot);
        advance(1000);
        EXPECT_EQ(server.count(12001), 0)
            << "the role walked under the menu that had gone 0.4 s before, at " << size.width;
    }
    for (const WindowSize size : sizes) {
        deviceWindow.resize(size);
        advance(500);
        for (const bool isTouch : {false, true}) {
            for (const char* entry : kEntries) {
                const std::string where =
                    fmt::format("{} at {} by {}", entry, size.width, isTouch ? "a finger" : "the mouse");
                player.useTouch(isTouch);
                openAgain();
                ASSERT_TRUE(screen.has<CustomDownMenu>()) << where << ": the menu went within a second";
                const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
                const Point at = player.locate(byText(entry));
                Heard chosen(*menu, CustomDownMenu::DOWN_MENU_CHANGE);
                server.clear();
                if (isTouch) {
                    player.tap(at);
                } else if (entry == std::string_view("加为好友") || entry == std::string_view("发送私聊")) {
                    player.jumpAndClick(at);
                } else {
                    moveLikeAMouse(at, 6);
                    player.press(at);
                    advance(90);
                    player.release();
                }
                EXPECT_EQ(chosen.take().size(), 1U) << where;
                EXPECT_FALSE(screen.has<CustomDownMenu>()) << where;
                EXPECT_EQ(server.count(12001), 0) << where << ": the role walked to the spot under the entry";
                if (entry == std::string_view("加为好友")) {
                    const auto request = server.expect<CCMD14001>();
                    EXPECT_EQ(request.a_type, CCMD14001::kFromName) << where;
                    EXPECT_EQ(request.b_id, kOtherId) << where;
                    EXPECT_EQ(request.c_name, "林月如") << where;
                }
                advance(1000);
                PopManage::getInstance().removeAllContainer();
                bus().dispatchEvent(EventName::STOP_FLOW_MATE);
            }
        }
    }
}

TEST_F(TargetPanel, EveryEntryTakesATapOnAnyPartOfItsButtonAtEverySize) {
    addPlayer(kOtherId, "林月如");
    // The chat's lines, a name in each that opens a menu of its own, lie under the lower entries.
    sayInChat(6, "点我的名字就能私聊");
    const WindowSize sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};
    for (const WindowSize size : sizes) {
        deviceWindow.resize(size);
        advance(500);
        for (int index = 0; index < std::ssize(kEntries); ++index) {
            // Near its top edge and near its bottom edge, where the chat's lines may lie beneath.
            for (const double share : {0.15, 0.85}) {
                const std::string where =
                    fmt::format("{} at {}% of its height at {}", kEntries[index], share * 100, size.width);
                select(kOtherId);
                // Lowered, as under two lines of the strip's icons, the frame has no room for the menu below.
                const Ref<PhaseView> frame = screen.get<PhaseView>();
                frame->setY(frame->y() + frame->globalToLocal({0, StageProxy::height() * 0.2}).y -
                            frame->globalToLocal({0, 0}).y);
                player.tap(screen.get("__listBtn"));
                advance(300);
                const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
                const Rect button = menu->child(fmt::format("b_{}", index))->stageBounds();
                Heard chosen(*menu, CustomDownMenu::DOWN_MENU_CHANGE);
                if (index == 0 && share < 0.5) {
                    // It may stand over the chat's lines, in front of them.
                    screen.shot(fmt::format("hud-target-menu-lowered-{}", size.width));
                    const Rect menuBounds = menu->stageBounds();
                    EXPECT_TRUE(menuBounds.x >= -0.5 && menuBounds.y >= -0.5 &&
                                menuBounds.right() <= StageProxy::width() + 0.5 &&
                                menuBounds.bottom() <= StageProxy::height() + 0.5)
                        << "the menu runs off the screen at " << size.width;
                }
                player.tap(Point(button.x + button.width / 2, button.y + button.height * share));
                advance(300);
                EXPECT_EQ(chosen.take().size(), 1U) << where;
                PopManage::getInstance().removeAllContainer();
                bus().dispatchEvent(EventName::STOP_FLOW_MATE);
                advance(600);
            }
        }
    }
}

// The menu drops from its ▼ whatever the chat holds and wherever the frame stands, so that each entry lies
// where the player found it the time before; only the screen's edges hold it back, and by as little as they
// must.
TEST_F(TargetPanel, TheMenuDropsFromItsArrowWhateverTheChatHolds) {
    addPlayer(kOtherId, "林月如");
    const auto say = [this](int lines) { sayInChat(lines, "有没有一起做任务的？"); };
    const WindowSize sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};
    for (const WindowSize size : sizes) {
        deviceWindow.resize(size);
        advance(500);
        std::optional<Point> befriendFromArrow;
        // None, one, two and six lines in the chat.
        for (const int more : {0, 1, 1, 4}) {
            say(more);
            for (const bool lowered : {false, true}) {
                const std::string where = fmt::format("at {} with {} more lines{}", size.width, more,
                                                      lowered ? ", the frame lowered" : "");
                select(kOtherId);
                if (lowered) {
                    // As under two lines of the strip's icons.
                    const Ref<PhaseView> frame = screen.get<PhaseView>();
                    frame->setY(frame->y() + frame->globalToLocal({0, StageProxy::height() * 0.2}).y -
                                frame->globalToLocal({0, 0}).y);
                }
                const Rect arrow = screen.get("__listBtn")->stageBounds();
                player.tap(screen.get("__listBtn"));
                advance(300);
                const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
                const Rect bounds = menu->stageBounds();
                EXPECT_NEAR(bounds.x, std::clamp(arrow.x, 0.0, StageProxy::width() - bounds.width), 0.5)
                    << where;
                EXPECT_NEAR(bounds.y, std::clamp(arrow.bottom(), 0.0, StageProxy::height() - bounds.height),
                            0.5)
                    << where;
                const Rect befriend = menu->child("b_11")->stageBounds();
                const Point fromArrow(befriend.x - arrow.x, befriend.y - arrow.y);
                if (!lowered && !befriendFromArrow) {
                    befriendFromArrow = fromArrow;
                    screen.shot(fmt::format("hud-target-menu-under-its-arrow-{}", size.width));
                } else if (!lowered) {
                    EXPECT_NEAR(fromArrow.x, befriendFromArrow->x, 0.5) << "加为好友 moved " << where;
                    EXPECT_NEAR(fromArrow.y, befriendFromArrow->y, 0.5) << "加为好友 moved " << where;
                }
                server.clear();
                player.tap(Point(befriend.x + befriend.width / 2, befriend.y + befriend.height / 2));
                advance(300);
                EXPECT_EQ(server.expect<CCMD14001>().b_id, kOtherId) << where;
                EXPECT_EQ(server.count(12001), 0) << where;
                PopManage::getInstance().removeAllContainer();
                advance(600);
            }
        }
    }
}

TEST_F(TargetPanel, TheMenuStandsOverAChatsHeadAndTakesTheTapOnItsRowsUntilItsTimeIsOut) {
    using namespace EventName;
    addPlayer(kOtherId, "林月如");
    EventLog log;
    log.watch(bus(), CCMD_24006, ChatEvent::CREATE_PRIVATE_CHAT, SHOW_UI_FRIEND);
    const WindowSize sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};
    // A mouse that rests on the menu keeps it as long as it likes; a menu left alone goes after its six
    // seconds, from the screen as well, and then what lay beneath it is what a tap there reaches.
    enum class Way { Finger, Mouse, MouseJump, MessageMeanwhile, MouseResting, Late };
    constexpr Way kWays[] = {Way::Finger,           Way::Mouse,        Way::MouseJump,
                             Way::MessageMeanwhile, Way::MouseResting, Way::Late};
    for (const WindowSize size : sizes) {
        deviceWindow.resize(size);
        advance(500);
        for (const Way way : kWays) {
            const std::string where = fmt::format("way {} at {}", static_cast<int>(way), size.width);
            player.useTouch(way == Way::Finger || way == Way::Late);
            // A stranger's message waits: the head lies on the line of the requests, just over the chat.
            FriendController::getInstance().addChatHead({kOtherId + 1, "白鹿书生", 1, 2});
            advance(300);
            select(kOtherId);
            player.tap(screen.get("__listBtn"));
            advance(300);
            const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
            const Rect entry = menu->child("b_12")->stageBounds();
            const Point middle(entry.x + entry.width / 2, entry.y + entry.height / 2);
            const Ref<DisplayObject> bar = screen.get("minChatBar");
            bar->move(bar->parent()->globalToLocal({entry.x, entry.y}));
            if (way == Way::MessageMeanwhile) {
                bus().dispatchEvent(FRIEND_PRIVATE_CHAT_FLASH_GLOW, kOtherId + 1);
                FriendController::getInstance().addChatHead({kOtherId + 1, "白鹿书生", 1, 2});
                bar->move(bar->parent()->globalToLocal({entry.x, entry.y}));
            }
            advance(100);
            ASSERT_TRUE(bar->stageBounds().contains(middle)) << where;
            if (way == Way::Finger) {
                screen.shot(fmt::format("hud-target-menu-over-a-chats-head-{}", size.width));
            }
            Heard chosen(*menu, CustomDownMenu::DOWN_MENU_CHANGE);
            if (way == Way::MouseResting) {
                player.moveTo(middle);
                advance(15000);
                ASSERT_TRUE(menu->isOnStage()) << where;
            }
            if (way == Way::Late) {
                advance(15000);
                ASSERT_FALSE(menu->isOnStage()) << where;
                EXPECT_GT(screen.shownShare(bar), 0.95) << "the menu is still drawn over the head, " << where;
                const Ref<DisplayObject> there = screen.stage().targetAt(middle);
                EXPECT_TRUE(there.get() == bar.get() || bar.as<DisplayObjectContainer>()->contains(there))
                    << "the head is not what a tap there reaches, " << where;
                player.tap(middle);
                advance(300);
                EXPECT_TRUE(chosen.take().empty()) << where;
                EXPECT_EQ(std::ranges::count(log.take(), std::string(CCMD_24006.name)), 0) << where;
                FriendController::getInstance().removeChatHead(kOtherId + 1);
                PopManage::getInstance().removeAllContainer();
                advance(600);
                continue;
            }
            if (way == Way::MouseJump) {
                player.jumpAndClick(middle);
            } else {
                player.tap(middle);
            }
            advance(300);
            EXPECT_EQ(chosen.take().size(), 1U) << "the head took the tap on 组队邀请, " << where;
            EXPECT_EQ(log.take(), std::vector{std::string(CCMD_24006.name)}) << where;
            FriendController::getInstance().removeChatHead(kOtherId + 1);
            PopManage::getInstance().removeAllContainer();
            advance(600);
        }
    }
    player.useTouch(false);
}

TEST_F(TargetPanel, AStrollerWhoStepsOntoTheChosenPlayerLeavesHerMenuToTheEntryClickedOn) {
    constexpr int kStroller = 3003;
    addPlayer(kOtherId, "林月如");
    server.push(12003, playerAt(kStroller, {16, 15}, "青衫客"));
    advance(200);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}}) {
        deviceWindow.resize(size);
        advance(500);
        select(kOtherId);
        player.tap(screen.get("__listBtn"));
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << size.width;
        const Point entry = player.locate(byText("发起交易"));
        // He walks onto her spot, and on to the spot under the entry, while the player reaches for it.
        server.push(12001, SCMD12001{12, 12, kStroller});
        advance(1500);
        const TilePoint under = TileUtil::tileOf(Scene::getInstance().globalToLocal(entry));
        server.push(12001, SCMD12001{under.x, under.y, kStroller});
        advance(1500);
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the menu went as he passed, at " << size.width;
        Heard trades(bus(), EventName::CCMD_18000);
        server.clear();
        player.jumpAndClick(entry);
        advance(1000);
        ASSERT_FALSE(trades.all.empty()) << "the entry was not chosen at " << size.width;
        EXPECT_EQ(trades.last().id, kOtherId) << size.width;
        EXPECT_FALSE(screen.has<CustomDownMenu>()) << size.width;
        EXPECT_EQ(server.count(12001), 0) << "the role walked at " << size.width;
        EXPECT_EQ(screen.textOf("__phaseName"), "林月如") << "the click chose him at " << size.width;
        PopManage::getInstance().removeAllContainer();
        server.push(12001, SCMD12001{16, 15, kStroller});
        advance(1000);
    }
}

TEST_F(TargetPanel, AStrollerWhoJumpsUnderTheMenuAsTheClickComesLeavesItToTheEntry) {
    constexpr int kStroller = 3003;
    addPlayer(kOtherId, "林月如");
    server.push(12003, playerAt(kStroller, {16, 15}, "青衫客"));
    advance(200);
    // He comes into view again on her spot, then on the spot under the entry: just before the mouse jumps
    // there and clicks, or between the press and the release of a finger.
    const auto jump = [&](TilePoint to) {
        server.push(12004, SCMD12004{kStroller});
        server.push(12003, playerAt(kStroller, to, "青衫客"));
    };
    struct Case {
        WindowSize size;
        bool isTouch;
        const char* entry;
    };
    const Case cases[] = {{{800, 480}, false, "发起交易"},   {{800, 480}, true, "拜师申请"},
                          {{1280, 720}, false, "加为好友"},  {{1280, 720}, true, "发起交易"},
                          {{1920, 1080}, false, "拜师申请"}, {{1920, 1080}, true, "加为好友"}};
    for (const Case& each : cases) {
        const std::string where = fmt::format("{} at {} by {}", each.entry, each.size.width,
                                              each.isTouch ? "a finger" : "the mouse");
        deviceWindow.resize(each.size);
        advance(500);
        player.useTouch(each.isTouch);
        select(kOtherId);
        player.tap(screen.get("__listBtn"));
        advance(600);
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << where;
        Heard chosen(*screen.get<CustomDownMenu>(), CustomDownMenu::DOWN_MENU_CHANGE);
        const Point entry = player.locate(byText(each.entry));
        const TilePoint under = TileUtil::tileOf(Scene::getInstance().globalToLocal(entry));
        server.clear();
        jump({12, 12});
        advance(16);
        jump(under);
        if (each.isTouch) {
            player.press(entry);
            advance(16);
            jump({12, 12});
            advance(16);
            player.release();
        } else {
            advance(1);
            player.jumpAndClick(entry);
        }
        advance(1000);
        EXPECT_EQ(chosen.take().size(), 1U) << where << ": the entry did not take the click";
        EXPECT_FALSE(screen.has<CustomDownMenu>()) << where;
        EXPECT_EQ(server.count(12001), 0) << where << ": the role walked";
        EXPECT_EQ(screen.textOf("__phaseName"), "林月如") << where << ": the click chose him";
        PopManage::getInstance().removeAllContainer();
        jump({16, 15});
        advance(1000);
    }
}

TEST_F(TargetPanel, AQuizPromptThatArrivesWhileTheMenuIsOpenStandsInFrontAndEscapeClosesItFirst) {
    addPlayer(kOtherId, "林月如");
    for (const bool byEscape : {false, true}) {
        select(kOtherId);
        player.tap(screen.get("__listBtn"));
        ASSERT_TRUE(screen.has<CustomDownMenu>());
        // The pointer rests on an entry in the middle, where the question comes.
        player.moveTo(byText("复制名字"));
        advance(800);
        server.push(37002, SCMD37002{.a_type = 2, .b_time = 60});
        advance(400);
        ASSERT_TRUE(screen.shows("是否参加答题活动？"));
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the quiz's prompt closed the menu";
        screen.shot(fmt::format("hud-target-menu-and-quiz-{}", byEscape));
        EXPECT_TRUE(player.canReach(byText("否"))) << "the menu covers the later prompt";
        if (byEscape) {
            player.key(KeyCode::ESCAPE);
            advance(300);
            EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "Escape closed the menu behind first";
            EXPECT_TRUE(screen.has<CustomDownMenu>()) << "one Escape closed both";
            player.key(KeyCode::ESCAPE);
            advance(300);
            EXPECT_FALSE(screen.has<CustomDownMenu>());
        } else {
            player.tapText("否");
            advance(300);
            EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "否 did not answer the prompt";
            // The menu waits behind and still takes its entry, or goes in its own time.
            ASSERT_TRUE(screen.has<CustomDownMenu>());
            Heard trades(bus(), EventName::CCMD_18000);
            player.tapText("发起交易");
            advance(300);
            EXPECT_EQ(trades.all.size(), 1U);
        }
        PopManage::getInstance().removeAllContainer();
        advance(500);
    }
}

// The quiz asks whether to take part, and the player opens the chosen player's menu after it: the question
// stays in front, whole and answerable, over everything the windows hold; Escape answers what the player sees
// in front, the question, and then takes the menu away; 否 answers it and leaves the menu to its entry.
TEST_F(TargetPanel, AMenuOpenedWhileTheQuizAsksStaysBehindTheQuestionAndEscapeClosesTheQuestionFirst) {
    addPlayer(kOtherId, "林月如");
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        advance(500);
        for (const bool byEscape : {true, false}) {
            const std::string where =
                fmt::format("{}x{}, {}", size.width, size.height, byEscape ? "Escape" : "否");
            select(kOtherId);
            server.push(37002, SCMD37002{.a_type = 2, .b_time = 60});
            advance(400);
            const Ref<Alert> question = screen.get<Alert>();
            ASSERT_TRUE(question && screen.shows("是否参加答题活动？")) << where;
            player.tap(screen.get("__listBtn"));
            advance(300);
            ASSERT_TRUE(screen.has<CustomDownMenu>()) << where;
            if (byEscape) {
                screen.shot(fmt::format("hud-target-quiz-then-menu-{}", size.width));
            }
            EXPECT_GT(screen.shownShare(question), 0.99) << where << ": the menu covers the question";
            EXPECT_TRUE(player.canReach(byText("否"))) << where;
            EXPECT_TRUE(player.canReach(byText("是"))) << where;
            if (byEscape) {
                player.key(KeyCode::ESCAPE);
                advance(300);
                EXPECT_FALSE(screen.shows("是否参加答题活动？"))
                    << where << ": Escape did not answer the question";
                EXPECT_TRUE(screen.has<CustomDownMenu>()) << where << ": one Escape closed both";
                player.key(KeyCode::ESCAPE);
                advance(300);
                EXPECT_FALSE(screen.has<CustomDownMenu>()) << where;
            } else {
                player.tapText("否");
                advance(300);
                EXPECT_FALSE(screen.shows("是否参加答题活动？"))
                    << where << ": 否 did not answer the question";
                ASSERT_TRUE(screen.has<CustomDownMenu>()) << where << ": 否 took the menu away";
                Heard trades(bus(), EventName::CCMD_18000);
                player.tapText("发起交易");
                advance(300);
                EXPECT_EQ(trades.all.size(), 1U) << where;
            }
            PopManage::getInstance().removeAllContainer();
            advance(500);
        }
    }
}

// The role walks up under the chosen player's frame from beside it: as its name comes under the frame's end,
// the frame steps left along its line to end short of the name, clear of the rest of the HUD, at every size.
// A tap that was on its way to the frame's old place takes nothing there, and the frame takes taps at its
// new place.
TEST_F(TargetPanel, TheFrameStepsOffTheOwnNameAsTheRoleComesUnderIt) {
    addPlayer(kOtherId, "林月如");
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        advance(500);
        select(kOtherId);
        advanceFrames(2);
        const Ref<PhaseView> frame = screen.get<PhaseView>();
        const Ref<korivan::Player> own = Scene::getInstance().role();
        const DisplayObjectContainer& holder = *own->parent();
        const Point start = own->position();
        // The role stands beside the frame's right end and below it, its name clear of the frame.
        const auto placeName = [&](Point at) {
            const Rect name = own->nameLayer->stageBounds();
            const Point step = holder.globalToLocal(at) - holder.globalToLocal({name.x, name.y});
            own->move(own->x() + step.x, own->y() + step.y);
            advanceFrames(2);
        };
        placeName({frame->stageBounds().right() + 30, frame->stageBounds().bottom() + 30});
        const Rect before = frame->stageBounds();
        ASSERT_FALSE(before.intersects(own->nameLayer->stageBounds())) << size.width;
        // It steps up: the name's top comes a few pixels under the frame's foot, its left end under the
        // frame's right end.
        placeName({before.right() - 20, before.bottom() - 6});
        const Rect after = frame->stageBounds();
        const Rect nameThere = own->nameLayer->stageBounds();
        ASSERT_TRUE(before.intersects(nameThere))
            << "the role did not come under the frame at " << size.width;
        EXPECT_FALSE(after.intersects(nameThere))
            << "the frame at (" << after.x << ", " << after.y << ") lies on the name at (" << nameThere.x
            << ", " << nameThere.y << ") at " << size.width;
        EXPECT_NEAR(after.y, before.y, 0.5) << size.width;
        EXPECT_LT(after.x, before.x) << size.width;
        for (const Covering& covering : hudPartsOver(screen, frame)) {
            ADD_FAILURE() << describe(covering) << " at " << size.width;
        }
        screen.shot("hud-target-off-walked-name-" + std::to_string(size.width), size);
        server.clear();
        // The frame's right end stood there a moment ago.
        player.tap(Point(before.right() - 4, before.y + before.height / 2));
        EXPECT_FALSE(screen.has<CustomDownMenu>()) << size.width;
        EXPECT_EQ(server.count(12001), 0)
            << "the tap on the frame's old place walked the role at " << size.width;
        advance(1000);
        player.tap(screen.get("__listBtn"));
        EXPECT_TRUE(screen.has<CustomDownMenu>()) << size.width;
        player.key(KeyCode::ESCAPE);
        own->move(start.x, start.y);
        bus().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
        advance(1000);
    }
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

class TargetPanelWithStandIn : public WithStandIn {};

// Two players on one stand-in: she walks about the square, and the strollers with her, while he opens her
// menu from the frame and takes 加为好友 a moment later; each time the entry sends his request to her, the
// menu stands under its ▼, and his role stays where it was.
TEST_F(TargetPanelWithStandIn, AnEntryTappedWhileTheOtherPlayerWalksReachesHer) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    const Point walks[] = {{200, 200}, {600, 300}, {300, 380}};
    int asked = 0;
    for (const Point to : walks) {
        her.run([&] { her.player.tap(to); });
        advance(200);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_PLAYER_PANEL, other.id());
        advance(100);
        ASSERT_TRUE(screen.has<PhaseView>());
        const Rect arrow = screen.get("__listBtn")->stageBounds();
        const std::optional<TilePoint> before = SceneManager::getInstance().roleTilePos();
        player.tap(screen.get("__listBtn"));
        advance(900);
        ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the menu went as she walked";
        const Rect menu = screen.get<CustomDownMenu>()->stageBounds();
        EXPECT_NEAR(menu.x, std::clamp(arrow.x, 0.0, StageProxy::width() - menu.width), 0.5);
        player.tapText("加为好友");
        advance(1500);
        EXPECT_FALSE(screen.has<CustomDownMenu>());
        EXPECT_EQ(SceneManager::getInstance().roleTilePos(), before) << "the tap walked the role";
        EXPECT_TRUE(screen.shows("好友请求已发送，请等待对方回应"));
        ++asked;
        her.run([&] { EXPECT_TRUE(her.screen.has<FriendMsg>()) << "no request reached her, " << asked; });
        bus().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
        advance(3500);
    }
    screen.shot("hud-target-menu-two-players");
}

} // namespace
} // namespace korivan::test
