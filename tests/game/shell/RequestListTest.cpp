/*
 * Drives a window of pending requests, in which a row pairs a text and a tray icon with one
 * callback for accepting and one for ignoring. The fixture's request() fills and opens the list,
 * and the callbacks write signed ids into `answers`. The tests then accept rows, close the window
 * in several ways or tap links, and compare that record with the events, the tray and the server's
 * traffic.
 */
#include "game/guild/records.hpp"
#include "game/role/events.hpp"
#include "game/shell/TrayFixture.hpp"
#include "game/shell/tray/NotificationItem.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/Heard.hpp"
#include "harness/ScriptedServer.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class RequestList : public TrayFixture {
public:
    /// An accept is noted as the id, an ignore as its negative.
    void request(std::initializer_list<int> ids) {
        // The id is noted before afterAccept runs, so a test may close the window from inside the
        // accept and still find this answer first. The hook is read through `this` at the moment
        // of the call.
        const auto accept = NotificationCallback::untied([this](const Ref<INotification>& asked) {
            answers.push_back(asked->id());
            afterAccept();
        });
        const auto ignore = NotificationCallback::untied(
            [this](const Ref<INotification>& asked) { answers.push_back(-asked->id()); });
        for (const int id : ids) {
            const std::string text = fmt::format(
                "<a href='event:1,{0}'><font color='#39FF0B'><u>侠客{0}</u></font></a>请求加您为好友，是否同意？",
                id);
            list->addItem(text, launch(Kind::Friend, id), "同意", accept, "", ignore);
        }
        list->setIsPop(true);
    }

    void acceptRow(std::size_t index) {
        player.within(screen.findAll<NotificationItem>().at(index)).tapText("同意");
    }

    Ref<NotificationView> list = make<NotificationView>("好友请求", "全部同意", "全部忽略");
    Heard<NoPayload> emptied{*list, NotificationView::ALL_SELECT};
    std::vector<int> answers;
    std::function<void()> afterAccept = [] {};
};

TEST_F(RequestList, TheWindowFitsItsRowsAndClosesWithTheLastOne) {
    // The second 2 makes no row of its own: six ids give five rows, enough for a scroll bar, and
    // accepting one leaves four, which fit without it.
    request({1, 2, 2, 3, 4, 5});
    launch(Kind::Team, 1, "TeamNotifyIcon");
    const auto pop = make<PopNotification>("您的背包已满，请去开天城南神婆处卖掉无用的装备！");
    pop->createIgonre();
    tray.addPopNotify(pop);
    advance(kFlightMs);
    screen.shot("requests-five");
    EXPECT_TRUE(screen.has<ScrollBar>());
    acceptRow(1);
    EXPECT_FALSE(screen.has<ScrollBar>());

    // The button rises or falls with the rows, 60 for one row, so it goes from 280 with four rows
    // to 100 with the last.
    for (const double buttonsY : {280, 220, 160, 100}) {
        advance(kSlideMs);
        EXPECT_EQ(list->yesBtn->y(), buttonsY);
        screen.shot("requests-one");
        acceptRow(0);
    }
    EXPECT_THAT(answers, ElementsAre(2, 1, 3, 4, 5));
    EXPECT_FALSE(list->isPop());
    EXPECT_EQ(emptied.count(), 0);
    EXPECT_EQ(tray.notifyList().size(), 2U) << "only the friends' icon has gone";
}

TEST_F(RequestList, EachWayOfClosingAnswersWhatIsLeftAndClearsTheTray) {
    // The cross ignores what is left, but closeWindow() gives no answers at all. Either way
    // ALL_SELECT is heard once, unlike when rows are accepted one by one.
    const std::vector<std::pair<std::function<void()>, std::vector<int>>> ways{
        {[this] { player.tapText("全部同意"); }, {1, 2}},
        {[this] { player.tapText("全部忽略"); }, {-1, -2}},
        {[this] { player.tap(list->closeBtn); }, {-1, -2}},
        {[this] { list->closeWindow(); }, {}},
    };
    for (const auto& [close, expected] : ways) {
        request({1, 2});
        close();
        advance(kFlightMs);
        EXPECT_EQ(std::exchange(answers, {}), expected);
        EXPECT_EQ(emptied.take().size(), 1U);
        EXPECT_FALSE(list->isPop() || screen.has<AnyKindIcon>());
    }
}

TEST_F(RequestList, AnAcceptedRowIsNeverAlsoIgnored) {
    afterAccept = [this] { list->setIsPop(false); };
    request({1, 2, 3});
    // Row 2 is accepted and closes the window from its own callback. The close ignores 1 and 3 but
    // must pass over 2, or -2 would follow.
    acceptRow(1);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(2, -1, -3));
    request({1, 2});
    // Accepting all stops after 1, whose callback closes the window, so 2 is ignored.
    player.tapText("全部同意");
    EXPECT_THAT(answers, ElementsAre(1, -2));
}

TEST_F(RequestList, LinksShowThePlayerOrAskForTheGuild) {
    ScriptedServer server(*this);
    server.connect();
    Heard shown(bus, EventName::SHOW_OTHER_PLAYER);
    list->addItem("<a href='event:1,77'>甲</a><a href='event:2,258'>乙</a><a href='event:3,5'>丙</a>",
                  launch(Kind::GuildInvite));
    list->setIsPop(true);
    player.tapLink("1,").tapLink("2,").tapLink("3,");
    EXPECT_THAT(shown.all, ElementsAre(77));
    // The id 258 travels as four bytes, highest first: 258 = 1 * 256 + 2. The link with prefix 3
    // neither sends nor dispatches anything.
    EXPECT_EQ(server.expect(40093).body(), (Bytes{0, 0, 1, 2}));
    server.expectNone();
}

} // namespace
} // namespace korivan::test
