/*
 * Runs the death window with a countdown that ends in the safe relive and a button that buys the
 * instant one. The setters store the price and seconds, Show() opens the window and starts a
 * one-second timer, and tick() counts down and rewrites the button. Both ways out meet in
 * relive(), which closes the window before asking for the relive. Set the seconds before calling
 * Show(), since it reads them to decide whether a timer is needed.
 */
#include "game/wars/view/RoleRelivePage.hpp"

#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/sync/reliveByDeathWindow.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kWidth = 280;
constexpr int kButtonWidth = 120;

} // namespace

RoleRelivePage::RoleRelivePage() : ReliveTimer(this, &RoleRelivePage::tick) {
    setName("roleRelivePage");
    setSize(kWidth, 120);
    setHasCloseBtn(false);
    setTextTitle("复活提示");
    setBottomBar(0, 77, 285, 52);
    // The only way back to life from here: no close-all of windows may take it away.
    setSparedBy(SparedBy::All);
    message_ = addLabel(*this, "",
                        {.x = 10,
                         .y = 25,
                         .width = 260,
                         .size = 12,
                         .align = TextAlign::Center,
                         .wrap = true,
                         .name = "message"});
    button_ = addButton(*this, "立刻复活（3元宝）",
                        {.x = (kWidth - kButtonWidth) / 2.0,
                         .y = 85,
                         .width = kButtonWidth,
                         .height = 40,
                         .style = 10,
                         .name = "relive"},
                        {this, [this] { ReliveClicked(); }});
}

RoleRelivePage::~RoleRelivePage() = default;

void RoleRelivePage::SetReliveGold(int price) {
    // The button takes up a new price when label() next runs, which is at a tick.
    reliveGold = price;
}

void RoleRelivePage::SetReliveLimitTime(int seconds) {
    reliveLimitTime = seconds;
}

void RoleRelivePage::setText(const std::string& text) {
    message_->setHtmlText("<font color='#ffffff'>" + text + "</font>");
}

void RoleRelivePage::Show() {
    PopContainer::setIsPop(true);
    setCenter();
    // With no seconds left no timer starts, and the window waits for the button. The timer is
    // removed first so that a repeated Show() does not add it while it is still running.
    if (reliveLimitTime > 0) {
        TimerManager::getInstance().remove(ReliveTimer);
        TimerManager::getInstance().add(1000, ReliveTimer);
    }
}

void RoleRelivePage::setIsPop(bool shown) {
    if (!shown) {
        TimerManager::getInstance().remove(ReliveTimer);
    }
    PopContainer::setIsPop(shown);
}

void RoleRelivePage::label() {
    std::string text = StringTool::changeTxt("立刻复活（{0}元宝）", reliveGold);
    if (reliveLimitTime > 0) {
        text += "\n        （" + std::to_string(reliveLimitTime) + "）";
    }
    button_->setLabel(text);
}

void RoleRelivePage::tick() {
    // From 2 seconds, the first tick shows 1, the second reaches 0 and drops the count from the
    // button, and the third relives.
    if (reliveLimitTime > 0) {
        --reliveLimitTime;
        label();
        return;
    }
    label();
    relive(kSafeRelive);
}

void RoleRelivePage::ReliveClicked() {
    // Exactly the price is enough; with less, the click does nothing and the count goes on.
    if (RoleManager::getInstance().roleInfo->glod() >= reliveGold) {
        relive(kInstantRelive);
    }
}

void RoleRelivePage::relive(int type) {
    // Closing first also stops the timer, so no later tick can ask for a second relive.
    setIsPop(false);
    reliveByDeathWindow(type);
}

} // namespace korivan
