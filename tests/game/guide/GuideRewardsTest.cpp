#include "GuideFixture.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/TaskLockGuider.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/events.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/treasures/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "ui/icons/icons.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

class GuideRewardsTest : public YoungRole {
protected:
    void announceGift(int level, int items = 2) {
        server.push(30084,
                    SCMD30084{level, 0, std::vector<SCMD30084Node>(items, {SampleGoods::kRedPotion, 5})});
    }

    void openPreview(const std::vector<SCMD30078Node>& states) {
        PopManage::getInstance().removeAllContainer();
        server.push(30078, SCMD30078{states});
        advance(500);
        player.tap("unlockPreviewIcon");
    }

    std::vector<int> rewardsShown() const { return screen.get<TaskLockGuider>()->goodsList(); }
};

TEST_F(GuideRewardsTest, AGiftWaitsForItsLevelAndIsThenClaimedOnce) {
    announceGift(10);
    server.pushBody(30084, Bytes{0, 10, 0, 0, 1, 0, 0, 0x59, 0xD8, 0, 5});
    ASSERT_EQ(screen.findAll("newerGiftIcon").size(), 1);
    EXPECT_EQ(screen.textOf("giftInfo"), "10级领取");
    player.tap("newerGiftIcon");
    EXPECT_TRUE(screen.within("newerGiftView").showsExactly("5"));
    player.tapText("稍后领取");
    EXPECT_FALSE(screen.has("newerGiftView"));

    reachLevel(10);
    EXPECT_EQ(screen.textOf("giftInfo"), "可领取");
    EXPECT_TRUE(screen.has("giftBonus"));
    shoot("gift-ready");
    player.tap("newerGiftIcon");
    EXPECT_FALSE(screen.has("giftBonus"));
    const Point button = player.locate(byText("领取奖励"));
    player.tap(button).tap(button);
    const SeenRequest claim = server.expect(30085);
    server.expectNone(30085);
    EXPECT_EQ(claim.body(), (Bytes{0, 10}));

    claim.reply(SCMD30085{SCMD30085::kClaimed, {{SampleGoods::kIronSword}, {SampleGoods::kRedPotion}}});
    EXPECT_TRUE(screen.shows("礼包领取成功！"));
    EXPECT_FALSE(screen.has("newerGiftView"));
    EXPECT_EQ(screen.within("lootFlight").findAll<IItemIcon>().size(), 2);
    EXPECT_EQ(screen.findAll<EquipNotification>().size(), 1);
}

TEST_F(GuideRewardsTest, OnlyARefusalForTheLevelLeavesTheGiftsButtonDisabled) {
    announceGift(5, 14);
    player.tap("newerGiftIcon");
    EXPECT_EQ(screen.within("newerGiftView").findAll<IItemIcon>().size(), 12);
    shoot("gift");
    for (const int result : {SCMD30085::kBagFull, SCMD30085::kLevelTooLow}) {
        const Point button = player.locate(byText("领取奖励"));
        player.tap(button);
        server.expect(30085).reply(SCMD30085{result});
        EXPECT_FALSE(screen.has("newerGiftView"));
        player.tap("newerGiftIcon")
            .tap(result == SCMD30085::kLevelTooLow ? Aim(button) : Aim(byText("5级礼包")));
    }
    server.expectNone(30085);
}

TEST_F(GuideRewardsTest, AnItemWithoutATemplateLeavesItsSlotEmpty) {
    constexpr int kUnknownItem = 99999;
    server.push(
        30084,
        SCMD30084{5, 0, {{SampleGoods::kRedPotion, 5}, {kUnknownItem, 1}, {SampleGoods::kRedPotion, 2}}});
    player.tap("newerGiftIcon");
    EXPECT_EQ(screen.within("newerGiftView").findAll<IItemIcon>().size(), 2);
    EXPECT_TRUE(screen.within("newerGiftView").shows("2"));
}

TEST_F(GuideRewardsTest, TheEndOfTheChainLeavesNothingOnTheScreen) {
    announceGift(10);
    player.tap("newerGiftIcon");
    reachLevel(10);
    announceGift(0, 0);
    reachLevel(11);
    for (const char* name : {"newerGiftIcon", "giftInfo", "giftBonus", "newerGiftView"}) {
        EXPECT_FALSE(screen.has(name)) << name;
    }
    announceGift(11);
    player.tap("newerGiftIcon").tapText("领取奖励");
    EXPECT_EQ(server.expect<CCMD30085>().a_level, 11);
}

TEST_F(GuideRewardsTest, ThePreviewIsTheHighestUnclaimedOneOrElseTheNext) {
    role.m_career = 4;
    reachLevel(35);
    openPreview({{36, 0, 13}, {30, 0, 7}, {34, 0, 4}});
    EXPECT_EQ(rewardsShown(), (std::vector{28201, 23005}));

    openPreview({{36, 0, 13}, {30, 0, 7}, {34, 1, 4}});
    EXPECT_EQ(rewardsShown(), (std::vector{21022, 14902}));
    shoot("preview");

    openPreview({{15, 0, 3}});
    EXPECT_TRUE(screen.shows("奖励100绑定元宝"));
    EXPECT_TRUE(rewardsShown().empty());
    shoot("preview-gold");

    openPreview({{36, 0, 13}, {30, 1, 7}});
    player.tapText("稍后领取");
    server.expectNone(30079);
    server.push(30078, SCMD30078{{{30, 1, 7}}});
    EXPECT_EQ(TaskGuideModel::getInstance().lockGuiderDone().size(), 2);
}

TEST_F(GuideRewardsTest, ClaimingTheTreasurePreviewOffersTheTreasure) {
    Heard treasures(bus(), EventName::SUBWEAPON_TASKSUC);
    Heard unlocks(bus(), EventName::TASK_LOCK_GUIDER_LEVEL);
    server.pushBody(30078, Bytes{0, 1, 0, 36, 0, 0, 13});
    advance(500);
    reachLevel(36);
    EXPECT_EQ(unlocks.count(), 1);
    player.tap("unlockPreviewIcon").tapText("领取奖励");
    const SeenRequest claim = server.expect(30079);
    EXPECT_EQ(claim.body(), (Bytes{0, 0, 0, 13}));
    claim.reply(SCMD30079{SCMD30079::kBagFull, 13});
    EXPECT_TRUE(screen.shows("背包已满") && screen.has("taskLockGuider"));

    claim.reply(SCMD30079{SCMD30079::kClaimed, 13});
    EXPECT_TRUE(screen.has("lootFlight") && screen.has<EquipNotification>());
    EXPECT_FALSE(screen.has("taskLockGuider") || screen.has("unlockPreviewIcon"));
    EXPECT_EQ(treasures.count(), 1);
}

class SampleGuideTest : public WithStandIn {
protected:
    static int owned(int typeId) { return GoodsListManage::getInstance().getGoodsNumByTypeId(typeId); }

    void finishQuest(int id) {
        ASSERT_EQ(standin::acceptQuest(role, id), kQuestSuccess);
        standin::meetQuestTargets(role, id);
        ASSERT_EQ(standin::handInQuest(role, id), kQuestSuccess);
    }
};

TEST_F(SampleGuideTest, ANewcomerClaimsAGiftAndAPreview) {
    advance(1000);
    screen.shot("guide-first-sight");
    EXPECT_EQ(screen.textOf("giftInfo"), "2级领取");
    while (role.level() < 6) {
        standin::grantExperience(role, 100);
    }
    advance(500);
    player.tap("unlockPreviewIcon").tapText("领取奖励");
    player.tap("newerGiftIcon").tapText("领取奖励");
    advance(500);
    EXPECT_EQ(owned(24400), 1);
    EXPECT_EQ(owned(10101), 1);
    EXPECT_TRUE(screen.within("unlockPreviewIcon").shows("功能预告"));

    for (const auto& [rank, preview] : TaskGuideModel::getInstance().lockGuider()) {
        for (const GoodsVo& reward : preview.reward) {
            EXPECT_TRUE(reward.goodsId == 0 || GoodsListManage::getInstance().getBasicGood(reward.goodsId))
                << reward.goodsId;
        }
    }
}

// The treasure's preview comes long before the treasure, and names the level at which the character window's
// treasure page gives the first one.
TEST_F(SampleGuideTest, TheTreasuresPreviewNamesTheLevelOfTheFirstTreasure) {
    const auto& previews = TaskGuideModel::getInstance().lockGuider();
    const auto treasure =
        std::ranges::find_if(previews, [](const auto& entry) { return entry.second.activity == "法宝"; });
    ASSERT_NE(treasure, previews.end());
    EXPECT_TRUE(treasure->second.show.starts_with("65级开启法宝")) << treasure->second.show;
    EXPECT_LT(treasure->second.level, 65) << "a preview";

    for (const int level : {40, 64, 65}) {
        role.record.j_level = level;
        standin::sendRecord(role);
        advance(500);
        bus().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
        EXPECT_EQ(screen.has("p_3"), level >= 65) << "the treasure page at " << level;
        PopManage::getInstance().removeAllContainer();
    }
}

TEST_F(SampleGuideTest, ThePedlarsGiftIsOpenedFromItsPopUp) {
    for (const int quest : {10001, 10002, 10003}) {
        finishQuest(quest);
    }
    ASSERT_EQ(standin::acceptQuest(role, 20201), kQuestSuccess);
    advance(1000);
    screen.shot("guide-sample-gift");
    player.tapText("领取并使用");
    advance(1000);
    EXPECT_FALSE(screen.has("taskGuider"));
    EXPECT_EQ(standin::handInQuest(role, 20201), kQuestSuccess);
}

} // namespace
} // namespace korivan::test
