/*
 * Runs the trial scene on the client, from the request to enter until the request to leave.
 * Entering is done in two steps: onIntoscene notes the trial and waits for the scene manager's
 * START, and onSceneStarted then puts the time, the next-wave button and the exit button on
 * screen. The server's time notice starts a local countdown, or takes the time and the next-wave
 * button down when it is zero. Leaving first asks the server about the boss, and the answer
 * decides between going at once and asking the player. The pieces are made once and reused by
 * later entries.
 */
#include "game/dungeons/TrainPracticeController.hpp"

#include "base/SingleGuard.hpp"
#include "core/DateUtil.hpp"
#include "core/events.hpp"
#include "display/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/Global.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/teams/TeamModel.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kPeace = 1;
constexpr int kTeamMode = 4;
constexpr double kTimeRight = 295;
constexpr double kTimeY = 187;
constexpr double kTimeWidth = 75;
constexpr double kButtonRight = 288;
constexpr double kButtonY = 207;
constexpr double kButtonWidth = 60;
constexpr int kButtonStyle = 10;
constexpr int kTickMs = 1000;
constexpr int kBossDead = 0;
constexpr int kBossAlive = 1;

// Compares the base id, so a trial scene whose id carries higher digits still counts.
bool isTrial(int sceneId) {
    return baseSceneId(sceneId) == TrainPracticeController::kScene;
}

void sendLeave() {
    send(12030, CCMD12030{TrainPracticeController::kScene});
}

} // namespace

TrainPracticeController::TrainPracticeController() {
    guardSingle(typeid(TrainPracticeController));
}

TrainPracticeController::~TrainPracticeController() {
    // The button was registered by raw pointer in onSceneStarted, so the registration is withdrawn
    // while this object still holds the button.
    if (exitButton_) {
        ActivityController::keepTheRoleOffOf(exitButton_.get(), false);
    }
}

void TrainPracticeController::init() {
    timeHolder_ = make<Sprite>();
    timeHolder_->setName("trialTime");
    timeText_ = make<CustomTextfield>();
    timeText_->setFont("黑体");
    timeText_->setSize(17);
    timeText_->setColor(0xFFFF00);
    timeText_->setAlign(TextAlign::Center);
    timeText_->setTextBorderBlurX(2);
    timeText_->setTextBorderBlurY(2);
    timeText_->setWidth(kTimeWidth);
    // The tooltip hangs on the holder, so the text itself takes no part in mouse handling.
    timeText_->setMouseEnabled(false);
    timeHolder_->addChild(timeText_);
    ToolTipManager::getInstance().setToolTip(timeHolder_, "试炼剩余时间");
    // The time and the button stand where the online presents' counter does, which waits meanwhile.
    timeHolder_->addEventListener(DisplayObject::ADDED_TO_STAGE, this, [] { coverPresentsCounter(true); });
    timeHolder_->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this,
                                  [] { coverPresentsCounter(false); });

    // The button is only built here; its click listener is added at each scene start and removed
    // in takeDownTime.
    nextWave_ = make<CustomButton>(kButtonStyle, "", kButtonWidth);
    nextWave_->setLabel("下一波");
    nextWave_->setName("trialNextWave");

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(12050, this, &TrainPracticeController::onTimeInfoHandler);
    socket.addCmdListener(12049, this, &TrainPracticeController::onBossAnswer);
    dispatcher.addEventListener(EventName::ENTER_TRAIN_PRACTICE, this,
                                &TrainPracticeController::onGotoTrainPractice);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &TrainPracticeController::onIntoscene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &TrainPracticeController::onResize);
    dispatcher.addEventListener(EventName::EXIT_TRAIN_PRACTICE, this, &TrainPracticeController::onLeave);
    dispatcher.addEventListener(EventName::INTOSCENE_FAILED, this, &TrainPracticeController::onFailedEntry);
}

void TrainPracticeController::onGotoTrainPractice() {
    send(12005, CCMD12005{kScene});
}

void TrainPracticeController::onIntoscene(const IntoScene& scene) {
    if (isTrial(scene.id)) {
        _isClean = true;
        // A second entry before START arrives must not register the listener again; onSceneStarted
        // clears the flag when it removes the listener.
        if (!waitsForStart_) {
            waitsForStart_ = true;
            SceneManager::getInstance().addEventListener(SceneManager::START, this,
                                                         &TrainPracticeController::onSceneStarted);
        }
        return;
    }
    // Scene changes that do not follow a trial have nothing to take down and end here.
    if (!_isClean) {
        return;
    }
    if (exitButton_) {
        // The exit button goes only on the change to another scene, so it stays usable after a
        // zero time notice has removed the time and the next-wave button. The object itself is
        // kept for the next entry.
        exitButton_->removeFromParent();
        ActivityController::coverActivityRows(exitButton_.get(), false);
        ActivityController::keepTheRoleOffOf(exitButton_.get(), false);
    }
    takeDownTime();
    _isClean = false;
}

void TrainPracticeController::onSceneStarted() {
    // START is wanted once per entry. If the listener stayed, the start of any later scene would
    // put the trial's pieces up there.
    SceneManager::getInstance().removeEventListener(SceneManager::START, this,
                                                    &TrainPracticeController::onSceneStarted);
    waitsForStart_ = false;
    const Ref<Sprite> windows = LayerManager::windowLayer();
    windows->addChild(timeHolder_);
    windows->addChild(nextWave_);
    // They stand over the middle of the world, where the names of the waves that come for the role beside
    // where it comes in would read through them: the names fade under them, as under the HUD's icons.
    SceneManager& scene = SceneManager::getInstance();
    scene.setWordsOverTheWorld(timeHolder_, true);
    scene.setWordsOverTheWorld(nextWave_, true);
    nextWave_->addEventListener(MouseEvent::CLICK, this, &TrainPracticeController::askForNextWave);
    // Made on the first entry only, with its listener attached at the same moment, so later
    // entries neither build it nor register the press twice.
    if (!exitButton_) {
        exitButton_ = AssetManagement::scaleDisPlay(Reflection::createInstance("__exitFBbtn"));
        exitButton_->setName("exitTrialButton");
        exitButton_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                      &TrainPracticeController::onExitButtonClick);
    }
    if (!LayerManager::uiLayer()->contains(exitButton_)) {
        LayerManager::uiLayer()->addChild(exitButton_);
    }
    // The exit stands where the strip's lines do, which the trial's scene shows: they stand aside meanwhile.
    ActivityController::coverActivityRows(exitButton_.get(), true);
    // The role's name and figure keep off it as off the icons, as off a dungeon's way out elsewhere.
    ActivityController::keepTheRoleOffOf(exitButton_.get(), true);
    const PlayerBaseVo& role = ownRole();
    // A role in a team that is not in peace mode is switched to team mode; one in mode 1, or
    // without a team, keeps its mode.
    if (role.pkmode != kPeace && role.team == 1) {
        ButtomController::getInstance().changePKmode(kTeamMode);
    }
    timeHolder_->setY(kTimeY);
    nextWave_->setY(kButtonY);
    // Only the heights are fixed above; the horizontal places depend on the stage width and are
    // worked out by onResize.
    onResize();
}

void TrainPracticeController::onResize() {
    // Size changes arrive in every scene, but the pieces are placed only in the trial;
    // onSceneStarted calls this again on the next entry.
    if (!isTrial(SceneManager::getInstance().currentId)) {
        return;
    }
    if (exitButton_) {
        exitButton_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
    }
    // Both are measured from the right edge. On a stage 1000 wide the time starts at 705 and the
    // button at 712, which puts their middles at 742.5 and 742, one above the other.
    timeHolder_->setX(StageProxy::width() - kTimeRight);
    nextWave_->setX(StageProxy::width() - kButtonRight);
}

void TrainPracticeController::takeDownTime() {
    timeText_->setText("");
    nextWave_->removeEventListener(MouseEvent::CLICK, this, &TrainPracticeController::askForNextWave);
    // Removal from the stage also fires the listener set in init, which lets the presents' counter
    // show again.
    timeHolder_->removeFromParent();
    nextWave_->removeFromParent();
    // There may be no scene manager any more, in which case there are no marks to withdraw.
    if (SceneManager* const scene = SceneManager::existing()) {
        scene->setWordsOverTheWorld(timeHolder_, false);
        scene->setWordsOverTheWorld(nextWave_, false);
    }
    stopTimer();
}

void TrainPracticeController::onTimeInfoHandler(const SCMD12050& notice) {
    // Zero means the countdown is over: the display goes, though the player is still in the trial
    // until the scene changes.
    if (notice.a_time == 0) {
        takeDownTime();
        return;
    }
    seconds_ = notice.a_time;
    timeText_->setText(DateUtil::getBiaoString(seconds_));
    // Each notice replaces the running countdown; without this the old timer would go on writing
    // its own times into the text.
    stopTimer();
    if (seconds_ < 0) {
        // Nothing to count; a repeat count of 0 would tick for ever.
        return;
    }
    // One tick per second, as many as there are seconds left, so a notice of 90 completes after 90
    // ticks.
    timer_ = make<Timer>(kTickMs, seconds_);
    timer_->onTick({this, &TrainPracticeController::tick});
    timer_->onComplete({this, &TrainPracticeController::onTimerComplete});
    timer_->start();
}

void TrainPracticeController::tick() {
    // The counter's icon may come with its first state after the time, so each tick covers it again.
    coverPresentsCounter(timeHolder_->isOnStage());
    if (timer_) {
        // The time left is the notice's value less the ticks so far: with 90 received and 3 ticks
        // gone, 87 is shown. seconds_ itself stays unchanged until the next notice.
        timeText_->setText(DateUtil::getBiaoString(seconds_ - timer_->currentCount()));
    }
}

void TrainPracticeController::onTimerComplete() {
    // Back on top of whatever came up meanwhile.
    LayerManager::windowLayer()->addChild(timeHolder_);
    if (timer_) {
        // Drops the tick handler but keeps the timer object, which stopTimer releases later.
        timer_->onTick({});
    }
}

void TrainPracticeController::stopTimer() {
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
}

void TrainPracticeController::onFailedEntry() {
    stopTimer();
}

void TrainPracticeController::askForNextWave() {
    // In a team only the leader may call the next wave. A role without a team goes straight to the
    // confirmation.
    if (ownRole().team == 1) {
        const Ref<TeamUserVO> own = TeamModel::getInstance().getUserById(ownRole().id);
        // The role is marked as in a team but the team's list has no entry for it, so its rank is
        // unknown and the click is ignored.
        if (!own) {
            return;
        }
        if (own->state != TeamMemberStates::TEAMLEADER) {
            Alert::show("只有队长才能进行此操作。", "", Alert::kNotice, {}, {}, "确定");
            return;
        }
    }
    confirmNextWave();
}

void TrainPracticeController::confirmNextWave() {
    // The request goes out only from the alert's confirm handler, since the new wave makes the
    // present one vanish.
    Alert::show("刷新下一个波怪，上一波怪将消失，您是否确定刷新？", "", Alert::kQuestion,
                {this, [] { send(12060); }});
}

void TrainPracticeController::onLeave() {
    // Only asks about the boss, as the exit button does; the leave request itself is sent from
    // onBossAnswer.
    send(12049);
}

void TrainPracticeController::onExitButtonClick() {
    send(12049);
}

void TrainPracticeController::onBossAnswer(const SCMD12049& reply) {
    // A dead boss, 0, lets the player out without a question; a living one, 1, asks first and
    // leaves on confirmation. Any other value does nothing, and the player stays.
    if (reply.a_alive == kBossDead) {
        sendLeave();
    } else if (reply.a_alive == kBossAlive) {
        Alert::show("您尚未击杀试炼最终BOSS，是否确定现在离开试炼副本？", "", Alert::kQuestion,
                    {this, [] { sendLeave(); }});
    }
}

} // namespace korivan
