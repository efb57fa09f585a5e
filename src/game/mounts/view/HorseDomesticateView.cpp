/*
 * Builds the train page and redraws it from the HorseManager singleton. The page holds no mount
 * data of its own: onUpdateHorseDomesInfo reads the fighting mount and the training cost afresh on
 * each call, whether it comes from the two bus events or straight from HorseView on entering the
 * page. Pressing the train button goes through askToBuyThen, whose continuation sends the order
 * over the bus. dispose has to run before the page is dropped, since it ends the subscriptions.
 */
#include "game/mounts/view/HorseDomesticateView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseAttributeView.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

HorseDomesticateView::HorseDomesticateView() {
    setName("horseTrainPage");
    setX(HorseAttributeView::kPageX);
    setY(HorseAttributeView::kPageY);
    placeSymbol(*this, "commonBg1", 0, 0, 540, 290);
    addLabel(*this, "驯练可以提升坐骑的力量、防御、体质和敏捷，每项不超过上限。",
             {.x = 20, .y = 12, .width = 500, .size = 14, .color = 0xFCBC08, .wrap = true});
    souls_ = addHtmlLabel(*this, "",
                          {.x = 20, .y = 50, .width = 500, .wrap = true, .leading = 6, .name = "trainSouls"});
    placeSymbol(*this, "separator", 10, 170, 520, 2);
    addLabel(*this, "驯练材料：", {.x = 20, .y = 192});
    placeSymbol(*this, "ImageBg", 110, 186, 62, 62);
    material_ = place<AwardItem>(*this, 113, 189);
    cost_ = addHtmlLabel(
        *this, "",
        {.x = 190, .y = 194, .width = 330, .size = 14, .wrap = true, .leading = 4, .name = "trainCost"});
    autoBuy_ = addCheckBox(*this, "材料不足时自动购买", {0, 300});
    autoBuy_->setName("trainAutoBuy");
    addButton(*this, "驯练", {.x = 430, .y = 296, .width = 100, .height = 36, .name = "trainButton"},
              {this, &HorseDomesticateView::train});
    // Both events lead to the same redraw: one follows a change in the training data, the other a
    // change in the mount list, which may also change which mount is fighting.
    bus().addEventListener(HorseEvent::UPDATE_HORSE_DOMES, this,
                           &HorseDomesticateView::onUpdateHorseDomesInfo);
    bus().addEventListener(HorseEvent::UPDATE_HORSE_LIST, this,
                           &HorseDomesticateView::onUpdateHorseDomesInfo);
}

void HorseDomesticateView::dispose() {
    // The subscriptions made in the constructor name this object, so they are withdrawn before the
    // sprite itself is disposed.
    bus().removeEventListeners(this);
    Sprite::dispose();
}

void HorseDomesticateView::onUpdateHorseDomesInfo() {
    HorseManager& model = HorseManager::getInstance();
    if (model.hasFightHorse()) {
        const HorseDataVO& horse = *model.fightHorseVO();
        // Placeholder {5}, the shared upper limit, is used four times: with power 12 and limit 50
        // the first entry reads 12/50. The name is escaped because the field parses markup, where
        // a "<" in a name would otherwise start a tag.
        souls_->setHtmlText(fmt::format(
            "<b>{0}</b>\n<font color='#00FF00'>力量：{1}/{5}    防御：{2}/{5}\n体质：{3}/{5}    敏捷：{4}/{5}</font>",
            text::escapeMarkup(horse.name), horse.currPowerSoul, horse.currHeartSoul, horse.currBodySoul,
            horse.currGasSoul, horse.soulMaxValue));
    } else {
        souls_->setHtmlText("无");
    }
    if (const std::optional<HorseDomesticate>& cost = model.domesticateObj()) {
        material_->setData(cost->domesGoodID, cost->domesGoodNum);
        cost_->setHtmlText(
            fmt::format("每次消耗材料 ×{}\n每次消耗铜币 {}", cost->domesGoodNum, cost->domesHorseCopper));
    } else {
        cost_->setHtmlText("");
    }
}

void HorseDomesticateView::train() {
    HorseManager& model = HorseManager::getInstance();
    if (!model.hasFightHorse()) {
        return;
    }
    // The box is read once, so that the question and the order sent later agree even if it is
    // toggled in between.
    const bool autoBuy = autoBuy_->selected();
    const std::optional<HorseDomesticate>& cost = model.domesticateObj();
    // Nothing is to be bought when the box is clear or the cost is not yet known.
    const int toBuy = autoBuy && cost ? missingInBag(cost->domesGoodID, cost->domesGoodNum) : 0;
    askToBuyThen(kHorseBuyQuestion, cost ? cost->domesGoodID : 0, toBuy,
                 {this, [id = model.fightHorseVO()->id, autoBuy] {
                      bus().dispatchEvent(EventName::HORSE_CLICK_DOMES_BUTTON,
                                          {.id = id, .isAuto = autoBuy ? 1 : 0});
                  }});
}

} // namespace korivan
