/// Has a piece of equipment from the backpack rated, for a fee.
#pragma once

#include "ui/windows/IView.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class SingleIconSlot;
class GoodsInfo;
struct IconContainerEvent;

/// The chosen item's cell in the bag is disabled for as long as the dialog holds it.
class JudgeGoodView : public PopContainer, public IView {
public:
    /// Raised on the bus.
    static constexpr Event<Ref<GoodsInfo>> JUDGEGOOD{"sendJudgeGood"};

    JudgeGoodView();

    void putInItem(const Ref<GoodsInfo>& item);
    void clearUp() override;
    void setIsPop(bool shown) override;

private:
    void onPutIn(const IconContainerEvent& event);
    void releaseItem();
    void rate();

    Ref<SingleIconSlot> goodSlot_;
    Ref<GoodsInfo> curItem_;
};

} // namespace korivan
