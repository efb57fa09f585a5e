/// What the own role wears, and the summaries of those items that the workshop reads.
#pragma once

#include "base/Instances.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/role/EquipmentVo.hpp"

#include <optional>
#include <vector>

namespace korivan {

/// A worn item as a list element, with what the workshop needs of its detail.
struct WornItemSummary : SCMDGoodsList {
    /// The number of properties not yet identified.
    int h_isCheck = 0;
    /// The failed strengthenings so far.
    int failAddProb = 0;
    int holdCount = 0;
    int hold1TypeId = 0;
    int hold2TypeId = 0;
    int hold3TypeId = 0;
    int e_isBind = 0;
};

class FigureManager : public Object, public Single<FigureManager> {
public:
    const Ref<EquipmentVo> Equipment = make<EquipmentVo>();

    /// Raises nothing: the caller refreshes the views.
    void createEquipment(const std::vector<SCMDGoodsList>& list);
    Ref<GoodsInfo> getFigureEquip(int slot) const { return Equipment->at(slot); }
    /// The worn item that equipment of this subtype is compared with, and its detail.
    Ref<GoodsInfo> getComparedEquip(int subtype) const;
    /// The worn item that putting on equipment of this subtype takes off: none while one of its places
    /// is free, and of two worn rings or ornaments the plainer one (lower level, then plainer colour).
    Ref<GoodsInfo> getReplacedEquip(int subtype) const;
    Ref<GoodsDynamic> getFigureEquipDy(int subtype) const;

    /// None before the first `setTotalDataArr`.
    const std::optional<std::vector<WornItemSummary>>& getFigureTotalData() const { return summaries_; }
    /// These two raise BUILD_UPDATE_ROLE_EQUIPMENT when they change a summary.
    void setTotalDataArr(const std::vector<SCMD15000>& details);
    void updateSingleEquip(const SCMD15000& detail);

private:
    std::optional<std::vector<WornItemSummary>> summaries_;
};

} // namespace korivan
