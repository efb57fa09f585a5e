/*
 * Provides the frame that workshop panels share: a work area with cost, rate and buttons, and a
 * column with a candidate list above a material list. A tab choice asks the model for matching
 * records, which setData turns into cells named by item id. An item placed in the work area exists
 * both as a picture in goodContainer and as a cache entry under the current category, and the two
 * have to be removed together. resetView registers the listeners and clears the previous state;
 * removeEventHandler undoes the registration and has to run when the panel closes.
 */
#include "game/workshop/view/BaseBuild.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/role/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "game/workshop/view/BuyGoodView.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/ExtendSprite.hpp"
#include "ui/windows/PopContainer.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::string_view kAutoBuyMark = "assets/icon/buildview/wordAutoBuy.png";
constexpr std::string_view kAutoMarkName = "BuildImageAuto";
// removeAutoRuneImage looks for marks 1 up to this number, so a mark with a higher number would
// not be removed by it.
constexpr int kMarkCount = 3;
constexpr double kCellGapX = 2;
constexpr double kCellGapY = 3;
// Two cells and the gap between them have to fit in this width, because the layout loops start a
// new row after two cells.
constexpr double kListWidth = 352;
constexpr Rect kUpPane{8, 40, kListWidth, 176};
constexpr Rect kDownPane{8, 262, kListWidth, 116};
constexpr double kHelpWidth = 600;
constexpr double kHelpHeight = 200;
constexpr int kTabSkin = 2;
constexpr std::uint32_t kTabSelected = 0xFFFF00;
constexpr std::uint32_t kNoGoodsColor = 0x00FF00;
constexpr std::uint32_t kCostColor = 0xFFFF00;

// The limits are tested from the top down, one colour for each quarter: 76 and above is green, 51
// to 75 blue, 26 to 50 yellow and the rest red. So 75 gives blue and 25 gives red.
std::string rateColor(int shown) {
    if (shown >= 76) {
        return "#00ff12";
    }
    if (shown >= 51) {
        return "#0018ff";
    }
    if (shown >= 26) {
        return "#ffff00";
    }
    return "#ff0000";
}

// Adds a hidden notice across the middle of a pane. Taking 11 off half the height roughly centres
// one line of size 16: for kUpPane that is 40 + 88 - 11 = 117.
Ref<CustomTextfield> noGoodsText(DisplayObjectContainer& parent, const Rect& pane) {
    auto text = addLabel(parent, "没有合适的物品",
                         {.x = pane.x,
                          .y = pane.y + pane.height / 2 - 11,
                          .width = pane.width,
                          .size = 16,
                          .color = kNoGoodsColor,
                          .align = TextAlign::Center,
                          .bold = true});
    text->setVisible(false);
    return text;
}

} // namespace

BaseBuild::BaseBuild()
    : model(BuildModel::getInstance()),
      controller(BuildController::getInstance()),
      dispatcher(GameDispatcher::getInstance()) {
    bgLayer = add<Sprite>();
    // Unlike bgLayer, this layer is created without a parent, so the placed pictures show once
    // something adds it to the display list above the background.
    goodContainer = make<Sprite>();
    buildWorkArea();
    buildListColumn();
}

BaseBuild::~BaseBuild() = default;

void BaseBuild::buildWorkArea() {
    costTextField = place<FrameText>(*this, 40, 262);
    costTextField->setWidth(110);
    copperContainer = place<Sprite>(*this, 128, 264);
    placeSymbol(*copperContainer, "icon_copper");
    probabilityTextField = place<FrameText>(*this, 206, 262);
    probabilityTextField->setWidth(80);
    btnSynthesis = addButton(*this, "合成", {.x = 34, .y = 330, .name = "btnSynthesis"});
    btnCancel = addButton(*this, "取消", {.x = 122, .y = 330, .name = "btnCancel"},
                          {this, [this] { cancelHandler(); }});
    helpBtn = addButton(*this, "说明", {.x = 210, .y = 330, .width = 70, .name = "helpBtn"},
                        {this, [this] { helpHandler(); }});
    isAutoBuyRuneBox =
        addCheckBox(*this, "材料不足时自动购买", {40, 296}, {this, &BaseBuild::onAutoBuyTicked});
    isAutoBuyRuneBox->setWidth(200);

    // The help sheet is built once but stays off the display list until helpHandler adds it. Its
    // close button only takes it off again, so the same sheet can be opened many times.
    helpSprite = make<ExtendSprite>();
    helpSprite->setSize(kHelpWidth, kHelpHeight);
    helpSprite->move(kListX - kHelpWidth / 2 + 40, 60);
    descriptionText = place<CustomUIScrollBar>(*helpSprite, 20, 20, 560, 195);
    descriptionText->setHtmlText(" ");
    onTap(helpSprite->closeBtn, {this, [this] { helpSprite->removeFromParent(); }});
}

// Stacks two halves, each with tabs above a backed scroll pane. The pane rectangles are relative
// to container, so moving the column means changing kListX only.
void BaseBuild::buildListColumn() {
    container = place<Sprite>(*this, kListX, 0);
    placeSymbol(*container, "commonBg4", 0, 34, kListWidth + 16, 188);
    placeSymbol(*container, "commonBg4", 0, 256, kListWidth + 16, 124)->setName("downbg2");
    const auto makeTabs = [this](double y) {
        auto tabs = place<TabBar>(*container, 4, y, 90, 36, 0, kTabSkin);
        tabs->setSelectedColor(kTabSelected);
        return tabs;
    };
    upCustomTabBar = makeTabs(0);
    upCustomTabBar->setName("upTabs");
    downCustomTabBar = makeTabs(222);
    downCustomTabBar->setName("downTabs");
    const auto makePane = [this](const Rect& area, std::string_view name) {
        auto pane = place<CustomVScrollPane>(*container, area.x, area.y, area.width, area.height);
        pane->setContent(make<ScrollPaneContent>());
        pane->addedStageWheelEventListener();
        pane->setName(std::string(name));
        return pane;
    };
    upScrollPane = makePane(kUpPane, "candidates");
    downScrollPane = makePane(kDownPane, "materials");
    // The notices are added after the panes so that they are drawn over them.
    upPane_NoGoodsTxt = noGoodsText(*container, kUpPane);
    downPane_NoGoodsTxt = noGoodsText(*container, kDownPane);
}

// True for the categories whose upper tabs choose a place, worn or backpack, instead of a colour.
// candidateTabs and setUpPaneGoodDataOfIndex both ask it, which keeps the labels and the meaning
// of the tab index in step.
bool BaseBuild::isWornBagCategory() const {
    namespace C = ConfigTypes;
    return isListed(std::initializer_list<int>{C::EQUIPMENT_STRENGTHEN, C::EQUIPMENT_APPRAISAL,
                                               C::EQUIPMENT_PERFORATED, C::MOSAIC_STONE, C::STONE_REMOVE,
                                               C::ATTACH_MAGIC, C::EQUIPMENT_XILIAN},
                    category);
}

// The order of the labels matters, because setUpPaneGoodDataOfIndex works from the index and not
// from the text: the third default label, index 2, asks for colour 3.
std::vector<std::string> BaseBuild::candidateTabs() const {
    switch (category) {
    case ConfigTypes::EQUIPMENT_DECOMPOSE: return {"全部", "绿色", "蓝色", "金色", "紫色"};
    case ConfigTypes::EQUIPMENT_EQ2PURPLE: return {"全 部"};
    case ConfigTypes::SUITEQUIP_COMPOSE: return {"待合成紫装"};
    case ConfigTypes::BLESS_RING:
    case ConfigTypes::FORGET_BLESS: return {"紫戒指"};
    default: break;
    }
    if (isWornBagCategory()) {
        return {"身上", "背包"};
    }
    return {"全 部", "蓝 色", "金 色", "紫 色"};
}

// Puts the tabs back on the first entry. The one exception is appraisal with keep set, where a
// player on the backpack tab stays there when the counters are refreshed.
void BaseBuild::defaultUpCustomTabBar(bool keep) {
    const std::vector<std::string> labels = candidateTabs();
    const bool keepsBag =
        keep && category == ConfigTypes::EQUIPMENT_APPRAISAL && upCustomTabBar->index() == 1;
    // The entries are replaced only when the labels differ. The current index is read above,
    // before this, because a new set of entries could lose it.
    if (labels != upLabels_) {
        upLabels_ = labels;
        std::vector<TabBar::Entry> entries;
        // Five tabs of 70 take 350, which fits the list column, where five of 90 would take 450.
        const double width = category == ConfigTypes::EQUIPMENT_DECOMPOSE ? 70 : 90;
        for (const std::string& label : labels) {
            entries.emplace_back(label, width);
        }
        upCustomTabBar->setDataProvider(std::move(entries));
    }
    upCustomTabBar->setIndex(keepsBag ? 1 : 0);
}

// Brings the panel to its opening state, also when it was used before. Placed items are given back
// first, while the cache still names them; clearing the cache earlier would leave their cells grey
// and their numbers lowered.
void BaseBuild::resetView() {
    resetGoodsByType(-1);
    goodContainer->removeChildren();
    // The listeners are in place before the tab is set below, so a change event that the tab bar
    // raises then reaches upTabBarChangeHandler.
    addEventHandler();
    model.clearCacheData(category);
    setCost(0);
    setProbability(0);
    curEquip = nullptr;
    defaultUpCustomTabBar();
    luckycharmCount = 0;
    if (downCustomTabBar) {
        downCustomTabBar->setIndex(0);
    }
    updateAutoBuyRune();
    // Runs last, so that it starts from base state that is already cleared.
    onReset();
}

// Each listener is registered with this panel as its owner, and removeEventHandler takes them off
// by that owner. The lower tabs are optional and have to be tested.
void BaseBuild::addEventHandler() {
    model.addEventListener(BuildModel::COUNT_CHANGE, this, &BaseBuild::onCountChange);
    dispatcher.addEventListener(EventName::BUILD_UPDATE_ROLE_EQUIPMENT, this, &BaseBuild::onWornDetails);
    upCustomTabBar->addEventListener(TabBarEvent::TAB_CHANGE, this, &BaseBuild::upTabBarChangeHandler);
    if (downCustomTabBar) {
        downCustomTabBar->addEventListener(TabBarEvent::TAB_CHANGE, this,
                                           &BaseBuild::downTabBarChangeHandler);
    }
}

// Takes off whatever this panel listens to, including listeners on the controller and on
// GoodsListManage, which addEventHandler doesn't add itself. It also empties the category's cache,
// so a closed panel leaves no items marked as placed.
void BaseBuild::removeEventHandler() {
    model.removeEventListeners(this);
    dispatcher.removeEventListeners(this);
    controller.removeEventListeners(this);
    GoodsListManage::getInstance().removeEventListeners(this);
    upCustomTabBar->removeEventListeners(this);
    if (downCustomTabBar) {
        downCustomTabBar->removeEventListeners(this);
    }
    model.clearCacheData(category);
}

void BaseBuild::destroy() {
    // The listeners go first, so that no event reaches the panel while its texts and panes are
    // being torn down.
    removeEventHandler();
    subtypes.reset();
    points.clear();
    costTextField->dispose();
    probabilityTextField->dispose();
    helpSprite->dispose();
    upScrollPane->destroy();
    if (downScrollPane) {
        downScrollPane->destroy();
    }
    removeChildren();
    curEquip = nullptr;
}

// Copies the workshop counters from the model's records into the records held by the upper cells,
// without rebuilding the list, and then settles the tab.
void BaseBuild::onCountChange() {
    for (const Ref<GoodInfo>& record : model.getGoods()) {
        const Ref<BuildGood> cell = upScrollPane->content()->findChild<BuildGood>(number::toText(record->id));
        // A record has a cell only while the current tab lists it, so the others are passed over.
        if (!cell || !cell->data()) {
            continue;
        }
        GoodInfo& shown = *cell->data();
        shown.number = record->number;
        shown.holdsCount = record->holdsCount;
        shown.strengthenCount = record->strengthenCount;
        shown.failAddProb = record->failAddProb;
        shown.unCheckNum = record->unCheckNum;
        cell->updateNumber();
    }
    defaultUpCustomTabBar(true);
}

void BaseBuild::onWornDetails() {
    // The player may have changed to the backpack before the worn details came in, and filling the
    // list then would replace it under the wrong event.
    if (isWornBagCategory() && upCustomTabBar->index() == 0) {
        setUpPaneGoodDataOfIndex();
    }
}

void BaseBuild::upTabBarChangeHandler(const TabBarEvent& tab) {
    // The worn tab only asks for the details and returns; onWornDetails fills the list later. The
    // test is on the label, so this text has to match the one in candidateTabs exactly.
    if (tab.label == "身上") {
        dispatcher.dispatchEvent(EventName::GET_ALLGOODSDETAIL, 1);
        return;
    }
    setUpPaneGoodDataOfIndex();
}

void BaseBuild::downTabBarChangeHandler(const TabBarEvent& /*tab*/) {}

// Turns the chosen tab into a query. Worn and backpack categories choose a place; the others
// choose a colour, where index 0 passes no colour filter and index 1 passes colour 2 alone. With
// no tab chosen, index -1, the list stays empty and the notice appears.
void BaseBuild::setUpPaneGoodDataOfIndex() {
    const std::vector<int>* const filter = subtypes ? &*subtypes : nullptr;
    const int index = upCustomTabBar->index();
    std::vector<Ref<GoodInfo>> items;
    if (isWornBagCategory()) {
        if (index == 0) {
            model.setRoleBodyMark(true);
            items = model.getGoodsInfoByPos(type, filter, category, nullptr, true);
        } else if (index == 1) {
            items = model.getGoodsInfoByPos(type, filter, category);
        }
    } else if (index >= 0 && index <= 3) {
        if (index == 1) {
            model.setRoleBodyMark(false);
        }
        const std::vector<int> colours{index + 1};
        items = model.getGoodsInfoByPos(type, filter, category, index == 0 ? nullptr : &colours);
    }
    upPane_NoGoodsTxt->setVisible(items.empty());
    setData(items, 0);
}

// List 0 is the upper pane and any other number the lower one, which may be null, so callers that
// pass a list number of their own have to check the result.
const Ref<CustomVScrollPane>& BaseBuild::paneOf(int list) const {
    return list == 0 ? upScrollPane : downScrollPane;
}

// Shows what is left of a stack after the part already placed: 10 stones with 4 in the work area
// show 6, and a stack with nothing left turns grey. Types other than stones and charms keep their
// number. It subtracts from what the cell holds now, so a second call without fresh data would
// take the amount off twice.
void BaseBuild::lowerByPlaced(BuildGood& cell) {
    const CacheGoods* const placed = model.getCacheGoodsByID(cell.data()->id, category);
    if (placed && (cell.data()->type == GoodTypes::STONE || cell.data()->type == GoodTypes::LUCKYCHARM)) {
        cell.data()->number -= placed->num;
        if (cell.data()->number <= 0) {
            cell.setGrey(true);
        }
        cell.updateNumber();
    }
}

void BaseBuild::setData(const std::vector<Ref<GoodInfo>>& items, int list) {
    const Ref<CustomVScrollPane>& pane = paneOf(list);
    if (!pane) {
        return;
    }
    // Both positions are read before the content is cleared, and they are written back at the end
    // only if the new content is still taller than the pane. That keeps the player's place in the
    // list across a refresh.
    const double offset = pane->content()->y();
    const double position = pane->verticalScrollBar() ? pane->verticalScrollBar()->scrollPosition() : 0;
    pane->content()->clear();
    if (pane->verticalScrollBar()) {
        pane->verticalScrollBar()->setVisible(false);
    }
    if (items.empty()) {
        pane->update();
        return;
    }
    double x = 0;
    double y = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Two cells make a row, so index 2 returns to the left edge one row lower.
        if (index > 0 && index % 2 == 0) {
            x = 0;
            y += BuildGood::kHeight + kCellGapY;
        }
        auto cell = make<BuildGood>(list);
        // The model's grey state is set first. lowerByPlaced can add grey afterwards for a used-up
        // stack, but it doesn't lift it.
        cell->setGrey(model.isGoodsGray(items[index]->id, category));
        cell->setData(items[index], category);
        lowerByPlaced(*cell);
        // The listener belongs to the cell, so it holds the cell weakly; a strong reference would
        // form a cycle and keep cleared cells alive.
        cell->addEventListener(MouseEvent::CLICK, this,
                               [this, weak = Weak<BuildGood>(cell)] { clickGoodHandler(weak.lock()); });
        cell->move(x, y);
        pane->content()->addChildAt(cell, pane->content()->numChildren());
        x += cell->width() + kCellGapX;
    }
    // y is the top of the last row, so the height of that row still has to be added.
    pane->content()->setHeight(y + BuildGood::kHeight + kCellGapY);
    pane->update();
    const bool taller = pane->content()->height() > pane->height();
    if (pane->verticalScrollBar()) {
        pane->verticalScrollBar()->setVisible(taller);
        if (taller) {
            pane->verticalScrollBar()->setScrollPosition(position);
            pane->content()->setY(offset);
        }
    }
}

// Fills the lower pane with goods to buy in place of the player's own materials, again two to a
// row: index 5 goes to row 5 / 2 = 2 and column 5 % 2 = 1. An empty list gives a height of 0.
void BaseBuild::setMallData(const std::vector<Good>& goods) {
    if (!downScrollPane) {
        return;
    }
    const Ref<ScrollPaneContent>& content = downScrollPane->content();
    content->clear();
    double y = 0;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        auto cell = make<BuyGoodView>(goods[index].id);
        cell->setData(goods[index]);
        y = (BuyGoodView::kHeight + kCellGapX) * static_cast<double>(index / 2);
        cell->move(BuyGoodView::kWidth * static_cast<double>(index % 2), y);
        content->addChildAt(cell, content->numChildren());
    }
    content->setHeight(goods.empty() ? 0 : y + BuyGoodView::kHeight + kCellGapY);
    downScrollPane->update();
    if (downScrollPane->verticalScrollBar()) {
        downScrollPane->verticalScrollBar()->setVisible(content->height() > downScrollPane->height());
    }
}

// Closes the gaps that removed cells leave. It moves the remaining cells in their present order
// instead of making new ones, so their grey state and lowered numbers survive.
void BaseBuild::relayout(const Ref<CustomVScrollPane>& pane) {
    double x = 0;
    double y = 0;
    int placed = 0;
    for (const Ref<DisplayObject>& child : pane->content()->children()) {
        if (placed > 0 && placed % 2 == 0) {
            x = 0;
            y += BuildGood::kHeight + kCellGapY;
        }
        child->move(x, y);
        x += BuildGood::kWidth + kCellGapX;
        ++placed;
    }
    pane->content()->setHeight(placed == 0 ? 0 : y + BuildGood::kHeight + kCellGapY);
    pane->update();
    if (pane->verticalScrollBar()) {
        pane->verticalScrollBar()->setVisible(pane->content()->height() > pane->height());
    }
}

void BaseBuild::clickGoodHandler(const Ref<BuildGood>& /*cell*/) {}

// Stores the real rate but shows at most 100: a value of 130 is kept as 130 and shown as 100% in
// green. Negative values become 0 in both.
void BaseBuild::setProbability(int value) {
    probability_ = std::max(value, 0);
    const int shown = std::min(probability_, 100);
    probabilityTextField->setHtmlText(fmt::format("<font color='{}'>{}%</font>", rateColor(shown), shown));
}

void BaseBuild::buyThen(int typeId, int count, Callback<> send) {
    // With auto-buy off the count passed on is 0, whatever the caller worked out; send is handed
    // over and not called here.
    askToBuyThen("确定购买 {0}个 {1}，共消费{2}元宝", typeId, model.autoBuyRune() ? count : 0,
                 std::move(send));
}

void BaseBuild::setCost(double value) {
    // The colour is padded to six hex digits, because an HTML colour whose leading zeros were
    // dropped would be a different one.
    costTextField->setHtmlText(fmt::format("<font color='#{:06x}'>{}</font>", kCostColor,
                                           Tools::numberFormat(number::toInt64(value))));
}

// Searches the upper list first, so an item listed in both is found as its upper cell. The result
// is null when the item isn't listed, for example because another tab is open, and callers have to
// allow for that.
Ref<BuildGood> BaseBuild::cellOf(int id) const {
    const std::string name = number::toText(id);
    if (auto cell = upScrollPane->content()->findChild<BuildGood>(name)) {
        return cell;
    }
    return downScrollPane ? downScrollPane->content()->findChild<BuildGood>(name) : nullptr;
}

Ref<BuildGood> BaseBuild::getBuildEquipById(int id) const {
    return cellOf(id);
}

void BaseBuild::setGoodGrey(int id, bool grey) {
    if (const Ref<BuildGood> cell = cellOf(id)) {
        cell->setGrey(grey);
    }
}

// Takes an item out of the work area in both places, its pictures and its cache entry. The list
// cell is left as it is; resetGoodById restores that too.
void BaseBuild::removeById(int id) {
    for (const Ref<DisplayObject>& child : goodContainer->children()) {
        const auto picture = child.as<BuildImage>();
        if (picture && picture->data() && picture->data()->id == id) {
            picture->removeFromParent();
        }
    }
    model.removeCacheGoodsbyID(id, category);
}

void BaseBuild::resetGoodById(int id) {
    // This has to be asked before removeById, which deletes the cache entry that answers it.
    const bool wasPlaced = model.getCacheGoodsByID(id, category) != nullptr;
    removeById(id);
    const Ref<BuildGood> cell = cellOf(id);
    if (!cell) {
        return;
    }
    cell->setGrey(false);
    // Placing is what lowers a cell's number, so the full record is put back only for an item that
    // was placed.
    if (wasPlaced) {
        if (const Ref<GoodInfo> record = model.getGoodById(id)) {
            cell->setRecord(record);
        }
    }
}

// Gives placed items back to the lists: it works from the cache, and each listed cell gets its
// full record and loses its grey before the item leaves the work area.
void BaseBuild::resetGoodsByType(int itemType) {
    for (const CacheGoods& entry : model.getCacheGoodsByType(itemType, category)) {
        if (const Ref<BuildGood> cell = cellOf(entry.id)) {
            if (const Ref<GoodInfo> record = model.getGoodById(entry.id)) {
                cell->setRecord(record);
            }
            cell->setGrey(false);
        }
        removeById(entry.id);
    }
}

// Clears the work area by type, with -1 for all types, and leaves the list cells untouched, unlike
// resetGoodsByType. It works from the pictures, and those with id 0 stand for no item and are
// passed over.
void BaseBuild::removeGoodByType(int itemType) {
    for (const Ref<DisplayObject>& child : goodContainer->children()) {
        const auto picture = child.as<BuildImage>();
        if (picture && picture->data() && picture->data()->id != 0 &&
            (itemType == -1 || picture->data()->type == itemType)) {
            removeById(picture->data()->id);
        }
    }
}

// Matches type and subtype together, and like removeGoodByType it leaves the cells' numbers and
// grey state alone.
void BaseBuild::resetGoodsBySubType(int itemType, int subtype) {
    for (const Ref<DisplayObject>& child : goodContainer->children()) {
        const auto picture = child.as<BuildImage>();
        if (picture && picture->data() && picture->data()->type == itemType &&
            picture->data()->subtype == subtype) {
            removeById(picture->data()->id);
        }
    }
}

// Books the placed items as used: with 10 held and 4 placed, 6 go into the model and on to
// GoodsListManage. An item that is used up also loses its record and its cell.
void BaseBuild::updateGoodsByType(int itemType) {
    std::vector<Ref<CustomVScrollPane>> shrunk;
    for (const CacheGoods& entry : model.getCacheGoodsByType(itemType, category)) {
        const Ref<GoodInfo> record = model.getGoodById(entry.id);
        if (!record) {
            continue;
        }
        record->number -= entry.num;
        model.setGoodById(record->id, record);
        // The number is held at 0 or above here, even if more was placed than the record still
        // had.
        GoodsListManage::getInstance().updateGoods(record->id, record->typeId, record->sitGrid,
                                                   std::max(record->number, 0));
        if (record->number <= 0) {
            model.removeGoodById(record->id);
            if (const Ref<BuildGood> cell = cellOf(record->id)) {
                shrunk.push_back(paneOf(cell->postion));
                cell->removeFromParent();
            }
        }
        removeById(entry.id);
    }
    // The layout waits until the loop has finished. A pane that lost several cells is listed once
    // for each, and laying it out again gives the same result.
    for (const Ref<CustomVScrollPane>& pane : shrunk) {
        relayout(pane);
    }
}

// Expects the record's number to be up to date already and subtracts nothing, unlike
// updateGoodsByType. It passes the number on, drops the cell at 0 and clears the item from the
// work area.
void BaseBuild::updateGoodById(int id) {
    const Ref<GoodInfo> record = model.getGoodById(id);
    if (!record) {
        return;
    }
    GoodsListManage::getInstance().updateGoods(record->id, record->typeId, record->sitGrid, record->number);
    if (record->number == 0) {
        removeListGoodbyId(id);
    }
    removeById(id);
}

void BaseBuild::removeListGoodbyId(int id) {
    if (const Ref<BuildGood> cell = cellOf(id)) {
        const Ref<CustomVScrollPane> pane = paneOf(cell->postion);
        cell->removeFromParent();
        relayout(pane);
    }
}

// Works on the upper list only and lays it out once after all removals, where removeListGoodbyId
// would do so for each item. Ids without a cell are ignored.
void BaseBuild::removeGoodsInPane(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (const auto cell = upScrollPane->content()->findChild<BuildGood>(number::toText(id))) {
            cell->removeFromParent();
        }
    }
    relayout(upScrollPane);
}

// goodContainer is the layer that removeById and the other clearing methods search, so a picture
// added elsewhere would stay behind.
void BaseBuild::addSlotPicture(const Ref<BuildImage>& picture, Point at) {
    picture->move(at.x, at.y);
    goodContainer->addChild(picture);
}

// Mark 1 starts a new set by removing the old marks, so a panel with several slots has to draw
// mark 1 first and then the others. With auto-buy off, the call for mark 1 just clears them.
void BaseBuild::configAutoStoneUI(double x, double y, int mark) {
    if (mark == 1) {
        removeAutoRuneImage();
    }
    if (!model.autoBuyRune()) {
        return;
    }
    auto picture = make<BuildImage>(0, std::string(kAutoBuyMark));
    picture->setName(fmt::format("{}{}", kAutoMarkName, mark));
    addSlotPicture(picture, {x, y});
}

void BaseBuild::removeAutoRuneImage() {
    for (int mark = 1; mark <= kMarkCount; ++mark) {
        if (const auto picture = goodContainer->getChildByName(fmt::format("{}{}", kAutoMarkName, mark))) {
            picture->removeFromParent();
        }
    }
}

void BaseBuild::updateAutoBuyRune() {
    namespace C = ConfigTypes;
    // The tick comes from the model and is kept in step even for the categories below, where the
    // box is hidden.
    isAutoBuyRuneBox->setSelected(model.autoBuyRune());
    isAutoBuyRuneBox->setVisible(!isListed(
        std::initializer_list<int>{C::EQUIPMENT_DECOMPOSE, C::SUITEQUIP_COMPOSE, C::EQUIPMENT_RONGHE,
                                   C::EQUIPMENT_XIULIAN, C::EQUIPMENT_EQ2PURPLE},
        category));
}

void BaseBuild::onAutoBuyTicked() {
    // The choice is stored before the icons are drawn, because configAutoStoneUI reads it from the
    // model.
    model.setAutoBuyRune(isAutoBuyRuneBox->selected());
    setAutoRuneIcon();
}

void BaseBuild::clearPreviewMax() {
    if (!equipPreviewMaxCon) {
        return;
    }
    for (const Ref<DisplayObject>& child : equipPreviewMaxCon->children()) {
        // Only item pictures go; anything else in the container, such as a background, stays.
        if (child.as<BuildImage>()) {
            child->removeFromParent();
        }
    }
}

// With an item id, the detail decides: any bind state but 0 counts, and a missing detail counts as
// unbound. With id 0, it looks among the placed items of the given type for a record whose bind
// state is exactly 2.
bool BaseBuild::goodIsBinding(int itemType, int itemId) {
    if (itemId != 0) {
        const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(itemId);
        return detail && detail->e_isBind != 0;
    }
    return std::ranges::any_of(model.getCacheData(category), [this, itemType](const CacheGoods& entry) {
        const Ref<GoodInfo> record = model.getGoodById(entry.id);
        return entry.type == itemType && record && record->isBind == 2;
    });
}

// Brings the model's record up to date from the changed detail and then refreshes the cell, if one
// is listed. A change for an item that the model doesn't hold is ignored.
void BaseBuild::goodsChangeHandler(const GoodsDetailChange& change) {
    const Ref<GoodInfo> record = model.getGoodById(change.id);
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id);
    if (!record || !detail) {
        return;
    }
    record->color = detail->j_color;
    record->failAddProb = detail->l1_failHistoryNum;
    record->gemPlus1 = detail->n_hold1;
    record->gemPlus2 = detail->o_hold2;
    record->gemPlus3 = detail->p_hold3;
    record->holdsCount = detail->m_holds;
    record->isBind = detail->e_isBind;
    record->number = detail->d_number;
    record->stoneNum = detail->getMosaicNum();
    record->strengthenCount = detail->l0_strengthen;
    model.setGoodById(record->id, record);
    if (const Ref<BuildGood> cell = cellOf(change.id)) {
        cell->setRecord(record);
        // setRecord brings back the full number, so the placed part has to be taken off again, or
        // the cell would offer it a second time.
        if (const CacheGoods* const placed = model.getCacheGoodsByID(change.id, category)) {
            cell->data()->number -= placed->num;
        }
        cell->updateNumber();
    }
}

void BaseBuild::removeGoodHandler(const Ref<GoodInfo>& /*record*/) {
    // The whole list is fetched again for the current tab, whichever record went, which also
    // updates the empty-list notice.
    setUpPaneGoodDataOfIndex();
}

// Adjusts the work area when a placed item is gone, and returns whether it did. Losing the chosen
// equipment empties everything, since the materials were placed for it; losing a stone takes out
// all placed stones. Other types give false and stay in the cache.
bool BaseBuild::takeOutRemovedPiece(const Ref<GoodInfo>& record) {
    if (!record || !model.getCacheGoodsByID(record->id, category)) {
        return false;
    }
    if (curEquip && record->id == curEquip->id) {
        removeGoodByType(-1);
        // The call above goes by the pictures, so the cache is cleared as a whole for entries that
        // have none.
        model.clearCacheData(category);
        curEquip = nullptr;
        pointIndex = 0;
        return true;
    }
    if (record->type == GoodTypes::STONE) {
        removeGoodByType(GoodTypes::STONE);
        return true;
    }
    return false;
}

void BaseBuild::cancelHandler() {
    // The host window holds its panels in layers of its own, so the window is the nearest one above.
    for (Ref<DisplayObjectContainer> host = parent(); host; host = host->parent()) {
        if (const auto window = host.as<PopContainer>()) {
            window->setIsPop(false);
            return;
        }
    }
}

void BaseBuild::helpHandler() {
    addChild(helpSprite);
}

void BaseBuild::showHelp(std::string_view html) {
    descriptionText->setHtmlText(html);
}

} // namespace korivan
