/*
 * Runs the panel that fuses two purple pieces and one gold piece into a new item. A tapped piece
 * goes to configSuitComposeHandler, which picks a slot by its colour and by what is already
 * placed, then draws its picture there. Once three pieces are in, checkPreView sets the copper
 * cost and asks for a preview. The button leads through the warnings of suitEquipComposeRequest to
 * send, which disables it until suitComposeHandler has the reply. These steps share the three
 * piece references, and isResultBackChange mutes the backpack handlers while a success is cleared
 * away.
 */
#include "game/workshop/view/SuitEquipCompose.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// Indexed by slot number, so the order must stay first purple, second purple, gold.
const std::vector<Point> kPoints{{50, 40}, {240, 40}, {145, 118}};
constexpr Point kPreviewAt{134, 186};
const std::vector<int> kGoldColour{GoodTypes::COLOR_GOLD};

// Pairs of level stage and copper. A stage is the level divided by ten, as stageOf computes it.
constexpr std::pair<int, int> kStageCopper[] = {{3, 50000},  {4, 70000},  {5, 90000}, {6, 110000},
                                                {7, 130000}, {8, 150000}, {9, 170000}};

// Keyed by the result code of the reply; suitComposeHandler clears the panel for code 1 alone.
constexpr CodeText kReplyTexts[] = {
    {0, "失败"},           {1, "成功合成"},       {2, "物品不存在"}, {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"}, {6, "物品错误"},   {7, "铜币不足。"},
};

constexpr std::string_view kHelp =
    "<font color='#FFFF00'>升华说明：</font><br>"
    "1.上方两格放入<font color='#FF0000'>职业相同</font>、<font color='#FF0000'>等级段相同</font>"
    "的两件紫色装备（同一套装），下方放入<font color='#FF0000'>等级段相同</font>的一件金色装备，"
    "即可升华出与金色装备部位相同的紫色装备。<br>"
    "2.例如：同一套装的<font color='#FF00FF'>紫色护手</font>与<font color='#FF00FF'>紫色护腕</font>，"
    "加上<font color='#F8EF38'>金色鞋子</font>，可升华为该套装的<font color='#FF00FF'>紫色鞋子</font>。<br>"
    "3.已绑定的辟地阵荣誉套装不能用于合成紫装。";

constexpr std::string_view kGemQuestion = "融合的武器中有<font color='#FF0000'>宝石</font>,融合后宝石会"
                                          "<font color='#FF0000'>消失</font>\n\n是否仍然融合？";
constexpr std::string_view kStrengthenQuestion =
    "武器中有<font color='#FF0000'>强化等级</font>,融合后<font color='#FF0000'>强化等级</font>会消失。\n\n"
    "是否仍然合成？";
constexpr std::string_view kBindQuestion =
    "当前物品中含有绑定装备，融合后所得物品为<font color='#FF0000'>绑定</font>物品";

Ref<GoodsBasic> templateOf(int typeId) {
    return GoodsListManage::getInstance().getBasicGood(typeId);
}

// Integer division, so levels 40 to 49 share stage 4 while 39 is still stage 3.
int stageOf(const GoodsBasic& basic) {
    return basic.level / 10;
}

// putPicture names a picture this way and takeBack looks it up by the same name, so both must go
// through this function.
std::string slotName(int slot) {
    return fmt::format("buildgoodImage{}", slot);
}

} // namespace

SuitEquipCompose::SuitEquipCompose() {
    setName("suitComposePanel");
    category = ConfigTypes::SUITEQUIP_COMPOSE;
    type = GoodTypes::EQUIPMENT;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildSuitCompose");
    preView_ =
        place<BuildIconSlot>(*this, kPreviewAt.x, kPreviewAt.y, "suitPreview", Ref<DisplayObject>{}, false);
    addChild(goodContainer);
    btnSynthesis->setLabel("升华");
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &SuitEquipCompose::suitEquipComposeRequest);
    downCustomTabBar->setDataProvider({"辅助合成金装"});
    probabilityTextField->setVisible(false);
    costTextField->setWidth(150);
    costTextField->move(60, 262);
    copperContainer->move(214, 264);
    isAutoBuyRuneBox->setVisible(false);
    showHelp(kHelp);
    setDownEquipList();
    hookOwnListeners();
}

SuitEquipCompose::~SuitEquipCompose() = default;

// Called from the constructor and again from removeEventHandler, which keeps these four listeners
// in place after the base class has removed its handlers.
void SuitEquipCompose::hookOwnListeners() {
    controller.addEventListener(BuildModel::EQUIPMENT_SUITCOMPOSEPRE, this,
                                &SuitEquipCompose::suitComposePreHandler);
    controller.addEventListener(BuildModel::EQUIPMENT_SUITCOMPOSE, this,
                                &SuitEquipCompose::suitComposeHandler);
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &SuitEquipCompose::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &SuitEquipCompose::removeGoodHandler);
}

void SuitEquipCompose::removeEventHandler() {
    BaseBuild::removeEventHandler();
    if (!destroyed_) {
        hookOwnListeners();
    }
}

void SuitEquipCompose::destroy() {
    // Set before the base class's destroy, so that a removeEventHandler call from here on does not
    // hook the listeners again.
    destroyed_ = true;
    BaseBuild::destroy();
    preView_->dispose();
}

const Ref<GoodInfo>& SuitEquipCompose::placed(int slot) const {
    switch (slot) {
    case kFirstSuit: return _suitGood1;
    case kSecondSuit: return _suitGood2;
    default: return _goldGood;
    }
}

void SuitEquipCompose::onReset() {
    isAutoBuyRuneBox->setVisible(false);
    setCost(0);
    setDownEquipList();
    emptyPreview();
    _suitGood1 = nullptr;
    _suitGood2 = nullptr;
    _goldGood = nullptr;
}

// Refills the lower list with gold equipment only and shows the "no goods" text when there is
// none.
void SuitEquipCompose::setDownEquipList() {
    const std::vector<Ref<GoodInfo>> items = model.getGoodsInfoByPos(
        GoodTypes::EQUIPMENT, nullptr, ConfigTypes::SUITEQUIP_COMPOSE_DOWN, &kGoldColour);
    downPane_NoGoodsTxt->setVisible(items.empty());
    setData(items, 1);
}

// Looks the stage up in the table: a level 45 piece has stage 4 and costs 70000, while stage 2 has
// no entry and gives 0.
int SuitEquipCompose::getSuitComposeMoney(int stage) {
    for (const auto& [each, copper] : kStageCopper) {
        if (each == stage) {
            return copper;
        }
    }
    return 0;
}

bool SuitEquipCompose::checkFit(int typeId1, int typeId2) {
    const Ref<GoodsBasic> first = templateOf(typeId1);
    const Ref<GoodsBasic> second = templateOf(typeId2);
    // A missing template refuses the piece without a message; the two checks below each show their
    // own.
    if (!first || !second) {
        return false;
    }
    if (first->career != second->career) {
        toast("装备职业不同");
        return false;
    }
    if (stageOf(*first) != stageOf(*second)) {
        toast("等级不同");
        return false;
    }
    return true;
}

bool SuitEquipCompose::checkStone(const GoodInfo& record) {
    // The gemPlus fields are filled from the detailed record when a piece is placed, so that step
    // has to come before this test.
    return record.gemPlus1 != 0 || record.gemPlus2 != 0 || record.gemPlus3 != 0 || record.stoneNum > 0;
}

bool SuitEquipCompose::isAllUnBindorBind(bool bound) const {
    for (const Ref<GoodInfo>& piece : {_suitGood1, _suitGood2, _goldGood}) {
        // Looks for the one value that rules the answer out: 2 when asked for unbound, 0 when
        // asked for bound. Empty slots are skipped, so an empty panel gives true for both.
        if (piece && piece->isBind == (bound ? 0 : 2)) {
            return false;
        }
    }
    return true;
}

void SuitEquipCompose::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configSuitComposeHandler(cell->data()->id);
    }
}

// Purple pieces fill the first free purple slot and gold has its own slot; other colours are
// ignored. Every refusal returns before the panel's state is changed.
void SuitEquipCompose::configSuitComposeHandler(int itemId) {
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    if (!record || record->number == 0) {
        return;
    }
    int slot = -1;
    if (record->color == GoodTypes::COLOR_PURPLE) {
        if (!_suitGood1) {
            // The first slot can be empty while the second is taken, after the player has taken
            // the first piece back, so the new piece is compared with the second.
            if (_suitGood2 && !checkFit(_suitGood2->typeId, record->typeId)) {
                return;
            }
            slot = kFirstSuit;
        } else if (!_suitGood2) {
            if (!checkFit(_suitGood1->typeId, record->typeId)) {
                return;
            }
            slot = kSecondSuit;
        } else {
            // With both purple slots full, a further purple piece takes the first slot, whose old
            // piece has to be released before the reference is overwritten.
            takeBack(kFirstSuit);
            slot = kFirstSuit;
            setUpPaneGoodDataOfIndex();
        }
    } else if (record->color == GoodTypes::COLOR_GOLD) {
        // Gold is matched against the purple pieces, so at least one must be there first.
        if (!_suitGood1 && !_suitGood2) {
            toast("请先放入紫装");
            return;
        }
        if (_goldGood && _goldGood->id == record->id) {
            return;
        }
        // Compares with whichever purple pieces are present; career and stage must both match.
        if ((_suitGood1 && !checkFit(_suitGood1->typeId, record->typeId)) ||
            (_suitGood2 && !checkFit(_suitGood2->typeId, record->typeId))) {
            return;
        }
        // The old gold piece is released only after the new one has passed the checks, so a
        // refused piece leaves it where it was.
        if (_goldGood) {
            takeBack(kGold);
        }
        slot = kGold;
    } else {
        return;
    }
    // Copies the hole values onto the record for checkStone. Without a detailed record the fields
    // keep what they had.
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(record->id)) {
        record->gemPlus1 = detail->n_hold1;
        record->gemPlus2 = detail->o_hold2;
        record->gemPlus3 = detail->p_hold3;
    }
    (slot == kFirstSuit ? _suitGood1 : slot == kSecondSuit ? _suitGood2 : _goldGood) = record;
    setGoodGrey(record->id, true);
    model.addCacheGood(*record, category, 0);
    putPicture(record, slot);
    checkPreView();
}

void SuitEquipCompose::putPicture(const Ref<GoodInfo>& record, int slot) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(slotName(slot));
    // The handler captures the slot, not the record, so a click releases whatever piece the slot
    // holds at that moment.
    picture->addEventListener(MouseEvent::CLICK, this, [this, slot] { toBackpack(slot); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
}

// Undoes a placement: removes the picture, resets the piece by its id and empties the slot. The
// reset must come before the reference is cleared, as it needs the id. An empty slot is harmless.
void SuitEquipCompose::takeBack(int slot) {
    Ref<GoodInfo>& held = slot == kFirstSuit ? _suitGood1 : slot == kSecondSuit ? _suitGood2 : _goldGood;
    if (const Ref<DisplayObject> picture = goodContainer->getChildByName(slotName(slot))) {
        picture->removeFromParent();
    }
    if (held) {
        resetGoodById(held->id);
    }
    held = nullptr;
}

void SuitEquipCompose::toBackpack(int slot) {
    // The button is disabled while a request is out, so the pieces cannot be taken back before the
    // reply.
    if (!btnSynthesis->enabled()) {
        return;
    }
    takeBack(slot);
    emptyPreview();
}

void SuitEquipCompose::checkPreView() {
    if (!_suitGood1 || !_suitGood2 || !_goldGood) {
        return;
    }
    const Ref<GoodsBasic> first = templateOf(_suitGood1->typeId);
    const Ref<GoodsBasic> second = templateOf(_suitGood2->typeId);
    const Ref<GoodsBasic> gold = templateOf(_goldGood->typeId);
    if (!first || !second || !gold) {
        return;
    }
    const int stage = stageOf(*first);
    // Needed although checkFit ran earlier, because a purple piece is not compared with a gold one
    // when it is placed. Levels 45, 47 and 52 give stages 4, 4 and 5 and are refused here.
    if (stageOf(*second) != stage || stageOf(*gold) != stage) {
        toast("装备不在同一级别，不能融合。");
        emptyPreview();
        return;
    }
    setCost(getSuitComposeMoney(stage));
    controller.dispatchEvent(BuildModel::CCMD_15060, order());
}

// An empty slot is sent as id 0; both callers' paths check for three pieces beforehand.
SuitComposeOrder SuitEquipCompose::order() const {
    return {.id1 = _suitGood1 ? _suitGood1->id : 0,
            .id2 = _suitGood2 ? _suitGood2->id : 0,
            .id3 = _goldGood ? _goldGood->id : 0};
}

void SuitEquipCompose::emptyPreview() {
    preView_->clear();
}

void SuitEquipCompose::suitComposePreHandler(const SCMD15000& detail) {
    // A nonzero icon number takes precedence; otherwise the type id picks the picture.
    const int picture = detail.zi4_icon != 0 ? detail.zi4_icon : detail.b_typeID;
    const Ref<IItemIcon> icon = IconFactory::createItemIcon(
        picture, detail.a_id, "iconPreView", "1", GoodsListManage::getInstance().getGoodsProperty(detail));
    preView_->putIn(icon);
}

void SuitEquipCompose::suitEquipComposeRequest() {
    if (!_suitGood1 || !_suitGood2 || !_goldGood) {
        toast("请选择装备！");
        return;
    }
    // Run when the player answers yes to a question below. Only the first question that applies is
    // shown, in the order gems, strengthening, binding.
    const Callback<> go{this, [this] { send(); }};
    const std::initializer_list<Ref<GoodInfo>> pieces{_suitGood1, _suitGood2, _goldGood};
    if (std::ranges::any_of(pieces, [](const Ref<GoodInfo>& piece) { return checkStone(*piece); })) {
        Alert::show(kGemQuestion, {}, Alert::kYesNo, go, {}, "是", "否");
        return;
    }
    if (std::ranges::any_of(pieces, [](const Ref<GoodInfo>& piece) { return piece->strengthenCount != 0; })) {
        Alert::show(kStrengthenQuestion, {}, Alert::kYesNo, go, {}, "是", "否");
        return;
    }
    // Both calls are false only for a mix: isBind values 0, 0 and 2 bring the question, while 2, 2
    // and 2 pass without it.
    if (!isAllUnBindorBind(false) && !isAllUnBindorBind(true)) {
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, go, {}, "是", "否");
        return;
    }
    send();
}

void SuitEquipCompose::send() {
    btnSynthesis->setEnabled(false);
    controller.dispatchEvent(BuildModel::CCMD_15061, order());
}

void SuitEquipCompose::suitComposeHandler(const SCMD15061& reply) {
    toastResult(kReplyTexts, reply.a_resultCode);
    if (reply.a_resultCode == 1) {
        // Raised before the clearing and the refresh, so that backpackDataChange and
        // removeGoodHandler return at once if those steps trigger them.
        isResultBackChange = true;
        goodContainer->removeChildren();
        model.clearCacheData(category);
        setCost(0);
        _suitGood1 = nullptr;
        _suitGood2 = nullptr;
        _goldGood = nullptr;
        emptyPreview();
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        isResultBackChange = false;
    }
    // Done for every result code. After a failure the pieces are still placed, so the player can
    // try again or take them back.
    btnSynthesis->setEnabled(true);
}

void SuitEquipCompose::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    setDownEquipList();
}

void SuitEquipCompose::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (isResultBackChange || !record) {
        return;
    }
    // A placed piece that has left the backpack is matched by id, its slot is emptied and the
    // preview, which no longer applies, is cleared.
    for (const int slot : {kFirstSuit, kSecondSuit, kGold}) {
        if (placed(slot) && placed(slot)->id == record->id) {
            takeBack(slot);
            emptyPreview();
        }
    }
}

} // namespace korivan
