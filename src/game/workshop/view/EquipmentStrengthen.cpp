/*
 * Lets the player put one piece of equipment, a fitting stone and lucky charms into slots, shows
 * the cost and success chance, and asks the server to raise the piece's strengthen level. Clicks
 * reach configUpgradeUI, which hands the record to placeEquipment, placeStone or placeCharm. These
 * keep the model's cache, the slot pictures and the counters in step, and the request is later
 * built from that cache. The piece has to be placed first, then a stone (or auto-buy switched on),
 * then charms. After a reply the materials are cleared, and refreshed item data makes the panel
 * choose a stone again.
 */
#include "game/workshop/view/EquipmentStrengthen.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/art/format.hpp"
#include "game/bag/BagController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/MallModel.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "game/workshop/view/BuildLevelUpgrade.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "platform/Loop.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/Reflection.hpp"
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

// Slot numbers index kPoints and also form the picture names, so a change here must be carried
// into the order of kPoints.
constexpr int kEquipSlot = 0;
constexpr int kStoneSlot = 1;
constexpr int kFirstCharmSlot = 2;
constexpr int kLastCharmSlot = 5;
constexpr int kProtectionSlot = 6;
constexpr int kMostLuckyCharms = 4;
constexpr int kGuideId = 83180;
// Wait before a data handler tries again while isResultBackChange is set.
constexpr double kRetryMs = 5;
constexpr int kEffectDelay = 60;
// Binding value compared with both the piece's isBind and the stone's isBindable.
constexpr int kBound = 2;

// One position per slot, in slot order: piece, stone, four ordinary charms, then the protection
// charm at index 6.
const std::vector<Point> kPoints{{72, 64},   {72, 134},  {40, 200}, {110, 200},
                                 {180, 200}, {250, 200}, {218, 134}};
constexpr Point kPreview{218, 64};
// The first subtype serves weapon-class pieces and the second the others, as getStone picks them.
const std::vector<int> kStoneSubtypes{GoodTypes::STONE_SUB_10, GoodTypes::STONE_SUB_12};
// LUCKYCHARM_SUB_14 marks the charms that go to the protection slot and have to pass
// checkSPLuckyCharm.
const std::vector<int> kCharmSubtypes{GoodTypes::LUCKYCHARM_SUB_10, GoodTypes::LUCKYCHARM_SUB_14};

// Codes 1 and 0 both mean that the attempt took place; strengthenHandler treats the other codes as
// refusals and keeps the placed materials.
constexpr CodeText kReplyTexts[] = {
    {1, "成功"},
    {0, "失败"},
    {2, "物品不存在"},
    {3, "物品不属于您所有"},
    {4, "物品位置不正确"},
    {5, "炼器物品和道具不匹配"},
    {6, "强化规则不存在"},
    {7, "玩家铜钱不足"},
    {8, "强化已达上限"},
    {9, "乘坐中的坐骑不能强化"},
    {10, "飞行坐骑不能强化"},
};

struct Bonus {
    int typeId;
    int points;
};
// Percentage points that one placed unit adds to the shown success chance.
constexpr Bonus kCharmBonuses[] = {
    {20300, 5}, {20301, 10}, {20302, 10}, {20303, 8}, {20304, 12}, {20305, 15}, {20306, 18}, {20315, 10},
};

/// The VIP bonus shown while no fitting stone lies in the bag, by VIP level from 3.
constexpr int kVipBonusWithoutStone[] = {2, 3, 3, 3, 5, 7, 8, 10, 12, 14, 16, 18, 20};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>强化说明：</font><br>"
    "1、在右侧窗口中选择需要强化的装备和与之对应的<font color='#00b050'>强化石</font>。<br>"
    "2、可以加入<font color='#00b050'>强化幸运符</font>提高<font color='#ffc000'>成功率</font>，最多可放入4个。<br>"
    "3、强化<font color='#ff0000'>失败</font>会降低装备的强化等级，但会增加装备的失败加成几率。<br>"
    "4、强化等级越高，强化越困难。<br>"
    "5、无论强化成功与否，幸运符和材料都会消耗。<br>"
    "6、+7到+10强化失败可获得大礼包<font color='#ffc000'>补偿</font>。<br>"
    "7、在右侧强化材料中选择<font color='#00b050'>保护符</font>，强化失败时装备等级不会降低。";

constexpr std::string_view kHelpTextTC =
    "<font color='#ffff00'>強化說明：</font><br>"
    "1、選擇需要強化的裝備，強化石會自動放入。<br>"
    "2、裝備必須在背包中才能強化。<br>"
    "3、可以加入<font color='#00b050'>強化幸運符</font>提高<font color='#ffc000'>成功率</font>，最多可放入4個。<br>"
    "4、強化<font color='#ff0000'>失敗</font>會降低裝備的強化等級，並有機會獲得額外的加成幾率。<br>"
    "5、強化等級越高，成功幾率越低。<br>"
    "6、無論強化成功與否，幸運符和材料都會消失。<br>"
    "7、+7到+10強化失敗可獲得禮包<font color='#ffc000'>補償</font>。<br>"
    "8、放入<font color='#00b050'>保護符</font>，強化失敗時裝備等級不會降低。";

// Decides which stone series a piece takes, 21100 or 21200, and which of the level 8 and 9
// protection charms fit it.
bool isWeaponClass(int subtype) {
    return subtype < GoodTypes::kBracers || subtype == GoodTypes::HORSE ||
           subtype == GoodTypes::kWeaponFashion;
}

// Levels 0 to 2 give tier 0, 3 to 5 give tier 1, and 6 upwards give tier 2. The tier is added to
// the base stone id.
int tierOf(int level) {
    if (level < 3) {
        return 0;
    }
    return level < 6 ? 1 : 2;
}

// freeCharmSlot and goodsChangeHandler find pictures by this name, so putPicture has to set
// exactly the same one.
std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

std::string effectUrl() {
    return artPackageUrl("assets/mapAssets/buildEffect/strenghtEff");
}

int vipLevel() {
    return RoleManager::getInstance().roleInfo->vipVo().vipLevel;
}

} // namespace

// Stone id is the series base plus the tier: a weapon at level 4 needs 21101, another piece at
// level 7 needs 21202. At the highest level the result is 0, meaning that no stone fits.
int EquipmentStrengthen::getCurrStoneTypeId(const GoodInfo& equipment) {
    if (equipment.strengthenCount >= kHighestLevel) {
        return 0;
    }
    const int base = isWeaponClass(equipment.subtype) ? 21100 : 21200;
    return base + tierOf(equipment.strengthenCount);
}

// Ids outside the table give 0, so callers can add the result for a charm of any kind without
// checking it first.
int EquipmentStrengthen::charmBonus(int typeId) {
    const auto* const found = std::ranges::find(kCharmBonuses, typeId, &Bonus::typeId);
    return found == std::end(kCharmBonuses) ? 0 : found->points;
}

// Tests a protection charm against the piece's current level, not the level it is about to reach.
bool EquipmentStrengthen::checkSPLuckyCharm(int typeId, const GoodInfo& equipment) {
    const int level = equipment.strengthenCount;
    const bool weapon = isWeaponClass(equipment.subtype);
    // This range suits both weapon-class and other pieces from level 3 on; the ids below are tied
    // to one level and one class.
    if (typeId >= 20500 && typeId <= 20506) {
        return level >= 3;
    }
    switch (typeId) {
    case 20308: return level == 8 && weapon;
    case 20312: return level == 8 && !weapon;
    case 20310: return level == 9 && weapon;
    case 20314: return level == 9 && !weapon;
    default: return false;
    }
}

EquipmentStrengthen::EquipmentStrengthen() {
    setName("strengthenPanel");
    category = ConfigTypes::EQUIPMENT_STRENGTHEN;
    type = GoodTypes::EQUIPMENT;
    luckycharmType = GoodTypes::LUCKYCHARM;
    luckycharmSubtype = GoodTypes::LUCKYCHARM_SUB_10;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildStrengthen");
    addChild(goodContainer);
    equipPreviewMaxCon = place<Sprite>(*this, kPreview.x, kPreview.y);
    btnSynthesis->setLabel("强化");
    btnSynthesis->move(40, 330);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipmentStrengthen::strengthenRequest);
    btnCancel->setVisible(false);
    helpBtn->move(136, 330);
    vipAddedProp_ = addHtmlLabel(*this, "", {.x = 288, .y = 264, .width = 40, .size = 16});
    vipAddedProp_->setFont("Times New Roman");
    buildLevelUpgrade_ = place<BuildLevelUpgrade>(*this, 63, 4);
    buildLevelUpgrade_->setVisible(false);
    downCustomTabBar->setDataProvider({"强化材料", "购买道具"});
    showHelp(ConfigManager::getInstance().LANG == ConfigManager::TC ? kHelpTextTC : kHelpText);
    // Loading starts with the panel because showSuccEff plays nothing until the effect is in the
    // cache.
    initSuccEff();
}

EquipmentStrengthen::~EquipmentStrengthen() = default;

void EquipmentStrengthen::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipmentStrengthen::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipmentStrengthen::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipmentStrengthen::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_STRENGTHEN, this,
                                &EquipmentStrengthen::strengthenHandler);
    dispatcher.addEventListener(EventName::PREVIEW_MAX_EQUIP_BACK, this,
                                &EquipmentStrengthen::showEquipMaxHandler);
    RoleManager::getInstance().roleInfo->addEventListener(PlayerInfoVo::CHANGE_VIPLEV, this,
                                                          &EquipmentStrengthen::changeVIPHandler);
}

// The role info belongs to RoleManager and not to this panel, so the VIP listener from
// addEventHandler has to be taken off here.
void EquipmentStrengthen::removeEventHandler() {
    BaseBuild::removeEventHandler();
    RoleManager::getInstance().roleInfo->removeEventListeners(this);
}

void EquipmentStrengthen::destroy() {
    BaseBuild::destroy();
    // The effect may still be loading, with onEffectLoaded still registered on the shared cache.
    SourceCache::getInstance().removeEventListeners(this);
    if (buildLevelUpgrade_) {
        buildLevelUpgrade_->dispose();
    }
    luckyCharmArr_.clear();
}

// Brings the readings, the ids and the counters back to empty together; placeCharm and
// strengthenRequest judge by the counters, so one left over would let a charm or a request through
// without its material.
void EquipmentStrengthen::onReset() {
    clearPreviewMax();
    hideLevel();
    setCost(0);
    setProbability(0);
    spLuckyCharmId_ = 0;
    setVipAdded(0);
    stoneCount_ = 0;
    stoneId_ = 0;
    luckycharmCount = 0;
    luckyCharmArr_.clear();
    btnSynthesis->setEnabled(true);
    setLuckycharmList();
}

// Fills the lower pane from the bag, stones before charms, and shows the "no goods" text only when
// both are missing.
void EquipmentStrengthen::setLuckycharmList() {
    std::vector<Ref<GoodInfo>> materials =
        model.getGoodsInfoByPos(GoodTypes::STONE, &kStoneSubtypes, category);
    const std::vector<Ref<GoodInfo>> charms =
        model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes, category);
    materials.insert(materials.end(), charms.begin(), charms.end());
    downPane_NoGoodsTxt->setVisible(materials.empty());
    setData(materials, 1);
}

void EquipmentStrengthen::downTabBarChangeHandler(const TabBarEvent& tab) {
    BaseBuild::downTabBarChangeHandler(tab);
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    // The bag tab may have left the empty text showing, and the mall list doesn't go through
    // setLuckycharmList.
    downPane_NoGoodsTxt->setVisible(false);
    const MallModel& mall = MallModel::getInstance();
    std::vector<Good> goods = mall.getFastGoodOfType(GoodTypes::STONE, &kStoneSubtypes, 1);
    const std::vector<Good> charms = mall.getFastGoodOfType(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    goods.insert(goods.end(), charms.begin(), charms.end());
    setMallData(goods);
}

void EquipmentStrengthen::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (!cell || !cell->data()) {
        return;
    }
    if (TaskController::getInstance().isStrengthenGuide) {
        if (const Ref<BuildView>& forging = controller.existingBuildView()) {
            forging->guide(2);
        }
    }
    configUpgradeUI(cell->data()->id);
}

// Common entry for clicks, for setProperStone and for putting charms back in backpackDataChange.
// Equipment is handled on its own; a stone or charm takes one unit off its cell after it has been
// placed.
void EquipmentStrengthen::configUpgradeUI(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    // Earlier placements lower the cell's count, so a greyed stack at 0 can't be placed again.
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId);
        cell && cell->data() && cell->data()->number < 1) {
        return;
    }
    if (record->isEquipment()) {
        placeEquipment(record);
        return;
    }
    // The level display is visible while a piece is placed, so this refuses materials for a piece
    // already at the top.
    if (buildLevelUpgrade_->visible() && buildLevelUpgrade_->level() >= kHighestLevel) {
        toast("强化等级已达到上限");
        return;
    }
    const bool placed = record->type == GoodTypes::LUCKYCHARM ? placeCharm(record)
                        : record->type == GoodTypes::STONE    ? placeStone(record)
                                                              : false;
    if (!placed) {
        return;
    }
    // The cell is looked up again because placeCharm can rebuild the list when it swaps a
    // protection charm. A stack of 2 shows 1 after this and stays usable; a stack of 1 drops to 0
    // and turns grey.
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
}

// Makes the record the current piece and then looks for its stone. The preview is requested before
// the checks, so a piece that is refused below still gets one, while the piece placed earlier
// stays.
void EquipmentStrengthen::placeEquipment(const Ref<GoodInfo>& record) {
    clearPreviewMax();
    dispatcher.dispatchEvent(EventName::PREVIEW_MAX_EQUIP, record->id);
    if (record->id == RoleManager::getInstance().roleBaseInfo->horseId) {
        toast("坐骑当前正在使用中，不能强化。");
        return;
    }
    if (record->strengthenCount >= kHighestLevel) {
        toast("强化等级已达到上限");
        return;
    }
    // Materials were chosen for the old piece's level and class, so they go back with it and the
    // counters start again from zero.
    if (curEquip) {
        const int old = curEquip->id;
        resetGoodsByType(-1);
        setGoodGrey(old, false);
        removeAutoRuneImage();
        stoneCount_ = 0;
        stoneId_ = 0;
        luckycharmCount = 0;
        spLuckyCharmId_ = 0;
        luckyCharmArr_.clear();
    }
    curEquip = record;
    showLevel(*record);
    pointIndex = kEquipSlot;
    setGoodGrey(record->id, true);
    // strengthenRequest takes the piece's id from this cache entry, not from curEquip.
    model.addCacheGood(*record, category, 0);
    if (NoviceGuideModel::getInstance().EquipStrengthSprite) {
        removeGuider(1);
        addGuider(2);
    }
    putPicture(record, kEquipSlot);
    // Comes last because it reads curEquip; a stone found in the bag returns through
    // configUpgradeUI into placeStone.
    setProperStone();
}

// Places one charm unit. Without a stone it is accepted only when auto-buy is on, since the
// request can then still name a stone.
bool EquipmentStrengthen::placeCharm(const Ref<GoodInfo>& record) {
    if (!curEquip || (stoneCount_ == 0 && !model.autoBuyRune())) {
        toast("先放入装备及强化石");
        return false;
    }
    int slot = 0;
    if (record->subtype == GoodTypes::LUCKYCHARM_SUB_14) {
        if (!checkSPLuckyCharm(record->typeId, *curEquip)) {
            toast("不能在该阶段使用。");
            return false;
        }
        // The protection slot holds one charm. The old one goes back and its id leaves
        // luckyCharmArr_, or backpackDataChange would place it again.
        if (spLuckyCharmId_ != 0) {
            const int old = std::exchange(spLuckyCharmId_, 0);
            resetGoodById(old);
            std::erase(luckyCharmArr_, old);
            if (downCustomTabBar->index() == 0) {
                setLuckycharmList();
            }
        }
        spLuckyCharmId_ = record->id;
        slot = kProtectionSlot;
    } else {
        // With four ordinary charms placed, the fifth is refused; the protection charm isn't
        // counted here.
        if (luckycharmCount > kMostLuckyCharms - 1) {
            toast("幸运符已满");
            return false;
        }
        const int level = curEquip->strengthenCount;
        // These two ids are tied to one current level each: 20301 to level 6 and 20302 to level 7.
        if ((record->typeId == 20301 && level != 6) || (record->typeId == 20302 && level != 7)) {
            toast(StringTool::changeTxt("不能放入{0}", record->name));
            return false;
        }
        ++luckycharmCount;
        slot = freeCharmSlot();
        // Adds just this unit's share; showRule works out the whole sum again from the cache
        // whenever the stone changes.
        setProbability(probability() + charmBonus(record->typeId));
    }
    model.addCacheGood(*record, category, 1);
    // One entry per placed unit, so the same id may appear twice; backpackDataChange relies on
    // this to put back the same number.
    luckyCharmArr_.push_back(record->id);
    putPicture(record, slot);
    return true;
}

// Swaps in a stone of exactly the type the piece needs now. A stone already placed is returned
// first, since the slot holds one.
bool EquipmentStrengthen::placeStone(const Ref<GoodInfo>& record) {
    if (!curEquip) {
        toast("请先选择装备");
        return false;
    }
    if (!checkIsFit(*record)) {
        toast("强化石不合适");
        return false;
    }
    if (stoneId_ != 0) {
        resetGoodById(std::exchange(stoneId_, 0));
    }
    removeAutoRuneImage();
    // Works out cost and chance for the new stone; charms still in the cache are counted in.
    showRule(record->typeId, true);
    stoneId_ = record->id;
    stoneCount_ = 1;
    model.addCacheGood(*record, category, 1);
    putPicture(record, kStoneSlot);
    return true;
}

// Finds the lowest charm slot without a picture: with slots 2 and 4 filled the answer is 3. The
// fallback is the last slot, but placeCharm has already refused a fifth charm.
int EquipmentStrengthen::freeCharmSlot() const {
    for (int slot = kFirstCharmSlot; slot <= kLastCharmSlot; ++slot) {
        if (!goodContainer->getChildByName(slotName(slot))) {
            return slot;
        }
    }
    return kLastCharmSlot;
}

void EquipmentStrengthen::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // The picture holds this listener, so a strong reference to itself would keep it alive; the
    // weak one yields null once it is gone, which toBackpack accepts.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Shows the numbers for the next level, so a piece at level 4 looks up the rule for 5. A ratio of
// 30 with two 20304 charms shows 30 + 2 * 12 = 54. Needs curEquip to be set.
void EquipmentStrengthen::showRule(int stoneTypeId, bool withStone) {
    vo_ = model.getStrengthenRule(curEquip->strengthenCount + 1, stoneTypeId, curEquip->subtype);
    setCost(vo_.money);
    setProbability(number::toInt(vo_.successRatio) + checkLuckCharm());
    if (withStone) {
        vipForStone();
    } else {
        vipWithoutStone();
    }
}

// Multiplies each cached charm's bonus by its placed number, so three of 20303 give 24. Entries
// whose record is no longer in the model add nothing.
int EquipmentStrengthen::checkLuckCharm() {
    int sum = 0;
    for (const CacheGoods& entry : model.getCacheGoodsByType(GoodTypes::LUCKYCHARM, category)) {
        if (const Ref<GoodInfo> record = model.getGoodById(entry.id)) {
            sum += charmBonus(record->typeId) * entry.num;
        }
    }
    return sum;
}

// The type must be known to the goods list and equal the required id exactly; a stone of a higher
// tier doesn't fit either.
bool EquipmentStrengthen::checkIsFit(const GoodInfo& stone) const {
    const bool known = GoodsListManage::getInstance().getBasicGood(stone.typeId) != nullptr;
    return known && curEquip && stone.typeId == getCurrStoneTypeId(*curEquip);
}

// Looks in the bag for the same id that getCurrStoneTypeId gives below the highest level. The
// caller must have checked curEquip.
Ref<GoodInfo> EquipmentStrengthen::getStone() {
    const bool weapon = isWeaponClass(curEquip->subtype);
    const std::vector<int> subtype{weapon ? GoodTypes::STONE_SUB_10 : GoodTypes::STONE_SUB_12};
    const int wanted = (weapon ? 21100 : 21200) + tierOf(curEquip->strengthenCount);
    return model.getGoodByTypeID(GoodTypes::STONE, &subtype, wanted, category);
}

// Chooses the stone again after the piece, its level or the bag has changed. A stone from the bag
// is placed as if clicked; otherwise the rule is shown for the needed type and the stone slot gets
// the auto-buy display.
void EquipmentStrengthen::setProperStone() {
    if (!curEquip) {
        return;
    }
    // The placed stone goes back first, so that a stack it used up can be chosen again.
    if (stoneId_ != 0) {
        const int old = std::exchange(stoneId_, 0);
        resetGoodById(old);
    }
    const Ref<GoodInfo> stone = getStone();
    // Old readings are wiped first because placing the found stone may still be refused, and then
    // nothing else would clear them.
    stoneCount_ = 0;
    setProbability(0);
    setCost(0);
    setVipAdded(0);
    removeAutoRuneImage();
    if (stone) {
        configUpgradeUI(stone->id);
        return;
    }
    // stoneId_ stays 0 on this path, which send reads as one stone to buy.
    showRule(getCurrStoneTypeId(*curEquip), false);
    const Point at = points.at(kStoneSlot);
    configAutoStoneUI(at.x, at.y);
}

// A bonus of 0 empties the label instead of showing "+0%".
void EquipmentStrengthen::setVipAdded(int bonus) {
    vipAddedProp_->setHtmlText(
        bonus == 0 ? std::string()
                   : fmt::format("<b><font color='{}'>+{}%</font></b>", GoodsListManage::YELLOW, bonus));
}

void EquipmentStrengthen::vipForStone() {
    const int level = vipLevel();
    setVipAdded(level > 2 && level != 4 ? 3 : 0);
}

void EquipmentStrengthen::vipWithoutStone() {
    const int level = vipLevel();
    if (level < 3) {
        setVipAdded(0);
        return;
    }
    // Level 3 maps to index 0 and shows 2, level 7 to index 4 and shows 5. From level 15 on the
    // index is held at the last entry, 20.
    setVipAdded(kVipBonusWithoutStone[std::min<std::size_t>(static_cast<std::size_t>(level - 3),
                                                            std::size(kVipBonusWithoutStone) - 1)]);
}

void EquipmentStrengthen::changeVIPHandler() {
    setVipAdded(vipLevel() == 3 ? 3 : 0);
}

void EquipmentStrengthen::showLevel(const GoodInfo& equipment) {
    // The name goes into markup, so it is escaped to keep its own characters from being read as
    // tags.
    buildLevelUpgrade_->setEquipName(fmt::format("<font color='{}'>{}</font>",
                                                 GoodsListManage::qualityColor(equipment.color),
                                                 text::escapeMarkup(equipment.name)));
    buildLevelUpgrade_->setLevel(equipment.strengthenCount);
    buildLevelUpgrade_->setVisible(true);
}

void EquipmentStrengthen::hideLevel() {
    buildLevelUpgrade_->setVisible(false);
}

// Returns the placed goods and clears the material counters; curEquip, cost and chance are left to
// the caller.
void EquipmentStrengthen::takeBackEverything() {
    resetGoodsByType(-1);
    removeAutoRuneImage();
    stoneCount_ = 0;
    stoneId_ = 0;
    spLuckyCharmId_ = 0;
    luckycharmCount = 0;
}

// Charms can't stay without a stone or auto-buy, so they go back along with the readings. The
// stone's own fields are left to the caller.
void EquipmentStrengthen::removeStoneFun() {
    setCost(0);
    setVipAdded(0);
    setProbability(0);
    resetGoodsByType(GoodTypes::LUCKYCHARM);
    spLuckyCharmId_ = 0;
    luckycharmCount = 0;
}

// Takes a clicked picture out of its slot. While a request is waiting the button is disabled, and
// that also locks the slots, so the goods can't change under the server.
void EquipmentStrengthen::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    // Taking out the piece empties the whole panel, since the stone and charms were chosen for it.
    if (record->isEquipment()) {
        clearPreviewMax();
        curEquip = nullptr;
        hideLevel();
        setGoodGrey(record->id, false);
        setCost(0);
        setProbability(0);
        setVipAdded(0);
        takeBackEverything();
        luckyCharmArr_.clear();
        return;
    }
    if (record->type == GoodTypes::LUCKYCHARM) {
        // The number is read before resetGoodById gives the units back. For two units of 20303 the
        // chance falls by 16 and the charm count by 2.
        const CacheGoods* const entry = model.getCacheGoodsByID(record->id, category);
        const int placed = entry ? entry->num : 1;
        resetGoodById(record->id);
        std::erase(luckyCharmArr_, record->id);
        setProbability(probability() - charmBonus(record->typeId) * placed);
        if (record->subtype == GoodTypes::LUCKYCHARM_SUB_14) {
            spLuckyCharmId_ = 0;
        } else {
            luckycharmCount = std::max(luckycharmCount - placed, 0);
        }
        return;
    }
    // With auto-buy off the charms lose their stone and go back too; with it on they stay, and the
    // stone slot shows the auto-buy display below.
    if (!model.autoBuyRune()) {
        removeStoneFun();
    }
    resetGoodById(record->id);
    stoneCount_ = 0;
    stoneId_ = 0;
    if (model.autoBuyRune()) {
        const Point at = points.at(kStoneSlot);
        configAutoStoneUI(at.x, at.y);
    }
}

// Brings the stone slot in line with the auto-buy setting, both when the setting changes and after
// a finished attempt.
void EquipmentStrengthen::setAutoRuneIcon() {
    const bool autoBuy = model.autoBuyRune();
    if (curEquip && stoneCount_ == 0 && autoBuy) {
        luckycharmCount = 0;
        setProperStone();
    } else {
        removeAutoRuneImage();
    }
    // Neither a stone nor auto-buy is left to support the charms.
    if (!autoBuy && stoneCount_ == 0) {
        removeStoneFun();
    }
    if (autoBuy) {
        const Point at = points.at(kStoneSlot);
        configAutoStoneUI(at.x, at.y);
    }
    // setProperStone above may have placed a real stone from the bag, so the auto-buy display has
    // to give way again.
    if (stoneCount_ != 0) {
        removeAutoRuneImage();
    }
}

// Checks the placed goods, gathers the order from the cache and asks for confirmation if a bound
// stone would bind an unbound piece.
void EquipmentStrengthen::strengthenRequest() {
    if (TaskController::getInstance().isStrengthenGuide) {
        if (const Ref<BuildView>& forging = controller.existingBuildView()) {
            forging->guide(3);
        }
    }
    if (!curEquip) {
        toast("请选择装备！");
        return;
    }
    if (stoneCount_ == 0 && !model.autoBuyRune()) {
        toast("请选择石头！");
        return;
    }
    StrengthenOrder order{
        .stoneId = stoneId_, .typeId = getCurrStoneTypeId(*curEquip), .spLuckyCharmId = spLuckyCharmId_};
    int equipBind = 0;
    std::size_t pair = 0;
    for (const CacheGoods& entry : model.getCacheData(category)) {
        if (entry.type == GoodTypes::EQUIPMENT) {
            order.id = entry.id;
            if (const Ref<GoodInfo> record = model.getGoodById(entry.id)) {
                equipBind = record->isBind;
            }
        } else if (entry.type == GoodTypes::LUCKYCHARM && entry.subType != GoodTypes::LUCKYCHARM_SUB_14 &&
                   pair + 1 < order.symbolArr.size()) {
            order.symbolArr[pair++] = entry.id;
            order.symbolArr[pair++] = entry.num;
        }
    }
    const Ref<GoodsInfo> stone = GoodsListManage::getInstance().getGoods(stoneId_);
    const bool stoneBound = stone && stone->isBindable == kBound;
    if (equipBind != kBound && stoneBound) {
        // The order is copied into the callback, so the request sent after "yes" is the one that
        // was checked here.
        Alert::show("当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>",
                    "提示", Alert::kYesNo, {this, [this, order] { send(order); }}, {}, "是", "否");
        return;
    }
    send(order);
    if (NoviceGuideModel::getInstance().EquipStrengthSprite) {
        removeGuider(2);
        NoviceGuideModel::getInstance().EquipStrengthSprite = nullptr;
    }
}

void EquipmentStrengthen::send(const StrengthenOrder& order) {
    // Without a stone placed, the server buys the one that the request names.
    buyThen(order.typeId, order.stoneId == 0 ? 1 : 0, {this, [this, order] {
                                                           controller.dispatchEvent(BuildModel::CCMD_15018,
                                                                                    order);
                                                           // Locked only when the request really goes out, so a
                                                           // purchase that doesn't go through leaves the button
                                                           // usable; strengthenHandler unlocks it.
                                                           btnSynthesis->setEnabled(false);
                                                       }});
}

// Takes the server's answer. Money and button are updated for every code, the materials only when
// the attempt took place, whether it succeeded or failed.
void EquipmentStrengthen::strengthenHandler(const SCMD15062& reply) {
    toastResult(kReplyTexts, reply.a_state);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    role.setCopper(reply.d0_newMoney);
    role.setLockCopper(reply.d1_newBindMoney);
    btnSynthesis->setEnabled(true);
    if (reply.a_state != 1 && reply.a_state != 0) {
        return;
    }
    showSuccEff();
    pointIndex = 0;
    luckycharmCount = 0;
    luckyCharmArr_.clear();
    stoneCount_ = 0;
    stoneId_ = 0;
    spLuckyCharmId_ = 0;
    setCost(0);
    setProbability(0);
    // While this is set, goodsChangeHandler and backpackDataChange put themselves off, so events
    // raised by the updates below don't rebuild the slots halfway through.
    isResultBackChange = true;
    updateGoodsByType(GoodTypes::STONE);
    updateGoodsByType(GoodTypes::LUCKYCHARM);
    BagController::getInstance().getGoodsInfo(reply.b_id, true);
    if (reply.c_newLevel != 0) {
        buildLevelUpgrade_->setLevel(reply.c_newLevel);
    }
    isResultBackChange = false;
    if (curEquip) {
        setGoodGrey(curEquip->id, true);
        // Has to follow the clearing of the flag and counters: with stoneCount_ at 0 and auto-buy
        // on, it chooses the stone for the next attempt.
        setAutoRuneIcon();
    }
}

void EquipmentStrengthen::showEquipMaxHandler(const SCMD15000& preview) {
    clearPreviewMax();
    // The reply is const, so the id is cleared in a copy made for the picture.
    SCMD15000 shown = preview;
    shown.a_id = 0;
    equipPreviewMaxCon->addChild(make<BuildImage>(shown));
}

// Carries the server's new detail into the placed piece; changes to other goods are ignored.
void EquipmentStrengthen::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange) {
        // The change is captured by value because the reference may be gone when the delayed call
        // runs, which repeats until the flag is clear.
        Loop::getInstance().delay(kRetryMs, {this, [this, change] { goodsChangeHandler(change); }});
        return;
    }
    if (!curEquip || change.id != curEquip->id) {
        return;
    }
    BaseBuild::goodsChangeHandler(change);
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id);
    if (!detail) {
        return;
    }
    // A piece that has reached the highest level can't be strengthened further, so it leaves the
    // slot, the cache and curEquip.
    if (detail->l0_strengthen > kHighestLevel - 1) {
        setGoodGrey(curEquip->id, false);
        curEquip = nullptr;
        if (const auto picture = goodContainer->getChildByName(slotName(kEquipSlot))) {
            picture->removeFromParent();
        }
        model.removeCacheGoodsbyID(change.id, category);
        hideLevel();
        setCost(0);
        setProbability(0);
        spLuckyCharmId_ = 0;
        setVipAdded(0);
        stoneCount_ = 0;
        luckycharmCount = 0;
        return;
    }
    curEquip->failAddProb = detail->l1_failHistoryNum;
    curEquip->gemPlus1 = detail->n_hold1;
    curEquip->gemPlus2 = detail->o_hold2;
    curEquip->gemPlus3 = detail->p_hold3;
    curEquip->holdsCount = detail->m_holds;
    curEquip->isBind = detail->e_isBind;
    curEquip->strengthenCount = detail->l0_strengthen;
    if (const Ref<BuildGood> cell = getBuildEquipById(curEquip->id)) {
        cell->setRecord(curEquip);
    }
    showLevel(*curEquip);
    // The new level may need another stone: a weapon going from 2 to 3 changes from 21100 to
    // 21101.
    setProperStone();
}

// Rebuilds the lists and then places stone and charms afresh. The stone comes before the charms
// because placeCharm refuses them without one when auto-buy is off.
void EquipmentStrengthen::backpackDataChange() {
    if (isResultBackChange) {
        Loop::getInstance().delay(kRetryMs, {this, &EquipmentStrengthen::backpackDataChange});
        return;
    }
    if (curEquip && model.getGoodById(curEquip->id)) {
        if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(curEquip->id)) {
            curEquip->failAddProb = detail->l1_failHistoryNum;
            curEquip->gemPlus1 = detail->n_hold1;
            curEquip->gemPlus2 = detail->o_hold2;
            curEquip->gemPlus3 = detail->p_hold3;
            curEquip->holdsCount = detail->m_holds;
            curEquip->isBind = detail->e_isBind;
            curEquip->strengthenCount = detail->l0_strengthen;
        }
    }
    resetGoodsByType(GoodTypes::LUCKYCHARM);
    spLuckyCharmId_ = 0;
    setUpPaneGoodDataOfIndex();
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
    // Reset before the charms are placed again, since placeCharm counts each of them anew.
    luckycharmCount = 0;
    if (curEquip) {
        setGoodGrey(curEquip->id, true);
        setProperStone();
    }
    // The list is emptied before the loop because placeCharm appends to it; looping over the
    // member itself would change it while it is being read.
    const std::vector<int> saved = std::exchange(luckyCharmArr_, {});
    for (const int id : saved) {
        if (model.getGoodById(id)) {
            configUpgradeUI(id);
        }
    }
}

// Reacts only to goods placed in this panel, which the cache shows. Losing the piece returns
// everything else.
void EquipmentStrengthen::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    resetGoodById(record->id);
    if (curEquip && record->id == curEquip->id) {
        takeBackEverything();
        pointIndex = 0;
        setProbability(0);
        setCost(0);
        setVipAdded(0);
        curEquip = nullptr;
        hideLevel();
    } else if (record->type == GoodTypes::LUCKYCHARM && record->subtype == GoodTypes::LUCKYCHARM_SUB_14) {
        spLuckyCharmId_ = 0;
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        // The loss of one ordinary charm sends back all charms, so the count can start again from
        // 0.
        resetGoodsByType(GoodTypes::LUCKYCHARM);
        spLuckyCharmId_ = 0;
        luckycharmCount = 0;
    } else if (record->type == GoodTypes::STONE) {
        stoneCount_ = 0;
        stoneId_ = 0;
    }
}

// Steps count from 1 but the guide records from 0. Step 1 shows a text bubble built on first use;
// other steps move the shared task arrow.
void EquipmentStrengthen::addGuider(int step) {
    const NoviceGuideVo* const guide = NoviceGuideModel::getInstance().step(kGuideId, step - 1);
    if (!guide || !NoviceGuideModel::getInstance().step(kGuideId, 1)) {
        return;
    }
    if (step == 1) {
        if (!guider_) {
            guider_ = Reflection::createInstance<Sprite>("_task_left_guide");
            if (!guider_) {
                return;
            }
            guiderTxt_ = addHtmlLabel(*guider_, guide->text, {.x = 10, .y = 10, .width = 120, .wrap = true});
            // The bubble lies over the panel, so it must let clicks through to what is beneath.
            guiderTxt_->setMouseEnabled(false);
            guider_->setMouseEnabled(false);
            guider_->setMouseChildren(false);
        }
        guider_->move(guide->x, guide->y);
        addChild(guider_);
        return;
    }
    const Ref<BitmapMovieClip> arrow = TaskArrowStatic::getInstance().taskArrow();
    arrow->move(guide->x, guide->y);
    addChild(arrow);
    arrow->gotoAndPlay(1);
}

void EquipmentStrengthen::removeGuider(int step) {
    if (step == 1) {
        if (const Ref<Sprite> bubble = std::exchange(guider_, nullptr)) {
            bubble->removeFromParent();
        }
        guiderTxt_ = nullptr;
        return;
    }
    TaskArrowStatic::getInstance().removeArrow();
}

// Listens before it asks for the load, and joins a load already running instead of starting a
// second one.
void EquipmentStrengthen::initSuccEff() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(effectUrl())) {
        return;
    }
    cache.addEventListener(SourceCache::COMPLETE, this, &EquipmentStrengthen::onEffectLoaded);
    if (!cache.isLoading(effectUrl())) {
        cache.load(effectUrl());
    }
}

void EquipmentStrengthen::onEffectLoaded(const CacheEvent& event) {
    // The cache reports other files here as well, so listening ends only when the effect's own
    // address arrives.
    if (event.url == effectUrl()) {
        SourceCache::getInstance().removeEventListeners(this);
    }
}

// Plays the effect over the piece's slot. If it isn't loaded yet, this attempt goes without it and
// loading is requested for later ones.
void EquipmentStrengthen::showSuccEff() {
    SourceCache& cache = SourceCache::getInstance();
    if (!cache.has(effectUrl())) {
        initSuccEff();
        return;
    }
    // The clip is built once and kept; after each run the callback hides it, and the next result
    // shows it again from frame 1.
    if (!mc_) {
        mc_ = place<BitmapMovieClip>(*this, points[kEquipSlot].x + 17, points[kEquipSlot].y + 17);
        mc_->setName("strengthenEffect");
        mc_->setMovieClipData(cache.getMovieClipData(effectUrl()));
        mc_->setScale(0.5);
        mc_->setDelay(kEffectDelay);
        mc_->setTouchable(false);
    }
    mc_->setVisible(true);
    mc_->gotoAndPlay(1, false, std::nullopt, std::nullopt, {this, [this] { mc_->setVisible(false); }});
}

} // namespace korivan
