/*
 * Keeps one quest in the tracker, shows its label and takes the player to its target when pressed.
 * setTaskID() sets the quest, and where its state allows, the label and targetText_ too;
 * onUpdateTask() picks a quest from the model, while onSelectTask() takes the one it is told. A
 * press runs through onPress() to follow(), which deals with an open quest dialog first and
 * otherwise dispatches WAYFINDING with a link cut from targetText_. The arrow runs beside this,
 * driven by a timer and TASK_FOLLOW.
 */
#include "game/quests/view/NewTaskFollowView.hpp"

#include "base/text.hpp"
#include "core/TimerManager.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/Player.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/dialog/DialogController.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TaskTexts.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/LockStage.hpp"
#include "platform/Loop.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kLabelHeight = 80;
constexpr double kLabelRise = 3;
constexpr int kTapLockMs = 300;
constexpr int kFirstWindowLevel = 11;

constexpr Point kArrowPlace{260, 95};
constexpr int kArrowFrameMs = 60;
constexpr int kReminderMs = 5000;
// The arrow is made, follows the NPC dialog, and comes back by itself, up to these levels.
constexpr int kLastArrowLevel = 42;
constexpr int kLastFollowingLevel = 35;
constexpr int kLastReminderLevel = 20;

int roleLevel() {
    return ownRole().lev();
}

/// Of a target's two links the first names the scene, and the second the NPC or monster.
std::optional<std::string> linkToFollow(std::string_view targetText) {
    // The first piece is the text before any link. With two links there are three pieces, and the
    // third is used; with one link, the second. The piece is cut at the end of the attribute, so
    // "event:7'>Name" gives "7".
    const std::vector<std::string> pieces = text::split(targetText, "event:");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    const std::string& piece = pieces[pieces.size() > 2 ? 2 : 1];
    return piece.substr(0, piece.find("'>"));
}

} // namespace

NewTaskFollowView::NewTaskFollowView() {
    setName("newTaskFollow");
    const auto skin = placeSymbol<Sprite>(*this, "newTaskFollow");
    taskBtn_ = skin->child<Sprite>("taskBtn");
    taskDesBtn_ = skin->child("taskDesBtn");
    // Checked again in setTaskID(), so the button appears when a quest is set after the player has
    // reached level 11.
    taskDesBtn_->setVisible(roleLevel() >= kFirstWindowLevel);

    // The skin's own field lends only its place and width. The label laid over it carries the
    // text.
    const auto field = taskBtn_->child<TextField>("taskName");
    field->setMouseEnabled(false);
    label_ = place<CustomTextfield>(*taskBtn_, field->x(), field->y() - kLabelRise);
    label_->setName("taskName");
    label_->setSize(field->width(), kLabelHeight);
    label_->setDefaultTextFormat({.size = 22, .color = 0x98CCF4, .bold = true});
    label_->setWordWrap(true);

    taskBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, &NewTaskFollowView::onPress);
    taskDesBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                  [] { bus().dispatchEvent(EventName::SHOW_UI_TASK, std::nullopt); });
    // Keeps presses on the tracker from whatever lies above it in the display tree. The listeners
    // of the two buttons sit deeper and have run by then.
    addEventListener(MouseEvent::MOUSE_DOWN, this, [](const MouseEvent& press) { press.stopPropagation(); });
    bus().addWeakEventListener(EventName::INIT_TASK_FOLLOW, this, &NewTaskFollowView::onUpdateTask);
    bus().addWeakEventListener(EventName::SELECT_TASK, this, &NewTaskFollowView::onSelectTask);
    setUpArrow();
    if (roleLevel() <= 1) {
        DialogController::getInstance().whenDialogueFinishes({this, &NewTaskFollowView::pointAtTracker});
    }
}

void NewTaskFollowView::setVisible(bool visible) {
    wanted_ = visible;
    // The two flags are kept apart so that neither caller undoes the other. A setVisible(true)
    // while the tracker is set aside shows nothing yet, but takes effect at setAside(false).
    Sprite::setVisible(wanted_ && !aside_);
}

void NewTaskFollowView::setAside(bool aside) {
    aside_ = aside;
    Sprite::setVisible(wanted_ && !aside_);
}

void NewTaskFollowView::onUpdateTask() {
    const TaskDataModel& model = TaskDataModel::getInstance();
    if (quest_) {
        // Looks the quest up again by its id, which may leave quest_ null if it is in neither list
        // any more; hence the second check. A quest still found is kept while at most one other or
        // the same quest can be taken.
        setTaskID(quest_->id);
        if (quest_ && model.canTaskList().size() <= 1) {
            return;
        }
        // taskFollow() returns early on an empty list without touching this text. Left in place,
        // it would keep the quests that can be taken from being tried below.
        targetText_.clear();
    }
    taskFollow(model.receivedTaskList());
    if (targetText_.empty()) {
        taskFollow(model.canTaskList());
    }
}

void NewTaskFollowView::taskFollow(TaskVOList quests) {
    if (quests.empty()) {
        return;
    }
    targetText_.clear();
    // Sorts the copy passed in, so the model's order is untouched. Lower types come first, and
    // quests of one type keep their order.
    std::ranges::stable_sort(quests, {}, [](const Ref<TaskVO>& quest) { return quest->type; });
    // Stops at the first quest that yields a target text. If none does, quest_ is the last one
    // tried.
    for (auto quest = quests.begin(); quest != quests.end() && targetText_.empty(); ++quest) {
        setTaskID((*quest)->id);
    }
}

void NewTaskFollowView::setTaskID(int questId) {
    if (roleLevel() >= kFirstWindowLevel) {
        taskDesBtn_->setVisible(true);
    }
    const TaskDataModel& model = TaskDataModel::getInstance();
    // A received quest takes precedence over one that can still be taken.
    const Ref<TaskVO> received = model.getReceivedTaskById(questId);
    quest_ = received ? received : model.getCanTaskById(questId);
    // Leaves the label and targetText_ as they were. This is why taskFollow() clears the text
    // before its loop: a quest that needs a higher level then counts as having no target.
    if (!quest_ || quest_->state() == QuestState::NeedsLevel) {
        return;
    }
    // One such target is enough to make follow() open the quest window instead of finding a way.
    isManual_ = std::ranges::any_of(quest_->taskTips, [](const Ref<TaskTipVO>& target) {
        return target->type == QuestTarget::kBattlefieldKills;
    });
    label_->setHtmlText(TaskTexts::makeTrackerLabel(*quest_));
    targetText_ = TaskTexts::makeTaskTip(*quest_);
}

void NewTaskFollowView::showProgress() {
    if (quest_ && !TaskDataModel::getInstance().receivedTaskList().empty()) {
        // Redraws the label alone; the quest and its target text stay.
        label_->setHtmlText(TaskTexts::makeTrackerLabel(*quest_));
    }
}

void NewTaskFollowView::onSelectTask(const TaskSelection& selection) {
    setTaskID(selection.taskid);
    if (selection.start) {
        follow();
    }
}

void NewTaskFollowView::onPress() {
    // exchange() closes the lock and tells whether it was closed already, so further presses
    // within 300 ms are dropped.
    if (!std::exchange(isTiming_, true)) {
        Loop::getInstance().delay(kTapLockMs, {this, [this] { isTiming_ = false; }});
        follow();
    }
}

void NewTaskFollowView::follow() {
    if (SceneCommon::getInstance().isPluck) {
        Message::show("正在采集中...");
        return;
    }
    // An open dialog comes before the way to the target, and may use up the press.
    if (advanceDialog()) {
        return;
    }
    if (targetText_.empty()) {
        // Without a target this press just looks for a quest. It takes another one to set out.
        onUpdateTask();
        return;
    }
    const std::optional<std::string> link = linkToFollow(targetText_);
    // With no link to follow, or a target marked as manual, the quest window is opened instead.
    if (isManual_ || !link) {
        bus().dispatchEvent(EventName::SHOW_UI_TASK, std::nullopt);
        return;
    }
    if (roleLevel() == 1) {
        arrow_->setVisible(false);
        if (const Ref<Player> role = Scene::getInstance().role()) {
            role->dirState->setFrame(DirState::kUpLeft);
        }
    }
    bus().dispatchEvent(EventName::WAYFINDING, *link);
}

bool NewTaskFollowView::advanceDialog() {
    DialogController& dialog = DialogController::getInstance();
    if (!dialog.isTaskDialogOpen()) {
        return false;
    }
    // An unfinished quest has work left elsewhere, so the dialog is closed and false lets follow()
    // go on to the target. In other states the press moves the dialog on and ends there.
    if (quest_ && quest_->state() == QuestState::Unfinished) {
        dialog.hide();
        return false;
    }
    bus().dispatchEvent(EventName::DIALOG_EVENT);
    return true;
}

void NewTaskFollowView::setUpArrow() {
    arrow_ = place<ArtClip>(*this, kArrowPlace.x, kArrowPlace.y, kArrowFrameMs);
    arrow_->setName("taskArrow");
    arrow_->setRotation(180);
    arrow_->setVisible(false);
    const int level = roleLevel();
    if (level <= kLastArrowLevel && !TaskController::getInstance().guideHidesTrackerArrow()) {
        // Run from the callback of showArt(), because the frame range depends on totalFrames of
        // the art.
        const auto play = [this] { arrow_->gotoAndPlay(1, true, 1, arrow_->totalFrames - 1); };
        arrow_->showArt(mapPackageUrl("taskEffect/taskArrow"), ArtLife::Permanent, {this, play});
    }
    // The level is read once, at construction. A tracker made at level 1 starts no reminder.
    if (level > 1 && level <= kLastReminderLevel) {
        TimerManager::getInstance().add(kReminderMs, {this, &NewTaskFollowView::remindOfArrow});
    }
    bus().addWeakEventListener(EventName::TASK_FOLLOW, this, &NewTaskFollowView::onArrowWanted);
}

void NewTaskFollowView::remindOfArrow() {
    // Brings the arrow back every five seconds, even after something else has hidden it. Past
    // level 20 the timer removes itself, using the same object and method it was added with.
    if (roleLevel() <= kLastReminderLevel) {
        arrow_->setVisible(true);
    } else {
        TimerManager::getInstance().remove({this, &NewTaskFollowView::remindOfArrow});
    }
}

void NewTaskFollowView::onArrowWanted(bool isWanted) {
    const int level = roleLevel();
    // Worked out before the listener is dropped, so the last event past level 35 still hides the
    // arrow.
    arrow_->setVisible(isWanted && level > 1 && level <= kLastFollowingLevel);
    if (level > kLastFollowingLevel) {
        bus().removeEventListener(EventName::TASK_FOLLOW, this, &NewTaskFollowView::onArrowWanted);
    }
}

void NewTaskFollowView::pointAtTracker() {
    LockStage::lockDisplay(taskBtn_, 1, true, LockStage::kRight);
}

void NewTaskFollowView::showView() {
    // The contest's scenes decide the tracker's visibility by themselves.
    (void)ServerGymkManager::getInstance().shielded();
}

} // namespace korivan
