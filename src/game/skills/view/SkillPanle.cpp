/*
 * Lays the learned skills out in the numbered slots of the skin and keeps one icon marked as
 * selected. A new list in `SkillManager` empties the slots and fills them again, while a press on
 * a slot only changes the selected id there. `applySelection` listens for that change, moves the
 * mark and sends `UPDATE_INFO`. The icons are kept by skill id and reused from list to list, so
 * `releaseIcons` has to run before each refill.
 */
#include "game/skills/view/SkillPanle.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/events.hpp"
#include "game/skills/view/SkillItem.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr const char* kIconName = "skill_item";
constexpr const char* kNameField = "__txtskillname";
constexpr const char* kLevelField = "__txtskilllev";

std::string levelLine(int level) {
    const std::string value = level == 0 ? "<font color='#ff0000'>0级</font>"
                                         : fmt::format("<font color='#ffffff'>{}级</font>", level);
    return "<font color='#ffffff'>技能等级:" + value + "</font> ";
}

} // namespace

SkillPanle::SkillPanle() {
    const auto skin = placeSymbol<Sprite>(*this, "_skillItemPanel");
    // Counts up from `__item1` until a name is missing: with three slots the search for `__item4`
    // ends the loop. A gap in the numbers would cut off the slots after it.
    while (const auto slot = skin->findChild<Sprite>(fmt::format("__item{}", slots_.size() + 1))) {
        slot->addEventListener(MouseEvent::MOUSE_DOWN, this, &SkillPanle::onSlotPressed);
        slots_.push_back(slot);
    }
    SkillManager& model = SkillManager::getInstance();
    model.addEventListener(SkillManager::CHANGESKILLLIST, this, &SkillPanle::onListChanged);
    model.addEventListener(SkillManager::CHANGESKILLSELECT, this, &SkillPanle::applySelection);
}

SkillPanle::~SkillPanle() = default;

void SkillPanle::onListChanged() {
    // The 0 goes out before the refill, because an icon that can be raised sends 1 from its own
    // `setData`.
    GameDispatcher::getInstance().dispatchEvent(EventName::SKILL_GROW_EFFECT, 0);
    setData(SkillManager::getInstance().currentList());
}

void SkillPanle::setData(const std::vector<LearnedSkill>& skills) {
    SkillManager& model = SkillManager::getInstance();
    releaseIcons();
    for (std::size_t position = 0; position < skills.size(); ++position) {
        const Ref<SkillVo> skill = model.getSkill(skills[position].id);
        // A skill the model does not know is skipped, but its position still counts: its slot
        // stays empty and the others keep their places.
        if (!skill) {
            continue;
        }
        skill->setLevel(skills[position].level);
        Ref<SkillItem>& icon = icons_[skill->id];
        if (!icon) {
            icon = make<SkillItem>();
            icon->setName(kIconName);
        }
        icon->setData(skill);
        // A skill past the last slot gets an icon in the map, but no place on the screen.
        if (position < slots_.size()) {
            fillSlot(*slots_[position], icon);
        }
    }
    applySelection();

    if (std::exchange(isFirstFill_, false)) {
        RoleManager::getInstance().sendNotication();
    }
    ShortCutController::updateTip();
    // Comes after the icons are made, since `applySelection` ignores an id that has no icon.
    if (model.selectId() == 0 && !skills.empty()) {
        model.setSelectId(skills.front().id);
    }
}

void SkillPanle::fillSlot(Sprite& slot, const Ref<SkillItem>& icon) {
    const auto name = slot.child<TextField>(kNameField);
    const auto level = slot.child<TextField>(kLevelField);
    name->setText(icon->skillVO()->name);
    level->setHtmlText(levelLine(icon->skillVO()->level()));
    // The texts are added again after the icon so that they lie above it.
    slot.addChild(icon);
    slot.addChild(name);
    slot.addChild(level);
}

void SkillPanle::releaseIcons() {
    for (const auto& [id, icon] : icons_) {
        icon->dispose();
    }
    for (const Ref<Sprite>& slot : slots_) {
        slot->child<TextField>(kNameField)->setText("");
        slot->child<TextField>(kLevelField)->setText("");
    }
}

void SkillPanle::onSlotPressed(const MouseEvent& event) {
    if (const auto icon = event.currentTargetAs<Sprite>()->findChild<SkillItem>(kIconName)) {
        SkillManager::getInstance().setSelectId(icon->id());
    }
}

void SkillPanle::applySelection() {
    const int selectedId = SkillManager::getInstance().selectId();
    // With no icon for the id, the old mark stays and no event is sent.
    if (!icons_.contains(selectedId)) {
        return;
    }
    for (const auto& [id, icon] : icons_) {
        icon->setSelected(id == selectedId);
    }
    dispatchEvent(UPDATE_INFO);
}

void SkillPanle::dispose() {
    releaseIcons();
    icons_.clear();
    // The model is shared and outlives the tree, so it must not keep listeners into it.
    SkillManager::getInstance().removeEventListeners(this);
}

} // namespace korivan
