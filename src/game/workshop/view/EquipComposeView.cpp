/*
 * Runs the fusion of two weapons, from filling the slots to the reply. Every change to a slot ends
 * in `checkItem`, which reads both weapons' details afresh into `good1_` and `good2_` and asks for
 * a preview when the pair fits. The preview icon then serves as the sign that the pair may be
 * fused: without it `clickHandler` refuses. Slot changes are also announced as disable and enable
 * events, which the weapon list follows. Opening takes the worn weapon off into the lower slot,
 * and closing puts a weapon back on through `lastSuccessId_`.
 */
#include "game/workshop/view/EquipComposeView.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsPropertyText.hpp"
#include "game/items/GoodsSortList.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "game/workshop/view/EquipBagView.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/Reflection.hpp"
#include "ui/icons/IIconContainer.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ExtendSprite.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace korivan {
namespace {

constexpr double kWidth = 368;
// The same height as the weapon list's, which stands beside this window.
constexpr double kHeight = 346;
/// The buttons sit as low as the weapon list's help lines beside them end.
constexpr double kButtonY = 296;
constexpr Point kLower{66, 64};
constexpr Point kHigher{246, 64};
constexpr Point kPreview{156, 180};
constexpr Point kQuestArrowAt{-60, 260};
constexpr int kGuideStep = 6;

constexpr CodeText kReplyTexts[] = {
    {0, "失败"},           {1, "成功"},
    {2, "物品不存在"},     {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"},
    {6, "物品错误"},       {7, "错误，融合后物品灵力超出目标武器的最大值"},
};

constexpr std::string_view kGemQuestion = "融合的武器中有<font color='#FF0000'>宝石</font>,融合后宝石会"
                                          "<font color='#FF0000'>消失</font>\n是否仍然融合？";
constexpr std::string_view kStrengthenQuestion =
    "武器中有<font color='#FF0000'>强化等级</font>,融合后<font color='#FF0000'>强化等级</font>会随机掉落1-3级。"
    "\n是否仍然融合？";
constexpr std::string_view kAttackQuestion =
    "武器融合后新武器<font color='#FF0000'>攻击力</font>会<font size='14' color='#FF0000'><b>降低</b></font>！\n"
    "是否仍然融合？（点击“是”将会融合两件武器）";
constexpr std::string_view kBindQuestion =
    "融合的武器中有<font color='#FF0000'>绑定</font>的武器，"
    "融合后新武器会变成<font color='#FF0000'>绑定</font>！\n是否仍然融合？";

constexpr std::string_view kHelp =
    "<b>1.<font color='#FF0000'>高级装备</font>的阶数必须大于<font color='#FF0000'>低级装备</font>的阶数；<br>"
    "2.高级装备将完全继承低级装备的<font color='#FF0000'>灵力</font>和<font color='#FF0000'>修炼等级</font>，"
    "两件装备的灵力相加；<br>"
    "3.熔合后装备的<font color='#FF0000'>阶数、颜色和属性</font>为高级装备的阶数、颜色和属性；<br>"
    "4.超出高级武器灵力上限的灵力将<font color='#FF0000'>返还</font>给人物；<br>"
    "5.熔合后装备的强化等级为两件装备中较高的强化等级<font color='#FF0000'>随机降低1到3级</font>。</b>";

// Null both for an empty slot and for a weapon whose details haven't arrived, so callers can't
// tell the two apart from this alone.
Ref<GoodsDynamic> detailOfIcon(const BuildIconSlot& slot) {
    const auto icon = slot.icon<IItemIcon>();
    return icon ? GoodsListManage::getInstance().getDynamic(icon->itemId()) : nullptr;
}

Ref<GoodsBasic> templateOf(int typeId) {
    return GoodsListManage::getInstance().getBasicGood(typeId);
}

/// Whether the object that a tap reached is the icon or lies inside it.
bool lies(const EventDispatcher* target, const DisplayObject& icon) {
    // Climbs from the tapped object through its parents. A null target, or one that is no display
    // object, ends the loop at once with false.
    for (const auto* each = dynamic_cast<const DisplayObject*>(target); each != nullptr;
         each = each->parent().get()) {
        if (each == &icon) {
            return true;
        }
    }
    return false;
}

bool questFlag() {
    return TaskDataModel::getInstance().isNeedJudgeCompose;
}

bool underFusionQuest() {
    const Ref<TaskVO>& main = TaskDataModel::getInstance().currentMainTaskVo;
    return main && main->id == EquipComposeView::kFusionQuest;
}

} // namespace

EquipComposeView::EquipComposeView() {
    setName("equipComposeWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("title_EquipCompose");
    placeSymbol(*this, "compose_bg_1", 14, 36);
    placeSymbol(*this, "compose_bg_2", 14, 170);
    const auto makeSlot = [this](Point at, std::string name) {
        const Ref<DisplayObject> background = Reflection::createInstance("gridBg2");
        return place<BuildIconSlot>(*this, at.x, at.y, std::move(name), background);
    };
    equip1_ = makeSlot(kLower, OverPaneName::OVER_19_EQUIP_COMPOSE1);
    equip2_ = makeSlot(kHigher, OverPaneName::OVER_19_EQUIP_COMPOSE2);
    equipPreview_ = makeSlot(kPreview, "");
    equipPreview_->setName("equipPreview");
    for (const Ref<BuildIconSlot>& slot : {equip1_, equip2_}) {
        // Both slots share these handlers, so each listener carries its slot, held weakly because
        // the slot itself owns the listener.
        slot->addEventListener(IconContainerEvent::PUT_IN, this,
                               [this, weak = Weak<BuildIconSlot>(slot)](const IconContainerEvent& event) {
                                   onPutIn(event, weak.lock());
                               });
        slot->addEventListener(IconContainerEvent::PULL_OUT, this, &EquipComposeView::onPullOut);
        slot->addEventListener(MouseEvent::CLICK, this,
                               [this, weak = Weak<BuildIconSlot>(slot)](const MouseEvent& event) {
                                   const Ref<BuildIconSlot> clicked = weak.lock();
                                   const auto icon = clicked ? clicked->icon() : nullptr;
                                   onSlotClick(clicked, icon && lies(event.target(), *icon));
                               });
    }
    addButton(*this, "熔合", {.x = 40, .y = kButtonY, .width = 86, .name = "composeButton"},
              {this, &EquipComposeView::clickHandler});
    addButton(*this, "取消", {.x = 141, .y = kButtonY, .width = 86}, {this, [this] { setIsPop(false); }});
    addButton(*this, "说明", {.x = 242, .y = kButtonY, .width = 86}, {this, &EquipComposeView::helpHandler});

    BuildController::getInstance().addEventListener(BuildModel::EQUIPMENT_COMPOSE, this,
                                                    &EquipComposeView::composeHandler);
    // A weapon can be put in before its details are known. When they arrive, this check finds them
    // and can go on to the preview.
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    [this] { checkItem(); });
    addEventListener(PopContainer::CLOSE_CONTAINER, this, &EquipComposeView::onCloseContainer);
    Instances::provide<IComposeDropTarget>(this);
}

EquipComposeView::~EquipComposeView() = default;

Ref<IItemIcon> EquipComposeView::iconOf(const Ref<GoodsInfo>& item) {
    const GoodsListManage& store = GoodsListManage::getInstance();
    return IconFactory::createItemIcon(item->typeId, item->id, "", "",
                                       store.getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK),
                                       item);
}

// Asking for the state the window is already in does nothing. This keeps the sideways move from
// adding up, and keeps a second close from putting the weapon back on or clearing again.
void EquipComposeView::setIsPop(bool shown) {
    if (shown == isPop()) {
        return;
    }
    if (shown) {
        PopContainer::setIsPop(true);
        move(x() - width() / 2, y());
        // 0 means that there is no weapon to put back. It has to be reset before the worn weapon
        // is taken in, which sets it anew.
        lastSuccessId_ = 0;
        takeInWornWeapon();
        setGuide();
        return;
    }
    PopContainer::setIsPop(false);
    // `lastSuccessId_` names the weapon taken off at opening or, after a successful fusion, the
    // fused one. It is worn only if the figure's weapon place is still empty.
    if (lastSuccessId_ != 0 && !FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon)) {
        FigureController::getInstance().putWeaponBack(lastSuccessId_);
    }
    if (const auto& list = BuildController::getInstance().existingEquipBagView()) {
        list->setIsPop(false);
    }
    clear();
    // Reset last, so that whatever the steps above set off can still ask `questFlag`.
    TaskDataModel::getInstance().isNeedJudgeCompose = false;
    TaskController::getInstance().isComposeGuide = false;
}

// With no weapon worn, the lower slot stays empty for the player to fill and nothing needs putting
// back.
void EquipComposeView::takeInWornWeapon() {
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon);
    if (!worn) {
        return;
    }
    if (!good1_) {
        FigureController::getInstance().sendMsssage15031(worn->id);
    }
    // Remembered as it comes off, so that closing wears it again even if its details never came.
    lastSuccessId_ = worn->id;
    // Without details `checkItem` treats the slot as empty, so they are asked for before the icon
    // goes in.
    BagController::getInstance().getGoodsInfo(worn->id);
    equip1_->putIn(iconOf(worn));
    // May repeat what `onPutIn` has announced already; the weapon list keeps each id once.
    dispatcher.dispatchEvent(EventName::PACK_DISABLED_ITEM, worn->id);
    if (questFlag()) {
        offerQuestWeapon();
    }
}

// Puts the first green weapon of rank 2 in the bag into the higher slot, so that the quest's
// player has a pair ready. If the bag has none, the slot stays empty.
void EquipComposeView::offerQuestWeapon() {
    constexpr int kQuestRank = 2;
    for (const Ref<GoodsInfo>& weapon : GoodsListManage::getInstance().getWeaponGoodsArr()) {
        const Ref<GoodsBasic> basic = templateOf(weapon->typeId);
        if (basic && basic->step == kQuestRank && basic->color == GoodTypes::COLOR_GREEN) {
            equip2_->putIn(iconOf(weapon));
            dispatcher.dispatchEvent(EventName::PACK_DISABLED_ITEM, weapon->id);
            checkItem();
            return;
        }
    }
}

// Puts nothing in and ignores the slot number: for equipment it only has the slots read again.
void EquipComposeView::addItem(const Ref<GoodsInfo>& item, int /*slot*/) {
    if (item && item->type == GoodTypes::EQUIPMENT) {
        checkItem();
    }
}

void EquipComposeView::onPutIn(const IconContainerEvent& event, const Ref<BuildIconSlot>& slot) {
    const auto icon = event.icon.as<IItemIcon>();
    if (!icon || !slot) {
        return;
    }
    const int id = icon->itemId();
    // `good1_` and `good2_` still describe the slots as they were before this put, since
    // `checkItem` has not run for it yet. That shows whether the weapon also sits in the other
    // slot; if so it is pulled out there, as a weapon can't be fused with itself.
    if (good1_ && good1_->a_id == id && slot != equip1_) {
        equip1_->pullOut();
        return;
    }
    if (good2_ && good2_->a_id == id && slot != equip2_) {
        equip2_->pullOut();
        return;
    }
    dispatcher.dispatchEvent(EventName::PACK_DISABLED_ITEM, id);
    checkItem();
}

// The weapon is released in the list first, then the slots are read again, which empties the
// preview because one weapon is now missing.
void EquipComposeView::onPullOut(const IconContainerEvent& event) {
    if (const auto icon = event.icon.as<IItemIcon>()) {
        dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, icon->itemId());
    }
    checkItem();
}

void EquipComposeView::onSlotClick(const Ref<BuildIconSlot>& slot, bool onIcon) {
    if (!slot) {
        return;
    }
    const auto icon = slot->icon<IItemIcon>();
    // The id has to be read before `pullOut`, after which the slot no longer has the icon.
    const int id = icon ? icon->itemId() : 0;
    if (icon) {
        slot->pullOut();
    }
    checkItem();
    // The slot is emptied by a click anywhere on it, while this further event needs a click on the
    // icon itself. Enabling an id twice changes nothing in the list, since erasing an absent id
    // does nothing.
    if (onIcon && id != 0) {
        dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, id);
    }
}

// The only place that sets `good1_` and `good2_` from the slots. Call it after any change to an
// icon or to the details, or the checks and the request that follow will use the old weapons.
void EquipComposeView::checkItem() {
    good1_ = detailOfIcon(*equip1_);
    good2_ = detailOfIcon(*equip2_);
    if (!good1_ || !good2_) {
        emptyPreview();
        return;
    }
    const Ref<GoodsBasic> lower = templateOf(good1_->b_typeID);
    const Ref<GoodsBasic> higher = templateOf(good2_->b_typeID);
    if (!lower || !higher) {
        return;
    }
    // Ranks may be equal, but the subtype has to match. Rank 2 below with rank 2 or 3 above asks
    // for a preview; rank 3 below with rank 2 above does not, and neither do two weapons of
    // different subtypes.
    if (good1_->zc_jie <= good2_->zc_jie && lower->subtype == higher->subtype) {
        BuildController::getInstance().dispatchEvent(BuildModel::CCMD_15074,
                                                     {.id1 = good1_->a_id, .id2 = good2_->a_id});
    }
}

void EquipComposeView::emptyPreview() {
    if (equipPreview_->icon()) {
        equipPreview_->clear();
    }
}

void EquipComposeView::showPreView(const SCMD15000& reply) {
    SCMD15000 preview = reply;
    // The previewed weapon isn't an item in the bag, so the copy carries id 0, and so does its
    // icon.
    preview.a_id = 0;
    // A reply without an item type has nothing to draw.
    if (preview.b_typeID == 0) {
        return;
    }
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().changeDynamic(preview);
    equipPreview_->putIn(IconFactory::createItemIcon(preview.b_typeID, 0, "iconPreView", "1",
                                                     countPreViewTooltip(*detail), 0));
    if (questFlag()) {
        TaskArrowStatic& arrows = TaskArrowStatic::getInstance();
        arrows.addArrowGuider(kQuestArrowAt.x, kQuestArrowAt.y, TaskArrowStatic::kPointsRight,
                              Ref<Sprite>(this));
        arrows.taskArrow()->setRotation(0);
        arrows.taskArrow()->gotoAndPlay(1);
    }
}

// Builds the tip by hand from the previewed details and the item's template, and returns an empty
// text if the template is unknown. Lines whose value is 0, such as speed or durability, are left
// out.
std::string EquipComposeView::countPreViewTooltip(const GoodsDynamic& detail) const {
    const Ref<GoodsBasic> basic = templateOf(detail.b_typeID);
    if (!basic) {
        return "";
    }
    namespace Text = GoodsPropertyText;
    const int roleLevel = RoleManager::getInstance().roleBaseInfo->lev();
    const int career = RoleManager::getInstance().roleBaseInfo->career;
    std::string html =
        fmt::format("<font size='15' color='{}'><b>{}({}阶{})</b></font>"
                    "<font color='#808080'>等级:{}</font>",
                    GoodsTables::qualityColor(detail.j_color), basic->goods_name, detail.zc_jie,
                    GoodsTables::elementName(basic->career), detail.zb_xiulanLev);
    // The strengthening can't be told beforehand: by the question asked before fusing, it drops by
    // 1 to 3 levels at random.
    html += "\n  <font color='#808080'>+?</font>";
    html += "\n  类型：" + GoodsSortList::getSort(basic->type, basic->subtype);
    if (basic->level > 0) {
        const std::string level = std::to_string(basic->level);
        // Red only when the role is below the level: for a weapon of level 40, a role of 39 sees
        // red and one of 40 does not.
        html += "\n  等级：" + (roleLevel < basic->level ? Text::colored("#ff0000", level) : level);
    }
    html += "\n已绑定";
    html += fmt::format("\n最大修炼等级：{}", basic->step * GoodTypes::kCultivationLevelsPerStep);
    html +=
        fmt::format("\n灵力：{} / {}", number::toText(detail.v0_lingli), number::toText(detail.v2_maxLingli));
    html += Text::getEquipBasicProp(detail);
    if (detail.zi0_speed > 0) {
        html += fmt::format("\n速度 +{}", detail.zi0_speed);
    }
    if (detail.i_durable > 0) {
        html += fmt::format("\n耐久度：{}/{}", detail.i_durable, basic->attrition);
    }
    // A career of 0 gets no line; another career than the role's is shown in red.
    if (basic->isEquipment() && basic->career > 0) {
        const std::string name = GoodsTables::jobName(basic->career);
        html += "\n职业：" + (career != basic->career ? Text::colored("#ff0000", name) : name);
    }
    html += Text::getAddedProp(detail.zl_propety, detail.j_color);
    // Both calls read the same property list; the enchant's part is added only when the enchant
    // level is above 0.
    if (detail.zi3_attachLev > 0) {
        html += Text::getAttachMagic(detail.zl_propety, detail.j_color);
    }
    return html;
}

bool EquipComposeView::checkStone(const GoodsDynamic& detail) {
    return detail.n_hold1 != 0 || detail.o_hold2 != 0 || detail.p_hold3 != 0;
}

// Reads both weapons without a null test, so call it only once both are known, as `clickHandler`
// does. It is true for a gold weapon of rank 2 below and, above it, a green or blue one of rank 3
// or a green one of rank 4. A blue one of rank 4 gives false.
bool EquipComposeView::checkColorAlert() const {
    const bool lowerYellowTwo = good1_->j_color == GoodTypes::COLOR_GOLD && good1_->zc_jie == 2;
    if (!lowerYellowTwo) {
        return false;
    }
    const int colour = good2_->j_color;
    return (good2_->zc_jie == 3 && (colour == GoodTypes::COLOR_GREEN || colour == GoodTypes::COLOR_BLUE)) ||
           (good2_->zc_jie == 4 && colour == GoodTypes::COLOR_GREEN);
}

void EquipComposeView::clickHandler() {
    if (!good1_ || !good2_) {
        return;
    }
    if (!equipPreview_->icon()) {
        toast("类型不对无法融合。");
        return;
    }
    // At most one question is asked, and the first that applies wins: gems, then strengthening,
    // then lower attack, then binding. A pair with both gems and strengthening is asked about the
    // gems alone.
    std::string_view question;
    if (checkStone(*good1_) || checkStone(*good2_)) {
        question = kGemQuestion;
    } else if (good1_->l0_strengthen != 0 || good2_->l0_strengthen != 0) {
        question = kStrengthenQuestion;
    } else if (checkColorAlert()) {
        question = kAttackQuestion;
    } else if (good1_->e_isBind != good2_->e_isBind) {
        question = kBindQuestion;
    }
    if (question.empty()) {
        send();
        return;
    }
    Alert::show(question, {}, Alert::kYesNo, {this, &EquipComposeView::send}, {}, "是", "否");
}

void EquipComposeView::send() {
    // Tested again because the question may have stood open while a weapon was pulled out. The ids
    // are read now, not when the question was asked.
    if (!good1_ || !good2_) {
        return;
    }
    BuildController::getInstance().dispatchEvent(
        BuildModel::CCMD_15070, CCMD15070{.a_equipId1 = good1_->a_id, .b_equipId2 = good2_->a_id});
}

void EquipComposeView::composeHandler(const SCMD15070& reply) {
    toastResult(kReplyTexts, reply.a_resultId);
    if (reply.a_resultId == 1 && good2_) {
        // The id is taken before `clear`, which empties the slots and with them `good2_`. From
        // here on closing puts on the fused weapon, which keeps the id of the higher one.
        const int higher = good2_->a_id;
        dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, higher);
        BagController::getInstance().getGoodsInfo(higher, true);
        lastSuccessId_ = higher;
        if (questFlag() && underFusionQuest()) {
            dispatcher.dispatchEvent(EventName::GUIDE_SHOW, kGuideStep);
            guideStepRaised_ = true;
        }
    }
    // Runs after a failure too: the slots are emptied, but the window stays open for another try.
    clear();
    // Once the quest's guide step has been raised, the quest takes over through its own event in
    // place of the plain close.
    if (guideStepRaised_ && underFusionQuest()) {
        TaskArrowStatic::getInstance().removeArrow();
        dispatcher.dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
    } else if (reply.a_resultId == 1) {
        setIsPop(false);
    }
}

void EquipComposeView::clear() {
    // The braced list holds its own references, so both details stay alive even when a listener or
    // `checkItem` resets the members during the loop.
    for (const Ref<GoodsDynamic>& each : {good1_, good2_}) {
        if (each) {
            dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, each->a_id);
        }
    }
    // A weapon whose details never came was skipped above; pulling its icon out releases it
    // through `onPullOut`.
    for (const Ref<BuildIconSlot>& slot : {equip1_, equip2_}) {
        if (slot->icon()) {
            slot->pullOut();
        }
    }
    equip1_->clear();
    equip2_->clear();
    emptyPreview();
}

void EquipComposeView::onCloseContainer() {
    if (questFlag()) {
        dispatcher.dispatchEvent(EventName::CLOSE_UI_EQUIPCOMPOSE_FOR_TASK);
    }
}

void EquipComposeView::setGuide() {
    if (const Ref<Sprite>& sprite = NoviceGuideModel::getInstance().equipComposeSprite) {
        addChild(sprite);
        dispatcher.dispatchEvent(EventName::HIDE_STAGE_GUIDE);
    }
}

void EquipComposeView::helpHandler() {
    // Built at the first request and kept. Closing only takes it off the window, so a later
    // request shows the same one again.
    if (!help_) {
        help_ = make<ExtendSprite>();
        help_->setName("composeHelp");
        help_->setSize(kWidth - 20, 190);
        help_->setImageTitle("composeBG");
        help_->move(10, 40);
        const auto text = place<CustomUIScrollBar>(*help_, 16, 24, kWidth - 52, 180);
        text->setHtmlText(kHelp);
        onTap(help_->closeBtn, {this, [this] { help_->removeFromParent(); }});
    }
    addChild(help_);
}

} // namespace korivan
