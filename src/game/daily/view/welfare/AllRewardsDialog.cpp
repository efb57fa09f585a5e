/*
 * Lists the login rewards day by day in a scrolling pane, with one item for plain players and one
 * for those who have recharged. Each AddGoods call appends a row below the last, so the caller
 * decides the order, and clearGoods has to come first when the list is filled anew.
 */
#include "game/daily/view/welfare/AllRewardsDialog.hpp"

#include "core/GlobalUtil.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/icons/IIcon.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kRowHeight = 48;

// An item with no basic record still gets its icon, with an empty name.
Ref<DisplayObject> itemCell(int typeId, int count) {
    const auto cell = make<Sprite>();
    placeSymbol(*cell, "grideBg", 0, 0);
    // A day without a reward keeps its cell empty.
    if (typeId <= 0) {
        return cell;
    }
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    const Ref<IItemIcon> icon =
        IconFactory::createItemIcon(typeId, 0, basic ? basic->goods_name : "", std::to_string(count),
                                    GoodsListManage::getInstance().getBasicProp(typeId, true, true));
    icon->move(2, 2);
    cell->addChild(icon);
    return cell;
}

} // namespace

AllRewardsDialog::AllRewardsDialog() {
    setName("allRewardsDialog");
    setSize(400, 430);
    setImageTitle("all_login_reward_title");
    placeSymbol(*this, "commonBg1", 10, 20, 380, 360);
    placeSymbol(*this, "task_dailyTitle_bg2", 14, 24, 372, 26);
    // The column headings are one label held apart by spaces, while the cells have their own x
    // positions in AddGoods. Moving a column means changing both.
    addHtmlLabel(*this,
                 "<font color='#00FF00' size='13'>登录天数" + TextHtmlUtil::addSpaces(6) + "未充值奖励" +
                     TextHtmlUtil::addSpaces(3) + "已充值奖励</font>",
                 {.x = 40, .y = 28});
    pane_ = place<CustomVScrollPane>(*this, 25, 54, 350, 300);
    content_ = make<ScrollPaneContent>();
    pane_->setContent(content_);
    pane_->addedStageWheelEventListener();
    addHtmlLabel(*this, "<font color='#75ffac'>提示：连续登录16天是一个循环，中断一天\n则重新计算</font>",
                 {.x = 25, .y = 382, .width = 350, .size = 14, .wrap = true});
}

// The day only names and labels the row; it does not place it.
void AllRewardsDialog::AddGoods(int day, int plainItemId, int plainCount, int rechargeItemId,
                                int rechargeCount) {
    const auto row = make<Sprite>();
    row->setName("day" + std::to_string(day));
    placeSymbol(*row, "text_bg", 0, 6, 120, 30);
    addHtmlLabel(*row, StringTool::changeTxt("<font color='#FFFFFF' ><b>连续登录{0}天</b></font>", day),
                 {.x = 0, .y = 10, .width = 120, .size = 13, .align = TextAlign::Center});
    const Ref<DisplayObject> plain = itemCell(plainItemId, plainCount);
    plain->move(150, 2);
    row->addChild(plain);
    const Ref<DisplayObject> recharged = itemCell(rechargeItemId, rechargeCount);
    recharged->move(250, 2);
    row->addChild(recharged);
    row->setY(curGoodSpriteY);
    content_->addChild(row);
    // The content must grow with each row before the pane is updated. After clearGoods, three rows
    // sit at 0, 48 and 96 and the content is 144 high; the pane shows 300, so a seventh row needs
    // scrolling.
    content_->setHeight(curGoodSpriteY + kRowHeight);
    curGoodSpriteY += kRowHeight;
    ++rows_;
    pane_->update();
}

void AllRewardsDialog::clearGoods() {
    content_->clear();
    // Without this reset the next row would be placed below the space of the removed ones.
    curGoodSpriteY = 0;
    rows_ = 0;
    pane_->update();
}

} // namespace korivan
