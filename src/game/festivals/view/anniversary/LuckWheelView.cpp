/*
 * Runs the prize wheel from its opening to the taking of the prize. The opening reply picks the
 * page and, for a wheel spun earlier, turns the disc straight to its prize. Otherwise a tap on the
 * centre starts a timer and sends the choice out, and the disc turns until the second reply has
 * named a prize. The timer handler then brakes so that the prize's cell comes to rest under the
 * pointer. Cells, stop angles and the prize lists share one index, 0 to 4, and taking or giving up
 * clears the choice for the next opening.
 */
#include "game/festivals/view/anniversary/LuckWheelView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "platform/Random.hpp"
#include "platform/Timer.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <string_view>

namespace korivan {
namespace {

// Frames of the skin. The two below are frames of the centre button, which also tell a tap what it
// means.
constexpr int kCategoryPage = 1;
constexpr int kWheelPage = 2;
constexpr int kSpinFrame = 1;
constexpr int kTakeFrame = 2;

// Speed changes by 1 a tick, so the 200 ticks up to full speed take about two seconds, and braking
// takes as long.
constexpr int kTickMs = 10;
constexpr int kTargetDelayMs = 1000;
// In tenths of a degree.
constexpr int ROTATION_ACCEL_SPEED = 1;
constexpr int ROTATION_MAX_SPEED = 200;
constexpr int kHalfTurn = 1800;
constexpr int kTurn = 3600;
constexpr int kBrakeWindow = 200;
/// Braking from full speed turns the disc five turns and this much more.
constexpr int kBrakeLead = 1900;

// The order is that of the rows of GIFT_TYPE, because a button's position becomes the category
// index.
constexpr std::array<std::string_view, 4> kCategoryButtons{"_shenqiBtn", "_jingmaiBtn", "_zhuangbeiBtn",
                                                           "_lingshouBtn"};

/// Above -180 degrees and up to 180.
int normalised(int tenths) {
    // The remainder keeps the sign of its operand, so both ends need a correction: 1900 becomes
    // -1700, and -1800 becomes 1800.
    int turned = tenths % kTurn;
    if (turned > kHalfTurn) {
        turned -= kTurn;
    } else if (turned <= -kHalfTurn) {
        turned += kTurn;
    }
    return turned;
}

// The rotation at which braking must begin for the disc to rest at `rest`. Braking covers 199 +
// 198 + ... + 1 = 19900 tenths, which is five turns of 3600 and 1900 more. For cell 0 that gives 0
// - 1900, normalised to 1700, and 1700 + 19900 is exactly six turns. A change of top speed or
// acceleration changes the lead too.
int brakePoint(int rest) {
    return normalised(rest - kBrakeLead);
}

// At full speed the disc moves 200 a tick, so a window of just under 200 on each side cannot be
// jumped over. Braking from its edge moves the rest by less than 20 degrees, while the stop angles
// lie 72 degrees apart. The difference is normalised so that 1790 and -1790 count as 20 apart.
bool isInTheAngleRange(int rotation, int brake) {
    return std::abs(normalised(rotation - brake)) < kBrakeWindow;
}

/// The cell of an item in a list of five, or none.
std::optional<int> cellOf(const std::vector<int>& goods, int typeId) {
    const auto found = std::ranges::find(goods, typeId);
    if (found == goods.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - goods.begin());
}

/// Empty for no category of the category wheel.
std::vector<int> rowOf(int category) {
    // Both kNoCategory (-1) and kKorivanCategory (5) fall outside the four rows.
    if (category < 0 || category >= static_cast<int>(LuckWheelView::GIFT_TYPE.size())) {
        return {};
    }
    const auto& row = LuckWheelView::GIFT_TYPE.at(static_cast<std::size_t>(category));
    return {row.begin(), row.end()};
}

} // namespace

const std::array<std::array<int, 5>, 4> LuckWheelView::GIFT_TYPE{{
    {32028, 32026, 32016, 32022, 32021},
    {22007, 23306, 22006, 22008, 22000},
    {20315, 21801, 21023, 28801, 21617},
    {24401, 24104, 24400, 24800, 24105},
}};
const std::array<int, 9> LuckWheelView::KORIVAN_RANDOM_GOOD_LIST{24000, 21021, 21022, 21500, 23007,
                                                                 23107, 28039, 23203, 23303};
// Cells 3 and 4 are 2160 and 2880 written in the normalised range, as -1440 and -720.
const std::array<int, 5> LuckWheelView::STOP_ANGLE_LIST{0, 720, 1440, -1440, -720};

LuckWheelView::LuckWheelView() {
    setName("luckWheelView");
    skin_ = Reflection::createInstance<MovieClip>("luckWheel");
    addChild(skin_);
    // Each page's parts are looked up while the skin stands on that page's frame; the references
    // to the wheel's parts are then kept for all later page changes.
    skin_->gotoAndStop(kWheelPage);
    centerBtn_ = skin_->child("_centerBtn").as<MovieClip>();
    centerBtn_->setButtonMode(true);
    onTap(centerBtn_, {this, &LuckWheelView::onCenterTap});
    wheel_ = skin_->child("_wheel").as<MovieClip>();
    wheelword_ = wheel_->child("_wheelword").as<MovieClip>();
    const auto grid = wheel_->child<DisplayObjectContainer>("_wheelgrid");
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = grid->child<MovieClip>("_gezi" + std::to_string(i));
    }
    skin_->gotoAndStop(kCategoryPage);
    for (std::size_t i = 0; i < kCategoryButtons.size(); ++i) {
        onTap(skin_->child(kCategoryButtons[i]), {this, [this, i] { chooseCategory(static_cast<int>(i)); }});
    }
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &LuckWheelView::centre);
}

LuckWheelView::~LuckWheelView() = default;

// Rounds down to whole pixels. It also runs on each change of the screen size, whether the view is
// shown or not.
void LuckWheelView::centre() {
    move(std::floor((StageProxy::width() - width()) / 2), std::floor((StageProxy::height() - height()) / 2));
}

// Hiding alone stops neither the timer nor the pending target and keeps the choice; `take` and
// `giveUp` do the resetting.
void LuckWheelView::setIsPop(bool shown) {
    isPop_ = shown;
    if (shown) {
        centre();
        PopManage::getInstance().addContainer(this);
    } else {
        PopManage::getInstance().removeContainer(this);
    }
}

bool LuckWheelView::setLuckWheelState(const SCMD30018& reply) {
    luckWheelID_ = reply.a1_goodId;
    luckWheelTypeID_ = reply.a2_goodTypeId;
    if (luckWheelTypeID_ == kKorivanWheel) {
        // Prize and result must be set before the wheel page is built, since the cells are filled
        // around the prize and the result picks the centre frame.
        korivanPrize_ = reply.c_goodId;
        korivanResult_ = reply.b_result;
        chosenCategory_ = kKorivanCategory;
        showWheelPage();
        return true;
    }
    if (reply.b_result == SCMD30018::kFresh) {
        showCategoryPage();
        return true;
    }
    chosenPrize_ = reply.c_goodId;
    // The reply names only the prize, so the category is found from it: 23306 stands in row 1,
    // cell 1, so the wheel opens on category 1 turned to 720.
    const auto row = std::ranges::find_if(GIFT_TYPE, [this](const auto& prizes) {
        return std::ranges::find(prizes, chosenPrize_) != prizes.end();
    });
    if (row == GIFT_TYPE.end()) {
        // The prize is on no wheel: nothing can be shown to take.
        giveUp();
        return false;
    }
    chosenCategory_ = static_cast<int>(row - GIFT_TYPE.begin());
    showWheelPage();
    return true;
}

void LuckWheelView::showCategoryPage() {
    skin_->gotoAndStop(kCategoryPage);
}

void LuckWheelView::chooseCategory(int index) {
    chosenCategory_ = index;
    showWheelPage();
}

// Builds the wheel for the chosen category and sets the centre to spin, or to take when a prize is
// waiting. Without a category it only changes the frame and leaves the centre deaf to taps.
void LuckWheelView::showWheelPage() {
    skin_->gotoAndStop(kWheelPage);
    if (chosenCategory_ == kNoCategory) {
        return;
    }
    isCentreListening_ = true;
    if (chosenCategory_ == kKorivanCategory) {
        wheelword_->setVisible(false);
        setKorivanGoodGird();
        if (korivanResult_ == SCMD30018::kSpunNotTaken) {
            showCentre(kTakeFrame);
            // The cells were shuffled anew just above, so the angle has to be looked up in the new
            // order.
            setRotation(STOP_ANGLE_LIST.at(
                static_cast<std::size_t>(cellOf(korivanGoods_, korivanPrize_).value_or(0))));
        } else {
            showCentre(kSpinFrame);
            setRotation(0);
        }
        return;
    }
    wheelword_->setVisible(true);
    // Frames count from 1, categories from 0.
    wheelword_->gotoAndStop(chosenCategory_ + 1);
    const std::vector<int> row = rowOf(chosenCategory_);
    setGridInfo(row);
    if (chosenPrize_ != kNoPrize) {
        setRotation(STOP_ANGLE_LIST.at(static_cast<std::size_t>(cellOf(row, chosenPrize_).value_or(0))));
        showCentre(kTakeFrame);
    } else {
        setRotation(0);
        showCentre(kSpinFrame);
    }
}

void LuckWheelView::setKorivanGoodGird() {
    Random& random = Random::getInstance();
    std::vector<int> pool(KORIVAN_RANDOM_GOOD_LIST.begin(), KORIVAN_RANDOM_GOOD_LIST.end());
    // The prize leaves the pool so that it cannot fill two cells. A prize that is not in the list
    // costs the last entry instead, so eight goods remain either way.
    const auto prize = std::ranges::find(pool, korivanPrize_);
    pool.erase(prize != pool.end() ? prize : pool.end() - 1);
    korivanGoods_.clear();
    for (int k = 4; k >= 1; --k) {
        const auto p = static_cast<std::size_t>(random.below(k));
        std::swap(pool[p], pool[0]);
        korivanGoods_.push_back(pool.front());
        pool.erase(pool.begin());
    }
    // The prize joins the four fillers last and is then shuffled among them, so its cell is not
    // fixed. `cellOf` later finds it in this same list.
    korivanGoods_.push_back(korivanPrize_);
    for (std::size_t i = 0; i < korivanGoods_.size(); ++i) {
        std::swap(korivanGoods_[i], korivanGoods_[static_cast<std::size_t>(random.below(5))]);
    }
    setGridInfo(korivanGoods_);
}

void LuckWheelView::setGridInfo(const std::vector<int>& goods) {
    // Old pictures and tooltips go first, or they would pile up on the cells with each new page.
    clearGrid();
    shownGoods_ = goods;
    const GoodsListManage& catalogue = GoodsListManage::getInstance();
    for (std::size_t i = 0; i < goods.size() && i < cells_.size(); ++i) {
        const auto picture = place<PicLoadingContent>(
            *cells_[i], 1, 1, "assets/icon/goodsPic/" + std::to_string(goods[i]) + ".png", Callback<>{}, 36,
            36);
        pictures_.push_back(picture);
        const auto tip = make<TipHelps>();
        tip->setToolTips(cells_[i], catalogue.getBasicProp(goods[i]));
        tips_.push_back(tip);
    }
}

void LuckWheelView::clearGrid() {
    for (const Ref<PicLoadingContent>& picture : std::exchange(pictures_, {})) {
        picture->removeFromParent();
        picture->dispose();
    }
    for (const Ref<TipHelps>& tip : std::exchange(tips_, {})) {
        tip->dispose();
    }
}

// Stores whole tenths and hands degrees to the disc, so that many small steps add up without
// rounding drift: 725 is shown as 72.5.
void LuckWheelView::setRotation(int tenths) {
    rotation_ = normalised(tenths);
    wheel_->setRotation(rotation_ / 10.0);
}

void LuckWheelView::showCentre(int frame) {
    centerBtn_->gotoAndStop(frame);
}

void LuckWheelView::onCenterTap() {
    if (!isCentreListening_) {
        return;
    }
    if (centerBtn_->currentFrame() == kTakeFrame) {
        take();
    } else {
        spin();
    }
}

void LuckWheelView::spin() {
    // Closed until the disc rests or the wheel page is built again, so a second tap cannot start
    // another timer or send another request.
    isCentreListening_ = false;
    wheelState_ = kAccelerating;
    speed_ = 0;
    hasTarget_ = false;
    motion_ = make<Timer>(kTickMs);
    motion_->onTick({this, &LuckWheelView::onRotationHandler});
    // The disc starts before the prize is known and keeps turning at full speed for as long as no
    // target arrives.
    motion_->start();
    GameDispatcher::getInstance().dispatchEvent(
        EventName::CHOSE_LUCKWHEEL_TYPE,
        {.chosedType = chosenCategory_ + 1, .goodId = luckWheelID_, .goodTypeId = luckWheelTypeID_});
}

void LuckWheelView::setLuckWheelGiftAngle(const SCMD30019& reply) {
    chosenPrize_ = reply.e_goodId;
    // The prize is looked up only when the delay ends, in the goods of the wheel then open; one
    // that is on no cell ends the spin through `giveUp`.
    targetDelay_.start(kTargetDelayMs, {this, [this] {
                                            const std::vector<int> goods = luckWheelTypeID_ == kKorivanWheel
                                                                               ? korivanGoods_
                                                                               : rowOf(chosenCategory_);
                                            if (const std::optional<int> cell = cellOf(goods, chosenPrize_)) {
                                                stopToRunning(*cell);
                                            } else {
                                                giveUp();
                                            }
                                        }});
}

void LuckWheelView::stopToRunning(int cell) {
    target_ = STOP_ANGLE_LIST.at(static_cast<std::size_t>(cell));
    hasTarget_ = true;
}

// One tick of the disc. A target that arrives during acceleration waits in `target_`, because the
// braking distance holds only from full speed.
void LuckWheelView::onRotationHandler() {
    switch (wheelState_) {
    case kAccelerating:
        if (speed_ < ROTATION_MAX_SPEED) {
            speed_ += ROTATION_ACCEL_SPEED;
            if (speed_ >= ROTATION_MAX_SPEED) {
                wheelState_ = kCruising;
            }
        }
        setRotation(rotation_ + speed_);
        break;
    case kCruising:
        setRotation(rotation_ + speed_);
        if (hasTarget_ && isInTheAngleRange(rotation_, brakePoint(target_))) {
            wheelState_ = kBraking;
        }
        break;
    case kBraking:
        // The speed falls before the turn, so the first braking step is 199 and the last 1.
        // Turning first would carry the disc 200 tenths too far.
        speed_ -= ROTATION_ACCEL_SPEED;
        if (speed_ <= 0) {
            stopMotion();
            showCentre(kTakeFrame);
            isCentreListening_ = true;
        } else {
            setRotation(rotation_ + speed_);
        }
        break;
    default: break;
    }
}

// Also drops a target still waiting for its delay, which would otherwise set `hasTarget_` after
// the wheel has been given up.
void LuckWheelView::stopMotion() {
    if (motion_) {
        motion_->stop();
        motion_ = nullptr;
    }
    targetDelay_.cancel();
    wheelState_ = kIdle;
    speed_ = 0;
    hasTarget_ = false;
}

void LuckWheelView::take() {
    setIsPop(false);
    // Goes out before the reset, so a listener called by it can still read the wheel's ids.
    GameDispatcher::getInstance().dispatchEvent(EventName::GET_LUCKWHEEL_GOOD);
    resetChoice();
}

void LuckWheelView::giveUp() {
    stopMotion();
    setIsPop(false);
    resetChoice();
}

void LuckWheelView::resetChoice() {
    chosenPrize_ = kNoPrize;
    // The type decides which fields are cleared, so it must be read before it is zeroed below. The
    // anniversary category may stay, as each opening sets it again.
    if (luckWheelTypeID_ == kKorivanWheel) {
        korivanPrize_ = 0;
        korivanResult_ = 0;
    } else {
        chosenCategory_ = kNoCategory;
    }
    showCategoryPage();
    luckWheelID_ = 0;
    luckWheelTypeID_ = 0;
}

} // namespace korivan
