/// The scrolling list of the hub's pages: rows on jade backgrounds, a selection and a hover mark.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

struct MouseEvent;
class ScrollPaneContent;
class UIScrollerView;

/// Raises `EventName::LIST_CLICK` on itself with the index whenever a row is selected.
class DailyListView : public Sprite {
public:
    DailyListView(double panelWidth = 200, double panelHeight = 200, double itemGap = 5, double topMargin = 0,
                  double itemWidth = -1, double itemHeight = -1);

    const std::vector<Ref<DisplayObject>>& source() const { return source_; }
    /// Replaces the rows; nothing is selected until the hub selects.
    void setSource(std::vector<Ref<DisplayObject>> rows);
    int selectIndex() const { return selectIndex_; }
    void setSelectIndex(int index);
    void dispose() override;

private:
    Ref<DisplayObject> rowAt(int index) const;
    Ref<Sprite> makeMask(double alpha);
    void hover(const Ref<DisplayObject>& row);
    /// A turn of the wheel moves the rows by one row, as the other lists do.
    void onWheel(const MouseEvent& event);

    double itemGap_;
    double topMargin_;
    double itemWidth_;
    double itemHeight_;
    int selectIndex_ = 0;
    std::vector<Ref<DisplayObject>> source_;
    Ref<ScrollPaneContent> content_;
    Ref<UIScrollerView> scroller_;
    Ref<Sprite> selection_;
    Ref<Sprite> hover_;
};

} // namespace korivan
