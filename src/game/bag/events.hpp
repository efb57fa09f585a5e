/// Bus events of the bag, the warehouse, loot and the fashion collection.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <string>

namespace korivan {

class GoodsInfo;

enum class BagOpening {
    Toggle,
    /// Shows the window, and leaves it open if it is.
    Show
};

/// The operations of `PackChange::UseType`.
namespace PackUse {
inline constexpr int kMove = 1;
inline constexpr int kUse = 2;
inline constexpr int kDiscard = 3;
inline constexpr int kWear = 5;
inline constexpr int kSell = 6;
inline constexpr int kFetchDetail = 7;
inline constexpr int kFetchWarehouseDetail = 8;
/// Here `id` is a template id.
inline constexpr int kFetchTemplateDetail = 9;
} // namespace PackUse

/// A bag operation. Each one reads only the fields that it needs.
struct PackChange {
    int UseType = 0;
    int id = 0;
    int typeID = 0;
    int num = 0;
    int goodsType = 0;
    int goodSubType = 0;
    /// The item in the target cell of a move; 0 when that is empty.
    int tid = 0;
    int oldGrid = 0;
    int newGrid = 0;
};

struct WarehouseChange {
    static constexpr int kDeposit = 1;
    static constexpr int kWithdraw = 2;

    int UseType = 0;
    int id = 0;
    int num = 0;
};

struct FestivalGoodUse {
    static constexpr int kFireworks = 1;
    static constexpr int kRoses = 2;

    int type = 0;
    int goodId = 0;
    int goodNum = 0;
    std::string targetPlayerName{};
};

struct RenameRequest {
    static constexpr int kRole = 1;
    static constexpr int kGuild = 2;

    int type = 0;
    std::string name{};
};

struct DropPickUp {
    int dropItemId = 0;
    int goodId = 0;
};

struct FashionLook {
    int type = 0;
    int typeId = 0;
};

namespace EventName {
inline constexpr Event<BagOpening> SHOW_UI_BAG{"showUIBag"};
inline constexpr Event<PackChange> PACK_CHANGE{"packChange"};
/// Something changed the bag behind its back: it asks for the list again.
inline constexpr Event<> PACK_REFRESH{"packRefresh"};
/// The backpack list has been rebuilt.
inline constexpr Event<> PACK_REFRESH_COMPLETE{"refreshComplete"};
/// The item's id.
inline constexpr Event<int> PACK_ENABLED_ITEM{"packEnabled"};
/// The id of an item to grey out while a slot elsewhere holds it.
inline constexpr Event<int> PACK_DISABLED_ITEM{"packDisabled"};
inline constexpr Event<> GET_TASKGOOD{"getTaskGood"};
/// The location: 1 worn, 4 backpack.
inline constexpr Event<int> GET_ALLGOODSDETAIL{"getAllGoodDetail"};
/// The id of the discarded item.
inline constexpr Event<int> GOOD_DELECTED{"delGood"};
inline constexpr Event<Ref<GoodsInfo>> JUDGEEQUIP_PUTITEM_FROM_PACK{"judgeEquipFromPack"};
inline constexpr Event<FestivalGoodUse> USE_FESTIVAL_GOOD{"useFestivalGood"};
/// The item's id.
inline constexpr Event<int> SHOW_DIVIDE_VIEW{"showDivideView"};
/// The item's id.
inline constexpr Event<int> SHOW_BATCH_USE_VIEW{"showBatchUseView"};
inline constexpr Event<> SHOW_UI_EQUIPFIX{"equipFix"};
/// 1 renames the role, 2 the guild.
inline constexpr Event<int> SHOW_UI_CHANGENAME{"ShowUIChangeName"};
inline constexpr Event<RenameRequest> USER_CHANGENAME{"userChangeName"};
inline constexpr Event<> SHOW_UI_WAREHOUSE{"showUIWareHouse"};
inline constexpr Event<WarehouseChange> WAREHOUSE_CHANGE{"wareHouseChange"};
inline constexpr Event<WarehouseChange> DIGMINE_BAG_CHANGE{"digBagChange"};
/// The drop's id.
inline constexpr Event<int> SHOW_DROPPACK{"show_droppack"};
inline constexpr Event<DropPickUp> PICK_UP_DROPPACK{"pick_up_droppack"};
inline constexpr Event<> GET_ALL_DROPPACK{"get_all_droppack"};
inline constexpr Event<> SHOW_UI_ClothesRoom{"showClothesRoom"};
/// The template to preview.
inline constexpr Event<int> OPEN_CLOTHES_ROMM_VIEW{"open_clothes_room_view"};
/// The kind of look.
inline constexpr Event<int> PUT_CLOTHES_TOROOM{"put_clothes_toRoom"};
inline constexpr Event<FashionLook> PUT_CLOTHES_TO_ROLE{"PUT_CLOTHES_TO_ROLE"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> CREATE_GOODS{"createGoods"};
inline constexpr Event<> GOODS_NUM_REFRESH{"goodsNumRefresh"};
inline constexpr Event<> PUT_CLOTHES_TO_BAG{"PUT_CLOTHES_TO_BAG"};
} // namespace EventName

} // namespace korivan
