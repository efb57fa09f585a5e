/*
 * Sends skill requests to the server and turns its answers into changes of the skill model,
 * messages about costs and cool-downs. A successful 21001 is followed by a request for the learned
 * list with 21002, and a successful 21004 by one for the passive levels with 21005; the handlers
 * of those lists write the new levels. Costs are therefore reported before the list comes in,
 * while the model still holds the old level. Upgrades asked for by themselves share command 21001
 * with the player's, so a list of pending skill ids tells the two apart.
 */
#include "game/skills/SkillController.hpp"

#include "core/GameDispatcher.hpp"
#include "game/chat/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/events.hpp"
#include "game/skills/records.hpp"
#include "game/skills/resultTexts.hpp"
#include "game/skills/view/BeiDongSkillInfo.hpp"
#include "game/skills/view/SkillInfo.hpp"
#include "game/skills/view/SkillNotification.hpp"
#include "game/skills/view/SkillView.hpp"
#include "game/skills/vipSaving.hpp"
#include "game/sync/events.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Clock.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

constexpr int kSuccess = 1;
constexpr int kPassiveRefused = 0;
constexpr int kToggleSitting = 1;
/// How long a refusal's toast is on the screen, its three seconds and its fading; quick presses in that time
/// add no copy of it over the panel.
constexpr std::int64_t kRefusalStandsMs = 4000;
/// So many of the first skills go to the shortcut bar by themselves when they are learned.
constexpr std::size_t kPlacedSkills = 3;
/// The same at every level.
constexpr int kFlightRange = 30;
// In seconds, as FlySkill wants it; SkillManager::resetFlyCd turns it into 10000 milliseconds.
constexpr int kFlightCoolDownSeconds = 10;

/// Every learning and upgrading says what it cost, also the upgrades that the role's skill check asks for by
/// itself, so that no copper goes unseen: the player's own as toasts over the window where they pressed,
/// those that come by themselves, often while a dialog is up, in the chat's system feed.
void tell(const std::string& line, bool byItself) {
    Message::systemShow(line);
    if (byItself) {
        bus().dispatchEvent(ChatEvent::SYSTEM_TIP, line);
    } else {
        Message::show(line);
    }
}

// Takes the level and price from before the upgrade, so callers must run it before a refreshed
// list overwrites them in the model. The coin is what was really paid, after any saving.
void reportCosts(std::string_view skillName, int oldLevel, int coin, int culture, bool byItself) {
    tell(SkillResults::cost(skillName, oldLevel, "铜币", coin), byItself);
    tell(SkillResults::cost(skillName, oldLevel, "修为", culture), byItself);
}

// Clamps before it multiplies, so that a long time cannot overflow: with a 32-bit int at most
// 2147483 seconds get through, which gives 2147483000. A negative time becomes 0.
int millisecondsOf(int seconds) {
    constexpr int kPerSecond = 1000;
    return std::clamp(seconds, 0, std::numeric_limits<int>::max() / kPerSecond) * kPerSecond;
}

} // namespace

SkillController::SkillController() = default;
// Defined here, where SkillView is a complete type; the header only declares its name.
SkillController::~SkillController() = default;

void SkillController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_SKILL, this, &SkillController::openSkillHandler);
    dispatcher.addEventListener(EventName::PRESSSKILL, this, &SkillController::pressSkillHandler);
    // The passive page hands over the skill's id with its event, whereas the active skills' button
    // works on the model's selected id.
    dispatcher.addEventListener(BeiDongSkillInfo::CLICK_SKILL_LEVELUP, this, [](int skillId) {
        CustomSocket::getInstance().sendMessage(21004, CCMD21004{skillId});
    });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(21001, this, &SkillController::handler21001);
    socket.addCmdListener(21002, this, &SkillController::handler21002);
    socket.addCmdListener(21003, this, &SkillController::handler21003);
    socket.addCmdListener(21004, this, &SkillController::handler21004);
    socket.addCmdListener(21005, this, &SkillController::handler21005);
    socket.addCmdListener(21006, this, &SkillController::handler21006);
}

// The level-up listener is added together with the view, so repeated calls neither build a second
// window nor make one click send two requests.
const Ref<SkillView>& SkillController::skillView() {
    if (!skillView_) {
        skillView_ = makeScaled<SkillView>();
        skillView_->addEventListener(SkillInfo::CLICKLEVELUP, this, &SkillController::clickLevelUpHandler);
    }
    return skillView_;
}

// Looks at the member directly, because skillView() would build the window just to answer. With no
// controller or no view yet, the answer is false.
bool SkillController::isWindowOpen() {
    const SkillController* const controller = existing();
    return controller != nullptr && controller->skillView_ && controller->skillView_->isPop();
}

Ref<DisplayObjectContainer> SkillController::openPassivePage() {
    dispatcher.dispatchEvent(EventName::SHOW_UI_SKILL);
    skillView()->setIndex(SkillView::kPassivePage);
    return skillView();
}

// Goes through skillView(), so unlike isWindowOpen it builds the window if there is none yet.
void SkillController::makeRoomForAutoFight() {
    if (skillView()->isPop()) {
        skillView()->makeRoomForAutoFight();
    } else {
        skillView()->showSkillInfo(true);
    }
}

void SkillController::notifyLearnable() {
    NotificationsManager::getInstance().addSkillNotify(make<SkillNotification>());
}

void SkillController::openSkillHandler() {
    skillView()->setIsPop(!isWindowOpen());
}

// The id comes from the model's selection, so setSelectId must have run before this call.
void SkillController::clickLevelUpHandler() {
    CustomSocket::getInstance().sendMessage(21001, CCMD21001{SkillManager::getInstance().selectId()});
}

// Notes the id before sending, and from the same selection that clickLevelUpHandler reads, so that
// the answer's c_id finds it. Two requests for one skill leave two entries, and each answer takes
// off one.
void SkillController::upgradeByItself() {
    upgradingByThemselves_.push_back(SkillManager::getInstance().selectId());
    clickLevelUpHandler();
}

void SkillController::resetSkillCD() {
    GoodsCDList& coolDowns = GoodsCDList::getInstance();
    for (const Ref<ShortInfoVo>& entry : ShortListManage::getInstance().shortList()) {
        // Empty slots are skipped. The two calls take the type and the id in opposite order.
        if (entry && coolDowns.getCDGoods(entry->CDType, entry->shortTypeID)) {
            coolDowns.delGoods(entry->shortTypeID, entry->CDType);
        }
    }
}

// Every pressed skill becomes the current one, but only a skill cast on oneself is used at once.
// Any other stays chosen for the next attack. An id of 0 or one that is not in the table gives no
// skill and ends here.
void SkillController::pressSkillHandler(int skillId) {
    SkillManager& model = SkillManager::getInstance();
    model.setCurrentSkillId(skillId);
    const Ref<SkillVo> skill = model.currentSkill();
    if (!skill || skill->obj != SkillVo::kOnSelf) {
        return;
    }
    // The toggle is sent only when the role sits, and ahead of the cast.
    if (SceneManager::getInstance().isRoleSit()) {
        dispatcher.dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, kToggleSitting);
    }
    dispatcher.dispatchEvent(EventName::USESKILL, {.playerId = ownRole().id, .skillId = skill->id});
}

void SkillController::handler21001(const SCMD21001& reply) {
    const auto own = std::ranges::find(upgradingByThemselves_, reply.c_id);
    const bool byItself = own != upgradingByThemselves_.end();
    // The entry goes before the result is looked at, so a refusal uses it up too. Left behind, it
    // would make the player's next upgrade of this skill be reported as one that came by itself.
    if (byItself) {
        upgradingByThemselves_.erase(own);
    }
    if (reply.a_code != kSuccess) {
        refuse(reply.b_content);
        return;
    }
    // The model still holds the level from before the upgrade, so the row just paid for is one
    // higher: at level 3 it is row 4. There is no such row for an unknown skill or one at its last
    // level.
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(reply.c_id);
    const LevelVo* const learned = skill ? skill->getLevelVo(skill->level() + 1) : nullptr;
    if (learned == nullptr) {
        return;
    }
    const SkillNeeds needs = learned->needs();
    // The table's price is split into what was paid and what was saved: if 100 of 1000 is saved,
    // the cost line says 900 and a second line tells the 100.
    const int saving = vipSavingOf(needs.coin, ownRole().vipType());
    reportCosts(skill->name, skill->level(), needs.coin - saving, needs.culture, byItself);
    if (saving > 0) {
        tell(SkillResults::saving(saving), byItself);
    }
    CustomSocket::getInstance().sendMessage(21002);
}

void SkillController::handler21002(const SCMD21002& reply) {
    SkillManager& model = SkillManager::getInstance();
    std::vector<LearnedSkill> skills;
    for (const SkillNode& node : reply.a_skillList) {
        // Ids that are not in the table are kept too, so that positions stay those of the server's
        // list, which placeNewSkill compares one by one.
        skills.push_back({.id = node.a_id, .level = node.b_lev});
        if (const Ref<SkillVo> skill = model.getSkill(node.a_id)) {
            skill->setLevel(node.b_lev);
        }
    }
    // An empty answer leaves the current list and the baseline alone. The levels were set in the
    // loop above, so listeners to the list's event already read the new ones.
    if (!skills.empty()) {
        model.setCurrentList(skills);
        placeNewSkill(skills);
    }
}

void SkillController::placeNewSkill(const std::vector<LearnedSkill>& skills) {
    // The first list only serves for comparison, so skills learned earlier are not put on the bar
    // again at the start.
    if (baseline_.empty()) {
        baseline_ = skills;
        return;
    }
    const std::size_t count = std::min({kPlacedSkills, skills.size(), baseline_.size()});
    for (std::size_t position = 0; position < count; ++position) {
        // Only the step from 0 to 1 counts, compared at the same position: from levels 1, 0, 0 to
        // 1, 1, 0 the skill at position 1 is placed. Further upgrades leave the baseline as it is,
        // and one list places at most one skill.
        if (baseline_[position].level == 0 && skills[position].level == 1) {
            ShortListManage::getInstance().addItem(static_cast<int>(position), ShortInfoVo::kSkill,
                                                   skills[position].id);
            baseline_ = skills;
            return;
        }
    }
}

// A swallowed repeat does not move the time, so steady pressing still brings the toast back. Shown
// at 10000, the same text is dropped at 13999 and shown again at 14000. A different text shows at
// once.
void SkillController::refuse(const std::string& text) {
    const std::int64_t now = Clock::getInstance().now();
    if (text == lastRefusal_ && now - lastRefusalAt_ < kRefusalStandsMs) {
        return;
    }
    lastRefusal_ = text;
    lastRefusalAt_ = now;
    Message::show(text);
}

void SkillController::handler21003(const SCMD21003& reply) {
    // Before the first answer the model's range is 0, which keeps canFly false even when flight is
    // armed.
    SkillManager::getInstance().setFlySkill(
        {.level = reply.a_lev, .range = kFlightRange, .cd = kFlightCoolDownSeconds});
}

// Result codes other than 0 and 1 do nothing. On success the stored needs are still those of the
// level just left, so they are the price paid, until the answer to 21005 replaces them.
void SkillController::handler21004(const SCMD21004& reply) {
    if (reply.a_result == kPassiveRefused) {
        refuse(reply.b_content);
    } else if (reply.a_result == kSuccess) {
        if (const Ref<BeiDongSKillVo> skill = SkillManager::getInstance().getBeiDongSkill(reply.c_id)) {
            reportCosts(skill->name, skill->level, skill->needCoin, skill->needCulture, false);
        }
        CustomSocket::getInstance().sendMessage(21005);
    }
}

void SkillController::handler21005(const SCMD21005& reply) {
    SkillManager& model = SkillManager::getInstance();
    const std::vector<BeiDongLevelVO>& costs = model.beiDongSkillLevelArr();
    for (const SkillNode& node : reply.a_beiDongSkillList) {
        const Ref<BeiDongSKillVo> skill = model.getBeiDongSkill(node.a_id);
        if (!skill) {
            continue;
        }
        skill->level = node.b_lev;
        // The row at position n holds the needs for leaving level n, so level 3 reads costs[3].
        // Both bounds matter: the skill's own number of levels and the rows actually loaded.
        // Outside them the needs stay unchanged.
        if (skill->level >= 0 && skill->level < BeiDongSKillVo::LEVEL_LENGTH &&
            skill->level < std::ssize(costs)) {
            const BeiDongLevelVO& next = costs[static_cast<std::size_t>(skill->level)];
            skill->needLevel = next.level;
            skill->needCoin = next.coin;
            skill->needCulture = next.culture;
        }
    }
    // Raised once after the loop, so listeners see all levels and needs of this answer together.
    model.dispatchEvent(SkillManager::CHANGE_BEIDONG_SKILLLIST);
}

// The message is shown for every result, but the cool-down starts only on success. It is stored
// under the second teleport id, which stands for both.
void SkillController::handler21006(const SCMD21006& reply) {
    if (reply.a_result == kSuccess) {
        GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, SkillAction::kSpouseTeleport,
                                               millisecondsOf(reply.b_time));
    }
    Message::show(SkillResults::spouseTeleport(reply.a_result, reply.b_time));
}

} // namespace korivan
