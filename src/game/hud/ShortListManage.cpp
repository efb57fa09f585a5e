/*
 * Keeps the slots of the shortcut bar and turns bag stacks, skills and actions into entries for
 * them. Every change of a slot's reference goes through `store`, which raises `SLOT_CHANGED`; only
 * `addItem` also raises the bus event for the server. A count is refreshed in place by
 * `updataList`, which raises `COUNT_CHANGED` instead. Saved items are looked up in the bag while
 * the list is built, so the bag must be filled before `createList` runs.
 */
#include "game/hud/ShortListManage.hpp"

#include "core/GameDispatcher.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/skills/SkillManager.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The server counts slots in one signed byte.
constexpr int kHighestSlot = 127;

bool isSlot(int slot) {
    return slot >= 0 && slot <= kHighestSlot;
}

Ref<ShortInfoVo> itemEntry(const Ref<GoodsInfo>& stack) {
    if (!stack) {
        return nullptr;
    }
    const auto entry = make<ShortInfoVo>();
    entry->shortID = stack->id;
    entry->shortTypeID = stack->typeId;
    entry->goodsType = stack->type;
    entry->shortName = stack->name;
    entry->number = stack->number;
    entry->CDType = GoodsCDList::kItem;
    entry->pic = goodsPictureUrl(stack->typeId);
    return entry;
}

Ref<ShortInfoVo> actionEntry(int id) {
    const auto entry = make<ShortInfoVo>();
    entry->shortType = ShortInfoVo::kAction;
    entry->shortID = entry->shortTypeID = id;
    entry->CDType = GoodsCDList::kSkill;
    entry->pic = fmt::format("assets/icon/skill/{}.png", id);
    return entry;
}

// Starts from an action's entry because both share the picture folder and the cool-down kind, then
// overwrites the type. The count keeps its default of 1.
Ref<ShortInfoVo> skillEntry(int id) {
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(id);
    if (!skill) {
        return nullptr;
    }
    const Ref<ShortInfoVo> entry = actionEntry(id);
    entry->shortType = ShortInfoVo::kSkill;
    entry->shortName = skill->name;
    return entry;
}

// For an item, `id` is that of a bag stack, not of a template, which is why `createList` does not
// come here for items.
Ref<ShortInfoVo> entryOf(int kind, int id) {
    switch (kind) {
    case ShortInfoVo::kItem: return itemEntry(GoodsListManage::getInstance().getGoods(id));
    case ShortInfoVo::kAction: return actionEntry(id);
    default: return skillEntry(id);
    }
}

void recount(ShortInfoVo& entry) {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    Ref<GoodsInfo> stack = goods.getGoods(entry.shortID);
    // Say the slot used up stack 7 and stack 9 has the same template: the entry moves on to 9, so
    // the next use names a stack that exists. With none left the count is 0 but the entry stays,
    // and a later stack of that template revives it.
    if (!stack && entry.shortType == ShortInfoVo::kItem) {
        stack = goods.getGoodsByType(entry.shortTypeID);
    }
    entry.number = stack ? stack->number : 0;
    if (stack) {
        entry.shortID = stack->id;
    }
}

} // namespace

Ref<ShortInfoVo> ShortListManage::getShortCut(int slot) const {
    return slot >= 0 && slot < std::ssize(shortList_) ? shortList_[slot] : nullptr;
}

void ShortListManage::store(int slot, const Ref<ShortInfoVo>& entry) {
    if (!isSlot(slot)) {
        return;
    }
    // Filling slot 20 of a list of 15 grows it to 21, and the slots between stay empty references.
    if (slot >= std::ssize(shortList_)) {
        shortList_.resize(slot + 1);
    }
    if (entry) {
        entry->shortSit = slot;
    }
    shortList_[slot] = entry;
    dispatchEvent(SLOT_CHANGED, slot);
}

void ShortListManage::addItem(int slot, int kind, int id) {
    const Ref<ShortInfoVo> entry = entryOf(kind, id);
    // `store` would drop a bad slot silently, but the event below would still go out, so the slot
    // is checked here too.
    if (!entry || !isSlot(slot)) {
        return;
    }
    store(slot, entry);
    GameDispatcher::getInstance().dispatchEvent(
        EventName::SHORT_CUT_CHANGE,
        {.myChange = ShortCutChange::kSet, .mySit = slot, .myType = kind, .myId = entry->shortTypeID});
}

void ShortListManage::createList(const std::vector<ShortCutList>& entries) {
    for (const ShortCutList& saved : entries) {
        if (saved.b_type == ShortInfoVo::kItem) {
            // An item missing from the bag empties its slot, whereas an unknown skill leaves the
            // slot as it was.
            store(saved.a_sit, itemEntry(GoodsListManage::getInstance().getGoodsByType(saved.c_id)));
        } else if (const Ref<ShortInfoVo> entry = entryOf(saved.b_type, saved.c_id)) {
            store(saved.a_sit, entry);
        }
    }
}

void ShortListManage::changeItem(int first, int second) {
    if (first == second || !isSlot(first) || !isSlot(second)) {
        return;
    }
    // Held in a local because the next line overwrites the first slot. Listeners to that first
    // `SLOT_CHANGED` still find the second slot with its old entry.
    const Ref<ShortInfoVo> moved = getShortCut(first);
    store(first, getShortCut(second));
    store(second, moved);
}

void ShortListManage::deleteItem(int slot) {
    store(slot, nullptr);
}

void ShortListManage::updataList() {
    for (int slot = 0; slot < std::ssize(shortList_); ++slot) {
        if (const Ref<ShortInfoVo> entry = shortList_[slot]) {
            recount(*entry);
            dispatchEvent(COUNT_CHANGED, slot);
        }
    }
}

int ShortListManage::autoUseSkillId() const {
    const bool isReady = isAutoUseSkill_ && autoUseSkillId_ > 0 &&
                         !GoodsCDList::getInstance().getCDGoods(GoodsCDList::kSkill, autoUseSkillId_);
    return isReady ? autoUseSkillId_ : 0;
}

void ShortListManage::setIsAutoUseSkill(bool on) {
    isAutoUseSkill_ = on;
    dispatchEvent(on ? OPEN_SHORT_AUTO_SKILL : CLOSE_SHORT_AUTO_SKILL);
}

} // namespace korivan
