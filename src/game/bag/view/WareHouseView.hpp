/// The warehouse window: pages of 36 cells, which open beside the bag.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <map>

namespace korivan {

class BagTabBar;
class WareHouseItem;

/// It packs the items without gaps, in the order of their templates, whatever cells the server gives them.
class WareHouseView : public PopContainer {
public:
    WareHouseView();
    ~WareHouseView() override;

    /// The bag opens and closes with it.
    void setIsPop(bool shown) override;
    /// Draws the shown page again, from the item store.
    void createList();

    /// The capacity in cells.
    int gridNumber() const;
    void setGridNumber(int cells);
    /// From 1.
    int thePage() const { return thePage_; }

    Ref<DisplayObject> bg;
    Ref<BagTabBar> bagTarBar;
    /// The cells of the shown page, by item id.
    std::map<int, Ref<WareHouseItem>> wareHouseList;

private:
    void showBesideBag();
    void showPage(int tab);
    void rebuild();
    void takeOutSelected();
    void endGuide();

    Ref<Sprite> cells_;
    Ref<TextField> capacity_;
    int thePage_ = 1;
};

} // namespace korivan
