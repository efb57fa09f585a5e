/*
 * Keeps the bless bottle icon on the UI layer together with its tooltip, hint, window and two
 * short effects, a gain text and a flying picture. Nearly all parts are made on first use and kept
 * in members, so most methods first check whether their part exists. The bottle is placed by its
 * distance from the right edge, and the hint is placed from the bottle. removeBottle takes down
 * the bottle, tooltip and window, while the hint is only taken off the display for reuse.
 */
#include "game/friends/BlessBottleMovie.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Tween.hpp"
#include "display/events.hpp"
#include "game/actors/ArtPicture.hpp"
#include "game/friends/view/FBlessBottleView.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/IIcon.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kBottlePicture = 14;
constexpr Point kHintFromBottle{-60, 55};
constexpr double kGainMilliseconds = 2000;
constexpr double kFlySeconds = 5;
constexpr double kFlyMargin = 80;
constexpr Point kFlyTargetWithoutBottle{220, 130};

} // namespace

// Has to run once before the bottle can follow a change of screen size.
void BlessBottleMovie::init() {
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &BlessBottleMovie::onScreenSize);
}

// A second call keeps the existing bottle, so there is never more than one icon or click listener.
void BlessBottleMovie::addBottle() {
    if (bottle_) {
        return;
    }
    bottle_ = IconFactory::createItemIcon(kBottlePicture, 0, "", "");
    bottle_->setName("blessBottle");
    bottle_->setButtonMode(true);
    // On a stage 1000 wide, an offset of 200 puts the bottle at x = 800.
    bottle_->move(StageProxy::width() - offset_, y_);
    // Looks the window up at each click, so it also works when no window has been made yet.
    bottle_->addEventListener(MouseEvent::CLICK, this, [this] { fblessBottleView()->togglePop(); });
    LayerManager::uiLayer()->addChild(bottle_);
}

// The tooltip is bound to the bottle, so without one the call does nothing. The first call creates
// it and later calls only change its text.
void BlessBottleMovie::setTips(int exp) {
    if (!bottle_) {
        return;
    }
    const std::string text =
        StringTool::changeTxt("祝福瓶：\n已储存经验：{0}\n已储存灵力：{1}", exp, exp >> 1);
    if (!tooltip_) {
        tooltip_ = ToolTipManager::getInstance().setToolTip(bottle_, text);
    } else {
        tooltip_->setTips(text);
    }
}

void BlessBottleMovie::addTips() {
    if (!bottle_) {
        return;
    }
    if (!hint_) {
        hint_ = make<Sprite>();
        hint_->setName("bottleHint");
        // The hint is drawn over the UI layer, so it and its children let clicks through to what
        // lies beneath.
        hint_->setMouseEnabled(false);
        hint_->setMouseChildren(false);
        placeSymbol(*hint_, "_task_right_guide");
        addLabel(*hint_, "可以点我领取经验和灵力了哦！",
                 {.x = -30, .y = -44, .width = 120, .size = 14, .color = 0xFFFF00, .wrap = true});
    }
    // Placed on every call, as the bottle may have moved since the hint was last shown.
    placeHint();
    if (!LayerManager::uiLayer()->contains(hint_)) {
        LayerManager::uiLayer()->addChild(hint_);
    }
}

void BlessBottleMovie::placeHint() {
    if (hint_ && bottle_) {
        hint_->move(bottle_->x() + kHintFromBottle.x, bottle_->y() + kHintFromBottle.y);
    }
}

// The offset is kept even without a bottle, for the next addBottle; y is taken over only while a
// bottle exists.
void BlessBottleMovie::resetBottlePosition(int offset, int y) {
    offset_ = offset;
    if (bottle_) {
        y_ = y;
        bottle_->move(StageProxy::width() - offset_, y_);
        placeHint();
    }
}

// Bottle and tooltip are reset last, so the steps above can still use the icon. The window is
// closed before it is disposed, and the next click on a new bottle builds a fresh one.
void BlessBottleMovie::removeBottle() {
    if (!bottle_) {
        return;
    }
    bottle_->removeEventListeners(this);
    bottle_->removeFromParent();
    // A new bottle starts from the default offset again, but at the y last used.
    offset_ = kDefaultOffset;
    if (hint_) {
        hint_->removeFromParent();
    }
    if (view_) {
        view_->setIsPop(false);
        view_->dispose();
        view_.reset();
    }
    tooltip_.reset();
    bottle_.reset();
}

const Ref<FBlessBottleView>& BlessBottleMovie::fblessBottleView() {
    if (!view_) {
        view_ = makeScaled<FBlessBottleView>();
    }
    return view_;
}

// The window is made here if needed and its button enabled even when no bottle stands; only the
// hint depends on the bottle.
void BlessBottleMovie::onClaimLevel() {
    fblessBottleView()->setBtnEnable(true);
    addTips();
}

// Only x is updated, because y is measured from the top and does not change with the stage's
// width.
void BlessBottleMovie::onScreenSize() {
    if (bottle_) {
        bottle_->setX(StageProxy::width() - offset_);
        if (hint_) {
            hint_->setX(bottle_->x() + kHintFromBottle.x);
        }
    }
}

void BlessBottleMovie::initExpAndLoadMovie(int exp) {
    if (!gain_) {
        gain_ = make<CustomTextfield>();
        gain_->setName("blessGain");
        gain_->setSize(18);
        gain_->setBold(true);
        gain_->setMouseEnabled(false);
    }
    gain_->setHtmlText(
        StringTool::changeTxt("<font color='#FFFF00'>经验增加{0}灵力增加{1}</font>", exp, exp / 3));
    // Measured after the text is set, so the box fits the new numbers before it is centred.
    const double width = gain_->textWidth() + 20;
    // Names the base class because setSize on CustomTextfield takes the font size, as in the call
    // with 18 above.
    gain_->TextField::setSize(width, gain_->textHeight() + 5);
    gain_->move((StageProxy::width() - width) / 2, StageProxy::height() / 2 - 150);
    if (!LayerManager::uiLayer()->contains(gain_)) {
        LayerManager::uiLayer()->addChild(gain_);
    }
    // Restarts the wait, so each gain stays for its full time: a second one after 1.5 seconds
    // clears at 3.5, not at 2.
    gainDelay_.cancel();
    gainDelay_.start(kGainMilliseconds, {this, &BlessBottleMovie::clearGain});
}

void BlessBottleMovie::clearGain() {
    if (gain_) {
        gain_->setText("");
        gain_->removeFromParent();
    }
}

void BlessBottleMovie::playBlessBackMovie() {
    if (!flyPicture_) {
        flyPicture_ = make<ArtPicture>();
        flyPicture_->setName("blessFly");
    }
    // The flight starts from the callback, since the starting corner depends on the picture's
    // width and height.
    flyPicture_->showArt(mapAssetUrl("effect/sun.png"), {this, &BlessBottleMovie::flyFromCorner});
}

void BlessBottleMovie::flyFromCorner() {
    // Leaves 80 between the picture and both edges: one 60 wide on a stage 1000 wide starts at x =
    // 860.
    flyPicture_->move(StageProxy::width() - kFlyMargin - flyPicture_->width(),
                      StageProxy::height() - kFlyMargin - flyPicture_->height());
    if (!LayerManager::uiLayer()->contains(flyPicture_)) {
        LayerManager::uiLayer()->addChild(flyPicture_);
    }
    // Fixed when the flight starts, so the picture does not follow a bottle that moves during the
    // five seconds. Without a bottle it heads for a point near the lower right, x = 780 on a stage
    // 1000 wide.
    const Point target = bottle_ ? Point{bottle_->x(), bottle_->y()}
                                 : Point{StageProxy::width() - kFlyTargetWithoutBottle.x,
                                         StageProxy::height() - kFlyTargetWithoutBottle.y};
    Tween::to(flyPicture_, kFlySeconds,
              {.x = target.x,
               .y = target.y,
               .ease = Ease::linear,
               .onComplete = {this, [this] { flyPicture_->removeFromParent(); }}});
}

} // namespace korivan
