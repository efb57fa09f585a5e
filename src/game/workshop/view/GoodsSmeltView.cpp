/*
 * Lets the player put one fragment, a dragon scale or a phoenix feather, into a slot and feed it
 * chosen materials to raise its repair degree. Clicks in the two source panes set the current
 * fragment and add material rows, and the smelt button sends their ids. The reply clears the rows,
 * updates the copper and either finishes the fragment or asks for its new details. Bag events
 * refill the panes, so selections are matched by item id instead of by cell. A flag keeps events
 * raised during reply handling from disturbing the selection.
 */
#include "game/workshop/view/GoodsSmeltView.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "display/Tween.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "game/workshop/view/SelectedGoodsCom.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 700;
/// Low enough for the frame to stay whole under the title on the smallest screen.
constexpr double kHeight = 434;
constexpr double kTop = 120;
constexpr int kPerRow = 4;
constexpr double kCellPitch = 62;
constexpr double kSlideSeconds = 0.5;
constexpr int kSkillBook = 40;
constexpr int kGemType = GoodTypes::STONE;
constexpr double kBarWidth = 170;
constexpr Point kPlate{224, 40};

// Code 1 means success and is handled in smeltBackHandler; a code missing from this table gets the
// general text in showErr.
constexpr CodeText kFailures[] = {
    {0, "失败"},           {2, "物品不存在"},   {3, "物品不属于您"},
    {4, "物品位置不正确"}, {5, "物品不能粹取"}, {6, "铜币不足"},
};

constexpr std::string_view kHelp = "<font color='#FFFF00'>粹取说明：</font><br>"
                                   "1.每次修复最多只能放入100个材料；<br>"
                                   "2.修复凤羽或龙鳞碎片时，放入的修复物品将被吸收；<br>"
                                   "3.每次增加的修复度与放入物品的价值和一次放入的数量密切相关；<br>"
                                   "4.20级至50级的技能书和防具可以修复龙鳞，灵源可以修复凤羽；<br>"
                                   "5.放入绑定的物品不会使修复的龙鳞碎片绑定，但绑定的灵源会使凤羽绑定。";

constexpr std::string_view kPurpleQuestion =
    "选择的材料中包含<font color='{0}'>紫色</font>装备，装备粹取后会消失，是否粹取？";

// Anything that isn't a phoenix feather is measured against the dragon scale's full degree, so a
// third kind of fragment would need its own case here.
int fullDegreeOf(int typeId) {
    return typeId == GoodsSmeltView::kPhoenixFeather ? GoodsSmeltView::kPhoenixFeatherFull
                                                     : GoodsSmeltView::kDragonScaleFull;
}

Ref<CustomVScrollPane> makePane(DisplayObjectContainer& parent, const Rect& area, std::string_view name) {
    auto pane = place<CustomVScrollPane>(parent, area.x, area.y, area.width, area.height);
    pane->setContent(make<ScrollPaneContent>());
    pane->addedStageWheelEventListener();
    pane->setName(std::string(name));
    return pane;
}

} // namespace

GoodsSmeltView::GoodsSmeltView() {
    setName("goodsSmeltWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("title_goodsSmelt");

    placeSymbol(*this, "commonBg4", 14, 36, 200, 300);
    placeSymbol(*this, "addGoodsTxt", 24, 42);
    chosenPane_ = makePane(*this, {20, 68, 194, 262}, "chosen");

    placeSymbol(*this, "goodsSmelt_com", kPlate.x, kPlate.y);
    slot_ = place<Sprite>(*this, kPlate.x + 82.5, kPlate.y + 42.5);
    slot_->setName("fragmentSlot");
    const Ref<DisplayObject> barArt =
        placeSymbol(*this, "WeaponLingliBar", kPlate.x + 15, kPlate.y + 132, kBarWidth, 18);
    // The bar stays null when the art is no container or has no child of that name, which is why
    // setProgress and clearProgress test it before scaling.
    if (const auto holder = barArt.as<DisplayObjectContainer>()) {
        bar_ = holder->getChildByName("__lengthValue");
    }
    progressText_ = addLabel(*this, "0",
                             {.x = kPlate.x + 15,
                              .y = kPlate.y + 132,
                              .width = kBarWidth,
                              .size = 13,
                              .align = TextAlign::Center,
                              .name = "__repairProgressTxt"});
    costText_ = addLabel(
        *this, "0",
        {.x = kPlate.x + 60, .y = kPlate.y + 194, .width = 110, .color = 0xFFFF00, .name = "__costTxt"});
    placeSymbol(*this, "icon_copper", kPlate.x + 170, kPlate.y + 196);
    addButton(*this, "淬 炼", {.x = kPlate.x + 55, .y = kPlate.y + 240, .width = 90, .name = "smeltButton"},
              {this, &GoodsSmeltView::sendSmeltHandler});

    placeSymbol(*this, "commonBg4", 434, 36, 252, 120);
    placeSymbol(*this, "addYuTxt", 444, 42);
    fragmentPane_ = makePane(*this, {440, 66, 246, 86}, "fragments");
    placeSymbol(*this, "commonBg4", 434, 162, 252, 174);
    placeSymbol(*this, "addMaterialTxt", 444, 168);
    materialPane_ = makePane(*this, {440, 192, 246, 140}, "materialList");

    const auto help = place<CustomUIScrollBar>(*this, 14, 344, kWidth - 28, kHeight - 358);
    help->setHtmlText(kHelp);

    BuildController::getInstance().addEventListener(BuildModel::EQUIPSMELT, this,
                                                    &GoodsSmeltView::smeltBackHandler);
    BuildModel& model = BuildModel::getInstance();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &GoodsSmeltView::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &GoodsSmeltView::removeGoodHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &GoodsSmeltView::goodChangeHandler);
    // Must come after the layout above, since it writes to the slot, both texts and the chosen
    // pane.
    resetData();
}

void GoodsSmeltView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Closing leaves the selection as it was; the next opening clears it.
    if (!shown) {
        return;
    }
    setCenter();
    // High on the screen, unless that would cut the window off a small one.
    setY(std::min(kTop, y()));
    // The reset comes before the panes are filled, because setData greys cells according to the
    // current selection and would otherwise mark items from the last visit.
    resetData();
    initData();
}

void GoodsSmeltView::initData() {
    initGoodsData();
    initYuData();
}

void GoodsSmeltView::initGoodsData() {
    BuildModel& model = BuildModel::getInstance();
    std::vector<Ref<GoodInfo>> items;
    // One pass for each kind fixes the order of the groups: equipment, then skill books, then
    // stones. Within a group the stable sort puts equal type ids together and keeps their bag
    // order.
    for (const int kind : {GoodTypes::EQUIPMENT, kSkillBook, kGemType}) {
        std::vector<Ref<GoodInfo>> group;
        for (const Ref<GoodInfo>& record : model.getGoods()) {
            // The fragments count as repair stones, but none repairs itself or the other.
            const bool fragment = record->typeId == kDragonScale || record->typeId == kPhoenixFeather;
            if (!record->isRoleBodyEqui && !fragment && record->type == kind && model.canSmelt(*record)) {
                group.push_back(record);
            }
        }
        std::ranges::stable_sort(group, {}, &GoodInfo::typeId);
        items.insert(items.end(), group.begin(), group.end());
    }
    setData(items, materialPane_, false);
}

void GoodsSmeltView::initYuData() {
    BuildModel& model = BuildModel::getInstance();
    std::vector<Ref<GoodInfo>> items = model.getGoodsArrByTypeID(kDragonScale);
    for (const Ref<GoodInfo>& feather : model.getGoodsArrByTypeID(kPhoenixFeather)) {
        items.push_back(feather);
    }
    // Worn items are left out here, as they are in the material list.
    std::erase_if(items, [](const Ref<GoodInfo>& record) { return record->isRoleBodyEqui; });
    setData(items, fragmentPane_, true);
}

// Refills one pane from scratch. The fragments flag decides both what counts as already placed and
// which click handler a cell calls.
void GoodsSmeltView::setData(const std::vector<Ref<GoodInfo>>& items, const Ref<CustomVScrollPane>& pane,
                             bool fragments) {
    // Read before the content is cleared and put back at the end, so a refill caused by a bag
    // change doesn't throw the player back to the top.
    const double position = pane->verticalScrollBar() ? pane->verticalScrollBar()->scrollPosition() : 0;
    pane->content()->clear();
    const std::vector<int> chosen = chosenMaterials();
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto cell = make<BuildGood>(fragments ? 0 : 1);
        cell->setData(items[index], ConfigTypes::EQUIPMENT_SMELT);
        // Four cells to a row: index 5 lands in column 1 of row 1, at 62, 62.
        cell->move(static_cast<double>(index % kPerRow) * kCellPitch,
                   static_cast<double>(index / kPerRow) * kCellPitch);
        const int id = items[index]->id;
        // Compared by id because every refill makes new cells, while the current fragment and the
        // chosen rows still hold the cells that were clicked earlier.
        const bool placed = fragments ? (_curYuBuildGood && _curYuBuildGood->data()->id == id)
                                      : std::ranges::find(chosen, id) != chosen.end();
        cell->setGrey(placed);
        // The cell stores this listener, so it captures a weak reference; a strong one would make
        // the cell own itself.
        cell->addEventListener(MouseEvent::CLICK, this, [this, weak = Weak<BuildGood>(cell), fragments] {
            if (const Ref<BuildGood> tapped = weak.lock()) {
                fragments ? clickYuHandler(tapped) : clickMaterialHandler(tapped);
            }
        });
        pane->content()->addChild(cell);
    }
    // A part-filled row counts as a whole one: 9 items give 9 / 4 = 2.25, rounded up to 3 rows and
    // a height of 186.
    const double rows = std::ceil(static_cast<double>(items.size()) / kPerRow);
    pane->content()->setHeight(rows * kCellPitch);
    pane->update();
    if (pane->verticalScrollBar()) {
        const bool taller = pane->content()->height() > pane->height();
        pane->verticalScrollBar()->setVisible(taller);
        if (taller) {
            pane->verticalScrollBar()->setScrollPosition(position);
        }
    }
}

std::vector<int> GoodsSmeltView::chosenMaterials() const {
    std::vector<int> ids;
    for (const Ref<SelectedGoodsCom>& row : _selectedGoods) {
        if (row->data() && row->data()->data()) {
            ids.push_back(row->data()->data()->id);
        }
    }
    return ids;
}

// Greys or frees an item's cell, looked up by child name, which is the id as text. Both panes are
// searched, so callers needn't know which one holds the item, and an id found in neither changes
// nothing.
void GoodsSmeltView::setCellReacts(int itemId, bool reacts) {
    for (const Ref<CustomVScrollPane>& pane : {fragmentPane_, materialPane_}) {
        if (const auto cell = pane->content()->findChild<BuildGood>(number::toText(itemId))) {
            cell->setGrey(!reacts);
        }
    }
}

void GoodsSmeltView::clickYuHandler(const Ref<BuildGood>& cell) {
    if (!cell || !cell->data()) {
        return;
    }
    // Choosing another fragment first frees the old one's cell and empties the slot, so the slot
    // holds one picture at a time. A second click on the same fragment changes nothing.
    if (_curYuBuildGood) {
        if (_curYuBuildGood->data()->id == cell->data()->id) {
            return;
        }
        setCellReacts(_curYuBuildGood->data()->id, true);
        slot_->removeChildren();
    }
    _curYuBuildGood = cell;
    const Ref<GoodInfo>& fragment = cell->data();
    // The degree is shown at once when the item's details are already held. Otherwise they are
    // requested, and goodChangeHandler fills the bar when a change for this id is announced.
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(fragment->id)) {
        setProgress(*detail);
    } else {
        dispatcher.dispatchEvent(
            EventName::PACK_CHANGE,
            {.UseType = PackUse::kFetchDetail, .id = fragment->id, .goodsType = fragment->typeId});
    }
    cell->setGrey(true);
    auto picture = slot_->add<BuildImage>(fragment);
    picture->setName("fragmentPicture");
    picture->addEventListener(MouseEvent::CLICK, this, &GoodsSmeltView::toBackpack);
}

void GoodsSmeltView::setProgress(const GoodsDynamic& detail) {
    const int full = fullDegreeOf(detail.b_typeID);
    const double degree = detail.v0_lingli;
    if (bar_) {
        // The bar is clamped to its full length, while the text shows the degree as it is: half
        // the full degree scales the bar to 0.5, and anything above full stays at 1.
        bar_->setScaleX(std::clamp(degree / full, 0.0, 1.0));
    }
    progressText_->setText(number::toText(degree) + "/" + number::toText(full));
}

void GoodsSmeltView::clearProgress() {
    if (bar_) {
        bar_->setScaleX(0);
    }
    progressText_->setText("0");
}

// Adds a material once a fragment is in the slot, since the fragment's kind decides what is
// accepted: a feather takes spirit source alone, and other fragments take whatever the model
// allows.
void GoodsSmeltView::clickMaterialHandler(const Ref<BuildGood>& cell) {
    if (!cell || !cell->data()) {
        return;
    }
    if (!_curYuBuildGood) {
        toast("先放入凤羽或龙鳞");
        return;
    }
    const Ref<GoodInfo>& material = cell->data();
    const Ref<GoodInfo>& fragment = _curYuBuildGood->data();
    if (fragment->typeId == kPhoenixFeather) {
        if (material->typeId != kSpiritSource) {
            toast("只能放入灵源");
            return;
        }
        // Without details the present degree is unknown, so the check for waste is skipped instead
        // of blocking the click.
        if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(fragment->id)) {
            const double degree = std::floor(detail->v0_lingli);
            constexpr int kSourceWorth = 100;
            // Each source counts as 100, including the one being added. With a degree of 730.6 and
            // two sources chosen, the sum is 730 + 100 * 3 = 1030. Reaching the full degree
            // exactly is still allowed.
            if (degree + kSourceWorth * static_cast<double>(_selectedGoods.size() + 1) >
                kPhoenixFeatherFull) {
                toast("放进灵源太多，可能会导致浪费");
                return;
            }
        }
    }
    // The pane was filled with the same test, but it is asked again at the click, when the answer
    // may have changed.
    if (!BuildModel::getInstance().canSmelt(*material)) {
        return;
    }
    const std::vector<int> chosen = chosenMaterials();
    if (std::ssize(chosen) >= kMostMaterials) {
        // The limit is checked before adding, so a list that already has kMostMaterials entries
        // takes no more.
        toast("不能放入超过100个材料");
    } else if (std::ranges::find(chosen, material->id) == chosen.end()) {
        auto row = chosenPane_->content()->add<SelectedGoodsCom>();
        row->setName(number::toText(material->id));
        row->setData(cell);
        row->setY(static_cast<double>(_selectedGoods.size()) * SelectedGoodsCom::kRowHeight);
        // The row holds this listener, so a weak reference avoids a cycle; removeSelectedHandler
        // accepts the null that an expired one gives.
        row->addEventListener(
            SelectedGoodsCom::REMOVE_MATERIAL, this,
            [this, weak = Weak<SelectedGoodsCom>(row)] { removeSelectedHandler(weak.lock()); });
        _selectedGoods.push_back(row);
        showCost();
        layoutRows(false);
    }
    cell->setGrey(true);
}

// The cost is worked out from the number of rows, so it has to be called after each change to the
// list; three materials cost three times kCopperAMaterial.
void GoodsSmeltView::showCost() {
    costText_->setText(number::toText(kCopperAMaterial * static_cast<int>(_selectedGoods.size())));
}

// Puts each row at its index times the row height, so the third sits at twice that height. Sliding
// closes the gap after a removal; otherwise the rows jump into place.
void GoodsSmeltView::layoutRows(bool slide) {
    for (std::size_t index = 0; index < _selectedGoods.size(); ++index) {
        const double y = static_cast<double>(index) * SelectedGoodsCom::kRowHeight;
        if (slide) {
            Tween::to(_selectedGoods[index], kSlideSeconds, {.y = y});
        } else {
            _selectedGoods[index]->setY(y);
        }
    }
    // Taken from the row count, not from the rows' positions, which are still moving while a slide
    // runs.
    const double height = static_cast<double>(_selectedGoods.size()) * SelectedGoodsCom::kRowHeight;
    const double position =
        chosenPane_->verticalScrollBar() ? chosenPane_->verticalScrollBar()->scrollPosition() : 0;
    chosenPane_->content()->setHeight(height);
    chosenPane_->update();
    if (chosenPane_->verticalScrollBar()) {
        const bool taller = height > chosenPane_->height();
        chosenPane_->verticalScrollBar()->setVisible(taller);
        if (taller) {
            chosenPane_->verticalScrollBar()->setScrollPosition(position);
        }
    }
}

void GoodsSmeltView::removeSelectedHandler(const Ref<SelectedGoodsCom>& row) {
    const auto found = std::ranges::find(_selectedGoods, row);
    // Covers a null row and a second removal of the same row; both leave the list and the cost
    // alone.
    if (!row || found == _selectedGoods.end()) {
        return;
    }
    // The id is read while the row is still in the list, because erasing may drop the last
    // reference to it. A row without data gives 0.
    const int id = row->data() && row->data()->data() ? row->data()->data()->id : 0;
    row->removeFromParent();
    _selectedGoods.erase(found);
    layoutRows(true);
    showCost();
    setCellReacts(id, true);
}

void GoodsSmeltView::removeMt(int itemId) {
    for (const Ref<SelectedGoodsCom>& row : _selectedGoods) {
        if (row->data() && row->data()->data() && row->data()->data()->id == itemId) {
            // Passes a Ref of its own, since erasing from the vector would invalidate a reference
            // to one of its elements. The return that follows matters for the same reason: the
            // loop's iterators are no longer valid.
            removeSelectedHandler(Ref<SelectedGoodsCom>(row));
            return;
        }
    }
}

// Taking the fragment out also empties the material list, because resetData clears both.
void GoodsSmeltView::toBackpack() {
    if (_curYuBuildGood) {
        setCellReacts(_curYuBuildGood->data()->id, true);
    }
    resetData();
}

// Returns the window to an empty selection. It frees the materials' cells but not the fragment's;
// callers that had a fragment placed either free that cell themselves or refill the panes
// afterwards.
void GoodsSmeltView::resetData() {
    clearProgress();
    costText_->setText("0");
    slot_->removeChildren();
    // Must run before the rows are cleared, since the ids come from them.
    for (const int id : chosenMaterials()) {
        setCellReacts(id, true);
    }
    for (const Ref<SelectedGoodsCom>& row : _selectedGoods) {
        row->removeFromParent();
    }
    _selectedGoods.clear();
    chosenPane_->content()->clear();
    layoutRows(false);
    _curYuBuildGood = nullptr;
}

void GoodsSmeltView::sendSmeltHandler() {
    if (!_curYuBuildGood) {
        toast("请先放入鳞羽");
        return;
    }
    if (_selectedGoods.empty()) {
        toast("请从右下角的物品中选择材料");
        return;
    }
    // One purple piece of equipment among the materials is enough to ask first; purple items of
    // other kinds go through without a question.
    const bool purple = std::ranges::any_of(_selectedGoods, [](const Ref<SelectedGoodsCom>& row) {
        const Ref<GoodInfo>& record = row->data() ? row->data()->data() : nullptr;
        return record && record->type == GoodTypes::EQUIPMENT && record->color == GoodTypes::COLOR_PURPLE;
    });
    if (purple) {
        // The request goes out from the alert's yes handler, so nothing is sent from here.
        Alert::show(StringTool::changeTxt(kPurpleQuestion, GoodsTables::PURPLE), {}, Alert::kYesNo,
                    {this, &GoodsSmeltView::send}, {}, "是", "否");
        return;
    }
    send();
}

void GoodsSmeltView::send() {
    // The fragment may have gone while the question was open, so it is checked again. The
    // materials are also read at this moment, not when the button was pressed.
    if (!_curYuBuildGood) {
        return;
    }
    BuildController::getInstance().dispatchEvent(
        BuildModel::CCMD_15081,
        CCMD15081{.a_yuID = _curYuBuildGood->data()->id, .b_materialArr = chosenMaterials()});
}

void GoodsSmeltView::smeltBackHandler(const SCMD15081& reply) {
    // While this is set, removeGoodHandler and goodChangeHandler return at once, so an event
    // raised by the calls below can't reset the selection halfway through.
    _isResultBack = true;
    if (reply.a_result == 1) {
        for (const Ref<SelectedGoodsCom>& row : _selectedGoods) {
            row->removeFromParent();
        }
        _selectedGoods.clear();
        layoutRows(false);
        showCost();
        PlayerInfoVo& role = *RoleManager::getInstance().roleInfo;
        // The reply carries the new balances, which replace the old ones; subtracting the
        // displayed cost as well would charge twice on screen.
        role.setCopper(reply.c_copper);
        role.setLockCopper(reply.d_lockcopper);
        if (_curYuBuildGood) {
            const Ref<GoodInfo>& fragment = _curYuBuildGood->data();
            // Each kind is tested against its own full degree, and reaching it exactly counts as
            // finished.
            const bool scale = fragment->typeId == kDragonScale && reply.b_repairProgress >= kDragonScaleFull;
            const bool feather =
                fragment->typeId == kPhoenixFeather && reply.b_repairProgress >= kPhoenixFeatherFull;
            if (scale || feather) {
                toast(scale ? "恭喜龙鳞碎片已经粹取成完美的龙鳞！" : "恭喜凤羽碎片已经粹取成完美的凤羽！");
                slot_->removeChildren();
                clearProgress();
                BuildModel::getInstance().removeGoodById(fragment->id);
                // Comes last because fragment is a reference into the cell held here, and dropping
                // the cell earlier could leave it dangling.
                _curYuBuildGood = nullptr;
            } else {
                // An unfinished fragment stays in the slot, and its details are asked for again so
                // that a later change event can redraw the bar.
                BagController::getInstance().getGoodsInfo(fragment->id, true);
            }
        }
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    } else {
        // A failure keeps the fragment and the materials in place, so the player can try again
        // without choosing them anew.
        showErr(reply.a_result);
    }
    _isResultBack = false;
}

void GoodsSmeltView::showErr(int code) {
    toast(textOfCode(kFailures, code, "未定义错误"));
}

void GoodsSmeltView::backpackDataChange() {
    initData();
}

void GoodsSmeltView::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (_isResultBack || !record) {
        return;
    }
    // Without its fragment the selection has no purpose, so losing it clears everything, materials
    // included.
    if (_curYuBuildGood && _curYuBuildGood->data()->id == record->id) {
        resetData();
    } else if (record->type == GoodTypes::EQUIPMENT) {
        removeMt(record->id);
    }
    initData();
}

void GoodsSmeltView::goodChangeHandler(const GoodsDetailChange& change) {
    // Changes to other items are ignored, since the bar shows the placed fragment alone.
    if (_isResultBack || !_curYuBuildGood || _curYuBuildGood->data()->id != change.id) {
        return;
    }
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id)) {
        setProgress(*detail);
    }
}

} // namespace korivan
