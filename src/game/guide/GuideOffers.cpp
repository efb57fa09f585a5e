/*
 * Turns server messages into offers on the screen: the mentoring hint, the VIP trial icon and the
 * window that sells a flying mount once the trial one expires. The constructor ties each command
 * number to its handler, and the handlers share only the icon and the purchase window, either of
 * which may not exist yet. Hence the null checks before they are used.
 */
#include "game/guide/GuideOffers.hpp"

#include "core/CodeText.hpp"
#include "display/Tween.hpp"
#include "game/guide/MAndPManager.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/BuyFlyHorse.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

// An item type, compared with the type in the reply. It has the same digits as the command 16009
// registered below, but the two are separate numbers.
constexpr int kTrialFlyHorse = 16009;
constexpr double kVipFlightSeconds = 3;
constexpr double kVipFromRight = 340;
constexpr double kVipFromRightAfterResize = 310;
constexpr double kVipY = 135;

constexpr CodeText kPurchaseTexts[] = {
    {SCMD16010::kBought, "购买成功！"},
    {SCMD16010::kTooLittleGold, "元宝不足，无法购买！"},
    {SCMD16010::kBagFull, "您的背包已满，请清理背包后再购买！"},
    {SCMD16010::kBusy, "系统繁忙，请稍后重试！"},
    {SCMD16010::kDataError, "数据异常"},
};

} // namespace

GuideOffers::GuideOffers() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30086, this, &GuideOffers::onMentoringHint);
    socket.addCmdListener(16009, this, &GuideOffers::onItemExpired);
    socket.addCmdListener(16010, this, &GuideOffers::onFlyHorseBought);
    socket.addCmdListener(15140, this, &GuideOffers::removeVipIcon);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &GuideOffers::onScreenSizeChange);
}

void GuideOffers::addVipIcon(int typeId, Point from) {
    VIPSystemController::getInstance().hideTrialWindow();
    if (!vipIcon_) {
        vipIcon_ = addGiftLayerIcon(typeId, "vipTrialIcon", "VIP体验卡");
        onTap(vipIcon_, {this, [] { VIPSystemController::getInstance().toggleTrialWindow(); }});
    }
    // An icon that is already there is reused and flies again from `from`. On a stage 1000 wide it
    // takes three seconds to reach x 660, y 135.
    vipIcon_->move(from);
    Tween::to(vipIcon_, kVipFlightSeconds, {.x = StageProxy::width() - kVipFromRight, .y = kVipY});
}

void GuideOffers::removeVipIcon() {
    dropIcon(vipIcon_);
}

void GuideOffers::onScreenSizeChange() {
    if (vipIcon_) {
        // A flight still under way would go on pulling the icon to the place worked out for the
        // old width, so it ends before the move. At a width of 1000 the icon is set to x 690.
        Tween::killTweensOf(vipIcon_);
        vipIcon_->move(StageProxy::width() - kVipFromRightAfterResize, kVipY);
    }
}

void GuideOffers::onMentoringHint(const SCMD30086& reply) {
    MAndPManager& hints = MAndPManager::getInstance();
    switch (reply.a_state) {
    case SCMD30086::kNone: hints.removeIcon(); break;
    case SCMD30086::kFindMaster: hints.addIcon(MAndPManager::kMasterHint); break;
    case SCMD30086::kTakeApprentice: hints.addIcon(MAndPManager::kApprenticeHint); break;
    // A state outside the three known ones leaves the current hint as it is.
    default: break;
    }
}

void GuideOffers::onItemExpired(const SCMD16009& reply) {
    ShortListManage& shortcuts = ShortListManage::getInstance();
    // The loop doesn't stop at a match, so later slots with the same item are checked too. A slot
    // may be empty, which is why the entry is tested before its type is read.
    for (int slot = 0; slot < std::ssize(shortcuts.shortList()); ++slot) {
        if (const Ref<ShortInfoVo> entry = shortcuts.getShortCut(slot);
            entry && entry->shortTypeID == reply.b_typeId) {
            shortcuts.deleteItem(slot);
        }
    }
    // Other expired items only lose their shortcuts. The window is made at the first such expiry
    // and shown again at later ones.
    if (reply.b_typeId == kTrialFlyHorse) {
        if (!buyFlyHorse_) {
            buyFlyHorse_ = makeScaled<BuyFlyHorse>();
        }
        buyFlyHorse_->setIsPop(true);
    }
}

void GuideOffers::onFlyHorseBought(const SCMD16010& reply) {
    // Each result is passed on for its message, but only a completed purchase closes the window;
    // after a failure, such as too little gold, it stays open for another try.
    toastResult(kPurchaseTexts, reply.a_result);
    if (reply.a_result == SCMD16010::kBought && buyFlyHorse_) {
        buyFlyHorse_->setIsPop(false);
    }
}

} // namespace korivan
