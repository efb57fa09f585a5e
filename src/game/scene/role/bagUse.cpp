#include "game/scene/role/bagUse.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr int kUseItem = 2;
constexpr std::array kCaptureRopes{24700, 24701, 24702, 24703};

void putOnBestWeapon() {
    if (const Ref<GoodsInfo> weapon = GoodsListManage::getInstance().getBestWeaponInMyBag()) {
        useFromBag(*weapon);
    } else {
        Alert::show("您背包内没有武器，去开天城南-丁香处购买");
    }
}

} // namespace

void useFromBag(const GoodsInfo& item) {
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE, {.UseType = kUseItem,
                                                                         .id = item.id,
                                                                         .typeID = item.typeId,
                                                                         .num = 1,
                                                                         .goodsType = item.type,
                                                                         .goodSubType = item.subtype});
}

void offerBestWeapon() {
    // TODO(workshop): show nothing while BuildController's equipComposeView is open.
    Alert::show("您当前没有穿戴武器不能攻击，是否快速装备最强武器", "", Alert::kYesNo,
                Callback<>::untied([] { putOnBestWeapon(); }));
}

bool hasCaptureRope() {
    return std::ranges::any_of(kCaptureRopes, [](int typeId) {
        return static_cast<bool>(GoodsListManage::getInstance().getGoodsByType(typeId));
    });
}

} // namespace korivan
