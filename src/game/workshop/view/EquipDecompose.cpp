/*
 * Gathers equipment in a grid, asks what decomposing it would yield, shows the answer in three
 * result areas and sends the decomposition, after a question where costly pieces are in it. A tap
 * in the list or a batch by colour goes through place, which greys the list cell, notes the piece
 * in the model's cache and puts an icon in; a tap in the grid undoes these steps. A change in the
 * grid leads to askPreview with the ids held at that moment, except inside a batch, which asks
 * once at its end. lastItems_ carries the ids from the request to its reply.
 */
#include "game/workshop/view/EquipDecompose.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/ComboBoxItem.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

// Side of one result cell. The stones' row starts at y 156 and is 46 high, so it ends at 202, just
// where the captions begin (218 less 16).
constexpr double kCell = 46;
constexpr Point kGrid{18, 6};
// Two rows of six give the twelve cells that kMostPieces allows, so the three values have to
// change together.
constexpr int kGridRows = 2;
constexpr int kGridColumns = 6;
constexpr int kCellGap = 11;
constexpr int kIconOffset = 5;
constexpr Point kStones{18, 156};
constexpr Point kTokens{18, 218};
constexpr Point kPacks{182, 218};
// Three cells of 46 make 138, so the charms run from x 18 to 156 and stay clear of the packs,
// which begin at 182.
constexpr int kResultColumns = 3;
/// The captions of the charms and the packs fill the gap above their slots.
constexpr double kCaptionHeight = 16;
constexpr double kCaptionSize = 12;
constexpr std::uint32_t kCaptionColour = 0xAB9F80;
// The most icons one result area shows: one row of six for stones, two rows of three for charms or
// packs. Kinds past the sixth are left out.
constexpr int kMostResults = 6;
/// An item icon sits in the middle of its 46-pixel cell.
constexpr double kIconInset = 5.5;
constexpr double kButtonY = 342;
// A heading for a result area. The point is the corner of the area itself; the label is set
// kCaptionHeight above it.
struct Caption {
    std::string_view text;
    Point over;
    std::string_view name;
};
constexpr Caption kCaptions[] = {{"幸运符", kTokens, "tokensCaption"}, {"礼包", kPacks, "packsCaption"}};
// Type ids that go to the charms' area. The trailing underscore keeps the name apart from the
// kTokens point.
constexpr int kTokens_[] = {20303, 20304, 20305, 20306};
// Type ids that go to the packs' area. An id in neither list is treated as a stone.
constexpr int kPackIds[] = {28804, 28805, 28806, 28807};

// Code 1 is success and has no text here. Code 0 is looked up only for a preview, because
// decomposeBackHandler words that case itself.
constexpr CodeText kReplyTexts[] = {
    {0, "分解失败"},       {2, "物品不存在"},   {3, "物品不属于您所有"}, {4, "物品位置不正确"},
    {5, "分解规则不存在"}, {6, "玩家铜钱不足"}, {7, "背包空间不足 "},
};

constexpr std::string_view kNothingToAdd = "没有可添加的装备";

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>分解说明：</font><br>"
    "1、所有装备都可以分解，无论是否绑定，分解获得的石头材料都可以交易。<br>"
    "2、分解强化+7及以上的装备还会获得提高成功率的幸运符：+7获得优秀幸运符，+8获得精良幸运符，"
    "+9获得完美幸运符，+10获得极品幸运符。<br>"
    "3、分解镇妖装备会获得对应等级的礼包，可以开出非常珍贵的物品。<br>"
    "4、石头的种类由装备的颜色决定：绿色装备获得青石，蓝色装备获得白石，金色装备获得黄石，紫色装备获得黑石和赤石。<br>"
    "5、装备等级越高，获得的石头越多。<br>"
    "6、绑定的装备分解获得绑定的幸运符和礼包。";

struct Result {
    int typeId;
    bool bound;
    int count;
};

// Adds an entry to the result it matches or starts a new one, so the icons keep the order in which
// the reply first names them. With byBinding, 3 bound and 2 unbound of one type stay two results
// of 3 and 2; without it they become one of 5, whose bound flag is merely that of the first entry.
void addResult(std::vector<Result>& results, const DecomposeItem& item, bool byBinding) {
    const bool bound = item.c_isBand == 2;
    for (Result& result : results) {
        if (result.typeId == item.a_goodsId && (!byBinding || result.bound == bound)) {
            result.count += item.b_goodsNum;
            return;
        }
    }
    results.push_back({item.a_goodsId, bound, item.b_goodsNum});
}

/// Stones count bound and unbound together and show the template's tooltip; a bound token or pack says so.
void showResults(Sprite& slot, const std::vector<Result>& results, int columns, bool byBinding) {
    const GoodsListManage& store = GoodsListManage::getInstance();
    for (std::size_t index = 0; index < results.size() && index < kMostResults; ++index) {
        const Result& result = results[index];
        const Ref<GoodsBasic> basic = store.getBasicGood(result.typeId);
        // The type id is passed as the item id too, since a previewed result is not an item in the
        // bag.
        const Ref<IItemIcon> icon = IconFactory::createItemIcon(
            result.typeId, result.typeId, basic ? basic->goods_name : "", number::toText(result.count),
            store.getBasicProp(result.typeId, false, byBinding && result.bound));
        // Fills left to right, then down: with three columns, index 4 lands in column 1 of row 1,
        // at 46 + 5.5 = 51.5 both ways.
        icon->move(kCell * static_cast<double>(index % columns) + kIconInset,
                   kCell * static_cast<double>(index / columns) + kIconInset);
        slot.addChild(icon);
    }
}

} // namespace

bool EquipDecompose::isToken(int typeId) {
    return isListed(kTokens_, typeId);
}

bool EquipDecompose::isPacks(int typeId) {
    return isListed(kPackIds, typeId);
}

// Purple counts whatever the kind. The second rule takes every subtype numbered below kBracers, so
// it leans on the order of the subtype numbers: gold bracers are not valuable, purple ones are.
bool EquipDecompose::isValuable(const GoodInfo& piece) {
    if (!piece.isEquipment() || piece.subtype == GoodTypes::HORSE) {
        return false;
    }
    const bool weaponOrRing = piece.subtype < GoodTypes::kBracers || piece.subtype == GoodTypes::kWeddingRing;
    return piece.color == GoodTypes::COLOR_PURPLE || (piece.color >= GoodTypes::COLOR_GOLD && weaponOrRing);
}

// Mounts are ruled out before stoneNum is read, so a mount does not raise the gem warning whatever
// it holds.
bool EquipDecompose::isInlaid(const GoodInfo& piece) {
    return piece.isEquipment() && piece.subtype != GoodTypes::HORSE && piece.stoneNum > 0;
}

// Works on the controls BaseBuild has already made: it moves the shared ones into place and ends
// with removeDownPane, which leaves the upper list alone on its side.
EquipDecompose::EquipDecompose() {
    setName("decomposePanel");
    category = ConfigTypes::EQUIPMENT_DECOMPOSE;
    type = GoodTypes::EQUIPMENT;
    placeSymbol(*bgLayer, "_EquipDecompose");
    itemsSlot_ = korivan::place<MultipleIconSlot>(*this, kGrid.x, kGrid.y, "itemsSlot", Ref<DisplayObject>{},
                                                  kGridRows, kGridColumns, kCellGap, kCellGap, false);
    itemsSlot_->setName("itemsSlot");
    itemsSlot_->setOffset(kIconOffset, kIconOffset);
    // Putting in and pulling out both end in a new preview. The click listener sits on the whole
    // grid, so onGridTap has to find the icon itself.
    itemsSlot_->addEventListener(IconContainerEvent::PUT_IN, this, [this] { itemPutin(); });
    itemsSlot_->addEventListener(IconContainerEvent::PULL_OUT, this, &EquipDecompose::onPulledOut);
    itemsSlot_->addEventListener(MouseEvent::CLICK, this, &EquipDecompose::onGridTap);
    stonesSlot_ = korivan::place<Sprite>(*this, kStones.x, kStones.y);
    stonesSlot_->setName("StonesSlot");
    tokensSlot_ = korivan::place<Sprite>(*this, kTokens.x, kTokens.y);
    tokensSlot_->setName("TokensSlot");
    packsSlot_ = korivan::place<Sprite>(*this, kPacks.x, kPacks.y);
    packsSlot_->setName("PacksSlot");

    addLabel(*this, "分解", {.x = 18, .y = 108, .size = 15});
    comboBoxColor_ = korivan::place<CustomComboBox>(*this, 56, 102);
    comboBoxColor_->setName("colourChooser");
    comboBoxColor_->setSize(56, 30);
    comboBoxColor_->setRowCount(6);
    // The values are the colour numbers fillEquips counts up to, so choosing 3 takes gold and what
    // lies below it. Purple is not offered for a batch.
    for (const ComboBoxItem& colour : {ComboBoxItem{"绿", 1}, ComboBoxItem{"蓝", 2}, ComboBoxItem{"金", 3}}) {
        comboBoxColor_->addItem({colour.label, colour.value});
    }
    comboBoxColor_->setSelectedIndex(0);
    addLabel(*this, "色及以下的装备", {.x = 116, .y = 108, .size = 15});
    for (const Caption& caption : kCaptions) {
        addLabel(*this, caption.text,
                 {.x = caption.over.x,
                  .y = caption.over.y - kCaptionHeight,
                  .width = kResultColumns * kCell,
                  .size = kCaptionSize,
                  .color = kCaptionColour,
                  .align = TextAlign::Center,
                  .name = std::string(caption.name)});
    }
    addButton(*this, "一键添加", {.x = 228, .y = 100, .width = 86, .height = 32, .name = "fillEquips"},
              {this, &EquipDecompose::fillEquips});

    btnSynthesis->setLabel("分解");
    btnSynthesis->move(20, kButtonY);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &EquipDecompose::decomposeRequest);
    btnCancel->move(118, kButtonY);
    helpBtn->move(216, kButtonY);
    costTextField->move(40, 312);
    copperContainer->move(128, 314);
    probabilityTextField->move(206, 312);
    showHelp(kHelpText);
    removeDownPane();
}

// Gives the lower pane's room to the equipment list. The old upper scroll pane goes as well, and a
// taller one takes its place.
void EquipDecompose::removeDownPane() {
    for (const Ref<DisplayObject>& part : container->children()) {
        if (part != upCustomTabBar && part != upPane_NoGoodsTxt) {
            part->removeFromParent();
        }
    }
    // The lower widgets are gone from here on, so code running on this panel must not reach
    // through these members.
    downCustomTabBar = nullptr;
    downScrollPane = nullptr;
    downPane_NoGoodsTxt = nullptr;
    placeSymbol(*container, "commonBg4", 0, 34, 368, 346);
    upScrollPane = korivan::place<CustomVScrollPane>(*container, 8, 40, 352, 334);
    upScrollPane->setContent(make<ScrollPaneContent>());
    upScrollPane->addedStageWheelEventListener();
    upScrollPane->setName("candidates");
    // Added again so that they lie over the new background and pane, which were placed after them.
    container->addChild(upCustomTabBar);
    container->addChild(upPane_NoGoodsTxt);
    upPane_NoGoodsTxt->setY(190);
}

void EquipDecompose::addEventHandler() {
    BaseBuild::addEventHandler();
    controller.addEventListener(BuildModel::PREVIEW_DECOMPOSE_BACK, this,
                                &EquipDecompose::decomposePreviewBackHandler);
    controller.addEventListener(BuildModel::EQUIP_DECOMPOSE_BACK, this,
                                &EquipDecompose::decomposeBackHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipDecompose::goodsChangeHandler);
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &EquipDecompose::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &EquipDecompose::removeGoodHandler);
}

void EquipDecompose::onReset() {
    itemsSlot_->clear();
    clearResults();
    lastItems_.clear();
}

void EquipDecompose::clearResults() {
    for (const Ref<Sprite>& slot : {stonesSlot_, tokensSlot_, packsSlot_}) {
        slot->removeChildren();
    }
}

// Tab 0 lists all colours by passing no filter. On the other tabs the index itself is the colour
// number, so the tabs have to stand in the order of those numbers.
void EquipDecompose::setUpPaneGoodDataOfIndex() {
    const int index = upCustomTabBar->index();
    const std::vector<int> colour{index};
    const std::vector<Ref<GoodInfo>> items =
        model.getGoodsInfoByPos(GoodTypes::EQUIPMENT, nullptr, category, index == 0 ? nullptr : &colour);
    upPane_NoGoodsTxt->setVisible(items.empty());
    setData(items, 0);
}

// The order comes from the cells' positions, not from the order in which items() yields the icons.
// Rows count first: a cell at y 57, x 0 comes after one at y 0, x 57. An icon that has no cell is
// left out.
std::vector<int> EquipDecompose::gridIds() {
    std::vector<std::pair<Point, int>> held;
    for (const Ref<IIcon>& each : itemsSlot_->items()) {
        const auto icon = each.as<IItemIcon>();
        if (const SlotData* const cell = icon ? itemsSlot_->usedSlot(each) : nullptr) {
            held.push_back({{cell->x, cell->y}, icon->itemId()});
        }
    }
    std::ranges::sort(held, [](const auto& a, const auto& b) {
        return std::pair{a.first.y, a.first.x} < std::pair{b.first.y, b.first.x};
    });
    std::vector<int> ids;
    for (const auto& [at, id] : held) {
        ids.push_back(id);
    }
    return ids;
}

// Makes its checks before anything changes: no thirteenth piece, no second wedding ring, and
// equipment only. The record is read from the model by id, and a piece gone from there is ignored.
void EquipDecompose::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (!cell || !cell->data()) {
        return;
    }
    if (std::ssize(itemsSlot_->items()) >= kMostPieces) {
        toast("一次性最多只能分解12件装备");
        return;
    }
    const Ref<GoodInfo> record = model.getGoodById(cell->data()->id);
    if (!record) {
        return;
    }
    if (record->subtype == GoodTypes::kWeddingRing) {
        // The grid is searched instead of keeping a flag, so pulling the ring out makes room for
        // another at once.
        for (const int id : gridIds()) {
            if (const Ref<GoodInfo> placed = model.getGoodById(id);
                placed && placed->subtype == GoodTypes::kWeddingRing) {
                toast("婚戒一次只能分解1个");
                return;
            }
        }
    }
    if (!record->isEquipment()) {
        return;
    }
    place(record);
}

// Greying and caching come before the icon goes in, so both are settled when PUT_IN is raised. The
// icon carries the record's id as its item id, which gridIds and onPulledOut rely on to find the
// piece again. The limits are the caller's to check.
void EquipDecompose::place(const Ref<GoodInfo>& record) {
    setGoodGrey(record->id, true);
    model.addCacheGood(*record, category, 0);
    const Ref<IItemIcon> icon = IconFactory::createItemIcon(
        record->typeId, record->id, record->name, "",
        GoodsListManage::getInstance().getEquipProp(record->id, record->typeId, GoodsListManage::BACKPACK));
    icon->setName(number::toText(record->id));
    // Putting it in asks the preview.
    itemsSlot_->putIn(icon);
}

void EquipDecompose::itemPutin() {
    // A batch asks once, when it is all in.
    if (!isBatchPutin_) {
        askPreview();
    }
}

void EquipDecompose::itemPullout() {
    askPreview();
}

// Reads the grid at the moment of asking. When the last piece is pulled out, the empty list is
// sent all the same.
void EquipDecompose::askPreview() {
    controller.dispatchEvent(BuildModel::PREVIEW_DECOMPOSE, gridIds());
}

// Collects first and places afterwards. With nine pieces in the grid, free is 3, so three more go
// in at most, and one preview is asked instead of three.
void EquipDecompose::fillEquips() {
    const int free = kMostPieces - static_cast<int>(itemsSlot_->items().size());
    if (free <= 0) {
        toast("装备已经放满");
        return;
    }
    // With nothing chosen, the lowest colour on offer is used.
    const int chosen = comboBoxColor_->selectedItem() ? comboBoxColor_->selectedItem()->as<int>() : 1;
    std::vector<int> colours;
    for (int colour = GoodTypes::COLOR_GREEN; colour <= chosen; ++colour) {
        colours.push_back(colour);
    }
    std::vector<Ref<GoodInfo>> batch;
    bool ringMet = false;
    for (const Ref<GoodInfo>& candidate :
         model.getGoodsInfoByPos(GoodTypes::EQUIPMENT, nullptr, category, &colours)) {
        // The batch does not pass through clickGoodHandler and its ring check, so it holds itself
        // to one wedding ring.
        if (candidate->subtype == GoodTypes::kWeddingRing) {
            if (ringMet) {
                continue;
            }
            ringMet = true;
        }
        // A grey cell marks a piece that is already placed.
        if (const Ref<BuildGood> cell = getBuildEquipById(candidate->id); cell && cell->isGray()) {
            continue;
        }
        if (std::ssize(batch) < free) {
            batch.push_back(candidate);
        }
    }
    if (batch.empty()) {
        toast(kNothingToAdd);
        return;
    }
    // Mutes itemPutin while place raises PUT_IN for each piece. Left up, it would keep later
    // single pieces from asking a preview.
    isBatchPutin_ = true;
    for (const Ref<GoodInfo>& record : batch) {
        place(record);
    }
    isBatchPutin_ = false;
    askPreview();
}

// The click may land on something inside an icon, so the search climbs from the target through its
// parents until it meets an icon of the grid; a click on an empty cell meets none. The pull-out
// raises PULL_OUT, and the search stops there because the items have changed.
void EquipDecompose::onGridTap(const MouseEvent& event) {
    for (auto* each = dynamic_cast<const DisplayObject*>(event.target()); each != nullptr;
         each = each->parent().get()) {
        for (const Ref<IIcon>& icon : itemsSlot_->items()) {
            if (icon.get() == each) {
                itemsSlot_->pullOut(itemsSlot_->indexOf(icon));
                return;
            }
        }
    }
}

void EquipDecompose::onPulledOut(const IconContainerEvent& event) {
    const auto icon = event.icon.as<IItemIcon>();
    if (!icon) {
        return;
    }
    const Ref<GoodInfo> record = model.getGoodById(icon->itemId());
    // A piece that has left the model has no record and is still released below; only a record of
    // another kind stops here.
    if (record && !record->isEquipment()) {
        return;
    }
    model.removeCacheGoodsbyID(icon->itemId(), category);
    setGoodGrey(icon->itemId(), false);
    itemPullout();
}

// The old results go first, so a refused preview leaves the areas empty, while the chance and the
// cost keep their last values.
void EquipDecompose::decomposePreviewBackHandler(const SCMD15058& reply) {
    clearResults();
    // Type 0 is the answer to a preview; 1 is that of the decomposition itself.
    if (reply.b_type != 0) {
        return;
    }
    if (reply.a_result != 1) {
        toastResult(kReplyTexts, reply.a_result);
        return;
    }
    setProbability(reply.d_success);
    setCost(reply.c_cost);
    std::vector<Result> stones;
    std::vector<Result> tokens;
    std::vector<Result> packs;
    for (const DecomposeItem& item : reply.e_mtArray) {
        // A type without a template is dropped, as there would be no name to show for it.
        if (!GoodsListManage::getInstance().getBasicGood(item.a_goodsId)) {
            continue;
        }
        if (isPacks(item.a_goodsId)) {
            addResult(packs, item, true);
        } else if (isToken(item.a_goodsId)) {
            addResult(tokens, item, true);
        } else {
            addResult(stones, item, false);
        }
    }
    showResults(*stonesSlot_, stones, kMostResults, false);
    showResults(*tokensSlot_, tokens, kResultColumns, true);
    showResults(*packsSlot_, packs, kResultColumns, true);
}

void EquipDecompose::decomposeRequest() {
    if (itemsSlot_->items().empty()) {
        toast("请先放入装备");
        return;
    }
    // Kept in a member because send reads the ids when it runs, which may be after the question,
    // and the reply handler takes these pieces out of the list.
    lastItems_ = gridIds();
    bool valuable = false;
    bool inlaid = false;
    for (const int id : lastItems_) {
        // A piece missing from the model adds nothing to the question, but its id stays in the
        // request.
        if (const Ref<GoodInfo> piece = model.getGoodById(id)) {
            valuable = valuable || isValuable(*piece);
            inlaid = inlaid || isInlaid(*piece);
        }
    }
    const auto send = [this] { controller.dispatchEvent(BuildModel::EQUIP_DECOMPOSE, lastItems_); };
    std::string_view question;
    if (valuable && inlaid) {
        question = "列表中含有贵重物品和镶嵌有宝石的物品，是否确定分解？";
    } else if (valuable) {
        question = "列表中含有贵重物品，是否确定分解？";
    } else if (inlaid) {
        question = "列表中含有镶嵌有宝石的物品，是否确定分解？";
    }
    // No question means nothing valuable or inlaid was found, so the request goes out at once.
    // Otherwise it waits for a yes.
    if (question.empty()) {
        send();
        return;
    }
    Alert::show(question, "", Alert::kYesNo, {this, send}, {}, "是", "否");
}

void EquipDecompose::decomposeBackHandler(const SCMD15058& reply) {
    // While this is up, backpackDataChange returns at once, so bag changes raised during this
    // handler do not reset the panel. It has to come down on every path, so a new branch must not
    // return early.
    isResultBackChange = true;
    if (reply.b_type == 1) {
        // Codes 1 and 0 both end the request and take the pieces out. With other codes the text is
        // shown and lastItems_ stays as it is.
        if (reply.a_result == 1 || reply.a_result == 0) {
            removeGoodsInPane(lastItems_);
            lastItems_.clear();
            setCost(0);
            // A failure may have taken pieces too, so the bag is asked again after either.
            toast(reply.a_result == 1 ? "分解成功" : "分解失败");
            dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        } else {
            toastResult(kReplyTexts, reply.a_result);
            defaultUpCustomTabBar();
        }
    }
    isResultBackChange = false;
}

// A bag change from elsewhere ends the selection: the cached pieces lose their grey and their
// cache entries before the list is read again.
void EquipDecompose::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    for (const CacheGoods& entry : model.getCacheGoodsByType(GoodTypes::EQUIPMENT, category)) {
        setGoodGrey(entry.id, false);
        model.removeCacheGoodsbyID(entry.id, category);
    }
    setUpPaneGoodDataOfIndex();
    resetView();
}

// The list holds equipment only, so the loss of another kind of item needs no new reading.
void EquipDecompose::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (record && record->isEquipment()) {
        setUpPaneGoodDataOfIndex();
    }
}

} // namespace korivan
