/*
 * Turns the model's monster list into a grid of check boxes, and their ticks into the model's
 * `selectedMonsterList`. A new list rebuilds the boxes, while `selectOnly` and quest changes only
 * move the ticks; these paths end in `saveMonsterList`. `setAutoMonster` stops at the ticks, so
 * its caller has to save them.
 */
#include "game/autofight/view/HangMonsterPicker.hpp"

#include "game/autofight/HangManager.hpp"
#include "game/autofight/view/MonsterCheckBox.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kColumns = 4;
constexpr Point kCell{80, 40};

/// There every monster is a target.
bool isSceneWithoutChoice() {
    const int kind = SceneManager::getInstance().sceneKind();
    return kind == SceneKind::kDungeon || kind == SceneKind::kTower;
}

} // namespace

HangMonsterPicker::HangMonsterPicker(const Ref<Sprite>& container)
    : model_(HangManager::getInstance()), container_(container) {
    model_.addEventListener(HangManager::MONSTER_LIST_UPDATE, this, &HangMonsterPicker::onMonsterList);
    TaskDataModel::getInstance().addEventListener(TaskDataModel::RECEIVED_MONSTER_ID, this,
                                                  &HangMonsterPicker::onQuestsChanged);
}

void HangMonsterPicker::onMonsterList() {
    const bool hasChoice = !isSceneWithoutChoice();
    // Drops a list for a scene other than the current one, and a repeat for the scene already
    // shown, which would wipe the player's ticks.
    if (model_.curSceneID != SceneManager::getInstance().currentId ||
        (hasChoice && shownScene_ == model_.curSceneID)) {
        return;
    }
    container_->removeChildren();
    boxes_.clear();
    // Stays empty in a dungeon or tower, where no boxes are built.
    shownScene_.reset();
    if (hasChoice) {
        for (const MonsterNode& monster : model_.monsterList()) {
            // The count of boxes so far gives the next cell: with 5 placed, 5 / 4 is row 1,
            // remainder 1 is column 1, so the box goes to x 80, y 40.
            const auto [row, column] = std::div(static_cast<int>(boxes_.size()), kColumns);
            boxes_.push_back(place<MonsterCheckBox>(*container_, column * kCell.x, row * kCell.y, monster));
            // While no choice is waiting the optional is empty and equals no id, so the boxes
            // start unticked.
            boxes_.back()->setSelected(monster.a_id == onlyTypeToCome_);
        }
        shownScene_ = model_.curSceneID;
    }
    // The waiting choice counts for one list only and must not tick boxes in a later scene.
    onlyTypeToCome_.reset();
    saveMonsterList();
}

void HangMonsterPicker::setAutoMonster() {
    // Cleared before the early return, so that quest monsters of an earlier scene do not linger.
    model_.curtaskMonster.clear();
    if (!SceneManager::getInstance().sceneInfoVo() || isSceneWithoutChoice()) {
        return;
    }
    for (const int typeId : TaskDataModel::getInstance().receivedMonsterId()) {
        std::ranges::copy_if(model_.monsterList(), std::back_inserter(model_.curtaskMonster),
                             [typeId](const MonsterNode& monster) { return monster.a_id == typeId; });
    }
    saveHangeTaskMonster();
}

void HangMonsterPicker::saveHangeTaskMonster() {
    // Without quest monsters in this scene the present ticks stay.
    if (model_.curtaskMonster.empty()) {
        return;
    }
    const std::vector<int>& needed = TaskDataModel::getInstance().receivedMonsterId();
    for (const Ref<MonsterCheckBox>& box : boxes_) {
        const auto isOfBox = [&box](const MonsterNode& monster) { return monster.a_id == box->id; };
        // Both tests are needed: `curtaskMonster` dates from the last `setAutoMonster`, and the
        // quests may have dropped a type since then.
        box->setSelected(std::ranges::any_of(model_.curtaskMonster, isOfBox) &&
                         std::ranges::count(needed, box->id) > 0);
    }
}

void HangMonsterPicker::onQuestsChanged() {
    if (model_.hangSetVo().autoHangTaskMonster != 0) {
        saveHangeTaskMonster();
        saveMonsterList();
    }
}

void HangMonsterPicker::selectOnly(int typeId) {
    for (const Ref<MonsterCheckBox>& box : boxes_) {
        box->setSelected(box->id == typeId);
    }
    // Entering a scene and handing its quest monster over come before the scene's list: the choice waits for
    // it, where the boxes of the scene left would lose it and set the hunt on every monster.
    if (shownScene_ != SceneManager::getInstance().currentId) {
        onlyTypeToCome_ = typeId;
    }
    saveMonsterList();
}

void HangMonsterPicker::saveMonsterList() {
    // Replaces the old targets. Without a tick the list is set but empty.
    std::vector<SelectedMonster>& targets = model_.selectedMonsterList.emplace();
    for (const Ref<MonsterCheckBox>& box : boxes_) {
        if (box->selected()) {
            targets.push_back({.name = box->monsterName(), .id = box->id, .point = box->point});
        }
    }
}

} // namespace korivan
