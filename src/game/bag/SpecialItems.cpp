/*
 * Sends festival item uses and returned kisses to the server, and turns the replies into stock
 * changes, effects and toasts. Requests come in as dispatcher events and go out on the socket,
 * while the handlers react to replies and keep no state of their own between them. The shared
 * goods store is changed only by the festival item reply; the others show something or ask for the
 * pet list.
 */
#include "game/bag/SpecialItems.hpp"

#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/dating/events.hpp"
#include "game/dating/roses.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kKissBack = 1;
constexpr int kOnlyTheRain = 0;
// In milliseconds, so the rain lasts 15 seconds.
constexpr int kRoseRainMs = 15000;
constexpr int kFirstPetTemplate = 24600;

} // namespace

void SpecialItems::init() {
    socket.addCmdListener(15054, this, &SpecialItems::onFestivalItemUsed);
    socket.addCmdListener(15055, this, [](const SCMD15055& text) { report(text.msg); });
    socket.addCmdListener(15056, this, &SpecialItems::onRoses);
    socket.addCmdListener(15150, this, &SpecialItems::onTreasureSpot);
    socket.addCmdListener(41033, this, &SpecialItems::onPetGained);
    dispatcher.addEventListener(EventName::USE_FESTIVAL_GOOD, this, [this](const FestivalGoodUse& use) {
        socket.sendMessage(15054, CCMD15054{use.goodId, use.goodNum, use.targetPlayerName});
    });
    dispatcher.addEventListener(EventName::KISS_BACK, this, [this](int playerId) {
        socket.sendMessage(15056, CCMD15056{.a_type = kKissBack, .b_id = playerId});
    });
}

void SpecialItems::onFestivalItemUsed(const SCMD15054& reply) {
    // The reply names the stack only by its id, so type and place come from the store's own
    // record. Without that record the stock stays as it is and just the toast appears.
    const Ref<GoodsDynamic> detail = store.getDynamic(reply.c_goodId);
    if (reply.a_result == kDone && detail) {
        // The reply carries what is left, not what was used: a stack of 5 with 3 left is set to 3,
        // with no subtraction here.
        store.updateGoods(reply.c_goodId, detail->b_typeID, detail->c_sit, reply.d_goodLeft);
        // Cooldowns are set by item type, not by stack, and only for types that the list knows as
        // having one.
        if (auto& coolDowns = GoodsCDList::getInstance(); coolDowns.checkIsCDGood(detail->b_typeID)) {
            coolDowns.setGoodsCD(detail->b_typeID);
        }
        reloadBackpack();
    }
    toast(BagResultText::festivalItem(reply.a_result));
}

void SpecialItems::onRoses(const SCMD15056& roses) {
    startFlowerRain(kRoseRainMs);
    // The rain falls for every reply of this command; the window is left out when the type says
    // there is nothing more to show.
    if (roses.a_type != kOnlyTheRain) {
        showRosesReceived(roses);
    }
}

void SpecialItems::onTreasureSpot(const SCMD15150& spot) {
    // The lookup can give null for a scene id, in which case the toast names an unknown place but
    // still gives the coordinates.
    const SceneEffectVo* scene = SceneIntoEffectManager::getInstance().getSceneNameById(spot.a_sid);
    toast(fmt::format("藏宝地点位于{},坐标（{},{})", scene != nullptr ? scene->name : "未知之地", spot.b_X,
                      spot.c_Y));
}

void SpecialItems::onPetGained(const SCMD41033& pet) {
    // Lower template ids get neither the list request nor the effect; 24600 itself passes.
    if (pet.a_pet_type < kFirstPetTemplate) {
        return;
    }
    // An empty list is taken as not loaded yet, so it is asked for before the effect starts.
    if (PetModel::getInstance().petList().empty()) {
        dispatcher.dispatchEvent(EventName::PET_LOAD_LIST);
    }
    LootItemEffectHelper::addItem({pet.a_pet_type}, StageProxy::width() / 2, StageProxy::height() / 2, false,
                                  LootItemEffectHelper::PET_MOVE_TYPE);
}

} // namespace korivan
