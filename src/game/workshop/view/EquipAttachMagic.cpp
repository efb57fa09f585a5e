/*
 * Runs the panel that enchants one placed piece with a stone of its colour and lets the player
 * keep or replace the properties rolled. configAttachMagic places pieces and stones, whether
 * clicked or found by autoAddStone, and updates curEquip, stoneId_ and the model's cache. Placing
 * a piece sends request 15133 as a preview, and the enchant button sends the same request as a
 * real enchant. Both kinds get the same reply, so asked_ records the kind of each one sent and
 * attachPreviewBackHandler takes one entry per answer. A roll that is not empty swaps the enchant
 * button for keep and replace, whose answer goes to changeMagic.
 */
#include "game/workshop/view/EquipAttachMagic.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsPropertyText.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/MallModel.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/AttachmagicPropItem.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kEquipSlot = 0;
constexpr int kStoneSlot = 1;
// The reply code for a piece with no rolled properties to choose from. That is an ordinary answer
// to a preview, so attachPreviewBackHandler shows no message for it.
constexpr int kNothingWaits = 10;
constexpr Point kPreview{236, 6};
constexpr Point kRows{14, 88};
constexpr double kButtonY = 340;
const std::vector<Point> kPoints{{46, 6}, {141, 6}};
// Both subtypes are listed in the lower pane, but configAttachMagic puts only STONE_SUB_20 into
// the slot.
const std::vector<int> kMaterialSubtypes{GoodTypes::STONE_SUB_20, 21};

constexpr CodeText kReplyTexts[] = {
    {0, "未知错误"},       {1, "成功"},           {2, "物品不存在"},       {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"}, {6, "放入同种物品错误"}, {7, "附魔石与装备颜色不匹配"},
    {8, "回洗石不匹配"},   {9, "铜币不足"},       {10, "没有可回洗属性"},  {11, "定心琐不够"},
    {13, "装备属性异常"},
};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>附魔说明：</font><br>"
    "1、可以附魔的部位：护腕、护手、鞋子、裤子、腰带、衣服、戒指、武器。<br>"
    "2、附魔成功后装备会获得额外的附魔属性：绿色装备最多2条，蓝色装备最多3条，金色装备最多4条，紫色装备最多5条。<br>"
    "3、附魔材料中有绑定物品时，装备附魔后会被绑定。<br>"
    "4、装备已有附魔属性时，可在点击“附魔”之前使用定心锁，锁定想要保留的属性，锁定的属性不会被附魔改变。"
    "<font color='#ff0000'>请先使用定心锁，点击“附魔”后再使用定心锁不会锁定属性，也不会被消耗。</font>";

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

} // namespace

int EquipAttachMagic::stoneForColour(int colour) {
    // The type id rises by one with each colour, so this holds only while the colour constants
    // from green to purple are consecutive. Any colour outside them gives 0, which means no stone.
    return colour >= GoodTypes::COLOR_GREEN && colour <= GoodTypes::COLOR_PURPLE ? 21019 + colour : 0;
}

int EquipAttachMagic::costOfColour(int colour) {
    switch (colour) {
    case GoodTypes::COLOR_GREEN: return 50;
    case GoodTypes::COLOR_BLUE: return 100;
    case GoodTypes::COLOR_GOLD: return 200;
    case GoodTypes::COLOR_PURPLE: return 500;
    // A negative value means no price for the colour; getCost then leaves the cost on show as it
    // is.
    default: return -1;
    }
}

EquipAttachMagic::EquipAttachMagic() {
    setName("enchantPanel");
    category = ConfigTypes::ATTACH_MAGIC;
    type = GoodTypes::EQUIPMENT;
    points = kPoints;
    placeSymbol(*bgLayer, "attachMagic");
    addChild(goodContainer);
    equipPreviewMaxCon = place<Sprite>(*this, kPreview.x, kPreview.y);
    rows_ = place<Sprite>(*this, kRows.x, kRows.y);
    attachPreTxt_ =
        place<CustomUIScrollBar>(*this, 14, 238, 290, 76, CustomUIScrollBar::BarSide::RIGHT, true, 14);
    attachPreTxt_->setName("rolledProperties");
    attachPreTxt_->setTxtSelectable(false);

    btnSynthesis->setLabel("附魔");
    btnSynthesis->move(10, kButtonY);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipAttachMagic::attachRequest);
    // The keep and replace buttons stand in the same row as the enchant and help buttons and
    // overlap them, so showChoice must show one pair and hide the other.
    keepCurBtn_ = addButton(*this, "维持属性", {.x = 6, .y = kButtonY, .width = 90, .name = "keepCurBtn"},
                            {this, &EquipAttachMagic::keepCurHandler});
    replaceBtn_ = addButton(*this, "替换属性", {.x = 100, .y = kButtonY, .width = 90, .name = "replaceBtn"},
                            {this, &EquipAttachMagic::replaceHandler});
    helpBtn->move(98, kButtonY);
    btnCancel->setVisible(false);
    probabilityTextField->setVisible(false);
    costTextField->move(196, kButtonY + 4);
    copperContainer->move(284, kButtonY + 6);
    isAutoBuyRuneBox->move(14, 316);
    downCustomTabBar->setDataProvider({"附魔材料", "购买道具"});
    showHelp(kHelpText);
    showChoice(false);
}

int EquipAttachMagic::getCurrentStoneType() const {
    return curEquip ? stoneForColour(curEquip->color) : 0;
}

void EquipAttachMagic::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipAttachMagic::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipAttachMagic::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipAttachMagic::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_ATTACHMAGIC_PREVIEW, this,
                                &EquipAttachMagic::attachPreviewBackHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_CHANGE_MAGIC, this, &EquipAttachMagic::changeMagic);
    dispatcher.addEventListener(EventName::PREVIEW_MAX_EQUIP_BACK, this,
                                &EquipAttachMagic::showEquipMaxHandler);
}

void EquipAttachMagic::destroy() {
    // The rows are disposed of before the base class takes down the panel.
    clearRows();
    BaseBuild::destroy();
}

void EquipAttachMagic::onReset() {
    asked_.clear();
    clearPreviewMax();
    clearRows();
    showChoice(false);
    // The remembered locks are kept per piece and last until a reset, or until that piece is taken
    // out by hand.
    preLockprop_.clear();
    attachPreTxt_->setHtmlText("");
    setLuckycharmList();
    stoneId_ = 0;
}

void EquipAttachMagic::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> stones =
        model.getGoodsInfoByPos(GoodTypes::STONE, &kMaterialSubtypes, category);
    downPane_NoGoodsTxt->setVisible(stones.empty());
    setData(stones, 1);
}

void EquipAttachMagic::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    downPane_NoGoodsTxt->setVisible(false);
    setMallData(MallModel::getInstance().getFastGoodOfType(GoodTypes::STONE, &kMaterialSubtypes));
}

void EquipAttachMagic::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configAttachMagic(cell->data()->id);
    }
}

// Places a piece in slot 0 or an enchanting stone in slot 1; a missing or used-up record is
// ignored. For a piece, the last step looks for a stone and may call this method once more with
// it. changeMagic also calls it with the piece already placed, which starts that piece afresh.
void EquipAttachMagic::configAttachMagic(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    int slot = kEquipSlot;
    if (record->isEquipment()) {
        clearPreviewMax();
        // A stone fits one colour only, so a change of piece gives back everything placed.
        // stoneId_ must be 0 before the preview request below, which would otherwise name the
        // stone just given back.
        if (curEquip) {
            const int old = curEquip->id;
            resetGoodsByType(-1);
            setGoodGrey(old, false);
            removeAutoRuneImage();
            stoneId_ = 0;
        }
        // Set before the next two calls: setPreLock looks up the locks by curEquip's id, and the
        // preview request sends that id.
        curEquip = record;
        showAttachMagic(*record);
        requestPreViewProp();
        setGoodGrey(record->id, true);
        model.addCacheGood(*record, category, 0);
        // Asks for the piece at its best; showEquipMaxHandler shows the answer.
        dispatcher.dispatchEvent(EventName::PREVIEW_MAX_EQUIP, record->id);
    } else if (record->type == GoodTypes::STONE) {
        if (!curEquip) {
            toast("先放入装备");
            return;
        }
        if (record->subtype != GoodTypes::STONE_SUB_20) {
            return;
        }
        if (record->color != curEquip->color) {
            toast("颜色不匹配");
            return;
        }
        // A second click on the placed stone must do nothing, or the number in its cell would drop
        // twice for one stone.
        if (record->id == stoneId_) {
            return;
        }
        // The former stone goes back first, so that at most one is placed and its cell gets its
        // count back.
        if (stoneId_ != 0) {
            resetGoodsByType(GoodTypes::STONE);
        }
        removeAutoRuneImage();
        stoneId_ = record->id;
        getCost(curEquip->color);
        model.addCacheGood(*record, category, 1);
        if (const Ref<BuildGood> cell = getBuildEquipById(itemId); cell && cell->data()) {
            cell->data()->number -= 1;
            cell->updateNumber();
        }
        slot = kStoneSlot;
    } else {
        return;
    }
    // Looked up again for both kinds: a stack of one stone has just dropped to 0 and turns grey,
    // while a larger stack stays open to clicks.
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId);
        cell && cell->data() && cell->data()->number <= 0) {
        cell->setGrey(true);
    }
    putPicture(record, slot);
    // Only a new piece starts the search for a stone; a stone just placed must not start another.
    if (slot == kEquipSlot) {
        autoAddStone();
    }
}

void EquipAttachMagic::putPicture(const Ref<GoodInfo>& record, int slot) {
    // Slot 1, for instance, gives the name buildgoodImage1 and the position 141, 6.
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

void EquipAttachMagic::requestPreViewProp() {
    // The entry is false for a preview and goes in before the request is sent, so that it is there
    // when the answer comes. curEquip must be set by now.
    asked_.push_back(false);
    controller.dispatchEvent(BuildModel::CCMD_15133, CCMD15133{.a_equipId = curEquip->id,
                                                               .b0_stoneId = stoneId_,
                                                               .b1_stoneTypeId = getCurrentStoneType(),
                                                               .b2_auto = model.autoBuyRune() ? 1 : 0,
                                                               .c_operaType = 2});
}

void EquipAttachMagic::clearRows() {
    for (const Ref<AttachmagicPropItem>& row : attachTxt_) {
        row->dispose();
    }
    attachTxt_.clear();
    rows_->removeChildren();
}

void EquipAttachMagic::showAttachMagic(const GoodInfo& piece) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(piece.id);
    if (!detail) {
        // Without details there is nothing to list yet. The bag is asked for them, and
        // goodsChangeHandler calls this method again when they arrive.
        BagController::getInstance().getGoodsInfo(piece.id, true);
        return;
    }
    clearRows();
    for (const SCMDPropety& property : detail->zl_propety) {
        if (property.a_propType != PropertyKind::kEnchantment) {
            continue;
        }
        // The height follows from the rows already made, not from the position in the property
        // list, so skipped kinds leave no gap: the third enchantment sits at twice kHeight.
        auto row =
            place<AttachmagicPropItem>(*rows_, 0, AttachmagicPropItem::kHeight * std::ssize(attachTxt_));
        row->setData(property, detail->j_color);
        attachTxt_.push_back(row);
    }
    setPreLock();
}

// Fresh rows have lost the player's locks, so those remembered at the last enchant of this piece
// are set again.
void EquipAttachMagic::setPreLock() {
    if (!curEquip) {
        return;
    }
    const auto found = preLockprop_.find(curEquip->id);
    if (found == preLockprop_.end()) {
        return;
    }
    // A piece can have two rows with the same id and value. Each lock claims one row: two equal
    // locks mark both rows, while a single one marks the first and leaves the second free.
    std::vector<bool> matched(attachTxt_.size(), false);
    for (const SCMDProperLite& lock : found->second) {
        for (std::size_t index = 0; index < attachTxt_.size(); ++index) {
            const AttachmagicPropItem& row = *attachTxt_[index];
            if (!matched[index] && row.propId() == lock.a_propId && row.propValue() == lock.b_propStatus) {
                matched[index] = true;
                attachTxt_[index]->setIsLock(true);
                break;
            }
        }
    }
}

void EquipAttachMagic::showPreVewAttachProp(const std::vector<AttachMagicProp>& rolled) {
    attachPreTxt_->setHtmlText(GoodsPropertyText::getAttachPropStr(rolled, curEquip ? curEquip->color : 0));
}

void EquipAttachMagic::showChoice(bool pending) {
    btnSynthesis->setVisible(!pending);
    helpBtn->setVisible(!pending);
    keepCurBtn_->setVisible(pending);
    replaceBtn_->setVisible(pending);
}

void EquipAttachMagic::autoAddStone() {
    if (!curEquip) {
        return;
    }
    removeAutoRuneImage();
    const std::vector<int> subtype{GoodTypes::STONE_SUB_20};
    const int wanted = getCurrentStoneType();
    // A wanted type of 0 means that no stone fits the colour, so nothing found under it may be
    // placed.
    if (const Ref<GoodInfo> stone = model.getGoodByTypeID(GoodTypes::STONE, &subtype, wanted, category);
        stone && wanted != 0) {
        configAttachMagic(stone->id);
        return;
    }
    if (stoneId_ != 0) {
        return;
    }
    // The price depends on the colour alone, so it is shown even while no stone is in the slot.
    getCost(curEquip->color);
    const Point at = points.at(kStoneSlot);
    configAutoStoneUI(at.x, at.y);
}

void EquipAttachMagic::getCost(int colour) {
    if (const int cost = costOfColour(colour); cost >= 0) {
        setCost(cost);
    }
}

void EquipAttachMagic::setAutoRuneIcon() {
    if (curEquip) {
        autoAddStone();
    } else {
        removeAutoRuneImage();
    }
    // Whatever autoAddStone did, the automatic icon must not stay once a stone is placed.
    if (stoneId_ != 0) {
        removeAutoRuneImage();
    }
}

std::vector<SCMDProperLite> EquipAttachMagic::getLockItems() const {
    std::vector<SCMDProperLite> locks;
    for (const Ref<AttachmagicPropItem>& row : attachTxt_) {
        if (row->isLock()) {
            // A lock names a property by id and value rather than by row, the same pair that
            // setPreLock compares.
            locks.push_back({.a_propId = row->propId(), .b_propStatus = row->propValue()});
        }
    }
    return locks;
}

void EquipAttachMagic::attachRequest() {
    if (!curEquip) {
        toast("请放入装备");
        return;
    }
    if (stoneId_ == 0 && !model.autoBuyRune()) {
        toast("请放入附魔石");
        return;
    }
    const std::vector<SCMDProperLite> locks = getLockItems();
    // An empty list is stored too, so locks the player has removed since the last enchant do not
    // come back. This happens before the question, so a refusal keeps them remembered.
    preLockprop_[curEquip->id] = locks;
    if (curEquip->isBind != 2 && goodIsBinding(GoodTypes::STONE)) {
        // The answer uses the copy of the locks taken at the click, so changing a row while the
        // question is open does not alter the request.
        Alert::show("当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>",
                    "提示", Alert::kYesNo, {this, [this, locks] { sendEnchant(locks); }}, {}, "是", "否");
        return;
    }
    sendEnchant(locks);
}

void EquipAttachMagic::sendEnchant(const std::vector<SCMDProperLite>& locks) {
    // The piece may have been taken out while the question was open.
    if (!curEquip) {
        return;
    }
    const CCMD15133 request{.a_equipId = curEquip->id,
                            .b0_stoneId = stoneId_,
                            .b1_stoneTypeId = getCurrentStoneType(),
                            .b2_auto = model.autoBuyRune() ? 1 : 0,
                            .c_operaType = 1,
                            .d_lockPropArr = locks};
    // Without a stone placed, the server buys the one that the request names.
    buyThen(request.b1_stoneTypeId, request.b0_stoneId == 0 ? 1 : 0,
            {this, [this, request] {
                 // Queued only when the request really goes out. An entry for a purchase that was
                 // given up would get no answer, and every later answer would be matched with the
                 // wrong request.
                 asked_.push_back(true);
                 controller.dispatchEvent(BuildModel::CCMD_15133, request);
             }});
}

void EquipAttachMagic::keepCurHandler() {
    if (curEquip) {
        // Operation 0 keeps the present properties and 1, in replaceHandler, takes the rolled
        // ones. Nothing changes on the panel until changeMagic gets the answer.
        controller.dispatchEvent(BuildModel::CCMD_15134,
                                 CCMD15134{.a_goodsId = curEquip->id, .b_operaType = 0});
    }
}

void EquipAttachMagic::replaceHandler() {
    if (curEquip) {
        controller.dispatchEvent(BuildModel::CCMD_15134,
                                 CCMD15134{.a_goodsId = curEquip->id, .b_operaType = 1});
    }
}

void EquipAttachMagic::attachPreviewBackHandler(const SCMD15133& reply) {
    if (reply.a_resultCode != kNothingWaits) {
        toastResult(kReplyTexts, reply.a_resultCode);
    }
    // Answers come in the order of the requests.
    const bool answersAnEnchant = !asked_.empty() && asked_.front();
    if (!asked_.empty()) {
        asked_.pop_front();
    }
    // The purse follows every success, even one for a piece taken back meanwhile.
    if (reply.a_resultCode == 1) {
        PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
        role.setCopper(reply.e_copper);
        role.setLockCopper(reply.f_lockCopper);
    }
    // An answer about a piece that is no longer placed changes nothing more here.
    if (!curEquip || reply.b_equipId != curEquip->id) {
        return;
    }
    // A preview can succeed as well but uses no stone, so the code alone does not decide this. The
    // flag keeps backpackDataChange and goodsChangeHandler out while the stone is cleared from the
    // slot.
    if (reply.a_resultCode == 1 && answersAnEnchant) {
        isResultBackChange = true;
        updateGoodsByType(GoodTypes::STONE);
        isResultBackChange = false;
        stoneId_ = 0;
        setLuckycharmList();
    }
    showPreVewAttachProp(reply.g_propArr);
    // Holds for both kinds of answer: an unsettled roll brings up keep and replace as soon as its
    // piece is placed, and an empty one restores the enchant button.
    showChoice(!reply.g_propArr.empty());
}

void EquipAttachMagic::changeMagic(const SCMD15134& reply) {
    toastResult(kReplyTexts, reply.a_resultCode);
    if (curEquip) {
        isResultBackChange = true;
        // Placing the piece again sends a new preview, and its answer decides which buttons are
        // shown. This is done after a failure too.
        configAttachMagic(curEquip->id);
        isResultBackChange = false;
    }
    // The details held here may predate the change, so they are requested anew; goodsChangeHandler
    // redraws the rows when they come.
    BagController::getInstance().getGoodsInfo(reply.b_goodsId, true);
    if (reply.a_resultCode == 1) {
        setAutoRuneIcon();
    }
}

void EquipAttachMagic::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    // The map is keyed by piece, so this forgets the locks of a piece taken out and normally finds
    // nothing for a stone.
    preLockprop_.erase(record->id);
    setCost(0);
    picture->removeFromParent();
    resetGoodById(record->id);
    if (record->isEquipment()) {
        showChoice(false);
        // With curEquip empty, late answers about this piece are dropped by
        // attachPreviewBackHandler, apart from the message and the purse.
        curEquip = nullptr;
        resetGoodsByType(-1);
        removeAutoRuneImage();
        stoneId_ = 0;
        clearRows();
        attachPreTxt_->setHtmlText("");
        clearPreviewMax();
        return;
    }
    stoneId_ = 0;
}

void EquipAttachMagic::removeGoodHandler(const Ref<GoodInfo>& record) {
    // Items leave the bag for many reasons; only those placed in this panel matter here.
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        curEquip = nullptr;
        clearRows();
        attachPreTxt_->setHtmlText("");
        removeGoodByType(-1);
        // The stone was placed for this piece, so the whole cache for the category is emptied, not
        // just the piece's entry.
        model.clearCacheData(category);
        return;
    }
    if (record->type == GoodTypes::STONE) {
        stoneId_ = 0;
        removeGoodByType(GoodTypes::STONE);
    }
}

// Copies the details into the placed record; callers must have checked curEquip.
// backpackDataChange passes false and so leaves the count as the bag set it.
void EquipAttachMagic::takeDetails(const GoodsDynamic& detail, bool withCount) {
    curEquip->failAddProb = detail.l1_failHistoryNum;
    curEquip->gemPlus1 = detail.n_hold1;
    curEquip->gemPlus2 = detail.o_hold2;
    curEquip->gemPlus3 = detail.p_hold3;
    curEquip->holdsCount = detail.m_holds;
    curEquip->isBind = detail.e_isBind;
    if (withCount) {
        curEquip->number = detail.d_number;
    }
    curEquip->strengthenCount = detail.l0_strengthen;
}

void EquipAttachMagic::goodsChangeHandler(const GoodsDetailChange& change) {
    // The base class sees every change, including those that the test below ignores.
    BaseBuild::goodsChangeHandler(change);
    if (isResultBackChange || !curEquip || change.id != curEquip->id) {
        return;
    }
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id)) {
        takeDetails(*detail, true);
        showAttachMagic(*curEquip);
    }
}

void EquipAttachMagic::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
    if (!curEquip) {
        return;
    }
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(curEquip->id)) {
        takeDetails(*detail, false);
    }
    // The new bag contents may hold a fitting stone, but one already placed is not exchanged.
    if (stoneId_ == 0) {
        autoAddStone();
    }
}

void EquipAttachMagic::showEquipMaxHandler(const SCMD15000& preview) {
    clearPreviewMax();
    // The event's record is read-only, so a copy is changed. With id 0 the picture does not pass
    // for the real item in the bag.
    SCMD15000 shown = preview;
    shown.a_id = 0;
    equipPreviewMaxCon->addChild(make<BuildImage>(shown));
}

} // namespace korivan
