/*
 * Removes the bless from a ring at the price of copper and one removal charm. A tap on a cell
 * leads to configForgetBless(), which fills the ring slot first and then the charm slot, with
 * autoFill() supplying a charm if the bag has one. forgetBlessRequest() sends both ids and
 * forgetBlessBackHandler() takes the reply. curEquip, curLuckycharmId_ and isLuckcharmBind_
 * describe the two slots and must change together with the pictures. The charm depends on the
 * ring: none is accepted without one, and when the ring leaves, the charm goes too.
 */
#include "game/workshop/view/ForgetBless.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/BagController.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "game/workshop/view/blessTexts.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// The slot numbers index kPoints and also form the picture names, so the points must stay in this
// order.
constexpr int kRingSlot = 0;
constexpr int kCharmSlot = 1;
constexpr int kCharmSubtype = 17;
const std::vector<Point> kPoints{{145, 38}, {145, 148}};
const std::vector<int> kCharmSubtypes{kCharmSubtype};

constexpr std::string_view kHelp = "<font color='#FFFF00'>解除说明：</font><br>"
                                   "1.戒指必须已有祈祷属性。<br>"
                                   "2.解除后戒指可重新祈祷获得属性。<br>"
                                   "3.解除需消耗一个祈祷解除符。";

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

bool isRemovalCharm(const GoodInfo& record) {
    return record.type == GoodTypes::LUCKYCHARM && record.subtype == kCharmSubtype;
}

// Gives 0 when the store has no details for the item, which costOf() then prices at 0.
int blessLevelOf(int itemId) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(itemId);
    return detail ? int{detail->zi1_blessLev} : 0;
}

} // namespace

// Level 1 costs 15000, level 2 costs 20000 and level 4 costs 30000; a level of 0 or less costs
// nothing.
int ForgetBless::costOf(int blessLevel) {
    // A level-5 bless costs as a level-4 one: the price rises no further.
    return blessLevel <= 0 ? 0 : 10000 + 5000 * std::min(blessLevel, 4);
}

ForgetBless::ForgetBless() {
    setName("forgetBlessPanel");
    category = ConfigTypes::FORGET_BLESS;
    type = GoodTypes::EQUIPMENT;
    subtypes = std::vector<int>{GoodTypes::EQUIP_SUB_23};
    points = kPoints;
    const auto art = placeSymbol<DisplayObjectContainer>(*bgLayer, "forgetBless");
    // The cost is written into a field inside the art. It stays null if the art or the field is
    // not found, which setCostMoney() allows for.
    costField_ = art ? art->findChild<TextField>("__cost") : nullptr;
    addChild(goodContainer);
    btnSynthesis->setLabel("解除");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &ForgetBless::forgetBlessRequest);
    // The base panel's own cost and rate fields are not used here.
    for (const Ref<DisplayObject>& hidden :
         std::initializer_list<Ref<DisplayObject>>{costTextField, probabilityTextField, copperContainer}) {
        hidden->setVisible(false);
    }
    // The single tab has index 0, the index that the tab and backpack handlers test for.
    downCustomTabBar->setDataProvider({"解除材料"});
    showHelp(kHelp);
    setCostMoney(0);
}

void ForgetBless::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &ForgetBless::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &ForgetBless::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &ForgetBless::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_FORGETBLESS, this,
                                &ForgetBless::forgetBlessBackHandler);
}

// Enabling the button here also frees a panel that was reset while it was still waiting for a
// reply.
void ForgetBless::onReset() {
    curLuckycharmId_ = 0;
    isLuckcharmBind_ = false;
    setCostMoney(0);
    btnSynthesis->setEnabled(true);
    setLuckycharmList();
}

void ForgetBless::setCostMoney(int copper) {
    if (costField_) {
        costField_->setText(number::toText(copper));
    }
}

void ForgetBless::setCost() {
    setCostMoney(curEquip ? costOf(blessLevelOf(curEquip->id)) : 0);
}

void ForgetBless::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> charms = model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    downPane_NoGoodsTxt->setVisible(charms.empty());
    setData(charms, 1);
}

void ForgetBless::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
    }
}

void ForgetBless::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configForgetBless(cell->data()->id);
    }
}

// The id must be handed to resetGoodById() before it is cleared. With no charm placed this changes
// nothing.
void ForgetBless::takeBackCharm() {
    if (curLuckycharmId_ != 0) {
        resetGoodById(curLuckycharmId_);
    }
    curLuckycharmId_ = 0;
    isLuckcharmBind_ = false;
}

// Places a ring or a charm, depending on the record's type. Unknown ids, used-up stacks and other
// kinds of goods are refused.
void ForgetBless::configForgetBless(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->type == GoodTypes::EQUIPMENT) {
        // Tested before anything is taken back, so a ring without a bless leaves the one already
        // placed untouched.
        if (!model.checkhasBless(record->id)) {
            toast("戒指没有祈祷等级");
            return;
        }
        if (curEquip) {
            // Another ring replaces the whole set: the charm goes back along with the old ring.
            resetGoodsByType(-1);
            curLuckycharmId_ = 0;
            isLuckcharmBind_ = false;
        }
        curEquip = record;
        setGoodGrey(record->id, true);
        setCost();
        model.addCacheGood(*record, category, 0);
        putPicture(record, kRingSlot);
        // Must come after curEquip is set, because the charm branch refuses to work without a
        // ring.
        autoFill();
        return;
    }
    if (!isRemovalCharm(*record)) {
        return;
    }
    if (!curEquip) {
        toast("请先放入装备.");
        return;
    }
    // The old charm goes back before its id is overwritten; afterwards there would be no way to
    // tell which one to return.
    takeBackCharm();
    curLuckycharmId_ = record->id;
    isLuckcharmBind_ = record->isBind == 2;
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId); cell && cell->data()) {
        // One charm leaves the stack shown in the cell: 3 becomes 2 and stays bright, 1 becomes 0
        // and the cell turns grey.
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    model.addCacheGood(*record, category, 1);
    putPicture(record, kCharmSlot);
}

// Goes back into configForgetBless() with a charm's id, which takes the charm branch and so does
// not call this again. If no charm is found the slot stays empty for the player to fill.
void ForgetBless::autoFill() {
    const Ref<GoodInfo> charm =
        model.getGoodByTypeID(GoodTypes::LUCKYCHARM, &kCharmSubtypes, kRemovalCharm, category);
    if (charm && charm->number > 0) {
        configForgetBless(charm->id);
    }
}

void ForgetBless::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // The picture holds this listener, so capturing a strong reference to it would keep the
    // picture alive through itself. toBackpack() accepts the null that an expired one gives.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Tapping the ring empties both slots, since a charm may not stay without it; tapping the charm
// returns just the charm.
void ForgetBless::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data()) {
        return;
    }
    if (picture->data()->type == GoodTypes::EQUIPMENT) {
        curEquip = nullptr;
        resetGoodsByType(-1);
        curLuckycharmId_ = 0;
        isLuckcharmBind_ = false;
        setCostMoney(0);
        return;
    }
    takeBackCharm();
    setLuckycharmList();
}

void ForgetBless::forgetBlessRequest() {
    if (!curEquip) {
        toast("戒指位置不能为空");
        return;
    }
    if (curLuckycharmId_ == 0) {
        toast("符咒位置不能为空");
        return;
    }
    CCMD15132 request{.a_ringId = curEquip->id,
                      .b_blessType = 2,
                      .c_luckycharmArr = {{.a_goodId = curLuckycharmId_, .b_count = 1}}};
    if (isLuckcharmBind_) {
        // The request is captured by value, so what is sent after the player agrees is what was
        // placed when the question was asked.
        Alert::show(kBoundMaterialWarning, "提示", Alert::kYesNo, {this, [this, request] { send(request); }},
                    {}, "是", "否");
        return;
    }
    send(request);
}

void ForgetBless::send(const CCMD15132& request) {
    controller.dispatchEvent(BuildModel::CCMD_15132, request);
    // Stops a second request while the first is unanswered; the reply or a reset enables the
    // button again.
    btnSynthesis->setEnabled(false);
}

void ForgetBless::forgetBlessBackHandler(const SCMD15132& reply) {
    // While this is set, goodsChangeHandler() and backpackDataChange() ignore events raised by the
    // updates below. It has to be cleared on every way out, or the panel would stop following the
    // bag.
    isResultBackChange = true;
    btnSynthesis->setEnabled(true);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    // Both copper balances are taken over whatever the result code is.
    role.setCopper(reply.c_newCopper);
    role.setLockCopper(reply.d_newBindCopper);
    toastResult(kBlessReplyTexts, reply.a_result);
    // Only success empties the slots; after any other code the ring and charm stay placed. The
    // details are requested first, while curEquip still gives the ring's id.
    if (reply.a_result == 1) {
        if (curEquip) {
            BagController::getInstance().getGoodsInfo(curEquip->id, true);
        }
        updateGoodsByType(-1);
        curEquip = nullptr;
        curLuckycharmId_ = 0;
        isLuckcharmBind_ = false;
        setCostMoney(0);
    }
    isResultBackChange = false;
}

void ForgetBless::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange) {
        return;
    }
    BaseBuild::goodsChangeHandler(change);
    if (!curEquip || change.id != curEquip->id) {
        return;
    }
    // Copies the new figures into the placed record. The cost is worked out again afterwards,
    // because the bless level may have changed too.
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id)) {
        curEquip->failAddProb = detail->l1_failHistoryNum;
        curEquip->gemPlus1 = detail->n_hold1;
        curEquip->gemPlus2 = detail->o_hold2;
        curEquip->gemPlus3 = detail->p_hold3;
        curEquip->holdsCount = detail->m_holds;
        curEquip->isBind = detail->e_isBind;
        curEquip->number = detail->d_number;
        curEquip->strengthenCount = detail->l0_strengthen;
    }
    setCost();
}

void ForgetBless::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    // The lower pane is redrawn only while the charm tab is the one shown.
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

// Goods not placed in this panel are ignored. Losing the ring clears both slots and the cached
// entries; otherwise it is the charm that has gone, and the ring stays.
void ForgetBless::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        removeGoodByType(-1);
        model.clearCacheData(category);
        curEquip = nullptr;
        curLuckycharmId_ = 0;
        isLuckcharmBind_ = false;
        setCostMoney(0);
        return;
    }
    removeGoodByType(GoodTypes::LUCKYCHARM);
    curLuckycharmId_ = 0;
    isLuckcharmBind_ = false;
}

} // namespace korivan
