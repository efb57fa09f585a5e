/*
 * Runs the panel that identifies properties of one placed piece with a stone that fits its colour.
 * Clicks and the automatic choice of a stone both go through configEquipmentAppraisalUpgradeUI,
 * which enters the item in the model's cache for this category, adjusts its bag cell and puts a
 * picture in slot 0 or 1. appraisalHandler checks what is placed, send builds the request from
 * that cache, and the button stays disabled until appraisalBackHandler gets the answer. curEquip
 * and stoneCount_ must agree with the cache; stoneCount_ is 1 with a stone placed and 0 without.
 */
#include "game/workshop/view/EquipAppraisal.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/MallModel.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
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

constexpr int kEquipSlot = 0;
constexpr int kStoneSlot = 1;
constexpr int kWornPlace = 1;
const std::vector<Point> kPoints{{78, 118}, {214, 118}};
const std::vector<int> kStoneSubtypes{GoodTypes::STONE_SUB_11};

constexpr CodeText kReplyTexts[] = {
    {1, "成功！"},           {0, "失败！"},           {2, "物品不存在！"},         {3, "物品不属于您所有！"},
    {4, "物品位置不正确！"}, {5, "物品类型不正确！"}, {6, "没有需要鉴定的属性！"},
};

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

bool isIdentifyStone(const GoodInfo& record) {
    return record.type == GoodTypes::STONE && record.subtype == GoodTypes::STONE_SUB_11;
}

} // namespace

// Gold and purple share one stone. The 0 for other colours means that no stone fits, and getStone
// then returns null without searching the bag.
int EquipAppraisal::stoneForColour(int colour) {
    switch (colour) {
    case GoodTypes::COLOR_GREEN: return 21000;
    case GoodTypes::COLOR_BLUE: return 21001;
    case GoodTypes::COLOR_GOLD:
    case GoodTypes::COLOR_PURPLE: return 21002;
    default: return 0;
    }
}

EquipAppraisal::EquipAppraisal() {
    setName("appraisalPanel");
    category = ConfigTypes::EQUIPMENT_APPRAISAL;
    type = GoodTypes::EQUIPMENT;
    points = kPoints;
    placeSymbol(*bgLayer, "_EquipAppraisal");
    addChild(goodContainer);
    btnSynthesis->setLabel("鉴定");
    btnSynthesis->move(60, 330);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipAppraisal::appraisalHandler);
    btnCancel->move(170, 330);
    for (const Ref<DisplayObject>& hidden : std::initializer_list<Ref<DisplayObject>>{
             costTextField, probabilityTextField, copperContainer, helpBtn}) {
        hidden->setVisible(false);
    }
    // The order matters: index 0 is the bag's stones and index 1 the shop, and the refreshes below
    // test for index 0 before they rebuild the stone list.
    downCustomTabBar->setDataProvider({"鉴定石", "购买道具"});
}

int EquipAppraisal::getCurrentStoneType() const {
    return curEquip ? stoneForColour(curEquip->color) : 0;
}

void EquipAppraisal::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipAppraisal::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipAppraisal::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipAppraisal::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_APPRAISAL, this, &EquipAppraisal::appraisalBackHandler);
}

void EquipAppraisal::onReset() {
    stoneCount_ = 0;
    // A reset may come while a request is still out and the button disabled, so it is enabled
    // here.
    btnSynthesis->setEnabled(true);
}

void EquipAppraisal::setLuckycharmList() {
    // The appraisal filter speaks of equipment, so the stones are listed without it.
    const std::vector<Ref<GoodInfo>> stones = model.getGoodsInfoByPos(GoodTypes::STONE, &kStoneSubtypes);
    downPane_NoGoodsTxt->setVisible(stones.empty());
    setData(stones, 1);
}

void EquipAppraisal::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    // The note may still be showing from an empty stone list, and it does not apply to the shop's
    // goods.
    downPane_NoGoodsTxt->setVisible(false);
    setMallData(MallModel::getInstance().getFastGoodOfType(GoodTypes::STONE, &kStoneSubtypes));
}

void EquipAppraisal::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configEquipmentAppraisalUpgradeUI(cell->data()->id);
    }
}

// Places a piece or a stone; a record that is missing or has a count of 0 is ignored. A piece
// replaces the former one and then calls setProperStone, which may come back here with a stone's
// id. The stone branch calls for nothing further, so this goes one level deep.
void EquipAppraisal::configEquipmentAppraisalUpgradeUI(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->isEquipment()) {
        if (curEquip) {
            const int old = curEquip->id;
            // The old stone was chosen for the old piece's colour, so both go back. After a
            // success the same piece is placed again: its cell is then freed here and greyed again
            // below.
            resetGoodsByType(-1);
            setGoodGrey(old, false);
            stoneCount_ = 0;
        }
        curEquip = record;
        setGoodGrey(record->id, true);
        model.addCacheGood(*record, category, 0);
        putPicture(record, kEquipSlot);
        setProperStone();
        return;
    }
    if (!isIdentifyStone(*record)) {
        return;
    }
    if (!curEquip) {
        toast("请先放入装备.");
        return;
    }
    // One stone at a time: one placed before goes back to the bag before the new one is counted.
    for (const CacheGoods& placed : model.getCacheGoodsByType(GoodTypes::STONE, category)) {
        resetGoodById(placed.id);
    }
    removeAutoRuneImage();
    stoneCount_ = 1;
    model.addCacheGood(*record, category, 1);
    // A stone cell can stand for a stack, so one is taken off the number shown: 3 becomes 2, and a
    // last stone becomes 0 and greys the cell. The test covers a stone that has no cell at the
    // moment.
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    putPicture(record, kStoneSlot);
}

// The slot number picks both the position and the name, so it must be a valid index into points;
// at throws otherwise. The click listener holds the picture weakly, so that the picture does not
// keep itself alive.
void EquipAppraisal::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

Ref<GoodInfo> EquipAppraisal::getStone(int colour) {
    const int wanted = stoneForColour(colour);
    return wanted != 0 ? model.getGoodByTypeID(GoodTypes::STONE, &kStoneSubtypes, wanted, category) : nullptr;
}

// Puts a fitting stone from the bag into the second slot or, if there is none, the automatic stone
// icon. Any earlier icon goes first, so that it is not left under a stone or drawn twice.
void EquipAppraisal::setProperStone() {
    const Ref<GoodInfo> stone = curEquip ? getStone(curEquip->color) : nullptr;
    removeAutoRuneImage();
    if (stone) {
        configEquipmentAppraisalUpgradeUI(stone->id);
        return;
    }
    const Point at = points.at(kStoneSlot);
    configAutoStoneUI(at.x, at.y);
}

void EquipAppraisal::setAutoRuneIcon() {
    if (curEquip) {
        // A stone already placed is left as it is.
        if (stoneCount_ == 0) {
            setProperStone();
        }
        return;
    }
    removeAutoRuneImage();
}

void EquipAppraisal::toBackpack(const Ref<BuildImage>& picture) {
    // Taps wait for the answer to a request, so that what is placed is what the answer speaks of.
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    resetGoodById(record->id);
    if (record->isEquipment()) {
        // A stone without a piece has no use here, so taking out the piece sends the stone back
        // too. Taking out the stone alone leaves the piece placed.
        curEquip = nullptr;
        resetGoodsByType(GoodTypes::STONE);
        removeAutoRuneImage();
    }
    stoneCount_ = 0;
}

void EquipAppraisal::appraisalHandler() {
    if (!curEquip) {
        toast("请选择装备！");
        return;
    }
    // An empty stone slot is accepted only with automatic buying switched on.
    if (stoneCount_ == 0 && !model.autoBuyRune()) {
        toast("请选择石头！");
        return;
    }
    // Kept in fields because appraisalBackHandler needs both values when the answer comes.
    weaponIsBind_ = goodIsBinding(GoodTypes::EQUIPMENT, curEquip->id);
    stoneIsBind_ = goodIsBinding(GoodTypes::STONE);
    // Only an unbound piece with a bound stone raises the question, since that is the case in
    // which the player's piece would become bound.
    if (!weaponIsBind_ && stoneIsBind_) {
        Alert::show("当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>",
                    "提示", Alert::kYesNo, {this, [this] { send(); }}, {}, "是", "否");
        return;
    }
    send();
}

void EquipAppraisal::send() {
    AppraisalOrder order{.typeId = getCurrentStoneType(), .isAuto = model.autoBuyRune() ? 1 : 0};
    for (const CacheGoods& entry : model.getCacheData(category)) {
        if (entry.type == GoodTypes::EQUIPMENT) {
            order.id = entry.id;
        } else if (entry.type == GoodTypes::STONE) {
            order.stoneId = entry.id;
        }
    }
    // Without a stone placed, the server buys the one that the request names.
    buyThen(order.typeId, order.stoneId == 0 ? 1 : 0, {this, [this, order] {
                                                           // The order is captured by value, because this step
                                                           // may run after send has returned. The button is
                                                           // disabled only when the request really goes out, so
                                                           // a purchase that does not go through leaves the
                                                           // panel usable.
                                                           controller.dispatchEvent(BuildModel::CCMD_15068,
                                                                                    order);
                                                           btnSynthesis->setEnabled(false);
                                                       }});
}

void EquipAppraisal::updateEquipData(int itemId, const std::vector<SCMDProperLite>& properties, bool bind) {
    GoodsListManage::getInstance().updateGoodsProp(itemId, properties, bind);
}

void EquipAppraisal::appraisalBackHandler(const SCMD15068& reply) {
    // While this is set, goodsChangeHandler and backpackDataChange return at once, so events
    // raised by the updates below cannot re-place a stone halfway through.
    isResultBackChange = true;
    toastResult(kReplyTexts, reply.a_result);
    if (reply.a_result == 1) {
        if (curEquip) {
            updateEquipData(curEquip->id, reply.d_propArr, weaponIsBind_ != stoneIsBind_);
        }
        stoneCount_ = 0;
        updateGoodsByType(GoodTypes::STONE);
        isResultBackChange = false;
        if (downCustomTabBar->index() == 0) {
            setLuckycharmList();
        }
        if (curEquip) {
            // A second reference, because the calls below can replace or clear curEquip while the
            // piece is still needed.
            const Ref<GoodInfo> piece = curEquip;
            --piece->unCheckNum;
            controller.dispatchEvent(BuildModel::CCMD_15014,
                                     std::optional<int>(piece->isRoleBodyEqui ? kWornPlace : 0));
            // The count is lowered here by the one property just identified. From 2 it falls to 1,
            // and the piece is placed again with a new stone; from 1 it falls to 0, and the piece
            // is released.
            if (piece->unCheckNum > 0) {
                configEquipmentAppraisalUpgradeUI(piece->id);
            } else {
                updateGoodById(piece->id);
                curEquip = nullptr;
            }
        }
    } else {
        isResultBackChange = false;
    }
    // This is reached on failure too, where the piece and the stone stay placed and stoneCount_ is
    // unchanged, so the player can try again.
    btnSynthesis->setEnabled(true);
}

void EquipAppraisal::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange || !curEquip || change.id != curEquip->id) {
        return;
    }
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id);
    if (!detail) {
        return;
    }
    // Brings the placed record up to date with the new details. The picture and the cache entry
    // are not touched.
    curEquip->gemPlus1 = detail->n_hold1;
    curEquip->gemPlus2 = detail->o_hold2;
    curEquip->gemPlus3 = detail->p_hold3;
    curEquip->holdsCount = detail->m_holds;
    curEquip->isBind = detail->e_isBind;
    curEquip->strengthenCount = detail->l0_strengthen;
    if (stoneCount_ == 0) {
        setProperStone();
    }
}

void EquipAppraisal::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
    controller.dispatchEvent(BuildModel::CCMD_15014, std::nullopt);
    if (!curEquip) {
        return;
    }
    // A bag change can show that nothing is left to identify; the piece is then given back
    // together with its stone.
    if (curEquip->unCheckNum < 1) {
        resetGoodsByType(-1);
        curEquip = nullptr;
        stoneCount_ = 0;
        return;
    }
    // The change may have brought a fitting stone, so an empty slot is tried again.
    if (stoneCount_ == 0) {
        setProperStone();
    }
}

void EquipAppraisal::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (takeOutRemovedPiece(record)) {
        stoneCount_ = 0;
    }
}

} // namespace korivan
