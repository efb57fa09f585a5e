/// The scrolling list of the pet window's pane: one entry per pet, with a hover and a selection highlight.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class CustomVScrollPane;
class PetUpgradeItem;
class Shape;

class PListView : public Sprite {
public:
    PListView(double panelWidth = 200, double panelHeight = 200, double gap = 5, double topGap = 0,
              double itemWidth = -1, double itemHeight = -1, bool petMode = false);
    ~PListView() override;

    /// Clears the list and lays the entries out.
    void setSource(const std::vector<Ref<PetUpgradeItem>>& entries);
    const std::vector<Ref<PetUpgradeItem>>& source() const { return entries_; }
    int selectIndex() const { return selectIndex_; }
    /// Moves the selection onto the entry, if there is one, and raises "listClick" in any case.
    void setSelectIndex(int index);
    Ref<PetUpgradeItem> getItem(int index) const;
    void dispose() override;

private:
    Ref<Shape> highlight(Ref<Shape>& slot, double alpha, const PetUpgradeItem& entry);
    void hover(const Ref<PetUpgradeItem>& entry);

    double gap_;
    double topGap_;
    double itemWidth_;
    double itemHeight_;
    bool petMode_;
    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<PetUpgradeItem>> entries_;
    Ref<Shape> hoverMark_;
    Ref<Shape> selectMark_;
    int selectIndex_ = 0;
};

} // namespace korivan
