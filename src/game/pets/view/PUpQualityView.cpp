/*
 * Shows a pet's quality and the success rate of the next raise, with the VIP part of the rate set
 * apart, and sends raises and scroll purchases as events. The scroll and protector counts are
 * pushed in through setters, and the scroll count is kept only as the text on the page. An
 * unprotected raise from a certain quality on passes through a question, and both ways end in
 * sendRaise.
 */
#include "game/pets/view/PUpQualityView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

// Inclusive: quality 45 is asked about, 44 is not.
constexpr int kAskedFrom = 45;
constexpr int kQualityScale = 2;

} // namespace

PUpQualityView::PUpQualityView()
    : PetRaisePage({.heading = "素质修炼",
                    .art = "_pet_qualityMC",
                    .item = PItemType::PET_QULATYID,
                    .protect = "使用内涵保护卷",
                    .autoBuy = "女神内涵卷不足时,自动购买",
                    .autoBuyQuestion = "您确定选择女神内涵卷不足时自动购买？",
                    .raise = "提升内涵"}) {
    setName("qualityPage");
}

int PUpQualityView::vipBonus(int vipType) {
    constexpr std::array<int, 10> kBonuses{5, 6, 7, 8, 10, 12, 14, 16, 18, 20};
    // Type 6 is the first entry and type 15 the last, so type 10 gives 10 percent points. The
    // range test must come before the lookup, as at() throws outside the array; other types get 0.
    return vipType >= 6 && vipType <= 15 ? kBonuses.at(static_cast<std::size_t>(vipType - 6)) : 0;
}

std::string PUpQualityView::successText(int ratio, int vipType) {
    const int bonus = vipBonus(vipType);
    // The rate comes from the server: a bonus taken from the lowest int must not wrap round.
    const auto base = std::min<std::int64_t>(std::int64_t{ratio} - bonus, 100);
    // A ratio of 60 with VIP type 10 reads "50%+10%". The limit of 100 applies to the base alone,
    // so 130 with the same type reads "100%+10%", and without a bonus just "100%".
    return bonus > 0 ? fmt::format("{}%+{}%", base, bonus) : fmt::format("{}%", base);
}

void PUpQualityView::setCurInfo(const Ref<PetVo>& pet) {
    // With no pet the page keeps what it last showed.
    if (!pet) {
        return;
    }
    const PetDesignation designation = PetModel::getQualityDesignation(pet->o1_quality);
    showPet(pet, kQualityScale, designation.index, designation.msg);
    field("_pet_cost_num").setText(std::to_string(pet->w_cost));
    field("_pet_quality").setHtmlText(fmt::format("<b>内涵:{}</b>", pet->o1_quality));
    setSuccessRatios(pet->v_successRatios);
    field("_txtMsg").setHtmlText(designation.value);
}

void PUpQualityView::setSuccessRatios(int ratio) {
    // The VIP type is read at the moment of the call, so the text follows a changed type only when
    // this runs again.
    field("_pet_probability").setText(successText(ratio, ownRole().vipType()));
}

void PUpQualityView::setQualityNum(int count) {
    field("_pet_quality_num").setText(std::to_string(count));
}

void PUpQualityView::changeQualityNum(int count) {
    // The displayed text is the running count: "12" changed by -3 becomes "9", and text without a
    // leading number counts as 0. The sum is made in 64 bits and clamped, so it cannot overflow an
    // int.
    const std::int64_t shown = number::parseLeadingInt(field("_pet_quality_num").text()).value_or(0);
    setQualityNum(static_cast<int>(std::clamp<std::int64_t>(shown + count, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max())));
}

void PUpQualityView::setQualityProtectNum(int count) {
    setProtectCount(count);
}

void PUpQualityView::showBuyButton() {
    buyBtn_->setVisible(true);
}

void PUpQualityView::raise() {
    // The question covers the loss of 5 points that its text announces; a selected protector skips
    // it. The pet must have been set by now, as it is read without a check.
    if (pet_->o1_quality >= kAskedFrom && !protect_->selected()) {
        Alert::show("提升失败后内涵可能会下降5点，使用女神内涵保护卷可保证提升失败时内涵不会降低。是否提升？",
                    "提示", Alert::kQuestion, {this, &PUpQualityView::sendRaise}, {}, "确定", "取消");
        return;
    }
    sendRaise();
}

void PUpQualityView::sendRaise() {
    // The check boxes are read when this callback runs, so a confirmed question uses their state
    // at that time. A protector id of 0 stands for a raise without protection.
    sendLocked({this, [this] {
                    GameDispatcher::getInstance().dispatchEvent(
                        EventName::PET_CHANGE_QUALITY,
                        {.petId = pet_->a_id,
                         .qualityOperId = PItemType::PET_QULATYID,
                         .useProtectId = protect_->selected() ? PItemType::PET_QULATYID_PROTECTID : 0,
                         .isAutoType = autoBuy_->selected() ? 1 : 0});
                }});
}

void PUpQualityView::buy() {
    const int count = countToBuy();
    // Nothing to buy means no question at all.
    if (count == 0) {
        return;
    }
    const Ref<GoodsBasic> scroll = GoodsListManage::getInstance().getBasicGood(PItemType::PET_QULATYID);
    Alert::show(fmt::format("是否确定购买{}个{}?将花费<font color='#F8EF38'>{}</font>元宝", count,
                            scroll ? scroll->goods_name : "", scroll ? scroll->price * count : 0),
                "", Alert::kQuestion,
                {this,
                 [count] {
                     // Uses the count captured when the question was built, so the purchase
                     // matches the number and price the player agreed to.
                     GameDispatcher::getInstance().dispatchEvent(
                         EventName::BUY_GOOD, {.id = PItemType::PET_QULATYID, .num = count, .mallType = 1});
                 }},
                {}, "是", "否");
}

} // namespace korivan
