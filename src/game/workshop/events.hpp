/// Events of the equipment workshop.
#pragma once

#include "base/Event.hpp"
#include "game/workshop/records.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

/// An item placed in an operation's slots.
struct CacheGoods {
    int id = 0;
    int num = 0;
    int type = 0;
    int subType = 0;
    /// Its list cell is grey and takes no taps.
    bool isGrey = false;
};

struct StrengthenOrder {
    int id = 0;
    int stoneId = 0;
    /// The stone to buy.
    int typeId = 0;
    /// The protection charm.
    int spLuckyCharmId = 0;
    /// Up to four pairs of charm and count, padded with zeros.
    std::array<int, 8> symbolArr{};
};

struct PerforateOrder {
    int id = 0;
    int perforatedStoneId = 0;
    int StoneTypeId = 0;
};

struct MosaicOrder {
    std::vector<CacheGoods> goods;
    /// The charm to buy.
    int typdId = 0;
};

struct StoneRemoveOrder {
    int equipId = 0;
    /// The gem's template.
    int stoneId = 0;
    int typeId = 0;
    std::vector<GoodNode> symbolArr;
};

struct AppraisalOrder {
    int id = 0;
    int stoneId = 0;
    int typeId = 0;
    int isAuto = 0;
};

/// The two purple suit pieces and the gold piece of a sublimation.
struct SuitComposeOrder {
    int id1 = 0;
    int id2 = 0;
    int id3 = 0;
};

/// The weapon consumed and the weapon kept.
struct FusionPair {
    int id1 = 0;
    int id2 = 0;
};

/// A formula, with the names of its category and sub-category.
struct BatchComposeOrder {
    int fid = 0;
    std::string type{};
    std::string subtype{};
};

struct GoodsCompose {
    int fid = 0;
    int times = 0;
};

struct RerollOrder {
    int id = 0;
    int sid = 0;
    int typeId = 0;
};

struct RerollKeep {
    int id = 0;
    int isKeep = 0;
};

namespace EventName {
/// The tab.
inline constexpr Event<std::optional<int>> SHOW_UI_BUILD{"showUIBuild"};
/// The tab.
inline constexpr Event<std::optional<int>> SHOW_UI_STONEBUILD{"showUIStoneBuild"};
/// The tab.
inline constexpr Event<std::optional<int>> SHOW_UI_GOODSBUILD{"showUIGoodsBuild"};
/// The tab.
inline constexpr Event<std::optional<int>> SHOW_UI_BLESSVIEW{"showUIBlessView"};
/// The item to put in.
inline constexpr Event<std::optional<int>> SHOW_UI_EQUIPUPGRADE{"showUIEquipUpgrade"};
inline constexpr Event<> SHOW_UI_EQUIPCOMPOSE{"showUIEquipCompose"};
inline constexpr Event<> SHOW_UI_GOODSSMELT{"showUIGoodsSmelt"};
inline constexpr Event<> SHOW_UI_DESTORYWEAPON{"showUIDestoryWP"};
inline constexpr Event<BatchComposeOrder> SHOW_BATCH_COMPOSE_VIEW{"showBatchComposeView"};
inline constexpr Event<> AUTOCOMPOSE_EQUIP{"autoCompose"};
/// The item's id.
inline constexpr Event<int> PREVIEW_MAX_EQUIP{"PreviewMaxEquip"};
inline constexpr Event<SCMD15000> PREVIEW_MAX_EQUIP_BACK{"PreviewMaxEquipBack"};
/// Raised on the workshop controller, which raises the answer there as `BuildModel::GOODSCOMPOSE_BACK`.
inline constexpr Event<GoodsCompose> GOODSCOMPOSE{"goodsCompose"};
inline constexpr Event<> FLASH_FUMORLA_ENOUGH{"FLASH_FUMORLA_ENOUGH"};
inline constexpr Event<RerollOrder> XILIAN_REVIEW{"XILIAN_REVIEW"};
inline constexpr Event<RerollOrder> XILIAN_EXECUTE{"XILIAN_EXECUTE"};
inline constexpr Event<SCMD15130> XILIAN_REVIEW_R{"XILIAN_REVIEW_R"};
inline constexpr Event<RerollKeep> XILIAN_KEEP{"XILIAN_KEEP"};
} // namespace EventName

} // namespace korivan
