/*
 * Tests the list of recent private chat partners, the bar of small heads for minimised chats and
 * the menu on a partner's row. A partner enters through the server's 14013 reply, which adds a
 * row, a head and a flash; from there glow and stop events, taps and removals change row and head,
 * not always together. Both belong to the friend controller, so the tests fetch them from it and
 * read state from the objects as well as from the screen. A single tap takes effect only after a
 * short wait, so the clock must advance before its result is checked.
 */
#include "core/GameDispatcher.hpp"
#include "game/chat/events.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/SListContainer.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FListTemp.hpp"
#include "game/friends/view/MinChatBar.hpp"
#include "game/guild/events.hpp"
#include "game/mail/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "harness/EventLog.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/windows/PopManage.hpp"

#include <string>
#include <utility>
#include <vector>

namespace korivan::test {
namespace {

class RecentChats : public InWorld {
protected:
    SListContainer& page() { return *FriendController::getInstance().recentChats(); }
    // Rows keep the order in which partners arrived, so front is the first one pushed and back the
    // latest.
    const std::vector<Ref<FListElementTemp>>& rows() { return page().list().elements(); }
    // The push stands for the server's answer about a stranger. It adds the partner even when the
    // client never asked.
    void partner(int id, int level = 20, const std::string& name = "林月如") {
        server.push(14013, SCMD14013{id, static_cast<Int16>(level), 2, 3, name});
        advance(20);
    }
    /// How far above the bottom edge the row of requests' icons end: just over the chat.
    static double rowLine() { return AssetManagement::getHeight(58); }
    /// No tab shows the page, so a test puts it where a tap can reach its rows.
    void showPage() { LayerManager::windowLayer()->addChild(FriendController::getInstance().recentChats()); }
};

TEST_F(RecentChats, EveryPrivateLineAsksForItsSenderButTheOwnAndTheBlacklisted) {
    server.push(14007, SCMD14007{{SCMDBlack{.a_id = 5, .e_name = "恶人"}}});
    advance(20);
    // Own lines and those of the blacklisted 5 are passed over, so four events leave two commands,
    // both for 9.
    for (const int id : {ownRole().id, 5, 9, 9}) {
        bus().dispatchEvent(EventName::FRIEND_ADD_STRANGER, id);
    }
    EXPECT_EQ(server.expect<CCMD14013>().a_id, 9);
    EXPECT_EQ(server.expect<CCMD14013>().a_id, 9) << "a listed partner is asked for again";
    server.expectNone(14013);
}

TEST_F(RecentChats, ANewPartnerFlashesOnceWithItsHeadOnTheBar) {
    Heard<int> glow(bus(), EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW);
    partner(9, 20, "<b>林月如");
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_TRUE(rows().front()->flash());
    EXPECT_EQ(glow.take(), std::vector{9});
    EXPECT_TRUE(screen.has("head9/flash"));

    // The glow for 9 was taken above, so a second one would show up beside 12 in the next take.
    partner(9);
    partner(12, 40, "赵灵儿");
    EXPECT_EQ(glow.take(), std::vector{12}) << "a partner already listed raises nothing";
    EXPECT_EQ(rows().size(), 2U);
    showPage();
    EXPECT_TRUE(screen.within("strangerList").shows("<b>林月如(20级)"));
    EXPECT_TRUE(screen.within("strangerList").shows("赵灵儿(40级)"));
    screen.shot("recent-chats");

    // The tap ends the flash on the row and on the head together, and only for this partner: 12
    // goes on flashing.
    player.tap("head9");
    EXPECT_FALSE(rows().front()->flash());
    EXPECT_FALSE(screen.has("head9/flash"));
    EXPECT_FALSE(screen.has("privateChat")) << "no window was ever made for the partner";
    EXPECT_TRUE(screen.has("head12/flash"));
}

TEST_F(RecentChats, TheSocialWindowsRecentButtonShowsThePartnersUntilATabIsPressed) {
    partner(9, 20, "林月如");
    partner(12, 40, "赵灵儿");
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    advance(100);
    EXPECT_FALSE(screen.has("friendWindow/recentChatsPage"));
    player.tap("friendWindow/recentBtn");
    ASSERT_TRUE(screen.has("friendWindow/recentChatsPage"));
    EXPECT_TRUE(screen.within("friendWindow/recentChatsPage").shows("林月如(20级)"));
    EXPECT_TRUE(screen.within("friendWindow/recentChatsPage").shows("赵灵儿(40级)"));
    EXPECT_FALSE(screen.has("friendWindow/friendPage"));
    screen.shot("social-recent-chats");
    player.tap(screen.within("friendWindow/recentChatsPage").findByText("赵灵儿(40级)").at(0));
    // The wait lets the tap count as a single one, after which the row's menu opens with its entry
    // for a private chat.
    advance(400);
    EXPECT_TRUE(screen.shows("发起私聊"));

    player.press("friendWindow/p_0").release();
    EXPECT_TRUE(screen.has("friendWindow/friendPage"));
    EXPECT_FALSE(screen.has("friendWindow/recentChatsPage"));
    // The first event closes the open window and the second opens it again, which shows that the
    // recent page is not remembered.
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    EXPECT_FALSE(screen.has("friendWindow/recentChatsPage")) << "the window opens on the friends page";
}

TEST_F(RecentChats, ADroppedPartnerKeepsItsRowAndItsFlash) {
    partner(9);
    // The flash is stopped, the head removed and the stranger dropped from the model, yet the row
    // stays. Row and head have separate lives, so code that clears one must not count on the other
    // going with it.
    bus().dispatchEvent(EventName::FRIEND_MINIMUM_STRANGER_ALL_STOP_FLASH, 9);
    FriendController::getInstance().removeChatHead(9);
    FriendModel::getInstance().delStranger(9);
    EXPECT_EQ(rows().size(), 1U);
    EXPECT_FALSE(screen.has("head9"));
    // A glow for a partner without a head makes a new one, and the row that was kept flashes
    // again.
    bus().dispatchEvent(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW, 9);
    EXPECT_TRUE(rows().front()->flash());
    EXPECT_TRUE(screen.has("head9/flash"));
}

TEST_F(RecentChats, TheBarKeepsFourHeadsToARowAndClosesUpWhenOneGoes) {
    MinChatBar& bar = FriendController::getInstance().minChatBar();
    for (int id = 1; id <= 5; ++id) {
        bar.addHead({id, "甲", 1, 1});
    }
    const auto at = [this](int id) {
        const Ref<DisplayObject> head = screen.get("head" + std::to_string(id));
        return std::pair(head->x(), head->y());
    };
    // Heads stand one size plus a gap of 3 apart. The fourth is three steps to the right; the
    // fifth goes back to 0 and one step up, which is a negative y.
    EXPECT_EQ(at(4), std::pair(3 * (MinChatHead::kSize + 3), 0.0));
    EXPECT_EQ(at(5), std::pair(0.0, -(MinChatHead::kSize + 3))) << "the fifth starts a row above";
    // A head that is already on the bar keeps its place: 3 stays two steps in and no sixth head
    // appears.
    bar.addHead({3, "乙", 2, 2});
    EXPECT_EQ(at(3), std::pair(2 * (MinChatHead::kSize + 3), 0.0));
    // Each head after the gap moves up one place, so 2 takes the first and 5 comes down from the
    // upper row to the fourth.
    bar.removeHead(1);
    EXPECT_FALSE(bar.check(1));
    EXPECT_EQ(at(2), std::pair(0.0, 0.0));
    EXPECT_EQ(at(5), std::pair(3 * (MinChatHead::kSize + 3), 0.0));

    // The first row of heads ends on the line of the row of requests, at the HUD's lower edge, before the
    // screen changes its size and after.
    EXPECT_DOUBLE_EQ(StageProxy::height() - bar.y(), rowLine() + MinChatHead::kSize * bar.scaleY());
    bus().dispatchEvent(EventName::SCREENSIZE_CHANGE, true);
    EXPECT_DOUBLE_EQ(StageProxy::height() - bar.y(), rowLine() + MinChatHead::kSize * bar.scaleY());
    EXPECT_DOUBLE_EQ(StageProxy::width() - bar.x(), AssetManagement::getWidth(350));
}

TEST_F(RecentChats, TheHeadsOfMinimisedChatsStandUnderTheArenaAndTheWindows) {
    partner(9);
    ASSERT_TRUE(screen.has("head9"));
    EXPECT_GT(screen.shownShare(screen.get("head9")), 0.9);
    // The arena's hall stands on a layer of its own, under the windows' and over the HUD's.
    const auto hall = make<Sprite>();
    // The fill covers the whole stage, so a head drawn beneath it has no visible share left,
    // wherever the bar stands.
    hall->graphics().fillRect({0, 0, StageProxy::width(), StageProxy::height()}, 0x203040);
    LayerManager::arenaLayer()->addChild(hall);
    EXPECT_EQ(screen.shownShare(screen.get("head9")), 0.0) << "a chat's head over the arena's hall";
    // The layer does not belong to the test, so the hall has to be taken off it again.
    hall->removeFromParent();
}

TEST_F(RecentChats, ABarFirstNeededAfterTheScreenChangedSizeStandsWhereAChangeWouldPutIt) {
    // No bar is needed yet when this event is raised; the partner below brings it in. It cannot
    // rely on having heard the change and must work out its place when it is made.
    bus().dispatchEvent(EventName::SCREENSIZE_CHANGE, true);
    partner(9);
    const MinChatBar& bar = FriendController::getInstance().minChatBar();
    EXPECT_TRUE(bar.check(9));
    EXPECT_DOUBLE_EQ(StageProxy::height() - bar.y(), rowLine() + MinChatHead::kSize * bar.scaleY());
    EXPECT_DOUBLE_EQ(StageProxy::width() - bar.x(), AssetManagement::getWidth(350));
}

TEST_F(RecentChats, TapsOnARowSelectItAndCountAsOneOrTwo) {
    EventLog taps;
    taps.watch(bus(), EventName::FLIST_ITEM_CLICK, EventName::FLIST_ITEM_DOUBLE_CLICK);
    partner(9);
    partner(12, 40, "赵灵儿");
    showPage();
    // One tap could still become two, so nothing is raised at once. After 300 ms it counts as a
    // single tap, which selects the row and opens the menu.
    player.tap("stranger9");
    EXPECT_TRUE(taps.take().empty()) << "the count waits for a second tap";
    advance(300);
    EXPECT_EQ(taps.take(), std::vector<std::string>{"flist_item_click"});
    EXPECT_TRUE(screen.has("recentChatsPage/rowMenu"));
    EXPECT_EQ(page().list().selectedElement()->vo().id, 9);
    screen.shot("recent-chats-menu");

    // Both taps fall within the wait and give one double-tap event and no single one. The chat
    // comes back, so 12 stops flashing, while 9 was only selected and flashes on.
    player.tap("stranger12").tap("stranger12");
    advance(300);
    EXPECT_EQ(taps.take(), std::vector<std::string>{"flist_item_double_click"});
    EXPECT_FALSE(screen.has("recentChatsPage/rowMenu")) << "a double tap brings the chat back instead";
    EXPECT_FALSE(rows().front()->selected());
    EXPECT_TRUE(rows().back()->selected());
    EXPECT_FALSE(rows().back()->flash());
    EXPECT_TRUE(rows().front()->flash());
}

TEST_F(RecentChats, TheRowMenuActsOnTheSelectedPartner) {
    struct Case {
        const char* key;
        // Partners are given their level as id, so this number also picks the row to tap.
        int partnerLevel;
        int ownLevel;
        // The events the entry must raise, in order. Nothing else from the watched set may be
        // among them.
        std::vector<std::string> raised;
    };
    // The mentoring entries try each side of the level rules. A master must be at least 55: a
    // partner of 20 is refused, and so is taking a pupil at 30. A pupil must not be too high: 60
    // is refused on either side. Only 60 teaching 30, or 60 teaching 20, goes through.
    const std::vector<Case> cases{
        {"privateChat", 20, 30, {"createChat"}},         {"inviteGroup", 20, 30, {"inviteTeam"}},
        {"requestDeal", 20, 30, {"roleTrandeSend"}},     {"sendMail", 20, 30, {"show_ui_writemail"}},
        {"checkInfo", 20, 30, {"showOtherPlayer"}},      {"add2Friend", 20, 30, {"friend_add_friend"}},
        {"add2Black", 20, 30, {"friend_add_black"}},     {"addGuild", 20, 30, {"inviteCharacter"}},
        {"addMaster", 20, 30, {"systemMessage"}},        {"addMaster", 60, 60, {"systemMessage"}},
        {"addMaster", 60, 30, {"mentoring_add_master"}}, {"addPrentice", 60, 60, {"systemMessage"}},
        {"addPrentice", 20, 30, {"systemMessage"}},      {"addPrentice", 20, 60, {"mentoring_add_prentice"}},
    };
    Heard<MessageLine> toasts(bus(), EventName::SYSTEM_MESSAGE);
    Heard<MailDraft> mail(bus(), EventName::SHOW_UI_WRITEMAIL);
    Heard<std::string> guild(bus(), EventName::GUILD_INVITE);
    EventLog log;
    log.watch(bus(), ChatEvent::CREATE_PRIVATE_CHAT, EventName::CCMD_24006, EventName::CCMD_18000,
              EventName::SHOW_UI_WRITEMAIL, EventName::SHOW_OTHER_PLAYER, EventName::FRIEND_ADD_FRIEND,
              EventName::FRIEND_ADD_BLACK, EventName::GUILD_INVITE, EventName::SYSTEM_MESSAGE,
              EventName::MENTORING_ADD_MASTER, EventName::MENTORING_ADD_PRENTICE);
    partner(20, 20, "甲");
    partner(60, 60, "乙");
    showPage();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.key) + " " + std::to_string(each.partnerLevel));
        // The own level is set before the row is tapped, so it already holds when the menu opens
        // and when its entry is pressed.
        ownRole().setLev(each.ownLevel);
        // Some entries may leave a window open, and it could cover the row that the next case has
        // to tap.
        PopManage::getInstance().removeAllContainer();
        player.tap("stranger" + std::to_string(each.partnerLevel));
        advance(300);
        // Whatever the tap on the row raised is thrown away, so that the log holds the menu
        // entry's events alone.
        log.take();
        player.tap(std::string("recentChatsPage/rowMenu/") + each.key);
        EXPECT_EQ(log.take(), each.raised);
        EXPECT_FALSE(screen.has("recentChatsPage/rowMenu"));
    }
    EXPECT_EQ(server.expect<CCMD14001>().a_type, 0) << "the menu asks without a type";
    EXPECT_EQ(mail.last().sender, "甲");
    EXPECT_EQ(mail.last().title, "");
    EXPECT_EQ(guild.last(), "甲");
    std::vector<std::string> said;
    // The four refused cases each leave one line, in the order of the table, so moving a case
    // there means moving its text below.
    for (const MessageLine& line : toasts.all) {
        said.push_back(line.content);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"对方等级未到55级，不能拜他为师！",
                                              "您等级超出拜师等级，不能拜人为师！",
                                              "对方等级超出拜师等级，不能收他为徒！",
                                              "您等级未到55，不能为人师，快去练级哦(*^__^*) "}));

    player.tap("stranger20");
    advance(300);
    // Copying a name is not in the table because its result is read from the clipboard and not
    // from an event.
    player.tap("recentChatsPage/rowMenu/copyName");
    EXPECT_EQ(clipboard.text(), "甲");
}

} // namespace
} // namespace korivan::test
