/*
 * Maps quest ids to the teaching steps that belong to them. One switch serves quests that are
 * being listed, the other quests that have just been accepted. A step sets a guide flag, then
 * opens a window by an event or calls a controller that points the way. The flags live in
 * NoviceGuideModel, TaskController and TaskDataModel, and several of them also keep a step from
 * running twice.
 */
#include "game/quests/questScripts.hpp"

#include "game/bag/events.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/dungeons/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/windowReport.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/events.hpp"
#include "game/workshop/events.hpp"

#include <utility>

namespace korivan {
namespace {

// The server's quest ids. Quests that teach the same thing may differ in when they do so: 20310
// opens the compose window whenever it is listed, 20517 only once it is accepted.
enum ScriptedQuest {
    kFirstPet = 20214,
    kFirstCompose = 20310,
    kFirstMount = 20317,
    kFirstSkill = 20357,
    kFindPetButton = 20408,
    kFirstStrengthen = 20414,
    kSecondCompose = 20517,
    kSecondSkill = 40100,
    kFindGuild = 40121,
    kPetTraining = 40163,
    kSecondStrengthen = 40166,
    kMountAlbum = 40173,
    kThirdSkill = 40250,
    kSoloDungeon = 40512,
    kDailyTargets = 50003,
    kSecondPetTraining = 50004,
    kFirstPurchase = 50005,
    kDemonTower = 51044,
};

constexpr int kFirstMountItem = 16000;
constexpr int kMountAlbumPage = 4;
// Slot and action are separate numbers that happen to be equal; changing one must not change the
// other.
constexpr int kRideSlot = 5;
constexpr int kRideAction = 5;

/// Sets the flag, and says whether it was clear.
bool begins(bool& flag) {
    // The first call on a clear flag returns true and leaves it set, so later calls return false
    // until something clears it.
    return !std::exchange(flag, true);
}

void useFirstMount() {
    // Without the item among the player's goods nothing happens.
    if (const Ref<GoodsInfo> mount = GoodsListManage::getInstance().getGoodsByType(kFirstMountItem)) {
        useFromBag(*mount);
    }
}

void teachSkill() {
    TaskController::getInstance().isSkillStudyGuide = true;
    QuestScripts::openSkillView();
}

} // namespace

void QuestScripts::runListedStep(const TaskVO& quest) {
    // A finished quest gets no teaching step. Only the first mount quest still does something: it
    // puts the ride action on the shortcut bar.
    if (quest.isAllFinish) {
        if (quest.id == kFirstMount) {
            ShortListManage::getInstance().addItem(kRideSlot, ShortInfoVo::kAction, kRideAction);
        }
        return;
    }
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    switch (quest.id) {
    // The steps without begins() run again at each listing until the quest is finished, so their
    // windows reopen.
    case kFirstCompose: openComposeView(); break;
    case kFirstSkill: teachSkill(); break;
    case kFindGuild: openGuildView(); break;
    case kFirstPet: bus().dispatchEvent(EventName::SHOW_UI_PET_FROM_TASK); break;
    case kFirstMount:
        // Listing recurs after every quest update, so the flag keeps a second mount item from
        // being used.
        if (begins(guide.HorseOut)) {
            useFirstMount();
        }
        break;
    case kMountAlbum:
        // Set without a test, unlike HorseOut, so the album opens at each listing.
        guide.HorseTuJian = true;
        openMountAlbum();
        break;
    case kSoloDungeon:
        if (begins(guide.singleCopyHelper)) {
            SingleCopyController::getInstance().toFlyIcon();
        }
        break;
    default: break;
    }
}

void QuestScripts::runAcceptStep(int questId) {
    TaskController& flags = TaskController::getInstance();
    switch (questId) {
    case kGuildBlessingQuest: GuildBlessingController::getInstance().ShowMainWindow(true); break;
    case kFirstStrengthen:
    case kSecondStrengthen:
        flags.isStrengthenGuide = true;
        bus().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt);
        break;
    case kSecondCompose:
        flags.isComposeGuide = true;
        openComposeView();
        break;
    case kDemonTower:
        flags.isFirstDemonTower = true;
        bus().dispatchEvent(EventName::DEMONTOWER_SINGLER);
        break;
    case kSecondSkill:
    case kThirdSkill: teachSkill(); break;
    case kFindPetButton:
        // This flag is shared with the two pet training quests below. Whichever of the three is
        // accepted first sets it, and the others then do nothing while it stays set.
        if (begins(flags.isPetTraining)) {
            ButtomController::petViewOpenGuide();
        }
        break;
    case kPetTraining:
    case kSecondPetTraining:
        if (begins(flags.isPetTraining)) {
            bus().dispatchEvent(EventName::SHOW_UI_PET, true);
        }
        break;
    case kDailyTargets:
        if (begins(flags.isFightingGuide)) {
            ButtomController::clickDailytaskBtnGuide();
        }
        break;
    case kFirstPurchase:
        if (begins(flags.isMallBuyGuide)) {
            ButtomController::mallViewOpenGuide();
        }
        break;
    default: break;
    }
}

void QuestScripts::reportComposeClosed() {
    TaskDataModel& model = TaskDataModel::getInstance();
    // The report is sent only while quest 20310 is among the received ones; otherwise the flag is
    // left as it is.
    if (model.getReceivedTaskById(kFirstCompose)) {
        sendWindowReport(WindowReport::kComposeClosed);
        model.isNeedJudgeCompose = false;
    }
}

void QuestScripts::openSkillView() {
    // The page has to be opened first, since the arrow is attached to the container that this
    // returns.
    const Ref<DisplayObjectContainer> window = SkillController::getInstance().openPassivePage();
    NoviceGuideModel::getInstance().SubSkillFirstLearn = true;
    TaskArrowStatic::getInstance().addArrowGuider(315, 95, TaskArrowStatic::kPointsLeft, window);
}

void QuestScripts::openGuildView() {
    NoviceGuideModel::getInstance().EnterGuildView = true;
    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    sendWindowReport(WindowReport::kGuildOpened);
}

void QuestScripts::openComposeView() {
    // Set before the event, so that the flag already stands when the window opens.
    TaskDataModel::getInstance().isNeedJudgeCompose = true;
    bus().dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
}

void QuestScripts::openMountAlbum() {
    bus().dispatchEvent(EventName::SHOW_UI_HORSE, {.open = kMountAlbumPage});
}

} // namespace korivan
