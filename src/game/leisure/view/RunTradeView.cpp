/*
 * Lets the player pick a caravan or automatic matching and then starts or continues a trade run.
 * The owner hands in the task with setTaskvo, its stage with setTaskType and the day's record with
 * setData, which is taken only while the window is open. _currentChoose holds the pick; choose,
 * onAutoMatch and setData write it, and start sends it with the accepted task. A frame drawn by
 * setCarColor marks the chosen caravan and is made to blink by a timer. The reward tips follow the
 * player's level and a factor set through changeCarItemInfo.
 */
#include "game/leisure/view/RunTradeView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/Shape.hpp"
#include "display/text/TextField.hpp"
#include "game/dialog/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/leisure/RunTradeController.hpp"
#include "game/leisure/records.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <cstdint>
#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 400;
constexpr double kCaravanY = 26;
constexpr double kCaravanWidth = 110;
// The distance from one caravan's left edge to the next, not the space between them: the fourth
// starts at 30 + 3 * 130 = 420 and ends at 530, inside the width of 560.
constexpr double kCaravanGap = 130;
constexpr double kCaravanX = 30;
constexpr double kCaravanHeight = 90;
constexpr int kBlinkMs = 500;

struct Token {
    int code;
    const char* name;
    const char* colour;
    int itemId;
};
// White, green, blue, purple is the order of kLooks, of the rewards in rewardsOf and of the
// caravan sprites too. One index serves them all, so a reordering has to be made in each.
constexpr std::array<Token, 4> kTokens{{{4, "白色经商令", "#FFFFFF", 28406},
                                        {5, "绿色经商令", "#00CC00", 28407},
                                        {6, "蓝色经商令", "#0066FF", 28408},
                                        {7, "紫色经商令", "#990099", 28409}}};

struct CaravanLook {
    const char* colourName;
    const char* carriedName;
    std::uint32_t frame;
};
constexpr std::array<CaravanLook, 4> kLooks{{{"白色", "<font color='#FFFFFF'>白色商车</font>", 0xFFFFFF},
                                             {"绿色", "<font color='#00CC00'>绿色商车</font>", 0x00CC33},
                                             {"蓝色", "<font color='#0066FF'>蓝色商车</font>", 0x00FFFF},
                                             {"紫色", "<font color='#990099'>紫色商车</font>", 0x8800FF}}};

constexpr std::string_view kIntroduction =
    "请点击选择相应颜色的商车后点击开始跑商按钮。\n勾选“自动匹配”功能会自动根据您拥有的最高等级的经商令选择相应的商车。";
constexpr std::string_view kRules =
    "1、跑商所需经商令可在试炼副本或商城中获得，颜色不同可接商车颜色也不同，任务一旦接取则即便放弃也将消耗次数。\n"
    "2、可以通过击杀跑商玩家，抢劫对方跑商奖励！每人每天最多劫取相差10级以内玩家3次且对同个玩家只能有效劫取一次，"
    "劫商成功获得对方商车一半奖励。";
constexpr std::string_view kWarning =
    "开始跑商后将自动切换到<font color='#FF0000'>全体</font>模式，您可能遭受到其他玩家攻击，是否开始跑商？";

// setCarColor turns an accepted code into an index by subtracting kWhite, so the range must not
// span more than the four entries of kLooks.
bool isColour(int code) {
    return code >= RunTradeController::kWhite && code <= RunTradeController::kPurple;
}

/// The band's two rewards of a colour, times the factor.
std::pair<std::int64_t, std::int64_t> rewardsOf(const RuntradeVO& band, std::size_t index, int factor) {
    const std::array<std::pair<int, int>, 4> all{{{band.whiteExp, band.whiteSpt},
                                                  {band.greenExp, band.greenSpt},
                                                  {band.blueExp, band.blueSpt},
                                                  {band.purpleExp, band.purpleSpt}}};
    const auto [exp, spt] = all.at(index);
    // Each reward is widened before the multiplication, so the product is formed in 64 bits and
    // not in int.
    return {std::int64_t{exp} * factor, std::int64_t{spt} * factor};
}

} // namespace

RunTradeView::RunTradeView() {
    setName("runTradeView");
    setSize(kWidth, kHeight);
    setImageTitle("title_runTrade");
    placeSymbol(*this, "commonBg1", 12, 14, kWidth - 24, 150);
    for (std::size_t i = 0; i < kTokens.size(); ++i) {
        const double x = kCaravanX + static_cast<double>(i) * kCaravanGap;
        const Token& token = kTokens.at(i);
        _bcArr.at(i) = make<Sprite>();
        _bcArr.at(i)->setName("caravan" + std::to_string(i + 1));
        placeSymbol(*_bcArr.at(i), "BCIcon" + std::to_string(i + 1), 0, 0, kCaravanWidth, kCaravanHeight);
        _bcArr.at(i)->move(x, kCaravanY);
        _bcArr.at(i)->setButtonMode(true);
        addChild(_bcArr.at(i));
        onTap(_bcArr.at(i), {this, [this, i] { choose(static_cast<int>(i)); }});
        _txtArr.at(i) = addHtmlLabel(
            *this, std::string("<font color='") + token.colour + "'>需要：<u>" + token.name + "</u></font>",
            {.x = x - 10,
             .y = kCaravanY + kCaravanHeight + 10,
             .width = kCaravanWidth + 20,
             .size = 14,
             .align = TextAlign::Center,
             .name = "token" + std::to_string(i + 1)});
        _txtArr.at(i)->setMouseEnabled(true);
        onTap(_txtArr.at(i), {this, [this, i] { choose(static_cast<int>(i)); }});
        tokenTips_.at(i) = make<TipHelps>();
        tokenTips_.at(i)->setToolTips(_txtArr.at(i),
                                      GoodsListManage::getInstance().getBasicProp(token.itemId));
    }
    // Added after the caravans, so the frame is drawn over them. It is a child of the window as
    // they are, which lets setCarColor use their coordinates directly.
    _blinkCover = make<Shape>();
    _blinkCover->setName("blinkCover");
    _blinkCover->setVisible(false);
    addChild(_blinkCover);

    placeSymbol(*this, "commonBg1", 12, 170, 268, 216);
    _runtradePanel = placeSymbol(*this, "runTradePanel", 22, 178);
    // The fields are looked up by name inside the symbol; where the container or a field is not
    // found, its text is simply not set.
    if (const auto container = _runtradePanel.as<DisplayObjectContainer>()) {

        if (const auto times = container->child<TextField>("__rtTimesTxt")) {
            times->setText("0/3 次");
        }
        if (const auto interrupt = container->child<TextField>("__interruptTimeTxt")) {
            interrupt->setText("1");
        }
        if (const auto lost = container->child<TextField>("__interruptLostTxt")) {
            lost->setHtmlText("<font color='#FF0000'>-50%经验</font>");
        }
    }
    _autoMatch = addCheckBox(*this, "自动匹配", {24, 258}, {this, &RunTradeView::onAutoMatch});
    _autoMatch->setName("autoMatch");
    introduceTxt =
        addLabel(*this, kIntroduction,
                 {.x = 24, .y = 284, .width = 246, .size = 12, .wrap = true, .name = "introduction"});
    // Occupies the same spot as the introduction above. setTaskType shows exactly one of the two.
    carColorTxt =
        addHtmlLabel(*this, "您现在运送的是：霹雳战车",
                     {.x = 24, .y = 284, .width = 246, .size = 14, .wrap = true, .name = "carColour"});
    _startRuntrade =
        addButton(*this, "开始跑商", {.x = 94, .y = 340, .width = 100, .style = 24, .name = "startButton"},
                  {this, [this](const MouseEvent&) { start(); }});

    placeSymbol(*this, "commonBg1", 284, 170, 264, 216);
    const Ref<DisplayObject> heading = placeSymbol(*this, "runTradeTxt1");
    heading->move(284 + (264 - heading->width()) / 2, 178);
    addLabel(*this, kRules,
             {.x = 294,
              .y = 178 + heading->height() + 8,
              .width = 244,
              .size = 12,
              .wrap = true,
              .leading = 4,
              .name = "rules"});

    // hasTips_ is set nowhere else. If the level has no reward band when the window is built,
    // changeCarItemInfo does nothing for this window from then on.
    if (RunTradeController::getInstance().getRuntradeVO(ownRole().lev())) {
        hasTips_ = true;
        buildRewardTips(1);
    }
    // Has to follow the creation of the button, the labels and the check box, since it changes
    // them all.
    setTaskType(kStart, 0);
    startBlink();
}

RunTradeView::~RunTradeView() = default;

// Closing unticks automatic matching. Centring waits until the base class has opened the window
// and is skipped on closing.
void RunTradeView::setIsPop(bool shown) {
    if (shown) {
        PopManage::getInstance().removeAllContainer();
    } else {
        _autoMatch->setSelected(false);
    }
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
    }
}

// Despite its name, times is a stage: kStart means a new run, and any other value a run under way.
// During a run the caravans take no mouse input, and the carried caravan's text replaces the
// introduction.
void RunTradeView::setTaskType(int times, int npcId) {
    _taskProcess = times;
    _taskNpcId = npcId;
    const bool isStart = times == kStart;
    _startRuntrade->setLabel(isStart ? "开始跑商" : "继续跑商");
    for (const Ref<Sprite>& caravan : _bcArr) {
        caravan->setMouseEnabled(isStart);
        caravan->setMouseChildren(isStart);
    }
    introduceTxt->setVisible(isStart);
    carColorTxt->setVisible(!isStart);
    _autoMatch->setVisible(isStart);
    if (isStart) {
        _autoMatch->setSelected(true);
    }
}

void RunTradeView::choose(int index) {
    // The box is unticked before the choice is stored. Should that run onAutoMatch, its
    // kNothingChosen is overwritten by the next line; the other way round, the choice would be
    // lost.
    _autoMatch->setSelected(false);
    _currentChoose = index + RunTradeController::kWhite;
    setCarColor(_currentChoose);
    startBlink();
}

// Ticking hides the frame as well as stopping the timer, because a timer stopped in a visible
// phase would leave the frame standing. Unticking leaves no choice at all, and start refuses until
// one is made.
void RunTradeView::onAutoMatch() {
    if (_autoMatch->selected()) {
        _currentChoose = RunTradeController::kAutomatic;
        _blinkCover->setVisible(false);
        stopBlink();
    } else {
        _currentChoose = kNothingChosen;
    }
}

void RunTradeView::setData(const SCMD30700& record) {
    if (!isPop()) {
        return;
    }
    if (const auto container = _runtradePanel.as<DisplayObjectContainer>()) {
        if (const auto times = container->child<TextField>("__rtTimesTxt")) {
            times->setText(std::to_string(record.a_runtradeTimes.value) + "/3 次");
        }
    }
    // The frame is hidden and the box unticked first, so nothing of the earlier choice stays
    // behind if the record brings another one. The choice is stored after that, for the same
    // reason as in choose.
    _blinkCover->setVisible(false);
    _autoMatch->setSelected(false);
    _currentChoose = record.b_carColor;
    if (_currentChoose == RunTradeController::kAutomatic) {
        stopBlink();
        _autoMatch->setSelected(true);
    } else {
        startBlink();
        setCarColor(_currentChoose);
    }
}

// Names the caravan in the text and draws its frame. A code outside the colours, such as the
// automatic one, leaves both as they were.
void RunTradeView::setCarColor(int code) {
    if (!isColour(code)) {
        return;
    }
    const auto index = static_cast<std::size_t>(code - RunTradeController::kWhite);
    const CaravanLook& look = kLooks.at(index);
    carColorTxt->setHtmlText(std::string("您现在运送的是：") + look.carriedName);
    const Ref<Sprite>& caravan = _bcArr.at(index);
    Graphics& pen = _blinkCover->graphics();
    // Without the clearing, the frames of earlier choices would stay on the other caravans.
    pen.clear();
    pen.lineStyle(2, look.frame);
    // The frame is inset by 2 so that its line stays within the picture. For green, whose sprite
    // is at x 160, it starts at 162, 28 and measures 106 by 86.
    pen.drawRect(caravan->x() + 2, caravan->y() + 2, kCaravanWidth - 4, kCaravanHeight - 4);
    _blinkCover->setVisible(true);
}

// The timer is known by this object and method together, so stopBlink and isBlinking must name the
// same pair to find it. The frame changes every 500 ms, a full blink a second.
void RunTradeView::startBlink() {
    TimerManager::getInstance().add(kBlinkMs, {this, &RunTradeView::blinking});
}

void RunTradeView::stopBlink() {
    TimerManager::getInstance().remove({this, &RunTradeView::blinking});
}

bool RunTradeView::isBlinking() const {
    // The cast is there because the callback wants a non-const object; the lookup itself runs
    // nothing on it.
    return TimerManager::getInstance().has({const_cast<RunTradeView*>(this), &RunTradeView::blinking});
}

void RunTradeView::blinking() {
    _blinkCover->setVisible(!_blinkCover->visible());
}

// 0 shows single rewards, 1 double ones, and any other value takes the tips away. hasTips_ stays
// set through that, so a later 0 or 1 builds them again.
void RunTradeView::changeCarItemInfo(int result) {
    if (!RunTradeController::getInstance().getRuntradeVO(ownRole().lev()) || !hasTips_) {
        return;
    }
    if (result == 0) {
        buildRewardTips(1);
    } else if (result == 1) {
        buildRewardTips(2);
    } else {
        removeRewardTips();
    }
}

// Looks the band up by the present level on each call. With factor 2, a band reward of 1000 is
// shown as 2000. A level without a band leaves the present tips untouched.
void RunTradeView::buildRewardTips(int factor) {
    const std::optional<RuntradeVO> band = RunTradeController::getInstance().getRuntradeVO(ownRole().lev());
    if (!band) {
        return;
    }
    for (std::size_t i = 0; i < _bcArr.size(); ++i) {
        const auto [exp, spt] = rewardsOf(*band, i, factor);
        const std::string text = std::string("商旗颜色：") + kLooks.at(i).colourName +
                                 "\n被劫上限：1次\n经验奖励：" + std::to_string(exp) + "\n灵力奖励：" +
                                 std::to_string(spt);
        // An existing tip is used again with new text; one is made only on the first call or after
        // removeRewardTips.
        if (!_tipsArr.at(i)) {
            _tipsArr.at(i) = make<TipHelps>();
        }
        _tipsArr.at(i)->setToolTips(_bcArr.at(i), text);
    }
}

void RunTradeView::removeRewardTips() {
    for (Ref<TipHelps>& tip : _tipsArr) {
        if (tip) {
            tip->clearFunction();
            tip->dispose();
            // The empty reference tells buildRewardTips to make a new tip instead of writing to
            // the disposed one.
            tip = nullptr;
        }
    }
}

void RunTradeView::start() {
    // This check comes before the stage is looked at, so continuing a run needs a choice as well.
    // On refusal the window stays open.
    if (_currentChoose == kNothingChosen) {
        Message::show("请先选择商车或者自动匹配再跑商");
        return;
    }
    const int questId = _curTaskvo ? _curTaskvo->id : 0;
    if (_taskProcess == kStart) {
        // Task and colour are copied into the answer's callback, because the window closes below
        // before the player answers, and closing unticks the box, which may change _currentChoose.
        const int colour = _currentChoose;
        Alert::show(kWarning, {}, Alert::kYesNo,
                    {this,
                     [questId, colour] {
                         bus().dispatchEvent(EventName::TASK_ACCEPT_IMMEDIATE,
                                             {.taskId = questId, .carColor = colour});
                     }},
                    {}, Alert::YESLABEL, Alert::NOLABEL);
    } else {
        bus().dispatchEvent(EventName::TASK_TALK2NPC, {.npcId = _taskNpcId, .taskId = questId});
    }
    setIsPop(false);
}

} // namespace korivan
