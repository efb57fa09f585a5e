/*
 * Shows the chance and fallback value of the next growth raise, and sends the raise or a purchase
 * of pills as events. setPetInfo looks both numbers up in a table by the pet's growth, while the
 * goods store's change event keeps the pill counts current. A raise first checks the stock, then
 * asks for confirmation if an unprotected failure could cost growth, and ends in sendRaise either
 * way. The check boxes and the locked sending come from the base page.
 */
#include "game/pets/view/PUpGrowView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/shops/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kGrowthScale = 1;
constexpr int kAskedAbove = 40;
// Growth values above 40 that equal their own floor in kBands. A failure there has nothing to take
// away, so raise does not ask; a new floor in the table belongs here too.
constexpr int kFloors[] = {50, 60, 70};

struct Band {
    int from;
    int percent;
    int floor;
};

// Must stay in descending order of the first number, since oddsOf takes the first band the growth
// reaches. Growth 47 passes over 50 and stops at 45, which gives 35 percent and a floor of 40.
constexpr Band kBands[] = {{70, 5, 70},  {60, 8, 60},  {54, 10, 50}, {53, 15, 50}, {52, 20, 50},
                           {51, 25, 50}, {50, 30, 50}, {45, 35, 40}, {44, 40, 40}, {43, 45, 40},
                           {42, 50, 40}, {41, 55, 40}, {40, 60, 40}, {30, 75, 30}, {20, 100, 20}};

} // namespace

PUpGrowView::PUpGrowView()
    : PetRaisePage({.heading = "美体修炼",
                    .art = "_pet_growMC",
                    .item = PItemType::PET_GROW,
                    .protect = "使用容颜保护丹",
                    .autoBuy = "女神容颜丹不足时,自动购买",
                    .autoBuyQuestion = "您确定选择女神容颜丹不足时自动购买？",
                    .raise = "提升容颜"}) {
    setName("growthPage");
    // Fills the counts once by hand, as the listener added next reports only later changes.
    updateGoodsNum();
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &PUpGrowView::updateGoodsNum);
}

PUpGrowView::Odds PUpGrowView::oddsOf(int growth) {
    for (const Band& band : kBands) {
        if (growth >= band.from) {
            return {band.percent, band.floor};
        }
    }
    return {100, 20};
}

void PUpGrowView::setPetInfo(const Ref<PetVo>& pet) {
    // A null pet leaves the page as it was, with the previous pet's figures.
    if (!pet) {
        return;
    }
    odds_ = oddsOf(pet->o2_grow);
    const PetDesignation designation = PetModel::getGrowDesig(pet->o2_grow);
    showPet(pet, kGrowthScale, designation.index, designation.msg);
    field("_pet_quality").setHtmlText(fmt::format("<b>容颜:{}</b>", pet->o2_grow));
    field("_pet_cost_num").setText(std::to_string(odds_.floor));
    field("_pet_probability").setText(fmt::format("{}%", odds_.percent));
    field("_txtMsg").setHtmlText(designation.value);
}

void PUpGrowView::updateGoodsNum() {
    const GoodsListManage& store = GoodsListManage::getInstance();
    pills_ = store.getGoodsNumByTypeId(PItemType::PET_GROW);
    protectors_ = store.getGoodsNumByTypeId(PItemType::PET_GROW_PROTECT);
    field("_pet_quality_num").setText(std::to_string(pills_));
    setProtectCount(protectors_);
}

void PUpGrowView::raise() {
    // An empty stock stops the raise only while automatic buying is off. The pet is read without a
    // check further down, so a pet must have been set before this runs.
    if (pills_ == 0 && !autoBuy_->selected()) {
        toast("女神容颜丹不足");
        return;
    }
    const int growth = pet_->o2_grow;
    // Growth 53 without a protector brings up the question, because it can fall to 50. Growth 60
    // is sent directly, and so is anything up to 40.
    if (growth > kAskedAbove && !protect_->selected() && std::ranges::count(kFloors, growth) == 0) {
        Alert::show(
            "当前未使用容颜保护丹，失败后容颜会掉回保底值！<font color='#ffff00'>使用保护丹可保证失败后容颜不变！</font>是否继续提升？",
            "提示", Alert::kQuestion, {this, &PUpGrowView::sendRaise}, {}, "确定", "取消");
        return;
    }
    sendRaise();
}

void PUpGrowView::sendRaise() {
    // The request is built inside the callback, so it takes the check boxes as they stand when the
    // callback runs, not as they stood when a question was opened.
    sendLocked({this, [this] {
                    CCMD41015 request{.a_petId = pet_->a_id, .b_growGoodsId = PItemType::PET_GROW};
                    if (protect_->selected()) {
                        request.c_gProtectGoodsId = PItemType::PET_GROW_PROTECT;
                    }
                    request.d_isAutoBuyType = autoBuy_->selected() ? 1 : 0;
                    GameDispatcher::getInstance().dispatchEvent(EventName::PET_CHANGE_GROW, request);
                }});
}

void PUpGrowView::buy() {
    const int count = countToBuy();
    if (count == 0) {
        return;
    }
    const Ref<GoodsBasic> pill = GoodsListManage::getInstance().getBasicGood(PItemType::PET_GROW);
    Alert::show(fmt::format("是否确定购买{}个{}?\n将花费<font color='#F8EF38'>{}</font>元宝", count,
                            pill ? pill->goods_name : "", pill ? pill->price * count : 0),
                "", Alert::kQuestion,
                {this,
                 [count] {
                     // The count is captured by value: what is bought is the number named in the
                     // question, even if the page changes meanwhile.
                     GameDispatcher::getInstance().dispatchEvent(
                         EventName::BUY_GOOD, {.id = PItemType::PET_GROW, .num = count, .mallType = 1});
                 }},
                {}, "是", "否");
}

void PUpGrowView::dispose() {
    // The listener on the shared store goes first, so that a change of goods no longer reaches
    // updateGoodsNum while the base takes the page down.
    GoodsListManage::getInstance().removeEventListeners(this);
    PetRaisePage::dispose();
}

} // namespace korivan
