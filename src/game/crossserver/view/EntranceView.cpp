/*
 * Runs a countdown under an icon and, between countdowns, turns the same icon into a button.
 * timeStart splits the seconds and picks the wording of the phase, tick writes the label and sends
 * one message when the time has run out, and addClick stops the timer and opens the icon to taps.
 * The two modes exclude each other through tappable_, which onTap checks before it dispatches.
 */
#include "game/crossserver/view/EntranceView.hpp"

#include "core/CHNUM.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Bitmap.hpp"
#include "display/events.hpp"
#include "game/crossserver/events.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/send.hpp"
#include "platform/Timer.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kIconSize = 45;
constexpr double kTextWidth = 72;
constexpr double kTextSize = 11;
constexpr int kSecondsAMinute = 60;
constexpr std::string_view kLeagueName = "Korivan大会";
constexpr GlowFilter kDarkGlow{.color = 0x000000, .blurX = 3, .blurY = 3, .strength = 6};

enum Phase : std::uint8_t { kRest = 1, kPreparing = 2, kRound = 3, kOver = 5 };

} // namespace

EntranceView::EntranceView() {
    setName("serverGymkEntrance");
    picture_ = add<Sprite>();
    Ref<Bitmap> bitmap = picture_->add<Bitmap>(TembriBitMapData::getBitMapDataByKey("gymkIcon"));
    bitmap->setWidth(kIconSize);
    bitmap->setHeight(kIconSize);
    tip_ = make<TipHelps>();
    tip_->setToolTips(picture_, "");
    // Centred under the icon although it is wider: (45 - 72) / 2 puts its left edge at -13.5.
    timeText_ = addLabel(*this, "",
                         {.x = (kIconSize - kTextWidth) / 2,
                          .y = kIconSize,
                          .width = kTextWidth,
                          .size = kTextSize,
                          .align = TextAlign::Center,
                          .bold = true,
                          .wrap = true,
                          .name = "time"});
    timeText_->setFont("宋体");
    timeText_->setFilters({kDarkGlow});
    timer_ = make<Timer>(1000);
    timer_->onTick({this, &EntranceView::tick});
    // As large on the strip as the other activities' icons.
    AssetManagement::scaleDisPlay(*this);
}

EntranceView::~EntranceView() = default;

void EntranceView::timeStart(int seconds, int phase, int round) {
    seconds = std::max(seconds, 0);
    // A countdown that starts at zero, or below it before the clamp, counts as over already, so
    // tick shows 00:00 and stops without sending 45014.
    countdownOver_ = seconds == 0;
    if (tappable_) {
        tappable_ = false;
        setButtonMode(false);
    }
    timer_->stop();
    timer_->start();
    // 125 seconds become 2 and 5, and the first tick then writes 02:04.
    minutes_ = seconds / kSecondsAMinute;
    seconds_ = seconds % kSecondsAMinute;
    switch (phase) {
    case kRest:
        phaseName_ = "休息";
        tip_->setToolTips(picture_, "现在是休息时间");
        break;
    case kPreparing:
        phaseName_ = "准备比赛";
        tip_->setToolTips(picture_, "请等待比赛开始");
        break;
    case kRound:
        // Rounds count from 1 and the numerals from 0, hence round 1 asks for index 0.
        phaseName_ = StringTool::changeTxt("第{0}轮", chineseNumeralAt(round - 1));
        tip_->setToolTips(picture_, "现在是比赛时间");
        break;
    case kOver:
        phaseName_ = "比赛结束";
        tip_->setToolTips(picture_, "Korivan大会已经结束，请通过传送点返回原服");
        break;
    // An unlisted phase still counts down, under the name and tip left by the one before.
    default: break;
    }
}

void EntranceView::tick() {
    --seconds_;
    if (seconds_ < 0) {
        seconds_ = kSecondsAMinute - 1;
        --minutes_;
    }
    // Reached on the tick after 00:00, when the borrow has made the time -1:59. It is put back to
    // zero, so the label written below stays at 00:00.
    if (minutes_ < 0) {
        minutes_ = 0;
        seconds_ = 0;
        if (!countdownOver_) {
            send(45014);
        }
        timer_->stop();
    }
    timeText_->setText(fmt::format("{:02}:{:02}\n{}", minutes_, seconds_, phaseName_));
}

void EntranceView::addClick() {
    // Outside any phase the icon is a plain button under the league's name: the countdown of a phase
    // that has passed (the one shown on the event server, say) neither stays under it nor asks for the
    // phase once more.
    timer_->stop();
    timeText_->setText(kLeagueName);
    tip_->setToolTips(picture_, "");
    tappable_ = true;
    setButtonMode(true);
    // addClick may run after each countdown, but a second listener would open the window twice on
    // one tap. The listener therefore stays for good and tappable_ decides.
    if (!tapListened_) {
        tapListened_ = true;
        addEventListener(MouseEvent::CLICK, this, &EntranceView::onTap);
    }
}

void EntranceView::onTap() {
    if (tappable_) {
        GameDispatcher::getInstance().dispatchEvent(GymkEvent::OPEN_SERVERGYMK_VIEW);
    }
}

void EntranceView::dispose() {
    timer_->stop();
    tip_->dispose();
    Sprite::dispose();
}

} // namespace korivan
