/*
 * Shows a trial member the time left, counted down each second, beside a shortened list of the
 * month card's privileges. The constructor builds the widgets and starts the count; after that a
 * timer drives tick, and a change of VIP level either restarts the count or closes the window. The
 * timer manager holds a callback into this object, so the timer has to be removed before the
 * window goes away.
 */
#include "game/shops/view/VIPExpView.hpp"

#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/MainController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/VIPDetailView.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

constexpr int kSecondMs = 1000;
/// The privileges of the trial: the month card's, up to its daily welfare.
constexpr std::size_t kTrialLines = 11;

// Dereferences the role info unchecked, so the window may be built only once that exists.
PlayerInfoVo& info() {
    return *RoleManager::getInstance().roleInfo;
}

} // namespace

VIPExpView::VIPExpView() {
    setName("vipTrialWindow");
    setSize(420, 400);
    setTextTitle("VIP");
    placeSymbol(*this, "avatarBg", 20, 40);
    const PlayerBaseVo& role = ownRole();
    place<PicLoadingContent>(*this, 30, 50,
                             fmt::format("assets/icon/avatar/{}{}.png", role.career, role.sex()));
    time_ = addHtmlLabel(
        *this, "",
        {.x = 110, .y = 46, .width = 290, .size = 14, .wrap = true, .leading = 4, .name = "timeLeft"});
    addButton(*this, "VIP续费", {.x = 300, .y = 86, .width = 96, .height = 32, .name = "renew"},
              {this, [this](const MouseEvent&) {
                   bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL);
                   setIsPop(false);
               }});
    std::vector<std::string> lines = vipPrivilegeLines(kMonthCardTab);
    // The lines are already numbered, so cutting at the end keeps 1 to 11 without a gap and drops
    // the two about daily free challenges. The min keeps resize from padding a shorter list with
    // empty lines.
    lines.resize(std::min(lines.size(), kTrialLines));
    const auto privileges =
        place<CustomUIScrollBar>(*this, 20, 130, 380.0, 256.0, CustomUIScrollBar::BarSide::RIGHT, true, 13.0);
    privileges->setTxtSelectable(false);
    privileges->setHtmlText("<font color='#00FFFF' size='15'>VIP特权</font>\n<font color='#FFFFFF'>" +
                            text::join(lines, "\n") + "</font>");
    info().addEventListener(PlayerInfoVo::CHANGE_VIPLEV, this, &VIPExpView::onVipChange);
    // Draws into time_, so it has to come after that label is made.
    countAfresh();
    setCenter();
}

VIPExpView::~VIPExpView() = default;

void VIPExpView::countAfresh() {
    // Both ends come from the server: subtract wide, then keep the count within an int.
    const std::int64_t left =
        std::int64_t{info().vipVo().vipRemainTime} - MainController::getInstance().loginTime();
    // An end that is already past gives 0 rather than a negative time: an end of 900 against a
    // login time of 940 is -40 and becomes 0.
    left_ = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
    draw();
    TimerManager::getInstance().add(kSecondMs, {this, &VIPExpView::tick});
}

void VIPExpView::tick() {
    // The step from 1 to 0 is still drawn; the timer is removed on the tick after it.
    if (left_ <= 0) {
        TimerManager::getInstance().remove({this, &VIPExpView::tick});
        return;
    }
    --left_;
    draw();
}

void VIPExpView::draw() {
    time_->setHtmlText(
        fmt::format("尊贵的黄金VIP会员：{}\n您的VIP剩余时间为：<font color='#F8EF38'>{}</font>",
                    text::escapeMarkup(ownRole().name()), DateUtil::getBiaoString(left_)));
}

void VIPExpView::onVipChange() {
    // Any level but the trial's ends this window, be it a bought card or no VIP at all. A change
    // that leaves the level at 6 counts again from the new end time.
    if (info().vipVo().vipLevel != kTrialLevel) {
        NoviceGuideController::getInstance().removeVipIcon();
        TimerManager::getInstance().remove({this, &VIPExpView::tick});
        setIsPop(false);
        return;
    }
    countAfresh();
}

void VIPExpView::dispose() {
    // Must run even if the count has not reached 0, or the timer would go on calling tick on a
    // disposed window.
    TimerManager::getInstance().remove({this, &VIPExpView::tick});
    PopContainer::dispose();
}

} // namespace korivan
