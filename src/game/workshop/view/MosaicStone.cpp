/*
 * Runs the gem inlay panel: a piece of equipment goes in first, then a gem, then charms that raise
 * the chance, and the order is sent to the server. List clicks and the charm autofill both enter
 * through configMosicStoneUI, which hands the item to the placer for its type. toBackpack undoes a
 * placement, and taking out the piece or the gem also drops what depends on it. The pictures in
 * goodContainer, the counters and the model's cache of placed goods describe one state and have to
 * change together. mosaicRequest sends that cache, and mosaicStoneHandler applies the reply while
 * isResultBackChange holds back the bag and detail handlers.
 */
#include "game/workshop/view/MosaicStone.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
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

// Indexes into kPoints: 0 to 2 are the gem holes, 3 is the equipment and 4 to 6 are the charms.
constexpr int kEquipSlot = 3;
constexpr int kFirstCharmSlot = 4;
// Percentage points for the gem itself and again for each charm, so a gem with three charms gives
// 25 + 3 * 25 = 100, which is kFullRate.
constexpr int kRateStep = 25;
// Picture id passed to BuildImage for a hole the piece does not have open.
constexpr int kClosedHole = 10000;
constexpr int kFullRate = 100;
// The order is fixed by the slot constants above; moving an entry moves a picture to another
// role's place. The top row holds the gems, the centre the equipment, the bottom row the charms.
const std::vector<Point> kPoints{{66, 46},  {145, 46},  {224, 46}, {145, 122},
                                 {66, 198}, {145, 198}, {224, 198}};
const std::vector<int> kGemSubtypes{GoodTypes::STONE_SUB_13};
const std::vector<int> kCharmSubtypes{GoodTypes::LUCKYCHARM_SUB_11};

// Reply code paired with the message shown for it. mosaicStoneHandler also acts on codes 0 and 1,
// so those two carry more than text.
constexpr CodeText kReplyTexts[] = {
    {0, "镶嵌失败！"},         {1, "成功！"},           {2, "物品不存在！"},
    {3, "物品不属于您所有！"}, {4, "物品位置不正确！"}, {5, "不能镶嵌同类型的宝石！"},
    {6, "没有孔位！"},         {7, "镶嵌规则不存在！"}, {8, "玩家铜钱不足！"},
    {9, "不可镶嵌的类型！"},   {10, "未知错误！"},
};

// The 25% and the limit of 3 charms repeat kRateStep and kMostCharms in prose, so a change to
// either constant needs the same change here and in the traditional Chinese text.
constexpr std::string_view kHelpText =
    "<font color='#ffff00'>镶嵌说明：</font><br>"
    "1、只有打过孔的装备才能镶嵌宝石，一件装备只能镶嵌一种宝石。<br>"
    "2、每放入一个<font color='#00b050'>镶嵌符</font>，镶嵌失败的几率降低<font color='#00b050'>25%</font>，最多放入3个。<br>"
    "3、1-39级装备可镶嵌1-3级宝石，40-49级装备可镶嵌1-5级宝石，50-59级装备可镶嵌1-6级宝石，60-69级装备可镶嵌1-7级宝石。<br>"
    "4、<font color='#ffc000'>攻击类宝石</font>只能镶嵌在武器、护手和护腕上，<font color='#ffc000'>防御类宝石</font>只能镶嵌在衣服、鞋子、腰带和裤子上。<br>"
    "5、<font color='#ff0000'>镶嵌失败</font>后宝石降低一级并返还背包，背包已满时通过邮件返还。";

constexpr std::string_view kHelpTextTC =
    "<font color='#ffff00'>鑲嵌說明：</font><br>"
    "1、只有打過孔的裝備才能鑲嵌寶石。<br>"
    "2、一件裝備只能鑲嵌一種寶石。<br>"
    "3、每放入一個鑲嵌符，鑲嵌成功率提高25%，最多放入3個。<br>"
    "4、1-39級裝備可鑲嵌1-3級寶石，40-49級裝備可鑲嵌1-5級寶石，50-59級裝備可鑲嵌1-6級寶石，60-69級裝備可鑲嵌1-7級寶石。<br>"
    "5、攻擊類寶石只能鑲嵌在武器、護手和護腕上，防禦類寶石只能鑲嵌在衣服、鞋子、腰帶和褲子上。<br>"
    "6、鑲嵌失敗後寶石降低一級並返還背包，1級寶石鑲嵌失敗會消失。";

constexpr std::string_view kBindQuestion =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

// A template that is not in the item tables counts as level 0, which the charm rules below treat
// like a low-level gem.
int levelOf(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic ? basic->level : 0;
}

/// Whether the charm suits a gem of this level; charms of other templates suit any.
bool charmFits(int charmTypeId, int gemLevel) {
    // The bands must match charmForLevel, or autofill would pick a charm that placeCharm then
    // refuses. A level 5 gem, for example, gets 20201 from there and passes the second case here.
    switch (charmTypeId) {
    case 20202: return gemLevel >= 6;
    case 20201: return gemLevel == 4 || gemLevel == 5;
    case 20200: return gemLevel <= 3;
    default: return true;
    }
}

// Names double as lookup keys. Inlaid gems are "hold1" to "hold3", counted from 1, while placed
// items use slotName, counted from 0, so redrawing the inlaid gems leaves a newly placed gem
// alone.
std::string holeName(int hole) {
    return fmt::format("hold{}", hole);
}

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

} // namespace

int MosaicStone::charmForLevel(int gemLevel) {
    if (gemLevel < 4) {
        return 20200;
    }
    return gemLevel <= 5 ? 20201 : 20202;
}

// The argument is the number of gems already in the piece, so the second gem costs 30000. Three or
// more gives 0, as there is no further hole to pay for.
int MosaicStone::checkCost(int gems) {
    switch (gems) {
    case 0: return 10000;
    case 1: return 30000;
    case 2: return 50000;
    default: return 0;
    }
}

MosaicStone::MosaicStone() {
    setName("mosaicPanel");
    category = ConfigTypes::MOSAIC_STONE;
    type = GoodTypes::EQUIPMENT;
    luckycharmType = GoodTypes::LUCKYCHARM;
    luckycharmSubtype = GoodTypes::LUCKYCHARM_SUB_11;
    // putPicture and the hole drawing index this by slot, so it has to be filled before anything
    // is placed.
    points = kPoints;
    placeSymbol(*bgLayer, "BuildMosaic");
    addChild(goodContainer);
    btnSynthesis->setLabel("镶嵌");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &MosaicStone::mosaicRequest);
    downCustomTabBar->setDataProvider({"镶嵌材料", "购买道具"});
    showHelp(ConfigManager::getInstance().LANG == ConfigManager::TC ? kHelpTextTC : kHelpText);
}

int MosaicStone::getCurrMosaicRuneType() const {
    return curStone_ ? charmForLevel(levelOf(curStone_->typeId)) : 0;
}

// The value is stored in either mode, but shown only when auto-buy is off. With auto-buy on, the
// callers show kFullRate themselves, and the stored value is what appears again once it is
// switched off.
void MosaicStone::setSuccessValue(int value) {
    successValue_ = value;
    if (!model.autoBuyRune()) {
        setProbability(value);
    }
}

void MosaicStone::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &MosaicStone::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &MosaicStone::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &MosaicStone::goodsChangeHandler);
    controller.addEventListener(BuildModel::MOSAIC_STONE, this, &MosaicStone::mosaicStoneHandler);
}

// Clears the counters without touching pictures or list cells, and enables the button again in
// case a request had left it disabled.
void MosaicStone::onReset() {
    stoneCount_ = 0;
    mosaicStoneCount_ = 0;
    holdCount_ = 0;
    curStone_ = nullptr;
    successValue_ = 0;
    setCost(0);
    btnSynthesis->setEnabled(true);
}

void MosaicStone::upTabBarChangeHandler(const TabBarEvent& /*tab*/) {
    setUpPaneGoodDataOfIndex();
}

// Fills the lower list with owned charms first and gems after them; the "no goods" text appears
// only when both are missing.
void MosaicStone::setLuckycharmList() {
    std::vector<Ref<GoodInfo>> items = model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    const std::vector<Ref<GoodInfo>> gems = model.getGoodsInfoByPos(GoodTypes::STONE, &kGemSubtypes);
    items.insert(items.end(), gems.begin(), gems.end());
    downPane_NoGoodsTxt->setVisible(items.empty());
    setData(items, 1);
}

void MosaicStone::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    // The shop tab does not use the empty-bag text, so a text left over from the materials tab is
    // hidden here.
    downPane_NoGoodsTxt->setVisible(false);
    const MallModel& mall = MallModel::getInstance();
    std::vector<Good> goods = mall.getFastGoodOfType(GoodTypes::STONE, &kGemSubtypes);
    const std::vector<Good> charms = mall.getFastGoodOfType(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    goods.insert(goods.end(), charms.begin(), charms.end());
    setMallData(goods);
}

void MosaicStone::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configMosicStoneUI(cell->data()->id);
    }
}

// A worn piece carries its gems on its own record, while a bag piece needs separately loaded
// details. An empty result means "not known yet", which callers must keep apart from three zeros,
// meaning three holes without a gem.
std::optional<std::array<int, 3>> MosaicStone::getEquipHoldIdArr() const {
    if (!curEquip) {
        return std::nullopt;
    }
    if (curEquip->isRoleBodyEqui) {
        return std::array{curEquip->n_hold1, curEquip->o_hold2, curEquip->p_hold3};
    }
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(curEquip->id);
    if (!detail) {
        return std::nullopt;
    }
    return std::array{detail->n_hold1, detail->o_hold2, detail->p_hold3};
}

int MosaicStone::makeEquipmentHoldOfStone() {
    // Old gem pictures go first, even when the holes turn out to be unknown, so no gem of an
    // earlier state stays on show.
    for (int hole = 1; hole <= GoodInfo::maxHole; ++hole) {
        if (const auto old = goodContainer->getChildByName(holeName(hole))) {
            old->removeFromParent();
        }
    }
    const auto holes = getEquipHoldIdArr();
    if (!holes) {
        return 0;
    }
    // Holes {g, 0, 0} draw one picture at point 0 and return 1; a 0 marks a hole without a gem.
    int count = 0;
    for (int hole = 1; hole <= GoodInfo::maxHole; ++hole) {
        const int gem = (*holes)[static_cast<std::size_t>(hole - 1)];
        if (gem == 0) {
            continue;
        }
        ++count;
        auto picture = make<BuildImage>(gem);
        picture->setName(holeName(hole));
        // Inlaid gems cannot be taken out here, so their pictures do not react to clicks.
        picture->setTouchable(false);
        addSlotPicture(picture, points.at(static_cast<std::size_t>(hole - 1)));
    }
    return count;
}

// Shows 0 while the holes are unknown, because a count of 0 would otherwise be priced at 10000 as
// if the piece were empty.
void MosaicStone::showFee() {
    setCost(getEquipHoldIdArr() ? checkCost(mosaicStoneCount_) : 0);
}

void MosaicStone::removeEveryPicture() {
    goodContainer->removeChildren();
}

Ref<BuildImage> MosaicStone::putPicture(const Ref<GoodInfo>& record, int slot, const std::string& name) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(name);
    // The listener belongs to the picture, so capturing a strong reference would make the picture
    // keep itself alive. If the picture is already gone, lock gives null and toBackpack returns at
    // once.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
    return picture;
}

// Common entry for placing an item by its id. Auto-buy marks are removed first because the
// placement may need their slots; placeGem draws them again through autofillLuckcharm.
void MosaicStone::configMosicStoneUI(int itemId) {
    removeAutoRuneImage();
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->isEquipment()) {
        placeEquipment(record);
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        placeCharm(record);
    } else if (record->type == GoodTypes::STONE) {
        placeGem(record);
    }
}

void MosaicStone::placeEquipment(const Ref<GoodInfo>& record) {
    // Checked before anything is cleared, so choosing a piece without holes leaves the current one
    // in place.
    if (record->holdsCount == 0) {
        toast("没有孔可以镶嵌！");
        return;
    }
    // A new piece replaces the old one together with its gem and charms, since the gem was checked
    // against the old piece. The counters must drop with the pictures, or the checks in placeGem
    // would count items that are no longer shown.
    if (curEquip) {
        setGoodGrey(curEquip->id, false);
        removeEveryPicture();
        stoneCount_ = 0;
        mosaicStoneCount_ = 0;
        holdCount_ = 0;
        curStone_ = nullptr;
        luckycharmCount = 0;
        resetGoodsByType(-1);
    }
    curEquip = record;
    holdCount_ = record->holdsCount;
    // Covers the holes that are not open, from the last one down: with one open hole, holes 3 and
    // 2 are covered and hole 1 stays free.
    for (int hole = GoodInfo::maxHole; hole > holdCount_; --hole) {
        auto closed = make<BuildImage>(kClosedHole);
        closed->setName(fmt::format("closed{}", hole));
        closed->setTouchable(false);
        addSlotPicture(closed, points.at(static_cast<std::size_t>(hole - 1)));
    }
    // Without details, the gem count stays 0 and the details are requested; goodsChangeHandler
    // then draws the gems and the fee when they arrive.
    if (getEquipHoldIdArr()) {
        mosaicStoneCount_ = makeEquipmentHoldOfStone();
    } else {
        BagController::getInstance().getGoodsInfo(record->id, true);
    }
    showFee();
    setGoodGrey(record->id, true);
    model.addCacheGood(*record, category, 0);
    putPicture(record, kEquipSlot, slotName(kEquipSlot));
}

void MosaicStone::placeCharm(const Ref<GoodInfo>& record) {
    if (luckycharmCount >= kMostCharms) {
        return;
    }
    // The gem has to come first because its level decides which charms fit.
    if (!curStone_) {
        toast("请放入宝石。");
        return;
    }
    if (!charmFits(record->typeId, levelOf(curStone_->typeId))) {
        toast("请放入相应等级的镶嵌符");
        return;
    }
    // Looks for a free slot by picture name instead of using the count, since taking a charm back
    // can leave a gap. With slots 4 and 6 taken, the next charm goes to 5.
    int slot = kFirstCharmSlot;
    while (slot < kFirstCharmSlot + kMostCharms && goodContainer->getChildByName(slotName(slot))) {
        ++slot;
    }
    if (slot >= kFirstCharmSlot + kMostCharms) {
        return;
    }
    ++luckycharmCount;
    setSuccessValue(successValue_ + kRateStep);
    // setSuccessValue shows nothing in auto-buy mode, so the full rate is shown here.
    if (model.autoBuyRune()) {
        setProbability(kFullRate);
    }
    model.addCacheGood(*record, category, 1);
    // The list cell counts down locally to show what is still available, and turns grey at zero;
    // toBackpack reverses both.
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number < 1) {
            cell->setGrey(true);
        }
    }
    putPicture(record, slot, slotName(slot));
}

void MosaicStone::placeGem(const Ref<GoodInfo>& record) {
    if (!curEquip) {
        toast("请选择装备！");
        return;
    }
    // Open holes equal to inlaid gems means the piece is full. A piece with two open holes and one
    // gem passes, with 2 against 1.
    if (holdCount_ == mosaicStoneCount_) {
        toast("没有孔位！");
        return;
    }
    if (mosaicStoneCount_ >= GoodInfo::maxHole) {
        toast("镶嵌宝石数已达到最大数！");
        return;
    }
    // The rule gives the lowest equipment level and the equipment subtypes the gem accepts, the
    // latter as text, hence the parsing. Both checks are skipped when the piece has no template.
    if (const Ref<GoodsBasic> piece = GoodsListManage::getInstance().getBasicGood(curEquip->typeId)) {
        const MosaicRuleVO rule = model.getMosaicRule(record->typeId);
        const bool takes = std::ranges::any_of(rule.equipmentType, [&piece](const std::string& subtype) {
            return number::parseInt(subtype) == piece->subtype;
        });
        if (!takes) {
            toast("此类宝石不能镶嵌在当前装备上。");
            return;
        }
        if (rule.lowLevel > piece->level) {
            toast("装备等级低于宝石的最低镶嵌等级。");
            return;
        }
    }
    // A different gem replaces the chosen one, and the count returns to 0 so that the check below
    // lets it in. Clicking the same gem again keeps the count at 1 and is refused.
    if (!curStone_) {
        curStone_ = record;
    } else if (curStone_->id != record->id) {
        stoneCount_ = 0;
        const int old = curStone_->id;
        curStone_ = record;
        resetGoodById(old);
    }
    if (stoneCount_ == 1) {
        toast("一次只能镶嵌一个宝石！");
        return;
    }
    // Charms that are already in still count: with two of them the chance starts at 25 + 25 * 2 =
    // 75.
    setSuccessValue(kRateStep + kRateStep * luckycharmCount);
    // The first 0 is the target hole, and its index is also the slot: holes {g, 0, 0} give slot 1.
    // Unknown holes are treated as full, so no gem is placed before the details are there.
    const auto holes = getEquipHoldIdArr();
    const auto empty = holes ? std::ranges::find(*holes, 0) - holes->begin() : GoodInfo::maxHole;
    if (empty >= GoodInfo::maxHole) {
        toast("没有位置。");
        return;
    }
    const int slot = static_cast<int>(empty);
    stoneCount_ = 1;
    model.addCacheGood(*record, category, 1);
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number < 1) {
            cell->setGrey(true);
        }
    }
    putPicture(record, slot, slotName(slot));
    // Runs last because the charms are chosen by curStone_ and placeCharm refuses them without it.
    autofillLuckcharm();
}

void MosaicStone::autofillLuckcharm() {
    if (luckycharmCount >= kMostCharms) {
        return;
    }
    if (!curStone_) {
        toast("请放入宝石。");
        return;
    }
    // Each round places at most one owned charm of the gem's level through configMosicStoneUI.
    // Rounds with no charm left do nothing, and placeCharm stops at kMostCharms, so slots that are
    // already filled do no harm.
    for (int round = 0; round < kMostCharms; ++round) {
        fillLuckcharm(getCurrMosaicRuneType());
    }
    autoFillBuyIcon();
}

void MosaicStone::fillLuckcharm(int charmTypeId) {
    if (const Ref<GoodInfo> charm =
            model.getGoodByTypeID(GoodTypes::LUCKYCHARM, &kCharmSubtypes, charmTypeId, category)) {
        configMosicStoneUI(charm->id);
    }
}

void MosaicStone::autoFillBuyIcon() {
    removeAutoRuneImage();
    // Marks are numbered from 1 and go only to charm slots without a picture. With one charm in
    // slot 4, marks 2 and 3 land on slots 5 and 6.
    for (int mark = 1; mark <= kMostCharms; ++mark) {
        const int slot = kFirstCharmSlot + mark - 1;
        if (!goodContainer->getChildByName(slotName(slot))) {
            const Point at = points.at(static_cast<std::size_t>(slot));
            configAutoStoneUI(at.x, at.y, mark);
        }
    }
    if (curEquip) {
        mosaicStoneCount_ = makeEquipmentHoldOfStone();
        showFee();
    }
    setProbability(model.autoBuyRune() ? kFullRate : successValue_);
}

// Brings the shown chance in line with the auto-buy setting: the full rate if a piece is placed,
// or the stored value when it is off. Refilling the charms afterwards asks for a gem if none is
// in.
void MosaicStone::setAutoRuneIcon() {
    if (model.autoBuyRune()) {
        setProbability(curEquip ? kFullRate : 0);
    } else {
        setProbability(successValue_);
        removeAutoRuneImage();
    }
    autofillLuckcharm();
}

// Empties the whole panel, because a gem and its charms have no meaning without the piece. The
// piece's list cell loses its grey before curEquip is cleared, as its id is needed for that.
void MosaicStone::takeBackEquipment() {
    if (curEquip) {
        setGoodGrey(curEquip->id, false);
    }
    removeEveryPicture();
    curEquip = nullptr;
    setCost(0);
    setSuccessValue(0);
    resetGoodsByType(-1);
    stoneCount_ = 0;
    curStone_ = nullptr;
    luckycharmCount = 0;
    mosaicStoneCount_ = 0;
    holdCount_ = 0;
}

void MosaicStone::toBackpack(const Ref<BuildImage>& picture) {
    // The button is disabled while a request is under way, and that also locks the placed items,
    // so the panel still matches the order when the reply comes.
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    model.reduceCacheGoodsbyID(record->id, category);
    const Ref<BuildGood> cell = getBuildEquipById(record->id);
    if (record->isEquipment()) {
        takeBackEquipment();
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        // One charm less lowers the chance by one step, for example from 75 to 50; the count is
        // kept from going below 0.
        setSuccessValue(successValue_ - kRateStep);
        luckycharmCount = std::max(luckycharmCount - 1, 0);
        if (cell && cell->data()) {
            cell->data()->number += 1;
            cell->updateNumber();
            cell->setGrey(false);
        }
    } else {
        // The charms were picked for this gem's level, so they go back with it and the chance
        // falls to 0.
        curStone_ = nullptr;
        setSuccessValue(0);
        luckycharmCount = 0;
        resetGoodsByType(GoodTypes::LUCKYCHARM);
        stoneCount_ = std::max(stoneCount_ - 1, 0);
        if (cell && cell->data()) {
            cell->data()->number += 1;
            cell->updateNumber();
            if (cell->data()->number > 0) {
                cell->setGrey(false);
            }
        }
    }
    removeAutoRuneImage();
}

void MosaicStone::mosaicRequest() {
    if (!curEquip) {
        toast("请选择装备！");
        return;
    }
    if (mosaicStoneCount_ == holdCount_) {
        toast("没有孔位可嵌入！");
        return;
    }
    // Auto-buy buys charms, never the gem: a request without one names nothing to inlay, and the server could
    // only answer that the item does not exist.
    if (stoneCount_ == 0) {
        toast("至少需要一个石头！");
        return;
    }
    // The order is built before the question is asked and captured by value, so confirming sends
    // the goods as they were when the button was pressed.
    const MosaicOrder order{.goods = model.getCacheData(category), .typdId = getCurrMosaicRuneType()};
    // A piece with isBind 2 is already bound, so nothing changes for it; otherwise a bound gem or
    // charm would bind it, and the player has to agree first.
    if (curEquip->isBind != 2 && (goodIsBinding(GoodTypes::STONE) || goodIsBinding(GoodTypes::LUCKYCHARM))) {
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, {this, [this, order] { send(order); }}, {}, "是",
                    "否");
        return;
    }
    send(order);
}

void MosaicStone::send(const MosaicOrder& order) {
    // The server buys a charm for each free charm slot, which shows the auto-buy mark.
    const int toBuy = order.typdId != 0 ? kMostCharms - luckycharmCount : 0;
    buyThen(order.typdId, toBuy, {this, [this, order] {
                                      // The gem count is kept from before the request, because
                                      // mosaicStoneHandler resets mosaicStoneCount_ before it
                                      // decides whether the piece can go back in.
                                      gemsBefore_ = mosaicStoneCount_;
                                      controller.dispatchEvent(BuildModel::CCMD_15021, order);
                                      btnSynthesis->setEnabled(false);
                                  }});
}

void MosaicStone::mosaicStoneHandler(const SCMD15065& reply) {
    toastResult(kReplyTexts, reply.a_state);
    // The button and the money are updated for every reply code, errors included, so a refused
    // request does not leave the panel locked.
    btnSynthesis->setEnabled(true);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    role.setCopper(reply.e0_newMoney);
    role.setLockCopper(reply.e1_newLockMoney);
    // Only success (1) and failed inlay (0) use up materials here; for other codes the placed
    // items stay as they are.
    if (reply.a_state != 1 && reply.a_state != 0) {
        return;
    }
    // The updates below can raise bag and detail events. With this flag set, the handlers return
    // early instead of rebuilding a half-cleared panel, so it must be reset on the way out.
    isResultBackChange = true;
    if (reply.a_state == 1) {
        BagController::getInstance().getGoodsInfo(reply.b_id, true);
        removeEveryPicture();
        updateGoodsByType(-1);
        holdCount_ = 0;
        setGoodGrey(reply.b_id, false);
        // Holds on to the piece while curEquip is cleared; with curEquip empty, placeEquipment
        // treats it as a first placement and skips its replacement branch.
        const Ref<GoodInfo> piece = curEquip;
        curEquip = nullptr;
        mosaicStoneCount_ = 0;
        // The piece goes back in for another gem if it now holds at most two: one gem before makes
        // 2 and returns, two before make 3 and it stays out.
        if (piece && gemsBefore_ + 1 <= 2) {
            curStone_ = nullptr;
            configMosicStoneUI(piece->id);
        }
    } else {
        // A failed inlay leaves the piece in place and refreshes the gems only; the charms are
        // refreshed below in both cases.
        updateGoodsByType(GoodTypes::STONE);
    }
    dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    updateGoodsByType(GoodTypes::LUCKYCHARM);
    setCost(0);
    setSuccessValue(0);
    stoneCount_ = 0;
    curStone_ = nullptr;
    luckycharmCount = 0;
    isResultBackChange = false;
}

void MosaicStone::goodsChangeHandler(const GoodsDetailChange& change) {
    if (isResultBackChange) {
        return;
    }
    // Copies the fresh details into the placed record, then counts and draws the gems again. This
    // also completes a bag piece that was placed before its details had loaded, replacing its fee
    // of 0.
    if (curEquip && change.id == curEquip->id) {
        if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id)) {
            curEquip->failAddProb = detail->l1_failHistoryNum;
            curEquip->gemPlus1 = detail->n_hold1;
            curEquip->gemPlus2 = detail->o_hold2;
            curEquip->gemPlus3 = detail->p_hold3;
            // A worn piece's holes are read from the record itself: the fresh details bring the gem just
            // inlaid into them.
            if (curEquip->isRoleBodyEqui) {
                curEquip->n_hold1 = detail->n_hold1;
                curEquip->o_hold2 = detail->o_hold2;
                curEquip->p_hold3 = detail->p_hold3;
            }
            curEquip->holdsCount = detail->m_holds;
            curEquip->stoneNum = detail->getMosaicNum();
            curEquip->isBind = detail->e_isBind;
            curEquip->number = detail->d_number;
            curEquip->strengthenCount = detail->l0_strengthen;
        }
        mosaicStoneCount_ = makeEquipmentHoldOfStone();
        showFee();
    }
    BaseBuild::goodsChangeHandler(change);
}

void MosaicStone::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    // The lower list is rebuilt only on the materials tab, since the other tab shows shop goods
    // that do not depend on the bag.
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

void MosaicStone::removeGoodHandler(const Ref<GoodInfo>& record) {
    // Only goods placed in this panel matter; losing another bag item changes nothing here.
    if (isResultBackChange || !record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        takeBackEquipment();
        return;
    }
    if (record->type == GoodTypes::STONE) {
        stoneCount_ = 0;
        curStone_ = nullptr;
        removeGoodByType(GoodTypes::STONE);
        return;
    }
    if (record->type == GoodTypes::LUCKYCHARM) {
        luckycharmCount = 0;
        // Without charms the chance falls back to the gem's own 25, or to 0 if no gem is in.
        setSuccessValue(curStone_ ? kRateStep : 0);
        removeGoodByType(GoodTypes::LUCKYCHARM);
    }
}

} // namespace korivan
