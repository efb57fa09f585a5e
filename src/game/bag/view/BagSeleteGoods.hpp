/// The item that is selected in the bag window.
#pragma once

#include "base/Object.hpp"
#include "base/Ref.hpp"

#include <string>

namespace korivan {

class GoodsDynamic;
class GoodsInfo;

class BagSeleteGoods : public Object {
public:
    void setSelete(const Ref<GoodsInfo>& item);
    /// After the grid was built again: follows the item to its new cell, or gives it up.
    void findSelete();
    void deleteSelete() { isSelete = false; }
    /// None until the item's detail has arrived.
    Ref<GoodsDynamic> goodsData() const;

    bool isSelete = false;
    int goodsID = 0;
    /// The template.
    int goodsType = 0;
    int goodsNum = 0;
    std::string goodsName;
};

} // namespace korivan
