/*
 * Builds the collaborators of the novice guide and passes outside calls and events on to them.
 * init creates them and subscribes; the first GAME_START then adjusts the set to the role's level.
 * Quest and hint events open their windows from here, each made on first use and kept. The calls
 * about the VIP icon and the gifts go straight to collaborators, so they need init to have run.
 */
#include "game/guide/NoviceGuideController.hpp"

#include "game/guide/GuideOffers.hpp"
#include "game/guide/IdleRerun.hpp"
#include "game/guide/LevelTips.hpp"
#include "game/guide/NewerGifts.hpp"
#include "game/guide/StepGuide.hpp"
#include "game/guide/TempleStory.hpp"
#include "game/guide/UnlockPreviews.hpp"
#include "game/guide/events.hpp"
#include "game/guide/view/HelpPanel.hpp"
#include "game/guide/view/OperationGuider.hpp"
#include "game/guide/view/PowerEquipView.hpp"
#include "game/guide/view/TaskGuider.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan {
namespace {

constexpr int kLastGotItemLevel = 30;
constexpr int kFirstLevelWithoutHints = 30;

int roleLevel() {
    return ownRole().lev();
}

} // namespace

NoviceGuideController::NoviceGuideController() = default;
NoviceGuideController::~NoviceGuideController() = default;

void NoviceGuideController::init() {
    // Nothing is called on these later; the list holds the references that keep them alive.
    services_ = {make<LevelTips>(), make<UnlockPreviews>(), make<TempleStory>()};
    steps_ = make<StepGuide>();
    gifts_ = make<NewerGifts>();
    offers_ = make<GuideOffers>();

    dispatcher.addEventListener(EventName::GAME_START, this, &NoviceGuideController::onGameStart);
    dispatcher.addEventListener(EventName::TASK_GUIDER_INFO, this, &NoviceGuideController::showGotItem);
    dispatcher.addEventListener(EventName::TASK_GUIDER_FOR_HANG, this,
                                &NoviceGuideController::showOperationHint);
}

void NoviceGuideController::openPowerEquipView() {
    madeOnce(powerEquipView_)->setIsPop(true);
}

Ref<HelpPanel> NoviceGuideController::helpPanel() {
    return madeOnce(helpPanel_);
}

void NoviceGuideController::openHelpPanel() {
    helpPanel()->setIsPop(true);
}

void NoviceGuideController::addVipIcon(int typeId, double x, double y) {
    offers_->addVipIcon(typeId, {x, y});
}

void NoviceGuideController::removeVipIcon() {
    offers_->removeVipIcon();
}

NewerGifts& NoviceGuideController::gifts() const {
    // Dereferences without a check, so it is valid only once init has made the gifts.
    return *gifts_;
}

void NoviceGuideController::onGameStart() {
    // Handled once per run, so the level is judged at the start: from 30 on the hints are switched
    // off, up to 10 the idle rerun is added, and from 11 to 29 nothing changes. A role that
    // reaches 30 later in the run keeps its hints.
    dispatcher.removeEventListener(EventName::GAME_START, this, &NoviceGuideController::onGameStart);
    if (roleLevel() >= kFirstLevelWithoutHints) {
        dispatcher.removeEventListener(EventName::TASK_GUIDER_FOR_HANG, this,
                                       &NoviceGuideController::showOperationHint);
    }
    if (roleLevel() <= IdleRerun::kLastLevel) {
        services_.emplace_back(make<IdleRerun>());
    }
}

void NoviceGuideController::showGotItem(int questId) {
    // Level 30 still gets the window, level 31 does not.
    if (roleLevel() > kLastGotItemLevel) {
        return;
    }
    // The quest is set even when no window follows, since the automatic equipment quest does its
    // work without one. The window is made here, so the delayed opening below finds it in place.
    madeOnce(taskGuider_)->setGuider(questId);
    if (questId != TaskGuider::AUTO_EQUIP_WEAPON) {
        // It comes by itself, with the quest list: over a talk that the player is reading it waits for the
        // talk to close.
        afterTheTalk({this, [this] { taskGuider_->openWindow(); }});
    }
}

void NoviceGuideController::showOperationHint(int kind) {
    madeOnce(operationGuider_)->openWindow();
    operationGuider_->setText(kind);
}

} // namespace korivan
