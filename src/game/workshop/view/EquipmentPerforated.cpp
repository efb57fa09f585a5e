/*
 * Places one piece of equipment and one stone, sends the request to open a hole, and keeps the
 * piece in place between attempts until it has its third hole. Placing a piece makes autoAddStone
 * look for a matching stone, which goes back through configEquipmentPerforatedUI like a clicked
 * one. The request is assembled from the model's cache, and with auto-buy on a missing stone is
 * bought first. After a reply or a bag change, refreshFromDetail copies the stored item details
 * into curEquip, and settlePlacedPiece either retires a full piece or readies the next stone.
 */
#include "game/workshop/view/EquipmentPerforated.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "display/Shape.hpp"
#include "game/bag/BagController.hpp"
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
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kEquipSlot = 0;
constexpr int kStoneSlot = 1;
/// A piece with this many holes gets its last one now.
constexpr int kLastHoleBefore = 2;
const std::vector<Point> kPoints{{78, 118}, {214, 118}};
const std::vector<int> kStoneSubtypes{GoodTypes::STONE_SUB_14};

constexpr CodeText kReplyTexts[] = {
    {1, "开孔成功"},       {0, "失败"},           {2, "物品不存在"},   {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"}, {6, "孔数已达上限"}, {7, "玩家铜钱不足"},
};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>打孔说明：</font><br>"
    "1、装备打孔后，可以在装备上镶嵌宝石。<br>"
    "2、除<font color='#00b050'>白色装备</font>外，各色的防具和武器都可以打<font color='#e46c0a'>三个孔</font>。<br>"
    "3、饰品、戒指和坐骑不能打孔。";

constexpr std::string_view kBindQuestion =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

/// The three holes that the work area draws under the slots, lit for each hole that the placed piece has.
constexpr Point kHoles[GoodInfo::maxHole] = {{123, 228}, {163, 228}, {203, 228}};
constexpr double kHoleRadius = 9;
constexpr std::uint32_t kLitHole = 0x3FD8F0;
constexpr std::uint32_t kLitRim = 0xFFE08A;
constexpr std::uint32_t kGleam = 0xFFFFFF;
constexpr double kGleamAlpha = 0.7;

// Draws around the shape's own origin, so that move() puts the centre on the given point. The
// gleam has a radius of 9 / 3 = 3 and sits 3 up and 3 to the left: for the hole at (123, 228) its
// centre is (120, 225).
Ref<Shape> makeLitHole(Point at) {
    const auto hole = make<Shape>();
    hole->graphics()
        .lineStyle(2, kLitRim)
        .beginFill(kLitHole)
        .drawCircle(0, 0, kHoleRadius)
        .endFill()
        .lineStyle()
        .beginFill(kGleam, kGleamAlpha)
        .drawCircle(-kHoleRadius / 3, -kHoleRadius / 3, kHoleRadius / 3)
        .endFill();
    hole->move(at);
    return hole;
}

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

bool isPerforateStone(const GoodInfo& record) {
    return record.type == GoodTypes::STONE && record.subtype == GoodTypes::STONE_SUB_14;
}

/// Without auto-buy a stone must suit the piece's colour.
bool stoneFits(int stoneTypeId, int colour) {
    // White, green and blue refuse just the two stones reserved for gold and purple, so they are
    // looser than stoneForColour, which names 21400 for them. A colour outside the list accepts
    // any stone.
    switch (colour) {
    case GoodTypes::COLOR_WHITE:
    case GoodTypes::COLOR_GREEN:
    case GoodTypes::COLOR_BLUE: return stoneTypeId != 21401 && stoneTypeId != 21402;
    case GoodTypes::COLOR_GOLD: return stoneTypeId == 21401;
    case GoodTypes::COLOR_PURPLE: return stoneTypeId == 21402;
    default: return true;
    }
}

} // namespace

// Names the stone to look for or to buy; 0 means that no stone is known for the colour, and
// autoAddStone then skips its search.
int EquipmentPerforated::stoneForColour(int colour) {
    switch (colour) {
    case GoodTypes::COLOR_WHITE:
    case GoodTypes::COLOR_GREEN:
    case GoodTypes::COLOR_BLUE: return 21400;
    case GoodTypes::COLOR_GOLD: return 21401;
    case GoodTypes::COLOR_PURPLE: return 21402;
    default: return 0;
    }
}

EquipmentPerforated::EquipmentPerforated() {
    setName("perforatePanel");
    category = ConfigTypes::EQUIPMENT_PERFORATED;
    type = GoodTypes::EQUIPMENT;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildPerforated");
    // The circles go on after the background symbol, so they lie over the drawn holes, and before
    // showHolesLeft(0) below, which hides them. Called earlier, that method would find an empty
    // list and leave them lit.
    for (int hole = 0; hole < GoodInfo::maxHole; ++hole) {
        const Ref<Shape> lit = makeLitHole(kHoles[hole]);
        lit->setName(fmt::format("litHole{}", hole + 1));
        bgLayer->addChild(lit);
        litHoles_.push_back(lit);
    }
    addChild(goodContainer);
    btnSynthesis->setLabel("开孔");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipmentPerforated::perforatedRequest);
    downCustomTabBar->setDataProvider({"打孔石", "购买道具"});
    showHolesLeft(0);
    showHelp(kHelpText);
}

int EquipmentPerforated::getCurStoneType() const {
    return curEquip ? stoneForColour(curEquip->color) : 0;
}

void EquipmentPerforated::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipmentPerforated::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipmentPerforated::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipmentPerforated::goodsChangeHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_PERFORATED, this,
                                &EquipmentPerforated::perforatedHandler);
}

void EquipmentPerforated::onReset() {
    setLuckycharmList();
    stoneCount_ = 0;
    equipColor_ = 0;
    showHolesLeft(0);
    btnSynthesis->setEnabled(true);
}

// Takes the holes still to come, not those already there. With 2 left, opened is 3 - 2 = 1 and
// just the first circle shows; with 3 left, none does.
void EquipmentPerforated::showHolesLeft(int holes) {
    // The rate field counts the holes a piece can still get, without a percent sign.
    probabilityTextField->setHtmlText(fmt::format("<font color='#ffff00'>{}</font>", number::toText(holes)));
    // A placed piece can always get one more, so none left means that no piece is placed.
    const int opened = holes > 0 ? GoodInfo::maxHole - holes : 0;
    for (int hole = 0; hole < std::ssize(litHoles_); ++hole) {
        litHoles_[hole]->setVisible(hole < opened);
    }
}

void EquipmentPerforated::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> stones = model.getGoodsInfoByPos(GoodTypes::STONE, &kStoneSubtypes);
    downPane_NoGoodsTxt->setVisible(stones.empty());
    setData(stones, 1);
}

void EquipmentPerforated::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    // The second tab lists mall goods, so the note about having no stones in the bag does not
    // apply to it.
    downPane_NoGoodsTxt->setVisible(false);
    setMallData(MallModel::getInstance().getFastGoodOfType(GoodTypes::STONE, &kStoneSubtypes));
}

void EquipmentPerforated::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configEquipmentPerforatedUI(cell->data()->id);
    }
}

void EquipmentPerforated::showNeedMoney(const GoodInfo& piece) {
    showHolesLeft(GoodInfo::maxHole - piece.holdsCount);
    setCost(model.getPerforatedRule(piece).money);
}

void EquipmentPerforated::configEquipmentPerforatedUI(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    if (record->isEquipment()) {
        // A full piece is turned away before anything is touched, so a piece placed earlier stays
        // where it is.
        if (record->holdsCount >= GoodInfo::maxHole) {
            toast("开孔数达到上限");
            return;
        }
        if (curEquip) {
            // Runs while curEquip still names the old piece, whose grey it lifts; the new piece is
            // greyed after that.
            takeBackEverything();
        }
        showNeedMoney(*record);
        equipColor_ = record->color;
        curEquip = record;
        setGoodGrey(record->id, true);
        model.addCacheGood(*record, category, 0);
        putPicture(record, kEquipSlot);
        // Comes last because it calls this method again with a stone's id, and that pass needs
        // curEquip and equipColor_ to be set. The stone branch does not call autoAddStone, so the
        // recursion ends there.
        autoAddStone();
        return;
    }
    if (record->type != GoodTypes::STONE) {
        return;
    }
    if (!curEquip) {
        toast("请先放入待打孔的装备。");
        return;
    }
    if (!isPerforateStone(*record)) {
        return;
    }
    // With auto-buy on, the colour check is skipped and any stone of the perforating subtype can
    // be placed.
    if (!model.autoBuyRune() && !stoneFits(record->typeId, equipColor_)) {
        toast("打孔石等级不匹配装备等级");
        return;
    }
    // There is room for one stone, so the earlier one goes back to its list first. That is why
    // stoneCount_ is set to 1 below and not increased.
    for (const CacheGoods& placed : model.getCacheGoodsByType(GoodTypes::STONE, category)) {
        resetGoodById(placed.id);
    }
    removeAutoRuneImage();
    stoneCount_ = 1;
    model.addCacheGood(*record, category, 1);
    if (const Ref<BuildGood> cell = getBuildEquipById(itemId); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
    putPicture(record, kStoneSlot);
}

void EquipmentPerforated::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    // Pictures are found by slot name, so an old one left under the same name would stay on screen
    // beneath the new one and blur which of them the slot holds.
    if (const auto old = goodContainer->getChildByName(slotName(slot))) {
        old->removeFromParent();
    }
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // A weak reference, because the picture holds this listener and a strong one would tie it to
    // itself.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Prefers a stone the player owns: for a gold piece it looks for type 21401 and places it as if
// clicked. If there is none, the stone slot gets the auto-stone display instead, after any earlier
// one is removed so that they do not pile up.
void EquipmentPerforated::autoAddStone() {
    if (!curEquip) {
        return;
    }
    const int wanted = stoneForColour(curEquip->color);
    if (wanted != 0) {
        if (const Ref<GoodInfo> stone =
                model.getGoodByTypeID(GoodTypes::STONE, &kStoneSubtypes, wanted, category)) {
            configEquipmentPerforatedUI(stone->id);
            return;
        }
    }
    removeAutoRuneImage();
    const Point at = points.at(kStoneSlot);
    configAutoStoneUI(at.x, at.y);
}

// Does not clear curEquip; the caller does that or sets the next piece.
void EquipmentPerforated::takeBackEverything() {
    if (curEquip) {
        setGoodGrey(curEquip->id, false);
    }
    resetGoodsByType(-1);
    stoneCount_ = 0;
}

// Returns false, with curEquip untouched, when no piece is placed or no details are stored for it;
// callers then leave the layout alone. The item count is copied only on request, as
// goodsChangeHandler does.
bool EquipmentPerforated::refreshFromDetail(bool withCount) {
    if (!curEquip) {
        return false;
    }
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(curEquip->id);
    if (!detail) {
        return false;
    }
    curEquip->failAddProb = detail->l1_failHistoryNum;
    curEquip->gemPlus1 = detail->n_hold1;
    curEquip->gemPlus2 = detail->o_hold2;
    curEquip->gemPlus3 = detail->p_hold3;
    curEquip->holdsCount = detail->m_holds;
    curEquip->isBind = detail->e_isBind;
    if (withCount) {
        curEquip->number = detail->d_number;
    }
    curEquip->strengthenCount = detail->l0_strengthen;
    return true;
}

// Needs a placed piece, since it reads curEquip without a check; both callers make sure of that. A
// count of 3 exceeds kLastHoleBefore and sends the piece back, while 1 or 2 leads to another
// stone.
void EquipmentPerforated::settlePlacedPiece() {
    if (curEquip->holdsCount > kLastHoleBefore) {
        takeBackEverything();
        curEquip = nullptr;
        setCost(0);
        showHolesLeft(0);
        removeAutoRuneImage();
        return;
    }
    autoAddStone();
}

void EquipmentPerforated::toBackpack(const Ref<BuildImage>& picture) {
    // Also ignores clicks while the button is off, which lasts from sending until the reply.
    if (!picture || !picture->data() || !btnSynthesis->enabled()) {
        return;
    }
    const Ref<GoodInfo> record = picture->data();
    picture->removeFromParent();
    resetGoodById(record->id);
    if (record->isEquipment()) {
        curEquip = nullptr;
        setCost(0);
        showHolesLeft(0);
        resetGoodsByType(-1);
        removeAutoRuneImage();
    } else {
        resetGoodsByType(GoodTypes::STONE);
        showHolesLeft(0);
    }
    stoneCount_ = 0;
}

void EquipmentPerforated::perforatedRequest() {
    if (!curEquip) {
        toast("请选择装备！");
        return;
    }
    if (stoneCount_ == 0 && !model.autoBuyRune()) {
        toast("请选择石头！");
        return;
    }
    PerforateOrder order;
    // A default that the loop below may overwrite. A gold piece with no stone placed is sent with
    // type 21401 and no stone id, while a placed stone replaces both values with its own.
    if (model.autoBuyRune()) {
        order.StoneTypeId = getCurStoneType();
    }
    for (const CacheGoods& entry : model.getCacheData(category)) {
        if (entry.type == GoodTypes::EQUIPMENT) {
            order.id = entry.id;
        } else if (entry.type == GoodTypes::STONE) {
            order.perforatedStoneId = entry.id;
            if (const Ref<GoodInfo> stone = model.getGoodById(entry.id)) {
                order.StoneTypeId = stone->typeId;
            }
        }
    }
    if (curEquip->isBind != 2 && goodIsBinding(GoodTypes::STONE)) {
        // The order is captured by value because the answer comes after this method has returned.
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, {this, [this, order] { send(order); }}, {}, "是",
                    "否");
        return;
    }
    send(order);
}

void EquipmentPerforated::send(const PerforateOrder& order) {
    // Without a stone placed, the server buys the one that the request names.
    buyThen(order.StoneTypeId, order.perforatedStoneId == 0 ? 1 : 0,
            {this, [this, order] {
                 // Noted at the moment of sending: a detail change can raise holdsCount before the
                 // reply arrives, and perforatedHandler could then no longer tell which hole this
                 // attempt was for.
                 holesBefore_ = curEquip ? curEquip->holdsCount : 0;
                 controller.dispatchEvent(BuildModel::CCMD_15019, order);
                 btnSynthesis->setEnabled(false);
             }});
}

void EquipmentPerforated::perforatedHandler(const SCMD15063& reply) {
    toastResult(kReplyTexts, reply.a_state);
    PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
    // Set for every reply code, so a refusal also brings the copper shown up to date.
    role.setCopper(reply.e0_newMoney);
    role.setLockCopper(reply.e1_lockCopper);
    // A failed attempt uses up the stone as well, so 0 and 1 share this path. The other codes
    // leave the piece and the stone in place for another try.
    if (reply.a_state == 1 || reply.a_state == 0) {
        isResultBackChange = true;
        updateGoodsByType(GoodTypes::STONE);
        // A success that started from 2 holes has opened the third, so the piece is finished and
        // leaves the list. From 0 or 1 holes it stays placed for the next attempt.
        if (reply.a_state == 1 && curEquip && holesBefore_ == kLastHoleBefore) {
            const int done = curEquip->id;
            removeListGoodbyId(done);
            resetGoodById(done);
            curEquip = nullptr;
            setCost(0);
            removeAutoRuneImage();
        }
        stoneCount_ = 0;
        // Lowered before the details are fetched, because goodsChangeHandler ignores a change to
        // the placed piece while the flag is up.
        isResultBackChange = false;
        BagController::getInstance().getGoodsInfo(reply.b_id, true);
        setAutoRuneIcon();
    }
    btnSynthesis->setEnabled(true);
}

void EquipmentPerforated::setAutoRuneIcon() {
    if (curEquip) {
        if (refreshFromDetail(false)) {
            settlePlacedPiece();
        }
    } else {
        removeAutoRuneImage();
    }
    // Settling the piece may just have placed an owned stone, and then the auto-stone display must
    // not remain in the same slot.
    if (stoneCount_ > 0) {
        removeAutoRuneImage();
    }
}

void EquipmentPerforated::goodsChangeHandler(const GoodsDetailChange& change) {
    BaseBuild::goodsChangeHandler(change);
    if (isResultBackChange || !curEquip || change.id != curEquip->id) {
        return;
    }
    // The new hole count has to be copied in first, since the test below and the cost both read it
    // from curEquip.
    refreshFromDetail(true);
    if (curEquip->holdsCount > kLastHoleBefore) {
        const int done = curEquip->id;
        // The grey is lifted and the stone returned while the piece is still listed; its id was
        // saved because curEquip is cleared before the end.
        takeBackEverything();
        removeListGoodbyId(done);
        curEquip = nullptr;
        setCost(0);
        showHolesLeft(0);
        removeAutoRuneImage();
    } else {
        // Both the price and the lit holes depend on the hole count, so they are worked out again
        // before the next stone is laid out.
        showNeedMoney(*curEquip);
        autoAddStone();
    }
    BaseBuild::goodsChangeHandler(change);
}

void EquipmentPerforated::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    // On the purchase tab the lower pane shows mall goods, which the player's own stones must not
    // replace.
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
    // The placed piece survives a bag change here: it is refreshed and settled again, and goes
    // back only once it has no hole left to open.
    if (curEquip && refreshFromDetail(false)) {
        settlePlacedPiece();
    }
}

void EquipmentPerforated::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (takeOutRemovedPiece(record)) {
        stoneCount_ = 0;
    }
}

} // namespace korivan
