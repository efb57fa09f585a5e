/// A plain stack of rows without a scroller of its own: the gift list of the welfare page.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class ScrollPaneContent;

/// Raises `EventName::LIST_CLICK` on itself with the index whenever a row is tapped.
class NewDailyListView : public Sprite {
public:
    NewDailyListView(double panelWidth, double panelHeight, double itemGap = 5, double topDis = 0,
                     double itemWidth = -1, double itemHeight = -1);

    const std::vector<Ref<DisplayObject>>& source() const { return _source; }
    void setSource(std::vector<Ref<DisplayObject>> rows);
    int selectIndex() const { return _selectIndex; }
    void setSelectIndex(int index);
    /// The row at that index, or null.
    Ref<DisplayObject> getItem(int index) const;
    double contentHeight() const;
    void dispose() override;

private:
    Ref<ScrollPaneContent> listContianer;
    std::vector<Ref<DisplayObject>> _source;
    double _itemDis;
    double _topDis;
    double _itemW;
    double _itemH;
    double _currentX = 5;
    double _currentY = 5;
    int _selectIndex = 0;
};

} // namespace korivan
