/*
 * Builds the notice panel of a solo chapter and runs its countdown. setCurrentCopy stores the
 * chapter's key, updateTxt stores the seconds and registers tick, and each tick looks the chapter
 * up again by that key, writes the text, fits the background and takes one second off. The panel
 * and its show button take turns on the UI layer: hideNotice and showNotice swap them, and the
 * count runs on through both. Joining or leaving the stage switches the covering of neighbouring
 * displays on and off.
 */
#include "game/dungeons/view/SingleNotice.hpp"

#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/events.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/panelRoom.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomLabel.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kBackgroundAlpha = 0.4;
constexpr double kWider = 33;
constexpr double kButtonOverhang = 11;
constexpr double kHideButtonY = 15;
constexpr double kShowButtonY = 200;
constexpr double kTextWidth = 200;
constexpr double kTextMargin = 8;
constexpr int kTickMs = 1000;
constexpr const char* kEmptyText = "<font color='#00ff00'>胜利条件：\n\n剩余时间：\n\n通关提示：</font>";
constexpr const char* kText = "<font color='#00ff00'>胜利条件：{0}\n\n剩余时间：{1}\n\n通关提示：{2}</font>";

} // namespace

SingleNotice::SingleNotice() {
    setName("singleNotice");
    background_ = placeSymbol(*this, "TaskFollowBg");
    background_->setAlpha(kBackgroundAlpha);
    background_->setWidth(background_->width() + kWider);
    // Read before any text has lengthened the background, as fitBackground takes this height as
    // its minimum.
    backgroundHeight_ = background_->height();
    if (const auto sprite = background_.as<Sprite>()) {
        sprite->setTouchable(false);
    }
    title_ = place<CustomLabel>(*this, 0, 6, 5);
    title_->setSize(kTextWidth, title_->height());
    title_->setText("Korivan传说");
    txt_ = addLabel(*this, "",
                    {.x = 10, .y = 30, .width = kTextWidth, .wrap = true, .name = "singleNoticeText"});
    txt_->setMouseEnabled(false);
    txt_->setHtmlText(kEmptyText);

    btnHide_ = Reflection::createInstance("HideTaskButton");
    btnHide_->setName("singleNoticeHide");
    // The button's right edge ends 11 past the background's: with a background 230 wide and a
    // button 30 wide, x is 211 and the edge lies at 241.
    btnHide_->move(background_->width() - btnHide_->width() + kButtonOverhang, kHideButtonY);
    addChild(btnHide_);
    onTap(btnHide_, {this, &SingleNotice::hideNotice});

    // Not added as a child, since it has to stay visible when the notice itself leaves the layer;
    // hideNotice puts it on the UI layer instead.
    btnShow_ = Reflection::createInstance("ShowTaskButton");
    btnShow_->setName("singleNoticeShow");
    onTap(btnShow_, {this, &SingleNotice::showNotice});
    // The strip's lines keep out of the notice's place while it shows, as the online presents' counter does.
    addEventListener(ADDED_TO_STAGE, this, [this] {
        coverPresentsCounter(true);
        ActivityController::keepClearOf(this, true);
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this] {
        coverPresentsCounter(false);
        ActivityController::keepClearOf(this, false);
    });
}

SingleNotice::~SingleNotice() = default;

void SingleNotice::setCurrentCopy(int key) {
    // The key is kept even if no chapter is found; the title then keeps its earlier text.
    currentCopy_ = key;
    if (const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(key)) {
        title_->setText(chapter->chapter + "  " + chapter->title);
    }
}

void SingleNotice::updateTxt(int seconds) {
    // The running count goes first, so that a negative value returns with no tick registered. The
    // text is left to the next tick: from 3 the ticks write 3, 2, 1 and 0, and the one that writes
    // 0 ends the count.
    stopCount();
    time_ = seconds;
    if (time_ < 0) {
        return;
    }
    TimerManager::getInstance().add(kTickMs, {this, &SingleNotice::tick});
}

void SingleNotice::tick() {
    // The counter's icon may come with its first state after the notice, so each tick covers it again.
    coverPresentsCounter(isOnStage());
    if (const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(currentCopy_)) {
        txt_->setHtmlText(StringTool::changeTxt(
            kText, chapter->victory, DateUtil::getBiaoCNString(time_ * 1000.0, true), chapter->tips));
        fitBackground();
    }
    if (time_ <= 0) {
        stopCount();
    } else {
        --time_;
    }
}

void SingleNotice::fitBackground() {
    // The text starts at y 30, so a text 140 high needs 178. If the original height is 150, the
    // background grows to 178, and it returns to 150 once the text is short again.
    background_->setHeight(std::max(backgroundHeight_, txt_->y() + txt_->height() + kTextMargin));
}

void SingleNotice::stopCount() {
    TimerManager::getInstance().remove({this, &SingleNotice::tick});
}

void SingleNotice::allClear() {
    stopCount();
    TaskFollowController::getInstance().showViews();
    removeFromParent();
    // The show button sits on the layer by itself, so removing the notice does not take it along.
    btnShow_->removeFromParent();
}

void SingleNotice::placeOnScreen() {
    // Left of the column of skill buttons down the right edge and below the icons over it, which a place at
    // the edge, 185 down, covered.
    move(StageProxy::width() - panelRoom::rightColumnWidth() - width(), panelRoom::belowTopRightIcons());
    // Sets the position without adding the button to a layer. The stage width is read just here,
    // so a changed width needs another call.
    btnShow_->move(StageProxy::width() - btnShow_->width() + kButtonOverhang, kShowButtonY);
}

void SingleNotice::hideNotice() {
    removeFromParent();
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (!layer->contains(btnShow_)) {
        layer->addChild(btnShow_);
    }
}

void SingleNotice::showNotice() {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (!layer->contains(Ref<DisplayObject>(this))) {
        layer->addChild(Ref<DisplayObject>(this));
    }
    btnShow_->removeFromParent();
}

} // namespace korivan
