/*
 * Lays out the serve window, shows one mount's level and experience, and turns the typed number
 * into either a feeding order or a purchase. HorseManager's list and the bag are the sources: a
 * list update looks the shown mount up again by id, and a change of goods recounts the rations.
 * Both buttons take their number from the same field through count(), and both send their order as
 * an event on the dispatcher. The window changes no mount or bag data itself; what it shows moves
 * on when the next update arrives.
 */
#include "game/mounts/view/HorseFeedView.hpp"

#include "base/number.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/ProgressBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Shared by the bar and the label over it, so that the centred experience text stays in the middle
// of the bar.
constexpr double kBarWidth = 137;

} // namespace

HorseFeedView::HorseFeedView() {
    setName("feedHorseWindow");
    setSize(484, 290);
    setImageTitle("horseFeedTitle");
    placeSymbol(*this, "commonBg1", 10, 10, 200, 270);
    addLabel(*this,
             "1.坐骑等级通过侍奉来提升，提升等级可以增加坐骑的属性加成\n"
             "2.侍奉坐骑需要消耗口粮，单次最多侍奉99个口粮\n"
             "3.坐骑等级不能超过任务等级，等级越高，侍奉所消耗的口粮也越多",
             {.x = 20, .y = 20, .width = 180, .size = 13, .wrap = true, .leading = 6});
    placeSymbol(*this, "horsePicBg", 220, 10, 254, 150);
    horsePicture_ = place<PicLoadingContent>(*this, 240, 30, std::string{}, Callback<>{}, 110, 110);
    horseName_ =
        addLabel(*this, "无", {.x = 356, .y = 30, .width = 110, .color = 0xFCBC08, .name = "feedHorseName"});
    horseLv_ = addLabel(*this, "0", {.x = 356, .y = 56, .width = 110, .name = "feedHorseLevel"});
    addLabel(*this, "经验：", {.x = 230, .y = 168, .size = 14});
    courseBar1_ = place<ProgressBar>(*this, 280, 170, 1);
    courseBar1_->setWidth(kBarWidth);
    courseValue1_ = addLabel(*this, "0/0",
                             {.x = 280,
                              .y = 168,
                              .width = kBarWidth,
                              .size = 12,
                              .align = TextAlign::Center,
                              .name = "feedHorseExp"});
    addLabel(*this, "口粮：", {.x = 230, .y = 206, .size = 14});
    placeSymbol(*this, "grideBg", 280, 196, 40, 40);
    horseFoodItem_ = place<AwardItem>(*this, 282, 198);
    inputTextField_ = place<CustomTextInput>(*this, 330, 204, 3);
    inputTextField_->setName("feedCount");
    inputTextField_->setStyle("upSkin", std::string("text_bg"));
    inputTextField_->setSize(56, 26);
    // Digits alone can be typed, so no minus sign gets in, and with three characters the largest
    // number is 999. The field may still be emptied or hold 0, which is why serve and buy test the
    // number again.
    inputTextField_->setRestrict("0-9");
    inputTextField_->setMaxChars(3);
    inputTextField_->setText("5");
    addButton(*this, "侍奉", {.x = 300, .y = 250, .width = 60, .height = 24, .name = "feedButton"},
              {this, &HorseFeedView::serve});
    addButton(*this, "购买", {.x = 380, .y = 250, .width = 60, .height = 24, .name = "buyFoodButton"},
              {this, &HorseFeedView::buy});
    // This has to follow the creation of horseFoodItem_, because it fills that slot with the
    // number held right away.
    setFoodTyptId(kRationTypeId);
    dispatcher.addEventListener(HorseEvent::UPDATE_HORSE_LIST, this, &HorseFeedView::onListChanged);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &HorseFeedView::showRationsHeld);
    // The panels cover the frame, so the close button comes back on top of them.
    setHasCloseBtn(true);
    setCenter();
}

void HorseFeedView::setFoodTyptId(int typeId) {
    horseFoodTypeId_ = typeId;
    showRationsHeld();
}

void HorseFeedView::showRationsHeld() {
    // The count comes from the bag at the moment of the call, so a slot filled earlier goes stale
    // until CHANGE_GOODS or a new food type brings it here again.
    horseFoodItem_->setData(horseFoodTypeId_,
                            GoodsListManage::getInstance().getGoodsNumByTypeId(horseFoodTypeId_));
}

// The record is stored before anything is drawn, so horse() and onListChanged agree with the
// display even for none. In that case every field goes back to the value it had when the window
// was built.
void HorseFeedView::updateFeedData(const Ref<HorseDataVO>& horse) {
    horseVo_ = horse;
    if (!horse) {
        horsePicture_->reload("");
        horseName_->setText("无");
        horseLv_->setText("0");
        courseValue1_->setText("0/0");
        courseBar1_->setProgress(0);
        return;
    }
    horsePicture_->reload(fmt::format("assets/icon/horse/{}.png", horse->typeId));
    horseName_->setText(horse->name);
    horseLv_->setText(fmt::format("{}级", horse->lv));
    courseValue1_->setText(fmt::format("{}/{}", horse->exp, horse->nextExp));
    // The cast keeps the division from being a whole-number one: 30 of 120 gives 0.25, not 0. A
    // mount whose next level needs 0 experience gets an empty bar instead of a division by zero.
    courseBar1_->setProgress(horse->nextExp > 0 ? double(horse->exp) / horse->nextExp : 0);
}

void HorseFeedView::onListChanged() {
    // Once the shown mount has gone, horseVo_ is empty and later list updates are ignored until
    // updateFeedData is given another mount.
    if (horseVo_) {
        // The list reply makes new records; a mount that has gone shows as none.
        updateFeedData(HorseManager::getInstance().findHorseById(horseVo_->id));
    }
}

int HorseFeedView::count() const {
    return number::parseInt(inputTextField_->text());
}

void HorseFeedView::serve() {
    const int num = count();
    // Zero is stopped here with a message, before any order goes out. In buy the same test ends
    // without one.
    if (num <= 0) {
        toast("请填入需要侍奉的数目");
        return;
    }
    dispatcher.dispatchEvent(EventName::HORSE_FEED_OP, {.typeId = horseFoodTypeId_, .num = num});
}

void HorseFeedView::buy() {
    const int num = count();
    // The basic record supplies the name and the unit price for the question; if it cannot be
    // found there is nothing to quote, so no purchase is offered.
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(horseFoodTypeId_);
    if (num <= 0 || !basic) {
        return;
    }
    const std::string question = fmt::format("确定购买{}个{}，共消费{}元宝？", inputTextField_->text(),
                                             basic->goods_name, num * basic->price);
    // The number is captured when the question is asked, so editing the field while the question
    // is open does not change the amount that was quoted.
    Alert::show(question, "", Alert::kYesNo,
                {this, [this, num] {
                     dispatcher.dispatchEvent(
                         EventName::BUY_GOOD,
                         {.id = horseFoodTypeId_, .num = num, .mallType = 1, .mallSubType = 1});
                 }});
}

} // namespace korivan
