/*
 * Shows the arena's main window from the data cached in BeastFightingModel and sends the player's
 * requests. Opening builds the content, fills it and subscribes to the model; each full data
 * update rewrites the labels, rebuilds the records and slides a new row of challenger cards in
 * from the left. A one-second timer counts down to the reward. Closing disposes of everything, so
 * the next opening builds it all again, and built_ tells the update handlers whether there are
 * labels to write to.
 */
#include "game/mounts/view/BeastFightingMainWindow.hpp"

#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "core/Tools.hpp"
#include "display/text/TextField.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/view/BeastChallengerView.hpp"
#include "game/mounts/view/BeastFightingOrderPage.hpp"
#include "game/mounts/view/BeastFightingRecordText.hpp"
#include "game/mounts/view/BeastFightingRulePage.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kCountdownMs = 1000;
constexpr int kSlideMs = 50;
constexpr double kCardGap = 185;
constexpr double kCardsLeft = 25;
constexpr double kCardsTop = 18;
constexpr double kSlideStep = 30;
constexpr double kSlideFade = 0.1;
constexpr double kRecordWidth = 490;
constexpr double kRecordGap = 2;
constexpr double kPictureScale = 1.2;

constexpr std::string_view kAddLink = "<font color='#e8ef38'><a href='event:1'><u>增加</u></a></font>";
constexpr std::string_view kClaimLink = "<font color='#e8ef38'><a href='event:1'><u>领取奖励</u></a></font>";
// The visible text of this link and of kClaimLink is compared in getRewordOnLink(), so a change of
// wording has to be made there too.
constexpr std::string_view kClaimNowLink =
    "<font color='#e8ef38'><a href='event:1'><u>现在可领取奖励</u></a></font>";
constexpr std::string_view kOrderLink =
    "<font color='#e8ef38'><u><a href='event:1'>查看前20名</a></u></font>";
constexpr std::string_view kRuleLink = "<font color='#e8ef38'><u><a href='event:1'>斗兽规则</a></u></font>";

// Whole seconds from the millisecond clock, used both to set the reward deadline and to measure
// what is left of it.
std::int64_t deviceSeconds() {
    return Clock::getInstance().now() / 1000;
}

std::string horsePicture(int typeId) {
    return fmt::format("assets/icon/horse/{}.png", typeId);
}

} // namespace

BeastFightingMainWindow::BeastFightingMainWindow() {
    setName("beastFightingWindow");
    setSize(kWidth, kHeight);
    setImageTitle("beastFightingMainwindowTitle");
}

BeastFightingMainWindow::~BeastFightingMainWindow() = default;

// Hiding also tears the window down, even when the base class does not report it as shown. Showing
// an already built window skips the building and only refreshes it.
void BeastFightingMainWindow::setIsPop(bool shown) {
    if (!shown) {
        if (isPop()) {
            PopContainer::setIsPop(false);
        }
        dispose();
        return;
    }
    PopContainer::setIsPop(true);
    if (!built_) {
        buildContent();
        setCenter();
    }
    // Data cached earlier is shown at once, without waiting for the next event; with an empty
    // cache this does nothing and the first update fills the window.
    whenUpdateWindowData();
    BeastFightingModel& model = BeastFightingModel::getInstance();
    model.addEventListener(BeastFightingModel::UPDATE_MAIN_WINDOW_DATA, this,
                           &BeastFightingMainWindow::whenUpdateWindowData);
    model.addEventListener(BeastFightingModel::UPDATE_CHALLENGE_TIME, this,
                           &BeastFightingMainWindow::whenUpdateOrderAndChallengeTimes);
    for (const Ref<BeastFightingRecordText>& record : records_) {
        record->revertEvents();
    }
}

void BeastFightingMainWindow::buildContent() {
    // The rule page marks finished content: it is created near the end of this method and released
    // in dispose(), which is what lets a later opening build again.
    if (rulePage_) {
        return;
    }
    built_ = true;
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("beastFightingMainwindowTitle");

    placeSymbol(*this, "beastFightingChallengerBg", 10, 8, kWidth - 20, 180);
    strip_ = place<Sprite>(*this, 0, 0);
    strip_->setName("challengerStrip");
    // Cards are cropped to this rectangle, so a new row can wait left of the window unseen and the
    // old one can leave on the right.
    strip_->setScrollRect(Rect{10, 0, kWidth - 20, 190});

    placeSymbol(*this, "beastFightingMyBeastBg", 10, 195, 250, kHeight - 205);
    placeSymbol(*this, "_horseEffectPicture", 45, 196, 180, 150);
    picture_ = place<PicLoadingContent>(*this, 69, 200, horsePicture(16000));
    picture_->setScale(kPictureScale);
    const LabelSpec centred{.x = 15, .width = 240, .size = 13, .align = TextAlign::Center};
    LabelSpec at = centred;
    at.y = 336;
    at.name = "ownBeastName";
    nameLine_ = addHtmlLabel(*this, "", at);
    at.y = 356;
    at.name = "ownBeastTitle";
    titleLine_ = addHtmlLabel(*this, "", at);
    at.y = 376;
    at.name = "ownBeastStrength";
    strengthLine_ = addHtmlLabel(*this, "", at);
    addHtmlLabel(*this, "<font color='#e8ef38'><b>当前排名：</b></font>", {.x = 40, .y = 402, .size = 14});
    // The digits and the picture for players outside the ranking share one spot;
    // whenUpdateOrderAndChallengeTimes() shows one and hides the other.
    orderDigits_ = place<CustomNumber>(*this, 125, 398, 0, 1, 4);
    orderDigits_->setName("ownOrderDigits");
    outsidePicture_ = placeSymbol(*this, "beastFighting500", 125, 398);
    outsidePicture_->setName("ownOrderOutside");

    placeSymbol(*this, "public_textBg", 270, 195, 498, 100);
    countLine_ = addHtmlLabel(*this, "", {.x = 280, .y = 202, .size = 13, .name = "countLine"});
    addLink_ = addHtmlLabel(*this, kAddLink, {.x = 580, .y = 202, .size = 13, .name = "addLink"},
                            {this, &BeastFightingMainWindow::addChellengeTimesOnLink});
    rewardLine_ =
        addHtmlLabel(*this, "", {.x = 280, .y = 226, .width = 480, .size = 13, .name = "rewardLine"});
    claimLine_ = addHtmlLabel(*this, kClaimLink, {.x = 280, .y = 250, .size = 13, .name = "claimLine"},
                              {this, &BeastFightingMainWindow::getRewordOnLink});
    orderLink_ = addHtmlLabel(*this, kOrderLink, {.x = 590, .y = 272, .size = 13, .name = "orderLink"},
                              {this, &BeastFightingMainWindow::lookOrderListOnLink});
    ruleLink_ = addHtmlLabel(*this, kRuleLink, {.x = 690, .y = 272, .size = 13, .name = "ruleLink"},
                             {this, &BeastFightingMainWindow::lookRuleOnLink});

    placeSymbol(*this, "commonBg1", 270, 300, 498, kHeight - 310);
    recordArea_ = place<Sprite>(*this, 276, 306);
    recordArea_->setName("recordArea");

    rulePage_ = make<BeastFightingRulePage>();
    orderPage_ = make<BeastFightingOrderPage>();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

// Refreshes everything from the cache. The two fill methods below read the cache without a check
// of their own, so they depend on the one made here.
void BeastFightingMainWindow::whenUpdateWindowData() {
    const auto& data = BeastFightingModel::getInstance().cache16042();
    if (!data || !built_) {
        return;
    }
    // Names and titles go into markup, so they are escaped first; otherwise a character such as <
    // in a name would be read as a tag.
    nameLine_->setHtmlText(
        StringTool::changeTxt("({0}阶){1}", int{data->e_rank}, text::escapeMarkup(data->b_beastName)));
    titleLine_->setHtmlText(data->c_epithet.empty()
                                ? std::string("称号：无")
                                : StringTool::changeTxt("称号：{0}", text::escapeMarkup(data->c_epithet)));
    strengthLine_->setHtmlText(StringTool::changeTxt("战斗力：{0}      连胜次数：{1}",
                                                     data->f_battleEffectiveness, int{data->g_winNum}));
    whenUpdateOrderAndChallengeTimes();
    rewardLine_->setHtmlText(BeastFightingModel::getRewords(data->h_order));
    picture_->reload(horsePicture(data->n_beastTypeID));
    // The remaining seconds become a point on the device clock, so the countdown needs no further
    // messages. With 90 seconds left at second 1000 the deadline is 1090, and at second 1030 the
    // display shows 60.
    timeToGetReward_ = deviceSeconds() + data->k_timeToGetReward;
    claimable_ = false;
    claimLine_->setHtmlText(kClaimLink);
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> tick{this, &BeastFightingMainWindow::getRecordTimeCountDown};
    // Updates may come while the countdown runs, so it is added only when absent. A countdown that
    // ran out has removed itself and is started again here.
    if (!timers.has(tick)) {
        timers.add(kCountdownMs, tick);
    }
    fillRecords();
    fillChallengers();
}

void BeastFightingMainWindow::whenUpdateOrderAndChallengeTimes() {
    const auto& data = BeastFightingModel::getInstance().cache16042();
    if (!data || !built_) {
        return;
    }
    // An order of 0 means a place outside the first 500: the text says so and the picture takes
    // the place of the digits.
    const int order = data->h_order;
    countLine_->setHtmlText(StringTool::changeTxt("当前排名：{0}     剩余挑战次数：{1}",
                                                  order == 0 ? std::string("500名外") : number::toText(order),
                                                  int{data->i_limitChallenges}));
    orderDigits_->setVisible(order != 0);
    orderDigits_->resetNumber(order);
    outsidePicture_->setVisible(order == 0);
}

// Rebuilds the list from scratch. The old lines are masked and disposed of before the references
// to them are dropped.
void BeastFightingMainWindow::fillRecords() {
    for (const Ref<BeastFightingRecordText>& record : records_) {
        record->maskEvents();
        record->dispose();
    }
    records_.clear();
    recordArea_->removeChildren();
    double y = 0;
    for (const BeastFightingRecordSCMD& record : BeastFightingModel::getInstance().cache16042()->m_records) {
        const Ref<BeastFightingRecordText> line = place<BeastFightingRecordText>(*recordArea_, 0, y);
        line->setTextWidth(kRecordWidth);
        line->setRecord(&record);
        line->revertEvents();
        records_.push_back(line);
        y += line->height() + kRecordGap;
    }
}

// Makes a card for each challenger and appends it to newChallengers_; the cards shown so far stay
// in challengers_ until the slide is over. The owner and mount links both carry the owner's id as
// their event text.
void BeastFightingMainWindow::fillChallengers() {
    for (const ChallengersSCMD& entry : BeastFightingModel::getInstance().cache16042()->l_challengers) {
        const Ref<BeastChallengerView> card = make<BeastChallengerView>();
        card->setOwner(StringTool::changeTxt("主人：【{0}】<a href='event:{1}'>{2}</a>",
                                             Tools::campConversionSingle(entry.e_ownerRealm), entry.a_ownerID,
                                             text::escapeMarkup(entry.c_ownerName)));
        card->setTypeId(entry.h_beastTypeID);
        card->setBeastName(fmt::format("<font color='#e8ef38'>{}阶.</font><font color='{}'><a "
                                       "href='event:{}'>{}</a></font>",
                                       int{entry.f_beastRank},
                                       BeastFightingModel::getBeastQualityColor(entry.i_beastQuality),
                                       entry.a_ownerID, text::escapeMarkup(entry.d_beastName)));
        card->beastID = entry.b_beastID;
        card->setOrder(
            StringTool::changeTxt("<font color='#e8ef38'>第{0}名</font>", int{entry.g_beastOrder}));
        card->setOrderNumber(entry.g_beastOrder);
        newChallengers_.push_back(card);
    }
    startChangeChallengerTimer();
}

void BeastFightingMainWindow::startChangeChallengerTimer() {
    if (changingChallengers_) {
        // Cards of a later filling follow the ones already on their way in.
        const double last = newChallengers_.empty() ? 0 : newChallengers_.front()->x();
        for (std::size_t i = 0; i < newChallengers_.size(); ++i) {
            const Ref<BeastChallengerView>& card = newChallengers_[i];
            // Cards with a parent are already moving on the strip and must keep their place; only
            // the newly made ones are put in. The running timer takes them along, so none is
            // added.
            if (!card->parent()) {
                card->move(last + kCardGap * static_cast<double>(i), kCardsTop);
                card->setAlpha(0);
                card->setScale(0.4);
                strip_->addChild(card);
            }
        }
        return;
    }
    changingChallengers_ = true;
    for (std::size_t i = 0; i < newChallengers_.size(); ++i) {
        const Ref<BeastChallengerView>& card = newChallengers_[i];
        // The row starts one window width to the left of x 20, the mark the front card has to pass
        // for the slide to end. Cards begin transparent and at 0.4 of their size.
        card->move(20 - kWidth + kCardGap * static_cast<double>(i), kCardsTop);
        card->setAlpha(0);
        card->setScale(0.4);
        strip_->addChild(card);
    }
    TimerManager::getInstance().add(kSlideMs, {this, &BeastFightingMainWindow::changeChallengerTimer});
}

void BeastFightingMainWindow::changeChallengerTimer() {
    // An update without challengers starts a slide with no cards; it ends here, before front() is
    // called on an empty list, and the old cards stay.
    if (newChallengers_.empty()) {
        stopSlide();
        return;
    }
    // The front card has passed its mark, so the new row takes over: old cards are taken off the
    // strip and disposed of, and the new ones become the current row.
    if (newChallengers_.front()->x() > 20) {
        for (const Ref<BeastChallengerView>& card : challengers_) {
            card->removeFromParent();
            card->dispose();
        }
        challengers_ = std::move(newChallengers_);
        // A moved-from vector is only certain to be valid, not empty, so it is cleared before the
        // next filling appends to it.
        newChallengers_.clear();
        for (std::size_t i = 0; i < challengers_.size(); ++i) {
            // The slide moves in steps of 30 and may stop past the mark, so the cards are set to
            // their exact places, 25, 210, 395 and so on, at full opacity and size.
            challengers_[i]->move(kCardsLeft + kCardGap * static_cast<double>(i), kCardsTop);
            challengers_[i]->setAlpha(1);
            challengers_[i]->setScale(1);
        }
        stopSlide();
        return;
    }
    for (const Ref<BeastChallengerView>& card : newChallengers_) {
        card->setX(card->x() + kSlideStep);
        // A card starts to appear once its right edge passes x 0. From there each tick adds 0.1 to
        // its opacity and its scale, which is capped at 1.
        if (card->x() + card->width() > 0) {
            if (card->alpha() < 1) {
                card->setAlpha(card->alpha() + kSlideFade);
            }
            card->setScale(card->scaleX() < 1 ? std::min(1.0, card->scaleX() + kSlideFade) : 1.0);
        }
    }
    for (const Ref<BeastChallengerView>& card : challengers_) {
        card->setX(card->x() + kSlideStep);
        // Old cards travel along with the new ones and fade and shrink once their right edge is
        // past the window. The last step goes straight to 0, so the scale cannot turn negative.
        if (card->x() + card->width() > kWidth) {
            if (card->alpha() > 0) {
                card->setAlpha(card->alpha() - kSlideFade);
            }
            card->setScale(card->scaleX() > kSlideFade ? card->scaleX() - kSlideFade : 0.0);
        }
    }
}

// Also used by dispose() in the middle of a slide. The flag has to be cleared along with the
// timer, or the next filling would take the branch for a running slide and its cards would never
// move.
void BeastFightingMainWindow::stopSlide() {
    TimerManager::getInstance().remove({this, &BeastFightingMainWindow::changeChallengerTimer});
    changingChallengers_ = false;
}

// Runs each second. The first tick replaces the claim link with the remaining time, and the link
// comes back when less than one second is left.
void BeastFightingMainWindow::getRecordTimeCountDown() {
    const auto& data = BeastFightingModel::getInstance().cache16042();
    if (!data) {
        return;
    }
    const std::int64_t left = timeToGetReward_ - deviceSeconds();
    if (left < 1) {
        // The timer is removed before the offer is made, so the alert comes up once per countdown;
        // the next full data update starts a new one.
        TimerManager::getInstance().remove({this, &BeastFightingMainWindow::getRecordTimeCountDown});
        rewardLine_->setHtmlText(BeastFightingModel::getRewords(data->h_order));
        claimable_ = true;
        claimLine_->setHtmlText(kClaimNowLink);
        offerReward();
        return;
    }
    claimable_ = false;
    claimLine_->setHtmlText("<font color='#e8ef38'>领取奖励剩余时间：" +
                            TimerUtil::formToTimeString(static_cast<double>(left), "小时", "分钟") +
                            "秒</font>");
}

// Reads the cache unchecked, as its caller has just tested it. Confirming sends the same request
// as the claim link.
void BeastFightingMainWindow::offerReward() {
    const auto& data = BeastFightingModel::getInstance().cache16042();
    Alert::show("斗兽奖励可以领取了哦，上一次结算时您的奖励：<font color='#e8ef38'>" +
                    text::escapeMarkup(data->p_rewards) + "。</font>",
                "领取斗兽奖励", Alert::kYesOnly, {this, [] { send(16048); }}, {}, "领取");
}

void BeastFightingMainWindow::addChellengeTimesOnLink(const TextEvent& /*link*/) {
    BeastFightingModel& model = BeastFightingModel::getInstance();
    const auto& data = model.cache16042();
    if (!data) {
        return;
    }
    // The cached count covers the extra challenges already bought, so after two purchases the
    // question speaks of the third. Nothing is changed locally on confirming; the count line is
    // rewritten when the model raises an update.
    const int nth = data->j_hasGoldAddChallenges + 1;
    Alert::show(StringTool::changeTxt("这是您今天第{0}次增加可挑战次数，您确定花费{1}元宝增加1次挑战次数吗？",
                                      nth, model.nextChallengePrice()),
                "", 2, {this, [] { send(16046); }}, {}, "确定增加", "取消");
}

// The visible text decides whether a claim is sent. While the line shows the remaining time it
// matches neither wording, and a click does nothing.
void BeastFightingMainWindow::getRewordOnLink(const TextEvent& /*link*/) {
    const std::string shown = claimLine_->text();
    if (shown == "领取奖励" || shown == "现在可领取奖励") {
        send(16048);
    }
}

void BeastFightingMainWindow::lookOrderListOnLink(const TextEvent& /*link*/) {
    // The page exists from buildContent() to dispose(), the same span in which this link can be
    // clicked. It opens first, and the request for the list follows.
    orderPage_->setIsPop(true);
    send(16045);
}

void BeastFightingMainWindow::lookRuleOnLink(const TextEvent& /*link*/) {
    rulePage_->setIsPop(true);
}

void BeastFightingMainWindow::dispose() {
    // Makes a repeated close, or closing a window that was never opened, do nothing.
    if (!built_) {
        return;
    }
    // Cleared first, so that an update raised while the parts below are being released returns
    // early instead of writing to them.
    built_ = false;
    BeastFightingModel& model = BeastFightingModel::getInstance();
    model.removeEventListener(BeastFightingModel::UPDATE_MAIN_WINDOW_DATA, this,
                              &BeastFightingMainWindow::whenUpdateWindowData);
    model.removeEventListener(BeastFightingModel::UPDATE_CHALLENGE_TIME, this,
                              &BeastFightingMainWindow::whenUpdateOrderAndChallengeTimes);
    TimerManager& timers = TimerManager::getInstance();
    timers.remove({this, &BeastFightingMainWindow::getRecordTimeCountDown});
    stopSlide();
    // A slide may be cut off halfway, with cards in both lists, so both rows are disposed of.
    for (const Ref<BeastChallengerView>& card : newChallengers_) {
        card->dispose();
    }
    for (const Ref<BeastChallengerView>& card : challengers_) {
        card->dispose();
    }
    newChallengers_.clear();
    challengers_.clear();
    for (const Ref<BeastFightingRecordText>& record : records_) {
        record->maskEvents();
        record->dispose();
    }
    records_.clear();
    if (picture_) {
        picture_->dispose();
    }
    rulePage_->dispose();
    orderPage_->dispose();
    // Released and not just disposed of, because buildContent() returns at once while rulePage_ is
    // set and the window would open without content.
    rulePage_.reset();
    orderPage_.reset();
    popdispose();
    removeChildren();
}

} // namespace korivan
