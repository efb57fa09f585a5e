/*
 * Shows the member's standing in three lines and sends the requests of its two buttons. A call
 * goes from the question to the confirmation, which starts the lockout and then sends the request.
 * The lockout's seconds are shared by the countdown, which writes them, and by update, which reads
 * them to decide whether the call button may open.
 */
#include "game/guild/view/GuildWelfare.hpp"

#include "base/number.hpp"
#include "core/Countdown.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr std::string_view kCallLabel = "帮派召唤";
constexpr double kRowPitch = 37;
constexpr double kValueX = 110;

std::string caption(std::string_view words) {
    return "<font color='#e8ef38'>" + std::string(words) + "</font>    ";
}

} // namespace

GuildWelfare::GuildWelfare() : countdown_(make<Countdown>()) {
    setName("guildWelfare");
    // Pointers to the members let one loop build all three lines, at y 0, 37 and 74; the order
    // here is the order on screen.
    std::vector<Ref<CustomTextfield>*> lines{&post_, &welfare_, &contribution_};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        placeSymbol(*this, "commonTxtBg1", 0, row * kRowPitch, 250, 32);
        *lines[row] = addHtmlLabel(*this, "", {.x = 8, .y = row * kRowPitch + 6, .width = 240, .size = 14});
    }
    post_->setName("welfarePost");
    welfare_->setName("welfareAmount");
    contribution_->setName("welfareContribution");
    callButton_ = addButton(*this, std::string(kCallLabel), {.x = 262, .y = -2, .name = "guildCall"},
                            {this, &GuildWelfare::askToCall});
    // The post is not known yet, so the button stays closed until update has seen it.
    callButton_->setEnabled(false);
    ToolTipManager::getInstance().setToolTip(callButton_, "召唤全体成员");
    addButton(*this, "领取福利", {.x = 262, .y = kRowPitch - 2, .name = "claimWelfare"},
              {this, [] { bus().dispatchEvent(EventName::GUILD_WELFARE); }});
}

void GuildWelfare::update(std::string_view postName, unsigned welfare, int contribution) {
    post_->setHtmlText(caption("帮派职位:") + std::string(postName));
    welfare_->setHtmlText(caption("每日福利:") + number::toText(welfare) + " 绑定铜");
    contribution_->setHtmlText(caption("帮派贡献:") + number::toText(contribution));
    // Without the lockout test, a refresh in the middle of a countdown would open the button
    // early.
    callButton_->setEnabled((postName == "帮主" || postName == "长老") && lockout_ <= 0);
}

void GuildWelfare::askToCall() {
    // Only the confirming button has a handler; cancelling leaves the button and the lockout
    // untouched.
    Alert::show("您确定消耗10000帮派资金立刻召唤全体帮派成员吗？", "帮派召唤提示", Alert::kQuestion,
                {this, &GuildWelfare::call}, {}, "确定", "取消");
}

/// The lockout runs whatever the server answers.
void GuildWelfare::call() {
    callButton_->setEnabled(false);
    // Set by hand before the countdown starts, so that lockout_ is already 5 and the label already
    // shows it without waiting for a tick.
    showLockout(kLockoutSeconds);
    countdown_->start(kLockoutSeconds, {this, &GuildWelfare::showLockout}, {this, &GuildWelfare::endLockout});
    send(40085);
}

void GuildWelfare::showLockout(int seconds) {
    lockout_ = seconds;
    callButton_->setLabel("( " + number::toText(seconds) + " )");
}

void GuildWelfare::endLockout() {
    // Back to 0 so that later updates may open the button again.
    lockout_ = 0;
    callButton_->setLabel(std::string(kCallLabel));
    callButton_->setEnabled(true);
}

} // namespace korivan
