/*
 * Runs whole dates against the standin server, which keeps quests, bags and money itself, so a
 * test follows one continuous story instead of answering single packets. Each step builds on the
 * state left by the one before: quest, candidates, invitation, gift, countdown, rain and verdicts.
 * Waits use advance() because answers and scripted partners take game time. Two tests add a second
 * client, whose singletons are reached through its run(). Results are checked on screen and also
 * in the server's own role records.
 */
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/dating/records.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/dialog/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "harness/standInAnswer.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

constexpr int kDatingQuest = 20230;
constexpr int kMatchmaker = 20900;

// Sets the role record on the server side before the test body runs. Level 30 matters beyond the
// quest: the pay under the flowers is reckoned from it.
class DatingWithStandIn : public WithStandIn {
protected:
    DatingWithStandIn() {
        role.record.j_level = 30;
        role.record.z1_jin = 100;
    }

    /// The newest notice of that kind.
    void tapNotice(std::string_view name) {
        const Ref<Sprite> layer = LayerManager::msgLayer();
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            if (const Ref<DisplayObject> icon = layer->getChildAt(i); icon->name() == name) {
                player.tap(icon);
                break;
            }
        }
        // Unlike a scripted server, this one goes on acting as time passes, so the tap is followed
        // by a short, fixed advance.
        advance(300);
    }
};

TEST_F(DatingWithStandIn, TheScriptedPartnersAreOfTheCareersThatRoleCreationOffers) {
    std::vector<int> careers;
    // The player's sex decides which partners are offered, so both values are tried to reach all
    // scripted ones.
    for (const int sex : {1, 2}) {
        role.record.i_sex = sex;
        const auto candidates = standInAnswer<SCMD30800>(*this, 30800);
        ASSERT_TRUE(candidates) << sex;
        for (const SCMD30801Node& candidate : candidates->b_array) {
            careers.push_back(candidate.c_career);
        }
    }
    // The size is checked first because Each() is satisfied by an empty list and would pass if no
    // candidate had been collected.
    ASSERT_EQ(careers.size(), 4U) << "two scripted partners of each sex";
    EXPECT_THAT(careers, testing::Each(testing::AnyOfArray(standin::kOfferedCareers)));
}

TEST_F(DatingWithStandIn, ADateFromTheQuestLinkToTheEvaluationWithRosesFromTheMall) {
    ASSERT_EQ(standin::acceptQuest(role, kDatingQuest), kQuestSuccess);
    advance(500);
    player.tapText("详情").tapText("仙侣情缘");
    screen.shot("dating-standin-quest");
    player.tapLink("13");
    // The quest window is put away by hand before the test goes on with the candidates.
    screen.get<PopContainer>("taskView")->setIsPop(false);
    advance(1000);
    const Screen candidates = screen.within("loveHaveDateView");
    EXPECT_TRUE(candidates.shows("苏媚"));
    EXPECT_TRUE(candidates.shows("柳依依"));
    screen.shot("dating-standin-candidates");

    player.tap("loveHaveDateView/date1");
    advance(300);
    EXPECT_TRUE(screen.shows("您的邀请已发出，请在此等待对方的回应！"));
    // The scripted partner needs a moment to accept. Only then is there a loveSweetNotice to tap.
    advance(2000);
    tapNotice("loveSweetNotice");
    ASSERT_TRUE(screen.within("loveAcceptView").shows("苏媚"));
    player.tapLink("matchmaker");
    // The walk takes as long as the path does, so the test waits for the scene itself, for up to
    // 120 seconds of game time. The dialog is a second wait, since entering the scene does not yet
    // mean standing before the matchmaker.
    ASSERT_TRUE(advanceUntil([&] { return role.sceneId() == 214; }, 120'000)) << "the walk to the matchmaker";
    EXPECT_TRUE(advanceUntil([&] { return screen.shows("我是红娘夏苏湘"); }, 60'000));
    screen.shot("dating-standin-matchmaker");
    // The date has begun, so the matchmaker takes the quest back.
    player.within("dialogView").tapText("仙侣情缘");
    settle();
    screen.shot("dating-standin-matchmaker-handin");
    player.within("dialogView").tapText("完成任务");
    advance(500);
    EXPECT_FALSE(standin::hasReceivedQuest(role, kDatingQuest));
    // The acceptance window has stayed open through the walk and the whole dialog, so the gift can
    // be sent without tapping another notice.
    player.tapLink("gift2").tap("loveAcceptView/love_send_btn");
    advance(300);
    EXPECT_TRUE(screen.shows("赠送礼物成功！"));
    EXPECT_FALSE(screen.has("loveAcceptView"));
    EXPECT_TRUE(screen.shows("鲜花绽放倒计时：00:00:10"));

    // The countdown began at 10 seconds; the extra half second carries the test past its end. The
    // quiz opens along with the rain and is played while the flowers fall.
    advance(10500);
    EXPECT_TRUE(advanceUntil([] { return FlowerEffect::getInstance().spawning(); }));
    screen.shot("dating-standin-rain");
    ASSERT_TRUE(screen.has("loveAnswerView"));
    player.tap("loveAnswerView/ready1");
    // The server sends the next question after each answer, and two seconds are enough for it to
    // arrive. The number on screen proves that the quiz has moved on, as answer1 looks the same
    // each time.
    for (int question = 1; question <= 3; ++question) {
        advance(2000);
        ASSERT_TRUE(screen.within("loveAnswerView").shows(std::to_string(question) + ".")) << question;
        player.tap("loveAnswerView/answer1");
    }
    advance(2000);
    EXPECT_FALSE(screen.has("loveAnswerView"));
    EXPECT_TRUE(screen.shows("您与TA的默契度是"));

    ASSERT_TRUE(screen.within("loveBeEvaluatedView").shows("铮铮铁骨，威勇无双"));
    screen.shot("dating-standin-evaluated");
    player.tap("loveBeEvaluatedView/love_ensure_btn");
    // The notice stands where the button was: a second tap at once would be the double tap's.
    advance(500);
    tapNotice("loveRelationNotice");
    ASSERT_TRUE(screen.has("loveEvaluateView"));
    // The bag holds no roses here, so the first tap on rose1 offers to buy and does not tick it.
    // After the purchase the count is 1, a second tap makes the choice, and the confirmed
    // evaluation uses the item up, which brings the count back to 0.
    player.tap("loveEvaluateView/verdict1").tap("loveEvaluateView/rose1");
    player.tapText("是");
    advance(500);
    EXPECT_EQ(standin::countItems(role, 28018), 1) << "the mall sold a bouquet";
    player.tap("loveEvaluateView/rose1").tap("loveEvaluateView/love_confirm_btn");
    advance(500);
    EXPECT_TRUE(screen.shows("您的评价对方已接受！"));
    EXPECT_EQ(standin::countItems(role, 28018), 0);
    EXPECT_FALSE(screen.has("loveEvaluateView"));
}

/// In the matchmaker's garden.
class DatingAtTheMatchmaker : public DatingWithStandIn {
protected:
    DatingAtTheMatchmaker() {
        role.record.a_mapId = 214;
        role.record.b_x = 18;
        role.record.c_y = 18;
    }
};

TEST_F(DatingAtTheMatchmaker, SheGivesTheDateWhoseQuestLinkOpensTheCandidates) {
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
    settle();
    const Screen dialog = screen.within("dialogView");
    ASSERT_TRUE(dialog.shows("我是红娘夏苏湘"));
    screen.shot("dating-standin-matchmaker-offer");
    // The tap is limited to the dialog because the quest bears the same title in the list, where
    // it is tapped further down.
    player.within("dialogView").tapText("仙侣情缘");
    settle();
    ASSERT_TRUE(screen.within("dialogView").shows("我这里新来了几位有缘人"));
    screen.shot("dating-standin-matchmaker-quest");
    player.within("dialogView").tapText("接受任务");
    advance(500);
    ASSERT_TRUE(standin::hasReceivedQuest(role, kDatingQuest));
    player.tapText("详情").tapText("仙侣情缘");
    player.tapLink("13");
    screen.get<PopContainer>("taskView")->setIsPop(false);
    advance(1000);
    EXPECT_TRUE(screen.within("loveHaveDateView").shows("苏媚"));
}

TEST_F(DatingWithStandIn, RosesFromTheBagOpenTheDialogOfTheOtherWhoseKissBackRainsFlowers) {
    // The second role needs a client of its own to have a screen. The name given here is what the
    // sender types later to address the roses.
    standin::Role& her = addRole({.name = "林月如", .sex = 2});
    HeadlessClient& other = addPlayer(her);
    standin::giveItems(role, 28018, 2);
    // The items are put into the inventory on the server, and the list is then sent so that the
    // client shows them.
    standin::sendBagList(role);
    advance(1000);

    // The server gives the stack its id and cell, so both are read back; tapItem() needs them to
    // find the item in the bag window.
    const auto stack =
        std::ranges::find(role.state<standin::Inventory>().stacks, 28018, &standin::ItemStack::typeId);
    const SampleItem roses{.id = stack->id, .typeId = 28018, .count = 2, .cell = stack->cell};
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    player.tapItem(roses).tapText("使用道具");
    advance(1000);
    player.fill("roseGiveDialog/name", "林月如").tap("roseGiveDialog/give");
    advance(500);

    ASSERT_TRUE(other.screen.within("roseReceivedDialog").shows("云无涯送给你一束玫瑰花，愿你天天开心！"));
    // FlowerEffect::getInstance() means the instance of the client that is running, so the
    // question about the other's rain has to go through other.run(). The last check of this test
    // asks this client directly.
    EXPECT_TRUE(other.run([] { return FlowerEffect::getInstance().flowingTime() > 0; }));
    other.screen.shot("dating-standin-roses");
    other.player.tap("roseReceivedDialog/kissBack");
    advance(300);
    EXPECT_FALSE(other.screen.has("roseReceivedDialog"));
    EXPECT_TRUE(advanceUntil([] { return FlowerEffect::getInstance().spawning(); }))
        << "the kiss comes back as a flower rain";
}

/// The newest notice of that kind on a client.
void tapNoticeOf(HeadlessClient& client, std::string_view name) {
    // The layer is looked up inside run() so that it is the given client's own. The icon is
    // returned as a Ref, which keeps it alive for the tap outside.
    const Ref<DisplayObject> icon = client.run([name]() -> Ref<DisplayObject> {
        const Ref<Sprite> layer = LayerManager::msgLayer();
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            if (const Ref<DisplayObject> each = layer->getChildAt(i); each->name() == name) {
                return each;
            }
        }
        return nullptr;
    });
    // A failed ASSERT leaves this function but not the test that called it. The callers therefore
    // check for the window they expect right after the call.
    ASSERT_TRUE(icon) << name;
    client.player.tap(icon);
    client.advance(300);
}

TEST_F(DatingAtTheMatchmaker, TwoPlayersDateAndBothGainUnderTheFlowersUntilTheirVerdicts) {
    standin::Role& herRole = addRole({.name = "林月如", .career = 3, .sex = 2});
    // She stands one tile from the player in the same scene. Her record is finished before
    // addPlayer(), so her client enters with these values.
    herRole.record.a_mapId = 214;
    herRole.record.b_x = 19;
    herRole.record.c_y = 19;
    for (standin::Role* each : {&role, &herRole}) {
        // Grown up properly, so that one pay of experience does not raise a level.
        each->record.j_level = 1;
        while (each->record.j_level < 30) {
            standin::growOneLevel(each->record);
        }
    }
    HeadlessClient& her = addPlayer(herRole);
    advance(1000);
    ASSERT_EQ(standin::acceptQuest(role, kDatingQuest), kQuestSuccess);
    advance(500);
    player.tapText("详情").tapText("仙侣情缘");
    player.tapLink("13");
    screen.get<PopContainer>("taskView")->setIsPop(false);
    advance(1000);
    // A real player who is online is listed ahead of the scripted partners, so date1 reaches her.
    // Her own client then has to accept, where a scripted partner would answer by itself.
    ASSERT_TRUE(screen.within("loveHaveDateView").shows("林月如")) << "an online player comes first";
    player.tap("loveHaveDateView/date1");
    advance(500);

    tapNoticeOf(her, "loveRelationNotice");
    ASSERT_TRUE(her.screen.has("loveInvitedView"));
    her.screen.shot("dating-two-invited");
    her.player.tap("loveInvitedView/love_i_like_btn");
    advance(500);
    tapNoticeOf(*this, "loveSweetNotice");
    ASSERT_TRUE(screen.within("loveAcceptView").shows("林月如"));
    // The bracelet costs 2万铜币: bound copper, however much of it, does not pay for it.
    role.record.z3_tong = 19'999;
    role.record.z3a_lockCopper = 50'000;
    player.tapLink("gift1").tap("loveAcceptView/love_send_btn");
    advance(300);
    EXPECT_TRUE(screen.shows("您的铜币不足，无法赠送！"));
    EXPECT_EQ(role.record.z3_tong, 19'999);
    EXPECT_EQ(role.record.z3a_lockCopper, 50'000);
    ASSERT_TRUE(screen.has("loveAcceptView")) << "the gift stays chosen for another try";
    // With 30,000 the price of 20,000 leaves 10,000. gift1 is not tapped again, which shows that
    // the choice outlived the refusal.
    role.record.z3_tong = 30'000;
    player.tap("loveAcceptView/love_send_btn");
    advance(300);
    EXPECT_TRUE(screen.shows("赠送礼物成功！"));
    EXPECT_EQ(role.record.z3_tong, 10'000) << "the bracelet's price, in copper";
    EXPECT_EQ(role.record.z3a_lockCopper, 50'000) << "the bound copper left as it was";

    advance(10'500);
    EXPECT_TRUE(her.run([] { return FlowerEffect::getInstance().flowingTime() > 0; })) << "it rains for both";
    // Both amounts are read after the rain has begun, so what is added from here on comes from its
    // pays, one every 15 seconds. At level 30 a pay is 10 * 30 = 300.
    const int his = role.record.k_exp;
    const int hers = herRole.record.k_exp;
    advance(15'000);
    EXPECT_EQ(role.record.k_exp, his + 10 * 30) << "each pay of the rain, by the level";
    EXPECT_EQ(herRole.record.k_exp, hers + 10 * 30);
    // Eight more intervals make nine in all, or 135 seconds, but the total gain is eight pays,
    // 2400, including the one checked above. The last interval brings nothing because the flowers
    // have ended.
    advance(15'000 * 8);
    EXPECT_EQ(herRole.record.k_exp, hers + 8 * 10 * 30) << "eight pays while the flowers last";

    // A client may have a received verdict on top, and its own evaluation may or may not be open
    // yet. The loop brings both to the same point whichever it finds. The cast is needed because
    // the elements of a braced list must share one type.
    for (HeadlessClient* side : {static_cast<HeadlessClient*>(this), &her}) {
        if (side->screen.has("loveBeEvaluatedView")) {
            side->player.tap("loveBeEvaluatedView/love_ensure_btn");
            side->advance(500);
        }
        if (!side->screen.has("loveEvaluateView")) {
            tapNoticeOf(*side, "loveRelationNotice");
        }
        ASSERT_TRUE(side->screen.has("loveEvaluateView"));
    }
    her.screen.shot("dating-two-evaluate");
    her.player.tap("loveEvaluateView/verdict1").tap("loveEvaluateView/love_confirm_btn");
    advance(500);
    EXPECT_TRUE(her.screen.shows("您的评价对方已接受！"));
}

} // namespace
} // namespace korivan::test
