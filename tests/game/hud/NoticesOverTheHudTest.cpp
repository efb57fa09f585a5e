/*
 * Checks that notices, guide lines and dialogs shown over the HUD leave its controls usable and
 * its texts readable. The TradeNotice cases run at three window sizes and compare stage bounds,
 * adding reach checks for the controls that must stay tappable. The PanelKeys cases follow the
 * keyboard: the same key opens and closes the bag, but a dialog in front holds the keys back until
 * it is dismissed.
 */
#include "display/text/TextField.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/leisure/records.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/InWorld.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// Time given to a notice, or to the bar, to come to rest before its bounds are read; measuring
// sooner could catch it on the way.
constexpr int kSlideMs = 600;
// How far a notice's box may pass the side edge, in stage units.
constexpr double kOverhang = 8;
/// 粗布护腕, which a newcomer's gift brings.
constexpr int kClothBracer = 10101;

/// The HUD on each of the three kinds of screen, with the notice that the double trade rewards have begun.
class TradeNotice : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    // The size must be set before the world is entered. The packet comes last, so each case starts
    // with the trade notice already in place.
    void SetUp() override {
        deviceWindow.resize(GetParam());
        enterWorld();
        server.push(30702, SCMD30702{.a_result = 1, .b_time = 3600});
        advance(kSlideMs);
    }

    // Searches the screen anew at each call and gives an empty reference if no notice is up, so
    // callers check it before use.
    Ref<PopNotification> notice() const { return screen.find<PopNotification>(); }
};

TEST_P(TradeNotice, LeavesTheMenuAndTheShortcutSlotsFreeWithTheBarUpOrDown) {
    ASSERT_TRUE(notice());
    for (const bool raised : {false, true}) {
        // The bar starts folded, so the first pass measures it that way and the second raises it.
        if (raised) {
            player.tap("UI_people");
            advance(kSlideMs);
        }
        screen.shot(fmt::format("hud-trade-notice-{}-{}", GetParam().width, raised ? "raised" : "folded"));
        // Read again in each pass, since the notice may stand elsewhere once the bar is up.
        const Rect box = notice()->stageBounds();
        // Its frame's shadow may reach a little past the edge.
        EXPECT_TRUE(box.x >= -kOverhang && box.right() <= StageProxy::width() && box.y >= 0 &&
                    box.bottom() <= StageProxy::height());
        std::vector<std::string> parts{"UI_buttom"};
        for (int slot = 1; slot <= 5; ++slot) {
            parts.push_back(fmt::format("__short_{}", slot));
        }
        // The menu buttons are tested only with the bar raised, when they can be reached.
        if (raised) {
            parts.insert(parts.end(), {"__btn_1_figure", "__btn_2_bag", "__btn_3_skill"});
        }
        for (const std::string& part : parts) {
            EXPECT_FALSE(box.intersects(screen.get(part)->stageBounds()))
                << part << (raised ? " raised" : "");
            // The bar as a whole is checked for overlap alone; the reach check is for the single
            // slots and buttons.
            if (part != "UI_buttom") {
                EXPECT_TRUE(player.canReach(part)) << part;
            }
        }
    }
}

TEST_P(TradeNotice, TheEquipmentOfferLeavesTheSkillsAndThePotionFree) {
    // The offer joins the trade notice from SetUp, so both are up while the slots are checked.
    NotificationsManager::getInstance().addPopNotify(make<EquipNotification>(std::vector{kClothBracer}));
    advance(kSlideMs);
    const Ref<EquipNotification> offer = screen.find<EquipNotification>();
    ASSERT_TRUE(offer);
    screen.shot(fmt::format("hud-equipment-offer-{}", GetParam().width));
    const Rect box = offer->stageBounds();
    EXPECT_TRUE(box.x >= -kOverhang && box.right() <= StageProxy::width() + kOverhang && box.y >= 0 &&
                box.bottom() <= StageProxy::height());
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string part = fmt::format("__short_{}", slot);
        EXPECT_FALSE(box.intersects(screen.get(part)->stageBounds())) << part;
        EXPECT_TRUE(player.canReach(part)) << part;
    }
    // The offer's own button must also stay reachable, not covered by the other notice.
    EXPECT_TRUE(player.canReach(byText("立刻更换")));
}

TEST_P(TradeNotice, TheGuideLineAndTheScrollingNoticeCanBothBeRead) {
    Message::display("温馨提示：请妥善保管好您的账号密码，谨防上当受骗");
    ButtomController::addShowText("<b>点击右侧的<font color='#00FF00'>挂机</font>，可以自动打怪</b>");
    advance(1000);
    // Finds the first text field containing the words. A missing text is recorded as a failure and
    // an empty box is returned, because a fatal assertion can't be used in a lambda that returns a
    // value.
    const auto boundsOf = [this](const std::string& words) {
        for (const Ref<TextField>& field : screen.findAll<TextField>()) {
            if (field->text().find(words) != std::string::npos) {
                return field->stageBounds();
            }
        }
        ADD_FAILURE() << words << " is not shown";
        return Rect{};
    };
    screen.shot(fmt::format("hud-guide-line-{}", GetParam().width));
    // The searched words lie after the coloured part of the line, so no markup splits them.
    const Rect guide = boundsOf("可以自动打怪");
    const Rect notice = Message::stripArea();
    EXPECT_FALSE(guide.intersects(notice)) << "the guide line lies on the scrolling notice";
    EXPECT_GE(guide.y, 0);
}

// Three cases at three sizes make nine runs.
INSTANTIATE_TEST_SUITE_P(Sizes, TradeNotice,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

class PanelKeys : public InWorld {};

TEST_F(PanelKeys, BOpensTheBagAndClosesItAgain) {
    // The view is fetched once, and its state is read through the same reference before and after
    // each key.
    const BagView& bag = *BagController::getInstance().myBagView();
    player.key('B');
    EXPECT_TRUE(bag.isPop());
    player.key('B');
    EXPECT_FALSE(bag.isPop());
}

TEST_F(PanelKeys, ADialogInFrontTakesTheKeysEvenAfterATapOnItsText) {
    const BagView& bag = *BagController::getInstance().myBagView();
    Alert::show("新手卡号码错误", "警告", Alert::kQuestion);
    // A tap on the text takes the focus off the dialog; the letters typed then are still not the game's.
    player.tapText("新手卡号码错误");
    for (const int key : {'B', 'O', 'C', '1', 'A'}) {
        player.key(key);
    }
    // Leaves time for a window that opens late, so that the checks below can't pass too early.
    advance(500);
    EXPECT_FALSE(bag.isPop());
    // The dialog is still up here, so this check relies on an Alert not being a PopContainer
    // itself.
    EXPECT_FALSE(screen.has<PopContainer>()) << "a key opened a window under the dialog";
    // Dismissing the dialog must give the keys back, which the last B proves by opening the bag.
    player.tapText("否");
    player.key('B');
    EXPECT_TRUE(bag.isPop()) << "the keys stay away once the dialog has gone";
}

} // namespace
} // namespace korivan::test
