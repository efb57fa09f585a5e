/*
 * Decides when the activity icon is on the strip and whether it shows a countdown. The server's
 * open or closed notice is kept in isWanted_, and refresh() applies it then and again after each
 * scene build. Where the role may be in the area, refresh() also asks for the time left, and
 * onTimeLeft() starts the countdown from the answer. A tap opens the entry window, whose own event
 * asks for the teleport.
 */
#include "game/autofight/HangAreaIcon.hpp"

#include "core/DateUtil.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/hangArea.hpp"
#include "game/autofight/records.hpp"
#include "game/autofight/view/HangTimeEnterView.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kAskTimeLeft = 26006;
// Below this level the answer about the time left is ignored.
constexpr int kCountdownLevel = 30;
constexpr int kMinutesAndSeconds = 2;

/// Before the first scene is known the role may be there.
bool mayBeInHangArea() {
    const SceneManager& scene = SceneManager::getInstance();
    return !scene.sceneInfoVo() || scene.sceneKind() == SceneKind::kPracticeArea;
}

} // namespace

void HangAreaIcon::init() {
    icon_ = ActivityController::makeActivityIcon(ActivityIconType::ICON_heightExp,
                                                 ActivityIconType::kExperiencePicture);
    icon_->setCallback({this, &HangAreaIcon::openEntryView});
    // Running out only takes the icon off the strip and keeps isWanted_, so the next scene build
    // can put it back; remove() would prevent that.
    icon_->setTimeOutCallback({this, &HangAreaIcon::leaveStrip});

    entryView_ = &HangTimeEnterView::getInstance();
    AssetManagement::scaleDisPlay(*entryView_);
    entryView_->addEventListener(HangTimeEnterView::ENTER_FOR_HangTime, this,
                                 [] { CustomSocket::getInstance().sendMessage(30091, kTeleportToHangArea); });

    SceneManager::getInstance().addEventListener(SceneManager::BUILD, this, &HangAreaIcon::refresh);
    dispatcher.addEventListener(EventName::SHOW_HANGTIME_ICON, this, &HangAreaIcon::onAreaSwitched);
    CustomSocket::getInstance().addCmdListener(26006, this, &HangAreaIcon::onTimeLeft);
}

void HangAreaIcon::remove() {
    // Cleared so that later scene builds do not add the icon again.
    isWanted_ = false;
    leaveStrip();
}

void HangAreaIcon::leaveStrip() {
    ActivityController::getInstance().removeActivityIcon(icon_);
}

void HangAreaIcon::onAreaSwitched(bool isOpen) {
    isWanted_ = isOpen;
    refresh();
}

void HangAreaIcon::refresh() {
    if (!isWanted_) {
        remove();
        return;
    }
    if (mayBeInHangArea()) {
        CustomSocket::getInstance().sendMessage(kAskTimeLeft);
    } else {
        // Outside the area there is no time to count, so the icon serves only as the way in.
        icon_->setTimeTextVisible(false);
    }
    ActivityController::getInstance().addActivityIcon(icon_);
}

void HangAreaIcon::onTimeLeft(const SCMD26006& reply) {
    if (ownRole().lev() < kCountdownLevel) {
        return;
    }
    // Negative times become 0 before the unsigned cast below, which would turn -1 into 4294967295.
    lastTime_ = std::max(reply.a_time, 0);
    icon_->setTimeTextVisible(true);
    icon_->restartByNewTime(static_cast<std::uint32_t>(lastTime_));
    // Added again because the icon may have left the strip when an earlier countdown ran out.
    ActivityController::getInstance().addActivityIcon(icon_);
}

void HangAreaIcon::openEntryView() {
    // As a tooltip this text would open with the same tap, and cover the window.
    entryView_->setNote(mayBeInHangArea()
                            ? "高经验模式：" + DateUtil::getBiaoString(lastTime_, kMinutesAndSeconds)
                            : "点击进入高经验模式区挂机");
    entryView_->setIsPop(true);
}

} // namespace korivan
