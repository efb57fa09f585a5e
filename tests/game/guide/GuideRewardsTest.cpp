#include "GuideFixture.hpp"
#include "base/number.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/dungeons/events.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/TaskLockGuider.hpp"
#include "game/guild/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/mounts/events.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/events.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/sync/events.hpp"
#include "game/treasures/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/pets.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/icons/icons.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <tuple>

namespace korivan::test {
namespace {

class GuideRewardsTest : public YoungRole {
protected:
    // Announces a gift of `items` equal entries of five potions each. With 0 the list is empty,
    // which together with level 0 tells the client that no gift is left.
    void announceGift(int level, int items = 2) {
        server.push(30084,
                    SCMD30084{level, 0, std::vector<SCMD30084Node>(items, {SampleGoods::kRedPotion, 5})});
    }

    void openPreview(const std::vector<SCMD30078Node>& states) {
        // Closes a preview left open by an earlier call, so that the tap below opens a new one
        // built from the new states.
        PopManage::getInstance().removeAllContainer();
        server.push(30078, SCMD30078{states});
        advance(500);
        player.tap("unlockPreviewIcon");
    }

    // Reads the item ids from the open preview. The list is empty when the reward is gold instead
    // of items.
    std::vector<int> rewardsShown() const { return screen.get<TaskLockGuider>()->goodsList(); }
};

TEST_F(GuideRewardsTest, AGiftWaitsForItsLevelAndIsThenClaimedOnce) {
    announceGift(10);
    // The same announcement byte by byte: level 10 in two bytes, one byte of state, a count of 1
    // in two, the item type 0x59D8 = 23000 in four and the amount 5 in two. It replaces the gift
    // announced just before, so there is still one icon.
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
    // The spot is kept before the first tap, so that the second lands on the same place whatever
    // the first has changed. A quick double tap must send one claim.
    const Point button = player.locate(byText("领取奖励"));
    player.tap(button).tap(button);
    const SeenRequest claim = server.expect(30085);
    server.expectNone(30085);
    // The claim names the gift by its level, here 10 in two bytes.
    EXPECT_EQ(claim.body(), (Bytes{0, 10}));

    claim.reply(SCMD30085{SCMD30085::kClaimed, {{SampleGoods::kIronSword}, {SampleGoods::kRedPotion}}});
    EXPECT_TRUE(screen.shows("礼包领取成功！"));
    EXPECT_FALSE(screen.has("newerGiftView"));
    // Both items fly to the bag, but the sword alone is equipment, so there is one offer to wear
    // something.
    EXPECT_EQ(screen.within("lootFlight").findAll<IItemIcon>().size(), 2);
    EXPECT_EQ(screen.findAll<EquipNotification>().size(), 1);
}

TEST_F(GuideRewardsTest, OnlyARefusalForTheLevelLeavesTheGiftsButtonDisabled) {
    announceGift(5, 14);
    player.tap("newerGiftIcon");
    // Fourteen entries are announced and the window shows twelve of them.
    EXPECT_EQ(screen.within("newerGiftView").findAll<IItemIcon>().size(), 12);
    shoot("gift");
    // The order matters. After the full bag the second round taps the button again and a claim
    // must leave, which proves it still works; after the refusal for the level the same spot must
    // send nothing.
    for (const int result : {SCMD30085::kBagFull, SCMD30085::kLevelTooLow}) {
        const Point button = player.locate(byText("领取奖励"));
        player.tap(button);
        server.expect(30085).reply(SCMD30085{result});
        EXPECT_FALSE(screen.has("newerGiftView"));
        advance(600); // The window went by itself; the player sees it go before tapping where it stood.
        // Reopens the window and taps in it. After the refusal for the level the tap goes to the
        // place where the button stood; otherwise it goes to the window's title, which sends
        // nothing.
        player.tap("newerGiftIcon")
            .tap(result == SCMD30085::kLevelTooLow ? Aim(button) : Aim(byText("5级礼包")));
    }
    server.expectNone(30085);
}

TEST_F(GuideRewardsTest, AnItemWithoutATemplateLeavesItsSlotEmpty) {
    constexpr int kUnknownItem = 99999;
    // The unknown item stands in the middle, so the check for the amount 2 shows that the entry
    // after it is still drawn.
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
    // The gift is ready and its window open when the chain ends, so every part has to be taken
    // down. The level after it must not bring any of them back.
    announceGift(0, 0);
    reachLevel(11);
    for (const char* name : {"newerGiftIcon", "giftInfo", "giftBonus", "newerGiftView"}) {
        EXPECT_FALSE(screen.has(name)) << name;
    }
    // A later announcement starts the display again, so the end of the chain is not final for the
    // client.
    announceGift(11);
    player.tap("newerGiftIcon").tapText("领取奖励");
    EXPECT_EQ(server.expect<CCMD30085>().a_level, 11);
}

TEST_F(GuideRewardsTest, ThePreviewIsTheHighestUnclaimedOneOrElseTheNext) {
    role.m_career = 4;
    reachLevel(35);
    // Each state holds a level, whether it is claimed, and the preview's id. At level 35 the
    // entries for 30 and 34 are within reach and 36 is not, so 34 is shown.
    openPreview({{36, 0, 13}, {30, 0, 7}, {34, 0, 4}});
    EXPECT_EQ(rewardsShown(), (std::vector{28201, 23005}));

    // With 34 claimed the choice falls to 30, although 36 is higher, because 36 has not been
    // reached.
    openPreview({{36, 0, 13}, {30, 0, 7}, {34, 1, 4}});
    EXPECT_EQ(rewardsShown(), (std::vector{21022, 14902}));
    shoot("preview");

    openPreview({{15, 0, 3}});
    EXPECT_TRUE(screen.shows("奖励100绑定元宝"));
    EXPECT_TRUE(rewardsShown().empty());
    shoot("preview-gold");

    // With everything in reach claimed, the preview for 36 is shown ahead of its level. Its button
    // puts the reward off and must send no claim.
    openPreview({{36, 0, 13}, {30, 1, 7}});
    player.tapText("稍后领取");
    server.expectNone(30079);
    server.push(30078, SCMD30078{{{30, 1, 7}}});
    // Claims add up over the packets: id 4 came with an earlier list, and id 7 came twice but
    // counts once.
    EXPECT_EQ(TaskGuideModel::getInstance().lockGuiderDone().size(), 2);
}

TEST_F(GuideRewardsTest, ClaimingTheTreasurePreviewOffersTheTreasure) {
    Heard treasures(bus(), EventName::SUBWEAPON_TASKSUC);
    Heard unlocks(bus(), EventName::TASK_LOCK_GUIDER_LEVEL);
    // A list of one in raw bytes: the count 1, level 36, the unclaimed state in a single byte and
    // the id 13. The other numbers take two bytes each.
    server.pushBody(30078, Bytes{0, 1, 0, 36, 0, 0, 13});
    advance(500);
    reachLevel(36);
    EXPECT_EQ(unlocks.count(), 1);
    player.tap("unlockPreviewIcon").tapText("领取奖励");
    const SeenRequest claim = server.expect(30079);
    // The claim sends the id 13 in four bytes, though the list delivers it in two.
    EXPECT_EQ(claim.body(), (Bytes{0, 0, 0, 13}));
    claim.reply(SCMD30079{SCMD30079::kBagFull, 13});
    // A full bag leaves the preview open for another try, unlike the gift's window, which closes
    // on that refusal.
    EXPECT_TRUE(screen.shows("背包已满") && screen.has("taskLockGuider"));

    // Answers the same claim a second time, now with success. The icon goes too, since no other
    // preview is listed.
    claim.reply(SCMD30079{SCMD30079::kClaimed, 13});
    EXPECT_TRUE(screen.has("lootFlight") && screen.has<EquipNotification>());
    EXPECT_FALSE(screen.has("taskLockGuider") || screen.has("unlockPreviewIcon"));
    EXPECT_EQ(treasures.count(), 1);
}

class SampleGuideTest : public WithStandIn {
protected:
    static int owned(int typeId) { return GoodsListManage::getInstance().getGoodsNumByTypeId(typeId); }

    // Takes a quest through its whole course: it is accepted first, its targets are then met, and
    // it is handed in last. A failed ASSERT leaves this helper but not the calling test, which
    // goes on.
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
    // Experience is given in small steps until the level is reached, so the test does not depend
    // on how much each level costs.
    while (role.level() < 6) {
        standin::grantExperience(role, 100);
    }
    advance(500);
    player.tap("unlockPreviewIcon").tapText("领取奖励");
    player.tap("newerGiftIcon").tapText("领取奖励");
    advance(500);
    EXPECT_EQ(owned(24400), 1);
    EXPECT_EQ(owned(10101), 1);
    // The icon stays after the claim because a further preview takes its turn.
    EXPECT_TRUE(screen.within("unlockPreviewIcon").shows("功能预告"));

    for (const auto& [rank, preview] : TaskGuideModel::getInstance().lockGuider()) {
        for (const GoodsVo& reward : preview.reward) {
            // An id of 0 stands for no item. Any other must have a template, or its slot would
            // stay empty on the screen.
            EXPECT_TRUE(reward.goodsId == 0 || GoodsListManage::getInstance().getBasicGood(reward.goodsId))
                << reward.goodsId;
        }
    }
}

class SampleVeteranGuideTest : public BeforeStandIn {
protected:
    // Changes the record before `enterWorld` is called in the test, so the client meets a role
    // that is already at level 40.
    SampleVeteranGuideTest() { role.record.j_level = 40; }
};

// A role of 40 takes every preview in turn, the highest first: both of the career's suit pieces come.
TEST_F(SampleVeteranGuideTest, EveryPreviewDownToThirtyGivesTheCareersBeltAndBoots) {
    enterWorld();
    advance(1000);
    // Each career's pieces lie 1000 apart: career 4 gives 10902 + 4000 = 14902 for the belt and
    // 14904 for the boots.
    const int belt = 10902 + 1000 * role.record.m_career;
    std::vector<std::string> taken;
    // The icon normally remains for the next preview, so the loop needs its limit of 20 in case a
    // claim never goes through.
    for (int turn = 0; turn < 20 && screen.has("unlockPreviewIcon"); ++turn) {
        player.tap("unlockPreviewIcon");
        advance(300);
        // Without the claiming button the preview shown is one that cannot be taken yet. As those
        // within reach come first, the rest can be left.
        if (!screen.within("taskLockGuider").shows("领取奖励")) {
            break;
        }
        // The text is read before the claim, which closes the window.
        taken.push_back(screen.textOf("taskLockGuider"));
        player.within("taskLockGuider").tapText("领取奖励");
        advance(500);
    }
    screen.shot("guide-previews-all-taken");
    const auto owned = [](int typeId) { return GoodsListManage::getInstance().getGoodsNumByTypeId(typeId); };
    EXPECT_EQ(owned(belt), 1) << "the belt of 第一件套装, after " << taken.size() << " previews";
    EXPECT_EQ(owned(belt + 2), 1) << "the boots of 第二件套装";
}

/// A veteran wears the green pieces of the wilds when it claims the first newcomer's gift and its white
/// wristguard.
class VeteranNewcomerGiftTest : public BeforeStandIn {
protected:
    // The comma sets the veteran level to 65 before `addRole` runs. It has to happen inside the
    // initializer, because the reference must be bound there.
    VeteranNewcomerGiftTest() : veteran((standIn.settings.veteranLevel = 65, addRole({.name = "老手"}))) {}
    standin::Role& veteran;
};

TEST_F(VeteranNewcomerGiftTest, AGiftedPieceNoBetterThanTheWornOneIsNotOfferedInItsPlace) {
    constexpr int kWhiteWristguard = 10101;
    enterWorld(*this, veteran);
    advance(1000);
    ASSERT_EQ(screen.textOf("giftInfo"), "可领取");
    // The veteran might own such a piece already, so the test compares with the count before the
    // claim and not with a fixed number.
    const int before = GoodsListManage::getInstance().getGoodsNumByTypeId(kWhiteWristguard);
    player.tap("newerGiftIcon").tapText("领取奖励");
    advance(500);
    EXPECT_TRUE(screen.shows("礼包领取成功！"));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kWhiteWristguard), before + 1);
    EXPECT_FALSE(screen.has<EquipNotification>()) << "the green 精铁护腕 is worn";
    EXPECT_FALSE(screen.shows("立刻更换"));
}

TEST_F(VeteranNewcomerGiftTest, AGiftedOrnamentIsOfferedForTheFreeSecondPlaceAndWornThereBesideTheFirst) {
    constexpr int kJadePendant = 10203;
    enterWorld(*this, veteran);
    advance(1000);
    const FigureManager& figure = FigureManager::getInstance();
    // Kept for the comparison at the end, which goes by the item's own id and so would notice even
    // another amulet of the same type.
    const Ref<GoodsInfo> amulet = figure.getFigureEquip(EquipmentVo::kFirstOrnament);
    ASSERT_TRUE(amulet) << "the career's amulet is worn";
    ASSERT_FALSE(figure.getFigureEquip(EquipmentVo::kSecondOrnament));
    for (int gift = 0; gift < 2; ++gift) {
        player.tap("newerGiftIcon").tapText("领取奖励");
        advance(500);
        EXPECT_TRUE(screen.shows("礼包领取成功！"));
        // Gives the message of the first claim time to go. Otherwise the second round could pass
        // on the old text.
        advance(3000);
    }
    // The second gift's green pendant goes beside the blue amulet; its white gloves are plainer than the
    // worn.
    ASSERT_TRUE(screen.has<EquipNotification>()) << "the second place for an ornament is free";
    EXPECT_TRUE(screen.shows("平安玉佩")) << "offered alone, by its name";
    player.tapText("立刻更换");
    advance(500);
    const Ref<GoodsInfo> second = figure.getFigureEquip(EquipmentVo::kSecondOrnament);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->typeId, kJadePendant);
    ASSERT_TRUE(figure.getFigureEquip(EquipmentVo::kFirstOrnament));
    EXPECT_EQ(figure.getFigureEquip(EquipmentVo::kFirstOrnament)->id, amulet->id) << "the amulet stays on";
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

    // Covers a level well below, the last one without the page and the first with it.
    for (const int level : {40, 64, 65}) {
        role.record.j_level = level;
        standin::sendRecord(role);
        advance(500);
        bus().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
        EXPECT_EQ(screen.has("p_3"), level >= 65) << "the treasure page at " << level;
        // Each round has to open the character window anew, so that its pages are built for the
        // new level.
        PopManage::getInstance().removeAllContainer();
    }
}

// Each preview names the level from which the world lets the role into its feature: the mount and guild
// windows, the escort and trade-run quests, the arena's row of the daily hub.
TEST_F(SampleGuideTest, ThePreviewsNameTheLevelsAtWhichTheWorldOpensTheirFeatures) {
    const auto& previews = TaskGuideModel::getInstance().lockGuider();
    // Takes the number at the start of the preview's text, so 65级开启法宝 gives 65. The result is -1
    // if there is no such preview or its text does not begin with a number.
    auto levelNamedFor = [&](std::string_view activity) {
        const auto preview = std::ranges::find_if(
            previews, [&](const auto& entry) { return entry.second.activity == activity; });
        return preview == previews.end()
                   ? -1
                   : static_cast<int>(number::parseLeadingInt(preview->second.show).value_or(-1));
    };
    // Changes the level in the world's record and sends it to the client, so both sides agree
    // before a feature is tried.
    auto atLevel = [&](int level) {
        role.record.j_level = level;
        standin::sendRecord(role);
        advance(500);
    };

    // The windows that refuse a role below their level with a toast.
    const std::function<void()> openMounts = [] {
        bus().dispatchEvent(EventName::SHOW_UI_HORSE, MountWindowOpening{});
    };
    const std::function<void()> openGuild = [] { bus().dispatchEvent(EventName::SHOW_UI_FACTION); };
    for (const auto& [activity, open, refusal] : {std::tuple{"坐骑", openMounts, "新手期不可以查看"},
                                                  {"加入帮派", openGuild, "需要人物等级20级才能加入帮派"}}) {
        const int named = levelNamedFor(activity);
        // Tries the last level that is refused and the first that is admitted, which pins the
        // limit exactly.
        for (const int level : {named - 1, named}) {
            atLevel(level);
            PopManage::getInstance().removeAllContainer();
            // A refusal from the round before has to disappear first, or it would be taken for the
            // answer to this opening.
            advance(3000);
            open();
            advance(300);
            EXPECT_EQ(screen.shows(refusal), level < named) << activity << " at " << level;
        }
    }

    constexpr int kCityEscort = 61013;
    constexpr int kCityTradeRun = 81000;
    for (const auto& [activity, quest] : {std::pair{"运镖", kCityEscort}, {"跑商", kCityTradeRun}}) {
        const int named = levelNamedFor(activity);
        atLevel(named - 1);
        // 103 is the refusal for the level. At the named level the test asks merely for a
        // different result, so another condition of the quest does not disturb it.
        EXPECT_EQ(standin::acceptQuest(role, quest), 103) << activity << " below " << named;
        atLevel(named);
        EXPECT_NE(standin::acceptQuest(role, quest), 103) << activity << " at " << named;
        // Gives the quest up again so that it does not stand in the way of the next one.
        standin::dropQuest(role, quest);
    }

    constexpr int kArenaRow = 21002;
    EXPECT_EQ(levelNamedFor("竞技场"), DailyModel::getInstance().getDailyTaskVOByID(kArenaRow)->level);

    // The goddess shop sells the first goddess from the level named.
    role.record.z3_tong = 50'000;
    const int goddesses = levelNamedFor("女神");
    for (const int level : {goddesses - 1, goddesses}) {
        atLevel(level);
        PopManage::getInstance().removeAllContainer();
        advance(3000);
        player.key('P');
        advance(500);
        player.within(screen.get("petShopItem24600")).tap("summon");
        advance(2500);
        EXPECT_EQ(screen.shows("等级不够"), level < goddesses) << "a goddess at " << level;
        // The message alone would not prove the purchase, so the world's own list of pets is
        // counted as well.
        EXPECT_EQ(standin::ownPets(role).size(), level < goddesses ? 0U : 1U) << "a goddess at " << level;
    }

    // Flight is refused below its level and taken from it.
    const int flight = levelNamedFor("轻功");
    for (const int level : {flight - 1, flight}) {
        atLevel(level);
        advance(3000);
        // The flight's target is the middle of the tile on which the role stands, so the way there
        // cannot be the cause of a refusal.
        Scene::getInstance().dispatchEvent(Scene::FLY_START, TileUtil::centreOf(standin::tileOf(role)));
        advance(500);
        // The message has the level 30 written out, so it matches the preview as long as that
        // names 30 too.
        EXPECT_EQ(screen.shows("等级不足30级,不能使用轻功"), level < flight) << "flight at " << level;
    }

    // The dungeons turn away a role below the level named as it enters.
    const std::function<void()> startSoloTower = [this] {
        bus().dispatchEvent(EventName::DEMONTOWER_SINGLER);
        advance(500);
        player.tap("demonTowerSelectPage/oneBoBtn");
    };
    const std::function<void()> enterEarthArray = [] { bus().dispatchEvent(EventName::ENTRANCE_FB, 1001); };
    for (const auto& [activity, enter, dungeon] :
         {std::tuple{"单人诛魔阵", startSoloTower, 998}, {"辟地阵", enterEarthArray, 1001}}) {
        const int named = levelNamedFor(activity);
        for (const int level : {named - 1, named}) {
            atLevel(level);
            PopManage::getInstance().removeAllContainer();
            enter();
            advance(3000);
            const bool refused = screen.shows(fmt::format("您的等级不足{}级，不能进入", named));
            EXPECT_EQ(refused, level < named) << activity << " at " << level;
            // The id of the current scene is reduced to its base first, as it is the base that is
            // compared with the dungeon's number.
            EXPECT_EQ(baseSceneId(SceneManager::getInstance().currentId) == dungeon, level >= named)
                << activity << " at " << level;
            // The refusal comes as a box that has to be answered before the next round can go on.
            if (refused) {
                player.tapText("确定");
            }
            // Brings the role back to the first scene, so that each round starts outside the
            // dungeon and an earlier entry cannot count for a later one.
            standin::moveToScene(role, standin::kFirstScene);
            advance(3000);
        }
    }

    // The suits' pieces are worn from the level named, which is where the preview gives them.
    for (const auto* activity : {"第一件套装", "第二件套装"}) {
        const auto preview = std::ranges::find_if(
            previews, [&](const auto& entry) { return entry.second.activity == activity; });
        ASSERT_NE(preview, previews.end()) << activity;
        const int named = levelNamedFor(activity);
        // The level in the text and the level at which the reward can be claimed are separate
        // values, and they must agree.
        EXPECT_EQ(preview->second.level, named) << activity;
        // The rewards are indexed by career and the careers begin at 1, so entry 0 is passed over.
        for (std::size_t career = 1; career < preview->second.reward.size(); ++career) {
            const int piece = preview->second.reward[career].goodsId;
            EXPECT_EQ(GoodsListManage::getInstance().getBasicGood(piece)->level, named)
                << activity << " " << piece;
        }
    }
}

TEST_F(SampleGuideTest, ThePedlarsGiftIsOpenedFromItsPopUp) {
    // Finishes the three quests in this order before the pedlar's quest is accepted.
    for (const int quest : {10001, 10002, 10003}) {
        finishQuest(quest);
    }
    ASSERT_EQ(standin::acceptQuest(role, 20201), kQuestSuccess);
    advance(1000);
    screen.shot("guide-sample-gift");
    player.tapText("领取并使用");
    advance(1000);
    EXPECT_FALSE(screen.has("taskGuider"));
    // No helper meets the targets of this quest, so handing it in succeeds because the gift was
    // opened from the card.
    EXPECT_EQ(standin::handInQuest(role, 20201), kQuestSuccess);
}

} // namespace
} // namespace korivan::test
