/// The running cool-downs of items, which cool down in groups, and of skills.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/items/GoodsCDVo.hpp"

#include <optional>
#include <unordered_map>
#include <vector>

namespace korivan {

class Xml;

/// The templates that cool down together.
struct GoodsCDTypeVO {
    bool isOn = false;
    /// In seconds.
    int cdTime = 0;
    std::vector<int> idArr{};
};

/// A cool-down starts, or ends with both times 0. The times are in ticks.
struct CoolDownChange {
    int goodsID = 0;
    /// None at the start of an item's cool-down.
    std::optional<int> CDType{};
    int allTime = 0;
    int lastTime = 0;
};

/// Template ids and skill ids share one key space.
class GoodsCDList : public EventDispatcher, public Single<GoodsCDList> {
public:
    static constexpr Event<CoolDownChange> GOODS_CD_CHANGE{"goodsCDChange"};

    static constexpr int kItem = 1;
    static constexpr int kSkill = 2;
    /// Stands for the group's own time in `setGoodsCD`.
    static constexpr int kGroupTime = -1;

    /// Appends the groups of the `item` elements of the cool-down file.
    void initCDTypeList(const std::vector<Xml>& items);

    /// The running cool-down, or none. The kind takes no part.
    Ref<GoodsCDVo> getCDGoods(int kind, int id) const;
    /// Whether any group lists the template.
    bool checkIsCDGood(int typeId) const;

    /// Starts, or restarts, every member of every group that lists the template.
    void setGoodsCD(int typeId, bool isOn = true, int remainingSeconds = kGroupTime,
                    int totalSeconds = kGroupTime);
    /// A skill that is cooling down already is left alone.
    void pushSkillCD(int kind, int skillId, int milliseconds);
    /// Announces the end, while the entry still stands, and then drops it.
    void delGoods(int id, int kind);

private:
    void start(int id, std::optional<int> kind, std::int64_t remainingMs, std::int64_t totalMs);

    std::vector<GoodsCDTypeVO> groups_;
    std::unordered_map<int, Ref<GoodsCDVo>> entries_;
};

} // namespace korivan
