/*
 * Shows the wedding icon with a countdown and a tip, and passes a press on to the marriage
 * controller. setTime writes the starting value and registers step_ with the timer manager, which
 * then runs tick once a second. dispose has to take step_ off again, as the callback points back
 * at this button.
 */
#include "game/marriage/view/MarryButton.hpp"

#include "core/DateUtil.hpp"
#include "core/TimerManager.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kSecond = 1000;
constexpr int kMinutesAndSeconds = 2;
constexpr double kTextWidth = 65;
constexpr double kTextY = 50;
constexpr std::uint32_t kYellow = 0xFFFF00;

} // namespace

MarryButton::MarryButton() {
    setName("marryButton");
    button_ = placeSymbol(*this, "MarryButtonUI");
    text_ = addLabel(*this, "",
                     {.x = 0,
                      .y = kTextY,
                      .width = kTextWidth,
                      .size = 11,
                      .color = kYellow,
                      .align = TextAlign::Center,
                      .bold = true});
    // The label lies over the icon; without mouse input it cannot become the target of a press
    // itself.
    text_->setMouseEnabled(false);
    setButtonMode(true);
    tip_ = make<TipHelps>();
    tip_->setToolTips(Ref<InteractiveObject>(this), "结婚啦！结婚啦！快去祝福他们吧！");
    addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent&) { onPress(); });
    // As large on the strip as the other activities' icons.
    AssetManagement::scaleDisPlay(*this);
}

void MarryButton::setTime(int seconds) {
    count_ = seconds;
    text_->setText(DateUtil::getBiaoString(count_, kMinutesAndSeconds));
    TimerManager::getInstance().add(kSecond, step_);
}

// After setTime(2) the ticks leave 1, 0 and -1; the third found 0 and so took step_ off the timer.
void MarryButton::tick() {
    if (count_ <= 0) {
        TimerManager::getInstance().remove(step_);
    }
    // Decrementing the smallest int would be signed overflow, which is undefined.
    if (count_ > INT32_MIN) {
        --count_;
    }
    text_->setText(DateUtil::getBiaoString(count_, kMinutesAndSeconds));
}

// Inside the wedding hall a press does nothing. The scene is compared by its base id, not by
// currentId itself.
void MarryButton::onPress() {
    if (baseSceneId(SceneManager::getInstance().currentId) != MarryController::kHallScene) {
        MarryController::getInstance().onClickMarryBtn();
        // The tap has been answered with the banquet's notice, which its tip would only cover.
        if (TipsCanvas* const canvas = TipsCanvas::existing()) {
            canvas->cancelTipOf(tip_.get());
        }
    }
}

// tip_ is exchanged for null before it is disposed, so a repeated call does not dispose the tip
// twice.
void MarryButton::dispose() {
    TimerManager::getInstance().remove(step_);
    removeEventListeners(this);
    if (tip_) {
        std::exchange(tip_, nullptr)->dispose();
    }
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
