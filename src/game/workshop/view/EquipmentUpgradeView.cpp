/*
 * Raises the cultivation level of one weapon in exchange for the role's spirit power. A weapon
 * enters through init() or the slot's PUT_IN event, both leading to addItem(), which records
 * heldId_ and draws the texts. A button press passes through upgrade() and checkCanUpgrade() to
 * the controller; the reply comes back to upgradeHandler(), and changed details reach onDetail().
 * heldId_ is 0 while no weapon is held, whereas held_ may be null even with a weapon in place, as
 * long as the store has no details for it. clean() releases the weapon and blanks the window.
 */
#include "game/workshop/view/EquipmentUpgradeView.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "display/Tween.hpp"
#include "display/art/format.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsPropertyText.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/items/events.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/Reflection.hpp"
#include "ui/icons/IIconContainer.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"

#include <cmath>
#include <fmt/format.h>
#include <iterator>

namespace korivan {
namespace {

constexpr double kWidth = 560;
/// Low enough to stand below the forging window's tabs when one of them opens it.
constexpr double kHeight = 372;
constexpr Point kSlot{118, 78};
// These two values go out unchanged as b_upgradeType in the request, so they must match what the
// server expects.
constexpr int kOneLevel = 1;
constexpr int kHighest = 2;
constexpr int kEffectDelay = 60;
constexpr double kEffectScale = 0.7;
/// The arrow points left at the button "升至最高", drawn at half size so that it fits between the button and
/// the rules box.
constexpr Point kArrowAt{284, 357};
constexpr double kArrowScale = 0.5;
constexpr std::uint32_t kNameColour = 0xFFCF00;
constexpr std::uint32_t kLabelColour = 0x00CC33;
/// The window tells its outcomes above the weapon, where they cover none of its figures.
constexpr double kNoticeY = 48;
constexpr std::uint32_t kNoticeColour = 0xFFFF00;
constexpr double kNoticeSeconds = 2.5;
constexpr double kNoticeFadeSeconds = 0.5;

/// The weapon subtype of each career, from career 1.
constexpr int kCareerWeapons[] = {10, 11, 9, 13, 12};

// Looked up by the reply's a_result. Code 1 is the one that also plays the success effect.
constexpr CodeText kReplyTexts[] = {
    {0, "失败"},           {1, "成功"},           {2, "物品不存在"}, {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"}, {6, "灵力不足."},  {7, "达到最大修炼等级."},
};

constexpr std::string_view kRules = "<font color='#FFFF00'>修炼规则：</font><br>"
                                    "1.修炼等级不能超过人物等级；<br>"
                                    "2.修炼等级不能超过最大修炼等级；<br>"
                                    "3.修炼需要消耗人物灵力；<br>"
                                    "4.修炼后武器将变为绑定。";

std::string effectUrl() {
    return artPackageUrl("assets/mapAssets/buildEffect/equipUpEff");
}

std::string arrowUrl() {
    return artPackageUrl("assets/mapAssets/taskEffect/taskArrow");
}

PlayerInfoVo& roleInfo() {
    return *RoleManager::getInstance().roleInfo;
}

int roleLevel() {
    return RoleManager::getInstance().roleBaseInfo->lev();
}

// A spirit value that is not a number is shown as 0 rather than as a broken figure.
std::string spiritText(double value) {
    return std::isnan(value) ? "0" : number::toText(value);
}

} // namespace

EquipmentUpgradeView::EquipmentUpgradeView() {
    setName("equipUpgradeWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("title_EquipUpgrade");
    placeSymbol(*this, "BuildEquipUpgrade", 14, 36);
    weaponItem_ =
        place<BuildIconSlot>(*this, kSlot.x, kSlot.y, std::string(OverPaneName::OVER_18_EQUIP_UPGRADE),
                             Reflection::createInstance("gridBg2"));
    weaponItem_->addEventListener(IconContainerEvent::PUT_IN, this, &EquipmentUpgradeView::onPutIn);
    // Pulling the weapon out goes through clean(), so the item is enabled again in the pack and
    // the texts are blanked.
    weaponItem_->addEventListener(IconContainerEvent::PULL_OUT, this, [this] { clean(); });
    const auto centred = [this](double y, std::string name) {
        return addLabel(*this, "",
                        {.x = 24,
                         .y = y,
                         .width = 240,
                         .color = kNameColour,
                         .align = TextAlign::Center,
                         .name = std::move(name)});
    };
    notice_ = addLabel(*this, "",
                       {.x = 24,
                        .y = kNoticeY,
                        .width = 240,
                        .color = kNoticeColour,
                        .align = TextAlign::Center,
                        .bold = true,
                        .name = "notice"});
    // The notice lies over the window's art, so it must not catch the mouse.
    notice_->setMouseEnabled(false);
    nameText_ = centred(146, "weaponName");
    levelText_ = centred(168, "weaponLevel");
    addLabel(*this, "人物灵力", {.x = 34, .y = 202, .color = kLabelColour});
    placeSymbol(*this, "UserLingliBar", 34, 226);
    userLingli_ = addLabel(
        *this, "0",
        {.x = 34, .y = 225, .width = 210, .size = 13, .align = TextAlign::Center, .name = "userLingli"});
    addLabel(*this, "需要灵力", {.x = 34, .y = 250, .color = kLabelColour});
    placeSymbol(*this, "WeaponLingliBar", 34, 274);
    weaponLingli_ = addLabel(
        *this, "",
        {.x = 34, .y = 273, .width = 210, .size = 13, .align = TextAlign::Center, .name = "weaponLingli"});
    addButton(*this, "提升等级", {.x = 34, .y = 314, .width = 96, .name = "upgradeOne"},
              {this, [this] { upgrade(kOneLevel); }});
    addButton(*this, "升至最高", {.x = 148, .y = 314, .width = 96, .name = "upgradeAll"},
              {this, [this] { upgrade(kHighest); }});
    placeSymbol(*this, "commonBg4", 272, 36, 274, 176);
    description_ = place<CustomUIScrollBar>(*this, 282, 44, 258, 160);
    description_->setName("weaponDescription");
    description_->setTxtSelectable(false);
    placeSymbol(*this, "commonBg1", 272, 218, 274, 144);
    const auto rules = place<CustomUIScrollBar>(*this, 282, 224, 258, 134);
    rules->setHtmlText(kRules);

    roleInfo().addEventListener(PlayerInfoVo::CHANGE_LINGLI, this, &EquipmentUpgradeView::showLingli);
    BuildController::getInstance().addEventListener(BuildModel::EQUIPMENT_UPGRADE, this,
                                                    &EquipmentUpgradeView::upgradeHandler);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &EquipmentUpgradeView::onDetail);
    loadEffect();
}

EquipmentUpgradeView::~EquipmentUpgradeView() = default;

// Takes the worn weapon while the window is shown; a hidden window picks up nothing. If nothing is
// held afterwards, the texts are blanked.
void EquipmentUpgradeView::init() {
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon);
    if (isPop() && worn) {
        // The details may not be in the store yet. addItem() copes with that, and onDetail() fills
        // the texts in once they change.
        BagController::getInstance().getGoodsInfo(worn->id);
        const GoodsListManage& store = GoodsListManage::getInstance();
        weaponItem_->putIn(IconFactory::createItemIcon(
            worn->typeId, worn->id, "", "",
            store.getEquipProp(worn->id, worn->typeId, GoodsListManage::BACKPACK), worn));
        addItem(worn);
    }
    if (heldId_ == 0) {
        clean();
    }
}

// Icons that do not stand for an item are ignored, and addItem() turns away an id the store does
// not know.
void EquipmentUpgradeView::onPutIn(const IconContainerEvent& event) {
    const auto icon = event.icon.as<IItemIcon>();
    if (icon) {
        addItem(GoodsListManage::getInstance().getGoods(icon->itemId()));
    }
}

void EquipmentUpgradeView::addItem(const Ref<GoodsInfo>& item) {
    // Equipment with a subtype outside 9 to 13 is refused; those five are the subtypes listed in
    // kCareerWeapons.
    if (!item || (item->type == GoodTypes::EQUIPMENT && (item->subtype < 9 || item->subtype > 13))) {
        return;
    }
    heldId_ = item->id;
    held_ = GoodsListManage::getInstance().getDynamic(item->id);
    // Pairs with PACK_ENABLED_ITEM in clean(), which needs heldId_ to release the same item.
    dispatcher.dispatchEvent(EventName::PACK_DISABLED_ITEM, item->id);
    setTexts();
    // The check is run here for its notice as much as for its result: a role below kGuidedBelow
    // learns at once why a weapon cannot be raised, or sees the arrow if it can.
    if (roleLevel() < kGuidedBelow && held_ && checkCanUpgrade(*held_)) {
        showArrow();
    }
}

// Runs the checks in order of career, highest level, spirit power and role level, and stops at the
// first failure. It has a side effect: each refusal calls tell(), so calling it merely to ask a
// question also changes the notice.
bool EquipmentUpgradeView::checkCanUpgrade(const GoodsDynamic& detail) const {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(detail.b_typeID);
    const int career = RoleManager::getInstance().roleBaseInfo->career;
    // Keeps the table index between 0 and 4. Career 3 reads entry 2 and so needs subtype 9; a
    // career outside the table skips the match instead of reading past its end.
    const bool knownCareer = career >= 1 && career <= std::ssize(kCareerWeapons);
    if (!basic || (knownCareer && basic->subtype != kCareerWeapons[career - 1])) {
        tell("武器类型与人物职业不匹配！");
        return false;
    }
    if (detail.zb_xiulanLev >= detail.zc_jie * GoodTypes::kCultivationLevelsPerStep) {
        tell("已到达最大修炼等级！");
        return false;
    }
    // Written as a negated >= so that a spirit value that is not a number is refused too; a plain
    // < would let it through.
    if (!(roleInfo().lingli() >= detail.v1_needLingli)) {
        tell("灵力不足！");
        return false;
    }
    // Equality is refused as well: a level 30 role may raise a weapon from 29 to 30, but not one
    // that already stands at 30.
    if (roleLevel() <= detail.zb_xiulanLev) {
        tell("不能高于人物等级！");
        return false;
    }
    return true;
}

// Both buttons end here. Nothing is changed locally apart from the arrow and the notice; the new
// level shows up after the server has answered.
void EquipmentUpgradeView::upgrade(int type) {
    if (heldId_ == 0) {
        Alert::show("没有武器不能修炼。");
        return;
    }
    if (type == kHighest) {
        // The arrow points at this button, so pressing it ends the guidance, even when the check
        // below then refuses.
        removeArrow();
    }
    // Read again from the store, because the details kept since the weapon was placed may be out
    // of date or may have been missing then.
    held_ = GoodsListManage::getInstance().getDynamic(heldId_);
    if (!held_ || !checkCanUpgrade(*held_)) {
        return;
    }
    BuildController::getInstance().dispatchEvent(
        BuildModel::CCMD_15069,
        CCMD15069{.a_equipId = held_->a_id, .b_upgradeType = static_cast<Int8>(type)});
}

void EquipmentUpgradeView::tell(std::string_view text) const {
    // A fade still running from an earlier notice would go on to dim the new text, so it is
    // stopped before the alpha is set back to 1. A notice then stays for 2.5 seconds, fades for
    // 0.5 and is gone after 3. An empty text starts no fade.
    Tween::killTweensOf(notice_);
    notice_->setText(text);
    notice_->setAlpha(1);
    if (!text.empty()) {
        Tween::to(notice_, kNoticeFadeSeconds, {.alpha = 0, .delay = kNoticeSeconds});
    }
}

void EquipmentUpgradeView::upgradeHandler(const SCMD15069& reply) {
    tell(textOfCode(kReplyTexts, reply.a_result));
    if (reply.a_result == 1) {
        playEffect();
    }
    // The spirit power is taken over for every result code, not just for success.
    roleInfo().setLingli(parseSpiritPower(reply.b_playerLingli));
    // The slot may have been emptied between the request and its reply, in which case there is no
    // weapon left to refresh.
    if (heldId_ != 0) {
        BagController::getInstance().getGoodsInfo(heldId_, true);
    }
    if (roleLevel() < kGuidedBelow && held_ && !checkCanUpgrade(*held_)) {
        removeArrow();
    }
}

void EquipmentUpgradeView::onDetail(const GoodsDetailChange& change) {
    // The store reports changes for any item, so those that do not concern the held weapon, or
    // come while the window is hidden, are dropped.
    if (isPop() && heldId_ != 0 && change.id == heldId_) {
        setTexts();
    }
}

// Refreshes held_ from the store before drawing. When there are no details, held_ becomes null and
// the texts stay as they were until a later call finds some.
void EquipmentUpgradeView::setTexts() {
    held_ = GoodsListManage::getInstance().getDynamic(heldId_);
    if (!held_) {
        return;
    }
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(held_->b_typeID);
    description_->setHtmlText(showWeaponDt(*held_));
    nameText_->setText(basic ? basic->goods_name : "");
    levelText_->setText("Lv " + number::toText(held_->zb_xiulanLev));
    showLingli();
    weaponLingli_->setText(number::toText(held_->v1_needLingli));
}

void EquipmentUpgradeView::showLingli() {
    userLingli_->setText(spiritText(roleInfo().lingli()));
}

// Builds the description as one HTML string, with the lines added from top to bottom. Without the
// item's basic record there is neither a name nor a highest level to show, so the result is empty.
std::string EquipmentUpgradeView::showWeaponDt(const GoodsDynamic& detail) const {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(detail.b_typeID);
    if (!basic) {
        return "";
    }
    namespace Text = GoodsPropertyText;
    std::string html = fmt::format("<font size='15' color='{}'><b>{}</b></font>",
                                   GoodsTables::qualityColor(basic->color), basic->goods_name);
    html += fmt::format("<br>当前修炼等级：<font color='#FFFF00'>{}</font>[最大{}]", detail.zb_xiulanLev,
                        basic->step * GoodTypes::kCultivationLevelsPerStep);
    html += fmt::format("<br>攻击力：{}-{}", detail.z0_minAtt, detail.y_maxAtt);
    html += fmt::format("<br>命中：{}", detail.z6_mingzhong);
    html += Text::getAddedProp(detail.zl_propety, detail.j_color);
    html += Text::getStrength(detail.zl_propety, detail.j_color, detail.l0_strengthen);
    html += Text::nextProp(detail);
    return html;
}

// Can be called with an empty slot: the pack is told only if something is held, and the remaining
// steps do no harm when repeated.
void EquipmentUpgradeView::clean() {
    if (heldId_ != 0) {
        dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, heldId_);
    }
    // The effect is dropped altogether, not just hidden; makeEffect() builds a new one for the
    // next success.
    if (effect_) {
        effect_->stop();
        effect_->removeFromParent();
        effect_ = nullptr;
    }
    // Reset before the slot is emptied, so that a clean() entered again through the slot's
    // PULL_OUT event would find no item to release a second time.
    heldId_ = 0;
    held_ = nullptr;
    if (weaponItem_->icon()) {
        weaponItem_->clear();
    }
    nameText_->setText("");
    levelText_->setText("");
    description_->setHtmlText("");
    userLingli_->setText("");
    weaponLingli_->setText("");
}

void EquipmentUpgradeView::setIsPop(bool shown) {
    if (shown) {
        PopContainer::setIsPop(true);
        loadEffect();
        showLingli();
        return;
    }
    PopContainer::setIsPop(false);
    if (heldId_ != 0 && GoodsListManage::getInstance().getDynamic(heldId_)) {
        // The figure's weapon grid being empty means the held weapon has to go back there. This
        // comes before clean(), which sets heldId_ to 0.
        if (!FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon)) {
            FigureController::getInstance().putWeaponBack(heldId_);
        }
        clean();
    }
}

// Does nothing once the art is cached. The listener is added before loading starts, so the
// completion is not missed, and if a load of the same address is already under way the window just
// waits for it.
void EquipmentUpgradeView::loadEffect() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(effectUrl())) {
        return;
    }
    cache.addEventListener(SourceCache::COMPLETE, this, &EquipmentUpgradeView::onEffectLoaded);
    if (!cache.isLoading(effectUrl())) {
        cache.load(effectUrl(), true);
    }
}

// The cache reports every finished load here, so the address decides which clip is served. The
// arrow restarts from frame 1, since showArrow() may have started it without any picture data.
void EquipmentUpgradeView::onEffectLoaded(const CacheEvent& event) {
    if (event.url == effectUrl()) {
        makeEffect();
    } else if (event.url == arrowUrl() && arrow_) {
        arrow_->setMovieClipData(SourceCache::getInstance().getMovieClipData(arrowUrl()));
        arrow_->gotoAndPlay(1);
    }
}

// Returns without a clip if the art is not cached, and keeps an existing one. The clip sits 26 to
// the right of and below the slot's corner, at 144, 104, and stays hidden until playEffect().
void EquipmentUpgradeView::makeEffect() {
    SourceCache& cache = SourceCache::getInstance();
    if (effect_ || !cache.has(effectUrl())) {
        return;
    }
    effect_ = place<BitmapMovieClip>(*this, kSlot.x + 26, kSlot.y + 26);
    effect_->setName("upgradeEffect");
    effect_->setMovieClipData(cache.getMovieClipData(effectUrl()));
    effect_->setScale(kEffectScale);
    effect_->setDelay(kEffectDelay);
    effect_->setTouchable(false);
    effect_->setVisible(false);
}

void EquipmentUpgradeView::playEffect() {
    // With the art not yet there, this success goes without an effect; the load makes it ready for
    // a later one.
    if (!SourceCache::getInstance().has(effectUrl())) {
        loadEffect();
        return;
    }
    makeEffect();
    effect_->setVisible(true);
    effect_->gotoAndPlay(1, false, std::nullopt, std::nullopt, {this, [this] {
                                                                    // clean() may have dropped the clip before the
                                                                    // callback runs, hence the test.
                                                                    if (effect_) {
                                                                        effect_->setVisible(false);
                                                                    }
                                                                }});
}

// The clip is created on the first call and kept in arrow_, so later calls merely attach it again
// and restart it. If its art is still loading, it stands empty until onEffectLoaded() fills it.
void EquipmentUpgradeView::showArrow() {
    SourceCache& cache = SourceCache::getInstance();
    if (!arrow_) {
        arrow_ = make<BitmapMovieClip>();
        arrow_->setName("guideArrow");
        arrow_->setTouchable(false);
        arrow_->setRotation(180);
        arrow_->setScaleX(kArrowScale);
        arrow_->setScaleY(kArrowScale);
        if (cache.has(arrowUrl())) {
            arrow_->setMovieClipData(cache.getMovieClipData(arrowUrl()));
        } else {
            cache.addEventListener(SourceCache::COMPLETE, this, &EquipmentUpgradeView::onEffectLoaded);
            if (!cache.isLoading(arrowUrl())) {
                cache.load(arrowUrl(), false);
            }
        }
    }
    if (!arrow_->parent()) {
        addChild(arrow_);
    }
    arrow_->move(kArrowAt.x, kArrowAt.y);
    arrow_->gotoAndPlay(1);
}

// Detaches the clip but keeps it for the next showArrow(). Harmless when the arrow was never made.
void EquipmentUpgradeView::removeArrow() {
    if (arrow_) {
        arrow_->stop();
        arrow_->removeFromParent();
    }
}

} // namespace korivan
