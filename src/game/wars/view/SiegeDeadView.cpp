/*
 * Counts 20 seconds down in the death window and then sends the waited relive, unless the player
 * pays for the immediate one first. show() resets the count and starts a one-second timer, tick()
 * writes the remaining seconds, and setIsPop(false) stops the timer. Both kinds of relive go out
 * through relive(), which closes the window before sending.
 */
#include "game/wars/view/SiegeDeadView.hpp"

#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/sync/fightRecords.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kReliveCommand = 20004;
constexpr double kWidth = 310;
constexpr double kButtonWidth = 120;
constexpr int kFirstShown = 20;

} // namespace

SiegeDeadView::SiegeDeadView() : tick_(this, &SiegeDeadView::tick) {
    setName("siegeDeadView");
    setSize(kWidth, 120);
    setImageTitle("reliveTitle");
    setHasCloseBtn(false);
    // A close-all of windows must not leave the player dead with no way back.
    setSparedBy(SparedBy::All);
    text_ = addHtmlLabel(*this, "",
                         {.x = 10,
                          .y = 25,
                          .width = 290,
                          .size = 14,
                          .align = TextAlign::Center,
                          .wrap = true,
                          .name = "message"});
    showSeconds(kFirstShown);
    addButton(
        *this, "立即复活（10元宝）",
        {.x = (kWidth - kButtonWidth) / 2, .y = 70, .width = kButtonWidth, .style = 9, .name = "reliveNow"},
        {this, [this] { reliveNow(); }});
}

SiegeDeadView::~SiegeDeadView() = default;

void SiegeDeadView::showSeconds(int seconds) {
    text_->setHtmlText(StringTool::changeTxt(
        "<font color='#ffffff'>别气馁，您尚未失败，等待<font color='#ff0000'>{0}</font>秒就能复活！</font>",
        seconds));
}

void SiegeDeadView::show() {
    PopContainer::setIsPop(true);
    // 20 is written at once, so the first tick must show 19. The nineteenth shows 1, and the
    // twentieth finds 0 and relives, a full 20 seconds after opening.
    _lastTime = kFirstShown - 1;
    showSeconds(kFirstShown);
    TimerManager::getInstance().add(1000, tick_);
}

void SiegeDeadView::setIsPop(bool shown) {
    // Stopping the timer here covers every way of hiding the window, so a hidden window cannot
    // send a relive.
    if (!shown) {
        TimerManager::getInstance().remove(tick_);
    }
    PopContainer::setIsPop(shown);
}

void SiegeDeadView::tick() {
    if (_lastTime <= 0) {
        relive(kWaitedRelive);
        return;
    }
    showSeconds(_lastTime);
    --_lastTime;
}

void SiegeDeadView::reliveNow() {
    // A balance equal to the price passes. With less, the message appears and the window stays
    // open with its count still running.
    if (RoleManager::getInstance().roleInfo->glod() < kPrice) {
        Message::show("元宝不足");
        return;
    }
    relive(kImmediateRelive);
}

void SiegeDeadView::relive(int kind) {
    // Hiding comes first so that the timer is stopped and a tick cannot send the waited relive as
    // well.
    setIsPop(false);
    send(kReliveCommand, CCMD20004{static_cast<Int8>(kind)});
}

} // namespace korivan
