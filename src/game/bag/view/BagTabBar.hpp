/// A row of page tabs. In the bag and the warehouse, the first locked tab offers to buy its page.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;

class BagTabBar : public Sprite {
public:
    /// With the new index.
    static constexpr Event<int> BAG_TAB_CHANGE{"bagTabChange"};
    /// With the level to offer, 1 for the second page. The owner's controller answers with its `expandGrid`.
    static constexpr Event<int> EXPANSION_WANTED{"bagTabExpansionWanted"};

    /// Any other kind has no locked tabs.
    static constexpr std::string_view BACKPACK = "backPack";
    static constexpr std::string_view WAREHOUSE = "wareHouse";

    BagTabBar(double gap, std::string_view kind);

    /// One tab for each picture symbol.
    void setTab(const std::vector<std::string>& pictures);
    /// -1 before any selection.
    int getIndex() const { return selectedId_; }
    void setIndex(int index);

    /// The capacity in cells, which decides how many tabs are unlocked.
    int gridNumber() const { return gridNumber_; }
    void setGridNumber(int cells);
    bool isUnlocked(int index) const;

private:
    void offerExpansion(int index);
    void showTabs();

    std::vector<Ref<CustomButton>> tabs_;
    std::vector<Ref<DisplayObject>> locks_;
    double gap_;
    /// 0 in a plain bar.
    int cellsAPage_;
    int gridNumber_ = 0;
    int selectedId_ = -1;
};

} // namespace korivan
