/*
 * Holds the auto-fight settings, monster list and slot bars, and raises an event when one is
 * replaced through its methods. The public calls for skills, health and mana potions all lead to
 * the same four private operations, which take the Bar to act on. Each Bar carries its entry type,
 * container name and event, so the shared code needs no copy per kind. Slot rules themselves are
 * left to HangSlots.
 */
#include "game/autofight/HangManager.hpp"

#include "base/number.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/skills/SkillManager.hpp"

namespace korivan {
namespace {

constexpr double kSkillSlotWidth = 60;
constexpr double kPotionSlotWidth = 40;

std::optional<HangSkillVO> lookUp(int type, int id) {
    HangSkillVO entry{.type = type, .id = id};
    if (type == HangSkillVO::kSkill) {
        entry.skill = SkillManager::getInstance().getSkill(id);
    } else {
        entry.goods = GoodsListManage::getInstance().getBasicGood(id);
    }
    // An entry exists only if its table knows the id, so callers never store a slot without a
    // skill or an item.
    return entry.skill || entry.goods ? std::optional(entry) : std::nullopt;
}

} // namespace

void HangManager::setMonsterList(std::vector<MonsterNode> monsters) {
    monsterList_ = std::move(monsters);
    dispatchEvent(MONSTER_LIST_UPDATE);
}

void HangManager::setHangSetVo(HangSetVO settings) {
    hangSetVo_ = std::move(settings);
    dispatchEvent(HANG_SET_UPDATE);
}

void HangManager::addSkill(int skillId, double x, double /*y*/, std::string_view source) {
    drop(currentSkills(), skillId, x, source);
}

void HangManager::addHp(int typeId, double x, double /*y*/, std::string_view source) {
    drop(hpPotions_, typeId, x, source);
}

void HangManager::addMp(int typeId, double x, double /*y*/, std::string_view source) {
    drop(mpPotions_, typeId, x, source);
}

void HangManager::refill(Bar& bar, const std::vector<int>& ids) {
    bar.slots.clear();
    int slot = 0;
    for (const int id : ids) {
        // Skills stop after slot 4, while potion lists run on past the bar's end.
        if (bar.entryType == HangSkillVO::kSkill && slot > HangSlots::kLastSlot) {
            break;
        }
        if (const std::optional<HangSkillVO> entry = lookUp(bar.entryType, id)) {
            bar.slots.fill(slot, *entry);
        }
        // An unknown id still uses up its position: if the second of three is unknown, slots 0 and
        // 2 are filled.
        ++slot;
    }
    dispatchEvent(bar.changed);
}

void HangManager::change(Bar& bar, int id, int slot) {
    if (const std::optional<HangSkillVO> entry = lookUp(bar.entryType, id)) {
        bar.slots.change(*entry, slot);
        dispatchEvent(bar.changed);
    }
}

void HangManager::remove(Bar& bar, int id) {
    bar.slots.remove(id);
    // Raised even if no slot held the id.
    dispatchEvent(bar.changed);
}

void HangManager::drop(Bar& bar, int id, double x, std::string_view source) {
    if (const std::optional<HangSkillVO> entry = lookUp(bar.entryType, id)) {
        const double slotWidth = bar.entryType == HangSkillVO::kSkill ? kSkillSlotWidth : kPotionSlotWidth;
        // 120 pixels is slot 2 on a skill bar (120 / 60) but slot 3 on a potion bar (120 / 40).
        bar.slots.drop(*entry, number::toInt(x / slotWidth), source == bar.name);
        dispatchEvent(bar.changed);
    }
}

} // namespace korivan
