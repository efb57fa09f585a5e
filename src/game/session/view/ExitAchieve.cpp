/*
 * Shows what today's and tomorrow's login rewards give, above the buttons for leaving and staying.
 * The texts live in `ConfigManager`: `rememberRewards` derives them from reply 30081 and
 * `showRewards` paints them. `show` paints the stored texts or, if today's is empty, sends the
 * request whose reply ends in `onRewards`. The shield comes and goes with the dialog.
 */
#include "game/session/view/ExitAchieve.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "game/daily/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/session/leaveGame.hpp"
#include "net/CustomSocket.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTextWidth = 180;

/// The introduction of a day's item, a clause to a line; empty when the day or the item is unknown.
std::string rewardText(const std::vector<RewardGoodsList>& days, int dayIndex) {
    // A negative index turns into a huge unsigned number, so the one size test below rejects it
    // together with days past the end.
    const auto index = static_cast<std::size_t>(dayIndex);
    if (index >= days.size() || days[index].b_allGoods.empty()) {
        return {};
    }
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(days[index].b_allGoods[0].a_id);
    // Only the day's first item is described. Each full-width comma becomes a line break, so two
    // clauses give two lines, each ended by "\r".
    return item ? text::replaceAll(item->intro, "，", "\r") + "\r" : "";
}

} // namespace

ExitAchieve::ExitAchieve() {
    placeSymbol(*this, "jixu_exit");
    today_ = addHtmlLabel(
        *this, "",
        {.x = 32, .y = 98, .width = kTextWidth, .size = 15, .align = TextAlign::Center, .wrap = true});
    tomorrow_ = addHtmlLabel(
        *this, "",
        {.x = 248, .y = 98, .width = kTextWidth, .size = 15, .align = TextAlign::Center, .wrap = true});
    addButton(*this, "暂时离开", {.x = 67, .y = 262, .width = 110, .height = 40},
              {this, [] { leaveGame(); }});
    addButton(*this, "继续游戏", {.x = 283, .y = 262, .width = 110, .height = 40},
              {this, &ExitAchieve::removeFromParent});
    showRewards();
    CustomSocket::getInstance().addCmdListener(30081, this, &ExitAchieve::onRewards);
    // Catches every way the dialog can leave the stage, not just its own button. A shield left
    // behind would go on blocking taps.
    addEventListener(REMOVED_FROM_STAGE, this, &ExitAchieve::onGone);
}

void ExitAchieve::rememberRewards(const SCMD30081& reply) {
    const auto& days = reply.a_isChargeUser != 0 ? reply.f_chargeUserRewards : reply.d_notChargeUserRewards;
    ConfigManager& config = ConfigManager::getInstance();
    // The count starts at 1 and the list at 0: on login day 3 today is index 2 and tomorrow index
    // 3. On the last listed day tomorrow's text is empty, and a count of 0 leaves today's empty.
    config.todayAchieve = rewardText(days, reply.b_loginDaysCount - 1);
    config.tomorrowAchieve = rewardText(days, reply.b_loginDaysCount);
}

void ExitAchieve::show() {
    // Redrawn at each showing to fit the current stage size. It is added before the dialog, so it
    // lies beneath it and the buttons stay within reach.
    shield_->graphics().clear().fillRect({0, 0, StageProxy::width(), StageProxy::height()}, 0x000000, 0);
    LayerManager::topLayer()->addChild(shield_);
    LayerManager::topLayer()->addChild(this);
    PopUpManager::centerPopUp(this);
    // The game's own keys wait while the player decides.
    PopUpManager::holdKeysWhileShown(Ref<Sprite>(this));
    // The text is also empty after a reply that held no known item for today, so the next showing
    // asks again.
    if (ConfigManager::getInstance().todayAchieve.empty()) {
        CustomSocket::getInstance().sendMessage(30081, CCMD30081{});
    } else {
        showRewards();
    }
}

void ExitAchieve::onGone() {
    shield_->removeFromParent();
}

void ExitAchieve::onRewards(const SCMD30081& reply) {
    rememberRewards(reply);
    showRewards();
}

void ExitAchieve::showRewards() {
    const ConfigManager& config = ConfigManager::getInstance();
    today_->setHtmlText(fmt::format("<font color='#FF9933'>{}</font>", config.todayAchieve));
    tomorrow_->setHtmlText(fmt::format("<font color='#FF00FF'>{}</font>", config.tomorrowAchieve));
}

} // namespace korivan
