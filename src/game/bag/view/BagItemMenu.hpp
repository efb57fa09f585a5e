/// The menu of operations that opens beside a tapped item's tooltip.
#pragma once

#include "base/EventDispatcher.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class BagSeleteGoods;
class CustomBtnMenu;
class GoodsDynamic;
class GoodsInfo;
class Sprite;
class TipMenu;
struct MenuClick;

/// It acts only on the selected item: selecting another one ends the wait for an earlier one's detail.
class BagItemMenu : public Object {
public:
    /// A use is raised on `window`, everything else on the bus.
    BagItemMenu(const Ref<Sprite>& window, const Ref<BagSeleteGoods>& selection);

    /// Opens once the item's tooltip is there and its detail is known.
    void openSoon(const Ref<GoodsInfo>& item);
    /// Also hides the tooltip. Does nothing while no menu is open.
    void delTipIndex();

private:
    void seTipIndex();
    Ref<CustomBtnMenu> equipmentMenu() const;
    Ref<CustomBtnMenu> itemMenu(const GoodsDynamic& detail) const;
    void show(const Ref<CustomBtnMenu>& menu);
    void onEntry(const MenuClick& click);
    void use() const;
    void discard() const;

    Weak<Sprite> window_;
    Ref<BagSeleteGoods> selection_;
    Ref<CustomBtnMenu> tipBtns1_;
    Ref<CustomBtnMenu> tipBtns2_;
    Ref<CustomBtnMenu> tipBtns4_;
    Ref<TipMenu> open_;
    Ref<GoodsInfo> item_;
    OneShot opening_;
};

} // namespace korivan
