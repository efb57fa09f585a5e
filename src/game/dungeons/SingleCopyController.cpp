/*
 * Drives a solo dungeon from entry to result screen and keeps its button on the activity strip.
 * Scene changes show or clear the notice and exit button, while server messages update the combo
 * counter, dialogue, score and chapter window. Views are made on first use and reused, so their
 * members can be null until then and are tested where none should be created. Order matters twice:
 * the score is stored on arrival and shown when a later state notice calls for the result, and the
 * button has to exist before a standing reply can reach its tooltip.
 */
#include "game/dungeons/SingleCopyController.hpp"

#include "base/Instances.hpp"
#include "base/SingleGuard.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/Tween.hpp"
#include "display/events.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/SingleCopyCount.hpp"
#include "game/dungeons/view/SingleCopyDialog.hpp"
#include "game/dungeons/view/SingleCopyHelper.hpp"
#include "game/dungeons/view/SingleCopyView.hpp"
#include "game/dungeons/view/SingleNotice.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/shell/Global.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

constexpr int kStartDelayMs = 2000;
constexpr int kArrowDelayMs = 2000;
constexpr double kNoticeY = 185;
constexpr double kCountAbove = 230;
/// What the combo counter keeps between itself and the chat.
constexpr double kCountGap = 4;
constexpr double kComboSeconds = 5;
constexpr double kFlySeconds = 1;
constexpr double kFlyScale = 2;
constexpr double kArrowLeft = 40;
constexpr double kArrowBelow = 170;
constexpr int kArrowTurnedLeft = 2;

constexpr int kClaimed = 1;
// Code 1 has no entry: on35014Handler() deals with success before it looks here.
constexpr std::array<CodeText, 6> kClaimTexts{{{0, "失败"},
                                               {2, "关卡还没通过"},
                                               {3, "级别还没达到"},
                                               {4, "奖励已经领取"},
                                               {5, "跨服活动专服不能领取"},
                                               {6, "该奖励到30级才能领取"}}};

constexpr int kOpening = 1;
constexpr int kClosing = 2;
constexpr int kResult = 4;
constexpr std::array<const char*, 4> kWinds{"正在吹东风", "正在吹南风", "正在吹西风", "正在吹北风"};

constexpr const char* kNotCleared = "<font color='#CCE8CF'>Korivan传说\n__________________________\n"
                                    "成功挑战到：您尚未成功通关，\n请点击挑战！\n\n勋章奖励：无</font>";
// The seven placeholders are filled in the order on35010Handler() passes them: grade letter,
// chapter, then attack, health, mana, defence and resistance.
constexpr const char* kCleared =
    "<font color='#CCE8CF'>Korivan传说\n__________________________\n成功挑战到：{0}级，{1}\n\n勋章奖励：\n攻击力+{2}"
    "\n气   血+{3}\n法   力+{4}\n防   御+{5}\n全   抗+{6}</font>";
constexpr std::array<const char*, 6> kGradeLetters{"C", "B", "A", "S", "SS", "SSS"};

const char* gradeLetter(int grade) {
    // Grade 4 gives S; a grade outside 1 to 6 falls back to C instead of reading past the table.
    return grade >= 1 && grade <= 6 ? kGradeLetters.at(static_cast<std::size_t>(grade - 1))
                                    : kGradeLetters.front();
}

} // namespace

SingleCopyController::SingleCopyController() {
    guardSingle(typeid(SingleCopyController));
}

SingleCopyController::~SingleCopyController() = default;

void SingleCopyController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_SINGLECOPY, this,
                                &SingleCopyController::onOpenSingleCopyViewHandler);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &SingleCopyController::onIntoScene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SingleCopyController::onResize);
    dispatcher.addEventListener(EventName::REQUEST_ROW_CHANGE, this, [this] {
        // The row can change before the counter was made, or while it is off the layer; there is
        // nothing to place then.
        if (singleCopyCount_ && LayerManager::uiLayer()->contains(singleCopyCount_)) {
            placeCount();
        }
    });
    dispatcher.addEventListener(EventName::GAME_START, this, &SingleCopyController::onStartHandler);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(35010, this, &SingleCopyController::on35010Handler);
    socket.addCmdListener(35011, this, &SingleCopyController::on35011Handler);
    socket.addCmdListener(35012, this, &SingleCopyController::on35012Handler);
    socket.addCmdListener(35013, this, &SingleCopyController::on35013Handler);
    socket.addCmdListener(35014, this, &SingleCopyController::on35014Handler);
    socket.addCmdListener(35015, this, &SingleCopyController::on35015Handler);
    socket.addCmdListener(35016, this, &SingleCopyController::on35016Handler);
    socket.addCmdListener(35017, this, &SingleCopyController::on35017Handler);
}

SingleCopyView& SingleCopyController::singleCopyView() {
    return *madeOnce(singleCopyView_);
}

SingleNotice& SingleCopyController::singleNotice() {
    if (!singleNotice_) {
        singleNotice_ = makeScaled<SingleNotice>();
    }
    return *singleNotice_;
}

SingleCopyCount& SingleCopyController::singleCopyCount() {
    if (!singleCopyCount_) {
        singleCopyCount_ = makeScaled<SingleCopyCount>();
    }
    return *singleCopyCount_;
}

SingleCopyDialog& SingleCopyController::singleCopyDialog() {
    if (!singleCopyDialog_) {
        singleCopyDialog_ = make<SingleCopyDialog>();
    }
    return *singleCopyDialog_;
}

const Ref<Sprite>& SingleCopyController::singleBtn() {
    if (!singleBtn_) {
        singleBtn_ = make<Sprite>();
        singleBtn_->setName("singleCopyButton");
        singleBtn_->setButtonMode(true);
        placeSymbol(*singleBtn_, "SingleCopyBtn");
        onTap(singleBtn_, {this, &SingleCopyController::onOpenSingleCopyViewHandler});
        // Starts as not cleared and is rewritten when a 35010 reply comes; singleTips_ is set
        // here, and without it that reply is dropped.
        singleTips_ = ToolTipManager::getInstance().setToolTip(singleBtn_, kNotCleared);
        // As large on the strip as the other activities' icons.
        AssetManagement::scaleDisPlay(*singleBtn_);
    }
    return singleBtn_;
}

void SingleCopyController::toFlyIcon() {
    // The character window shows the solo story through the standing it hears itself; nothing to add there.
    const Ref<Sprite>& button = singleBtn();
    button->move(static_cast<int>(StageProxy::width()) >> 1, static_cast<int>(StageProxy::height()) >> 1);
    // It lands at the size of the strip's other icons on this screen.
    button->setScale(1);
    // The scale was put back to 1 first, so one left from the making of the button or an earlier
    // flight does not count twice.
    AssetManagement::scaleDisPlay(*button);
    const double landed = button->scaleX();
    // With a landing scale of 0.8 it starts at 1.6 and shrinks to 0.8 within one second.
    button->setScale(kFlyScale * landed);
    LayerManager::uiLayer()->addChild(button);
    Tween::to(button, kFlySeconds,
              {.scaleX = landed, .scaleY = landed, .onComplete = {this, &SingleCopyController::endFlyIn}});
}

void SingleCopyController::endFlyIn() {
    // The button goes to the strip first, because the arrow that is due two seconds later is
    // placed by the button's new parent.
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, Ref<DisplayObject>(singleBtn()));
    askForStanding();
    t_.start(kArrowDelayMs, {this, &SingleCopyController::pointAtButton});
}

void SingleCopyController::pointAtButton() {
    const Ref<DisplayObjectContainer> panel = singleBtn()->parent();
    // A button still on the flight layer, or on none, is not on the strip, so there is nothing to
    // point at.
    if (!panel || panel == LayerManager::uiLayer()) {
        return;
    }
    // For a panel at (600, 10) and a button at (50, 5) in it, the arrow goes to (610, 185).
    TaskArrowStatic::getInstance().addArrowGuider(panel->x() + singleBtn_->x() - kArrowLeft,
                                                  panel->y() + singleBtn_->y() + kArrowBelow,
                                                  kArrowTurnedLeft, LayerManager::uiLayer());
}

bool SingleCopyController::containSingleNotice() const {
    // Tests the member, not singleNotice(), so asking does not create the notice.
    return singleNotice_ && LayerManager::uiLayer()->contains(singleNotice_);
}

void SingleCopyController::onOpenSingleCopyViewHandler() {
    singleCopyView().setIsPop(true);
}

void SingleCopyController::onStartHandler() {
    // Removed at once, so it runs for the first start alone; a player below the level at that
    // moment is not looked at again by this handler.
    dispatcher.removeEventListener(EventName::GAME_START, this, &SingleCopyController::onStartHandler);
    if (ownRole().lev() < kStandingLevel) {
        return;
    }
    // Both conditions are read after the delay, so what arrives within those two seconds still
    // counts.
    startDelay_.start(kStartDelayMs, {this, [this] {
                                          if (!TaskDataModel::getInstance().getCanTaskById(kIntroQuest) &&
                                              !NoviceGuideModel::getInstance().singleCopyHelper) {
                                              // A player who has met the solo story keeps its button on the
                                              // strip.
                                              dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON,
                                                                       Ref<DisplayObject>(singleBtn()));
                                              askForStanding();
                                          }
                                      }});
}

void SingleCopyController::askForStanding() {
    // The reply is checked against the same own id, so somebody else's standing does not get into
    // the tooltip.
    send(35010, CCMD35010{ownRole().id});
}

void SingleCopyController::onIntoScene(const IntoScene& scene) {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (SingleCopyModel::isInstance(scene.id)) {
        TaskFollowController::getInstance().hideViews();
        SingleNotice& notice = singleNotice();
        notice.placeOnScreen();
        // Set on each entry, so going from one chapter's scene to another updates the notice that
        // is already up.
        notice.setCurrentCopy(SingleCopyModel::chapterOfScene(scene.id));
        if (!layer->contains(singleNotice_)) {
            layer->addChild(singleNotice_);
        }
        if (!exitBtn_) {
            exitBtn_ = AssetManagement::scaleDisPlay(Reflection::createInstance("__exitFBbtn"));
            exitBtn_->setName("exitSingleCopyButton");
            exitBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, &SingleCopyController::askToExit);
        }
        // Leaving takes the button off the layer but keeps it, so a later entry has to place and
        // add it again.
        if (!layer->contains(exitBtn_)) {
            exitBtn_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
            layer->addChild(exitBtn_);
        }
        return;
    }
    if (singleNotice_) {
        // Goes through the member, since singleNotice() would make a notice in every ordinary
        // scene.
        singleNotice_->allClear();
    }
    if (exitBtn_ && exitBtn_->parent()) {
        exitBtn_->removeFromParent();
    }
}

void SingleCopyController::askToExit() {
    Alert::show("您确定要离开Korivan传说吗？", "温馨提示", Alert::kQuestion,
                {this, [] {
                     // The dialogue may have hidden the tray, and no result screen will bring it back.
                     NotificationsManager::getInstance().setVisible(true);
                     // The request names the first scene whatever chapter is running; the button
                     // itself goes later, in onIntoScene().
                     send(12030, CCMD12030{SingleCopyModel::kFirstScene});
                 }});
}

void SingleCopyController::onResize() {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (exitBtn_ && layer->contains(exitBtn_)) {
        exitBtn_->setX(Global::leaveFubenBtnPosX());
    }
    if (singleCopyCount_ && layer->contains(singleCopyCount_)) {
        placeCount();
    }
    if (singleNotice_) {
        singleNotice_->placeOnScreen();
    }
}

// Callers have to make sure the counter exists. Three steps build on each other: the default
// place, then up clear of the chat, then aside from the request row. Starting from the default
// each time keeps earlier shifts from piling up.
void SingleCopyController::placeCount() {
    // Its place near the foot of the screen, or just above the chat where the chat reaches that high, so that
    // neither the count nor the chat's top line lies over the other.
    singleCopyCount_->move(static_cast<int>(StageProxy::width() - singleCopyCount_->width()) >> 1,
                           StageProxy::height() - kCountAbove);
    const IStripFloor* chat = Instances::service<IStripFloor>();
    const Ref<DisplayObjectContainer> layer = singleCopyCount_->parent();
    // Without a chat service or a parent there is nothing to measure against, and the default
    // place stands.
    if (chat == nullptr || !layer) {
        return;
    }
    const double chatTop = layer->globalToLocal({0, chat->stripFloor()}).y;
    // With the counter's bottom at 520 and the chat at 500, over is 520 + 4 - 500 = 24. Rounding
    // down can only move the counter further up, so the gap is kept.
    const double over = singleCopyCount_->getBounds(*layer).bottom() + kCountGap - chatTop;
    if (over > 0) {
        singleCopyCount_->setY(std::floor(singleCopyCount_->y() - over));
    }
    // It stands aside for the row of requests and what stands beside it, whose icons stay in reach.
    const Rect shown = singleCopyCount_->stageBounds();
    const Point beside = NotificationsManager::getInstance().besideRequestRow(
        shown.topLeft(), shown.width, shown.height, singleCopyCount_.get());
    // The answer is a stage point for the top left corner of what is seen, which need not be the
    // counter's own origin. So the difference of the two points, in layer coordinates, is added to
    // its position: from (300, 400) to (340, 400) on an unscaled layer moves it 40 to the right.
    singleCopyCount_->move(singleCopyCount_->position() + layer->globalToLocal(beside) -
                           layer->globalToLocal(shown.topLeft()));
}

void SingleCopyController::on35010Handler(const SCMD35010& reply) {
    // Without the button there is no tooltip to write to; endFlyIn() and onStartHandler() both
    // make it before they ask.
    if (reply.a_id != ownRole().id || !singleTips_) {
        return;
    }
    // Grade 0 means not cleared and is settled before the chapter lookup, so b_num does not matter
    // then.
    if (reply.c_grade == 0) {
        singleTips_->setTips(std::string(kNotCleared));
        return;
    }
    const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(reply.b_num);
    // For a chapter the model does not know, the tooltip keeps its previous text.
    if (chapter == nullptr) {
        return;
    }
    singleTips_->setTips(StringTool::changeTxt(kCleared, gradeLetter(reply.c_grade), chapter->chapter,
                                               reply.d_attack, reply.e_hp, reply.f_mp, reply.g_defense,
                                               reply.h_resistance));
}

void SingleCopyController::on35011Handler(const SCMD35011& reply) {
    singleCopyView().updateCopy(reply);
}

void SingleCopyController::on35012Handler(const SCMD35012& notice) {
    singleNotice().updateTxt(notice.a_time);
}

void SingleCopyController::on35013Handler(const SCMD35013& notice) {
    // Kept, not shown: on35016Handler() reads it when the result state comes. A newer score
    // overwrites it.
    SingleCopyModel::getInstance().scmd35013 = notice;
}

void SingleCopyController::on35014Handler(const SCMD35014& reply) {
    if (reply.c_result == kClaimed) {
        singleCopyView().updateSingleScore(reply.a_num, reply.b_grade);
        return;
    }
    toastResult(kClaimTexts, reply.c_result);
}

void SingleCopyController::on35015Handler(const SCMD35015& notice) {
    SingleCopyCount& counter = singleCopyCount();
    // Added before placeCount(), which needs a parent to measure against the chat and the request
    // row.
    if (!LayerManager::uiLayer()->contains(singleCopyCount_)) {
        LayerManager::uiLayer()->addChild(singleCopyCount_);
    }
    counter.updateNum(notice.a_count);
    // Placed with its digits, which may reach above the bar.
    placeCount();
    // Each new count hands over the full 5 seconds again.
    counter.updateTime(kComboSeconds);
}

void SingleCopyController::on35016Handler(const SCMD35016& notice) {
    switch (notice.b_state) {
    case kOpening:
        // The accessor makes the dialogue if needed, which is what lets the next line use the
        // member directly.
        singleCopyDialog().setIsPop(true);
        singleCopyDialog_->updateStart(notice.a_num, 1);
        break;
    case kClosing:
        singleCopyDialog().setIsPop(true);
        singleCopyDialog_->updateEnd(notice.a_num, 1);
        break;
    case kResult:
        // If no score has come yet, the result screen is left out; the 35013 message has to arrive
        // first.
        if (const auto& score = SingleCopyModel::getInstance().scmd35013) {
            SingleCopyHelper& result = SingleCopyHelper::getInstance();
            result.updateEndInfo(score->a_num, score->b_time, score->c_timePoint, score->d_hp,
                                 score->e_hpPoint, score->f_totalPoint, score->g_grade);
            result.gameOver();
        }
        break;
    default: break;
    }
}

void SingleCopyController::on35017Handler(const SCMD35017& notice) {
    const int wind = notice.a_wind;
    // Wind 2 shows the second text, at index 1. A value below 0 or above 4 is ignored, so the
    // message before it stays.
    if (wind == 0) {
        Message::fix();
    } else if (wind >= 1 && wind <= static_cast<int>(kWinds.size())) {
        Message::addfix(kWinds.at(static_cast<std::size_t>(wind - 1)));
    }
}

} // namespace korivan
