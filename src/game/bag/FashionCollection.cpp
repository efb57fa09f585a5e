#include "game/bag/FashionCollection.hpp"

#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/crossserver/ServerGymkManager.hpp"

namespace korivan {

void FashionCollection::init() {
    socket.addCmdListener(15142, this, &FashionCollection::onLooks);
    socket.addCmdListener(15143, this, &FashionCollection::onLookPutOn);
    dispatcher.addEventListener(EventName::SHOW_UI_ClothesRoom, this, &FashionCollection::toggleCollection);
    dispatcher.addEventListener(EventName::OPEN_CLOTHES_ROMM_VIEW, this, &FashionCollection::showPreview);
    dispatcher.addEventListener(EventName::PUT_CLOTHES_TO_ROLE, this, [this](const FashionLook& look) {
        socket.sendMessage(15143, CCMD15143{look.type, look.typeId});
    });
    // TODO(storage): on ClothesRoomManage::UPDATE_MALL_CLOTHES, call clothesView's updatePageGoodData() if it
    // exists
}

void FashionCollection::toggleCollection() {
    if (const auto& league = ServerGymkManager::getInstance(); league.shielded()) {
        toast(league.message);
        return;
    }
    // TODO(storage): build the ClothesRoomView (clothesView) once and enter it in BagNeighbours; toggle it
    // and select its first tab
    socket.sendMessage(15142);
}

void FashionCollection::showPreview([[maybe_unused]] int typeId) {
    // TODO(storage): build the ClothesPreView once and show it, against clothesView's right edge if that
    // exists, else centred; then addBody(typeId)
}

void FashionCollection::onLooks([[maybe_unused]] const SCMD15142& reply) {
    // TODO(storage): ClothesRoomManage::getInstance().createData(reply.a_list)
}

void FashionCollection::onLookPutOn(const SCMD15143& reply) {
    if (reply.a_result == kDone) {
        dispatcher.dispatchEvent(EventName::GET_ALLGOODSDETAIL, BagId::kWorn);
    }
    toast(BagResultText::look(reply.a_result));
}

} // namespace korivan
