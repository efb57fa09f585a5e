/// The bag items that may be offered as the reward of a hired quest, less those that have been placed.
#pragma once

#include "game/quests/TaskVO.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomVScrollPane;
struct BagFilterGoodsVo;

/// It keeps counts of its own, and never changes the bag.
class BagFilterView : public PopContainer {
public:
    static constexpr double kWidth = 280;
    /// It and the publishing window to its left stand side by side as a pair, in the middle of the screen.
    static constexpr double kNeighbourWidth = 440;
    /// The pair stands this far left of the middle: the board of hired quests behind it is a little wider
    /// and centred, and its close button at its top right stays in sight beside the filter.
    static constexpr double kPairShift = 20;

    BagFilterView();

    void setIsPop(bool shown) override;
    /// Fills it from the bag, one icon for each stack.
    void setData();
    /// Deducts the reward that has just been placed, which is the first.
    void delData(const std::vector<Ref<BagFilterGoodsVo>>& placed);
    /// Takes a reward back.
    void addData(const Ref<BagFilterGoodsVo>& reward);

private:
    void draw();
    void pick(std::size_t index);

    std::vector<GoodVO> stacks_;
    /// The stack that was tapped last.
    std::size_t picked_ = 0;
    Ref<CustomVScrollPane> pane_;
};

} // namespace korivan
