/*
 * Connects the collection window and its preview with the bus, the server and `ClothesRoomManage`.
 * Looks from the server go into that model, whose event comes back here and refreshes the window.
 * Both windows are built on first use and then kept, so a pointer that is set does not mean that
 * the window is open.
 */
#include "game/bag/FashionCollection.hpp"

#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/bag/view/ClothesPreView.hpp"
#include "game/bag/view/ClothesRoomView.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

/// From the collection window's top right corner.
constexpr Point kPreviewOffset{-22, 75};

} // namespace

FashionCollection::FashionCollection() = default;
FashionCollection::~FashionCollection() = default;

void FashionCollection::init() {
    socket.addCmdListener(15142, this, &FashionCollection::onLooks);
    socket.addCmdListener(15143, this, &FashionCollection::onLookPutOn);
    dispatcher.addEventListener(EventName::SHOW_UI_ClothesRoom, this, &FashionCollection::toggleCollection);
    dispatcher.addEventListener(EventName::OPEN_CLOTHES_ROMM_VIEW, this, &FashionCollection::showPreview);
    dispatcher.addEventListener(EventName::PUT_CLOTHES_TO_ROLE, this, [this](const FashionLook& look) {
        socket.sendMessage(15143, CCMD15143{look.type, look.typeId});
    });
    ClothesRoomManage::getInstance().addEventListener(ClothesRoomManage::UPDATE_MALL_CLOTHES, this, [this] {
        // The model can change before the window was ever opened, and then there is nothing to
        // refresh.
        if (clothesView_) {
            clothesView_->updatePageGoodData();
        }
    });
}

void FashionCollection::toggleCollection() {
    if (refusedByCrossServerShield()) {
        return;
    }
    if (!clothesView_) {
        clothesView_ = makeScaled<ClothesRoomView>();
        // Entered before the window opens, so that the bag can find it as a neighbour from the
        // start.
        BagNeighbours::getInstance().clothesRoom = clothesView_;
    }
    clothesView_->togglePop();
    clothesView_->selectFirstTab();
    // Sent on closing as well as on opening, as the toggle's outcome is not looked at.
    socket.sendMessage(15142);
}

void FashionCollection::showPreview(int typeId) {
    madeOnce(preview_)->setIsPop(true);
    if (clothesView_) {
        const double besideView = clothesView_->x() + clothesView_->width() + kPreviewOffset.x;
        // Held inside the right edge: a collection at 300 and 600 wide gives 878, but on a stage
        // of 1000 a preview 200 wide goes to 800.
        preview_->move(std::min(besideView, StageProxy::width() - preview_->width()),
                       clothesView_->y() + kPreviewOffset.y);
    }
    preview_->addBody(typeId);
}

void FashionCollection::onLooks(const SCMD15142& reply) {
    ClothesRoomManage::getInstance().createData(reply.a_list);
}

void FashionCollection::onLookPutOn(const SCMD15143& reply) {
    if (reply.a_result == kDone) {
        // The worn items have changed, so their details are asked for again. The toast below
        // follows success and refusal alike.
        dispatcher.dispatchEvent(EventName::GET_ALLGOODSDETAIL, BagId::kWorn);
    }
    toast(BagResultText::look(reply.a_result));
}

} // namespace korivan
