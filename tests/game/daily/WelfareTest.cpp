/*
 * Drives the daily window's pages of rewards, gifts, liveness and missed experience by taps, with
 * two kinds of server behind them. Tests on WelfareWithStandIn play against a simulated server
 * whose role record and state they change directly, and compare what the client shows with what
 * that server holds. Tests on Welfare push replies by hand and inspect the requests that leave.
 * What a login should find is set before open() or enterWorld(), and balances are read just before
 * the step that should change them. Time moves by advance(), in milliseconds.
 */
#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DailyDetailInfoView.hpp"
#include "game/daily/view/DailyListView.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/daily/view/NeedActivityItem.hpp"
#include "game/daily/view/welfare/DailyVipRewordView.hpp"
#include "game/daily/view/welfare/FindExperimentView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "net/send.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/giftCards.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/web/WebApi.hpp"
#include "ui/messages/MessageItem.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace korivan::test {
namespace {

// The world is entered by open(), or by the test itself, so a test can still change the role's
// record and state beforehand.
class WelfareWithStandIn : public BeforeStandIn {
protected:
    // Sets the role's level and experience limit, enters the world and opens the daily window at a
    // page, "page6" being tapped as "dailyTaskWindow/page6". The level is overwritten here, so a
    // value that a test sets earlier does not last. The waits add up to 2.6 seconds, which the
    // online clock's expected texts count in.
    void open(const char* page) {
        role.record.j_level = 30;
        role.record.l_exp_lim = 100'000;
        enterWorld();
        advance(2000);
        player.tap("TaskDailyBtn");
        advance(300);
        player.tap(std::string("dailyTaskWindow/") + page);
        advance(300);
    }

    /// The welfare tab's page of missed experience, as its strip icon opens it, for a role that played on the
    /// days before and missed some of their activities.
    FindExperimentView& openFindExperience() {
        // Set before open() enters the world, so that the missed days already exist at login.
        role.state<standin::EarlierDays>().played = true;
        open("page1");
        DailyTaskView& hub = *DailyTaskController::getInstance().dailyTaskView();
        // The outer page is chosen first, then the page inside it; the tab row that open() tapped
        // does not lead there.
        hub.SetIndex(6);
        hub.setWelfareSprte("index5");
        advance(300);
        return *hub.getExperimentView();
    }
};

TEST_F(WelfareWithStandIn, TheVipWelfareTierFollowsTheCardsLength) {
    struct Case {
        int vipLevel;
        // The index that vipName() turns into the expected text.
        int tier;
    };
    open("page6");
    // A month card, a half-year card, and the cards of a week and a day.
    for (const Case& each : {Case{1, 1}, Case{3, 3}, Case{4, 1}, Case{5, 1}}) {
        SCOPED_TRACE(each.vipLevel);
        role.record.zp1_vipLevel = each.vipLevel;
        role.record.zp2_vipRemainTime = standIn.seconds() + 3600;
        standin::sendRecord(role);
        // Going to the other tab and back shows the VIP page anew, after the changed record has
        // been sent.
        player.tapText("每日奖励").tapText("VIP福利");
        advance(300);
        EXPECT_TRUE(screen.within("currentlv").shows(DailyVipRewordView::vipName(each.tier)));
    }
}

TEST_F(WelfareWithStandIn, TodaysLoginRewardAndTheOnlineHourAreClaimedOnce) {
    open("page6");
    // A role that logs in for the first time is on the first day of its run.
    EXPECT_TRUE(screen.shows("（您已经连续登录<u>1</u>天）") || screen.shows("（您已经连续登录1天）"));
    EXPECT_FALSE(screen.shows("连续登录<u>3</u>天"));
    EXPECT_EQ(ConfigManager::getInstance().todayAchieve, "铜币x5000\n红药包x1\n");
    // The button claims today's reward, so it stands beside today's box and not beside tomorrow's.
    const double middle = screen.get("loginClaim")->stageBounds().center().y;
    const double today = screen.get("today")->stageBounds().y;
    EXPECT_GE(middle, today);
    EXPECT_LT(middle, (today + screen.get("tomorrow")->stageBounds().y) / 2);
    player.tap("loginClaim");
    advance(300);
    EXPECT_TRUE(screen.shows("成功领取物品"));
    const Rect claim = screen.get("loginClaim")->stageBounds();
    // Runs before the long wait below, while the toast raised by the claim is still up. Both
    // rectangles are in stage coordinates and so can be compared.
    for (const Ref<MessageItem>& toast : screen.findAll<MessageItem>()) {
        EXPECT_FALSE(toast->stageBounds().intersects(claim)) << "the toast covers the button that raised it";
    }
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("daily-login-claimed-" + std::to_string(size.width), size);
    }
    advance(3500);
    // The button still answers after a claim: the second tap brings a refusal in words, not
    // silence.
    player.tap("loginClaim");
    advance(300);
    EXPECT_TRUE(screen.shows("今天的奖励已领取，请明天再来领！"));

    // The waits since entry are 2600 ms in open(), then 300, 3500 and 300, together 6700 ms, shown
    // as whole seconds. A changed wait above changes this text and the two later ones.
    EXPECT_EQ(screen.textOf("onlineTime"), "00:00:06") << "the time since the role entered the game";
    EXPECT_FALSE(screen.get<CustomButton>("onlineClaim")->enabled());
    advance(5000);
    EXPECT_EQ(screen.textOf("onlineTime"), "00:00:11") << "it counts on while it shows";
    role.state<standin::OnlineSince>().at -= 3'600'000;
    player.tapText("VIP福利").tapText("每日奖励");
    advance(300);
    EXPECT_EQ(screen.textOf("onlineTime"), "01:00:11") << "asked again as the page shows again";
    ASSERT_TRUE(screen.get<CustomButton>("onlineClaim")->enabled());
    // Read before the claim, so that the check below measures the gain of 10 and not a fixed
    // balance.
    const int coupons = RoleManager::getInstance().roleInfo->silver();
    player.tap("onlineClaim");
    advance(300);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->silver(), coupons + 10) << "the hour's bound yuanbao";
    player.tap("allRewards");
    advance(300);
    EXPECT_TRUE(screen.shows("连续登录16天"));
    screen.shot("daily-login-preview");
    screen.shot("daily-login-preview-large", {1920, 1080});
}

// The day's reward is a box, which the claim puts into the bag and names; opened, it gives what its intro,
// the text of today's reward, says.
TEST_F(WelfareWithStandIn, TheLoginRewardsBoxOpensIntoTheCopperAndItemsThatItNames) {
    constexpr int kSmallBox = 31101;
    open("page6");
    player.tap("loginClaim");
    advance(300);
    EXPECT_TRUE(screen.shows("成功领取物品"));
    EXPECT_TRUE(screen.shows("恭喜您获得登录小礼包   x 1")) << "the box that has come into the bag";
    screen.shot("daily-login-box-claimed", {1280, 720});
    const GoodsListManage& bag = GoodsListManage::getInstance();
    ASSERT_EQ(bag.getGoodsNumByTypeId(kSmallBox), 1);
    // Both numbers are taken after the claim and before the box is used, so the gain can be put
    // down to the opening alone.
    const int copper = role.record.z3_tong;
    const int pouches = bag.getGoodsNumByTypeId(SampleGoods::kRedPouch);
    player.tap("dailyTaskWindow/closeBtn");
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(500);
    // The tap needs the id of the very item in the bag; 31101 is the type, through which that item
    // is looked up.
    player.tapItem({.id = bag.getGoodsByType(kSmallBox)->id}).tapText("使用道具");
    advance(300);
    EXPECT_FALSE(screen.shows("物品不可直接使用"));
    EXPECT_EQ(bag.getGoodsNumByTypeId(kSmallBox), 0);
    EXPECT_EQ(role.record.z3_tong, copper + 5000) << "铜币x5000";
    EXPECT_EQ(bag.getGoodsNumByTypeId(SampleGoods::kRedPouch), pouches + 1) << "红药包x1";
}

// From the eighth day of the run the preview names two of the day's box, and the claim brings two.
TEST_F(WelfareWithStandIn, TheClaimBringsAsManyOfTheDaysBoxAsThePreviewNames) {
    constexpr int kSmallBox = 31101;
    open("page6");
    role.state<standin::LoginRun>().loginDays = 8;
    send(30081);
    advance(300);
    ASSERT_TRUE(screen.shows("（您已经连续登录8天）"));
    player.tap("loginClaim");
    advance(300);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kSmallBox), 2);
    EXPECT_TRUE(screen.shows("恭喜您获得登录小礼包   x 2"));
}

// Every role of the sample world has recharged: the second button claims the day's reward once more, and the
// preview shows the same reward in both columns.
TEST_F(WelfareWithStandIn, ARechargedRoleClaimsTheDaysRewardASecondTime) {
    constexpr int kSmallBox = 31101;
    open("page6");
    ASSERT_TRUE(screen.get("rechargeClaim")->visible());
    ASSERT_TRUE(screen.get<CustomButton>("rechargeClaim")->enabled());
    player.tap("loginClaim");
    advance(300);
    player.tap("rechargeClaim");
    advance(300);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kSmallBox), 2) << "the day's box, twice";
    EXPECT_FALSE(screen.get<CustomButton>("rechargeClaim")->enabled());
    // A tap on the disabled button must bring nothing: the number of boxes stays at 2.
    player.tap("rechargeClaim");
    advance(300);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kSmallBox), 2);
    player.tap("allRewards");
    advance(300);
    // A day with its box in one column alone would make the number of matches odd.
    EXPECT_EQ(screen.findByText("登录小礼包").size() % 2, 0U) << "each day's box in both columns";
    screen.shot("daily-login-recharged");
}

// The first recharge's pack, which the server-opening page promises by mail, waits in a new role's mailbox
// and opens into what the page lists; the gift list's 首充礼包 row has no button to press.
TEST_F(WelfareWithStandIn, TheFirstRechargesPackComesByMailAndOpensIntoWhatThePageLists) {
    constexpr int kPack = 31110;
    constexpr int kTransferStone = 28201;
    open("page6");
    player.tapText("首充/礼包");
    advance(300);
    EXPECT_TRUE(screen.shows("首充礼包"));
    // The daily window is closed again so that the main screen's mail button can be reached.
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);
    EXPECT_EQ(screen.textOf("mailNum"), "1");
    player.tap("UI_mailBtn");
    advance(300);
    // The row is matched by the first three characters of the pack's name, which the opened letter
    // spells in full.
    ASSERT_TRUE(screen.within("mailWindow").shows("首充豪"));
    player.tap("mailRow0/title");
    advance(300);
    EXPECT_TRUE(screen.within("mailDetail").shows("首充豪华大礼包已随信附上"));
    EXPECT_EQ(screen.textOf("mailDetail/sender"), "系统");
    screen.shot("mail-first-recharge");
    player.tap("mailDetail/takeAll");
    advance(300);
    const GoodsListManage& bag = GoodsListManage::getInstance();
    ASSERT_EQ(bag.getGoodsNumByTypeId(kPack), 1);
    player.tap("mailWindow/closeBtn");
    const int coupons = role.record.z2_yin;
    const int stones = standin::countItems(role, kTransferStone);
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(500);
    player.tapItem({.id = bag.getGoodsByType(kPack)->id}).tapText("使用道具");
    advance(300);
    EXPECT_EQ(bag.getGoodsNumByTypeId(kPack), 0);
    EXPECT_EQ(role.record.z2_yin, coupons + 200) << "绑定元宝x200";
    EXPECT_EQ(standin::countItems(role, kTransferStone), stones + 50) << "传送石x50";
    // Compared with 1 and not with an earlier count, so this relies on a role that starts without
    // an item of type 28822.
    EXPECT_EQ(standin::countItems(role, 28822), 1) << "幸运袋x1";
}

// One bag in which the pack is tried, and whether it should open there.
struct PackRoom {
    // Goes into the screenshot's name and, with its hyphens replaced, into the test's name, so it
    // has to differ from case to case.
    const char* name;
    /// The bind of a stack of each of the pack's things that the bag already holds, or none.
    std::optional<int> held;
    // Cells left over once the held stacks and the pack itself are in place; the pack's own cell
    // is not counted.
    int freeCells;
    // When false, the refusal must be shown, the pack kept and nothing paid out.
    bool opens;
};

class FirstRechargePackRoom : public WelfareWithStandIn, public testing::WithParamInterface<PackRoom> {};

// The pack's nine things need a cell each only where they do not join a stack of their own kind and binding;
// the pack's own cell, which it leaves as it opens, is one of them.
TEST_P(FirstRechargePackRoom, ThePackOpensWhereItsThingsStackOntoTheBagsOrFitItsFreeCells) {
    constexpr int kPack = 31110;
    // Has to match what the pack gives. A thing left out here would find no stack to join in the
    // "stacking" case and would need a cell of its own.
    constexpr std::array kContents{28401, 28200, 28201, 24823, 24824, 24825, 24100, 28351, 28822};
    const PackRoom& bag = GetParam();
    auto& inventory = role.state<standin::Inventory>();
    // Empties the bag before entry, so that no other stack takes a cell or lets one of the pack's
    // things join it.
    inventory.stacks.clear();
    if (bag.held) {
        for (const int thing : kContents) {
            // One piece of each kind is enough to make a stack that can be joined; its binding
            // decides whether the pack's thing does join.
            ASSERT_TRUE(standin::giveItems(role, thing, 1, *bag.held));
        }
    }
    ASSERT_TRUE(standin::giveItems(role, kPack));
    open("page6");
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);
    // The bag's size is worked out from the stacks present after entry. With the pack alone in it,
    // "nine-free" gives 1 + 9 = 10 cells.
    inventory.backpackCells = static_cast<int>(inventory.in(BagId::kBackpack).size()) + bag.freeCells;
    standin::sendBagList(role);
    const int stones = standin::countItems(role, 28201);
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(500);
    const GoodsListManage& shown = GoodsListManage::getInstance();
    ASSERT_NE(shown.getGoodsByType(kPack), nullptr);
    // Confirms the arrangement before the pack is used, so that a wrong result below speaks of the
    // opening and not of the setup.
    ASSERT_EQ(inventory.freeCells(BagId::kBackpack).size(), static_cast<std::size_t>(bag.freeCells));
    player.tapItem({.id = shown.getGoodsByType(kPack)->id}).tapText("使用道具");
    advance(300);
    // Refusal and opening exclude each other: the message must appear exactly in the cases where
    // the pack stays shut.
    EXPECT_EQ(screen.shows("背包空间不足"), !bag.opens);
    EXPECT_EQ(standin::countItems(role, kPack), bag.opens ? 0 : 1) << "a pack that cannot open is kept";
    EXPECT_EQ(standin::countItems(role, 28201), stones + (bag.opens ? 50 : 0)) << "传送石x50";
    screen.shot(std::string("first-recharge-pack-") + bag.name);
}

// The edge lies at eight free cells: with the cell that the pack leaves they make nine, enough for
// nine things, while seven make eight. In "stacking" all nine join bound stacks. In
// "unbound-stacks" none can join, and 1 + 1 = 2 cells are too few.
INSTANTIATE_TEST_SUITE_P(Bags, FirstRechargePackRoom,
                         testing::Values(PackRoom{"stacking", BindState::kBound, 1, true},
                                         PackRoom{"nine-free", std::nullopt, 9, true},
                                         PackRoom{"eight-free", std::nullopt, 8, true},
                                         PackRoom{"seven-free", std::nullopt, 7, false},
                                         PackRoom{"unbound-stacks", BindState::kUnbound, 1, false}),
                         [](const testing::TestParamInfo<PackRoom>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so "nine-free" becomes "nine_free".
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Every pack a player can earn here opens: the day's liveness boxes, the VIP day's pack, the battlefield's
// prize and the festivals' packs, each into something in the bag or the purse.
TEST_F(WelfareWithStandIn, EveryPackThePlayerCanEarnOpensIntoItsContents) {
    struct Case {
        int pack;
        const char* name;
    };
    open("page6");
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);
    const GoodsListManage& bag = GoodsListManage::getInstance();
    const auto goods = [this](int except) {
        int count = 0;
        for (const standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            count += stack->typeId == except ? 0 : stack->count;
        }
        return count;
    };
    // All the packs are opened in one world, one after another, and what they give piles up. That
    // is why the numbers to compare with are read anew inside the loop.
    for (const Case& each : {Case{31003, "活跃铜宝箱"}, Case{31004, "活跃银宝箱"}, Case{31005, "活跃金宝箱"},
                             Case{31006, "活跃玉宝箱"}, Case{31201, "VIP每日礼包"}, Case{31301, "战场礼包"},
                             Case{28024, "小绑定元宝"}, Case{28822, "幸运袋"}, Case{28823, "如意礼包"},
                             Case{28841, "时装礼包"}, Case{28801, "装备宝箱"}, Case{31060, "元宝礼包"}}) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(standin::giveItems(role, each.pack));
        advance(300);
        const int held = goods(each.pack);
        // The two balances are added together, so a pack may pay into either of them; copper is
        // treated the same way below.
        const int coupons = role.record.z2_yin + role.record.z1_jin;
        const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
        bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        advance(500);
        ASSERT_NE(bag.getGoodsByType(each.pack), nullptr);
        player.tapItem({.id = bag.getGoodsByType(each.pack)->id}).tapText("使用道具");
        advance(300);
        EXPECT_FALSE(screen.shows("物品不可直接使用"));
        EXPECT_EQ(bag.getGoodsNumByTypeId(each.pack), 0);
        // Packs differ in what they give, so a rise in any one of the three is enough: pieces in
        // the bag, the summed yuanbao or the summed copper.
        const bool gained = goods(each.pack) > held || role.record.z2_yin + role.record.z1_jin > coupons ||
                            role.record.z3_tong + role.record.z3a_lockCopper > copper;
        EXPECT_TRUE(gained) << "something in its place";
    }
}

TEST_F(WelfareWithStandIn, ALivenessBoxIsClaimedAndThenShowsClaimed) {
    // Counted before entry, so the page opens with both activities done. They add up to the 30
    // checked below, which is enough for the first box but not for the third.
    standin::countLiveness(role, standin::Liveness::kMountainBoss);
    standin::countLiveness(role, standin::Liveness::kQuiz);
    open("page2");
    EXPECT_TRUE(screen.showsExactly("当前活跃度：30")) << "a boss and a quiz today";
    player.within("box1").tap("claim");
    advance(300);
    EXPECT_TRUE(screen.shows("成功领取"));
    EXPECT_EQ(screen.get<CustomButton>("box1/claim")->label(), "已领取");
    EXPECT_FALSE(screen.get<CustomButton>("box3/claim")->enabled());
    screen.shot("daily-liveness-large", {1920, 1080});
}

TEST_F(WelfareWithStandIn, TheNewcomerCardComesFromTheWebPageAndItsGiftIsClaimedOnce) {
    open("page6");
    player.tapText("首充/礼包");
    advance(300);
    // The first or second button of a gift's row.
    const auto gift = [this](int entryId, int button) {
        for (const Ref<DailyDetailInfoView>& row : screen.findAll<DailyDetailInfoView>()) {
            if (row->entry()->id == entryId) {
                return screen.within(row).get<CustomButton>("gift" + std::to_string(button));
            }
        }
        return screen.get<CustomButton>("no such gift");
    };
    EXPECT_EQ(gift(50001, 1)->label(), "兑换新手礼包") << "nothing claimed yet";
    EXPECT_EQ(gift(50003, 0)->label(), "查看VIP特权") << "a role that is no VIP has claimed no VIP gift";
    screen.shot("daily-gifts-newcomer");

    player.tap(gift(50001, 0));
    ASSERT_EQ(browser.opened.size(), 1U);
    // Copied, because the same address is compared again after the browser has been switched off.
    const std::string page = browser.opened.front();
    ASSERT_TRUE(page.starts_with(ConfigManager::getInstance().SERVER_URL)) << page;
    standin::WebApi web;
    const std::string card(standin::kNewcomerCard);
    EXPECT_TRUE(text::contains(web.handle(standIn, {.url = page}).text(), card))
        << "the web page gives the card";

    // From here to the end of the test no page can be opened. The address must then appear as
    // text, and the list of opened pages must stay at one.
    browser.canOpen = false;
    player.tap(gift(50001, 0));
    EXPECT_TRUE(screen.shows("本机无法打开网页，请在浏览器中访问：") && screen.shows(page))
        << "a device without a browser says so";
    player.tapText("确定");
    EXPECT_EQ(browser.opened.size(), 1U);

    player.tap(gift(50001, 1));
    advance(300);
    player.fill("giftCardView/giftCardInput", card).tap("giftCardView/giftCardSubmit");
    advance(500);
    EXPECT_TRUE(screen.shows("成功领取该礼包物品"));
    // Leaves the gift page and returns to it, so that the label is checked on a page shown after
    // the claim.
    player.tapText("每日奖励").tapText("首充/礼包");
    advance(300);
    EXPECT_EQ(gift(50001, 1)->label(), "已领取");
    screen.shot("daily-gifts-newcomer-claimed");
}

TEST_F(WelfareWithStandIn, MissedExperienceIsRecoveredOneAtATime) {
    FindExperimentView& page = openFindExperience();
    ASSERT_EQ(page.entries().size(), 5U);
    EXPECT_EQ(page.paoshangTimes, 3);
    screen.shot("daily-find-experience");
    screen.shot("daily-find-experience-large", {1920, 1080});
    // What each recovery gives back arrives: half for free, all of it for the yuanbao that it names.
    const auto experienceAndSpirit = [&] { return std::pair{role.record.k_exp, standin::spiritOf(role)}; };
    // A copy and not a reference: the recovery takes this entry out of the page's list, and its
    // amounts are needed afterwards.
    const findExperimentMsg first = page.entries().front();
    auto [experience, spirit] = experienceAndSpirit();
    player.within("cell0").tap("free");
    advance(300);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(page.entries().size(), 4U);
    // The halves are whole-number divisions, so an odd amount loses its remainder.
    EXPECT_EQ(experienceAndSpirit(),
              std::pair(experience + first.g_experiment / 2, spirit + first.h_lingli / 2));

    const findExperimentMsg second = page.entries().front();
    const int gold = role.record.z1_jin;
    std::tie(experience, spirit) = experienceAndSpirit();
    player.within("cell0").tap("paid");
    advance(300);
    EXPECT_EQ(page.entries().size(), 3U);
    // The price comes from the entry itself, and the whole amounts are expected in return.
    EXPECT_EQ(role.record.z1_jin, gold - second.i_needYB);
    EXPECT_EQ(experienceAndSpirit(), std::pair(experience + second.g_experiment, spirit + second.h_lingli));

    std::tie(experience, spirit) = experienceAndSpirit();
    // Read before the tap, while the entries still stand. The gain is half of these totals
    // although the trade runs stay listed, so the totals cover the two entries that go and not the
    // runs.
    const int allExperience = page.allCanFindExperiment;
    const int allSpirit = page.allCanFindLingli;
    ASSERT_GT(allExperience, 0);
    player.tap("allFree").tapText("确定");
    advance(300);
    EXPECT_EQ(page.entries().size(), 1U);
    EXPECT_EQ(experienceAndSpirit(), std::pair(experience + allExperience / 2, spirit + allSpirit / 2));

    // The trade runs, which a recovery of all leaves, are the last: once they are paid nothing is left to
    // find, and the icon leaves the strip, after a new login too.
    ASSERT_TRUE(screen.has("findExperimentIcon"));
    player.within("cell0").tap("free");
    advance(300);
    EXPECT_TRUE(page.entries().empty());
    EXPECT_FALSE(screen.has("findExperimentIcon"));
    restart();
    enterWorld();
    // The same wait after entry as in the veteran's test, where the icon has come by then; its
    // absence here therefore means something.
    advance(5000);
    EXPECT_FALSE(screen.has("findExperimentIcon"));
}

TEST_F(WelfareWithStandIn, MissedExperienceForYuanbaoIsRefusedToARoleWithoutThem) {
    // Set before the world is entered, so the client starts with an empty purse as well.
    role.record.z1_jin = 0;
    FindExperimentView& page = openFindExperience();
    const std::size_t listed = page.entries().size();
    const int experience = role.record.k_exp;
    player.within("cell0").tap("paid");
    advance(300);
    EXPECT_TRUE(screen.shows("元宝不足"));
    // The recovery of all for yuanbao asks for a confirmation first and must then be refused like
    // the single one, with the list and the experience untouched.
    player.tap("allPaid").tapText("确定");
    advance(300);
    EXPECT_EQ(page.entries().size(), listed);
    EXPECT_EQ(role.record.k_exp, experience);
}

/// The page of missed experience has no tab: its icon on the strip is the only way to it. A veteran, who
/// played on the days before, finds it a moment after entry, and it opens the page with what was missed; what
/// is recovered stays recovered after a new login.
TEST_F(WelfareWithStandIn, AVeteranFindsTheIconOfMissedExperienceAfterEntryAndItOpensThePage) {
    // The level for veterans is set before the role is added, so that it is in force when the role
    // is made.
    standIn.settings.veteranLevel = 45;
    standin::Role& veteran = addRole({.name = "老手"});
    enterWorld(*this, veteran);
    advance(5000);
    ASSERT_TRUE(screen.has("findExperimentIcon"));
    player.tap("findExperimentIcon");
    advance(300);
    ASSERT_TRUE(screen.has("getExperimentView"));
    FindExperimentView& page = *DailyTaskController::getInstance().dailyTaskView()->getExperimentView();
    EXPECT_TRUE(screen.within("getExperimentView").shows("跑商"));
    ASSERT_EQ(page.entries().size(), 5U);
    // The name is copied, as the entry leaves the list and the client is restarted before it is
    // compared.
    const std::string recovered = page.entries().front().b_missionName;
    const int experience = veteran.record.k_exp;
    player.within("cell0").tap("free");
    advance(300);
    EXPECT_GT(veteran.record.k_exp, experience);

    restart();
    enterWorld(*this, veteran);
    advance(5000);
    ASSERT_TRUE(screen.has("findExperimentIcon"));
    player.tap("findExperimentIcon");
    advance(300);
    // The page is fetched again after the restart; the reference taken before it belongs to the
    // earlier session.
    const std::vector<findExperimentMsg>& again =
        DailyTaskController::getInstance().dailyTaskView()->getExperimentView()->entries();
    EXPECT_EQ(again.size(), 4U);
    // Four entries could still be the wrong four, so the recovered one is also looked for by name.
    EXPECT_TRUE(std::ranges::none_of(
        again, [&](const findExperimentMsg& entry) { return entry.b_missionName == recovered; }));
}

/// A new role has missed nothing: no icon of missed experience comes to its strip.
TEST_F(WelfareWithStandIn, ANewRoleHasNoIconOfMissedExperience) {
    enterWorld();
    advance(5000);
    EXPECT_FALSE(screen.has("findExperimentIcon"));
    // An absent icon could hide a filled page, so the page's list is checked too.
    EXPECT_TRUE(DailyTaskController::getInstance().dailyTaskView()->getExperimentView()->entries().empty());
}

/// Missed trade runs are paid as runs of the caravan window's table at level 30, where a white run gives
/// 48482 spirit power and 84398 experience: whole for a white token each, or half for free. A role with too
/// few tokens is refused and keeps them.
class MissedTradeRuns : public WelfareWithStandIn {
protected:
    static constexpr int kWhiteToken = 28406;
    static constexpr int kWhiteRunSpirit = 48482;

    /// Taps the button of the trade runs' cell, and tells whether the recovery paid.
    bool recover(const char* button) {
        FindExperimentView& page = *DailyTaskController::getInstance().dailyTaskView()->getExperimentView();
        const auto runs =
            std::ranges::find(page.entries(), findExperimentMsg::kTradeRun,
                              [](const findExperimentMsg& entry) { return entry.c_missionType.value; });
        if (runs == page.entries().end()) {
            ADD_FAILURE() << "no trade runs listed";
            return false;
        }
        EXPECT_EQ(runs->e_num, 3);
        const std::size_t listed = page.entries().size();
        // Level comes before experience, since pairs compare by their first member first. A rise
        // from (30, 90000) to (31, 2000) counts as a gain although the experience fell.
        const auto standing = [&] { return std::pair{role.record.j_level, role.record.k_exp}; };
        const auto before = standing();
        // A cell is numbered by its entry's position, so the fifth entry is "cell4".
        player.within("cell" + std::to_string(runs - page.entries().begin())).tap(button);
        advance(300);
        const bool paid = standing() > before;
        EXPECT_EQ(page.entries().size(), paid ? listed - 1 : listed) << "the entry goes when it is paid";
        return paid;
    }
};

TEST_F(MissedTradeRuns, ArePaidWholeForAWhiteTokenEach) {
    // Two tokens for three runs: the recovery must be refused as a whole, not paid for two of
    // them.
    standin::giveItems(role, kWhiteToken, 2);
    openFindExperience();
    const int spirit = standin::spiritOf(role);
    EXPECT_FALSE(recover("paid"));
    EXPECT_TRUE(screen.shows("经商令不足"));
    EXPECT_EQ(standin::countItems(role, kWhiteToken), 2);
    EXPECT_EQ(standin::spiritOf(role), spirit);

    // The third token makes the number exact, so that a full payment leaves none.
    standin::giveItems(role, kWhiteToken);
    EXPECT_TRUE(recover("paid"));
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, kWhiteToken), 0);
    // The levels that the experience brings add their own spirit power.
    EXPECT_GE(standin::spiritOf(role), spirit + 3 * kWhiteRunSpirit);
}

TEST_F(MissedTradeRuns, ArePaidHalfForFreeWithoutATokenTaken) {
    // A token is held on purpose, to show that the free recovery leaves it alone.
    standin::giveItems(role, kWhiteToken);
    openFindExperience();
    const int spirit = standin::spiritOf(role);
    EXPECT_TRUE(recover("free"));
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, kWhiteToken), 1);
    // Half of three runs is 72723. Levels gained may add to it, so the result is given a range,
    // which ends below the whole 145446.
    EXPECT_GE(standin::spiritOf(role), spirit + 3 * kWhiteRunSpirit / 2);
    EXPECT_LT(standin::spiritOf(role), spirit + 3 * kWhiteRunSpirit);
}

class Welfare : public InWorld {
protected:
    // Makes the daily window when there is none yet, so a test about its absence has to ask
    // existingDailyTaskView() before calling this.
    DailyTaskView& hub() { return *DailyTaskController::getInstance().dailyTaskView(); }
    // Opens the VIP page and checks that it asks for its data. The record of requests is then
    // cleared, so that later expectations see what the test itself causes.
    void openVip() {
        DailyTaskController::getInstance().openVipView();
        server.expect(13063);
        server.clear();
    }
};

TEST_F(Welfare, TheVipBarStaysWithinItsGrooveAndNamesTheLevels) {
    openVip();
    // The rest to recharge is 1000 - 300 = 700, shown with markup or as plain text.
    server.push(13063, SCMD13063{.a_vip_a = 2, .a_vip_b = 3, .b_vip_la = 300, .b_vip_lb = 1000});
    EXPECT_TRUE(screen.shows("再充值<font color='#FFC612'>700</font>") || screen.shows("再充值700元"));
    EXPECT_TRUE(screen.showsExactly("高级VIP"));
    EXPECT_TRUE(screen.showsExactly("终身VIP"));
    screen.shot("daily-vip");
    // The fraction is recharged over needed, 300 / 1000 = 0.3, held between 0 and 1. A need of 0
    // gives a full bar and no division by zero.
    for (const auto& [recharged, needed, fraction] :
         {std::tuple{0, 1000, 0.0}, {300, 1000, 0.3}, {5000, 1000, 1.0}, {-5, 1000, 0.0}, {100, 0, 1.0}}) {
        EXPECT_DOUBLE_EQ(DailyVipRewordView::barFraction(recharged, needed), fraction)
            << recharged << "/" << needed;
    }
    // Level 15 is the last with a name; on either side of the range the name is empty.
    EXPECT_EQ(DailyVipRewordView::vipName(15), "无敌VIP");
    EXPECT_EQ(DailyVipRewordView::vipName(16), "");
    EXPECT_EQ(DailyVipRewordView::vipName(-1), "");
}

TEST_F(Welfare, OnlyAVipClaimsTheVipRewardAndAnUnknownPrizeStillTellsTheWin) {
    openVip();
    player.tap("vipClaim");
    EXPECT_TRUE(screen.shows("您不是VIP不能领取!"));
    // The refusal is made in the client: no claim may have been sent.
    server.expectNone(30077);
    role.zp1_vipLevel = 1;
    pushRole();
    player.tap("vipClaim");
    server.expect(30077);
    // The prize's type is unknown, so its name comes out empty, which leaves the two spaces before
    // "x1" in the message.
    server.push(30077, SCMD30077{.a_result = 1, .b_typeId = 987654});
    EXPECT_TRUE(screen.shows("恭喜您获得  x1"));
}

TEST_F(Welfare, TheLastDayOfTheCycleLeavesTomorrowEmptyAndCanStillBeClaimed) {
    std::vector<RewardGoodsList> days;
    for (int day = 1; day <= 16; ++day) {
        days.push_back({day, {{.a_id = 31101, .b_count = 1, .c_defaultCount = 1}}});
    }
    // The rewards run to day 16 and the role stands on day 16, so there is no entry to take
    // tomorrow's text from.
    const SCMD30081 rewards{
        .b_loginDaysCount = 16, .d_notChargeUserRewards = days, .f_chargeUserRewards = {}};
    DailyTaskController::getInstance().openLoginReward();
    server.clear();
    // The same reply comes three times: the texts must be built anew and not added to the previous
    // ones.
    for (int push = 0; push < 3; ++push) {
        server.push(30081, rewards);
    }
    EXPECT_EQ(ConfigManager::getInstance().tomorrowAchieve, "");
    EXPECT_EQ(ConfigManager::getInstance().todayAchieve, "铜币x5000\n红药包x1\n");
    player.tap("loginClaim");
    const auto claim = server.expect<CCMD30083>();
    EXPECT_EQ(claim.a_type, 1);
    EXPECT_EQ(claim.b_dayCount, 16);
}

TEST_F(Welfare, EachRecoveryAnswerSettlesTheOldestRecoverySent) {
    const auto entry = [](int id, int type) {
        return findExperimentMsg{.a_id = id,
                                 .b_missionName = "副本",
                                 .c_missionType = type,
                                 .e_num = 1,
                                 .g_experiment = 1001,
                                 .h_lingli = 7,
                                 .i_needYB = 2};
    };
    FindExperimentView& page = *hub().getExperimentView();
    for (int push = 0; push < 3; ++push) {
        // Sent out of order and three times over. The list must be replaced, not extended, and
        // sorted by id, so that 1 comes first; the total is 3 x 1001 = 3003.
        server.push(33006, SCMD33006{{entry(3, 3), entry(1, 1), entry(2, 2)}});
    }
    ASSERT_EQ(page.entries().size(), 3U);
    EXPECT_EQ(page.entries().front().a_id, 1);
    EXPECT_EQ(page.allCanFindExperiment, 3003);

    page.getExperiment(1, CCMD33007::kFree);
    page.getExperiment(2, CCMD33007::kFree);
    EXPECT_EQ(server.expect<CCMD33007>().a_id, 1);
    EXPECT_EQ(server.expect<CCMD33007>().a_id, 2);
    // The answer carries no id, so it is matched to the requests in the order they were sent. This
    // refusal settles entry 1, which stays, and the success after it settles entry 2, which goes.
    server.push(33007, SCMD33007{.a_result = 2});
    EXPECT_TRUE(screen.shows("元宝不足"));
    server.push(33007, SCMD33007{.a_result = 1});
    ASSERT_EQ(page.entries().size(), 2U);
    EXPECT_EQ(page.entries()[0].a_id, 1);
    EXPECT_EQ(page.entries()[1].a_id, 3);
}

/// A role too young for the hub to have opened at its entry.
class WelfareOfANewRole : public Welfare {
protected:
    // The constructor's body runs before SetUp(), so the level is already 1 when set-up starts.
    WelfareOfANewRole() { role.j_level = 1; }
};

TEST_F(WelfareOfANewRole, ALivenessReplyWithoutAHubIsDroppedAndBoxesPastTheFourthAreIgnored) {
    server.push(38012, SCMD38012{.a_activity_value = 40});
    // Has to be asked before hub(), which would bring the window into being.
    EXPECT_FALSE(DailyTaskController::getInstance().existingDailyTaskView());
    hub().setIsPop(true);
    hub().SetIndex(2);
    // Five states arrive for four boxes, the first belonging to box 1. The fifth state, 2, must
    // not spill into box 4, which keeps its own 0. The two activity counts give two rows.
    server.push(38012, SCMD38012{.a_activity_value = 90,
                                 .b_activities_times = {{1}, {1}},
                                 .c_activities_state = {{1}, {2}, {0}, {0}, {2}}});
    EXPECT_EQ(hub().box(1)->state(), 1);
    EXPECT_EQ(hub().box(4)->state(), 0);
    EXPECT_EQ(hub().activityListView()->source().size(), 2U);
}

TEST_F(Welfare, GiftStatesChangeTheRowsOnlyWhileTheWelfarePageShows) {
    hub().setIsPop(true);
    hub().SetIndex(1);
    // Arrives while another page shows and must leave no trace in the gift rows; the same reply
    // below, with the rows in view, does change them.
    server.push(15091, SCMD15091{.a_xinshou = 1, .c_vip = 1});
    player.tap("dailyTaskWindow/page6").tapText("首充/礼包");
    EXPECT_FALSE(screen.shows("已领取"));
    server.push(15091, SCMD15091{.a_xinshou = 1, .c_vip = 1});
    EXPECT_TRUE(screen.showsExactly("领取新手卡"));
    EXPECT_EQ(screen.findByText("已领取").size(), 2U);
    EXPECT_TRUE(screen.showsExactly("领取礼包"));
    screen.shot("daily-gifts-large", {1920, 1080});

    // The newcomer card's page is configured; the phone binding's is not, which opens nothing and says so.
    player.tapText("领取新手卡");
    // The list is dragged up three times, each time by a row further down, to bring the phone
    // binding's row into view.
    player.dragBy(byText("首充礼包"), {0, -250})
        .dragBy(byText("活动礼卡"), {0, -250})
        .dragBy(byText("皇室特权礼包"), {0, -250});
    // Gives the dragged list time to come to rest before the next tap.
    advance(1500);
    player.tapText("绑定手机");
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{ConfigManager::getInstance().SERVER_URL + "user/newcomer-card.php"}));
    EXPECT_TRUE(screen.shows("该网页暂未开放"));
    player.tapText("确定");

    // A stray reply while the daily rewards show leaves them in front.
    player.tapText("每日奖励");
    // The gift list must not come forward on its own when a reply arrives that the shown page did
    // not ask for.
    server.push(15091, SCMD15091{});
    EXPECT_FALSE(screen.has("presentList"));
}

} // namespace
} // namespace korivan::test
