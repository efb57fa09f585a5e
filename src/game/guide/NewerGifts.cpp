/*
 * Runs a chain of gifts that the server hands over one at a time. Message 30084 brings the next
 * gift, for which the icon, caption and window are filled in; an empty list ends the chain and
 * takes them down. A press on the icon toggles the window, a NEWER_GIFT_REQUEST_SEND event sends
 * the claim as 30085, and the reply under the same number shows the result and the items. The icon
 * doubles as the sign that a chain is running, so outside calls check it before touching the rest.
 */
#include "game/guide/NewerGifts.hpp"

#include "core/CodeText.hpp"
#include "display/MovieClip.hpp"
#include "game/guide/events.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/NewerGiftView.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <fmt/format.h>
#include <tuple>
#include <utility>

namespace korivan {
namespace {

constexpr int kGiftPicture = 19;
constexpr double kIconSide = 60;
constexpr int kIconFromRight = 117;
constexpr int kIconFromRightAfterResize = 220;
constexpr int kIconY = 65;
constexpr int kCaptionWidth = 80;
constexpr int kCaptionFontSize = 14;
constexpr Point kBonusFromIcon{-12, -8};

constexpr std::string_view kClaimable = "<font color='#00FF00'>可领取</font>";

constexpr CodeText kClaimTexts[] = {
    {SCMD30085::kClaimed, "礼包领取成功！"},
    {SCMD30085::kDataError, "数据异常！"},
    {SCMD30085::kLevelTooLow, "等级不足，无法领取！"},
    {SCMD30085::kAlreadyClaimed, "该等级物品已经领取！"},
    {SCMD30085::kBagFull, "背包已满，请将背包整理出空位后再来领取！"},
    {SCMD30085::kBusy, "系统繁忙，请稍后再试！"},
};

/// Whether wearing the piece would raise the role: its place is free, or the piece it would take off (of
/// two rings or ornaments, the plainer) is of a lower level or, at the same level, of a plainer colour.
/// The offer promises more fighting power, so a gift that is no better than what is worn is only put in
/// the bag.
bool isAnUpgrade(const GoodsBasic& piece) {
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getReplacedEquip(piece.subtype);
    const Ref<GoodsBasic> wornBasic =
        worn ? GoodsListManage::getInstance().getBasicGood(worn->typeId) : nullptr;
    if (!wornBasic) {
        // An empty place and a worn piece without a template both count as an upgrade.
        return true;
    }
    // Colour decides only between equal levels: a level 30 piece of colour 1 beats a level 20
    // piece of colour 4, and an exact tie is no upgrade.
    return std::tuple(piece.level, piece.color) > std::tuple(wornBasic->level, wornBasic->color);
}

} // namespace

NewerGifts::NewerGifts() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30084, this, &NewerGifts::onNextGift);
    socket.addCmdListener(30085, this, &NewerGifts::onClaimed);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                [this] { placeIcon(kIconFromRightAfterResize); });
}

void NewerGifts::offerAtLevel(int level) {
    // The icon is tested first because newerGiftView() would otherwise build a window just to be
    // asked for its level. A gift for level 20 is passed over at level 19 and offered from 20 on.
    if (!icon_ || newerGiftView()->level() > level) {
        return;
    }
    newerGiftView()->btn()->setEnabled(true);
    newerGiftView()->setText();
    setGiftFlash();
    giftInfo_->setHtmlText(kClaimable);
    showbonus();
}

const Ref<NewerGiftView>& NewerGifts::newerGiftView() {
    // Built on demand, also after endChain has disposed of the previous window, so callers need no
    // null check.
    if (!newerGiftView_) {
        newerGiftView_ = makeScaled<NewerGiftView>();
    }
    return newerGiftView_;
}

void NewerGifts::onNextGift(const SCMD30084& gift) {
    // Stops the glow of the previous gift before anything else, as the next one may not be
    // claimable yet and endChain removes the icon that glows.
    glow_.endGlow();
    if (gift.c_array.empty()) {
        endChain();
        return;
    }
    // Later gifts of the chain reuse the icon, which also keeps the claim listener from being
    // added again.
    if (!icon_) {
        makeIcon();
    }
    placeIcon(kIconFromRight);
    const int level = gift.a_level;
    newerGiftView()->setGoods(gift.c_array);
    newerGiftView()->setBtnEnable(level);
    // The level can already be high enough when the gift arrives. The caption and the glow then
    // start here, while the bonus clip is left to offerAtLevel.
    if (ownRole().lev() >= level) {
        giftInfo_->setHtmlText(kClaimable);
        setGiftFlash();
    } else {
        giftInfo_->setHtmlText(fmt::format("<font color='#FF0000'>{}级领取</font>", level));
        // The clip may still be playing for the gift before this one.
        hidebonus();
    }
}

void NewerGifts::makeIcon() {
    icon_ = AssetManagement::scaleDisPlay(addGiftLayerIcon(kGiftPicture, "newerGiftIcon"));
    onTap(icon_, {this, &NewerGifts::onIconPress});
    giftInfo_ = addLabel(
        *LayerManager::giftLayer(), "",
        {.width = kCaptionWidth, .size = kCaptionFontSize, .align = TextAlign::Center, .name = "giftInfo"});
    AssetManagement::scaleDisPlay(giftInfo_);
    // Added with the icon and removed in endChain, so that claims are listened for just as long as
    // there is a gift.
    dispatcher.addEventListener(EventName::NEWER_GIFT_REQUEST_SEND, this, &NewerGifts::claim);
}

void NewerGifts::placeIcon(int fromRight) {
    if (!icon_) {
        return;
    }
    const double side = kIconSide * icon_->scaleX();
    icon_->move(StageProxy::width() - AssetManagement::getWidth(fromRight),
                AssetManagement::getHeight(kIconY));
    // Centres the caption under the icon: at a scale of 1.5 the side is 90, so a caption 80 wide
    // is shifted by 5 and stands 90 below the icon's top.
    giftInfo_->move(icon_->position() + Point((side - giftInfo_->width()) / 2, side));
    if (bonus_) {
        bonus_->move(icon_->position() + kBonusFromIcon);
    }
}

void NewerGifts::setGiftFlash() {
    glow_.beginGlow(icon_);
}

void NewerGifts::endChain() {
    dispatcher.removeEventListener(EventName::NEWER_GIFT_REQUEST_SEND, this, &NewerGifts::claim);
    hidebonus();
    dropIcon(icon_);
    // Emptying the members as they are taken down lets a later gift start a new chain from
    // scratch.
    if (const Ref<CustomTextfield> caption = std::exchange(giftInfo_, nullptr)) {
        caption->removeFromParent();
    }
    if (const Ref<NewerGiftView> window = std::exchange(newerGiftView_, nullptr)) {
        // An open window is closed before it is disposed of.
        if (window->isPop()) {
            window->setIsPop(false);
        }
        window->dispose();
    }
}

void NewerGifts::onIconPress() {
    hidebonus();
    newerGiftView()->togglePop();
}

void NewerGifts::claim(int level) {
    CustomSocket::getInstance().sendMessage(30085, CCMD30085{level});
}

void NewerGifts::onClaimed(const SCMD30085& reply) {
    // Must come before the window is closed below, because the items' starting point is read from
    // a slot in that window.
    if (reply.a_result == SCMD30085::kClaimed) {
        presentItems(reply);
    }
    if (const std::string text = textOfCode(kClaimTexts, reply.a_result); !text.empty()) {
        Message::show(text);
        // After any other listed result the button works again, so a player with a full bag can
        // make room and retry. Too low a level leaves the button as it was.
        if (reply.a_result != SCMD30085::kLevelTooLow) {
            newerGiftView()->btn()->setEnabled(true);
        }
    }
    // The window closes whatever the result, even for a code that has no text and so shows no
    // message.
    newerGiftView()->setIsPop(false);
}

void NewerGifts::presentItems(const SCMD30085& reply) {
    std::vector<int> received;
    std::vector<int> equipment;
    for (const SCMD30085Node& item : reply.b_array) {
        // Each item joins the flight, even one without a template; the pop-up further down gets
        // just the equipment that is an upgrade.
        received.push_back(item.a_equipId);
        const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(item.a_equipId);
        if (basic && basic->isEquipment() && isAnUpgrade(*basic)) {
            equipment.push_back(item.a_equipId);
        }
    }
    const Point from = newerGiftView()->localToGlobal(NewerGiftView::kFirstSlot);
    LootItemEffectHelper::addItem(received, from.x, from.y);
    if (!equipment.empty()) {
        NotificationsManager::getInstance().addPopNotify(make<EquipNotification>(equipment));
    }
}

void NewerGifts::showbonus() {
    if (!bonus_) {
        const Point at = icon_->position() + kBonusFromIcon;
        bonus_ = AssetManagement::scaleDisPlay(
            placeSymbol<MovieClip>(*LayerManager::giftLayer(), "Bonus_tip", at.x, at.y));
        bonus_->setName("giftBonus");
        // The clip overlaps the icon, so it must let presses through to it.
        bonus_->setTouchable(false);
    }
    // Starts from the first frame each time, whether the clip is new or already playing.
    bonus_->gotoAndPlay(1);
}

void NewerGifts::hidebonus() {
    // Does nothing when there is no clip, so callers need not check.
    if (const Ref<MovieClip> bonus = std::exchange(bonus_, nullptr)) {
        bonus->gotoAndStop(1);
        bonus->removeFromParent();
    }
}

} // namespace korivan
