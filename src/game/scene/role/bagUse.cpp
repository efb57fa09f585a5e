/*
 * Looks into the bag on behalf of a fight: one function asks before it puts on the best weapon,
 * the other tells whether a capture rope is there.
 */
#include "game/scene/role/bagUse.hpp"

#include "game/bag/useFromBag.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// Goods type ids; one of any of them is enough.
constexpr std::array kCaptureRopes{24700, 24701, 24702, 24703};

void putOnBestWeapon() {
    if (const Ref<GoodsInfo> weapon = GoodsListManage::getInstance().getBestWeaponInMyBag()) {
        useFromBag(*weapon);
    } else {
        Alert::show("您背包内没有武器，去开天城南-丁香处购买");
    }
}

} // namespace

void offerBestWeapon() {
    // The fusion window takes the weapon off on purpose.
    if (const BuildController* const workshop = BuildController::existing();
        workshop && workshop->isFusionShown()) {
        return;
    }
    // The bag is searched when the callback runs, not when the question appears, so an empty bag
    // shows up only as a second alert.
    Alert::show("您当前没有穿戴武器不能攻击，是否快速装备最强武器", "", Alert::kYesNo,
                Callback<>::untied([] { putOnBestWeapon(); }));
}

bool hasCaptureRope() {
    return std::ranges::any_of(kCaptureRopes, [](int typeId) {
        return static_cast<bool>(GoodsListManage::getInstance().getGoodsByType(typeId));
    });
}

} // namespace korivan
