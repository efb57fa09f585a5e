/// The auto-fight model: the settings, the skill and potion slots, and which monsters to hunt where.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "game/autofight/HangSlots.hpp"
#include "game/autofight/records.hpp"
#include "game/map/TilePoint.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

/// A monster type chosen as a target.
struct SelectedMonster {
    std::string name;
    int id = 0;
    /// A tile where the type lives.
    TilePoint point;
};

/// An id that the skill table or the item catalogue does not know leaves its slot empty in a list,
/// and changes nothing when it is put or dropped.
class HangManager : public EventDispatcher, public Single<HangManager> {
public:
    static constexpr Event<> SKILL_CHANG{"skillChage"};
    static constexpr Event<> ARENA_SKILL_CHANG{"arena_skill_chang"};
    static constexpr Event<> HANG_SET_UPDATE{"hangsetupdate"};
    static constexpr Event<> MONSTER_LIST_UPDATE{"monsterupdate"};
    static constexpr Event<> HP_LIST_CHANGE{"hp_list_change"};
    static constexpr Event<> MP_LIST_CHANGE{"mp_list_change"};

    /// The names of the bars as drop containers.
    static constexpr std::string_view kSkillBar = "hangskill";
    static constexpr std::string_view kHpBar = "over_21_hang_hp";
    static constexpr std::string_view kMpBar = "over_22_hang_mp";

    /// Values of `hangSkillType`.
    static constexpr int kNormalSkills = 1;
    static constexpr int kArenaSkills = 2;

    /// The scene that `monsterList` is about, which may be one the role has left.
    int curSceneID = 0;
    /// None until the window has chosen; empty means every type.
    std::optional<std::vector<SelectedMonster>> selectedMonsterList;
    /// The entries of `monsterList` that an accepted quest asks for.
    std::vector<MonsterNode> curtaskMonster;
    /// The skills that `changeSkill`, `removeSkill` and `addSkill` act on.
    int hangSkillType = kNormalSkills;
    /// In tiles.
    std::optional<Rect> hangeRange;

    const std::vector<MonsterNode>& monsterList() const { return monsterList_; }
    void setMonsterList(std::vector<MonsterNode> monsters);

    /// Editing a field in place raises nothing.
    HangSetVO& hangSetVo() { return hangSetVo_; }
    void setHangSetVo(HangSetVO settings);

    HangSlotList skillList() const { return skills_.slots.list(); }
    HangSlotList arenaSkillList() const { return arenaSkills_.slots.list(); }
    HangSlotList hpList() const { return hpPotions_.slots.list(); }
    HangSlotList mpList() const { return mpPotions_.slots.list(); }

    /// The position of an id is its slot. A potion list may be longer than a bar.
    void initSkillList(const std::vector<int>& ids) { refill(skills_, ids); }
    void initArenaSkillList(const std::vector<int>& ids) { refill(arenaSkills_, ids); }
    void initHpList(const std::vector<int>& typeIds) { refill(hpPotions_, typeIds); }
    void initMpList(const std::vector<int>& typeIds) { refill(mpPotions_, typeIds); }

    void changeSkill(int skillId, int slot) { change(currentSkills(), skillId, slot); }
    void changeHP(int typeId, int slot) { change(hpPotions_, typeId, slot); }
    void changeMP(int typeId, int slot) { change(mpPotions_, typeId, slot); }

    void removeSkill(int skillId) { remove(currentSkills(), skillId); }
    void removeHp(int typeId) { remove(hpPotions_, typeId); }
    void removeMp(int typeId) { remove(mpPotions_, typeId); }

    /// An icon from the container named `source` was dropped `x` pixels from the bar's left edge.
    void addSkill(int skillId, double x, double y, std::string_view source);
    void addHp(int typeId, double x, double y, std::string_view source);
    void addMp(int typeId, double x, double y, std::string_view source);

private:
    struct Bar {
        int entryType;
        std::string_view name;
        Event<> changed;
        HangSlots slots{};
    };

    Bar& currentSkills() { return hangSkillType == kArenaSkills ? arenaSkills_ : skills_; }
    void refill(Bar& bar, const std::vector<int>& ids);
    void change(Bar& bar, int id, int slot);
    void remove(Bar& bar, int id);
    void drop(Bar& bar, int id, double x, std::string_view source);

    std::vector<MonsterNode> monsterList_;
    HangSetVO hangSetVo_;
    Bar skills_{HangSkillVO::kSkill, kSkillBar, SKILL_CHANG};
    Bar arenaSkills_{HangSkillVO::kSkill, kSkillBar, ARENA_SKILL_CHANG};
    Bar hpPotions_{HangSkillVO::kItem, kHpBar, HP_LIST_CHANGE};
    Bar mpPotions_{HangSkillVO::kItem, kMpBar, MP_LIST_CHANGE};
};

} // namespace korivan
