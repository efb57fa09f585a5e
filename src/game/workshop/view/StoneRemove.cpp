/*
 * Takes one gem out of a piece of equipment, with up to three charms raising the chance. Placing
 * the piece draws its gems, choosing a gem refills the charms for its level, and removeRequest
 * packs the piece, the gem and the charms into an order that send() passes on. stoneRemoveHandler
 * clears the panel and asks for the piece's detail again; when that arrives, goodsChangeHandler
 * puts the piece back if gems are left. curEquip therefore has to outlive the reply, or the new
 * detail would be ignored.
 */
#include "game/workshop/view/StoneRemove.hpp"

#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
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
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kEquipSlot = 3;
constexpr int kFirstCharmSlot = 4;
constexpr int kRateStep = 25;
// The base of 25 and three charms at 25 each add up to this.
constexpr int kFullRate = 100;
// Points 0 to 2 are the gem holes, 3 is the equipment and 4 to 6 are the charms; kEquipSlot and
// kFirstCharmSlot index this list.
const std::vector<Point> kPoints{{66, 46},  {145, 46},  {224, 46}, {145, 122},
                                 {66, 198}, {145, 198}, {224, 198}};
const std::vector<int> kCharmSubtypes{GoodTypes::LUCKYCHARM_SUB_12};

constexpr CodeText kReplyTexts[] = {
    {1, "成功！"},
    {0, "失败！"},
    {2, "物品不存在！"},
    {3, "物品不属于您所有！"},
    {4, "物品位置不正确！"},
    {5, "物品类型不正确！"},
    {6, "玩家铜钱不足！"},
    {7, "背包空间不足！"},
    {8, "没有宝石可以拆除！"},
    {9, "背包空间不足！"},
};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>拆除说明：</font><br>"
    "1、只有镶嵌了宝石的装备才能拆除宝石。<br>"
    "2、每放入一个拆除符<font color='#00b050'>提高25%机率</font>，最多放入3个。<br>"
    "3、<font color='#FF0000'>拆除失败</font>后宝石降低一级，1级宝石拆除失败会消失。<br>"
    "4、拆除的宝石可以镶嵌到其他装备上。";

constexpr std::string_view kHelpTextTC = "<font color='#ffff00'>拆除說明：</font><br>"
                                         "1、只有鑲嵌了寶石的裝備才能拆除寶石。<br>"
                                         "2、每放入一個拆除符提高25%機率，最多放入3個。<br>"
                                         "3、拆除失敗後寶石降低一級，1級寶石拆除失敗會消失。<br>"
                                         "4、拆除的寶石會放回背包。";

constexpr std::string_view kBindQuestion =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

int levelOf(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic ? basic->level : 0;
}

/// Whether the charm suits a gem of this level; charms of other templates suit any.
bool charmFits(int charmTypeId, int gemLevel) {
    // These bounds mirror charmForLevel: a gem of level 5 gets 20001 there and is accepted by that
    // case here. Changing one without the other would make the automatic fill pick charms that
    // placeCharm refuses.
    switch (charmTypeId) {
    case 20002: return gemLevel >= 6;
    case 20001: return gemLevel == 4 || gemLevel == 5;
    case 20000: return gemLevel <= 3;
    default: return true;
    }
}

// The name is also the record of what is occupied: a slot is free when goodContainer has no child
// of this name.
std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

std::string gemName(int hole) {
    return fmt::format("stone{}", hole);
}

} // namespace

// Levels up to 3 take 20000, levels 4 and 5 take 20001, and level 6 upwards takes 20002.
int StoneRemove::charmForLevel(int gemLevel) {
    if (gemLevel <= 3) {
        return 20000;
    }
    return gemLevel <= 5 ? 20001 : 20002;
}

// The argument is the number of gems set in the piece, not of those being removed, so a piece with
// two gems costs 30000 whichever one is chosen. A count outside 1 to 3 costs 0.
int StoneRemove::checkCost(int gems) {
    switch (gems) {
    case 1: return 10000;
    case 2: return 30000;
    case 3: return 50000;
    default: return 0;
    }
}

StoneRemove::StoneRemove() {
    setName("removePanel");
    category = ConfigTypes::STONE_REMOVE;
    type = GoodTypes::EQUIPMENT;
    luckycharmType = GoodTypes::LUCKYCHARM;
    luckycharmSubtype = GoodTypes::LUCKYCHARM_SUB_12;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildRemove");
    addChild(goodContainer);
    btnSynthesis->setLabel("拆除");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &StoneRemove::removeRequest);
    downCustomTabBar->setDataProvider({"拆除符", "购买道具"});
    showHelp(ConfigManager::getInstance().LANG == ConfigManager::TC ? kHelpTextTC : kHelpText);
}

int StoneRemove::getCurRuneType() const {
    // Zero stands for no chosen gem, and send() then has no charm to buy.
    return selectedStoeId_ != 0 ? charmForLevel(levelOf(selectedStoeId_)) : 0;
}

// The value is kept even when auto-buy hides it, so that the rate of the charms really placed can
// be shown again once auto-buy is switched off.
void StoneRemove::setSuccessValue(int value) {
    successValue_ = value;
    if (!model.autoBuyRune()) {
        setProbability(value);
    }
}

void StoneRemove::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &StoneRemove::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &StoneRemove::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &StoneRemove::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_STONE_REMOVE, this, &StoneRemove::stoneRemoveHandler);
}

void StoneRemove::destroy() {
    // Set before the teardown, so that goodsChangeHandler returns early if a detail change still
    // arrives.
    destroyed_ = true;
    btnSynthesis->removeEventListeners(this);
    BaseBuild::destroy();
}

void StoneRemove::onReset() {
    setLuckycharmList();
    stoneCount_ = 0;
    curEquip = nullptr;
    selectedStoeId_ = 0;
    preSelectStone_ = nullptr;
    successValue_ = 0;
    btnSynthesis->setEnabled(true);
}

void StoneRemove::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> charms = model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    downPane_NoGoodsTxt->setVisible(charms.empty());
    setData(charms, 1);
}

void StoneRemove::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    downPane_NoGoodsTxt->setVisible(false);
    setMallData(MallModel::getInstance().getFastGoodOfType(GoodTypes::LUCKYCHARM, &kCharmSubtypes));
}

void StoneRemove::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configStoneRemoveUI(cell->data()->id);
    }
}

void StoneRemove::configStoneRemoveUI(int itemId) {
    removeAutoRuneImage();
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->isEquipment()) {
        placeEquipment(record);
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        placeCharm(record);
    }
}

// Forgets the framed picture but leaves selectedStoeId_ alone; callers that drop the piece or its
// choice have to clear that themselves.
void StoneRemove::removeGemPictures() {
    for (int hole = 1; hole <= GoodInfo::maxHole; ++hole) {
        if (const auto picture = goodContainer->getChildByName(gemName(hole))) {
            picture->removeFromParent();
        }
    }
    preSelectStone_ = nullptr;
}

// Leaves curEquip set, so the caller decides whether the piece is placed again or let go.
void StoneRemove::takeBackEverything() {
    if (curEquip) {
        setGoodGrey(curEquip->id, false);
    }
    resetGoodsByType(-1);
}

void StoneRemove::placeEquipment(const Ref<GoodInfo>& record) {
    // The earlier piece is released while curEquip still names it. Its gems, its charms and the
    // choice made on it have no meaning for the new one.
    if (curEquip && curEquip->id != record->id) {
        setGoodGrey(curEquip->id, false);
        luckycharmCount = 0;
        removeGemPictures();
        selectedStoeId_ = 0;
        resetGoodsByType(-1);
    }
    // Set before the detail is known, because goodsChangeHandler accepts only changes of this
    // piece. If the detail is missing it is asked for, and its arrival leads back here through
    // configStoneRemoveUI.
    curEquip = record;
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(record->id);
    if (!detail) {
        BagController::getInstance().getGoodsInfo(record->id, true);
        return;
    }
    // The same piece may be placed twice in a row; without this its gem pictures would pile up.
    removeGemPictures();
    stoneCount_ = showEquipStone(*detail);
    setGoodGrey(record->id, true);
    setCost(checkCost(stoneCount_));
    // The piece alone starts at 25, and placeCharm adds to that.
    setSuccessValue(kRateStep);
    pointIndex = kEquipSlot;
    model.addCacheGood(*record, category, 0);
    if (const auto old = goodContainer->getChildByName(slotName(kEquipSlot))) {
        old->removeFromParent();
    }
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(kEquipSlot));
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(kEquipSlot));
}

// Applies the same test as showEquipStone but draws nothing. Holes holding 7, 0 and 9 give 2.
int StoneRemove::makeEquipmentHoldOfStone(const GoodsDynamic& detail) {
    return static_cast<int>(std::ranges::count_if(std::array{detail.n_hold1, detail.o_hold2, detail.p_hold3},
                                                  [](int gem) { return gem > 0; }));
}

int StoneRemove::showEquipStone(const GoodsDynamic& detail) {
    const std::array holes{detail.n_hold1, detail.o_hold2, detail.p_hold3};
    int count = 0;
    // The array has three entries, so GoodInfo::maxHole must not exceed 3. A gem keeps the point
    // of its hole: with only the third hole filled, the first two points stay empty and the count
    // is 1.
    for (int hole = 1; hole <= GoodInfo::maxHole; ++hole) {
        const int gem = holes[static_cast<std::size_t>(hole - 1)];
        if (gem <= 0) {
            continue;
        }
        ++count;
        auto picture = make<BuildImage>(gem);
        picture->setName(gemName(hole));
        picture->stoneId = gem;
        picture->setSelectAble(true);
        // Gem pictures listen for a selection, not a click, so they are chosen in place; a click
        // on the piece or on a charm takes it back.
        picture->addEventListener(BuildImage::SELECT_EVENT, this, [this, weak = Weak<BuildImage>(picture)] {
            selectStoneHandler(weak.lock());
        });
        addSlotPicture(picture, points.at(static_cast<std::size_t>(hole - 1)));
    }
    return count;
}

void StoneRemove::selectStoneHandler(const Ref<BuildImage>& picture) {
    if (!picture) {
        return;
    }
    // Only one gem may be framed. The reference is weak, so a picture removed in the meantime is
    // simply skipped.
    if (const Ref<BuildImage> before = preSelectStone_.lock(); before && before != picture) {
        before->setframeVisiable(false);
    }
    preSelectStone_ = picture;
    selectedStoeId_ = picture->stoneId;
    // The charms depend on the gem's level, so every choice fills them afresh.
    autoFillLuckycharm();
}

void StoneRemove::placeCharm(const Ref<GoodInfo>& record) {
    if (luckycharmCount >= kMostCharms) {
        return;
    }
    // A gem has to be chosen first, as its level decides which charms fit.
    if (selectedStoeId_ == 0) {
        toast("请先选定要拆除的宝石。");
        return;
    }
    if (!charmFits(record->typeId, levelOf(selectedStoeId_))) {
        toast("要拆除的宝石等级不匹配拆除符。");
        return;
    }
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    int slot = kFirstCharmSlot;
    // Takes the first free charm slot: with 4 and 6 filled it stops at 5. Fewer than three charms
    // are in at this point, so a slot is free as long as luckycharmCount agrees with the pictures.
    while (slot < kFirstCharmSlot + kMostCharms && goodContainer->getChildByName(slotName(slot))) {
        ++slot;
    }
    ++luckycharmCount;
    // Three charms raise the value from 25 through 50 and 75 to 100.
    setSuccessValue(successValue_ + kRateStep);
    model.addCacheGood(*record, category, 1);
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

void StoneRemove::autoFillLuckycharm() {
    if (luckycharmCount > 0) {
        // Charms placed for the earlier gem may not fit this one, so they go back first and the
        // value returns to its base.
        resetGoodsByType(GoodTypes::LUCKYCHARM);
        luckycharmCount = 0;
        setSuccessValue(kRateStep);
    }
    if (selectedStoeId_ == 0) {
        toast("请先选定要拆除的宝石。");
        return;
    }
    // One charm per round. Once the bag has no more of the template, the remaining rounds do
    // nothing.
    for (int round = 0; round < kMostCharms; ++round) {
        fillLuckcharm(getCurRuneType());
    }
    // Comes after the fills, because each of them passes through configStoneRemoveUI, which wipes
    // the auto-buy marks.
    autoFillBuyIcon();
}

// The charm takes the same way as a clicked one, so the limit and the level check in placeCharm
// apply here too.
void StoneRemove::fillLuckcharm(int charmTypeId) {
    if (const Ref<GoodInfo> charm =
            model.getGoodByTypeID(GoodTypes::LUCKYCHARM, &kCharmSubtypes, charmTypeId, category)) {
        configStoneRemoveUI(charm->id);
    }
}

void StoneRemove::autoFillBuyIcon() {
    removeAutoRuneImage();
    // Mark 1 stands for slot 4, mark 2 for 5 and mark 3 for 6; filled slots get none.
    for (int mark = 1; mark <= kMostCharms; ++mark) {
        const int slot = kFirstCharmSlot + mark - 1;
        if (!goodContainer->getChildByName(slotName(slot))) {
            const Point at = points.at(static_cast<std::size_t>(slot));
            configAutoStoneUI(at.x, at.y, mark);
        }
    }
    if (curEquip) {
        setCost(checkCost(stoneCount_));
    }
    // With auto-buy on, the free slots count as filled, which makes the rate full whatever has
    // been placed.
    setProbability(model.autoBuyRune() ? kFullRate : successValue_);
}

void StoneRemove::setAutoRuneIcon() {
    if (model.autoBuyRune()) {
        setProbability(curEquip ? kFullRate : 0);
    } else {
        setProbability(successValue_);
        removeAutoRuneImage();
    }
    autoFillLuckycharm();
}

void StoneRemove::toBackpack(const Ref<BuildImage>& picture) {
    // The button is off while an order is under way, and nothing may be taken out then, so the
    // panel keeps what was sent.
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    model.reduceCacheGoodsbyID(record->id, category);
    const Ref<BuildGood> cell = getBuildEquipById(record->id);
    if (cell) {
        cell->setGrey(false);
    }
    // Gems and charms belong to the piece, so taking it out empties the whole panel.
    if (record->isEquipment()) {
        curEquip = nullptr;
        setCost(0);
        setSuccessValue(0);
        resetGoodsByType(-1);
        luckycharmCount = 0;
        removeGemPictures();
        selectedStoeId_ = 0;
        stoneCount_ = 0;
        removeAutoRuneImage();
        return;
    }
    luckycharmCount = std::max(luckycharmCount - 1, 0);
    // One of two charms taken back lowers the value from 75 to 50.
    setSuccessValue(successValue_ - kRateStep);
    if (cell && cell->data()) {
        cell->data()->number += 1;
        cell->updateNumber();
    }
}

void StoneRemove::removeRequest() {
    if (stoneCount_ == 0) {
        toast("没有宝石可拆除！");
        return;
    }
    if (selectedStoeId_ == 0) {
        toast("没有选定宝石");
        return;
    }
    if (!curEquip) {
        return;
    }
    // typeId is the charm that suits the chosen gem, even when none is placed; those placed are
    // listed in symbolArr.
    StoneRemoveOrder order{.equipId = curEquip->id, .stoneId = selectedStoeId_, .typeId = getCurRuneType()};
    for (const CacheGoods& entry : model.getCacheGoodsByType(GoodTypes::LUCKYCHARM, category)) {
        order.symbolArr.push_back({.a_goodId = entry.id, .b_count = entry.num});
    }
    // Only a piece not yet bound can lose by a bound charm, so a piece with isBind 2 is sent
    // without a question. The order is copied into the handler and so stays valid while the dialog
    // is open.
    if (curEquip->isBind != 2 && goodIsBinding(GoodTypes::LUCKYCHARM)) {
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, {this, [this, order] { send(order); }}, {}, "是",
                    "否");
        return;
    }
    send(order);
}

void StoneRemove::send(const StoneRemoveOrder& order) {
    // The server buys a charm for each free charm slot, which shows the auto-buy mark.
    const int toBuy = order.typeId != 0 ? kMostCharms - luckycharmCount : 0;
    // One placed charm leaves 3 - 1 = 2 to buy. The button goes off inside the callback, so it
    // stays usable until the order really leaves.
    buyThen(order.typeId, toBuy, {this, [this, order] {
                                      controller.dispatchEvent(BuildModel::CCMD_15066, order);
                                      btnSynthesis->setEnabled(false);
                                  }});
}

void StoneRemove::stoneRemoveHandler(const SCMD15066& reply) {
    toastResult(kReplyTexts, reply.a_state);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    // Both purses are taken from the reply before its state is looked at, so a refused order
    // updates them as well.
    role.setCopper(reply.c0_newMoney);
    role.setLockCopper(reply.c1_newLockMeney);
    btnSynthesis->setEnabled(true);
    // Success and failure both go on to clear the panel; other answers leave the goods in place
    // for another try.
    if (reply.a_state != 1 && reply.a_state != 0) {
        return;
    }
    isResultBackChange = true;
    updateGoodsByType(-1);
    removeGemPictures();
    setCost(0);
    setSuccessValue(0);
    stoneCount_ = 0;
    luckycharmCount = 0;
    selectedStoeId_ = 0;
    setGoodGrey(reply.b_id, false);
    // Lowered before the detail is requested, since goodsChangeHandler ignores changes while the
    // flag is up.
    isResultBackChange = false;
    dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    BagController::getInstance().getGoodsInfo(reply.b_id, true);
}

void StoneRemove::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange || destroyed_ || !curEquip || change.id != curEquip->id) {
        return;
    }
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id);
    if (!detail) {
        return;
    }
    // The new detail is written into the record held by the panel, so the piece is judged by its
    // present gems and binding when it is placed again.
    curEquip->failAddProb = detail->l1_failHistoryNum;
    curEquip->gemPlus1 = detail->n_hold1;
    curEquip->gemPlus2 = detail->o_hold2;
    curEquip->gemPlus3 = detail->p_hold3;
    curEquip->holdsCount = detail->m_holds;
    curEquip->isBind = detail->e_isBind;
    curEquip->stoneNum = detail->getMosaicNum();
    curEquip->number = detail->d_number;
    curEquip->strengthenCount = detail->l0_strengthen;
    stoneCount_ = makeEquipmentHoldOfStone(*detail);
    // A reference of its own, because the id is still needed after curEquip has been cleared.
    const Ref<GoodInfo> piece = curEquip;
    takeBackEverything();
    removeGemPictures();
    luckycharmCount = 0;
    selectedStoeId_ = 0;
    // A piece with gems left is placed again, ready for the next removal. One without has nothing
    // more to do here and leaves the list.
    if (stoneCount_ > 0) {
        configStoneRemoveUI(piece->id);
    } else {
        curEquip = nullptr;
        removeListGoodbyId(piece->id);
    }
    BaseBuild::goodsChangeHandler(change);
}

void StoneRemove::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

void StoneRemove::removeGoodHandler(const Ref<GoodInfo>& record) {
    // Bag removals concern this panel only when the item is among its placed goods.
    if (isResultBackChange || !record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    // Without the piece nothing can stay, so the choice, the gem pictures and the charms go with
    // it.
    if (curEquip && record->id == curEquip->id) {
        stoneCount_ = 0;
        luckycharmCount = 0;
        pointIndex = 0;
        removeGemPictures();
        selectedStoeId_ = 0;
        curEquip = nullptr;
        removeGoodByType(-1);
        resetGoodsByType(-1);
        return;
    }
    if (record->type == GoodTypes::LUCKYCHARM) {
        luckycharmCount = 0;
        // All charms count as gone, which leaves 25 with a piece in place and 0 without one.
        setSuccessValue(curEquip ? kRateStep : 0);
        removeGoodByType(GoodTypes::LUCKYCHARM);
    }
}

} // namespace korivan
