/*
 * Shows both fighters' names, levels, portraits, health and mana with a countdown between them, at
 * the top of the screen. initInfo() brings the bar up and fills it; later values go through
 * setValue(), which narrows a mask and rewrites a text. Everything visible lives in parts_, built
 * on showing and dropped by release(), so a null parts_ means there is nothing to update and the
 * value and timer calls then do nothing. While it is up, the bar also covers the activity rows and
 * moves the buff bar beneath itself; hiding undoes both.
 */
#include "game/arena/BattleCommonValueBar.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/arena/BattleValueBarInitDataVO.hpp"
#include "game/arena/view/BattleCommonCountDown.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/avatarPicture.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace korivan {
namespace {

constexpr const char* kLeftHead = "__leftHeadImage";
constexpr const char* kRightHead = "__rightHeadImage";
constexpr const char* kLeftHp = "__leftBloodValue";
constexpr const char* kLeftMp = "__leftFaliValue";
constexpr const char* kRightHp = "__rightBloodValue";
constexpr const char* kRightMp = "__rightFaliValue";
// build() measures a mask for each of these names and setValue() looks bars up by the same names,
// so a new bar must be listed here before it can be set.
constexpr std::array kBars{kLeftHp, kLeftMp, kRightHp, kRightMp};
constexpr const char* kLeftHpText = "_leftBloodValueTxt";
constexpr const char* kLeftMpText = "_leftFaliValueTxt";
constexpr const char* kRightHpText = "_rightBloodValueTxt";
constexpr const char* kRightMpText = "_rightFaliValueTxt";
constexpr std::array kTexts{"__playerNameTxt",      "__playerLevelTxt", "__challengerNameTxt",
                            "__challengerLevelTxt", kLeftHpText,        kLeftMpText,
                            kRightHpText,           kRightMpText};
constexpr const char* kMask = "_mask";

// Unscaled lengths: the countdown's and the buff bar's home position are scaled by AssetManagement
// where they are used, the two buff offsets by the art's own scale.
constexpr double kCountdownShift = 1;
constexpr double kCountdownTop = 39;
constexpr double kBuffUnderLeft = 70;
constexpr double kBuffUnderRight = 300;
constexpr Point kBuffHome{10, 115};

// The maximum comes first in the arguments but last in the text: valueText(500, 120) gives
// "120/500".
std::string valueText(int max, int current) {
    return number::toText(current) + "/" + number::toText(max);
}

/// The shown share of a bar: nothing below 0, all of it from the maximum on or without a maximum.
double shownShare(int max, int current) {
    if (max <= 0 || current >= max) {
        return 1;
    }
    // The casts keep the fraction, as 50 of 200 would be 0 in whole numbers instead of 0.25. The
    // clamp matters for a negative current value, which shows an empty bar.
    return std::clamp(static_cast<double>(current) / static_cast<double>(max), 0.0, 1.0);
}

// Walks the whole tree, depth first. A clip may itself hold children, so both checks run on the
// same object instead of one excluding the other.
void stopClips(DisplayObject& object) {
    if (auto* const clip = dynamic_cast<MovieClip*>(&object)) {
        clip->stop();
    }
    if (auto* const container = object.asContainer()) {
        for (int index = 0; index < container->numChildren(); ++index) {
            stopClips(*container->getChildAt(index));
        }
    }
}

} // namespace

struct BattleCommonValueBar::Parts {
    struct Bar {
        Ref<DisplayObject> mask;
        // The mask's width at build time, the length that stands for a full bar.
        double fullLength = 0;
    };

    Ref<MovieClip> art;
    Ref<BattleCommonCountDown> countdown;
    std::map<std::string, Ref<TextField>, std::less<>> texts;
    std::map<std::string, Bar, std::less<>> bars;
    std::map<std::string, Ref<DisplayObjectContainer>, std::less<>> heads;
};

BattleCommonValueBar::BattleCommonValueBar() {
    setName("duelBar");
}

BattleCommonValueBar::~BattleCommonValueBar() {
    // The cover is given under this object's address, so it is withdrawn here even if the bar goes
    // without a release().
    ActivityController::coverActivityRows(this, false);
}

void BattleCommonValueBar::setIsPop(bool shown) {
    if (!shown) {
        // Hiding a bar that isn't up does nothing, so repeated calls don't move the buff bar
        // again.
        if (isPop_) {
            release();
        }
        return;
    }
    // Set before layout(), which leaves the buff bar where it is as long as this is false.
    isPop_ = true;
    build();
    layout();
    // The bar stands at the top in the middle, over the activity strip.
    ActivityController::coverActivityRows(this, true);
    // Showing again is harmless: build() returns early, the layout is redone and the bar isn't
    // added to the layer twice. Without a layer it is built but not attached.
    if (const Ref<Sprite> layer = LayerManager::uiLayer();
        layer && !layer->contains(Ref<DisplayObject>(this))) {
        layer->addChild(Ref<DisplayObject>(this));
    }
}

void BattleCommonValueBar::build() {
    if (parts_) {
        return;
    }
    parts_ = std::make_unique<Parts>();
    Parts& parts = *parts_;
    parts.art =
        AssetManagement::scaleDisPlay(Reflection::createInstance<MovieClip>("battle_arenaBattlePlayersInfo"));
    addChild(parts.art);
    for (const char* name : kTexts) {
        parts.texts[name] = parts.art->child<TextField>(name);
    }
    for (const char* name : kBars) {
        const auto bar = parts.art->child<DisplayObjectContainer>(name);
        const Ref<DisplayObject> mask = bar->child(kMask);
        // Measured before any value has narrowed the mask; a later measurement would take a partly
        // empty bar for a full one.
        parts.bars[name] = {.mask = mask, .fullLength = mask->width()};
    }
    for (const char* name : {kLeftHead, kRightHead}) {
        parts.heads[name] = parts.art->child<DisplayObjectContainer>(name);
    }
    parts.countdown = AssetManagement::scaleDisPlay(make<BattleCommonCountDown>());
    // Centred on the art from both widths, then nudged: with an art 600 wide and a countdown 100
    // wide, it starts at 250 plus the scaled shift.
    parts.countdown->move((parts.art->width() - parts.countdown->width()) / 2 +
                              AssetManagement::getWidth(kCountdownShift),
                          AssetManagement::getHeight(kCountdownTop));
    addChild(parts.countdown);
    bus().addEventListener(EventName::SCREENSIZE_CHANGE, this, &BattleCommonValueBar::layout);
}

// Runs on each showing and again on every change of the screen's size, so it works out positions
// from the current widths and keeps none of the old ones.
void BattleCommonValueBar::layout() {
    if (!parts_) {
        return;
    }
    move(StageProxy::width() / 2 - width() / 2, 0);
    if (!isPop_) {
        return;
    }
    const SerGymkSingleManager* const championship = SerGymkSingleManager::existing();
    // The pointer may be null, so it is tested first. Without a championship bout on the right
    // side, the buffs stand under the left half.
    const bool ownOnTheRight = championship && championship->state == SerGymkSingleManager::kInBoutArena &&
                               championship->mySide == SerGymkSingleManager::kRightSide;
    // The offset is the bar's own length and grows with it: unscaled, the buffs came up under the portrait's
    // ring on a larger screen. They stand right under the bar, whose frame covered their tops 10 higher.
    const double across = (ownOnTheRight ? kBuffUnderRight : kBuffUnderLeft) * parts_->art->scaleX();
    ButtomController::moveBuffBar({x() + across, y() + height()});
}

void BattleCommonValueBar::initInfo(const BattleValueBarInitDataVO& data) {
    // Must come first, as it makes the parts that the lines below use without a check.
    setIsPop(true);
    Parts& parts = *parts_;
    parts.texts["__playerNameTxt"]->setText(data.leftPlayerName);
    parts.texts["__playerLevelTxt"]->setText(number::toText(data.leftPlayerLevel));
    parts.texts["__challengerNameTxt"]->setText(data.rightPlayerName);
    parts.texts["__challengerLevelTxt"]->setText(number::toText(data.rightPlayerLevel));
    setHead(kLeftHead, data.leftPlayerCareer, data.leftPlayerSex);
    setHead(kRightHead, data.rightPlayerCareer, data.rightPlayerSex);
    // Both fighters start full, with text such as 500/500, which agrees with the full-width masks
    // of a fresh build.
    parts.texts[kLeftHpText]->setText(valueText(data.leftPlayerHPMax, data.leftPlayerHPMax));
    parts.texts[kLeftMpText]->setText(valueText(data.leftPlayerMPMax, data.leftPlayerMPMax));
    parts.texts[kRightHpText]->setText(valueText(data.rightPlayerHPMax, data.rightPlayerHPMax));
    parts.texts[kRightMpText]->setText(valueText(data.rightPlayerMPMax, data.rightPlayerMPMax));
    parts.countdown->setCurrentTime(kFullTime);
}

void BattleCommonValueBar::setHead(const char* holder, int career, int sex) {
    const Ref<DisplayObjectContainer>& head = parts_->heads[holder];
    // Takes child 0 until none is left, because each removal moves the others down. Without this,
    // a second initInfo() would stack a new portrait on the old one.
    while (head->numChildren() > 0) {
        const Ref<DisplayObject> old = head->getChildAt(0);
        head->removeChild(old);
        old->dispose();
    }
    head->addChild(make<PicLoadingContent>(avatarPictureUrl(career, sex)));
}

void BattleCommonValueBar::setValue(const char* bar, const char* text, int max, int current) {
    if (!parts_) {
        return;
    }
    Parts::Bar& shown = parts_->bars[bar];
    // Always a share of the full length, not of the present width, so repeated updates don't
    // shrink the bar further: 50 of 200 on a length of 120 gives 30. The text keeps the raw
    // numbers, even where the share is clamped.
    shown.mask->setWidth(shownShare(max, current) * shown.fullLength);
    parts_->texts[text]->setText(valueText(max, current));
}

void BattleCommonValueBar::setMyPlayerHPState(int max, int current) {
    setValue(kLeftHp, kLeftHpText, max, current);
}

void BattleCommonValueBar::setMyPlayerMPState(int max, int current) {
    setValue(kLeftMp, kLeftMpText, max, current);
}

void BattleCommonValueBar::setOtherPlayerHPState(int max, int current) {
    setValue(kRightHp, kRightHpText, max, current);
}

void BattleCommonValueBar::setOtherPlayerMPState(int max, int current) {
    setValue(kRightMp, kRightMpText, max, current);
}

// The start and fight countdowns both run from the given seconds. Freezing ignores the seconds and
// stands still at kFullTime; an unknown type leaves the countdown as it is.
void BattleCommonValueBar::setCountDownTimeByType(int type, int seconds) {
    if (!parts_) {
        return;
    }
    switch (type) {
    case kStartCountdown:
    case kFightCountdown: parts_->countdown->startCountDownFromThisSec(seconds); break;
    case kFreezeCountdown:
        parts_->countdown->stopCountDown();
        parts_->countdown->setCurrentTime(kFullTime);
        break;
    default: break;
    }
}

void BattleCommonValueBar::stopTimer() {
    if (parts_) {
        parts_->countdown->stopCountDown();
    }
}

// Gives 0 when nothing is built, so a caller can't tell that from a countdown at 0.
int BattleCommonValueBar::shownSeconds() const {
    return parts_ ? parts_->countdown->currentTime() : 0;
}

// Undoes setIsPop(true) and build(). The steps outside the bar come first and the parts go last,
// since stopping the timer, emptying the portraits and stopping the clips still need them.
void BattleCommonValueBar::release() {
    isPop_ = false;
    ActivityController::coverActivityRows(this, false);
    stopTimer();
    removeFromParent();
    ButtomController::moveBuffBar({static_cast<double>(AssetManagement::getWidth(kBuffHome.x)),
                                   static_cast<double>(AssetManagement::getHeight(kBuffHome.y))});
    if (!parts_) {
        return;
    }
    for (auto& [name, bar] : parts_->bars) {
        // build() takes the full length from the mask's width, so the art is let go with its masks
        // at full width, not at the last shown share.
        bar.mask->setWidth(bar.fullLength);
    }
    for (auto& [name, head] : parts_->heads) {
        while (head->numChildren() > 0) {
            // The reference keeps the picture alive between its removal and dispose().
            const Ref<DisplayObject> old = head->getChildAt(0);
            head->removeChild(old);
            old->dispose();
        }
    }
    bus().removeEventListener(EventName::SCREENSIZE_CHANGE, this, &BattleCommonValueBar::layout);
    removeChildren();
    stopClips(*parts_->art);
    parts_->countdown->dispose();
    // From here on the setters return early, and the next showing builds everything anew.
    parts_.reset();
}

void BattleCommonValueBar::dispose() {
    // Goes through setIsPop(), so disposing of a bar that is already hidden releases nothing
    // twice.
    setIsPop(false);
}

} // namespace korivan
