/*
 * Reacts to the role's level once the game has loaded: level 1 starts the story, level 2 lifts the
 * lock, and other levels do nothing. The listener is added only for a role that is at level 1 or
 * below at init, so a higher one never triggers this through a change of level.
 */
#include "game/dialog/PlotController.hpp"

#include "game/dialog/view/DialogueView.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/GameManager.hpp"
#include "game/shell/LockStage.hpp"
#include "platform/Loop.hpp"

namespace korivan {
namespace {

constexpr int kRetryMs = 1000;
constexpr int kStoryLevel = 1;

constexpr const char* kStory[] = {
    "混沌初开，神魔共争天地！",
    "上古一战，群魔永镇幽冥！",
    "千年后天降流火，封印崩裂！",
    "妖氛四起，苍生危在旦夕！",
};
/// The last line wakes the role, a youth or a maiden by its sex.
constexpr const char* kWaking[] = {"醒来吧，应劫而生的少年！", "醒来吧，应劫而生的少女！"};
constexpr int kFemale = 2;

} // namespace

void PlotController::init() {
    if (PlayerBaseVo& role = ownRole(); role.lev() <= kStoryLevel) {
        role.addEventListener(LiveThingVo::CHANGELEV, this, &PlotController::onGetPlayerInfo);
    }
}

void PlotController::onGetPlayerInfo() {
    // The level is read only after the wait, so a retry acts on the level of that moment, not on
    // the one that caused the call.
    if (!GameManager::getInstance().isLoadComplete) {
        Loop::getInstance().delay(kRetryMs, {this, &PlotController::onGetPlayerInfo});
        return;
    }
    const int level = ownRole().lev();
    if (level == kStoryLevel + 1) {
        LockStage::delLock();
    } else if (level == kStoryLevel) {
        if (DialogueView& story = DialogueView::getInstance(); !story.isRunning()) {
            std::vector<std::string> lines(std::begin(kStory), std::end(kStory));
            // Sex 2 takes the second waking line; any other value takes the first.
            lines.emplace_back(kWaking[ownRole().sex() == kFemale ? 1 : 0]);
            story.setContent(std::move(lines));
            story.startRun();
        }
    }
}

} // namespace korivan
