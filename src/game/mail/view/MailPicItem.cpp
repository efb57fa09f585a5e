/*
 * Shows what a mail carries as one icon that cannot be dragged, and fetches an item's tooltip on
 * demand. showAttachment gives item icons a placeholder text; rolling over the slot makes loadTips
 * replace it, either by a 15003 request or from GoodsListManage. tipListener_ holds the listener
 * for the answer, and rolling out, forget and dispose drop it through stopLoading.
 */
#include "game/mail/view/MailPicItem.hpp"

#include "display/InteractiveObject.hpp"
#include "display/events.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/records.hpp"
#include "game/mail/MailVo.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kIngotPicture = 2;
constexpr int kCopperPicture = 1;
constexpr double kIconInset = 2.5;

// A single item gets no number on its icon: 5 gives "5", while 1 and 0 give an empty text.
std::string countOf(int number) {
    return number > 1 ? std::to_string(number) : std::string{};
}

} // namespace

MailPicItem::MailPicItem(std::string name) : SingleIconSlot(std::move(name)) {
    // A drop lands on the slot itself, not on its picture.
    if (const auto cell = placeSymbol<InteractiveObject>(*this, "grideBg", 0, 0, kSize, kSize)) {
        cell->setMouseEnabled(false);
    }
    setDraggable(false);
    addEventListener(MouseEvent::ROLL_OVER, this, &MailPicItem::loadTips);
    addEventListener(MouseEvent::ROLL_OUT, this, &MailPicItem::stopLoading);
}

void MailPicItem::showAttachment(const Ref<MailVo>& mail) {
    forget();
    mail_ = mail;
    if (!mail) {
        return;
    }
    Ref<IItemIcon> icon;
    if (mail->goodsTypeId != 0 || mail->goodsId != 0) {
        const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(mail->goodsTypeId);
        // An unknown goods type still gets an icon, with an empty name. The placeholder tooltip
        // goes on item icons alone; money icons get their final text at once.
        icon = IconFactory::createItemIcon(mail->goodsTypeId, mail->goodsId, basic ? basic->goods_name : "",
                                           countOf(mail->goodsNum), kLoadingTips);
    } else if (mail->goldNum != 0) {
        icon = IconFactory::createItemIcon(kIngotPicture, 0, "元宝", {},
                                           "元宝：" + std::to_string(mail->goldNum));
    } else if (mail->copperNum != 0) {
        icon = IconFactory::createItemIcon(kCopperPicture, 0, "铜币", {},
                                           "铜币：" + std::to_string(mail->copperNum));
    }
    if (icon) {
        icon->move(kIconInset, kIconInset);
        putIn(icon);
    }
}

void MailPicItem::forget() {
    stopLoading();
    pullOut(0);
    mail_ = nullptr;
}

void MailPicItem::loadTips() {
    const Ref<IIcon> held = icon();
    // The placeholder text doubles as the mark for a detail not yet fetched. Once it has been
    // replaced, rolling over again asks for nothing.
    if (!held || !mail_ || held->tips() != kLoadingTips) {
        return;
    }
    if (mail_->goodsId != 0) {
        // A listener left from an earlier request is dropped first, so that no more than one is
        // registered for this slot.
        stopLoading();
        tipListener_ = CustomSocket::getInstance().addCmdListener(15003, this, &MailPicItem::onDetail);
        send(15003, CCMD15003{.a_playID = 0, .b_id = mail_->goodsId});
    } else if (mail_->goodsTypeId != 0) {
        held->setTips(GoodsListManage::getInstance().getBasicProp(mail_->goodsTypeId, true));
    }
}

void MailPicItem::onDetail(const SCMD15000& reply) {
    // Other windows ask 15003 about items of their own; only this attachment's detail is taken.
    const Ref<IIcon> held = icon();
    // The test for 0 matters by itself: a mail without a goodsId would otherwise match a reply
    // whose id is 0.
    if (held && mail_ && reply.a_id != 0 && reply.a_id == mail_->goodsId) {
        held->setTips(GoodsListManage::getInstance().getGoodsInfo(reply));
    }
}

void MailPicItem::stopLoading() {
    // The handle is emptied as it is handed over, so a repeated call finds nothing to remove.
    if (tipListener_) {
        CustomSocket::getInstance().removeCmdListener(15003, std::exchange(tipListener_, {}));
    }
}

void MailPicItem::dispose() {
    stopLoading();
    mail_ = nullptr;
    SingleIconSlot::dispose();
}

} // namespace korivan
