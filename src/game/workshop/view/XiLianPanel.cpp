/*
 * Runs a re-roll as a cycle of events. Clicks on the lists put a fashion piece and a stone into
 * the model's cache and into two picture slots, `onExecut` sends the request, and `onUpdate` takes
 * the answer and notes in `isUsed_` whether a result waits for a choice. While one waits, the same
 * two buttons send the choice and clicks on the lists are refused. `curEquip`, `stone_` and
 * `isUsed_` carry the state between these steps, so a path that empties a slot must clear its
 * reference as well.
 */
#include "game/workshop/view/XiLianPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/MallModel.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Slot numbers are indexes into `kPoints` and also end the picture's name: slot 1 sits at (142,
// 34) and is called buildgoodImage1.
constexpr int kEquipSlot = 0;
constexpr int kStoneSlot = 1;
constexpr int kStoneSubtype = 18;
constexpr int kPercent = 1;
constexpr double kButtonY = 330;
const std::vector<Point> kPoints{{40, 34}, {142, 34}};
constexpr Point kPreview{244, 34};
const std::vector<int> kStoneSubtypes{kStoneSubtype};

constexpr std::string_view kHelp =
    "<font color='#FFFF00'>洗炼说明：</font><br>"
    "1.洗炼时装可以将时装的洗炼属性变为其他属性，无论是否替换新属性，都会扣除洗炼石。<br>"
    "2.使用初级点金石洗炼，可以洗出两条新的洗炼属性及其数值，由玩家选择是否替换。<br>"
    "3.使用金色洗炼石洗炼，可以洗出三条新的洗炼属性及其数值，由玩家选择是否替换。<br>"
    "4.使用金色洗炼石洗炼并替换为三条属性后，不能再用初级点金石洗回两条属性。";

std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

bool isRerollStone(const GoodInfo& record) {
    return record.type == GoodTypes::STONE && record.subtype == kStoneSubtype;
}

// The break goes between lines only, so two lines give one `<br>` and a single line gives none.
std::string green(const std::vector<std::string>& lines) {
    std::string html = "<font color='#00CC33'>";
    for (std::size_t index = 0; index < lines.size(); ++index) {
        html += (index > 0 ? "<br>" : "") + lines[index];
    }
    return html + "</font>";
}

// Every type but the basic stone costs 3000 here; `showStoneCost` keeps types that are neither
// stone from getting this far.
int stoneCost(int stoneType) {
    return stoneType == XiLianPanel::kBasicStone ? 1500 : 3000;
}

} // namespace

// Missing details count as 0, the same as an item without re-roll properties, and
// `clickGoodHandler` refuses a piece on 0.
int XiLianPanel::rerollCount(int itemId) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(itemId);
    if (!detail) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(detail->zl_propety, [](const SCMDPropety& property) {
        return property.a_propType == PropertyKind::kReroll;
    }));
}

XiLianPanel::XiLianPanel() {
    setName("xilianPanel");
    category = ConfigTypes::EQUIPMENT_XILIAN;
    type = GoodTypes::EQUIPMENT;
    luckycharmType = GoodTypes::STONE;
    luckycharmSubtype = kStoneSubtype;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildXiLianBG");
    addChild(goodContainer);
    equipPreviewMaxCon = place<Sprite>(*this, kPreview.x, kPreview.y);
    placeSymbol(*equipPreviewMaxCon, "MaxPreviewBG", -4.5, -4.5);
    curProperties_ =
        place<CustomUIScrollBar>(*this, 14, 128, 144, 112, CustomUIScrollBar::BarSide::RIGHT, true, 14);
    curProperties_->setName("curProperties");
    curProperties_->setTxtSelectable(false);
    changedProperties_ =
        place<CustomUIScrollBar>(*this, 170, 128, 144, 112, CustomUIScrollBar::BarSide::RIGHT, true, 14);
    changedProperties_->setName("changedProperties");
    changedProperties_->setTxtSelectable(false);

    btnSynthesis->setLabel("洗炼");
    btnSynthesis->move(10, kButtonY);
    btnSynthesis->setWidth(100);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &XiLianPanel::onExecut);
    // Listeners already held under this panel are dropped first, so that a press does not run them
    // beside the choice sent below.
    btnCancel->removeEventListeners(this);
    btnCancel->setLabel("替换新属性");
    btnCancel->move(114, kButtonY);
    btnCancel->setWidth(100);
    btnCancel->addEventListener(MouseEvent::CLICK, this, [this] { keepOrTake(1); });
    btnCancel->setVisible(false);
    helpBtn->move(236, kButtonY);
    probabilityTextField->setVisible(false);
    costTextField->setWidth(150);
    costTextField->move(60, 262);
    copperContainer->move(214, 264);
    downCustomTabBar->setDataProvider({"洗炼材料", "购买道具"});
    showHelp(kHelp);

    // These three go under `ears_`, so an answer or a bag change still updates the panel while it
    // is swapped out of the window.
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, ears_.get(), [this] { backpackDataChange(); });
    model.addEventListener(BuildModel::REMOVE_GOOD, ears_.get(),
                           [this](const Ref<GoodInfo>& record) { removeGoodHandler(record); });
    dispatcher.addEventListener(EventName::XILIAN_REVIEW_R, ears_.get(),
                                [this](const SCMD15130& answer) { onUpdate(answer); });
}

// The callbacks under `ears_` capture a bare `this`, so they must be gone from the model and the
// dispatcher before the panel is.
void XiLianPanel::destroy() {
    model.removeEventListeners(ears_.get());
    dispatcher.removeEventListeners(ears_.get());
    BaseBuild::destroy();
}

void XiLianPanel::addEventHandler() {
    BaseBuild::addEventHandler();
    dispatcher.addEventListener(EventName::PREVIEW_MAX_EQUIP_BACK, this, &XiLianPanel::showEquipMaxHandler);
}

void XiLianPanel::onReset() {
    clearPreviewMax();
    setLuckycharmList();
    curEquip = nullptr;
    stone_ = nullptr;
    curProperties_->setHtmlText(" ");
    changedProperties_->setHtmlText(" ");
    // Also clears `isUsed_`, so the lists accept clicks again after a reset.
    changeToNew();
}

void XiLianPanel::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> stones = model.getGoodsInfoByPos(GoodTypes::STONE, &kStoneSubtypes);
    downPane_NoGoodsTxt->setVisible(stones.empty());
    setData(stones, 1);
}

void XiLianPanel::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    // The notice belongs to the bag list, which may have left it showing before the switch to the
    // shop tab.
    downPane_NoGoodsTxt->setVisible(false);
    setMallData(MallModel::getInstance().getFastGoodOfType(GoodTypes::STONE, &kStoneSubtypes));
}

// Shows only the re-roll properties among the item's details. A value of 5 reads "name百分比: 5%"
// when its value type is `kPercent` and "name: 5" otherwise. Without a piece, its details or a
// matching property, the field is blanked.
void XiLianPanel::listCurrent() {
    std::vector<std::string> lines;
    if (curEquip) {
        if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(curEquip->id)) {
            for (const SCMDPropety& property : detail->zl_propety) {
                if (property.a_propType != PropertyKind::kReroll) {
                    continue;
                }
                const std::string name = GoodsListManage::propertyName(property.b_propID);
                lines.push_back(property.h_valueType == kPercent
                                    ? fmt::format("{}百分比: {}%", name, property.d_propValue)
                                    : fmt::format("{}: {}", name, property.d_propValue));
            }
        }
    }
    curProperties_->setHtmlText(lines.empty() ? " " : green(lines));
}

// The 0 that `getCurrentStoneType` gives when no stone fits leaves the displayed cost as it was.
void XiLianPanel::showStoneCost(int stoneType) {
    if (stoneType == kBasicStone || stoneType == kGoldenStone) {
        setCost(stoneCost(stoneType));
    }
}

// Being placed is not enough: the list must still have a cell for the piece, or no stone is
// offered for it.
bool XiLianPanel::pieceIsListed() const {
    return curEquip && getBuildEquipById(curEquip->id) &&
           getBuildEquipById(curEquip->id)->data()->type == GoodTypes::EQUIPMENT;
}

int XiLianPanel::getCurrentStoneType() const {
    if (!curEquip || isUsed_ || !pieceIsListed()) {
        return 0;
    }
    // A piece with two properties takes either stone, and golden is preferred when the bag has
    // one. A piece with three gets golden even if none is owned, since the basic stone is refused
    // for it.
    switch (rerollCount(curEquip->id)) {
    case 2: {
        const Ref<GoodInfo> golden = model.getGoodByTypeID(GoodTypes::STONE, &kStoneSubtypes, kGoldenStone);
        return golden && golden->number > 0 ? kGoldenStone : kBasicStone;
    }
    case 3: return kGoldenStone;
    default: return 0;
    }
}

void XiLianPanel::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (!cell || !cell->data()) {
        return;
    }
    if (isUsed_) {
        toast("请选择维持原有属性或替换装备属性");
        return;
    }
    // The model's record is what gets placed, not the cell's; an id that the model does not know
    // ends the click here.
    const Ref<GoodInfo> record = model.getGoodById(cell->data()->id);
    if (!record) {
        return;
    }
    if (record->type == GoodTypes::EQUIPMENT) {
        clearPreviewMax();
        if (curEquip) {
            resetGoodsByType(GoodTypes::EQUIPMENT);
            // The piece taken back is no longer placed, whether or not the tapped one can be.
            curEquip = nullptr;
            curProperties_->setHtmlText(" ");
        }
        // Without details the properties cannot be counted, so the piece is not placed and the
        // slot stays empty.
        if (!GoodsListManage::getInstance().getDynamic(record->id)) {
            return;
        }
        const int count = rerollCount(record->id);
        if (count == 0) {
            return;
        }
        // A stone placed for an earlier piece may not suit this one: the basic stone goes back
        // when the new piece has three properties, while a golden one stays.
        if (count == 3 && stone_ && stone_->typeId == kBasicStone) {
            takeBackStone();
        }
        model.addCacheGood(*record, category, 0);
        dispatcher.dispatchEvent(EventName::PREVIEW_MAX_EQUIP, record->id);
        cell->setGrey(true);
        putPicture(record, kEquipSlot);
        curEquip = record;
        // Reads `curEquip`, so it has to follow the assignment above.
        listCurrent();
        // Asks for the state of the newly placed piece, with `sid` 0 standing for no stone.
        // `onUpdate` ignores answers while `curEquip` is empty, so the piece is set before this
        // goes out.
        dispatcher.dispatchEvent(EventName::XILIAN_REVIEW,
                                 {.id = record->id, .sid = stone_ ? stone_->id : 0});
        return;
    }
    if (!isRerollStone(*record)) {
        return;
    }
    // The number of properties on the piece decides which stones fit, so the piece has to come
    // first.
    if (!curEquip) {
        toast("请先选择装备");
        return;
    }
    const int count = rerollCount(curEquip->id);
    if (count == 0) {
        return;
    }
    if (count == 3 && record->typeId == kBasicStone) {
        toast("洗炼石不合适");
        return;
    }
    // The earlier stone goes back before the new one is cached, so no more than one is placed at a
    // time.
    takeBackStone();
    removeAutoRuneImage();
    model.addCacheGood(*record, category, 1);
    if (const Ref<BuildGood> shown = getBuildEquipById(record->id); shown && shown->data()) {
        shown->setGrey(true);
        // The cell counts the placed stone as gone: a stack of 5 reads 4.
        shown->data()->number -= 1;
        shown->updateNumber();
    }
    putPicture(record, kStoneSlot);
    stone_ = record;
    showStoneCost(record->typeId);
}

// Fills an empty stone slot without a click, trying golden first and basic only for a piece with
// two properties. With no golden and three basic stones, such a piece gets a basic one and the
// cost reads 1500. If nothing suits, the cost of the fitting type is shown and, with auto-buying
// on, the auto-stone picture takes the slot. `curEquip` must be set, which both callers check.
void XiLianPanel::setStone() {
    if (stone_) {
        removeAutoRuneImage();
        return;
    }
    Ref<GoodInfo> chosen;
    const int count = rerollCount(curEquip->id);
    if (count == 2 || count == 3) {
        chosen = model.getGoodByTypeID(GoodTypes::STONE, &kStoneSubtypes, kGoldenStone, category);
        if ((!chosen || chosen->number <= 0) && count == 2) {
            chosen = model.getGoodByTypeID(GoodTypes::STONE, &kStoneSubtypes, kBasicStone, category);
        }
    }
    removeAutoRuneImage();
    if (chosen && chosen->number > 0) {
        model.addCacheGood(*chosen, category, 1);
        if (const Ref<BuildGood> shown = getBuildEquipById(chosen->id); shown && shown->data()) {
            shown->setGrey(true);
            shown->data()->number -= 1;
            shown->updateNumber();
        }
        putPicture(chosen, kStoneSlot);
        stone_ = chosen;
        showStoneCost(chosen->typeId);
        return;
    }
    showStoneCost(getCurrentStoneType());
    if (model.autoBuyRune()) {
        const Point at = points.at(kStoneSlot);
        configAutoStoneUI(at.x, at.y);
    }
}

void XiLianPanel::setAutoRuneIcon() {
    if (curEquip && !isUsed_ && pieceIsListed()) {
        setStone();
        return;
    }
    removeAutoRuneImage();
}

void XiLianPanel::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

void XiLianPanel::takeBackStone() {
    if (stone_) {
        resetGoodById(stone_->id);
    }
    stone_ = nullptr;
}

void XiLianPanel::toBackpack(const Ref<BuildImage>& picture) {
    // The weak reference yields null once the picture is gone.
    if (!picture || !picture->data()) {
        return;
    }
    if (picture->data()->type == GoodTypes::EQUIPMENT) {
        // Which stone fits depends on the piece, so taking the piece back empties the stone slot
        // too. Taking back the stone alone leaves the piece where it is.
        resetGoodsByType(-1);
        removeAutoRuneImage();
        curEquip = nullptr;
        stone_ = nullptr;
        changeToNew();
        setCost(0);
        curProperties_->setHtmlText(" ");
        changedProperties_->setHtmlText(" ");
        clearPreviewMax();
        return;
    }
    takeBackStone();
}

void XiLianPanel::onExecut() {
    // One button has two meanings: while a result waits, pressing it keeps the old properties
    // instead of starting another roll.
    if (isUsed_) {
        keepOrTake(0);
        btnSynthesis->setEnabled(false);
        return;
    }
    if (!curEquip) {
        toast("请先选择要洗炼的时装");
        return;
    }
    if (!stone_ && !model.autoBuyRune()) {
        toast("请先选择合适的洗炼材料");
        return;
    }
    // What is bought must suit the piece: three properties take the golden stone.
    const int bought = rerollCount(curEquip->id) == 3 ? kGoldenStone : kBasicStone;
    // A placed stone is sent by id and type. Without one the id is 0 and the type alone tells
    // which kind is wanted, so a piece with two properties sends `sid` 0 and `typeId` 21800.
    dispatcher.dispatchEvent(
        EventName::XILIAN_EXECUTE,
        {.id = curEquip->id, .sid = stone_ ? stone_->id : 0, .typeId = stone_ ? stone_->typeId : bought});
    // Blocks a second request until `onUpdate` has worked through the answer and enables the
    // button at its end.
    btnSynthesis->setEnabled(false);
}

// Sends the choice and leaves `isUsed_` alone; the panel returns to a fresh roll when `onUpdate`
// gets an answer with no result waiting.
void XiLianPanel::keepOrTake(int isKeep) {
    if (curEquip) {
        dispatcher.dispatchEvent(EventName::XILIAN_KEEP, {.id = curEquip->id, .isKeep = isKeep});
    }
}

// Expects the caller to have set `isUsed_`, unlike `changeToNew`, which clears it itself. The
// stone slot is emptied because no roll can start before the choice is made.
void XiLianPanel::changeToIsUsed() {
    btnSynthesis->setLabel("维持原属性");
    btnCancel->setVisible(true);
    takeBackStone();
    removeAutoRuneImage();
    changedProperties_->setVisible(true);
}

void XiLianPanel::changeToNew() {
    btnCancel->setVisible(false);
    btnSynthesis->setLabel("洗炼");
    isUsed_ = false;
    changedProperties_->setVisible(false);
}

void XiLianPanel::onUpdate(const SCMD15130& answer) {
    if (!curEquip) {
        return;
    }
    if (answer.a_result == 1) {
        // The stone is dropped without `takeBackStone`, so a roll that went through does not hand
        // it back.
        updateGoodsByType(GoodTypes::STONE);
        stone_ = nullptr;
    }
    isUsed_ = answer.c_isUsed > 0;
    if (answer.b_itemId != curEquip->id) {
        return;
    }
    std::vector<std::string> lines;
    for (const SCMDProperLite& property : answer.g_properites) {
        const int id = property.a_propId;
        // Ids 21 and 22 are shown as percentages: a value of 7 reads "name: 7%" for them and
        // "name: 7" for other ids.
        lines.push_back(fmt::format("{}: {}{}", GoodsListManage::propertyName(id), int{property.b_propStatus},
                                    id == 21 || id == 22 ? "%" : ""));
    }
    changedProperties_->setHtmlText(lines.empty() ? " " : green(lines));
    // Filled but hidden; `changeToIsUsed` reveals it when a result waits.
    changedProperties_->setVisible(false);
    // Stands while a result waits; otherwise `setStone` may replace it with the price of the stone
    // it offers.
    setCost(answer.d_cost);
    if (!GoodsListManage::getInstance().getDynamic(curEquip->id)) {
        return;
    }
    // The piece's own properties may differ after a choice, so they are read afresh from its
    // details.
    listCurrent();
    if (isUsed_) {
        changeToIsUsed();
    } else {
        changeToNew();
        if (!pieceIsListed()) {
            return;
        }
        // Readies the next roll by placing a fitting stone at once.
        setStone();
    }
    btnSynthesis->setEnabled(true);
}

void XiLianPanel::backpackDataChange() {
    if (!isResultBackChange) {
        resetBackpackData();
    }
}

void XiLianPanel::resetBackpackData() {
    setUpPaneGoodDataOfIndex();
    // A bag change must not overwrite the shop's goods, so the lower list is refilled only while
    // the materials tab is selected.
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

// Goods that this panel has not placed are ignored. Losing the piece clears both slots and any
// waiting result; anything else found in the cache is treated as the stone, and the piece stays.
void XiLianPanel::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return;
    }
    if (curEquip && record->id == curEquip->id) {
        removeGoodByType(-1);
        removeAutoRuneImage();
        curEquip = nullptr;
        stone_ = nullptr;
        curProperties_->setHtmlText(" ");
        changedProperties_->setHtmlText(" ");
        changeToNew();
        return;
    }
    removeGoodByType(GoodTypes::STONE);
    stone_ = nullptr;
}

void XiLianPanel::showEquipMaxHandler(const SCMD15000& preview) {
    clearPreviewMax();
    SCMD15000 shown = preview;
    // The id is zeroed on a copy, so the picture carries no item's id and the received record
    // stays as it came.
    shown.a_id = 0;
    equipPreviewMaxCon->addChild(make<BuildImage>(shown));
}

} // namespace korivan
