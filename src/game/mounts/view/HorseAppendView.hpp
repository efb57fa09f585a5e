/// The add-mount window: the mount items of the bag, one of which joins the mount list.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomVScrollPane;
class GoodsInfo;
class HorseGood;

class HorseAppendView : public PopContainer {
public:
    HorseAppendView();

    /// Refills the list; the item chosen stays chosen while the list still holds it.
    void setData(const std::vector<Ref<GoodsInfo>>& items);
    const Ref<GoodsInfo>& chosen() const { return appendHorseData_; }

private:
    void choose(const Ref<GoodsInfo>& item);
    void append();

    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<HorseGood>> horseGoods_;
    Ref<GoodsInfo> appendHorseData_;
};

} // namespace korivan
