/*
 * Walks each quest list, prepares the containers of the windows that the guide points into, and
 * hands the due steps to the view. The step table is loaded on first need: until it arrives,
 * `addToWindow` and `freeGuide` only record a request in `NoviceGuideModel` and start the load,
 * and `onStepsLoaded` replays the one request recorded last. The containers, the bag highlights
 * and `openBagId` also live in that model. Each new list and each free guide first drops the
 * earlier containers.
 */
#include "game/guide/StepGuide.hpp"

#include "display/Sprite.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/NoviceGuideView.hpp"
#include "game/guide/events.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "ui/LayerManager.hpp"
#include <algorithm>
#include <array>
#include <utility>

namespace korivan {
namespace {

/// The quests whose steps follow rules of their own.
enum ScriptedQuest {
    kOpenGift = 20201,
    kChooseCamp = 20219,
    kFuseWeapon = 20310,
    kBuyInShop = 20337,
    kLearnPassive = 40100,
    kPetSkills = 40503,
    kEnterDungeon = 61002,
    kStrengthen = 83180,
    kUseWarehouse = 83200,
};

constexpr int kFirstLateQuest = 20397;
constexpr std::array kLateGuidedQuests{kEnterDungeon, kLearnPassive, kStrengthen, kUseWarehouse, kPetSkills};
constexpr int kShopHandInIndex = 4;
constexpr int kFirstFusionStep = 1;
constexpr int kReady = NoviceGuideVo::kReadyToHandIn;

bool isGuidedType(const TaskVO& quest) {
    return quest.type == QuestType::kMain || quest.type == QuestType::kBranch ||
           quest.type == QuestType::kNovice || quest.isDungeonQuest();
}

// Decides which quest may be replayed once the table has loaded. 20310 passes as lower than 20397
// and 40503 passes through the list, but 40502 does not. Each quest that passes overwrites the one
// before.
bool isWorthRemembering(int questId) {
    return questId < kFirstLateQuest ||
           std::ranges::find(kLateGuidedQuests, questId) != kLateGuidedQuests.end();
}

/// The dialog and the warehouse show these two themselves.
bool isWarehouseStep(int index) {
    return index == 1 || index == 2;
}

// A skipped step gets no container at all, whereas one refused by `isPresented` still does. For
// 20337 in progress no step is skipped, yet only index 0 is shown; once it is ready, only index 4
// gets through.
bool isSkipped(int questId, int index, int state, int kind) {
    const bool isAcceptable = kind == QuestList::kAcceptable;
    switch (questId) {
    case kBuyInShop: return isAcceptable || (state == kReady && index != kShopHandInIndex);
    case kUseWarehouse: return state == kReady && isWarehouseStep(index);
    case kPetSkills: return isAcceptable || state == kReady;
    default: return false;
    }
}

// Asked for received quests only. 20337 goes by position and ignores `finishState`; 61002 and
// 83180 never show a step here, though their containers are made.
bool isPresented(const NoviceGuideVo& step, int index, int state) {
    const bool isDue = step.finishState == state;
    switch (step.taskId) {
    case kBuyInShop: return index == (state == kReady ? kShopHandInIndex : 0);
    case kUseWarehouse: return isDue && !isWarehouseStep(index);
    case kPetSkills: return isDue && index == 0;
    case kEnterDungeon:
    case kStrengthen: return false;
    default: return isDue;
    }
}

// Call it only once the table has loaded, since `value()` throws on an empty optional; both
// callers return early until `isNoviceInited_` is set. The result is a copy, so events sent while
// looping over it cannot invalidate it.
std::vector<NoviceGuideVo> stepsOf(int questId) {
    const GuideSteps& steps = NoviceGuideModel::getInstance().noviceXmlDic.value();
    const auto found = steps.find(questId);
    return found == steps.end() ? std::vector<NoviceGuideVo>() : found->second;
}

void remember(int questId, int state, int kind) {
    NoviceGuideModel& model = NoviceGuideModel::getInstance();
    model.currentId = questId;
    model.currentState = state;
    model.currentType = kind;
}

/// The containers of the later targets are dropped by their own windows.
void clearGuide() {
    // `containerOf` must give a slot for every flag from 2 to 9, as its result is dereferenced
    // without a test.
    for (int flag = GuideTarget::kBag; flag <= GuideTarget::kPurchase; ++flag) {
        // Emptying the slot makes `makeTarget` build a new sprite next time, while the local
        // reference keeps the old one alive until it is detached.
        if (const Ref<Sprite> container =
                std::exchange(*NoviceGuideModel::getInstance().containerOf(flag), nullptr)) {
            container->removeFromParent();
            container->removeChildren();
        }
    }
}

void hideStageGuide() {
    for (const Ref<DisplayObject>& mark : LayerManager::guideLayer()->children()) {
        mark->setVisible(false);
    }
}

} // namespace

StepGuide::StepGuide() {
    dispatcher.addEventListener(EventName::INIT_TASK_FOLLOW, this, &StepGuide::onQuestList);
    dispatcher.addEventListener(EventName::FREE_GUIDE, this, &StepGuide::freeGuide);
}

void StepGuide::onQuestList(const TaskVOList& quests) {
    clearGuide();
    for (const Ref<TaskVO>& quest : quests) {
        if (!isGuidedType(*quest)) {
            continue;
        }
        // Once the camp is chosen the quest only waits to be handed in: the choice is not asked for again.
        if (quest->id == kChooseCamp && quest->bigType == QuestList::kReceived &&
            quest->state() != QuestState::ReadyToHandIn) {
            dispatcher.dispatchEvent(EventName::OPEN_TRIBAL_PANEL);
        }
        // Only the first target's state counts, and `front()` needs a non-empty list, so a quest
        // without targets gets no steps.
        if (!quest->taskTips.empty()) {
            addToWindow(quest->id, quest->taskTips.front()->isFinish, quest->bigType);
        }
    }
}

void StepGuide::addToWindow(int questId, int state, int kind) {
    const bool isReceived = kind == QuestList::kReceived;
    if (!isNoviceInited_) {
        if (isReceived && isWorthRemembering(questId)) {
            remember(questId, state, kind);
        }
        loadSteps();
        return;
    }
    // The dungeon quest is guided only while it is received and unfinished.
    if (questId == kEnterDungeon && (state == kReady || !isReceived)) {
        return;
    }
    NoviceGuideModel& model = NoviceGuideModel::getInstance();
    model.currentId = questId;
    const std::vector<NoviceGuideVo> steps = stepsOf(questId);
    for (int index = 0; index < std::ssize(steps); ++index) {
        const NoviceGuideVo& step = steps[index];
        // This comes before the skip test, so even a skipped step sets the highlights. A step
        // without items resets them to nullopt.
        if (step.flag == GuideTarget::kBag || step.flag == GuideTarget::kWeaponFusionFilter) {
            model.bagViewGoodsTypeIdArr = step.goodsTypeIdArr;
        }
        if (isSkipped(questId, index, state, kind)) {
            continue;
        }
        makeTarget(step.flag);
        if (isReceived) {
            // Received quests match steps against their state; other kinds show only the steps
            // marked -1.
            followReceived(step, index, state);
        } else if (step.finishState == NoviceGuideVo::kAcceptable) {
            view_->setData(step);
        }
    }
}

void StepGuide::followReceived(const NoviceGuideVo& step, int index, int state) {
    if (step.taskId != kOpenGift) {
        // While 20337 is in progress this holds 20337, and 0 once it is ready to hand in. The gift
        // quest leaves the value as it was.
        NoviceGuideModel::getInstance().openBagId = state == kReady ? 0 : step.taskId;
    }
    if (step.taskId == kFuseWeapon) {
        TaskDataModel::getInstance().isNeedJudgeCompose = true;
        if (state == NoviceGuideVo::kInProgress) {
            // The fusion steps are not shown from here. The event leads to this class's own
            // `freeGuide`, which presents the steps numbered 1.
            dispatcher.dispatchEvent(EventName::FREE_GUIDE, {.step = kFirstFusionStep, .id = kFuseWeapon});
        }
    } else if (isPresented(step, index, state)) {
        view_->setData(step);
    }
}

void StepGuide::freeGuide(const FreeGuide& request) {
    if (!isNoviceInited_) {
        // The step number is not recorded: the replay runs through `addToWindow` as a received
        // quest in progress and selects by state.
        remember(request.id, NoviceGuideVo::kInProgress, QuestList::kReceived);
        loadSteps();
        return;
    }
    clearGuide();
    NoviceGuideModel& model = NoviceGuideModel::getInstance();
    for (const NoviceGuideVo& step : stepsOf(request.id)) {
        if (step.step != request.step) {
            continue;
        }
        // Unlike in `addToWindow`, a plain bag step leaves the highlights alone.
        if (step.flag == GuideTarget::kWeaponFusionFilter) {
            model.bagViewGoodsTypeIdArr = step.goodsTypeIdArr;
        }
        makeTarget(step.flag);
        if (request.id != kOpenGift) {
            model.openBagId = request.id;
        }
        view_->setData(step);
    }
}

void StepGuide::loadSteps() {
    // `view_` doubles as the mark that loading has begun, so repeated requests add no second load
    // or listener.
    if (view_) {
        return;
    }
    dispatcher.addEventListener(EventName::HIDE_STAGE_GUIDE, this, &hideStageGuide);
    view_ = make<NoviceGuideView>();
    view_->addEventListener(EventName::NOVICE_GUIDE_CREATE_COMPLETE, this, &StepGuide::onStepsLoaded);
    view_->loadSteps();
}

void StepGuide::onStepsLoaded() {
    // Must be set before the replay, or `addToWindow` would take its early return again and show
    // nothing.
    isNoviceInited_ = true;
    const NoviceGuideModel& model = NoviceGuideModel::getInstance();
    addToWindow(model.currentId, model.currentState, model.currentType);
}

void StepGuide::makeTarget(int flag) {
    Ref<Sprite>* const container = NoviceGuideModel::getInstance().containerOf(flag);
    // An existing container is kept, so several steps can share one window; a null slot means that
    // the flag has no container.
    if (container != nullptr && !*container) {
        *container = make<Sprite>();
    }
    if (flag == GuideTarget::kBag || flag == GuideTarget::kRole || flag == GuideTarget::kWeaponFusion) {
        dispatcher.dispatchEvent(EventName::GUIDE_SHOW, flag);
    }
}

} // namespace korivan
