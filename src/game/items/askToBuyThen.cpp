/*
 * Works out how much of a material is missing and puts a yes/no question with the total price
 * before the request that buys it.
 */
#include "game/items/askToBuyThen.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace korivan {

int missingInBag(int typeId, int needed) {
    // Needing 5 with 3 in the bag gives 2; with 8 it gives 0, not -3.
    return std::max(0, needed - GoodsListManage::getInstance().getGoodsNumByTypeId(typeId));
}

void askToBuyThen(std::string_view question, int typeId, int count, Callback<> send, Callback<> declined) {
    const Ref<GoodsBasic> material = GoodsListManage::getInstance().getBasicGood(typeId);
    if (count <= 0 || !material) {
        send();
        return;
    }
    // Widened before multiplying: 100000 pieces at 30000 make 3000000000, more than a 32-bit int
    // holds.
    const std::int64_t total = std::int64_t{count} * material->price;
    Alert::show(StringTool::changeTxt(question, count, text::escapeMarkup(material->goods_name),
                                      std::to_string(total)),
                "", Alert::kYesNo, std::move(send), std::move(declined));
}

} // namespace korivan
