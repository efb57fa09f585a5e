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

namespace korivan::test {
namespace {

constexpr const char* kLongLine = "一行很长很长很长很长很长很长很长很长很长很长的说明";

class Tooltips : public GameViewTest {
public:
    static Ref<Sprite> targetAt(double x) {
        Ref<Sprite> target = DrawUtil::maskSprite(40, 40);
        target->move(x, 10);
        LayerManager::uiLayer()->addChild(target);
        return target;
    }

    Rect box(const char* name) const { return screen.get(name)->stageBounds(); }

    ToolTipManager& tips = ToolTipManager::getInstance();
    TipsCanvas& canvas = TipsCanvas::getInstance();
};

TEST_F(Tooltips, ATapOpensTheLastTooltipInTheMiddleAndLongLinesWrap) {
    const auto label = addLabel(*LayerManager::uiLayer(), "标签");
    tips.setToolTip(label, "");
    player.tap(label);
    EXPECT_FALSE(canvas.visible());

    tips.setToolTip(label, "第一条");
    tips.setToolTip(label, kLongLine);
    player.tap(label);
    EXPECT_FALSE(screen.shows("第一条"));
    EXPECT_EQ(box("firstBg").width, 260);
    EXPECT_NEAR(box("firstBg").center().x, 400, 1);
    EXPECT_NEAR(box("firstBg").center().y, 240, 1);
    EXPECT_EQ(canvas.getClingPoint(), Point(box("firstBg").right(), canvas.y()));
}

TEST_F(Tooltips, LateTextsShowAtOnceOnlyWhileTheTooltipIsArmed) {
    const auto target = targetAt(0);
    const auto tooltip = tips.setToolTip(target, "加载中");
    tooltip->setTips("还在加载");
    EXPECT_FALSE(canvas.visible());
    player.tap(target);
    canvas.cancelTip();
    tooltip->setTips("详情");
    EXPECT_TRUE(screen.shows("详情"));

    tooltip->clearFunction();
    tooltip->setTips("新详情");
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

TEST_F(Tooltips, TheComparisonAndSuitBoxesStandBesideTheMainOneAndStayOnScreen) {
    const std::string piece = std::string("青霜剑<br/><br/><br/>") + kLongLine;
    canvas.displayTip(0, 0, piece + "套装信息<br/>两件");
    EXPECT_EQ(box("suitBg").left() - box("firstBg").right(), 2);
    EXPECT_EQ(box("suitBg").top() - canvas.y(), 240);

    const std::string tall = piece + piece + piece + piece;
    for (const double tapX : {0.0, 790.0}) {
        canvas.displayTip(tapX, 0, tall + "套装信息<br/>" + tall, tall);
        EXPECT_EQ(box("secondBg").x < box("firstBg").x, tapX > 0);
        EXPECT_FALSE(box("secondBg").intersects(box("suitBg")));
        EXPECT_EQ(canvas.stageBounds().united({0, 0, 800, 480}), Rect(0, 0, 800, 480));
    }

    canvas.displayTip(0, 0, piece);
    EXPECT_FALSE(screen.has("suitBg") || screen.has("secondBg") || screen.has("onLoadImg"));
    EXPECT_NEAR(box("firstBg").center().x, 400, 1) << "the boxes of earlier tips do not push it aside";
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
    player.tap(reward);
    EXPECT_TRUE(screen.shows("资料加载中"));
    goods.addbasicDynamic({.b_typeID = kSword});
    EXPECT_FALSE(screen.shows("资料加载中"));
    EXPECT_TRUE(screen.has("displayItem1"));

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
    icon->tipHelper()->setTips({}, text);
    player.tap(icon);
    EXPECT_TRUE(screen.has("displayItem1"));
    EXPECT_TRUE(screen.shows("已装备"));
    screen.shot("tooltip");
}

} // namespace
} // namespace korivan::test
