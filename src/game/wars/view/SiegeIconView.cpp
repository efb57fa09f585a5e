/*
 * Shows the siege icon with a countdown beneath it, and turns taps into requests to enter or
 * leave. setLastTime() starts a one-second timer, and tick() lowers the count, redraws it and,
 * once it has run out, asks for the icon to be cleared. The tooltip is put together on roll-over
 * from the text on show, the current scene and the manager's siege phase. dispose() stops the
 * timer, which calls back into this object.
 */
#include "game/wars/view/SiegeIconView.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/events.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kNormal = 1;
constexpr int kTouched = 2;
constexpr double kTextWidth = 50;

} // namespace

SiegeIconView::SiegeIconView() : tips_(make<TipHelps>()), tick_(this, &SiegeIconView::tick) {
    setName("siegeIcon");
    setButtonMode(true);
    art_ = Reflection::createInstance("siege_icon").as<MovieClip>();
    art_->setName("art");
    art_->gotoAndStop(kNormal);
    addChild(art_);
    timeText_ = add<CustomTextfield>();
    timeText_->setName("time");
    timeText_->setSize(12);
    timeText_->setBold(true);
    timeText_->setSelectable(false);
    // The countdown under the art is part of the icon's face and takes taps too.
    timeText_->setMouseEnabled(true);
    timeText_->setAutoSize(TextFieldAutoSize::CENTER);
    timeText_->setWidth(kTextWidth);
    setTimeText("");
    art_->addEventListener(MouseEvent::ROLL_OVER, this, &SiegeIconView::onOver);
    art_->addEventListener(MouseEvent::ROLL_OUT, this, &SiegeIconView::onOut);
    addEventListener(MouseEvent::CLICK, this, &SiegeIconView::onTap);
}

SiegeIconView::~SiegeIconView() = default;

std::string SiegeIconView::text() const {
    return timeText_->text();
}

void SiegeIconView::setLastTime(int type, int seconds) {
    // Stopped first so that a new countdown replaces a running one and does not add the same
    // callback beside it.
    stopTimer();
    _type = type;
    _lastTime = seconds;
    TimerManager::getInstance().add(1000, tick_);
}

void SiegeIconView::stopTimer() {
    TimerManager::getInstance().remove(tick_);
}

void SiegeIconView::showStartTips() {
    // A countdown still running would write over this text at its next tick.
    setTimeText("已开始");
}

void SiegeIconView::dispose() {
    stopTimer();
    tips_->dispose();
    Sprite::dispose();
}

void SiegeIconView::tick() {
    --_lastTime;
    // The end comes one tick after 0 is shown: from 2, the ticks show 1, then 0, and the third
    // stops the timer and sends the event.
    if (_lastTime < 0) {
        stopTimer();
        GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, Ref<DisplayObject>(this));
        // Put back to 0 so that the last text is not formatted from -1.
        _lastTime = 0;
    }
    setTimeText(DateUtil::getBiaoString(_lastTime, 2));
}

void SiegeIconView::setTimeText(const std::string& text) {
    timeText_->setText(text);
    // The field sizes itself to its text, so it is centred again after each change: with art 60
    // wide and text 50 wide, x is 5. The art's height puts it directly underneath.
    timeText_->move((art_->width() - timeText_->width()) / 2, art_->height());
}

std::string SiegeIconView::tooltip() const {
    std::string text = timeText_->text();
    const int scene = SceneManager::getInstance().currentId;
    // Outside these two scenes a line telling the player where to sign up is added. It goes on
    // before the phase is looked at, so it appears with every prefix below.
    if (scene != SiegeBattleManager::kMainCity && scene != SiegeBattleManager::kSiegeScene) {
        text += "\n请前往开天城【城战使者】处报名进入攻城战";
    }
    switch (SiegeBattleManager::getInstance().siegeTimeType) {
    case SiegeBattleManager::kSignUp: return "报名剩余时间：" + text;
    case SiegeBattleManager::kCountdown: return "城战剩余时间：" + text;
    default: return text;
    }
}

void SiegeIconView::onOver() {
    art_->gotoAndStop(kTouched);
    // Built afresh at each roll-over because the time, scene and phase may have changed; the time
    // in it is the one shown when the pointer arrived.
    tips_->setToolTips(Ref<InteractiveObject>(this), tooltip());
}

void SiegeIconView::onOut() {
    art_->gotoAndStop(kNormal);
    tips_->clearFunction();
    tips_->setToolTips(Ref<InteractiveObject>(this), "");
}

void SiegeIconView::onTap() {
    // Outside the battle a tap opens the entrance at once, while inside it leaving needs a
    // confirmation.
    if (!SiegeBattleManager::getInstance().AtSiegeBattle) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SIEGEBATTLE_SHOW_ENTRANCE);
        return;
    }
    // The callback captures nothing, so answering the alert does not depend on this icon still
    // existing.
    Alert::show("您确定要退出攻城战吗？", "", Alert::kYesNo, Callback<>::untied([] {
                    GameDispatcher::getInstance().dispatchEvent(EventName::SIEGEBATTLE_EXIT);
                }));
}

} // namespace korivan
