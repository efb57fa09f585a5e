#include "game/festivals/OnlinePresentsController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/OnlinePresentsNotification.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

constexpr std::array<CodeText, 5> kClaimRefusals{{
    {1, "领取奖励时间未到"},
    {2, "今天领取完了"},
    {3, "背包空间不足"},
    {4, "新手奖励未领完"},
    {5, "领取物品发生异常"},
}};

/// Where the claimed item starts its flight to the bag.
constexpr double kFlightFromRight = 250;
constexpr double kFlightY = 90;
/// The bless bottle stands this far from the right edge while the icon is shown, and at this height.
constexpr int kBottleBesideIcon = 260;
constexpr int kBottleY = 135;

} // namespace

OnlinePresentsController::OnlinePresentsController() {
    guardSingle(typeid(OnlinePresentsController), "非法创建实例");
}

OnlinePresentsController::~OnlinePresentsController() = default;

void OnlinePresentsController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30900, this, &OnlinePresentsController::onState);
    socket.addCmdListener(30901, this, &OnlinePresentsController::onClaimed);
}

void OnlinePresentsController::queryTheFreshGift() {
    send(30900);
}

void OnlinePresentsController::showTheCounterVisible() {
    // A piece that still stands over the counter keeps it waiting, as after a bout in the championship's rest
    // area, where the HUD's parts come back around the selection's panel.
    if (icon_ && !covered_) {
        icon_->setVisible(true);
        ActivityController::keepTheRoleOffOf(icon_.get(), true);
    }
}

void OnlinePresentsController::hideTheCounterVisible() {
    if (icon_) {
        icon_->setVisible(false);
        ActivityController::keepTheRoleOffOf(icon_.get(), false);
    }
}

void OnlinePresentsController::setCovered(bool covered) {
    covered_ = covered;
    covered ? hideTheCounterVisible() : showTheCounterVisible();
}

void OnlinePresentsController::onState(const SCMD30900& reply) {
    if (reply.a_result == 0) {
        return;
    }
    if (!icon_) {
        icon_ = AssetManagement::scaleDisPlay(make<OnlinePresentsNotification>());
    }
    icon_->reset();
    icon_->show(reply.b_time_stamp);
    if (covered_) {
        icon_->setVisible(false);
    }
    LayerManager::uiLayer()->addChild(icon_);
    // The icon stands over the world near the top right, among the strip's presents or, in a dungeon, alone:
    // the camera keeps a boss that the role fights from under it there.
    ActivityController::keepTheRoleOffOf(icon_.get(), !covered_);
    // The bless bottle makes room for the icon.
    BlessBottleMovie::getInstance().resetBottlePosition(kBottleBesideIcon, kBottleY);
}

void OnlinePresentsController::onClaimed(const SCMD30901& reply) {
    if (reply.a_result != 0) {
        toastResult(kClaimRefusals, reply.a_result);
        return;
    }
    Message::show("领取成功");
    // An item that the catalogue lacks is named by nothing, in white.
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(reply.c_good_id);
    Message::show(StringTool::changeTxt("恭喜您获得<font color='{0}'>{1}</font>   x 1",
                                        GoodsTables::qualityColor(item ? item->color : 0),
                                        item ? item->goods_name : ""));
    LootItemEffectHelper::addItem({reply.c_good_id}, StageProxy::width() - kFlightFromRight, kFlightY);
    if (reply.d_is_end == 1) {
        dropIcon();
    } else if (icon_) {
        icon_->show(reply.b_time_stamp);
    }
}

void OnlinePresentsController::dropIcon() {
    if (const Ref<OnlinePresentsNotification> icon = std::exchange(icon_, nullptr)) {
        ActivityController::keepTheRoleOffOf(icon.get(), false);
        icon->setVisible(false);
        icon->removeFromParent();
        icon->dispose();
    }
    BlessBottleMovie::getInstance().resetBottlePosition(BlessBottleMovie::kDefaultOffset, kBottleY);
}

} // namespace korivan
