/*
 * Builds the quest window, the auto-walk and their collaborators once, and then passes the public
 * calls on to them. One walk object is shared by digging, fly shoes, guidance and links, so all of
 * them steer the same walk. Calls that reach the window, the walk or the guidance need `init` to
 * have run; the static ones do not. The monster to attack and one of the guide flags live in
 * `TaskDataModel`.
 */
#include "game/quests/TaskController.hpp"

#include "game/arena/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/dialog/RewardRefresher.hpp"
#include "game/dungeons/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/AutoWalk.hpp"
#include "game/quests/CampChooser.hpp"
#include "game/quests/EscortPeriod.hpp"
#include "game/quests/FlyShoes.hpp"
#include "game/quests/QuestEffects.hpp"
#include "game/quests/QuestEntrusting.hpp"
#include "game/quests/QuestGuidance.hpp"
#include "game/quests/QuestHiring.hpp"
#include "game/quests/QuestLinks.hpp"
#include "game/quests/QuestLists.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TreasureDig.hpp"
#include "game/quests/view/TaskView.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

// The sign that opens the quest window on its entrust page.
constexpr int kEntrustSign = 1;

} // namespace

TaskController::TaskController() = default;
TaskController::~TaskController() = default;

// The window and the walk come first because the others are constructed with them. The listener
// comes last, so the window exists before a request to open it can arrive.
void TaskController::init() {
    taskView_ = makeScaled<TaskView>();
    walk_ = make<AutoWalk>();
    const auto dig = make<TreasureDig>(walk_);
    guidance_ = make<QuestGuidance>(walk_, dig, make<FlyShoes>(walk_));
    // Nothing here calls these again; the list only holds on to them.
    services_ = {
        make<QuestLists>(*taskView_),
        make<QuestLinks>(*taskView_, walk_, dig),
        make<QuestEffects>(),
        make<CampChooser>(),
        make<EscortPeriod>(),
        make<RewardRefresher>(),
        make<QuestEntrusting>(*taskView_),
        make<QuestHiring>(),
    };
    dispatcher.addEventListener(EventName::SHOW_UI_TASK, this, &TaskController::openTaskHandler);
}

TaskView& TaskController::taskView() const {
    return *taskView_;
}

// A refusal by the shield leaves the window as it is. An empty sign never equals the constant, so
// the page then stays the same.
void TaskController::openTaskHandler(std::optional<int> sign) {
    if (refusedByCrossServerShield()) {
        return;
    }
    taskView_->togglePop();
    if (sign == kEntrustSign) {
        taskView_->switchTask(TaskView::kEntrustPage);
    }
}

void TaskController::findElementHandler(const FindVo& target) {
    walk_->start(target);
}

void TaskController::roleMoveToElementId(int id, int kind, std::optional<TilePoint> tile) {
    walk_->actOn(id, kind, tile);
}

void TaskController::continueFindPath() {
    walk_->continueAfterEntry();
}

int TaskController::redressFindSceneId(int target, int current) {
    return AutoWalk::redressFindSceneId(target, current);
}

bool TaskController::checkFindSceneId(int a, int b) {
    return AutoWalk::checkFindSceneId(a, b);
}

// The model drops a target that is not a monster, and the one set before stays in force.
void TaskController::setAutoFindMonster(const FindVo& target) {
    TaskDataModel::getInstance().setFindMonster(target);
}

void TaskController::cancelAutoFindMonster() {
    TaskDataModel::getInstance().setFindMonster(std::nullopt);
}

void TaskController::taskDataFresh(const std::vector<Ref<TaskVO>>& quests) {
    guidance_->run(quests);
}

void TaskController::repeatTaskDataFresh() {
    guidance_->repeat();
}

// The mall guide is not among these, though it does count in `guideBlocksDialog`.
bool TaskController::guideHidesTrackerArrow() const {
    return isStrengthenGuide || isFirstDemonTower || isArenaMoreRanksGuide || isPetTraining ||
           isSkillStudyGuide || TaskDataModel::getInstance().isNeedJudgeCompose;
}

bool TaskController::guideBlocksDialog() const {
    // Only its window ends a guide. If no feature opens that window, the NPCs would stay silent for good.
    const auto runs = [this](bool flag, const auto& opener) {
        // With `isPetTraining` set but no listener for the pet window, this is false and the
        // dialog may open.
        return flag && dispatcher.hasEventListener(opener);
    };
    return runs(isStrengthenGuide, EventName::SHOW_UI_BUILD) ||
           runs(isFirstDemonTower, EventName::DEMONTOWER_SINGLER) ||
           runs(isArenaMoreRanksGuide, ArenaEvent::SHOW_UI_ARENA_VIEW) ||
           runs(isPetTraining, EventName::SHOW_UI_PET) || runs(isMallBuyGuide, EventName::SHOW_UI_MALL) ||
           runs(TaskDataModel::getInstance().isNeedJudgeCompose, EventName::SHOW_UI_EQUIPCOMPOSE) ||
           isSkillStudyGuide;
}

} // namespace korivan
