/*
 * Walks a player without a guild through the search, creation and info dialogs by taps and typed
 * text, then checks the commands sent and what the screen shows. Setup opens the guild view by its
 * key and empties the command log, so a command a test expects comes from its own taps. Guild
 * records are pushed by hand, and time is advanced before the rows or the card are read.
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/shops/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"
#include "ui/widgets/CustomTextInput.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

class GuildDialogs : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        // The log is cleared after the key, so anything that opening the view sends is not counted
        // in a test.
        player.key('O');
        server.clear();
    }
};

TEST_F(GuildDialogs, TheSearchKeepsWhatWasTypedAndAsksForPageOne) {
    player.tap("nonGuildView/searchButton");
    player.tap("checkGuildView/realmBox").tapText("仙帝");
    player.fill("checkGuildView/guildNameInput", "剑").tap("checkGuildView/checkButton");
    const auto sent = server.expect<CCMD40010>();
    // The realm picked by name travels as its number: 仙帝 is 2, as in the info card test. The
    // untouched chief field goes out as an empty string.
    EXPECT_EQ(std::tuple(sent.a_horde, sent.b_currentPage, sent.c_type, sent.d_guildName, sent.e_chiefName),
              std::tuple(2, 1, 1, "剑", ""));
    EXPECT_FALSE(screen.has("checkGuildView"));
    player.tap("nonGuildView/searchButton");
    EXPECT_TRUE(screen.within("checkGuildView").shows("仙帝"));
    EXPECT_TRUE(screen.within("checkGuildView/guildNameInput").shows("剑"));
}

TEST_F(GuildDialogs, TheCreationDialogStartsEmptyAndOffersTheToken) {
    player.tap("nonGuildView/createButton");
    player.fill("createGuildView/guildNameInput", "青云门").tap("createGuildView/useTokenBox");
    player.tap("createGuildView/cancelButton").tap("nonGuildView/createButton");
    EXPECT_FALSE(screen.within("createGuildView/guildNameInput").shows("青云门"));
    EXPECT_TRUE(screen.within("createGuildView/coinText").shows("80000"));
    // The listener exists before the link is tapped, because the purchase is announced on the bus
    // and not sent as a command here.
    Heard<GoodPurchase> bought(bus(), EventName::BUY_GOOD);
    player.tap("createGuildView/buyTokenLink");
    EXPECT_TRUE(screen.shows("您是否确定花费50元宝购买帮派令"));
    player.tapText("是");
    ASSERT_EQ(bought.count(), 1);
    EXPECT_EQ(std::tuple(bought.last().id, bought.last().num, bought.last().mallType),
              std::tuple(28300, 1, 1));
}

TEST_F(GuildDialogs, TheNameFieldsAlignLeftAsTheValuesBesideThem) {
    player.tap("nonGuildView/createButton");
    const auto alignOf = [this](std::string_view path) {
        return screen.get<CustomTextInput>(path)->textField()->defaultTextFormat().align;
    };
    EXPECT_EQ(alignOf("createGuildView/guildNameInput"), TextAlign::Left);
    player.tap("createGuildView/cancelButton").tap("nonGuildView/searchButton");
    EXPECT_EQ(alignOf("checkGuildView/guildNameInput"), TextAlign::Left);
    EXPECT_EQ(alignOf("checkGuildView/chiefNameInput"), TextAlign::Left);
}

TEST_F(GuildDialogs, TheInfoCardShowsTheLastGuildLookedAt) {
    server.push(40010,
                SCMD40010{.a_pageNum = 1,
                          .b_currentPage = 1,
                          .c_records = {{.b_id = 1,
                                         .c_name = "甲帮",
                                         .e_hordeId = 2,
                                         .f_level = 7,
                                         .h_memberNumber = 12,
                                         .i_memberMaxNumber = 30},
                                        {.b_id = 2, .c_name = "乙帮", .d_notice = "招人", .e_hordeId = 5}}});
    advance(20);
    std::vector<Ref<DisplayObject>> looks = screen.findAll("nonGuildView/guildList/guildRow/viewButton");
    // Sorting by height on the stage makes looks[0] the upper row, so the test does not lean on
    // the order in which findAll walks the tree.
    std::ranges::sort(looks, {}, [](const Ref<DisplayObject>& button) { return button->stageBounds().y; });
    ASSERT_EQ(looks.size(), 2U);
    player.tap(looks[0]);
    EXPECT_TRUE(screen.within("guildInfoView").shows("仙帝"));
    EXPECT_TRUE(screen.within("guildInfoView").shows("Lv.7"));
    EXPECT_TRUE(screen.within("guildInfoView").shows("12/30"));
    player.tap(looks[1]);
    EXPECT_TRUE(screen.within("guildInfoView").shows("乙帮"));
    // The card is reused between looks, so the first guild's realm must be wiped even when the
    // second has none to put there.
    EXPECT_FALSE(screen.within("guildInfoView").shows("仙帝")) << "realm 5 has no name";
    EXPECT_TRUE(screen.within("guildInfoView/guildInfoNotice").shows("招人"));
    // No button is tapped here: a 40093 reply alone refills the open card.
    server.push(40093, SCMDGuildInfo{.c_name = "丙帮"});
    advance(20);
    EXPECT_TRUE(screen.within("guildInfoView").shows("丙帮"));
}

} // namespace
} // namespace korivan::test
