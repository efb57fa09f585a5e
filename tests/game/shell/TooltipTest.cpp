/*
 * Checks how tooltips open, change their text, find their place and vanish. ToolTipManager ties
 * texts to a target, a tap on the target brings them up on the shared TipsCanvas, and the tests
 * read the canvas's visibility and the bounds of its named boxes. Some placement tests call the
 * canvas directly to choose the tap point themselves. The later tests run in a game world, where
 * reward and item icons bring their own tooltips and item details may arrive after the tap.
 */
#include "game/items/GoodsListManage.hpp"
#include "game/shell/effects/DrawUtil.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "harness/GameViewTest.hpp"
#include "harness/InWorld.hpp"
#include "ui/LayerManager.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

constexpr const char* kLongLine = "一行很长很长很长很长很长很长很长很长很长很长的说明";

class Tooltips : public GameViewTest {
public:
    // The target stays on the UI layer until a test removes it, so targets made at the same x lie
    // on top of each other.
    static Ref<Sprite> targetAt(double x) {
        Ref<Sprite> target = DrawUtil::maskSprite(40, 40);
        target->move(x, 10);
        LayerManager::uiLayer()->addChild(target);
        return target;
    }

    // Stage coordinates let a box be compared with a target that has another parent.
    Rect box(const char* name) const { return screen.get(name)->stageBounds(); }

    ToolTipManager& tips = ToolTipManager::getInstance();
    TipsCanvas& canvas = TipsCanvas::getInstance();
};

TEST_F(Tooltips, ATapOpensTheLastTooltipBesideItsTargetAndLongLinesWrap) {
    const auto label = addLabel(*LayerManager::uiLayer(), "标签");
    label->move(100, 200);
    // An empty text counts as no tip: the tap leaves the canvas hidden.
    tips.setToolTip(label, "");
    player.tap(label);
    EXPECT_FALSE(canvas.visible());

    // The second text replaces the first on the same label instead of joining it, and the long
    // line wraps inside a box 260 wide.
    tips.setToolTip(label, "第一条");
    tips.setToolTip(label, kLongLine);
    player.tap(label);
    EXPECT_FALSE(screen.shows("第一条"));
    EXPECT_EQ(box("firstBg").width, 260);
    EXPECT_GT(box("firstBg").left(), label->stageBounds().right());
    EXPECT_LT(box("firstBg").left() - label->stageBounds().right(), 20);
    EXPECT_NEAR(box("firstBg").top(), label->stageBounds().top(), 1);
    EXPECT_EQ(canvas.getClingPoint(), Point(box("firstBg").right(), canvas.y()));

    // Where the right has no room, the tip stands left of its target; low down, it rises to stay on screen.
    label->move(760, 470);
    // At x = 760 a box of 260 would end beyond 1020 on a stage 800 wide, so it has to go to the
    // left side. At y = 470 there are ten units left below the label's top, hence the check
    // against the stage's height of 480.
    player.tap(label);
    EXPECT_LT(box("firstBg").right(), label->stageBounds().left());
    EXPECT_LE(box("firstBg").bottom(), 480);
}

TEST_F(Tooltips, LateTextsShowAtOnceOnlyWhileTheTipIsOpen) {
    const auto target = targetAt(0);
    const auto tooltip = tips.setToolTip(target, "加载中");
    // Before the first tap a new text is merely kept; it must not open the canvas by itself.
    tooltip->setTips("还在加载");
    EXPECT_FALSE(canvas.visible());
    player.tap(target);
    tooltip->setTips("详情");
    EXPECT_TRUE(screen.shows("详情"));
    // Once it has gone, new texts wait for the next tap.
    canvas.cancelTip();
    tooltip->setTips("更多详情");
    EXPECT_FALSE(canvas.visible());
    player.tap(target);
    EXPECT_TRUE(screen.shows("更多详情"));

    tooltip->clearFunction();
    tooltip->setTips("新详情");
    // Stopping silences the taps but keeps the texts: what was set before the stop appears once
    // playTips() has been called. After dispose() a tap opens nothing.
    tooltip->stopToolTips();
    player.tap(target);
    EXPECT_FALSE(canvas.visible());
    tooltip->playTips();
    player.tap(target);
    EXPECT_TRUE(screen.shows("新详情"));
    tooltip->dispose();
    player.tap(target);
    EXPECT_FALSE(canvas.visible());
}

TEST_F(Tooltips, ATipGoesWhenThePointerLeavesItsTargetWhenTheTargetGoesAndWhenAWindowOpens) {
    const auto target = targetAt(100);
    const auto other = targetAt(300);
    tips.setToolTip(target, "怒气必杀技");
    tips.setToolTip(other, "另一个");
    for (const bool isTouch : {false, true}) {
        player.useTouch(isTouch);
        player.tap(target);
        EXPECT_TRUE(screen.shows("怒气必杀技"));
        // A finger leaves at the next press elsewhere, a mouse as soon as it moves off.
        if (isTouch) {
            player.tap(Point(600, 300));
        } else {
            player.moveTo(Point(600, 300));
        }
        EXPECT_FALSE(canvas.visible()) << isTouch;
    }
    player.useTouch(false);
    // The second tap hands the one canvas over to the other target. Removing the first target
    // afterwards must therefore leave the canvas alone.
    player.tap(target).tap(other);
    EXPECT_TRUE(screen.shows("另一个"));
    target->removeFromParent();
    EXPECT_TRUE(screen.shows("另一个")) << "only its own tip goes with a target";
    other->removeFromParent();
    EXPECT_FALSE(canvas.visible());

    const auto window = make<PopContainer>();
    window->setSize(200, 200);
    const auto icon = targetAt(100);
    tips.setToolTip(icon, "报名剩余时间：07:35");
    player.tap(icon);
    EXPECT_TRUE(canvas.visible());
    window->setIsPop(true);
    EXPECT_FALSE(canvas.visible());
    // The window is closed again so that the loop below starts without one and can tell that the
    // tap opened it.
    window->setIsPop(false);
    // A tap that opens a window has been answered by it, whichever hears the tap first.
    for (const bool opensFirst : {true, false}) {
        const auto opener = targetAt(100);
        const Callback<> open(this, [&window] { window->setIsPop(true); });
        // The two rounds register the tooltip after and before the opening handler. Whichever runs
        // first, the window must end up open and the tip hidden, so the result may not hang on the
        // order of listeners.
        if (opensFirst) {
            onTap(opener, open);
            tips.setToolTip(opener, "点我查看活动");
        } else {
            tips.setToolTip(opener, "点我查看活动");
            onTap(opener, open);
        }
        player.tap(opener);
        EXPECT_TRUE(window->isPop());
        EXPECT_FALSE(canvas.visible()) << opensFirst;
        window->setIsPop(false);
        opener->removeFromParent();
    }
}

TEST_F(Tooltips, TheComparisonAndSuitBoxesStandBesideTheMainOneAndStayOnScreen) {
    const std::string piece = std::string("青霜剑<br/><br/><br/>") + kLongLine;
    // The part with 套装信息 brings up the suit box, which stands 2 to the right of the main box. The
    // last check of this test shows that a text without it has no such box.
    canvas.displayTip(0, 0, piece + "套装信息<br/>两件");
    EXPECT_EQ(box("suitBg").left() - box("firstBg").right(), 2);
    EXPECT_EQ(box("suitBg").top() - canvas.y(), 240);

    const std::string tall = piece + piece + piece + piece;
    for (const double tapX : {0.0, 790.0}) {
        canvas.displayTip(tapX, 0, tall + "套装信息<br/>" + tall, tall);
        // One comparison covers both sides: for a tap at 0 the second box is not left of the main
        // one, and for a tap at 790 it is.
        EXPECT_EQ(box("secondBg").x < box("firstBg").x, tapX > 0);
        EXPECT_FALSE(box("secondBg").intersects(box("suitBg")));
        // Joining the canvas's bounds with the stage's rectangle gives back that rectangle exactly
        // when no part of the canvas sticks out.
        EXPECT_EQ(canvas.stageBounds().united({0, 0, 800, 480}), Rect(0, 0, 800, 480));
    }

    // Beside an item on the right the main box stays next to it and the worn piece goes on the far side.
    const auto item = targetAt(600);
    // Only the comparison text is given here; the main box is still expected beside the item.
    tips.setToolTip(item, piece)->setTips({}, "已装备<br/>" + piece);
    player.tap(item);
    EXPECT_LT(box("firstBg").right(), item->stageBounds().left());
    EXPECT_LT(box("secondBg").right(), box("firstBg").left());

    // The boxes for suit and comparison from the earlier tips must be gone, since their widths
    // would otherwise count in placing this single box.
    canvas.displayTip(100, 100, piece);
    EXPECT_FALSE(screen.has("suitBg") || screen.has("secondBg") || screen.has("onLoadImg"));
    EXPECT_NEAR(box("firstBg").left(), 100, 8) << "the boxes of earlier tips do not push it aside";
}

class ItemTipsOnScreen : public InWorld {};

TEST_F(ItemTipsOnScreen, ARewardCompletesItsEquipmentTooltipWhenTheDetailArrives) {
    constexpr int kSword = 11006;
    GoodsListManage& goods = GoodsListManage::getInstance();
    const auto reward = place<AwardItem>(*LayerManager::topLayer(), 20, 120);
    reward->setData(kSword, 0, true);
    EXPECT_TRUE(screen.within(reward).showsExactly("0"));
    ASSERT_TRUE(reward->getData());
    EXPECT_EQ(reward->getData()->goodsId, kSword);
    // The tap comes before the detail so that the tip is open with its loading text. The detail's
    // arrival must then fill the open tip without another tap.
    player.tap(reward);
    EXPECT_TRUE(screen.shows("资料加载中"));
    goods.addbasicDynamic({.b_typeID = kSword});
    EXPECT_FALSE(screen.shows("资料加载中"));
    EXPECT_TRUE(screen.has("displayItem1"));

    // A disposed reward lets go of its data, and the same detail arriving again must not bring its
    // tip back.
    reward->dispose();
    EXPECT_FALSE(reward->getData());
    goods.addbasicDynamic({.b_typeID = kSword});
    EXPECT_FALSE(TipsCanvas::getInstance().visible());
}

TEST_F(ItemTipsOnScreen, ARewardsCountIsPlainWhiteTextInItsLowerRightCorner) {
    const auto reward = place<AwardItem>(*LayerManager::topLayer(), 20, 120);
    reward->setData(21020, 3);
    const Ref<TextField> count = screen.within(reward).get<TextField>();
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(count->defaultTextFormat().leading, 4);
    EXPECT_EQ(count->defaultTextFormat().size, 16);
    EXPECT_TRUE(count->filters().empty());
    // Bounds are taken in the reward's own coordinates, so right and bottom can be compared
    // directly with its width and height, wherever the reward stands.
    EXPECT_EQ(count->getBounds(*reward).right(), reward->width());
    EXPECT_EQ(count->getBounds(*reward).bottom(), reward->height());
}

TEST_F(ItemTipsOnScreen, AnEquipmentIconShowsItsPictureAndTheWornItem) {
    constexpr int kSword = 11006;
    GoodsListManage& goods = GoodsListManage::getInstance();
    goods.addDynamic({.a_id = 7, .b_typeID = kSword});
    const std::string text = goods.getEquipProp(7, kSword, GoodsListManage::BACKPACK);
    const auto icon = IconFactory::createItemIcon(kSword, 7, "剑", "", text);
    icon->move(700, 120);
    LayerManager::topLayer()->addChild(icon);
    // The same text serves as the comparison, so one backpack sword is enough to bring up both the
    // picture and the 已装备 mark.
    icon->tipHelper()->setTips({}, text);
    player.tap(icon);
    EXPECT_TRUE(screen.has("displayItem1"));
    EXPECT_TRUE(screen.shows("已装备"));
    screen.shot("tooltip");
}

} // namespace
} // namespace korivan::test
