/// Events of the mall, the NPC shops and the VIP windows.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class DisplayObject;

struct ShopOpening {
    int id = 0;
    int subid = 0;
};

struct GoodPurchase {
    int id = 0;
    int num = 0;
    int mallType = 0;
    int mallSubType = 0;
};

struct MallPage {
    int mallType = 0;
    int mallNodeType = 0;
};

struct ShopDeal {
    int type = 0;
    int subtype = 0;
    std::vector<Ref<DisplayObject>> items{};
    bool isBind = false;
};

struct PointPurchase {
    int id = 0;
    int total = 0;
};

struct PointsUpdate {
    int type = 0;
    int value = 0;
};

struct FashionPurchase {
    int id = 0;
    int num = 0;
};

namespace EventName {
/// The tab.
inline constexpr Event<std::optional<int>> SHOW_UI_MALL{"showUIMall"};
/// The NPC's type id and the page.
inline constexpr Event<ShopOpening> SHOW_UI_SHOP{"showUIShop"};
inline constexpr Event<> SHOW_UI_VIPDETAIL{"ShowUIShowVip"};
inline constexpr Event<> SHOW_UI_VIPFASTBUY{"ShowUIVipFastBuy"};
inline constexpr Event<int> BUY{"buy"};
inline constexpr Event<> SELL{"sell"};
inline constexpr Event<GoodPurchase> BUY_GOOD{"buyGood"};
inline constexpr Event<MallPage> REQUEST_CLOTHES_GOOD{"request_clothes_good"};
/// Raised by the mall window on itself.
inline constexpr Event<std::string> SEARCH_GOOD{"searchGood"};
/// Raised by the mall window on itself: a tab that holds nothing yet.
inline constexpr Event<MallPage> REQUEST_GOOD{"goodRequest"};
/// The offer's index.
inline constexpr Event<int> BUY_THE_YOUHUI_GOODS{"buy_the_youhui_goods"};
/// The count bought.
inline constexpr Event<int> BUY_PET_QUALITY_MSG{"buy_pet_qulity_msg"};
/// Start and stop the flashing of the flash-sale cells.
inline constexpr Event<> YOUHUI_START_FLASH{"youhui_start_flash"};
inline constexpr Event<> YOUHUI_END_FLASH{"youhui_end_flash"};
/// A tapped fashion or mount on a mall card; the template.
inline constexpr Event<int> SELECTED_DRESS_UP{"selected_dress_up"};
/// The dress-up preview switched between the own career's fashions and all of them.
inline constexpr Event<> CHANGE_CAREER_CLOTH{"change_career_cloth"};
inline constexpr Event<ShopDeal> SHOP_SALE{"shopSale"};
inline constexpr Event<ShopDeal> SHOP_BUY{"shopBuy"};
/// The template bought.
inline constexpr Event<int> SHOP_BUY_END{"shopBuyEnd"};
/// The item's index.
inline constexpr Event<int> SHOP_PLAYER_ITEM_CLICK{"shopPlayerItemClick"};
/// This and the following carry the item's icon.
inline constexpr Event<Ref<DisplayObject>> SHOP_ITEM_CLICK{"shopItemClick"};
inline constexpr Event<Ref<DisplayObject>> SHOP_PUTIN_WAIT_TO_BUY{"shopPutInWaitToBuy"};
inline constexpr Event<Ref<DisplayObject>> SHOP_PULLOUT_WAIT_TO_BUY{"shopPullOutWaitToBuy"};
inline constexpr Event<Ref<DisplayObject>> SHOP_PUTIN_FOR_SALE{"shopPutInForSale"};
inline constexpr Event<Ref<DisplayObject>> SHOP_PULLOUT_FOR_SALE{"shopPullOutForSale"};
/// The NPC's type id.
inline constexpr Event<int> HONOR_SHOP_RISE{"HonorShopRise"};
/// The template.
inline constexpr Event<int> HONOR_BUY{"HonorBuy"};
/// The NPC's type id.
inline constexpr Event<int> ZHUXIAN_HONOR_POP{"zhuxian_honor_pop"};
/// The template.
inline constexpr Event<int> ZHUXIAN_HONOR_BUY{"zhuxian_honor_buy"};
/// The NPC's type id.
inline constexpr Event<int> BATTLEGROUND_RISE_SHOP{"BATTLEGROUND_RISE_SHOP"};
inline constexpr Event<PointPurchase> BATTLEGROUND_BUY{"BATTLEGROUND_BUY"};
/// The NPC's type id.
inline constexpr Event<int> DEMONTOWER_SHOP{"DEMONTOWER_SHOP"};
inline constexpr Event<PointPurchase> DEMONTOWER_BUY{"DEMONTOWER_BUY"};
inline constexpr Event<PointsUpdate> POINTS_UPDATED{"POINTS_UPDATED"};
/// The NPC's type id.
inline constexpr Event<int> SHIZHUANG_RISE{"SHIZHUANG_RISE"};
/// The template.
inline constexpr Event<int> SHIZHUANG_PREVIEW{"SHIZHUANG_PREVIEW"};
inline constexpr Event<FashionPurchase> SHIZHUANG_BUY{"SHIZHUANG_BUY"};
/// Opens the mysterious shop; the NPC's type id.
inline constexpr Event<int> SHOW_SHOP_VIEW{"show_shop_view"};
} // namespace EventName

} // namespace korivan
