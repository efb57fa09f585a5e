/// The grid of the bag window: the cells of one page of the backpack.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <map>
#include <set>

namespace korivan {

class BagGoods;
class GoodsInfo;
struct GoodsCountChange;

/// It follows the item store's changes by itself.
class BagCreate : public Sprite, public Single<BagCreate> {
public:
    /// Raised on the grid after `creatGood`, and after `pageGood`.
    static constexpr Event<> REFRESHED{"bagGridRefreshed"};
    static constexpr Event<> PAGE_SWITCHED{"bagGridPageSwitched"};

    /// Builds the page afresh.
    void creatGood(int page);
    /// Turns to another page. A drag that is under way goes on.
    void pageGood(int page);

    /// The item's cell on the page shown, or none.
    Ref<BagGoods> getBagGoods(int id) const;
    void delBagGood(int id);

    /// Switches the item's present cell.
    void goodisEnableSwitch(int id, bool enable);
    /// Decides how the item's cells are built from now on.
    void changeDisableGoodsArr(int id, bool enable);

    /// 0 until a page has been shown.
    int curPage = 0;

protected:
    void init() override;

private:
    void build(int page);
    void addCell(const Ref<GoodsInfo>& item);
    void onPageChanged();
    void onCountChanged(const GoodsCountChange& change);
    void onMoved(int id);

    std::map<int, Ref<BagGoods>> goodsDic_;
    /// The cell of another page whose picture was being dragged when the page turned.
    Ref<BagGoods> carried_;
    std::set<int> disabled_;
};

} // namespace korivan
