/*
 * Looks up each entry's a_typeID in GoodsListManage, drops the failed lookups and returns the
 * templates by ascending goods_id.
 */
#include "game/shops/shopGoods.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/shops/records.hpp"

#include <algorithm>

namespace korivan {

std::vector<Ref<GoodsBasic>> shopGoodsById(const SCMD15013& reply) {
    std::vector<Ref<GoodsBasic>> goods;
    for (const SCMDShopListNew& entry : reply.c_shopGoods) {
        if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.a_typeID)) {
            goods.push_back(basic);
        }
    }
    // Stable, so entries with equal ids keep the order of the reply.
    std::ranges::stable_sort(goods, {}, &GoodsBasic::goods_id);
    return goods;
}

} // namespace korivan
