/*
 * Shows one passive skill and lets the player learn or raise it. A pick on the bus or a new level
 * list leads to `setDate`, which stores the skill and has `refresh` rewrite the texts and decide
 * whether the button is enabled. A press then sends the skill's id over the bus, while a tap on
 * the greyed button has the panel work out the reason and hand it to the controller. The enabling
 * test in `refresh` and the reasons in `whyNot` cover the same conditions and have to change
 * together.
 */
#include "game/skills/view/BeiDongSkillInfo.hpp"

#include "core/GameDispatcher.hpp"
#include "display/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/events.hpp"
#include "game/skills/view/SkillPicture.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// These skills are learned from a book, whose template id is the skill's.
constexpr int kFirstBookSkill = 25512;
constexpr int kLastBookSkill = 25515;

// Only the first level takes a book: skill 25513 needs one at level 0 but not at level 1, and
// 25516 does not need one at either.
bool needsBook(const BeiDongSKillVo& skill) {
    return skill.level == 0 && skill.id >= kFirstBookSkill && skill.id <= kLastBookSkill;
}

/// Why the button is greyed, in the words the server uses when it refuses a skill; nothing while it may be
/// pressed.
std::string_view whyNot(const BeiDongSKillVo& skill, bool lacksBook) {
    // The order of the checks decides what is told when several needs are unmet: a role that lacks
    // both the level and the book hears only about the level.
    const SkillNeeds needs = skill.needs();
    if (skill.level >= BeiDongSKillVo::LEVEL_LENGTH) {
        return "技能已是最高等级";
    }
    if (needs.lacksLevel()) {
        return "人物等级不足";
    }
    if (lacksBook) {
        return "背包中没有技能书";
    }
    if (needs.lacksCulture()) {
        return "修为不足";
    }
    if (needs.lacksCoin()) {
        return "铜币不足";
    }
    return {};
}

// The bag is searched only for a skill that needs a book, so the others do not count as lacking
// one.
bool lacksItsBook(const BeiDongSKillVo& skill) {
    return needsBook(skill) && !GoodsListManage::getInstance().getGoodsByType(skill.id);
}

std::string_view conditionHeading(const BeiDongSKillVo& skill) {
    if (skill.level > 0) {
        return "修炼条件";
    }
    return needsBook(skill) ? "学习条件      需要技能书" : "学习条件";
}

} // namespace

BeiDongSkillInfo::BeiDongSkillInfo() : SkillInfoPanel("_beiDongSkillInfo", "__learnXiuWeiTxt") {
    setName("passiveInfo");
    button_ = addButton(*this, "学习", {.x = 110, .y = 374, .width = 110, .name = "levelUp"},
                        {this, &BeiDongSkillInfo::requestLevelUp});
    // A greyed button takes no press; a tap on it falls to the panel, which says why.
    addEventListener(MouseEvent::CLICK, this, &BeiDongSkillInfo::onTap);

    SkillManager& model = SkillManager::getInstance();
    model.addEventListener(SkillManager::CHANGE_BEIDONG_SKILLLIST, this, &BeiDongSkillInfo::onLevelsChanged);
    GameDispatcher::getInstance().addWeakEventListener(EventName::CHANGE_BEIDONG_SKILL_SELECT, this,
                                                       &BeiDongSkillInfo::onPicked);
    // With an empty list the panel starts without a skill, and its handlers for presses, taps and
    // new levels return early until one is picked.
    if (!model.currentBeiDongSkills().empty()) {
        setDate(model.currentBeiDongSkills().front());
    }
}

BeiDongSkillInfo::~BeiDongSkillInfo() = default;

void BeiDongSkillInfo::setDate(const Ref<BeiDongSKillVo>& skill) {
    // A null skill is stored too, but the old texts stay on the panel.
    skill_ = skill;
    if (skill) {
        picture_->show(skill->id);
        refresh();
    }
}

void BeiDongSkillInfo::onPicked(const Ref<BeiDongSKillVo>& skill) {
    // Compares objects, not ids: picking the shown object again redraws nothing.
    if (skill && skill != skill_) {
        setDate(skill);
    }
}

// Looks the skill up again by id, so that the panel follows the object the manager holds now. It
// goes straight to `setDate`, because `onPicked` would ignore an unchanged object whose level has
// risen.
void BeiDongSkillInfo::onLevelsChanged() {
    if (skill_) {
        setDate(SkillManager::getInstance().getBeiDongSkill(skill_->id));
    }
}

void BeiDongSkillInfo::refresh() {
    const BeiDongSKillVo& skill = *skill_;
    const bool isTopLevel = skill.level >= BeiDongSKillVo::LEVEL_LENGTH;

    picture_->setTips(skill.getTips());
    setText("__skillNameTxt", skill.name);
    setText("__isHightLevTxt", fmt::format("{}级", skill.level));
    setText("__skillIntroduceTxt", skill.skillDes);
    setText("__curSkillDesTxt", "当前技能：" + (skill.level == 0 ? "无" : skill.getLevelTips(skill.level)));
    // At the top level there is no further one to describe, so `getLevelTips` is not asked for a
    // level beyond `LEVEL_LENGTH`.
    setText("__nextLevelSkillDesTxt",
            "升级说明：" + (isTopLevel ? "无" : skill.getLevelTips(skill.level + 1)));
    setText("__conditionNameTxt", conditionHeading(skill));
    showNeeds(skill.needs(), isTopLevel);
    setText("__currentXiuWeiTxt", fmt::format("当前修为：{}", RoleManager::getInstance().roleInfo->xiuwei()));

    button_->setLabel(skill.level == 0 ? "学习" : "升级");
    button_->setEnabled(!isTopLevel && skill.needs().areMet() && !lacksItsBook(skill));
}

void BeiDongSkillInfo::onTap(const MouseEvent& tap) {
    // Answers only a tap on the greyed button itself; the tap and the bounds are both in stage
    // coordinates.
    if (!skill_ || button_->enabled() || !button_->isOnStage() ||
        !button_->stageBounds().contains({tap.stageX, tap.stageY})) {
        return;
    }
    // Worked out afresh at the tap, not kept from the last `refresh`. If the needs have been met
    // since, the reason is empty and nothing is said.
    const std::string_view reason = whyNot(*skill_, lacksItsBook(*skill_));
    if (!reason.empty()) {
        SkillController::getInstance().refuse(std::string(reason));
    }
}

void BeiDongSkillInfo::requestLevelUp() {
    if (!skill_) {
        return;
    }
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.dispatchEvent(CLICK_SKILL_LEVELUP, skill_->id);
    // Reading the flag also clears it, so the arrow is removed and `SHOW_UI_SKILL` raised for one
    // press only, until the flag is set again.
    if (std::exchange(NoviceGuideModel::getInstance().SubSkillFirstLearn, false)) {
        TaskArrowStatic::getInstance().removeArrow();
        bus.dispatchEvent(EventName::SHOW_UI_SKILL);
    }
}

void BeiDongSkillInfo::dispose() {
    // Leaves both dispatchers that the constructor joined before the parts go, so that no later
    // pick or level list redraws a panel without children.
    GameDispatcher::getInstance().removeEventListeners(this);
    SkillManager::getInstance().removeEventListeners(this);
    skill_ = nullptr;
    button_->dispose();
    removeChildren();
}

} // namespace korivan
