/*
 * Runs the recharge blessing, a ring of blocks on which a light runs round until it settles on a
 * step handed in beforehand. A tap on the centre asks for a spin by event, and initState then
 * either marks a settled step or starts the light. Two timers share the work: one moves the light,
 * the other marks when it has run long enough to stop. The price passed to initState is kept and
 * decides what the next tap does.
 */
#include "game/festivals/view/recharge/RechargeBlessView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/MovieClip.hpp"
#include "game/festivals/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr int kSpinMs = 50;
// The least time the light runs, about 2000 / 50 = 40 moves, so that a result does not appear at
// once.
constexpr int kMinimumMs = 2000;

// Ties the price of the next spin to the frame of the centre word and to the spins named in the
// question. A price of 50 shows frame 3 and speaks of 2 spins left.
struct AgainPrice {
    int price;
    int wordFrame;
    int spinsLeft;
};
constexpr std::array<AgainPrice, 4> kAgainPrices{{{0, 1, 0}, {20, 2, 3}, {50, 3, 2}, {100, 4, 1}}};

// Null for a price without a row, which callers have to check. The pointer goes into the constant
// table and stays valid.
const AgainPrice* againPrice(int price) {
    const auto found = std::ranges::find(kAgainPrices, price, &AgainPrice::price);
    return found == kAgainPrices.end() ? nullptr : &*found;
}

constexpr std::string_view kRules =
    "1.40级以上的玩家在活动期间可免费祈福一次。\n"
    "2.祈福可随机获得一个额外元宝比例，活动期间祈福后的第一次充值可按此比例额外获得元宝，最多3000元宝，"
    "此后不能再祈福。\n"
    "3.对祈福结果不满意的玩家可以花费元宝重新祈福。\n"
    "4.额外获得的元宝不计入累计充值金额。\n"
    "5.祈福后未充值的，活动结束时祈福比例作废。\n"
    "6.最终解释权归游戏所有。";

} // namespace

RechargeIntroView::RechargeIntroView() {
    setName("rechargeIntroView");
    setSize(350, 265);
    setImageTitle("Friendly_Notice");
    placeSymbol(*this, "commonBg1", 10, 10, 330, 245);
    addLabel(*this, kRules, {.x = 22, .y = 20, .width = 306, .size = 14, .wrap = true, .leading = 4});
    setCenter();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

RechargeBlessView::RechargeBlessView() {
    setName("rechargeBlessView");
    skin_ = placeSymbol<Sprite>(*this, "rechargeBless");
    setCloseButton(skin_->child("__closeBtn"));
    onTap(closeButton(), {this, [this] { setIsPop(false); }});
    // It stands with the windows, over the HUD: a window that closes the others takes it too, rather than
    // coming up under it.
    PopManage::getInstance().closeWithWindows({this, [this] {
                                                   if (_isPop) {
                                                       setIsPop(false);
                                                   }
                                               }});
    onTap(skin_->child("__infoBtn"), {this, [this] { introView()->togglePop(); }});
    onTap(skin_->child("__centerBtn"), {this, &RechargeBlessView::onCentreTap});
    centerWord_ = skin_->child<MovieClip>("_centerWord");
    // The word takes no mouse input, so it cannot catch a tap meant for the centre button.
    centerWord_->setMouseEnabled(false);
    centerWord_->gotoAndStop(1);
    lightPart_ = skin_->child<DisplayObjectContainer>("_lightPart");
    ToolTipManager& tips = ToolTipManager::getInstance();
    for (const int step : STEP_LIST) {
        const Ref<MovieClip> block = blockOf(step);
        block->gotoAndStop(kDark);
        // The first step gets no tip. For the others the percentage comes from the step's number:
        // a step 13 would read (13 - 10) * 10 = 30%.
        if (step != STEP_LIST.front()) {
            tips.setToolTip(block,
                            StringTool::changeTxt(
                                "<font color='#FFFF00'>充值可额外获得{0}%的充值金额(上限3000元宝)</font>",
                                (step - 10) * 10));
        }
    }
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &RechargeBlessView::centre);
}

RechargeBlessView::~RechargeBlessView() = default;

const Ref<RechargeIntroView>& RechargeBlessView::introView() {
    return madeOnce(introView_);
}

// Steps are found by child name, step 12 being "_block12". Every entry of STEP_LIST needs such a
// child in the skin, because darkenAll uses the result unchecked.
Ref<MovieClip> RechargeBlessView::blockOf(int step) const {
    return lightPart_->findChild<MovieClip>("_block" + std::to_string(step));
}

int RechargeBlessView::blockFrame(int step) const {
    const Ref<MovieClip> block = blockOf(step);
    return block ? block->currentFrame() : 0;
}

int RechargeBlessView::centreWordFrame() const {
    return centerWord_->currentFrame();
}

void RechargeBlessView::darkenAll() {
    for (const int step : STEP_LIST) {
        blockOf(step)->gotoAndStop(kDark);
    }
}

// A `settled` of 1 marks the block at once, without animation. Other values start a spin towards
// `step`, which has to be in STEP_LIST, since reaching it is what ends the spin.
void RechargeBlessView::initState(int settled, int step, int price) {
    darkenAll();
    if (settled == 1) {
        if (const Ref<MovieClip> block = blockOf(step)) {
            block->gotoAndStop(kFinal);
        }
    } else {
        _targetStep = step;
        _isTimeToEnd = false;
        minimumTimer_ = make<Timer>(kMinimumMs);
        minimumTimer_->onTick({this, [this] { _isTimeToEnd = true; }});
        minimumTimer_->start();
        startSpin();
    }
    // A price without a row leaves the word on its current frame, but is still stored below for
    // the next tap.
    if (const AgainPrice* row = againPrice(price)) {
        centerWord_->gotoAndStop(row->wordFrame);
    }
    _againTimeState = price;
}

void RechargeBlessView::startSpin() {
    _currentIndex = 0;
    spinTimer_ = make<Timer>(kSpinMs);
    spinTimer_->onTick({this, &RechargeBlessView::onSpinTick});
    spinTimer_->start();
}

void RechargeBlessView::onSpinTick() {
    const int step =
        STEP_LIST.at(static_cast<std::size_t>(_currentIndex % static_cast<int>(STEP_LIST.size())));
    // Darkening the whole ring first leaves one block lit per tick, and also clears the final mark
    // of an earlier spin.
    darkenAll();
    blockOf(step)->gotoAndStop(kLit);
    ++_currentIndex;
    // Both conditions are needed: the light passes the target on each lap, but stops there only
    // after the minimum time. It therefore runs on for at most one more lap once the two seconds
    // are over.
    if (step == _targetStep && _isTimeToEnd) {
        _currentIndex = 0;
        _targetStep = 0;
        _isTimeToEnd = false;
        blockOf(step)->gotoAndStop(kFinal);
        stopTimers();
    }
}

void RechargeBlessView::onCentreTap() {
    // A live spin timer means the light is still running, and taps are ignored until stopTimers
    // clears the pointer.
    if (spinTimer_) {
        return;
    }
    // Price 0 is the free spin and starts without a question. A paid one asks first: at 20 the
    // question names 20 and 3 spins left.
    if (_againTimeState == 0) {
        GameDispatcher::getInstance().dispatchEvent(EventName::START_RECHARGE_WHEEL);
        return;
    }
    if (_againTimeState == kNoMoreSpins) {
        toast("祈福次数已用完");
        return;
    }
    const AgainPrice* row = againPrice(_againTimeState);
    const std::string question = StringTool::changeTxt("是否花费{0}元宝重来1次，您还有{1}次祈福的机会哦～",
                                                       _againTimeState, row ? row->spinsLeft : 0);
    Alert::show(question, "", Alert::kQuestion, {this, [this] {
                                                     GameDispatcher::getInstance().dispatchEvent(
                                                         EventName::TRY_AGAIN_RECHARGE, _againTimeState);
                                                 }});
}

// Clearing the pointers matters as much as stopping the timers, because onCentreTap reads
// `spinTimer_` as the sign of a running spin.
void RechargeBlessView::stopTimers() {
    for (Ref<Timer>* timer : {&spinTimer_, &minimumTimer_}) {
        if (*timer) {
            (*timer)->stop();
            *timer = nullptr;
        }
    }
}

// Rounds down to whole pixels: 401 left over gives 200, not 200.5. It runs again on every change
// of the screen size.
void RechargeBlessView::centre() {
    move(std::floor((StageProxy::width() - width()) / 2), std::floor((StageProxy::height() - height()) / 2));
}

void RechargeBlessView::setIsPop(bool shown) {
    _isPop = shown;
    if (shown) {
        // Showing a panel that is already up neither adds it twice nor moves it.
        if (!parent()) {
            centre();
            PopManage::getInstance().addContainer(this);
        }
    } else {
        PopManage::getInstance().removeContainer(this);
        removeFromParent();
        // Hiding ends a running spin where it is, with no block marked as final; the next
        // initState draws the ring anew.
        stopTimers();
    }
}

} // namespace korivan
