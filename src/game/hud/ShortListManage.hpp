/// What the slots of the shortcut bar hold, and the skill that is cast by itself.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/hud/ShortInfoVo.hpp"

namespace korivan {

struct ShortCutList;

/// Its events are raised on itself. A negative slot is ignored everywhere.
class ShortListManage : public EventDispatcher, public Single<ShortListManage> {
public:
    static constexpr int kSlotCount = 15;

    static constexpr Event<> OPEN_SHORT_AUTO_SKILL{"open_short_auto_skill"};
    static constexpr Event<> CLOSE_SHORT_AUTO_SKILL{"close_short_auto_skill"};
    /// These two carry the slot.
    static constexpr Event<int> SLOT_CHANGED{"shortSlotChanged"};
    static constexpr Event<int> COUNT_CHANGED{"shortCountChanged"};

    /// By slot; an empty slot is an empty reference. Slots beyond `kSlotCount` are kept but never shown.
    const std::vector<Ref<ShortInfoVo>>& shortList() const { return shortList_; }
    Ref<ShortInfoVo> getShortCut(int slot) const;

    /// Fills a slot and tells the server. `kind` is one of `ShortInfoVo`'s, and `id` that of a bag stack, a
    /// skill or an action. An unknown stack or skill changes nothing.
    void addItem(int slot, int kind, int id);
    /// Builds the slots that a saved list names.
    void createList(const std::vector<ShortCutList>& entries);
    /// These two tell the server nothing: for that the caller raises `SHORT_CUT_CHANGE`.
    void changeItem(int first, int second);
    void deleteItem(int slot);
    /// Brings the counts in step with the bag. A slot whose stack has gone takes another of its kind.
    void updataList();

    /// 0 while the switch is off or the skill cools down.
    int autoUseSkillId() const;
    void setAutoUseSkillId(int id) { autoUseSkillId_ = id; }
    bool isAutoUseSkill() const { return isAutoUseSkill_; }
    /// Announced even when it stays the same.
    void setIsAutoUseSkill(bool on);
    /// Whether this skill is the one that is cast by itself, cooling down or not.
    bool castsByItself(int skillId) const { return isAutoUseSkill_ && autoUseSkillId_ == skillId; }

private:
    void store(int slot, const Ref<ShortInfoVo>& entry);

    std::vector<Ref<ShortInfoVo>> shortList_{kSlotCount};
    int autoUseSkillId_ = 0;
    bool isAutoUseSkill_ = false;
};

} // namespace korivan
