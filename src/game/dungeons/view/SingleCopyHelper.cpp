/*
 * Plays the result screen of a finished solo chapter in fixed stages. updateEndInfo has to run
 * before gameOver, since it stores the texts, targets and grade that are then shown. Once the bars
 * have slid in, onBarsArrived starts a repeating tick, and countTick works through time, health
 * and total in turn until showGrade fades in the grade and starts the closing timer. Each line's
 * running value is shared by ticks and taps: -1 means finished, so onTap can skip ahead from
 * wherever the ticks have got to. close takes every piece off the stage and sends the leave
 * message.
 */
#include "game/dungeons/view/SingleCopyHelper.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/Bitmap.hpp"
#include "display/Tween.hpp"
#include "display/events.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/view/SingleTitle.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/records.hpp"
#include "net/send.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kShade = 0.5;
constexpr double kBarHeight = 75;
constexpr double kSlideSeconds = 1;
constexpr double kFadeSeconds = 1;
constexpr double kTitleY = 30;
constexpr double kLineX = 100;
constexpr double kTimeY = 60;
constexpr double kHpY = 120;
constexpr double kTotalY = 180;
constexpr double kLineWidth = 250;
constexpr double kLineHeight = 50;
constexpr double kGradeX = 380;
constexpr double kGradeSpan = 215;
constexpr double kGradeY = 50;
/// From this level closing opens the chapter window again.
constexpr int kReopenAbove = 29;
constexpr int kLeaveScene = SingleCopyModel::kFirstScene;
/// Each tick adds this part of the target.
constexpr std::int64_t kStepPercent = 5;

// In this text and the next, {0} is filled once in updateEndInfo, and the counted points are
// appended at the end.
constexpr const char* kTimeLine =
    "<font color='#fff000'><b>通关时间：</b>{0}</font>\n               时间加分:+";
constexpr const char* kHpLine =
    "<font color='#fff000'><b>气血损耗：</b>{0}</font>\n               损耗加分:+";
// This {0} stays in the stored text and is filled anew at each count step, because the closing
// font tag has to come after the number.
constexpr const char* kTotalLine = "<font color='#ff3600'>               合计：+{0}</font>";

void paint(Sprite& sprite, double alpha, double width, double height) {
    // Without the clear, a repaint would add to the old fill: two layers at alpha 0.5 would darken
    // by 0.75.
    sprite.graphics().clear();
    sprite.graphics().beginFill(0x000000, alpha).drawRect(0, 0, width, height);
}

Ref<CustomTextfield> lineField(std::string_view name) {
    auto field = make<CustomTextfield>();
    field->setName(std::string(name));
    field->setWordWrap(true);
    field->setSize(kLineWidth, kLineHeight);
    field->setLeading(4);
    field->setMouseEnabled(false);
    return field;
}

void sendLeave() {
    send(12030, CCMD12030{kLeaveScene});
}

} // namespace

SingleCopyHelper::SingleCopyHelper() = default;

// Defaulted here because the header only forward-declares the types its Ref members hold, and
// releasing them may need the full types.
SingleCopyHelper::~SingleCopyHelper() = default;

void SingleCopyHelper::init() {
    totalBG_ = make<Sprite>();
    totalBG_->setName("singleCopyResult");
    upBG_ = make<Sprite>();
    downBG_ = make<Sprite>();
    // The bars lie above the shade, which carries the tap listener, so they must not take the
    // mouse from it.
    upBG_->setMouseEnabled(false);
    downBG_->setMouseEnabled(false);
    singleTitle_ = make<SingleTitle>();
    scoreBG_ = make<Bitmap>(TembriBitMapData::getBitMapDataByKey("SingleCopyLevelBG"));
    scoreBG_->setName("singleResultPanel");
    timeTxt_ = lineField("singleResultTime");
    hpTxt_ = lineField("singleResultHp");
    totalTxt_ = lineField("singleResultTotal");
    score_ = make<Bitmap>();
    score_->setName("singleResultGrade");
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &SingleCopyHelper::onResize);
}

void SingleCopyHelper::updateEndInfo(int key, int seconds, int timePoints, int hpLost, int hpPoints,
                                     int total, int grade) {
    singleTitle_->updateTitle(key);
    // running is left out of all three lines and so falls back to -1; onBarsArrived sets it to 0
    // when the counting may begin.
    time_ = {.fixed = StringTool::changeTxt(kTimeLine, DateUtil::getBiaoCNString(seconds * 1000.0, true)),
             .target = timePoints};
    hp_ = {.fixed = StringTool::changeTxt(kHpLine, hpLost), .target = hpPoints};
    total_ = {.fixed = kTotalLine, .target = total};
    // For a grade outside 1 to 6 score_ keeps the picture it had.
    if (grade >= 1 && grade <= 6) {
        score_->setBitmapData(
            TembriBitMapData::getBitMapDataByKey("SingleCopyScore" + std::to_string(grade)));
    }
    grade_ = grade;
}

bool SingleCopyHelper::isShown() const {
    return totalBG_ && totalBG_->parent();
}

void SingleCopyHelper::gameOver() {
    if (grade_ <= 0) {
        // The dialogue hid the tray; no screen will bring it back.
        NotificationsManager::getInstance().setVisible(true);
        sendLeave();
        return;
    }
    // While the bars slide, all three lines still stand at -1, and a tap let through now would
    // look like one on a finished screen and close it.
    canClick_ = false;
    NotificationsManager::getInstance().setVisible(false);
    const Ref<Sprite> top = LayerManager::topLayer();
    drawBars();
    totalBG_->addEventListener(MouseEvent::CLICK, this, &SingleCopyHelper::onTap);
    top->addChild(totalBG_);
    // Both bars start just off the stage. On a stage 600 high the lower one slides from 600 to
    // 525.
    upBG_->setY(-kBarHeight);
    downBG_->setY(StageProxy::height());
    top->addChild(upBG_);
    top->addChild(downBG_);
    Tween::to(upBG_, kSlideSeconds, {.y = 0});
    Tween::to(
        downBG_, kSlideSeconds,
        {.y = StageProxy::height() - kBarHeight, .onComplete = {this, &SingleCopyHelper::onBarsArrived}});
}

void SingleCopyHelper::onBarsArrived() {
    const Ref<Sprite> top = LayerManager::topLayer();
    top->addChild(singleTitle_);
    top->addChild(scoreBG_);
    top->addChild(timeTxt_);
    placePieces();
    time_.running = 0;
    hp_.running = 0;
    total_.running = 0;
    TimerManager::getInstance().add(kCountMs, {this, &SingleCopyHelper::countTick});
    canClick_ = true;
}

// The board sits at the right edge, centred in height, and the texts and grade are placed from it,
// so it has to be moved before them.
void SingleCopyHelper::placePieces() {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    singleTitle_->move(static_cast<int>(width - singleTitle_->width()) >> 1, kTitleY);
    scoreBG_->move(width - scoreBG_->width(), static_cast<int>(height - scoreBG_->height()) >> 1);
    timeTxt_->move(scoreBG_->x() + kLineX, scoreBG_->y() + kTimeY);
    hpTxt_->move(timeTxt_->x(), scoreBG_->y() + kHpY);
    totalTxt_->move(hpTxt_->x(), scoreBG_->y() + kTotalY);
    // Centres the grade in a span 215 wide: a picture 115 wide is moved 50 further right.
    score_->move(scoreBG_->x() + kGradeX + (static_cast<int>(kGradeSpan - score_->width()) >> 1),
                 scoreBG_->y() + kGradeY);
}

// Each tick advances one line only. A line's field joins the stage on the first tick that reaches
// it, unless a tap has put it there already.
void SingleCopyHelper::countTick() {
    if (time_.running != -1) {
        count(time_, *timeTxt_, false);
        return;
    }
    if (hp_.running != -1) {
        if (!hpTxt_->parent()) {
            LayerManager::topLayer()->addChild(hpTxt_);
        }
        count(hp_, *hpTxt_, false);
        return;
    }
    if (total_.running != -1) {
        if (!totalTxt_->parent()) {
            LayerManager::topLayer()->addChild(totalTxt_);
        }
        // Finishing the total falls through to the end in the same tick, where the timer is
        // removed and the grade shown.
        if (!count(total_, *totalTxt_, true)) {
            return;
        }
    }
    TimerManager::getInstance().remove({this, &SingleCopyHelper::countTick});
    showGrade();
}

// Shows the running value first and raises it afterwards, so counting begins at 0. A target of 0
// or less is finished on its first tick.
bool SingleCopyHelper::count(Line& line, CustomTextfield& field, bool isTotal) {
    if (line.running < line.target) {
        const std::string value = number::toText(static_cast<double>(line.running));
        field.setHtmlText(isTotal ? StringTool::changeTxt(line.fixed, value) : line.fixed + value);
        // A target of 200 grows by 10 a tick and is finished on the 21st. Below 20 the percentage
        // rounds down to 0, and without the minimum of 1 the line would never end.
        line.running += std::max<std::int64_t>(line.target * kStepPercent / 100, 1);
        return false;
    }
    finish(line, field, isTotal);
    return true;
}

void SingleCopyHelper::finish(Line& line, CustomTextfield& field, bool isTotal) {
    const std::string value = number::toText(static_cast<double>(line.target));
    field.setHtmlText(isTotal ? StringTool::changeTxt(line.fixed, value) : line.fixed + value);
    line.running = -1;
}

void SingleCopyHelper::showGrade() {
    placePieces();
    score_->setAlpha(0);
    LayerManager::topLayer()->addChild(score_);
    Tween::to(score_, kFadeSeconds, {.alpha = 1});
    allT_.start(kCloseMs, {this, &SingleCopyHelper::close});
}

// Each tap completes the line now counting; once all are complete, a tap closes the screen. After
// the time or health line the timer keeps running, and its next tick takes up the following line.
void SingleCopyHelper::onTap() {
    if (!canClick_) {
        return;
    }
    const Ref<Sprite> top = LayerManager::topLayer();
    if (time_.running != -1) {
        finish(time_, *timeTxt_, false);
    } else if (hp_.running != -1) {
        // A second tap can come before the tick that would have added this field.
        if (!hpTxt_->parent()) {
            top->addChild(hpTxt_);
        }
        finish(hp_, *hpTxt_, false);
    } else if (total_.running != -1) {
        if (!hpTxt_->parent()) {
            top->addChild(hpTxt_);
        }
        if (!totalTxt_->parent()) {
            top->addChild(totalTxt_);
        }
        finish(total_, *totalTxt_, true);
        // The tick that normally ends the count will not come now, so its two closing steps are
        // done here.
        TimerManager::getInstance().remove({this, &SingleCopyHelper::countTick});
        showGrade();
    } else {
        // Otherwise the closing timer would still fire later and run close a second time.
        allT_.cancel();
        close();
    }
}

void SingleCopyHelper::close() {
    NotificationsManager::getInstance().setVisible(true);
    totalBG_->removeEventListener(MouseEvent::CLICK, this, &SingleCopyHelper::onTap);
    for (const Ref<DisplayObject>& piece : std::initializer_list<Ref<DisplayObject>>{
             score_, totalTxt_, hpTxt_, timeTxt_, scoreBG_, singleTitle_, upBG_, downBG_, totalBG_}) {
        // A tap can close the screen while the grade is still fading in.
        Tween::killTweensOf(piece);
        piece->removeFromParent();
    }
    TimerManager::getInstance().remove({this, &SingleCopyHelper::countTick});
    canClick_ = false;
    // With the grade back at 0, gameOver leaves at once unless updateEndInfo has stored a new
    // result.
    grade_ = 0;
    // Level 30 is the first that gets the chapter window back.
    if (ownRole().lev() > kReopenAbove) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SINGLECOPY);
    }
    sendLeave();
}

void SingleCopyHelper::drawBars() {
    const double width = StageProxy::width();
    paint(*totalBG_, kShade, width, StageProxy::height());
    totalBG_->move(0, 0);
    paint(*upBG_, 1, width, kBarHeight);
    paint(*downBG_, 1, width, kBarHeight);
}

// Bars and shade are redrawn as well as moved, because their drawn size follows the stage.
void SingleCopyHelper::onResize() {
    if (!isShown()) {
        return;
    }
    drawBars();
    upBG_->setY(0);
    downBG_->setY(StageProxy::height() - kBarHeight);
    placePieces();
}

} // namespace korivan
