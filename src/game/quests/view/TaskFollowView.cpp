/*
 * Decides what the left panel holds and whether it stands at all. setIndex is the centre: it fills
 * the panel for a given index and ends in showIfAny, which weighs the wishes of the scene against
 * the content. Only chooseIndex changes currentIndex_, so a scene can show the team through
 * setIndex, and a later change in the team list lays out the current quest index again. A
 * replacement page, once given, takes the place of both quest indexes until reInitToTask.
 */
#include "game/quests/view/TaskFollowView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/TeamController.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/TeammateFrames.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomScroller.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"

namespace korivan {
namespace {

constexpr int kWidth = 205;
constexpr int kHeight = 150;
constexpr int kLastEmptyingLevel = 30;
constexpr double kTeammatesX = -8;
constexpr double kTeammatesY = -12;

} // namespace

TaskFollowView::TaskFollowView() : content_(make<ScrollPaneContent>()) {
    setName("taskFollowView");
    const auto background = placeSymbol<Sprite>(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    background->setCacheAsBitmap(true);
    background->setTouchable(false);
    background_ = background;
    add<CustomScroller>()->setTarget(content_, kWidth, kHeight);
    needChange();

    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       [this] { setX(0); });
    TaskDataModel::getInstance().addEventListener(TaskDataModel::IS_VISIBLE, this,
                                                  &TaskFollowView::setVisible);
    // The frames belong to the team controller and may hang elsewhere, so their parent is compared
    // with this panel before they are counted or removed.
    teammates_ = TeamController::getInstance().teammateContainer();
    teammates_->addEventListener(TeammateFrames::UPDATE_TEAM_LIST_FOLLOWVIEW, this,
                                 [this] { setIndex(currentIndex_); });
    TeamModel::getInstance().addEventListener(TeamModel::UPDATE_TEAM_LIST, this,
                                              [this] { setIndex(currentIndex_); });
}

void TaskFollowView::setVisible(bool visible) {
    wanted_ = visible;
    showIfAny();
}

void TaskFollowView::setAside(bool aside) {
    aside_ = aside;
    showIfAny();
}

void TaskFollowView::showIfAny() {
    // An empty box at the left edge would say nothing and take the taps meant for the ground beneath: the
    // panel stands only round what it holds, a dungeon's page or the team.
    const bool shown =
        wanted_ && !aside_ && (content_->numChildren() > 0 || teammates_->parent().get() == this);
    // The base method is called by name: the override here would record the result as the scene's
    // wish and call showIfAny again without end.
    Sprite::setVisible(shown);
    setX(shown ? 0 : -width());
}

// At level 30 the content is still emptied by setIndex; from 31 on it is kept. The flag is read
// from the role only here, so this has to be called when the level passes the limit.
void TaskFollowView::needChange() {
    keepsContent_ = ownRole().lev() > kLastEmptyingLevel;
}

void TaskFollowView::initData() {
    const TaskVOList received = TaskDataModel::getInstance().receivedTaskList();
    // A list that holds nothing but this one quest counts as empty, and the panel starts on the
    // acceptable index.
    const bool hasOnlyWeaponQuest = received.size() == 1 && received.front()->id == kPurpleWeaponQuest;
    chooseIndex(!received.empty() && !hasOnlyWeaponQuest);
}

void TaskFollowView::reChooseReceivedView() {
    if (currentIndex_ != kReceived) {
        chooseIndex(!TaskDataModel::getInstance().receivedTaskList().empty());
    }
}

void TaskFollowView::chooseIndex(bool hasReceivedQuests) {
    // setIndex may keep old content when keepsContent_ is set, so a real change of index empties
    // the panel first.
    emptyContent();
    currentIndex_ = hasReceivedQuests ? kReceived : kAcceptable;
    setIndex(currentIndex_);
}

void TaskFollowView::setIndex(int index) {
    if (index == kReceived && replacement_) {
        emptyContent();
        content_->addChild(replacement_);
    } else if (index == kReceived || index == kAcceptable) {
        // Only the acceptable index brings the background back and takes the team out; the
        // received index leaves both as they are.
        if (index == kAcceptable) {
            background_->setVisible(true);
            if (teammates_->parent().get() == this) {
                removeChild(teammates_);
            }
        }
        if (replacement_) {
            // A dungeon's page stands for both quest lists until the dungeon takes it back.
            emptyContent();
            content_->addChild(replacement_);
        } else if (!keepsContent_) {
            emptyContent();
        }
    } else {
        emptyContent();
        background_->setVisible(false);
        // Without teammates nothing is added, and with the content emptied above, showIfAny then
        // hides the panel unless the frames already hang here.
        if (teammates_->hasMan()) {
            addChild(teammates_);
            teammates_->setX(kTeammatesX);
            teammates_->setY(kTeammatesY);
        }
    }
    showIfAny();
}

void TaskFollowView::replaceTabBarData(const TaskFollowReplaceVo& record) {
    // Either quest index is accepted, and the page is shown under the received one. A record
    // without a sprite, or for another index, changes nothing.
    if (record.replaceSprite && (record.index == kReceived || record.index == kAcceptable)) {
        replacement_ = record.replaceSprite;
        setIndex(kReceived);
    }
}

void TaskFollowView::reInitToTask() {
    // The page has to be dropped first, or setIndex would put it straight back.
    replacement_ = nullptr;
    setIndex(kReceived);
}

void TaskFollowView::showView() {
    // The contest's scenes decide the tracker's visibility by themselves.
    (void)ServerGymkManager::getInstance().shielded();
}

void TaskFollowView::emptyContent() {
    content_->clear();
    ButtomController::removeShowTF();
}

} // namespace korivan
