/*
 * Offers a relive after the own role's death in a battlefield, the guild war or the demon tower,
 * and sends the matching request. Each entry method picks a constant offer for `countDown`, which
 * opens an alert and starts the seconds; a battlefield with no relives left gets a plain question
 * instead. The alert's button and the end of the countdown both lead to `relive`. `offer_`,
 * `alert_` and `countdown_` describe the current box, so a new box first puts the old one away.
 */
#include "game/sync/ReliveBox.hpp"

#include "core/Countdown.hpp"
#include "core/StringTool.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/sync/fightRecords.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {

// The offers are constants that last as long as the program, so `offer_` can keep a bare pointer
// to one while the countdown runs.
struct ReliveOffer {
    std::string_view title;
    std::string_view firstText;
    /// Its placeholder is the seconds, or, if it `countsRelives`, the relives left and then the seconds.
    std::string_view tickText;
    bool countsRelives = false;
    int mode = Alert::kNotice;
    std::string_view button{};
    // `firstText` has its seconds written out, so both must change together: 10 by default, 15 for
    // the demon tower.
    int seconds = 10;
    int reliveType = CCMD20004::kField;
};

namespace {

constexpr int kLeaveBattlefield = 23010;

constexpr ReliveOffer kTwoCampBattlefield{
    .title = "战场复活",
    .firstText = "<font color='#ffffff'>您已经死亡，剩余复活次数<font color='#ff0000'>{0}</font>"
                 "点击立即复活或<font color='#ff0000'> 10 </font>秒后复活！n</font>",
    .tickText = "<font color='#ffffff'>您已经死亡，剩余复活次数<font color='#ff0000'>{0}</font>"
                "点击立即复活或<font color='#ff0000'> {1} </font>秒后复活！</font>",
    .countsRelives = true,
    .button = "立即复活",
};

constexpr ReliveOffer kThreeCampBattlefield{
    .title = "战场复活",
    .firstText = "您已经死亡，立即复活或者等待<font color='#ff0000'> 10 </font>秒后将自动复活，",
    .tickText = "您已经死亡，立即复活或者等待<font color='#ff0000'> {0} </font>秒后将自动复活，",
    .reliveType = CCMD20004::kBattlefield,
};

constexpr ReliveOffer kGuildWar{
    .title = "帮派之战复活",
    .firstText =
        "<font color='#ffffff'>您已经死亡，点击立即复活或<font color='#ff0000'> 10 </font>秒后自动复活！n</font>",
    .tickText =
        "<font color='#ffffff'>您已经死亡，点击立即复活或<font color='#ff0000'> {0} </font>秒后自动复活!</font>",
    .button = "立即复活",
};

constexpr ReliveOffer kDemonTower{
    .title = "诛魔阵复活",
    .firstText =
        "<font color='#FFCC00'>您尚未失败,请等待复活后继续努力</font>\n<font color='#00FF33'>15秒</font>后复活",
    .tickText =
        "<font color='#FFCC00'>您尚未失败,请等待复活后继续努力</font>\n<font color='#00FF33'>{0}秒</font>后复活",
    .mode = Alert::kNoButtons,
    .seconds = 15,
};

// The arguments must follow the placeholders: with 3 relives and 7 seconds left, a text that
// counts relives gets 3 for {0} and 7 for {1}, the others get 7 for {0}.
std::string fill(const ReliveOffer& offer, std::string_view text, int seconds) {
    if (offer.countsRelives) {
        return StringTool::changeTxt(text, GymkhanaManager::getInstance().reliveTimes, seconds);
    }
    return StringTool::changeTxt(text, seconds);
}

} // namespace

void ReliveBox::showForBattlefield() {
    const GymkhanaManager& battlefield = GymkhanaManager::getInstance();
    if (battlefield.isNewSport) {
        countDown(kThreeCampBattlefield);
    } else if (battlefield.reliveTimes > 0) {
        countDown(kTwoCampBattlefield);
    } else {
        // No countdown runs here, so the player's answer decides which request goes out.
        Alert::show("您已经重伤太多次，确定继续留在战场被虐吗？", "战场复活", Alert::kQuestion,
                    {this, [] { send(kLeaveBattlefield); }},
                    {this, [] { send(20004, CCMD20004{CCMD20004::kField}); }}, "离开战场", "继续复活");
    }
}

void ReliveBox::showForGuildWar() {
    countDown(kGuildWar);
}

void ReliveBox::showForDemonTower() {
    countDown(kDemonTower);
}

ReliveBox::ReliveBox() : countdown_(make<Countdown>()) {}

ReliveBox::~ReliveBox() = default;

void ReliveBox::countDown(const ReliveOffer& offer) {
    closeBox();
    // Set before the countdown starts, because its callbacks read the offer.
    offer_ = &offer;
    alert_ = Alert::show(fill(offer, offer.firstText, offer.seconds), offer.title, offer.mode,
                         {this, &ReliveBox::relive}, {}, offer.button);
    countdown_->start(offer.seconds, {this, &ReliveBox::showSecondsLeft}, {this, &ReliveBox::relive});
}

void ReliveBox::showSecondsLeft(int seconds) {
    if (const Ref<Alert> alert = alert_.lock()) {
        alert->setText(fill(*offer_, offer_->tickText, seconds));
    }
}

void ReliveBox::closeBox() {
    // `alert_` is emptied before the close, so a call that came back here meanwhile would find no
    // box to close twice.
    if (const Ref<Alert> alert = std::exchange(alert_, {}).lock()) {
        alert->close();
    }
    countdown_->stop();
}

void ReliveBox::relive() {
    // Stopping the countdown first keeps a press of the button from being followed by a second
    // request when the seconds run out.
    closeBox();
    send(20004, CCMD20004{offer_->reliveType});
}

} // namespace korivan
