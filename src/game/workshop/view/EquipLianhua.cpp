/*
 * Refines one piece of equipment with two kinds of stones and an optional charm, laid into
 * numbered slots. Clicks in the lists lead to configEquipToLianhua, which fills a slot, and a
 * click on a placed picture leads to toBackpack, which empties it. What is placed is recorded
 * three times, and the records must agree: pictures in goodContainer, the model's cache for this
 * category, and curEquip with the counters. Placing the equipment asks for a preview, the button
 * builds its request from the cache, and both answers arrive in lianhuaHandler.
 */
#include "game/workshop/view/EquipLianhua.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Slot numbers index kPoints and form the picture names. One kind of stone takes 2 to 5, the other
// 6 to 9; each group must stay unbroken, because firstFreeSlot walks it as a range.
constexpr int kEquipSlot = 0;
constexpr int kCharmSlot = 1;
constexpr int kFirstSoul = 2;
constexpr int kFirstSilver = 6;
constexpr int kPreviewSlot = 10;
constexpr int kEffectDelay = 60;
constexpr int kRetryMs = 5;
// One point per slot, in slot order: equipment, charm, four stones at y 132, four at y 200, then
// the preview between the first two.
const std::vector<Point> kPoints{{70, 30},  {214, 30},  {40, 132},  {100, 132}, {160, 132}, {220, 132},
                                 {40, 200}, {100, 200}, {160, 200}, {220, 200}, {142, 30}};
const std::vector<int> kStoneSubtypes{GoodTypes::STONE_SUB_22, GoodTypes::STONE_SUB_23};
const std::vector<int> kCharmSubtypes{GoodTypes::LUCKYCHARM_SUB_18};

constexpr CodeText kReplyTexts[] = {
    {1, "成功"},           {0, "失败"},         {2, "物品不存在"}, {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型错误"}, {6, "铜币不足"},   {7, "物品数量不足"},
};

constexpr std::string_view kHelp =
    "<font color='#FFFF00'>炼化说明：</font><br>"
    "1.放入拆除宝石后的60级镇妖套装装备和足够的炼化材料，即可将装备升级为70级镇妖套装装备。<br>"
    "2.【天之精魄】可在仙帝巨妖处获得，【玄界秘银】可在副本首领处获得。<br>"
    "3.放入炼化保护符，强化等级不会降低；不放入时，炼化成功后强化等级随机降低1到3级。<br>"
    "4.炼化前未拆除的宝石将会消失。";

constexpr std::string_view kBoundWarning =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

// The name a slot's picture is found by again; a slot with no child of this name counts as free.
std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

// Serves both for loading and as the key in the cache, so the two have to come from here to match.
std::string effectUrl() {
    return artPackageUrl("assets/mapAssets/buildEffect/strenghtEff");
}

} // namespace

EquipLianhua::EquipLianhua() {
    setName("lianhuaPanel");
    category = ConfigTypes::EQUIPMENT_LIANHUA;
    type = GoodTypes::EQUIPMENT;
    luckycharmType = GoodTypes::LUCKYCHARM;
    luckycharmSubtype = GoodTypes::LUCKYCHARM_SUB_18;
    points = kPoints;
    placeSymbol(*bgLayer, "purple70");
    addChild(goodContainer);
    btnSynthesis->setLabel("炼化");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipLianhua::equipLianhuaRequest);
    probabilityTextField->setVisible(false);
    costTextField->setWidth(150);
    costTextField->move(60, 262);
    copperContainer->move(214, 264);
    isAutoBuyRuneBox->setVisible(false);
    downCustomTabBar->setDataProvider({"炼化材料"});
    showHelp(kHelp);
    setLuckyCharmList();
    // Starts the load early, since showSuccEff plays nothing while the effect is not in the cache.
    initEffect();
}

EquipLianhua::~EquipLianhua() {
    // A postponed bag change must not run on a panel that is gone.
    retry_.cancel();
    // Met as the client closes too, when the cache may be gone already: never made again for this.
    if (SourceCache* const cache = SourceCache::existing()) {
        cache->removeEventListeners(this);
    }
}

void EquipLianhua::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipLianhua::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipLianhua::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipLianhua::goodsChangeHandler);
    // Preview and result share one handler, which tells them apart by d_operaType.
    controller.addEventListener(BuildModel::EQUIPMENT_LIANHUABACK_PREVIEW, this,
                                &EquipLianhua::lianhuaHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_LIANHUABACK, this, &EquipLianhua::lianhuaHandler);
}

// Does nothing on purpose of the override: a change in an item's details leaves this panel as it
// is.
void EquipLianhua::goodsChangeHandler(const GoodsDetailChange& /*change*/) {}

void EquipLianhua::onReset() {
    isAutoBuyRuneBox->setVisible(false);
    empty();
    setLuckyCharmList();
}

// Resets the members, the cost and the preview only. The placed pictures and the model's cache are
// not touched here, so a caller has to deal with them itself, as lianhuaHandler does.
void EquipLianhua::empty() {
    curEquip = nullptr;
    setCost(0);
    soulNum_ = 0;
    silverNum_ = 0;
    protectCharmId_ = 0;
    removePreview();
}

// Stones and charms share the one lower list, stones first, and the empty text shows only when
// both are lacking.
void EquipLianhua::setLuckyCharmList() {
    std::vector<Ref<GoodInfo>> items = model.getGoodsInfoByPos(GoodTypes::STONE, &kStoneSubtypes);
    for (const Ref<GoodInfo>& charm : model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes)) {
        items.push_back(charm);
    }
    downPane_NoGoodsTxt->setVisible(items.empty());
    setData(items, 1);
}

void EquipLianhua::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configEquipToLianhua(cell->data()->id);
    }
}

// Both ends are included. A picture taken back leaves a gap that is filled first: with 2, 3 and 5
// taken the answer is 4, and with all four taken it is -1.
int EquipLianhua::firstFreeSlot(int from, int to) const {
    for (int slot = from; slot <= to; ++slot) {
        if (!goodContainer->findChild(slotName(slot))) {
            return slot;
        }
    }
    return -1;
}

// Sets the material counters back along with the goods. curEquip stays, so a caller must replace
// it or call empty.
void EquipLianhua::takeBackAll() {
    resetGoodsByType(-1);
    soulNum_ = 0;
    silverNum_ = 0;
    protectCharmId_ = 0;
}

// Equipment starts a new selection, while a stone or charm joins the current one and needs
// curEquip first. A refused item returns before the shared steps at the end, so counters, list,
// cache and pictures change together or not at all.
void EquipLianhua::configEquipToLianhua(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->type == GoodTypes::EQUIPMENT) {
        // The former piece and its materials go back before the new one is cached and drawn, or
        // they would be mixed with it.
        if (curEquip) {
            takeBackAll();
            removePreview();
        }
        setCost(kCopper);
        // Operation 1 asks for the preview only; equipLianhuaRequest sends 2 to refine.
        controller.dispatchEvent(BuildModel::CCMD_15075,
                                 CCMD15075{.a_equipId = record->id, .b_operaType = 1});
        setGoodGrey(record->id, true);
        curEquip = record;
        model.addCacheGood(*record, category, 0);
        putPicture(record, kEquipSlot);
        return;
    }
    int slot = -1;
    if (record->type == GoodTypes::STONE) {
        if (!curEquip) {
            toast("请先放入待炼化的装备。");
            return;
        }
        if (record->subtype == GoodTypes::STONE_SUB_22) {
            // Both limits have to hold: a free slot to draw in and a count still below
            // kStonesNeeded.
            slot = firstFreeSlot(kFirstSoul, kFirstSoul + 3);
            if (slot < 0 || soulNum_ >= kStonesNeeded) {
                toast("灵压已经放满");
                return;
            }
            ++soulNum_;
        } else if (record->subtype == GoodTypes::STONE_SUB_23) {
            slot = firstFreeSlot(kFirstSilver, kFirstSilver + 3);
            if (slot < 0 || silverNum_ >= kStonesNeeded) {
                toast("秘银已经放满");
                return;
            }
            ++silverNum_;
        } else {
            return;
        }
    } else if (record->type == GoodTypes::LUCKYCHARM && record->subtype == GoodTypes::LUCKYCHARM_SUB_18) {
        if (!curEquip) {
            toast("请先放入待炼化的武器。");
            return;
        }
        if (protectCharmId_ != 0) {
            toast("已经有保护符");
            return;
        }
        slot = kCharmSlot;
        protectCharmId_ = record->id;
    } else {
        return;
    }
    // One click takes one unit. A stack of 3 shows 2, then 1, then 0, and turns grey with the
    // last.
    if (const Ref<BuildGood> shown = getBuildEquipById(record->id); shown && shown->data()) {
        shown->data()->number -= 1;
        shown->updateNumber();
        if (shown->data()->number <= 0) {
            shown->setGrey(true);
        }
    }
    model.addCacheGood(*record, category, 1);
    putPicture(record, slot);
}

void EquipLianhua::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // The picture owns this listener, so a strong reference to itself in it would keep it alive
    // for good. If the picture is gone, lock gives null and toBackpack returns.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Undoes one placing. It is barred while the button is disabled, because a request is then on its
// way with these materials. Taking the equipment out sends everything else back too, as materials
// have no place without it.
void EquipLianhua::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    // Held in a reference of its own, as the record is needed after the picture has left its
    // parent.
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    model.reduceCacheGoodsbyID(record->id, category);
    setGoodGrey(record->id, false);
    if (record->type == GoodTypes::EQUIPMENT) {
        model.removeCacheGoodsbyID(record->id, category);
        takeBackAll();
        empty();
        return;
    }
    // The counter follows the subtype, matching the one configEquipToLianhua raised.
    if (record->type == GoodTypes::STONE) {
        (record->subtype == GoodTypes::STONE_SUB_22 ? soulNum_ : silverNum_) -= 1;
    } else {
        protectCharmId_ = 0;
    }
    if (const Ref<BuildGood> shown = getBuildEquipById(record->id); shown && shown->data()) {
        shown->data()->number += 1;
        shown->updateNumber();
    }
}

// Looks at the materials only and passes over the equipment's entry. A material with no record in
// the model does not count as bound.
bool EquipLianhua::isAllUnBind() {
    for (const CacheGoods& entry : model.getCacheData(category)) {
        const Ref<GoodInfo> record = model.getGoodById(entry.id);
        if (entry.type != GoodTypes::EQUIPMENT && record && record->isBind == 2) {
            return false;
        }
    }
    return true;
}

void EquipLianhua::equipLianhuaRequest() {
    if (!curEquip) {
        toast("放装备");
        return;
    }
    if (soulNum_ < kStonesNeeded) {
        toast("灵压不足");
        return;
    }
    if (silverNum_ < kStonesNeeded) {
        toast("秘银不足");
        return;
    }
    // The materials come from the cache, not from the pictures, and the charm travels among them
    // like a stone.
    CCMD15075 request{.a_equipId = curEquip->id, .b_operaType = 2};
    for (const CacheGoods& entry : model.getCacheData(category)) {
        if (entry.type != GoodTypes::EQUIPMENT) {
            request.c_meterialArr.push_back({.a_goodId = entry.id, .b_count = static_cast<Int16>(entry.num)});
        }
    }
    if (!isAllUnBind()) {
        // The request is captured by value, so a yes sends the materials as they were when the
        // button was pressed.
        Alert::show(kBoundWarning, "提示", Alert::kYesNo, {this, [this, request] { send(request); }}, {},
                    "是", "否");
        return;
    }
    send(request);
}

void EquipLianhua::send(const CCMD15075& request) {
    // Stays disabled until the result arrives, which blocks a second request and toBackpack. A
    // preview reply does not enable it.
    btnSynthesis->setEnabled(false);
    controller.dispatchEvent(BuildModel::CCMD_15075, request);
}

void EquipLianhua::removePreview() {
    if (const Ref<DisplayObject> preview = goodContainer->findChild("equipPreview")) {
        preview->removeFromParent();
    }
}

void EquipLianhua::lianhuaHandler(const SCMD15075& reply) {
    // A new preview replaces the old one; a reply without an item leaves the slot empty. The
    // picture's name is what removePreview looks for.
    if (reply.d_operaType == 1) {
        removePreview();
        if (!reply.e_goodInfoArr.empty()) {
            SCMD15000 shown = reply.e_goodInfoArr.front();
            auto picture = make<BuildImage>(shown);
            picture->setName("equipPreview");
            addSlotPicture(picture, points.at(kPreviewSlot));
        }
        return;
    }
    toastResult(kReplyTexts, reply.a_resultCode);
    btnSynthesis->setEnabled(true);
    // Codes 1 and 0 both end the refinement and clear the panel. After other codes the placed
    // goods stay, and the button can be pressed again.
    if (reply.a_resultCode != 1 && reply.a_resultCode != 0) {
        return;
    }
    showSuccEff();
    empty();
    // Up while the lists, pictures and cache are cleared, so that backpackDataChange does not
    // rebuild the lists halfway through.
    isResultBackChange = true;
    updateGoodsByType(-1);
    goodContainer->removeChildren();
    model.clearCacheData(category);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    // The reply carries the new amounts, which are set as they are and not subtracted from the old
    // ones.
    role.setCopper(reply.b_copper);
    role.setLockCopper(reply.c_lockCopper);
    dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    isResultBackChange = false;
}

// A change that comes while a result is being handled is put off by kRetryMs and tried again, so
// it is not lost.
void EquipLianhua::backpackDataChange() {
    if (isResultBackChange) {
        retry_.start(kRetryMs, {this, [this] { backpackDataChange(); }});
        return;
    }
    setUpPaneGoodDataOfIndex();
    setLuckyCharmList();
}

// Acts only on goods placed here. Losing the equipment sends everything back; losing a charm
// clears the charm.
void EquipLianhua::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    resetGoodById(record->id);
    if (!curEquip) {
        return;
    }
    if (record->id == curEquip->id) {
        takeBackAll();
        empty();
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        resetGoodsBySubType(GoodTypes::LUCKYCHARM, GoodTypes::LUCKYCHARM_SUB_18);
        protectCharmId_ = 0;
    } else {
        // Removes the stones of both kinds, so both counters go to zero even if only one kind was
        // lost.
        removeGoodByType(GoodTypes::STONE);
        soulNum_ = 0;
        silverNum_ = 0;
    }
}

void EquipLianhua::initEffect() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(effectUrl())) {
        return;
    }
    // The listener is set before the load starts, so that its completion is not missed. A load
    // already under way is not started again.
    cache.addEventListener(SourceCache::COMPLETE, this, &EquipLianhua::onCompleteHandler);
    if (!cache.isLoading(effectUrl())) {
        cache.load(effectUrl());
    }
}

void EquipLianhua::onCompleteHandler(const CacheEvent& event) {
    if (event.url == effectUrl()) {
        SourceCache::getInstance().removeEventListeners(this);
    }
}

void EquipLianhua::showSuccEff() {
    SourceCache& cache = SourceCache::getInstance();
    // Without the effect in the cache nothing plays this time; the load is started for a later
    // call.
    if (!cache.has(effectUrl())) {
        initEffect();
        return;
    }
    // Made once and kept: endHandler hides it, and the next run shows it again. It is a child of
    // the panel, so clearing goodContainer leaves it alone, and it takes no touches, so the slot
    // below stays clickable.
    if (!mc_) {
        mc_ = place<BitmapMovieClip>(*this, points[kEquipSlot].x + 17, points[kEquipSlot].y + 17);
        mc_->setName("lianhuaEffect");
        mc_->setMovieClipData(cache.getMovieClipData(effectUrl()));
        mc_->setScale(0.5);
        mc_->setDelay(kEffectDelay);
        mc_->setTouchable(false);
    }
    mc_->setVisible(true);
    mc_->gotoAndPlay(1, false, std::nullopt, std::nullopt, {this, &EquipLianhua::endHandler});
}

void EquipLianhua::endHandler() {
    if (mc_) {
        mc_->setVisible(false);
    }
}

} // namespace korivan
