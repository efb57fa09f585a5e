/*
 * Shows one worn item as a picture with a glow and a strengthening count, and keeps its tooltip up
 * to date. An own item reads its text from GoodsListManage and reads it again when a change with
 * its id is announced. Another player's item starts with a loading text and gets the rest when its
 * holder calls setTip. A tap asks for the detail through the dispatcher until setTip has run once,
 * and dispose ends the subscription.
 */
#include "game/role/view/EquipItem.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kSide = 35;
const LabelSpec kCountLabel{
    .y = 17, .width = kSide + 2, .size = 13, .color = 0xF8EF38, .align = TextAlign::Right, .bold = true};
constexpr std::string_view kDismountHint = "\n<font color='#FFFF00'>双击下马</font>";

std::string loadingTipOf(const GoodsInfo& entry) {
    // The entry's own explanation comes first. A type the store does not know yields the loading
    // text with an empty name.
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.typeId);
    return entry.explain.empty() ? GoodsTooltip::loadingText(basic ? basic->goods_name : "") : entry.explain;
}

} // namespace

EquipItem::EquipItem(int wornSlot, const Ref<GoodsInfo>& entry, int ownerId)
    : slot(wornSlot), info(entry), myTip(make<TipHelps>()), playerID_(ownerId) {
    setMouseChildren(false);
    graphics().fillRect({0, 0, kSide, kSide});
    picture_ = add<PicLoadingContent>(info->pictureUrl(), nullptr, kSide, kSide);
    picture_->myWidth = picture_->myHeight = kSide;
    glow_ = placeSymbol(*this, "figure_strongGlow");
    glow_->setName("glow");
    count_ = addLabel(*this, "", kCountLabel);
    setStrenghtCount(info->strengthen);
    // The comparison is strict: an item at 7 has no glow, one at 8 has it.
    set7Effect(info->strengthen > kPlainStrengthening);

    onTap(this, {this, &EquipItem::askForMissingDetail});
    if (isOwn()) {
        readOwnTip();
        GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                        &EquipItem::onOwnDetail);
    } else {
        myTip->setToolTips(this, loadingTipOf(*info));
    }
}

EquipItem::~EquipItem() = default;

bool EquipItem::isOwn() const {
    return playerID_ == ownRole().id;
}

void EquipItem::readOwnTip() {
    const auto& store = GoodsListManage::getInstance();
    std::string html = store.getEquipProp(info->id, info->typeId, GoodsListManage::FIGUREPANEL);
    // Without the dynamic detail the text is set directly and not through setTip, so hasDetail_
    // stays false and the next tap still asks for the detail.
    if (!store.getDynamic(info->id)) {
        myTip->setToolTips(this, html);
        return;
    }
    if (slot == EquipmentVo::kMount) {
        html += kDismountHint;
    }
    setTip(html, getEquipTooltipPic(info->id, info->typeId, info->icon));
}

void EquipItem::onOwnDetail(const GoodsDetailChange& change) {
    // The event is announced for any item, so others are passed over by id.
    if (change.id == info->id) {
        readOwnTip();
    }
}

void EquipItem::askForMissingDetail() {
    // Only setTip raises this flag. A request under way does not, so a second tap before the reply
    // sends another.
    if (hasDetail_) {
        return;
    }
    auto& bus = GameDispatcher::getInstance();
    if (isOwn()) {
        bus.dispatchEvent(EventName::PACK_CHANGE, {.UseType = PackUse::kFetchDetail, .id = info->id});
    } else {
        bus.dispatchEvent(EventName::VIEW_OTHER_EQUIP, {.playerID = playerID_, .goodsID = info->id});
    }
}

void EquipItem::setTip(const std::string& html, const Ref<DisplayObject>& picture) {
    // Must be asked before setToolTips below, as the check looks for the text that is about to be
    // replaced.
    const bool isOnShow = TipsCanvas::getInstance().isShowing(myTip->toolTips());
    hasDetail_ = true;
    // Kept because showTip hands the picture to the canvas itself, also on later calls.
    tipPicture_ = picture;
    myTip->setToolTips(this, html, picture);
    if (isOnShow) {
        showTip();
    }
}

void EquipItem::showTip() {
    showTip(stageBounds());
}

void EquipItem::showTip(const Rect& besideArea) {
    TipsCanvas::getInstance().displayTipBeside(besideArea, myTip->toolTips(), {}, tipPicture_, {},
                                               myTip.get());
}

void EquipItem::setStrenghtCount(int count) {
    count_->setText(count > 0 ? fmt::format("+{}", count) : "");
}

void EquipItem::set7Effect(bool on) {
    glow_->setVisible(on);
}

void EquipItem::dispose() {
    // Matters for an own item, which subscribed in the constructor and would otherwise still be
    // called on detail changes.
    GoodsListManage::getInstance().removeEventListeners(this);
    picture_->dispose();
    // Unlike disposing the tooltip, this leaves open whatever tip the player is reading.
    myTip->setToolTips(this, "");
}

} // namespace korivan
