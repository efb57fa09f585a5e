/*
 * Plays back a fight that is already decided, from the attributes (16043) and the exchanges
 * (16044) that the model caches. onFightingStart turns them into a queue of steps and loads both
 * mounts' art; readNextStat then takes one step off the front and starts its animation. The
 * model's BEAST_ANIMATE_COMPLETE calls readNextStat again, so the animations pace the fight,
 * except for the opening, which a timer ends. The step kinds and their data sit in two parallel
 * queues that must be pushed, popped and erased together. Skipping, replaying and leaving all work
 * by resetting the stage and changing that queue.
 */
#include "game/mounts/view/BeastFightingWindow.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "display/Ease.hpp"
#include "display/InteractiveObject.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "display/Tween.hpp"
#include "display/events.hpp"
#include "game/actors/ArtRequest.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/view/BeastFightingBloodView.hpp"
#include "game/mounts/view/BeastFightingBody.hpp"
#include "game/mounts/view/BeastFightingSystemMessage.hpp"
#include "game/mounts/view/FightingBeastTip.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace korivan {
namespace {

constexpr double kAreaX = 116;
constexpr double kAreaY = 56;
constexpr double kAreaWidth = 828;
constexpr double kAreaHeight = 499;
// The own mount stands on the right and faces left, the opponent on the left facing right. Both
// positions are also where a mount returns to after its blow.
constexpr Point kOwnHome{800, 400};
constexpr Point kOpponentHome{250, 400};
constexpr Point kStampStart{530, 200};
// How far from the victim's home the attacker stops: the own mount runs from x 800 to 250 + 160 =
// 410, the opponent from x 250 to 800 - 160 = 640.
constexpr double kStrikeGap = 160;
constexpr double kStampLeft = 50;
constexpr double kStampUp = 120;
constexpr int kOpeningMs = 2000;
// This and kBeforeBlow are compared with the result of checkSkillType for the defender's skill.
constexpr int kHeal = 1;
constexpr int kBeforeBlow = 6;
// This and the next two are attack types, a separate scale from the skill types above, so the
// equal values of kHit and kHeal have nothing to do with each other.
constexpr int kHit = 1;
constexpr int kCritical = 2;
constexpr int kDodge = 3;

// Picks the attacker's skill types that are passed on to the strike step, where they show an
// effect on the victim.
bool marksVictim(int type) {
    return type == 3 || type == 7;
}

// Returns markup with both names already escaped, so it can go into messages and name fields as it
// is; escaping it again would show the tags as text.
std::string decoratedName(std::string_view owner, std::string_view beast, int quality) {
    return fmt::format("[{}]-<font color='{}'>{}</font>", text::escapeMarkup(owner),
                       BeastFightingModel::getBeastQualityColor(quality), text::escapeMarkup(beast));
}

std::string pictureUrl(std::string_view name) {
    return mapAssetUrl(fmt::format("horse/beastFighting/{}", name));
}

} // namespace

BeastFightingWindow::BeastFightingWindow() : PopContainer(0) {
    setName("beastFightingPlayback");
    placeSymbol(*this, "beastFightingBg", kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    place<PicLoadingContent>(*this, kAreaX, kAreaY, pictureUrl("bottonBg.png"), Callback<>{},
                             static_cast<int>(kAreaWidth), static_cast<int>(kAreaHeight));

    // Layers draw in the order they are added: the mounts, then the result with its shade, then
    // the bars, names and messages, and the frame above them. The shade therefore darkens the
    // battle but not the blood bars.
    fightingLayer_ = add<Sprite>();
    myBody_ = place<BeastFightingBody>(*fightingLayer_, kOwnHome.x, kOwnHome.y);
    myBody_->setName("ownBeast");
    myBody_->setState(BeastFightingBody::kFacingLeft);
    yourBody_ = place<BeastFightingBody>(*fightingLayer_, kOpponentHome.x, kOpponentHome.y);
    yourBody_->setName("opponentBeast");
    yourBody_->setState(BeastFightingBody::kFacingRight);

    messageLayer_ = add<Sprite>();
    // The overlay, the result panel and the reward text are made here but stay off the display
    // until resultsPanelShown attaches them.
    overlay_ = make<Sprite>();
    overlay_->setName("fightOverlay");
    const Ref<Shape> shade = overlay_->add<Shape>();
    shade->graphics().beginFill(0x000000, 0.7).drawRect(kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    // Both stamps sit on the overlay after the shade, so they appear with it and are not darkened
    // by it.
    winStamp_ = placeSymbol(*overlay_, "beastFightingWin");
    failStamp_ = placeSymbol(*overlay_, "beastFightingFail");
    resultPanel_ = make<Sprite>();
    resultPanel_->setName("fightResult");
    resultPanel_->move(400, 330);
    const Ref<DisplayObject> panelBg = placeSymbol(*resultPanel_, "beastFightingResultBg");
    replayButton_ = placeSymbol<InteractiveObject>(*resultPanel_, "beastFightingReplay", 60, 22);
    replayButton_->setName("replayButton");
    exitButton_ = placeSymbol<InteractiveObject>(*resultPanel_, "beastFightingClose",
                                                 60 + replayButton_->width() + 27, 22);
    exitButton_->setName("exitButton");
    ToolTipManager& tips = ToolTipManager::getInstance();
    tips.setToolTip(replayButton_, "再看一次战斗过程");
    tips.setToolTip(exitButton_, "退出战斗窗口");
    rewardField_ = make<CustomTextfield>();
    rewardField_->setName("fightReward");
    rewardField_->setSize(14);
    rewardField_->setAutoSize(TextFieldAutoSize::LEFT);
    rewardField_->move(resultPanel_->x(), resultPanel_->y() + panelBg->height() + 10);

    interfaceLayer_ = add<Sprite>();
    const Ref<DisplayObject> top = placeSymbol(*interfaceLayer_, "beastFightingTopBg");
    top->move((kWidth - top->width()) / 2, kAreaY + 6);
    const double left = top->x() + 24;
    const double right = top->x() + top->width() - 24;
    yourName_ = addHtmlLabel(*interfaceLayer_, "对方坐骑",
                             {.x = left, .y = top->y() + 10, .size = 14, .name = "opponentName"});
    yourBlood_ = place<BeastFightingBloodView>(*interfaceLayer_, left, top->y() + 34, 1);
    myBlood_ = place<BeastFightingBloodView>(*interfaceLayer_, 0, top->y() + 34, 2);
    // Placed at x 0 first, because its own width is needed to line its right edge up with the name
    // above it.
    myBlood_->setX(right - myBlood_->width());
    myName_ = addHtmlLabel(*interfaceLayer_, "我的坐骑",
                           {.x = right - 300,
                            .y = top->y() + 10,
                            .width = 300,
                            .size = 14,
                            .align = TextAlign::Right,
                            .name = "ownName"});
    const Ref<DisplayObject> di = placeSymbol(*interfaceLayer_, "beastFighting_di");
    round_ = place<CustomNumber>(*interfaceLayer_, 0, top->y() + 58, 0, 1, 4);
    round_->setName("fightRound");
    const Ref<DisplayObject> huihe = placeSymbol(*interfaceLayer_, "beastFighting_huihe");
    // The round display is laid out from this left edge. The number starts 4 behind the first
    // symbol and the second symbol 52 behind it, which leaves 48 for the digits.
    const double roundLeft = kWidth / 2 - 60;
    di->move(roundLeft, top->y() + 58);
    round_->setX(roundLeft + di->width() + 4);
    huihe->move(roundLeft + di->width() + 52, top->y() + 58);

    const Ref<DisplayObject> messageBg = placeSymbol(*interfaceLayer_, "beastFightingSystemBg");
    messageBg->setScaleX(1.2);
    messageBg->setScaleY(1.1);
    messageBg->move((kWidth - messageBg->width()) / 2, kHeight - 30 - messageBg->height());
    // The inset of 14 at the sides and 8 at top and bottom is taken off twice, hence 28 and 16.
    messages_ = place<BeastFightingSystemMessage>(*interfaceLayer_, messageBg->x() + 14, messageBg->y() + 8,
                                                  messageBg->width() - 28, messageBg->height() - 16);

    // The frame lies over the battle but lets every press through to what is under it.
    const Ref<Sprite> frame = add<Sprite>();
    frame->setMouseEnabled(false);
    frame->setMouseChildren(false);
    placeSymbol(*frame, "beastFightingDragonBg", 0, 0, kWidth, kHeight);
    place<PicLoadingContent>(*frame, 0, 0, pictureUrl("fightingFrame.png"), Callback<>{},
                             static_cast<int>(kWidth), static_cast<int>(kHeight));
    skipButton_ = placeSymbol<InteractiveObject>(*this, "cutDownFightingBtn");
    skipButton_->setName("skipButton");
    skipButton_->move(kWidth - skipButton_->width() - 70, kHeight - skipButton_->height() - 40);

    loading_ = make<Loading>();
    loading_->setName("beastLoading");
    loading_->setText("正在加载斗兽模型");
    // The loading notice lies over the window, so it must let presses through to the buttons and
    // to dragging.
    loading_->setMouseEnabled(false);
    loading_->setMouseChildren(false);
    loading_->move((kWidth - loading_->width()) / 2, (kHeight - loading_->height()) / 2);

    myTip_ = make<FightingBeastTip>();
    yourTip_ = make<FightingBeastTip>();
    // The tips follow close to the pointer. If they took the mouse, a tip under the pointer could
    // make the name roll out and the tip flicker.
    for (const Ref<FightingBeastTip>& tip : {myTip_, yourTip_}) {
        tip->setMouseEnabled(false);
        tip->setMouseChildren(false);
    }
}

BeastFightingWindow::~BeastFightingWindow() = default;

void BeastFightingWindow::setIsPop(bool shown) {
    if (shown) {
        // The window shrinks to fit the stage and is not enlarged beyond its own size. A stage
        // with 0.8 of the width and 0.9 of the height gives 0.8, so both directions fit.
        const double fit = std::min({1.0, StageProxy::width() / kWidth, StageProxy::height() / kHeight});
        setScale(fit);
    }
    PopContainer::setIsPop(shown);
    listen(shown);
}

void BeastFightingWindow::listen(bool on) {
    // Showing an open window again must not add the listeners twice, or each finished animation
    // would take two steps off the queue.
    if (on == listening_) {
        return;
    }
    listening_ = on;
    BeastFightingModel& model = BeastFightingModel::getInstance();
    if (on) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &BeastFightingWindow::onPress);
        myName_->addEventListener(MouseEvent::ROLL_OVER, this,
                                  [this](const MouseEvent& e) { showTip(e, true); });
        myName_->addEventListener(MouseEvent::MOUSE_MOVE, this,
                                  [this](const MouseEvent& e) { showTip(e, true); });
        yourName_->addEventListener(MouseEvent::ROLL_OVER, this,
                                    [this](const MouseEvent& e) { showTip(e, false); });
        yourName_->addEventListener(MouseEvent::MOUSE_MOVE, this,
                                    [this](const MouseEvent& e) { showTip(e, false); });
        myName_->addEventListener(MouseEvent::ROLL_OUT, this, [this](const MouseEvent&) { hideTip(); });
        yourName_->addEventListener(MouseEvent::ROLL_OUT, this, [this](const MouseEvent&) { hideTip(); });
        model.addEventListener(BeastFightingModel::SHOW_BEASTS_FIGHTING, this,
                               &BeastFightingWindow::onFightingStart);
        model.addEventListener(BeastFightingModel::BEAST_ANIMATE_COMPLETE, this,
                               &BeastFightingWindow::readNextStat);
        onTap(replayButton_, {this, &BeastFightingWindow::replayFighting});
        onTap(exitButton_, {this, &BeastFightingWindow::exitWindow});
        onTap(skipButton_, {this, &BeastFightingWindow::cutDownFighting});
        myName_->setMouseEnabled(true);
        yourName_->setMouseEnabled(true);
        return;
    }
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &BeastFightingWindow::onPress);
    // Closing in the middle of a drag would otherwise leave the two listeners on the stage, which
    // outlives the drag.
    onDragEnd({});
    for (const Ref<CustomTextfield>& name : {myName_, yourName_}) {
        // The name handlers are lambdas that can't be named again for removal, so they are removed
        // by their owner.
        name->removeEventListeners(this);
    }
    for (const Ref<InteractiveObject>& button : {replayButton_, exitButton_, skipButton_}) {
        button->removeEventListeners(this);
    }
    // With the roll-out handlers gone, nothing else would take down a tip that is still showing.
    hideTip();
    model.removeEventListener(BeastFightingModel::SHOW_BEASTS_FIGHTING, this,
                              &BeastFightingWindow::onFightingStart);
    model.removeEventListener(BeastFightingModel::BEAST_ANIMATE_COMPLETE, this,
                              &BeastFightingWindow::readNextStat);
}

void BeastFightingWindow::onPress(const MouseEvent& event) {
    dragging_ = true;
    // Keeps the pointer's distance from the window's origin. A press at (500, 300) on a window at
    // (100, 50) stores (400, 250), and a move to (520, 310) then puts the window at (120, 60). The
    // stage is listened to so that the drag goes on when the pointer leaves the window.
    dragFrom_ = {event.stageX - x(), event.stageY - y()};
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &BeastFightingWindow::onDragStep);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &BeastFightingWindow::onDragEnd);
}

void BeastFightingWindow::onDragStep(const MouseEvent& event) {
    if (dragging_) {
        move(event.stageX - dragFrom_.x, event.stageY - dragFrom_.y);
    }
}

void BeastFightingWindow::onDragEnd(const MouseEvent& /*event*/) {
    dragging_ = false;
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &BeastFightingWindow::onDragStep);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &BeastFightingWindow::onDragEnd);
}

void BeastFightingWindow::showTip(const MouseEvent& event, bool own) {
    const Ref<FightingBeastTip>& tip = own ? myTip_ : yourTip_;
    const Ref<FightingBeastTip>& other = own ? yourTip_ : myTip_;
    other->removeFromParent();
    // The window may be scaled and moved, so the pointer is converted to the window's own
    // coordinates, in which the tip is placed.
    const Point at = globalToLocal(event.stagePoint());
    // Stops the tip from running over the right edge; its height is not limited.
    tip->move(std::min(at.x + 12, kWidth - tip->width()), at.y + 12);
    addChild(tip);
}

void BeastFightingWindow::hideTip() {
    myTip_->removeFromParent();
    yourTip_->removeFromParent();
}

void BeastFightingWindow::queue(int stat) {
    queue(stat, Step{});
}

// The sole place that adds to the two queues, which keeps a step's kind and data at the same
// index.
void BeastFightingWindow::queue(int stat, Step step) {
    fightingStats_.push_back(stat);
    fightingDatas_.push_back(std::move(step));
}

void BeastFightingWindow::onFightingStart() {
    // Comes before the test for data, so the early way out also starts from an emptied stage.
    cleanFightingStage();
    BeastFightingModel& model = BeastFightingModel::getInstance();
    const auto& attributes = model.cache16043();
    const auto& fight = model.cache16044();
    if (!attributes || !fight || attributes->a_beastAuttributes.size() < 2 || fight->j_fightingData.empty()) {
        // Without both mounts' attributes or a single exchange there is nothing to play: the way out shows.
        fightingStats_.clear();
        fightingDatas_.clear();
        resultsPanelShown(true);
        return;
    }
    const BeastAuttributesSCMD& own = attributes->a_beastAuttributes[0];
    const BeastAuttributesSCMD& opponent = attributes->a_beastAuttributes[1];
    // The totals have to be set before buildQueue, which reads them back as the blood both sides
    // start with.
    myBlood_->setTotalBlood(own.a_blood);
    yourBlood_->setTotalBlood(opponent.a_blood);
    myTip_->setAuttributes(own);
    yourTip_->setAuttributes(opponent);
    myBeastNameStr_ = decoratedName(fight->c_myName, fight->d_myBeastName, fight->e_myBeastQuality);
    yourBeastNameStr_ = decoratedName(fight->g_yourName, fight->h_yourBeastName, fight->i_yourBeastQuality);
    myName_->setHtmlText(myBeastNameStr_);
    yourName_->setHtmlText(yourBeastNameStr_);
    // Filled before the art is requested, because the arrival of the second mount's art starts the
    // playback at once.
    buildQueue();

    addChild(loading_);
    myBody_->addEventListener(BeastFightingBody::ART_ATTACHED, this,
                              &BeastFightingWindow::loadbodyCompleteHandler);
    yourBody_->addEventListener(BeastFightingBody::ART_ATTACHED, this,
                                &BeastFightingWindow::loadbodyCompleteHandler);
    // Both flags go up before either type is set. Art that arrives immediately for the first mount
    // then still finds the second one loading and can't start the fight early.
    myBody_->setLoadingMc(true);
    yourBody_->setLoadingMc(true);
    myBody_->setTypeID(fight->k_myBeastTypeID);
    yourBody_->setTypeID(fight->l_yourBeastTypeID);
}

void BeastFightingWindow::buildQueue() {
    fightingStats_.clear();
    fightingDatas_.clear();
    // The starting blood is passed in, so playbackOf works from its arguments and leaves the
    // window's state alone.
    for (Queued& queued : playbackOf(*BeastFightingModel::getInstance().cache16044(), myBlood_->totalBlood(),
                                     yourBlood_->totalBlood())) {
        queue(queued.stat, std::move(queued.step));
    }
}

// Turns each exchange into an approach, a strike and a return, between one opening and one end
// step: two exchanges make 1 + 2 * 3 + 1 = 8 steps. The two blood parameters are copies that are
// counted down as the running blood of each side.
std::vector<BeastFightingWindow::Queued> BeastFightingWindow::playbackOf(const SCMD16044& fight, int ownBlood,
                                                                         int opponentBlood) {
    std::vector<Queued> steps;
    // Hides the member functions of the same name: in here, queue adds to the local list.
    const auto queue = [&steps](int stat, Step step) { steps.push_back({stat, std::move(step)}); };
    queue(kOpening, {});
    int c = 1;
    for (const BeastFightingDataSCMD& exchange : fight.j_fightingData) {
        // Two exchanges make one round. The counter becomes 2, 3, 4, 5, so the rounds are 1, 1.5,
        // 2, 2.5, and approach cuts them to 1, 1, 2, 2.
        ++c;
        const double round = c / 2.0;
        // Inside an exchange, "my" is the attacker and "your" the defender, whichever side that
        // is. In a Step, "my" is the own mount and "your" the opponent, so everything copied below
        // has to be translated.
        const int attackerType = BeastFightingModel::checkSkillType(exchange.c_mySkillType);
        const int defenderType = BeastFightingModel::checkSkillType(exchange.g_yourSkillType);
        const bool own = exchange.a_attackerID == fight.b_myBeastID;
        // The attacker's and the defender's skill, as the side that the step shows them on.
        struct Skill {
            int id = 0;
            std::string name{};
            int value = 0;
        };
        const Skill attacker{exchange.c_mySkillType, exchange.b_mySkillName, exchange.d_mySkillValue};
        const Skill defender{exchange.g_yourSkillType, exchange.f_yourSkillName, exchange.h_yourSkillvalue};
        const auto put = [own](Step& step, const Skill& skill, bool ofAttacker) {
            // Equal means the own side. When the opponent attacks, own is false, and the
            // defender's skill (ofAttacker false) goes into the "my" fields.
            if (ofAttacker == own) {
                step.mySkillID = skill.id;
                step.mySkillName = skill.name;
                step.mySkillValue = skill.value;
            } else {
                step.yourSkillID = skill.id;
                step.yourSkillName = skill.name;
                step.yourSkillValue = skill.value;
            }
        };
        // A reference, so the update at the end of the loop carries over to the next exchange in
        // which this side is hit.
        int& victimBlood = own ? opponentBlood : ownBlood;
        const auto setVictim = [own](Step& step, int blood) {
            (own ? step.yourLeaveBlood : step.myLeaveBlood) = blood;
        };

        Step approachStep{.currentRoundNumber = round};
        if (attacker.id != 0) {
            put(approachStep, attacker, true);
        }
        // The defender's skill is told at one of three moments: this type during the approach, a
        // heal on the return, and the others with the strike.
        if (defenderType == kBeforeBlow) {
            put(approachStep, defender, false);
        }
        queue(own ? kOwnApproach : kOpponentApproach, approachStep);

        Step strikeStep{.attackType = exchange.j_attackType, .attackValue = exchange.k_attackValue};
        if (defenderType != kBeforeBlow && defenderType != kHeal && defender.id != 0) {
            put(strikeStep, defender, false);
        }
        // The blood in the exchange is what remains after the heal, so the strike has to show the
        // value before it. With 500 blood, a hit of 120 and 420 remaining, the bar drops to 380
        // here and the return step raises it to 420. A dodged blow leaves it at 500.
        if (defenderType == kHeal) {
            // Worked out wide, so that no damage the server names can overflow it.
            const std::int64_t hit = std::int64_t{victimBlood} - exchange.k_attackValue;
            setVictim(strikeStep,
                      exchange.j_attackType == kDodge
                          ? victimBlood
                          : static_cast<int>(std::clamp<std::int64_t>(hit, INT32_MIN, INT32_MAX)));
        } else {
            setVictim(strikeStep, exchange.i_yourLeaveBlood);
        }
        // Holds the skill's type and not a mere yes or no; 0 means no effect on the victim.
        strikeStep.attackerHasSkill = marksVictim(attackerType) ? attackerType : 0;
        queue(own ? kOwnStrike : kOpponentStrike, strikeStep);

        Step returnStep{};
        // A victim without blood left does not heal, and its return step stays empty.
        if (defenderType == kHeal && exchange.i_yourLeaveBlood > 0) {
            put(returnStep, defender, false);
            setVictim(returnStep, exchange.i_yourLeaveBlood);
        }
        queue(own ? kOwnReturn : kOpponentReturn, returnStep);
        // Continues from the server's number, so the value worked out for a heal can't drift over
        // several exchanges.
        victimBlood = exchange.i_yourLeaveBlood;
    }
    // The last attacker may be either side, so its remaining blood goes to the side that it
    // belongs to.
    const BeastFightingDataSCMD& last = fight.j_fightingData.back();
    const bool ownLast = last.a_attackerID == fight.b_myBeastID;
    queue(kEnd, {.myLeaveBlood = ownLast ? last.e_myLeaveBlood : last.i_yourLeaveBlood,
                 .yourLeaveBlood = ownLast ? last.i_yourLeaveBlood : last.e_myLeaveBlood});
    return steps;
}

// The own blood comes first, the opponent's second, whoever struck last. There must be a cached
// fight with at least one exchange.
std::pair<int, int> BeastFightingWindow::finalBlood() const {
    const SCMD16044& fight = *BeastFightingModel::getInstance().cache16044();
    const BeastFightingDataSCMD& last = fight.j_fightingData.back();
    if (last.a_attackerID == fight.b_myBeastID) {
        return {last.e_myLeaveBlood, last.i_yourLeaveBlood};
    }
    return {last.i_yourLeaveBlood, last.e_myLeaveBlood};
}

void BeastFightingWindow::loadbodyCompleteHandler() {
    // Runs once for each mount's art. A mount that has finished loading is unhooked, while the
    // other keeps its listener.
    for (const Ref<BeastFightingBody>& body : {myBody_, yourBody_}) {
        if (!body->loadingMc()) {
            body->removeEventListener(BeastFightingBody::ART_ATTACHED, this,
                                      &BeastFightingWindow::loadbodyCompleteHandler);
        }
    }
    if (!myBody_->loadingMc() && !yourBody_->loadingMc()) {
        readNextStat();
        loading_->removeFromParent();
    }
}

// The result is added as HTML. The decorated names are already escaped; skill names have to be
// escaped by the caller.
void BeastFightingWindow::announce(std::string_view pattern, std::string_view first, std::string_view second,
                                   std::string_view third) {
    messages_->addMsg(StringTool::changeTxt(pattern, first, second, third));
}

void BeastFightingWindow::readNextStat() {
    // Ends the chain: an animation that completes after the end step or after leaving finds
    // nothing to play.
    if (fightingStats_.empty()) {
        return;
    }
    const int stat = fightingStats_.front();
    // A copy, because pop_front destroys the element before the step is played.
    const Step step = fightingDatas_.front();
    fightingStats_.pop_front();
    fightingDatas_.pop_front();
    switch (stat) {
    case kOpening:
        cleanFightingStage();
        announce("{0} VS {1}", myBeastNameStr_, yourBeastNameStr_);
        // The opening moves no mount, so a timer takes the place of the completed animation.
        openingPause_.start(kOpeningMs, {this, &BeastFightingWindow::readNextStat});
        break;
    case kOwnApproach: approach(step, true); break;
    case kOwnStrike: strike(step, true); break;
    case kOwnReturn: back(step, true); break;
    case kOpponentApproach: approach(step, false); break;
    case kOpponentStrike: strike(step, false); break;
    case kOpponentReturn: back(step, false); break;
    case kEnd: finish(step); break;
    default: break;
    }
}

void BeastFightingWindow::approach(const Step& step, bool own) {
    // Drops the half, so the second exchange of a round shows the same number as the first.
    round_->resetNumber(static_cast<int>(step.currentRoundNumber));
    const auto triggered = [this](const std::string& name, const std::string& skill) {
        announce("{0}触发了{1}技能", name, text::escapeMarkup(skill));
    };
    const bool mine = step.mySkillID != 0;
    const bool theirs = step.yourSkillID != 0;
    // The attacker's skill is told first.
    if (own) {
        if (mine) {
            triggered(myBeastNameStr_, step.mySkillName);
        }
        if (theirs) {
            triggered(yourBeastNameStr_, step.yourSkillName);
        }
    } else {
        if (theirs) {
            triggered(yourBeastNameStr_, step.yourSkillName);
        }
        if (mine) {
            triggered(myBeastNameStr_, step.mySkillName);
        }
    }
    myBody_->useSkill(step.mySkillID);
    yourBody_->useSkill(step.yourSkillID);
    if (own) {
        myBody_->moveTo({kOpponentHome.x + kStrikeGap, kOpponentHome.y});
    } else {
        yourBody_->moveTo({kOwnHome.x - kStrikeGap, kOwnHome.y});
    }
}

void BeastFightingWindow::strike(const Step& step, bool own) {
    // The two sides are sorted out once here, so the rest reads the same whoever strikes.
    const Ref<BeastFightingBody>& attacker = own ? myBody_ : yourBody_;
    const Ref<BeastFightingBody>& victim = own ? yourBody_ : myBody_;
    const Ref<BeastFightingBloodView>& victimBar = own ? yourBlood_ : myBlood_;
    const std::string& attackerName = own ? myBeastNameStr_ : yourBeastNameStr_;
    const std::string& victimName = own ? yourBeastNameStr_ : myBeastNameStr_;
    const int victimSkill = own ? step.yourSkillID : step.mySkillID;
    const std::string& victimSkillName = own ? step.yourSkillName : step.mySkillName;
    const int victimBlood = own ? step.yourLeaveBlood : step.myLeaveBlood;
    if (victimSkill != 0) {
        announce("{0}触发了{1}技能", victimName, text::escapeMarkup(victimSkillName));
    }
    const std::string damage = number::toText(step.attackValue);
    switch (step.attackType) {
    case kHit:
        announce("{0}对{1}造成了{2}点伤害", attackerName, victimName, damage);
        // Damage floats up as a negative number: 120 shows as -120, while zero or less shows as 0.
        victim->addNumberMsg(step.attackValue > 0 ? -step.attackValue : 0);
        break;
    case kCritical:
        announce("{0}对{1}使用了暴击，造成了{2}点伤害", attackerName, victimName, damage);
        victim->addNumberMsg(step.attackValue > 0 ? -step.attackValue : 0);
        attacker->critical();
        break;
    case kDodge:
        announce("{0}闪避了{1}的攻击", victimName, attackerName);
        victim->dodge();
        break;
    // An unknown attack type gives no message, but the bar is still set and the blow still played,
    // so the playback goes on.
    default: break;
    }
    victimBar->setCurBlood(victimBlood);
    // A dodged blow gives neither a hit reaction nor the attacker's skill effect.
    if (step.attackType != kDodge) {
        if (victimBlood > 1) {
            victim->beenHit();
        }
        if (step.attackerHasSkill != 0) {
            victim->beenUseSkill(step.attackerHasSkill);
        }
    }
    victim->useSkill(victimSkill);
    attacker->attack();
}

void BeastFightingWindow::back(const Step& step, bool own) {
    const Ref<BeastFightingBody>& attacker = own ? myBody_ : yourBody_;
    const Ref<BeastFightingBody>& victim = own ? yourBody_ : myBody_;
    const Ref<BeastFightingBloodView>& victimBar = own ? yourBlood_ : myBlood_;
    const int victimSkill = own ? step.yourSkillID : step.mySkillID;
    // playbackOf fills in a skill for this step just when the defender heals, so any skill here is
    // a heal. The bar is tested too, so that a dead mount is not raised again.
    if (victimSkill != 0 && !victimBar->isdead()) {
        const int value = own ? step.yourSkillValue : step.mySkillValue;
        announce("{0}触发了{1}技能，回复{2}血量", own ? yourBeastNameStr_ : myBeastNameStr_,
                 text::escapeMarkup(own ? step.yourSkillName : step.mySkillName), number::toText(value));
        victim->addNumberMsg(value);
        victim->useSkill(victimSkill);
        victimBar->setCurBlood(own ? step.yourLeaveBlood : step.myLeaveBlood);
    }
    // Happens with or without a heal, since the attacker has to be home before the next exchange.
    attacker->moveToAndTurnAround(own ? kOwnHome : kOpponentHome);
}

void BeastFightingWindow::finish(const Step& step) {
    // An earlier playback has left the stamps at the mounts, so both go back to the common start
    // before they fly out.
    winStamp_->move(kStampStart.x, kStampStart.y);
    failStamp_->move(kStampStart.x, kStampStart.y);
    // Equal blood counts as a win for the opponent. If the own mount wins, the win stamp flies to
    // (800 - 50, 400 - 120) = (750, 280) and the fail stamp to (200, 280).
    const bool ownWins = step.myLeaveBlood > step.yourLeaveBlood;
    const Point winner = ownWins ? kOwnHome : kOpponentHome;
    const Point loser = ownWins ? kOpponentHome : kOwnHome;
    announce("{0}胜利！{1}战败！", ownWins ? myBeastNameStr_ : yourBeastNameStr_,
             ownWins ? yourBeastNameStr_ : myBeastNameStr_);
    Tween::to(winStamp_, 1, {.x = winner.x - kStampLeft, .y = winner.y - kStampUp, .ease = Ease::quadOut});
    Tween::to(failStamp_, 1, {.x = loser.x - kStampLeft, .y = loser.y - kStampUp, .ease = Ease::quadOut});
    resultsPanelShown(true);
}

void BeastFightingWindow::resultsPanelShown(bool shown) {
    if (!shown) {
        overlay_->removeFromParent();
        resultPanel_->removeFromParent();
        rewardField_->removeFromParent();
        rewardField_->setHtmlText("");
        return;
    }
    // The order matters: the panel and the reward text must lie above the overlay's shade.
    messageLayer_->addChild(overlay_);
    messageLayer_->addChild(resultPanel_);
    messageLayer_->addChild(rewardField_);
    rewardField_->setHtmlText(rewards_);
}

bool BeastFightingWindow::hasEnded() const {
    // The panel is attached just while the result shows, so its parent serves as the flag and no
    // second one can disagree with it.
    return resultPanel_->parent() != nullptr;
}

int BeastFightingWindow::roundShown() const {
    return round_->number();
}

// Puts the stage back to its state before the first blow but leaves the queue alone; callers that
// need a different queue clear, rebuild or shorten it themselves.
void BeastFightingWindow::cleanFightingStage() {
    // A pause still running from an earlier opening would otherwise fire into the new playback and
    // take a step too early.
    openingPause_.cancel();
    resultsPanelShown(false);
    messages_->clean();
    round_->resetNumber(0);
    myBlood_->resetBlood();
    yourBlood_->resetBlood();
    // A tween still running would go on pulling the stamp away from where the next finish puts it.
    Tween::killTweensOf(winStamp_);
    Tween::killTweensOf(failStamp_);
    myBody_->move(kOwnHome.x, kOwnHome.y);
    myBody_->setState(BeastFightingBody::kFacingLeft);
    myBody_->stop();
    yourBody_->move(kOpponentHome.x, kOpponentHome.y);
    yourBody_->setState(BeastFightingBody::kFacingRight);
    yourBody_->stop();
}

void BeastFightingWindow::cutDownFighting() {
    // With just the end step left, or nothing, there is no fight to skip.
    if (fightingStats_.size() < 2) {
        return;
    }
    cleanFightingStage();
    const auto [ownFinal, opponentFinal] = finalBlood();
    // Set after the clean-up, which resets the bars.
    myBlood_->setCurBlood(ownFinal);
    yourBlood_->setCurBlood(opponentFinal);
    // Keeps the last step, which playbackOf makes the end step, so the result is shown at once.
    // With five steps left, four are dropped from both queues.
    fightingStats_.erase(fightingStats_.begin(), fightingStats_.end() - 1);
    fightingDatas_.erase(fightingDatas_.begin(), fightingDatas_.end() - 1);
    readNextStat();
}

void BeastFightingWindow::exitWindow() {
    // Comes first, because it removes the listeners: nothing that the clean-up sets off can then
    // advance the queue.
    setIsPop(false);
    cleanFightingStage();
    fightingStats_.clear();
    fightingDatas_.clear();
    send(16042);
}

bool BeastFightingWindow::closeOnEscape() {
    // A hidden window leaves the key unused and does not send 16042 again.
    if (!isPop()) {
        return false;
    }
    exitWindow();
    return true;
}

void BeastFightingWindow::replayFighting() {
    // Builds the queue anew from the replies in the model's cache, so a replay sends no request.
    onFightingStart();
}

} // namespace korivan
