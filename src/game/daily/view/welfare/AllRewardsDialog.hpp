/// The preview of every day's login rewards of the 16-day cycle, for players who have and have not recharged.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomVScrollPane;
class ScrollPaneContent;

class AllRewardsDialog : public PopContainer {
public:
    AllRewardsDialog();

    void AddGoods(int day, int plainItemId, int plainCount, int rechargeItemId, int rechargeCount);
    void clearGoods();
    int rowCount() const { return rows_; }

private:
    Ref<CustomVScrollPane> pane_;
    Ref<ScrollPaneContent> content_;
    double curGoodSpriteY = 0;
    int rows_ = 0;
};

} // namespace korivan
