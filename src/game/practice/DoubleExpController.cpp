/*
 * Listens for the double-experience announcement and shows it as an activity icon with a
 * countdown. One icon is made on the first announcement and used again for later ones.
 */
#include "game/practice/DoubleExpController.hpp"

#include "core/DateUtil.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/practice/records.hpp"
#include "net/CustomSocket.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {

void DoubleExpController::init() {
    CustomSocket::getInstance().addCmdListener(13061, this, &DoubleExpController::onAnnounced);
}

void DoubleExpController::onAnnounced(const SCMD13061& event) {
    if (doubleExpView_) {
        // Takes the icon off before it is refilled and added again below.
        removeIcon();
    } else {
        doubleExpView_ = ActivityController::makeActivityIcon(ActivityIconType::ICON_doubleExp,
                                                              ActivityIconType::kExperiencePicture);
        doubleExpView_->setTimeOutCallback({this, &DoubleExpController::removeIcon});
    }
    const std::string tip = fmt::format(
        "双倍经验活动可以与经验符及vip加成，只有野外场景怪物有效，各种副本无效。\n活动时间：{} ~ {}",
        DateUtil::millisecondToStr2(event.a_startTime * 1000.0),
        DateUtil::millisecondToStr2(event.b_overTime * 1000.0));
    doubleExpView_->setTipStr(tip);
    doubleExpView_->setTips(tip);
    // A negative remainder becomes 0 before the cast; otherwise -1 would turn into 4294967295.
    doubleExpView_->restartByNewTime(static_cast<std::uint32_t>(std::max<int>(event.c_lessTime, 0)));
    ActivityController::getInstance().addActivityIcon(doubleExpView_);
}

void DoubleExpController::removeIcon() {
    // The reference is kept, which lets the next announcement reuse the icon.
    ActivityController::getInstance().removeActivityIcon(doubleExpView_);
}

} // namespace korivan
