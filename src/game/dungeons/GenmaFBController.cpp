/*
 * Guides the player through one story scene, driven by scene changes and the server's stage
 * notices. Stages 1 to 3 play a voice-over, and stage 1 also covers the screen in black, which a
 * timer fades away or a click removes. Stage 4 opens the leave window and starts a countdown that
 * asks to leave on its own. Entering another scene hides the exit button and leave window and
 * cancels the countdown, but both views are kept for the next visit. The two timers are
 * independent, and each is removed before it is added again.
 */
#include "game/dungeons/GenmaFBController.hpp"

#include "base/SingleGuard.hpp"
#include "core/TimerManager.hpp"
#include "core/events.hpp"
#include "display/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/SceneVos.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "game/shell/Global.hpp"
#include "game/sync/events.hpp"
#include "game/sync/leaveWindow.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {
namespace {

constexpr int kPeace = 1;
constexpr int kTeamMode = 4;
constexpr int kFadeMs = 200;
constexpr int kCountdownMs = 1000;
/// From this tick the black screen takes taps and fades.
constexpr int kTappableTick = 2;
constexpr int kFadingTick = 3;
// From full opacity the seventh step goes below 0. Steps start on tick 2, so an untouched screen
// is gone on tick 8, after about 1.6 seconds.
constexpr double kFadeStep = 0.15;

constexpr int kFirstStage = 1;
constexpr int kCleared = 4;
/// The story's voice-over of each stage.
constexpr int kVoiceOverBase = 96100;

bool isStoryScene(int sceneId) {
    return baseSceneId(sceneId) == GenmaFBController::kScene;
}

} // namespace

GenmaFBController::GenmaFBController() {
    guardSingle(typeid(GenmaFBController));
}

GenmaFBController::~GenmaFBController() = default;

void GenmaFBController::init() {
    dispatcher.addEventListener(EventName::INTOSCENE, this, &GenmaFBController::onIntoScene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &GenmaFBController::onResize);
    dispatcher.addEventListener(EventName::LEAVE_CLICK, this, &GenmaFBController::stopLeaveCountdown);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(31010, this, &GenmaFBController::onStage);
    socket.addCmdListener(12071, this, &GenmaFBController::onExits);
}

PopContainer& GenmaFBController::fb_LeaveView() {
    if (!leaveView_) {
        leaveView_ = makeLeaveWindow();
    }
    return *leaveView_;
}

void GenmaFBController::onIntoScene(const IntoScene& scene) {
    if (!isStoryScene(scene.id)) {
        if (exitButton_) {
            // Taken off the layer but kept, so a later entry adds the same button with its
            // listener.
            exitButton_->removeFromParent();
        }
        // A leave that is still counting would take the player out of wherever they went.
        stopLeaveCountdown();
        if (leaveView_) {
            leaveView_->setIsPop(false);
        }
        return;
    }
    if (!exitButton_) {
        exitButton_ = AssetManagement::scaleDisPlay(Reflection::createInstance("__exitFBbtn"));
        exitButton_->setName("exitGenmaButton");
        exitButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &GenmaFBController::askToExit);
    }
    // On a repeated entry with the button still shown, it is neither moved nor added again.
    if (!LayerManager::uiLayer()->contains(exitButton_)) {
        exitButton_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
        LayerManager::uiLayer()->addChild(exitButton_);
    }
    const PlayerBaseVo& role = ownRole();
    if (role.pkmode != kPeace && role.team == 1) {
        ButtomController::getInstance().changePKmode(kTeamMode);
    }
}

void GenmaFBController::onResize() {
    // Elsewhere the button is off the layer; the next entry places it for the new size.
    if (!isStoryScene(SceneManager::getInstance().currentId)) {
        return;
    }
    if (exitButton_) {
        exitButton_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
    }
    stretchBlackScreen();
}

void GenmaFBController::askToExit() {
    Alert::show("您确定要退出副本吗？", "", Alert::kQuestion, {this, [this] {
                                                                   if (leaveView_) {
                                                                       leaveView_->setIsPop(false);
                                                                   }
                                                                   // Stopped before the request, or leaveStep() could
                                                                   // send a second one while the player waits to be
                                                                   // taken out.
                                                                   stopLeaveCountdown();
                                                                   send(12030, CCMD12030{kScene});
                                                               }});
}

void GenmaFBController::onStage(const SCMD31010& notice) {
    const int stage = notice.a_result;
    if (stage >= kFirstStage && stage < kCleared) {
        SceneIntoEffectManager::getInstance().showStoryVoiceOver(kVoiceOverBase + stage);
        if (stage == kFirstStage) {
            // A repeated stage 1 keeps the running black screen and its fade, and returns before
            // GENMA_BLACK goes out.
            if (black_) {
                return;
            }
            buildBlackScreen();
        }
    } else if (stage == kCleared) {
        startLeaveCountdown();
    }
    // Also sent for stages outside 1 to 4, which do nothing else here.
    dispatcher.dispatchEvent(EventName::GENMA_BLACK);
}

void GenmaFBController::onExits(const SCMD12071& notice) {
    SceneManager& scene = SceneManager::getInstance();
    // The notice replaces the whole set: an empty list leaves the scene without exits.
    scene.removeAllExit();
    for (const SCMDTELEPORT& element : notice.a_exitList) {
        const auto exit = make<ExitVo>();
        exit->index = element.a_id;
        exit->id = element.b_sceneId;
        exit->name = element.c_sceneName;
        exit->x = element.d_x;
        exit->y = element.e_y;
        scene.addExit(exit);
    }
}

void GenmaFBController::buildBlackScreen() {
    black_ = make<Sprite>();
    black_->setName("genmaBlack");
    const auto rectangle = make<Sprite>();
    // One pixel square, so that the scale set in stretchBlackScreen() is the size in pixels: a
    // stage 800 wide needs a scaleX of 800.
    rectangle->graphics().beginFill(0x000000).drawRect(0, 0, 1, 1);
    black_->addChild(rectangle);
    // Deaf to the mouse until the second tick, so a tap made just as it appears does not dismiss
    // it.
    black_->setMouseEnabled(false);
    black_->addEventListener(MouseEvent::CLICK, this, &GenmaFBController::removeBlackScreen);
    LayerManager::blackLayer()->addChild(black_);
    TimerManager& timers = TimerManager::getInstance();
    timers.remove({this, &GenmaFBController::fadeStep});
    timers.add(kFadeMs, {this, &GenmaFBController::fadeStep});
    fadeTicks_ = 0;
    stretchBlackScreen();
}

void GenmaFBController::stretchBlackScreen() {
    if (black_) {
        black_->setScaleX(StageProxy::width());
        black_->setScaleY(StageProxy::height());
    }
}

void GenmaFBController::fadeStep() {
    if (!black_) {
        TimerManager::getInstance().remove({this, &GenmaFBController::fadeStep});
        return;
    }
    ++fadeTicks_;
    if (fadeTicks_ == kTappableTick) {
        black_->setMouseEnabled(true);
        // Jumps straight to the fading count, so the first fade step falls on this same tick.
        fadeTicks_ = kFadingTick;
    }
    if (fadeTicks_ >= kFadingTick) {
        black_->setAlpha(black_->alpha() - kFadeStep);
        // removeBlackScreen() clears black_ as well as the timer, so nothing may use black_ after
        // this point in the tick.
        if (black_->alpha() <= 0) {
            removeBlackScreen();
        }
    }
}

void GenmaFBController::removeBlackScreen() {
    // Reached from a click or from the last fade step; a click comes while the timer is still
    // running, so it has to go here.
    TimerManager::getInstance().remove({this, &GenmaFBController::fadeStep});
    if (black_) {
        black_->removeEventListener(MouseEvent::CLICK, this, &GenmaFBController::removeBlackScreen);
        black_->removeChildren();
        black_->removeFromParent();
        black_ = nullptr;
    }
    fadeTicks_ = 0;
}

void GenmaFBController::startLeaveCountdown() {
    TimerManager& timers = TimerManager::getInstance();
    // A second notice of stage 4 starts the full 20 seconds afresh instead of running two timers.
    timers.remove({this, &GenmaFBController::leaveStep});
    leaveCountdown_ = kLeaveSeconds;
    timers.add(kCountdownMs, {this, &GenmaFBController::leaveStep});
    offerToLeave(fb_LeaveView(), kScene);
}

void GenmaFBController::leaveStep() {
    --leaveCountdown_;
    // Counts 19, 18 and so on; the request goes out on the 20th tick, about 20 seconds after the
    // start.
    if (leaveCountdown_ > 0) {
        return;
    }
    fb_LeaveView().setIsPop(false);
    stopLeaveCountdown();
    send(12030, CCMD12030{kScene});
}

void GenmaFBController::stopLeaveCountdown() {
    TimerManager::getInstance().remove({this, &GenmaFBController::leaveStep});
    // Back to 20, so leaveCountdown() reads full while nothing is counting.
    leaveCountdown_ = kLeaveSeconds;
}

} // namespace korivan
