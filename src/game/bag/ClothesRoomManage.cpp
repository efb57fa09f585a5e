/*
 * Keeps two lists, the catalogue of looks and the mall's offers, and builds the entries of a tab
 * from one of them. Replies change the lists and raise `UPDATE_MALL_CLOTHES`, upon which a view
 * can read its tab again. The catalogue has to be parsed before activated looks arrive, because
 * marking searches it and skips what it does not find. Opening the shop's tab without offers sends
 * out the request that fills it.
 */
#include "game/bag/ClothesRoomManage.hpp"

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::string_view kFromMall = "商城购买";
constexpr MallPage kFashionPage{.mallType = SCMD15020::kMall, .mallNodeType = SCMD15013::kCollectionTab};

bool suitsRole(int career, int sex) {
    const PlayerBaseVo& role = ownRole();
    return career == role.career && sex == role.sex();
}

bool isForRole(const Good& offer) {
    // The template is used without a test: an offer enters `offers_` only if its template was
    // found.
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(offer.id);
    return suitsRole(basic->career, basic->sex);
}

} // namespace

void ClothesRoomManage::parseXMLList(const std::vector<Xml>& groups) {
    // Parsing again starts from nothing, so activation marks are lost and pointers from `looksOf`
    // become invalid.
    catalogue_.clear();
    for (const Xml& group : groups) {
        for (const Xml& look : group.children("clothes")) {
            catalogue_.push_back({.typeId = look.attrInt("typeid"),
                                  .clothesName = look.attr("name"),
                                  .getType = look.attr("gettype"),
                                  .type = group.attrInt("type"),
                                  .sex = group.attrInt("sex"),
                                  .career = group.attrInt("career")});
        }
    }
}

std::vector<ClothesItemVO*> ClothesRoomManage::looksOf(int type) {
    std::vector<ClothesItemVO*> looks;
    // A kind outside 1 to 3 yields no looks, which also covers tabs that do not exist.
    if (type < ClothesItemVO::kClothes || type > ClothesItemVO::kPendant) {
        return looks;
    }
    for (ClothesItemVO& look : catalogue_) {
        // Pendants skip the test of career and sex. The other kinds need an exact match of both.
        if (look.type == type && (type == ClothesItemVO::kPendant || suitsRole(look.career, look.sex))) {
            looks.push_back(&look);
        }
    }
    std::ranges::stable_partition(looks,
                                  [](const ClothesItemVO* look) { return look->getType == kFromMall; });
    return looks;
}

void ClothesRoomManage::createData(const std::vector<SCMD15142Node>& activated) {
    for (const SCMD15142Node& node : activated) {
        // The search covers only the looks open to the own role, and the pointers lead into the
        // catalogue, so the mark below lasts.
        const std::vector<ClothesItemVO*> looks = looksOf(node.clothesType);
        if (const auto look = std::ranges::find(looks, node.typeId, &ClothesItemVO::typeId);
            look != looks.end()) {
            (*look)->activation = 1;
        }
    }
    dispatchEvent(UPDATE_MALL_CLOTHES);
}

void ClothesRoomManage::setClothesDecorateData(const SCMD15013& reply) {
    const auto& store = GoodsListManage::getInstance();
    offers_.clear();
    for (const SCMDShopListNew& row : reply.c_shopGoods) {
        if (const Ref<GoodsBasic> basic = store.getBasicGood(row.a_typeID)) {
            offers_.push_back({.mallType = reply.a_shopSort,
                               .mallNodeType = reply.b_shopType,
                               .id = row.a_typeID,
                               .name = basic->goods_name,
                               .cost = static_cast<double>(basic->price),
                               .description = store.getBasicProp(row.a_typeID),
                               .level = basic->level,
                               .color = basic->color,
                               .goodType = basic->type,
                               .goodSubType = basic->subtype,
                               .otherData = basic->other_data});
        }
    }
    // With no offer to show, a refresh would only ask for the list again, without end.
    if (!offers_.empty()) {
        dispatchEvent(UPDATE_MALL_CLOTHES);
    }
}

std::vector<Good> ClothesRoomManage::offersInOrder() const {
    std::vector<Good> ordered = offers_;
    // The partition puts the role's own offers first and returns the rest, and only that rest is
    // sorted. If 3 and 9 suit the role, the ids 7, 3, 9, 2 become 3, 9, 2, 7.
    std::ranges::stable_sort(std::ranges::stable_partition(ordered, isForRole), {}, &Good::id);
    return ordered;
}

std::vector<ClothesEntry> ClothesRoomManage::getGoodsByType(int tab) {
    std::vector<ClothesEntry> entries;
    if (tab != kShopTab) {
        // Tabs count from 0 and kinds from 1, so tab 0 lists kind 1. The entries are copies, and
        // changing them leaves the catalogue alone.
        for (const ClothesItemVO* look : looksOf(tab + 1)) {
            entries.emplace_back(*look);
        }
    } else if (offers_.empty()) {
        // Returns no entries for now. The offers come with a later reply, whose event tells the
        // view to ask again.
        GameDispatcher::getInstance().dispatchEvent(EventName::REQUEST_CLOTHES_GOOD, kFashionPage);
    } else {
        const std::vector<Good> offers = offersInOrder();
        entries.assign(offers.begin(), offers.end());
    }
    return entries;
}

} // namespace korivan
