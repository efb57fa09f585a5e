/*
 * Lays out one piece of equipment with its crystals or jades, sends that layout and clears it when
 * the attempt is settled. A click on a list cell leads to configEquipToPurple, which puts a piece
 * in the centre slot or hands a stone to placeMaterial for the kind, tier and amount checks. The
 * model's cache for this category, the pictures in goodContainer and stoneCount_ describe the same
 * layout and must change together; the request is built from the cache. While a reply is being
 * handled, isResultBackChange mutes the bag listeners.
 */
#include "game/workshop/view/EquipToPurple.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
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
constexpr int kWeaponCrystals = 8;
constexpr int kRingJades = 4;
constexpr int kGoldAccessoryEach = 3;
// Index 0 is the centre and 1 to 8 run clockwise from the top left corner, so 2, 4, 6 and 8 are
// the middles of the four sides. placeMaterial picks slots by these numbers, so reordering the
// points moves the stones.
const std::vector<Point> kPoints{{145, 130}, {60, 45},   {145, 45}, {230, 45}, {230, 130},
                                 {230, 215}, {145, 215}, {60, 215}, {60, 130}};
const std::vector<int> kMaterialSubtypes{GoodTypes::STONE_SUB_15, GoodTypes::STONE_SUB_17};

constexpr CodeText kReplyTexts[] = {
    {0, "失败"},
    {1, "提纯成功"},
    {2, "物品不存在"},
    {3, "物品不属于您"},
    {4, "物品位置不正确"},
    {5, "武器阶数错误"},
    {6, "武器颜色错误"},
    {7, "武器已经修炼"},
    {8, "武器已经强化"},
    {9, "武器已打孔"},
    {10, "铜币不足"},
    {11, "存在属性没鉴定"},
    {12, "物品类型不正确"},
    {13, "物品数量不正确"},
    {14, "紫水晶数量不足"},
    {15, "戒指等级错误"},
    {16, "紫玉石数量不足"},
    {17, "装备有附魔属性不能提纯"},
};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>提纯说明：</font><br>"
    "1、只有金色武器、金色戒指和金色饰品可以提纯。<br>"
    "2、武器提纯需要8个同级的紫水晶，戒指提纯需要4个同级的紫玉，饰品提纯需要3个同级的紫水晶和3个同级的紫玉。<br>"
    "3、紫色饰品未激活的属性，可以用1个同级的紫水晶和1个同级的紫玉激活。<br>"
    "4、提纯成功后得到与金色装备相对应的紫色武器、戒指或饰品。<br>"
    "5、修炼、强化、打孔、附魔过或镶嵌了宝石的武器和戒指不能提纯。<br>"
    "6、有未鉴定属性的装备需要先鉴定才能提纯。<br>"
    "7、放入的材料中有绑定材料时，提纯后的装备为绑定。";

constexpr std::string_view kBindQuestion =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

/// A tier of ten levels, a part counting whole.
int tierOf(int level) {
    // Rounds up: level 40 gives 49 / 10 = 4, while level 41 gives 50 / 10 = 5.
    return (level + 9) / 10;
}

// The name doubles as the slot's occupancy record: checkPosNum and firstFree look pictures up by
// it, so putPicture has to use the same form.
std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

Ref<GoodsBasic> templateOf(int typeId) {
    return GoodsListManage::getInstance().getBasicGood(typeId);
}

bool isWeapon(const GoodsBasic& basic) {
    // Rests on the order of the subtype numbers: whatever lies below kBracers counts as a weapon.
    return basic.subtype < GoodTypes::kBracers;
}

bool isCrystal(const GoodInfo& record) {
    // placeMaterial treats a stone that fails this test as a jade, which fits because the material
    // list is filled from the two subtypes in kMaterialSubtypes.
    return record.subtype == GoodTypes::STONE_SUB_15;
}

} // namespace

int EquipToPurple::checkNeedMoney(int typeId) {
    constexpr int kPurpleAccessory[] = {15000, 15000, 30000, 50000, 100000, 150000, 200000, 250000};
    constexpr int kOther[] = {140000, 280000, 560000, 1120000, 2240000, 4480000, 8960000, 17920000};
    const Ref<GoodsBasic> basic = templateOf(typeId);
    if (!basic || basic->level >= 100) {
        return 0;
    }
    // Levels below 30 share band 0; level 30 gives 1 and level 99 gives 7, the last index of both
    // tables, so the cut-off at 100 above keeps the lookup in range. Unlike tierOf this rounds
    // down: a level 45 ring gets 4 - 2 = 2 and costs 560000 / 2 = 280000.
    const int band = basic->level < 30 ? 0 : basic->level / 10 - 2;
    const bool accessory = basic->subtype == GoodTypes::EQUIP_SUB_21;
    // A purple accessory has its own cheaper table, since it is already purple: at level 45 it
    // costs 30000, where a gold one costs 280000.
    if (accessory && basic->color == GoodTypes::COLOR_PURPLE) {
        return kPurpleAccessory[band];
    }
    const bool halved = accessory || basic->subtype == GoodTypes::EQUIP_SUB_23;
    return halved ? kOther[band] / 2 : kOther[band];
}

EquipToPurple::EquipToPurple() {
    setName("purplePanel");
    category = ConfigTypes::EQUIPMENT_EQ2PURPLE;
    type = GoodTypes::EQUIPMENT;
    points = kPoints;
    placeSymbol(*bgLayer, "_EquipToPurple");
    addChild(goodContainer);
    btnSynthesis->setLabel("提纯");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipToPurple::equip2PurpleHandler);
    probabilityTextField->setVisible(false);
    downCustomTabBar->setDataProvider({"提纯材料"});
    showHelp(kHelpText);
    setDownEquipList();
}

void EquipToPurple::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipToPurple::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipToPurple::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipToPurple::goodsChangeHandler);
    // removeEventHandler leaves the reply listener on the controller while the panel is hidden.
    // Clearing this panel's listeners first keeps that leftover from standing beside the one added
    // next.
    controller.removeEventListeners(this);
    controller.addEventListener(BuildModel::EQUIP2PURPLE, this, &EquipToPurple::equip2PurpleBackHandler);
}

void EquipToPurple::removeEventHandler() {
    BaseBuild::removeEventHandler();
    // A reply that comes while another tab is shown is still this panel's to settle.
    if (!destroyed_) {
        controller.addEventListener(BuildModel::EQUIP2PURPLE, this, &EquipToPurple::equip2PurpleBackHandler);
    }
}

void EquipToPurple::destroy() {
    // Raised before the base teardown, so that a removeEventHandler call from there does not put
    // the reply listener back on a dying panel.
    destroyed_ = true;
    BaseBuild::destroy();
}

void EquipToPurple::onReset() {
    stoneCount_ = 0;
    // A request may have left the button off, and toBackpack ignores clicks for as long as it is.
    btnSynthesis->setEnabled(true);
}

void EquipToPurple::setDownEquipList() {
    const std::vector<Ref<GoodInfo>> stones = model.getGoodsInfoByPos(GoodTypes::STONE, &kMaterialSubtypes);
    downPane_NoGoodsTxt->setVisible(stones.empty());
    setData(stones, 1);
}

void EquipToPurple::downTabBarChangeHandler(const TabBarEvent& /*tab*/) {
    setDownEquipList();
}

void EquipToPurple::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configEquipToPurple(cell->data()->id);
    }
}

int EquipToPurple::checkPosNum(int first, int end) const {
    int filled = 0;
    for (int slot = first; slot < end; ++slot) {
        if (goodContainer->getChildByName(slotName(slot))) {
            ++filled;
        }
    }
    return filled;
}

// Tries the slots in the order given, which is therefore the filling order, and returns -1 when
// all of them are taken.
int EquipToPurple::firstFree(std::initializer_list<int> slots) const {
    for (const int slot : slots) {
        if (!goodContainer->getChildByName(slotName(slot))) {
            return slot;
        }
    }
    return -1;
}

void EquipToPurple::configEquipToPurple(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->isEquipment()) {
        // Must run while curEquip still names the old piece, because the take-back lifts the grey
        // from that one. Greying the new piece comes later, so clicking the same piece again still
        // leaves it grey.
        if (curEquip) {
            takeBackEverything();
        }
        setCost(checkNeedMoney(record->typeId));
        setGoodGrey(record->id, true);
        curEquip = record;
        model.addCacheGood(*record, category, 0);
        putPicture(record, kEquipSlot);
        return;
    }
    if (record->type == GoodTypes::STONE) {
        placeMaterial(record);
    }
}

// Works as a chain of refusals that changes nothing until a slot is found; the list cell, the
// count, the cache and the picture are then updated together.
void EquipToPurple::placeMaterial(const Ref<GoodInfo>& record) {
    if (!curEquip) {
        toast("请先放入待提纯的装备。");
        return;
    }
    const Ref<GoodsBasic> piece = templateOf(curEquip->typeId);
    const Ref<GoodsBasic> material = templateOf(record->typeId);
    if (!piece || !material) {
        return;
    }
    const bool crystal = isCrystal(*record);
    if (piece->subtype == GoodTypes::EQUIP_SUB_23 && crystal) {
        toast("需要放入紫玉");
        return;
    }
    if (isWeapon(*piece) && !crystal) {
        toast("需要放入紫水晶");
        return;
    }
    const int tier = tierOf(piece->level);
    int slot = -1;
    if (piece->subtype == GoodTypes::EQUIP_SUB_21) {
        // Crystals are matched by step and jades by level. For a level 45 accessory the tier is 5,
        // so it takes crystals of step 5 and jades of level 5.
        if (crystal && material->step != tier) {
            toast("请放入等级相应的紫水晶");
            return;
        }
        if (!crystal && material->level != tier) {
            toast("请放入等级相应的紫玉");
            return;
        }
        const int most = piece->color == GoodTypes::COLOR_PURPLE ? 1 : kGoldAccessoryEach;
        // stoneCount_ mixes both kinds for an accessory, so the pictures are counted per half
        // instead: slots 1 to 4 hold crystals and 5 to 8 jades.
        if (crystal && checkPosNum(1, 5) >= most) {
            toast("水晶已经放满。");
            return;
        }
        if (!crystal && checkPosNum(5, 9) >= most) {
            toast("紫玉已经放满。");
            return;
        }
        slot = crystal ? firstFree({1, 2, 3, 4}) : firstFree({5, 6, 7, 8});
    } else {
        // Here the crystal's step is compared with the piece's own step, not with the tier worked
        // out from its level.
        if (crystal && material->step != piece->step) {
            toast("请放入等级相应的紫水晶");
            return;
        }
        if (!crystal && material->level != tier) {
            toast("请放入等级相应的紫玉");
            return;
        }
        if (crystal && stoneCount_ >= kWeaponCrystals) {
            toast("水晶已经放满。");
            return;
        }
        if (!crystal && stoneCount_ >= kRingJades) {
            toast("紫玉已经放满。");
            return;
        }
        // Crystals may fill the whole ring of slots, while four jades take the middles of the
        // sides and form a cross around the piece.
        slot = crystal ? firstFree({1, 2, 3, 4, 5, 6, 7, 8}) : firstFree({2, 4, 6, 8});
    }
    if (slot < 0) {
        return;
    }
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    ++stoneCount_;
    model.addCacheGood(*record, category, 1);
    putPicture(record, slot);
}

void EquipToPurple::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // The listener belongs to the picture, so a strong reference in it would keep the picture
    // alive through itself. If the picture is gone, lock() yields null and toBackpack returns.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Leaves curEquip set, so a caller has to clear it or put a new piece in its place.
void EquipToPurple::takeBackEverything() {
    if (curEquip) {
        setGoodGrey(curEquip->id, false);
    }
    resetGoodsByType(-1);
    stoneCount_ = 0;
}

void EquipToPurple::toBackpack(const Ref<BuildImage>& picture) {
    // The button is off from sending until the reply, so this also keeps the layout unchanged
    // while a request is pending.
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
    if (record->isEquipment()) {
        // Stones mean nothing without the piece they were checked against, so taking out the piece
        // sends them back as well.
        takeBackEverything();
        curEquip = nullptr;
        setCost(0);
        return;
    }
    stoneCount_ = std::max(stoneCount_ - 1, 0);
    if (cell && cell->data()) {
        cell->data()->number += 1;
        cell->updateNumber();
    }
}

bool EquipToPurple::isHasBind(int itemType) {
    return std::ranges::any_of(model.getCacheGoodsByType(itemType, category),
                               [this](const CacheGoods& entry) {
                                   const Ref<GoodInfo> record = model.getGoodById(entry.id);
                                   return record && record->isBind == 2;
                               });
}

void EquipToPurple::equip2PurpleHandler() {
    if (!curEquip) {
        toast("请先放入装备");
        return;
    }
    const Ref<GoodsBasic> piece = templateOf(curEquip->typeId);
    if (piece && isWeapon(*piece) && stoneCount_ < kWeaponCrystals) {
        toast("请放8个紫水晶");
        return;
    }
    if (piece && piece->subtype == GoodTypes::EQUIP_SUB_23 && stoneCount_ < kRingJades) {
        toast("请放4个紫玉");
        return;
    }
    // Asked just when the answer matters: a piece that is already bound loses nothing by bound
    // stones. Nothing is sent unless the player agrees.
    if (curEquip->isBind != 2 && isHasBind(GoodTypes::STONE)) {
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, {this, [this] { send(); }}, {}, "是", "否");
        return;
    }
    send();
}

void EquipToPurple::send() {
    controller.dispatchEvent(BuildModel::CCMD_15057, model.getCacheData(category));
    btnSynthesis->setEnabled(false);
}

void EquipToPurple::equip2PurpleBackHandler(const SCMD15057& reply) {
    // Raised around the whole update so that bag events fired by it do not reach the listeners
    // below, which would rebuild the lists or take back a layout that is still being settled.
    isResultBackChange = true;
    // Code 0, a failed attempt, clears the slots just as success does. With code 10, for example,
    // the layout and the copper shown stay as they were and only the message appears.
    if (reply.a_resultCode == 1 || reply.a_resultCode == 0) {
        // A refusal keeps what is placed, so the count stays with the slots and the player can send again.
        stoneCount_ = 0;
        updateGoodsByType(-1);
        curEquip = nullptr;
        setCost(0);
        pointIndex = 0;
        PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
        role.setCopper(reply.b_copper);
        role.setLockCopper(reply.c_lockCopper);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
    showErrMsg(reply.a_resultCode);
    isResultBackChange = false;
    btnSynthesis->setEnabled(true);
}

void EquipToPurple::showErrMsg(int code) {
    toastResult(kReplyTexts, code);
}

void EquipToPurple::goodsChangeHandler(const GoodsDetailChange& /*change*/) {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
}

void EquipToPurple::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    // A changed bag may no longer hold what is placed, so the layout is dropped before both lists
    // are read again.
    takeBackEverything();
    curEquip = nullptr;
    setCost(0);
    setUpPaneGoodDataOfIndex();
    setDownEquipList();
}

void EquipToPurple::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (isResultBackChange || !record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        pointIndex = 0;
        removeGoodByType(-1);
        takeBackEverything();
        curEquip = nullptr;
        setCost(0);
        return;
    }
    // Losing one placed stone clears all of them: with eight crystals laid out, the count goes
    // from 8 to 0, not to 7. The piece stays.
    removeGoodByType(GoodTypes::STONE);
    stoneCount_ = 0;
}

} // namespace korivan
