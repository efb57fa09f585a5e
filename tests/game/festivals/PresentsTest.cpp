#include "display/DisplayObjectContainer.hpp"
#include "display/text/TextField.hpp"
#include "game/autofight/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/festivals/OnlinePresentsController.hpp"
#include "game/festivals/PresentsController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/GiftCardView.hpp"
#include "game/festivals/view/PresentsView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

constexpr int kBluePotions = 23107;
constexpr int kBlueStone = 21500;
// A type id without a catalogue entry: toasts then leave the name blank but still tell the number.
constexpr int kNotInCatalogue = 99999;
constexpr int kBoundIngots = 28024;
constexpr int kTransferStones = 28201;
constexpr int kMountStones = 24823;

// A state with the given number of seconds left; 0 makes the present ready to draw at once.
SCMD30070 present(int current, int seconds) {
    return {.a_current = current,
            .b_result = 1,
            .c_timeNum = seconds,
            .d_giftArr = {{kBluePotions, 2}, {kBlueStone, 5}}};
}

class TimedPresents : public InWorld {
protected:
    PresentsController& presents() const { return PresentsController::getInstance(); }
    // Looks the button up inside the window, so the window has to be open.
    bool drawIsOpen() const { return screen.get<CustomButton>("presentsView/drawBtn")->enabled(); }

    // The 50 ms let the client handle the push, and they count towards the countdown too.
    void pushPresent(const SCMD30070& state) {
        server.push(30070, state);
        advance(50);
    }
};

TEST_F(TimedPresents, TheCountdownEndsInAPresentThatCanBeDrawn) {
    pushPresent(present(1, 3));
    EXPECT_TRUE(screen.within("presentsIcon").shows("00:00:03"));
    advance(1000);
    EXPECT_TRUE(screen.within("presentsIcon").shows("00:00:02"));
    // The window opens before the time is up, to show what is coming, but its draw button stays
    // disabled.
    player.tap("presentsIcon");
    EXPECT_TRUE(screen.has("presentsView/p_1"));
    EXPECT_FALSE(drawIsOpen());
    // With the 50 ms of the push and the second above, at least 3050 ms have now passed, just over
    // the 3 seconds given.
    advance(2000);
    EXPECT_TRUE(screen.within("presentsIcon").shows("可领取"));
    EXPECT_TRUE(screen.has("presentsBonus"));
    EXPECT_TRUE(drawIsOpen());
    screen.shot("festivals-presents");

    player.tap("presentsView/drawBtn");
    // The reply names other goods than the pushed state did, and the toast follows the reply.
    // 99999 has no name, so its line ends after the number.
    server.expect(30071).reply(
        SCMD30071{.a_result = 1, .b_goodsArr = {{kBluePotions, 2}, {kNotInCatalogue, 5}}});
    advance(50);
    EXPECT_TRUE(screen.shows("恭喜您获得2个大蓝药包\n恭喜您获得5个"));
    // A successful draw makes the client ask for the next present's state; a refused one does not.
    server.expect(30070);
    EXPECT_FALSE(presents().systemPresentView()->isPop());
}

TEST_F(TimedPresents, ATapWhereTheCloseButtonStoodAsTheDrawTookTheWindowAwayOpensNothingBeneath) {
    deviceWindow.resize({1280, 720});
    advance(500);
    // Counts from here on how often the auto-fight settings are asked for.
    Heard autoFight(bus(), EventName::SHOW_UI_HANG);
    pushPresent(present(1, 0));
    player.tap("presentsIcon");
    // At this size the window's close button stands over the auto-fight button.
    const Rect cross = screen.get("presentsView/closeBtn")->stageBounds();
    const Rect hang = screen.get("UI_pkAutoBtn")->stageBounds();
    // The middle of the overlap: the larger left edge and the smaller right edge, halved. Spans of
    // 100 to 140 and 120 to 180 give (120 + 140) / 2 = 130.
    const Point spot{(std::max(cross.x, hang.x) + std::min(cross.right(), hang.right())) / 2,
                     (std::max(cross.y, hang.y) + std::min(cross.bottom(), hang.bottom())) / 2};
    // Without an overlap the formula still yields a point, but one outside both buttons: 0 to 10
    // and 20 to 30 give 15. The test would then prove nothing, so it stops here.
    ASSERT_TRUE(cross.contains(spot) && hang.contains(spot));
    player.tap("presentsView/drawBtn");
    server.expect(30071).reply(SCMD30071{.a_result = 1, .b_goodsArr = {{kBluePotions, 2}}});
    advance(50);
    ASSERT_FALSE(presents().systemPresentView()->isPop());
    player.tap(spot);
    EXPECT_EQ(autoFight.count(), 0) << "the tap meant for the close button opened the auto-fight settings";
    // After a pause the same tap does reach the button beneath. This shows that the spot was right
    // and that the first tap was held back, not missed.
    advance(600);
    player.tap(spot);
    EXPECT_EQ(autoFight.count(), 1);
}

TEST_F(TimedPresents, ARefusedDrawKeepsTheWindowOpen) {
    pushPresent(present(2, 0));
    EXPECT_TRUE(screen.has("presentsBonus"));
    player.tap("presentsIcon");
    // Opening the window takes the bonus mark off the icon, even though nothing has been drawn
    // yet.
    EXPECT_FALSE(screen.has("presentsBonus"));
    player.tap("presentsView/drawBtn");
    server.expect(30071).reply(SCMD30071{.a_result = 4});
    advance(50);
    EXPECT_TRUE(screen.shows("时间不足，不能领取"));
    EXPECT_TRUE(presents().systemPresentView()->isPop());
    // The button must come back after a refusal, or the present could not be drawn later.
    EXPECT_TRUE(drawIsOpen());
    server.expectNone(30070);
}

TEST_F(TimedPresents, TheEndOfTheSeriesTakesTheIconAwayForTheRun) {
    pushPresent(present(3, 100));
    pushPresent({.a_current = SCMD30070::kLastPresent, .b_result = 1, .c_timeNum = 0});
    EXPECT_FALSE(screen.has("presentsIcon"));
    // An ordinary state after the last present does not bring the icon back.
    pushPresent(present(1, 5));
    EXPECT_FALSE(screen.has("presentsIcon"));
}

TEST_F(TimedPresents, ASecondStateRestartsTheCountdown) {
    pushPresent(present(1, 100));
    advance(5000);
    // If the first countdown still ran, the icon would show about 95 seconds here.
    pushPresent(present(1, 10));
    EXPECT_TRUE(screen.within("presentsIcon").shows("00:00:10"));
}

class GiftCards : public InWorld {
protected:
    void open(std::string_view type) {
        // The event carries a std::string, and a string_view does not convert to one implicitly.
        GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_GIFT_CARD, std::string(type));
    }
};

TEST_F(GiftCards, ACodeIsSentAsTypedAndASuccessClosesTheWindow) {
    open(GiftCardTypes::GREENHAND_CARD);
    EXPECT_TRUE(screen.has("newcomerCardLink"));
    // The hyphen, the space and the Chinese character are dropped as the text goes in, so what is
    // sent equals what the field shows.
    player.fill("giftCardInput", "ab-12 中C");
    EXPECT_EQ(PresentsController::getInstance().giftCardView()->input()->text(), "ab12C");
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD15090>().a_card, "ab12C");
    server.push(15090, SCMD15090{.a_result = 5});
    advance(50);
    EXPECT_TRUE(screen.shows("您已经领取过该卡礼品"));
    screen.shot("festivals-giftCard");
    player.tapText("是");
    // A refusal leaves the window and its text in place, so the next tap sends the code again
    // without retyping.
    EXPECT_TRUE(screen.has("giftCardView"));

    player.tapText("确定");
    server.expect<CCMD15090>();
    server.push(15090, SCMD15090{.a_result = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("成功领取该礼包物品"));
    EXPECT_FALSE(screen.has("giftCardView"));
    open(GiftCardTypes::ATIVITY_CARD);
    // A window closed by success opens empty the next time, and the newcomer link is absent for
    // this card type.
    EXPECT_EQ(PresentsController::getInstance().giftCardView()->input()->text(), "");
    EXPECT_FALSE(screen.has("newcomerCardLink"));
}

TEST_F(GiftCards, AnEmptyCodeIsSentToo) {
    open(GiftCardTypes::ATIVITY_CARD);
    player.tapText("确定");
    // The client does not hold back an empty code; judging it is left to the server.
    EXPECT_EQ(server.expect<CCMD15090>().a_card, "");
}

TEST_F(GiftCards, TheInputTakesNoMoreThanThirtyTwoCharacters) {
    open(GiftCardTypes::ATIVITY_CARD);
    // One character more than the field takes.
    player.fill("giftCardInput", std::string(33, 'a'));
    EXPECT_EQ(PresentsController::getInstance().giftCardView()->input()->text().size(), 32U);
}

class OnlinePresents : public InWorld {
protected:
    void pushState(int result, int seconds) {
        server.push(30900, SCMD30900{.a_result = result, .b_time_stamp = seconds});
        advance(50);
    }
};

TEST_F(OnlinePresents, TheCountdownEndsInAClaimThatRestartsIt) {
    // A result of 0 shows no icon, whatever the seconds say; a result of 1 does.
    pushState(0, 5);
    EXPECT_FALSE(screen.has("onlinePresentsIcon"));
    pushState(1, 3);
    EXPECT_TRUE(screen.within("onlinePresentsIcon").shows("00:00:03"));
    player.tap("onlinePresentsIcon");
    // A tap before the time is up sends nothing.
    server.expectNone(30901);
    advance(4000);
    EXPECT_TRUE(screen.within("onlinePresentsIcon").shows("领取"));
    screen.shot("festivals-onlinePresents");
    player.tap("onlinePresentsIcon");
    // Here a result of 0 is success, unlike 30071, where it is 1. The 600 seconds start the next
    // countdown, shown as 00:10:00.
    server.expect(30901).reply(SCMD30901{.a_result = 0, .b_time_stamp = 600, .c_good_id = kBluePotions});
    advance(50);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_TRUE(screen.shows("恭喜您获得大蓝药包   x 1"));
    EXPECT_TRUE(screen.within("onlinePresentsIcon").shows("00:10:00"));
}

TEST_F(OnlinePresents, TheRedClaimAndTheTimeUnderTheIconAreTheIconsToo) {
    pushState(1, 2);
    // The time under the icon reacts like the icon itself, so it is also too early here.
    player.tap("onlinePresentsTime");
    server.expectNone(30901);
    advance(3000);
    player.tap("onlinePresentsClaim");
    server.expect(30901).reply(SCMD30901{.a_result = 0, .b_time_stamp = 600, .c_good_id = kBluePotions});
    advance(50);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_FALSE(screen.has("dialogView")) << "the press went on to the world beneath";
}

TEST_F(OnlinePresents, APressRightOfTheClaimAndThePictureGoesToTheWorld) {
    pushState(1, 0);
    advance(1000);
    // Relies on the picture being the first child of the icon.
    const Rect picture =
        screen.get<DisplayObjectContainer>("onlinePresentsIcon")->getChildAt(0)->stageBounds();
    const Rect claim = screen.get<TextField>("onlinePresentsClaim")->stageBounds();
    // Past the picture and the letters of 领取, and inside the 70 pixels of its box.
    const double past = std::max(picture.right(), claim.x + 40) + 4;
    // If the picture ends left of claim.x + 40, the point is claim.x + 44, still 26 pixels inside
    // the box. A wider picture could push it out, and the missing request would then say nothing
    // about the box.
    ASSERT_LT(past, claim.x + 70);
    player.tap(Point{past, claim.y + claim.height / 2});
    server.expectNone(30901);
}

TEST_F(OnlinePresents, TheDaysLastClaimTakesTheIconAway) {
    pushState(1, 0);
    advance(1000);
    player.tap("onlinePresentsIcon");
    // d_is_end marks the last claim of the day. The unknown id leaves the toast with a gap where
    // the name would stand.
    server.expect(30901).reply(SCMD30901{.a_result = 0, .c_good_id = kNotInCatalogue, .d_is_end = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("恭喜您获得   x 1"));
    EXPECT_FALSE(screen.has("onlinePresentsIcon"));
}

TEST_F(OnlinePresents, ARefusalKeepsTheIconAndTheShieldRefusesTheTap) {
    // Called while there is no icon yet: it must do no harm, and the icon still appears with the
    // next state.
    OnlinePresentsController::getInstance().hideTheCounterVisible();
    pushState(1, 0);
    advance(1000);
    player.tap("onlinePresentsIcon");
    server.expect(30901).reply(SCMD30901{.a_result = 3});
    advance(50);
    EXPECT_TRUE(screen.shows("背包空间不足"));
    EXPECT_TRUE(screen.has("onlinePresentsIcon"));

    // From now on the tap is refused by the client itself, before any request is sent.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    player.tap("onlinePresentsIcon");
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    server.expectNone(30901);
    OnlinePresentsController::getInstance().hideTheCounterVisible();
    EXPECT_FALSE(screen.has("onlinePresentsIcon"));
}

class PresentsWithStandIn : public WithStandIn {};

TEST_F(PresentsWithStandIn, ATimedPresentAndAnOnlinePresentAreClaimedAndACodeRedeemed) {
    advance(33'000);
    player.tap("presentsIcon");
    player.tap("presentsView/drawBtn");
    advance(500);
    EXPECT_TRUE(screen.shows("恭喜您获得2个大蓝药包"));
    // The last digit is left open because part of the new minute has already run by now.
    EXPECT_TRUE(screen.within("presentsIcon").shows("00:01:0"));

    advance(90'000);
    player.tap("onlinePresentsIcon");
    advance(500);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_TRUE(screen.within("onlinePresentsIcon").shows("00:10:00"));

    // The newcomer card gives what the daily hub's 新手卡礼包 lists: nine things, among them
    // 28024x5, 28201x20 and 24823x10.
    const GoodsListManage& bag = GoodsListManage::getInstance();
    const int stones = bag.getGoodsNumByTypeId(kTransferStones);
    const int ingots = bag.getGoodsNumByTypeId(kBoundIngots);
    const int mountStones = bag.getGoodsNumByTypeId(kMountStones);
    GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_GIFT_CARD,
                                                std::string(GiftCardTypes::GREENHAND_CARD));
    player.fill("giftCardInput", "XINSHOU2024").tapText("确定");
    advance(500);
    EXPECT_TRUE(screen.shows("成功领取该礼包物品"));
    EXPECT_EQ(bag.getGoodsNumByTypeId(kBoundIngots), ingots + 5);
    EXPECT_EQ(bag.getGoodsNumByTypeId(kTransferStones), stones + 20);
    EXPECT_EQ(bag.getGoodsNumByTypeId(kMountStones), mountStones + 10);
}

} // namespace
} // namespace korivan::test
