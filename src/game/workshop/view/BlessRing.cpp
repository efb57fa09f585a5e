/*
 * Lets the player place one ring and the crystals for its next bless, sends the request and
 * applies the reply. A clicked cell goes to `configBlessRing`, which fills a slot, records the
 * item in the model's cache and keeps the placed count; `blessRingRequest` builds its crystal list
 * from that cache. The slot pictures, the cache, `curEquip` and the two crystal counters describe
 * one placement and must change together. While a reply is handled, `isResultBackChange` makes the
 * handlers for bag, detail and removal events return at once.
 */
#include "game/workshop/view/BlessRing.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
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

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kRingSlot = 0;
constexpr int kCrystalSlot = 1;
constexpr int kCrystalSubtype = 16;
const std::vector<Point> kPoints{{145, 38}, {145, 148}};
const std::vector<int> kCrystalSubtypes{kCrystalSubtype};

/// Crystals and copper of the next bless, by the ring's bless level now.
constexpr std::pair<int, int> kNeeds[] = {{2, 10000}, {5, 15000}, {11, 20000}, {15, 25000}, {22, 30000}};

// Point 3 repeats the crystal counts of `kNeeds`, so the two have to be changed together.
constexpr std::string_view kHelp =
    "<font color='#FFFF00'>祈祷说明：</font><br>"
    "1.祈祷需要背包中有紫色戒指和祈祷水晶。<br>"
    "2.紫色戒指的等级越高，可以祈祷到的等级越高；第一次祈祷随机获得一种技能，每次祈祷提升一级祈祷等级。"
    "36级紫色戒指最高可祈祷到1级，46级2级，56级3级，66级4级，76级5级。<br>"
    "3.每次祈祷消耗祈祷水晶：1级2个，2级5个，3级11个，4级15个，5级22个。<br>"
    "4.如需更换祈祷属性，需先解除祈祷。";

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

bool isCrystal(const GoodInfo& record) {
    return record.type == GoodTypes::LUCKYCHARM && record.subtype == kCrystalSubtype;
}

// Missing details read as level 0. A level 3 ring placed before its details arrive is therefore
// priced at 2 crystals and 10000 copper, until `goodsChangeHandler` prices it again at 15 and
// 25000.
int blessLevelOf(int itemId) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(itemId);
    return detail ? int{detail->zi1_blessLev} : 0;
}

/// A ring without its details counts as below its cap.
bool atCap(const GoodInfo& ring) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(ring.id);
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(ring.typeId);
    return detail && basic && int{detail->zi1_blessLev} >= BuildModel::maxBlessLevel(basic->level);
}

} // namespace

// The index is the level before the bless: level 0 gives 2 crystals and 10000 copper, level 4
// gives 22 and 30000. Level 5 is already outside the table.
std::pair<int, int> BlessRing::needAndCost(int blessLevel) {
    if (blessLevel < 0 || blessLevel >= std::ssize(kNeeds)) {
        return {0, 0};
    }
    return kNeeds[blessLevel];
}

BlessRing::BlessRing() {
    setName("blessRingPanel");
    category = ConfigTypes::BLESS_RING;
    type = GoodTypes::EQUIPMENT;
    subtypes = std::vector<int>{GoodTypes::EQUIP_SUB_23};
    points = kPoints;
    const auto art = placeSymbol<DisplayObjectContainer>(*bgLayer, "RingBless");
    // Stays null when the symbol or its text field is not found; `setCostMoney` then does nothing.
    costField_ = art ? art->findChild<TextField>("__cost") : nullptr;
    addChild(goodContainer);
    luckcharmTxt_ = addLabel(*this, "",
                             {.x = 206,
                              .y = 160,
                              .width = 80,
                              .size = 16,
                              .color = 0xFFFF00,
                              .bold = true,
                              .name = "_luckcharmTxt"});
    btnSynthesis->setLabel("祈祷");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &BlessRing::blessRingRequest);
    // The cost is shown in the field of this panel's own artwork, so the base's cost and rate
    // displays are hidden.
    for (const Ref<DisplayObject>& hidden :
         std::initializer_list<Ref<DisplayObject>>{costTextField, probabilityTextField, copperContainer}) {
        hidden->setVisible(false);
    }
    downCustomTabBar->setDataProvider({"祈祷材料"});
    showHelp(kHelp);
    setCostMoney(0);
}

void BlessRing::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &BlessRing::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &BlessRing::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &BlessRing::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_BLESSRING, this, &BlessRing::blessRingBackHandler);
}

void BlessRing::onReset() {
    luckcharmTxt_->setText("");
    setCostMoney(0);
    needLuckycharmNum_ = 0;
    luckycharmNum_ = 0;
    isLuckcharmBind_ = false;
    // `send` disables the button and otherwise only a reply enables it, so a panel shown again
    // without one would stay locked.
    btnSynthesis->setEnabled(true);
}

void BlessRing::setCostMoney(int copper) {
    if (costField_) {
        costField_->setText(number::toText(copper));
    }
}

void BlessRing::showPlacedCount() {
    luckcharmTxt_->setText(luckycharmNum_ > 0 ? fmt::format("x{}", luckycharmNum_) : "");
}

// One bound crystal among those placed is enough, and `isBind` 2 is what counts as bound. The flag
// is read back from the cache, so this has to run after the cache has changed.
void BlessRing::refreshBindFlag() {
    const std::vector<CacheGoods> placed = model.getCacheGoodsByType(GoodTypes::LUCKYCHARM, category);
    isLuckcharmBind_ = std::ranges::any_of(placed, [this](const CacheGoods& entry) {
        const Ref<GoodInfo> record = model.getGoodById(entry.id);
        return record && record->isBind == 2;
    });
}

void BlessRing::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> crystals =
        model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCrystalSubtypes);
    downPane_NoGoodsTxt->setVisible(crystals.empty());
    setData(crystals, 1);
}

void BlessRing::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
    }
}

void BlessRing::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configBlessRing(cell->data()->id);
    }
}

void BlessRing::takeBackAll() {
    // -1 stands for every type. `curEquip` and `needLuckycharmNum_` are left to the caller.
    resetGoodsByType(-1);
    luckycharmNum_ = 0;
    refreshBindFlag();
    showPlacedCount();
}

void BlessRing::takeBackCrystals() {
    resetGoodsByType(GoodTypes::LUCKYCHARM);
    luckycharmNum_ = 0;
    refreshBindFlag();
    showPlacedCount();
}

void BlessRing::configBlessRing(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->type == GoodTypes::EQUIPMENT) {
        if (atCap(*record)) {
            toast("戒指已提升到最高级");
            return;
        }
        if (curEquip && curEquip->id == record->id) {
            return;
        }
        // The placed crystals were counted against the old ring's need, so both slots are emptied
        // before the new ring goes in.
        if (curEquip) {
            takeBackAll();
        }
        curEquip = record;
        setGoodGrey(record->id, true);
        setCost();
        // `setCost` clears `curEquip` for a ring at its cap, so it is checked again before the
        // ring is cached and drawn.
        if (!curEquip) {
            return;
        }
        model.addCacheGood(*record, category, 0);
        putPicture(record, kRingSlot);
        return;
    }
    if (!isCrystal(*record)) {
        return;
    }
    // The need is known only once `setCost` has run for a placed ring, so the ring has to come
    // before the crystals.
    if (!curEquip || needLuckycharmNum_ == 0) {
        toast("请先放入戒指.");
        return;
    }
    if (luckycharmNum_ >= needLuckycharmNum_) {
        toast("祈祷水晶已放满.");
        return;
    }
    const Ref<BuildGood> cell = getBuildEquipById(itemId);
    // Each placement lowers the cell's number, so the cell tells what is left of the stack after
    // earlier clicks. The record's own number serves when no cell shows the item.
    const int available = cell && cell->data() ? cell->data()->number : record->number;
    // One click takes as much as the need or the stack allows. With 11 needed and 4 placed, a
    // stack of 5 gives all 5, making 9; a following stack of 8 gives only 2.
    const int taken = std::min(needLuckycharmNum_ - luckycharmNum_, available);
    if (taken <= 0) {
        return;
    }
    if (cell && cell->data()) {
        cell->data()->number -= taken;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    luckycharmNum_ += taken;
    model.addCacheGood(*record, category, taken);
    refreshBindFlag();
    showPlacedCount();
    putPicture(record, kCrystalSlot);
}

void BlessRing::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    // Several crystal stacks can share the one slot, so the item id keeps their names apart, as in
    // `buildgoodImage1_57`. The ring slot holds a single picture and needs no id.
    picture->setName(slot == kRingSlot ? slotName(slot) : fmt::format("{}_{}", slotName(slot), record->id));
    // The picture holds this listener, so a strong reference to itself in the capture would keep
    // it alive for good.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

void BlessRing::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data()) {
        return;
    }
    if (picture->data()->type == GoodTypes::EQUIPMENT) {
        curEquip = nullptr;
        takeBackAll();
        needLuckycharmNum_ = 0;
        setCostMoney(0);
        return;
    }
    // A click on any crystal picture returns the crystals of all stacks, because only their total
    // is kept.
    takeBackCrystals();
}

void BlessRing::setCost() {
    if (!curEquip) {
        return;
    }
    // Reached when newly arrived details show that the placed ring has no level left to gain; the
    // ring and its crystals then go back to the lists.
    if (atCap(*curEquip)) {
        needLuckycharmNum_ = 0;
        setCostMoney(0);
        curEquip = nullptr;
        takeBackAll();
        return;
    }
    const auto [need, copper] = needAndCost(blessLevelOf(curEquip->id));
    needLuckycharmNum_ = need;
    setCostMoney(copper);
}

void BlessRing::blessRingRequest() {
    if (!curEquip) {
        toast("戒指位置不能为空");
        return;
    }
    if (luckycharmNum_ < needLuckycharmNum_) {
        toast("祈祷水晶不足");
        return;
    }
    CCMD15132 request{.a_ringId = curEquip->id, .b_blessType = 1};
    // Each cached stack goes as its own entry with the count taken from it, so 11 crystals may be
    // sent as 5, 4 and 2.
    for (const CacheGoods& entry : model.getCacheData(category)) {
        if (entry.type == GoodTypes::LUCKYCHARM) {
            request.c_luckycharmArr.push_back({.a_goodId = entry.id, .b_count = entry.num});
        }
    }
    if (isLuckcharmBind_) {
        // The request is captured by value because the answer comes after this method has
        // returned.
        Alert::show(kBoundMaterialWarning, "提示", Alert::kYesNo, {this, [this, request] { send(request); }},
                    {}, "是", "否");
        return;
    }
    send(request);
}

void BlessRing::send(const CCMD15132& request) {
    controller.dispatchEvent(BuildModel::CCMD_15132, request);
    // Blocks a second request until the reply arrives or the panel is reset.
    btnSynthesis->setEnabled(false);
}

void BlessRing::blessRingBackHandler(const SCMD15132& reply) {
    // Must be lowered again on every way out of this handler, or later bag and detail changes
    // would be ignored.
    isResultBackChange = true;
    btnSynthesis->setEnabled(true);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    role.setCopper(reply.c_newCopper);
    role.setLockCopper(reply.d_newBindCopper);
    toastResult(kBlessReplyTexts, reply.a_result);
    if (reply.a_result == 1) {
        if (curEquip) {
            // When the ring's changed details arrive, `goodsChangeHandler` works out the next
            // need. Until then the old need stands against a placed count of zero, so
            // `blessRingRequest` refuses.
            BagController::getInstance().getGoodsInfo(curEquip->id, true);
        }
        updateGoodsByType(GoodTypes::LUCKYCHARM);
        luckycharmNum_ = 0;
        refreshBindFlag();
        showPlacedCount();
        setCostMoney(0);
    }
    // This also runs after a failed reply. A ring below its cap stays in its slot, ready for the
    // next bless.
    if (!curEquip || atCap(*curEquip)) {
        curEquip = nullptr;
        takeBackAll();
        needLuckycharmNum_ = 0;
        setUpPaneGoodDataOfIndex();
    }
    isResultBackChange = false;
}

void BlessRing::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange || !curEquip || change.id != curEquip->id) {
        return;
    }
    // May empty the slots and clear `curEquip` if the new level is the cap.
    setCost();
    BaseBuild::goodsChangeHandler(change);
}

void BlessRing::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    // The placed counts may no longer match the bag, so the crystals are dropped and both lists
    // are filled afresh. The ring keeps its slot and its need, and the player places crystals
    // again.
    removeGoodByType(GoodTypes::LUCKYCHARM);
    luckycharmNum_ = 0;
    refreshBindFlag();
    showPlacedCount();
    setUpPaneGoodDataOfIndex();
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

void BlessRing::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (isResultBackChange || !record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        // The need belongs to the ring, so losing the ring clears the crystals, the cache and the
        // cost with it.
        removeGoodByType(-1);
        model.clearCacheData(category);
        curEquip = nullptr;
        needLuckycharmNum_ = 0;
        luckycharmNum_ = 0;
        setCostMoney(0);
    } else {
        // Losing one stack drops all placed crystals, while the ring and its need stay.
        removeGoodByType(GoodTypes::LUCKYCHARM);
        luckycharmNum_ = 0;
    }
    refreshBindFlag();
    showPlacedCount();
}

} // namespace korivan
