#include "game/session/view/ExitAchieve.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "game/daily/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/session/leaveGame.hpp"
#include "net/CustomSocket.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTextWidth = 180;
constexpr ButtonLook kButtonLook{.style = 24, .width = 110, .height = 40};

/// The introduction of a day's item, a clause to a line; empty when the day or the item is unknown.
std::string rewardText(const std::vector<RewardGoodsList>& days, int dayIndex) {
    const auto index = static_cast<std::size_t>(dayIndex);
    if (index >= days.size() || days[index].b_allGoods.empty()) {
        return {};
    }
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(days[index].b_allGoods[0].a_id);
    return item ? text::replaceAll(item->intro, "，", "\r") + "\r" : "";
}

} // namespace

ExitAchieve::ExitAchieve() {
    placeSymbol(*this, "jixu_exit");
    today_ = placeText(*this, "", 32, 98, kTextWidth, {.size = 15, .align = TextAlign::Center});
    tomorrow_ = placeText(*this, "", 248, 98, kTextWidth, {.size = 15, .align = TextAlign::Center});
    placeButton(*this, "暂时离开", 67, 262, {this, [] { leaveGame(); }}, kButtonLook);
    placeButton(*this, "继续游戏", 283, 262, {this, &ExitAchieve::removeFromParent}, kButtonLook);
    showRewards();
    CustomSocket::getInstance().addCmdListener(30081, this, &ExitAchieve::onRewards);
}

void ExitAchieve::rememberRewards(const SCMD30081& reply) {
    const auto& days = reply.a_isChargeUser != 0 ? reply.f_chargeUserRewards : reply.d_notChargeUserRewards;
    ConfigManager& config = ConfigManager::getInstance();
    config.todayAchieve = rewardText(days, reply.b_loginDaysCount - 1);
    config.tomorrowAchieve = rewardText(days, reply.b_loginDaysCount);
}

void ExitAchieve::show() {
    LayerManager::topLayer()->addChild(this);
    PopUpManager::centerPopUp(this);
    if (ConfigManager::getInstance().todayAchieve.empty()) {
        CustomSocket::getInstance().sendMessage(30081, CCMD30081{});
    } else {
        showRewards();
    }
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
