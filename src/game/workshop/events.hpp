/// Events of the equipment workshop.
#pragma once

#include "base/Event.hpp"

#include <optional>

namespace korivan {

struct SCMD15000;
struct SCMD15130;

struct BatchCompose {
    int fid = 0;
    int type = 0;
    int subtype = 0;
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
inline constexpr Event<BatchCompose> SHOW_BATCH_COMPOSE_VIEW{"showBatchComposeView"};
inline constexpr Event<> AUTOCOMPOSE_EQUIP{"autoCompose"};
/// The item's id.
inline constexpr Event<int> PREVIEW_MAX_EQUIP{"PreviewMaxEquip"};
inline constexpr Event<SCMD15000> PREVIEW_MAX_EQUIP_BACK{"PreviewMaxEquipBack"};
/// Raised on the workshop controller, as is the answer below.
inline constexpr Event<GoodsCompose> GOODSCOMPOSE{"goodsCompose"};
inline constexpr Event<> GOODSCOMPOSE_BACK{"goodsComposeBack"};
inline constexpr Event<> FLASH_FUMORLA_ENOUGH{"FLASH_FUMORLA_ENOUGH"};
inline constexpr Event<RerollOrder> XILIAN_REVIEW{"XILIAN_REVIEW"};
inline constexpr Event<RerollOrder> XILIAN_EXECUTE{"XILIAN_EXECUTE"};
inline constexpr Event<SCMD15130> XILIAN_REVIEW_R{"XILIAN_REVIEW_R"};
inline constexpr Event<RerollKeep> XILIAN_KEEP{"XILIAN_KEEP"};
} // namespace EventName

} // namespace korivan
