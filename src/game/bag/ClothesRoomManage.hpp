/// The fashion collection: the catalogue of looks, which of them are activated, and the mall's offers of
/// more.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/shops/Good.hpp"

#include <variant>
#include <vector>

namespace korivan {

class Xml;
struct SCMD15013;
struct SCMD15142Node;

/// One look that can be collected.
struct ClothesItemVO {
    // The kinds of look.
    static constexpr int kClothes = 1;
    static constexpr int kWeapon = 2;
    static constexpr int kPendant = 3;

    int id = 0;
    /// The item template.
    int typeId = 0;
    std::string clothesName{};
    /// 1 once the role has it.
    int activation = 0;
    /// "商城购买" or "活动获取".
    std::string getType{};
    int type = 0;
    /// 3 for both sexes, and career 6 for all.
    int sex = 0;
    int career = 0;
};

/// A look in the first three tabs, an offer in the shop's.
using ClothesEntry = std::variant<ClothesItemVO, Good>;

class ClothesRoomManage : public EventDispatcher, public Single<ClothesRoomManage> {
public:
    /// Raised on the model when the activated looks or the offers have changed.
    static constexpr Event<> UPDATE_MALL_CLOTHES{"update_mall_clothes"};
    /// The tabs before it list the kinds of look.
    static constexpr int kShopTab = 3;

    /// Takes the `item` elements of the catalogue file.
    void parseXMLList(const std::vector<Xml>& groups);
    /// Marks looks as activated, for good.
    void createData(const std::vector<SCMD15142Node>& activated);
    /// Takes the mall's list of collection fashions.
    void setClothesDecorateData(const SCMD15013& reply);
    /// While there are no offers, the shop's tab asks for them.
    std::vector<ClothesEntry> getGoodsByType(int tab);

private:
    /// The own role's looks of a kind, those of the mall first.
    std::vector<ClothesItemVO*> looksOf(int type);
    std::vector<Good> offersInOrder() const;

    std::vector<ClothesItemVO> catalogue_;
    std::vector<Good> offers_;
};

} // namespace korivan
