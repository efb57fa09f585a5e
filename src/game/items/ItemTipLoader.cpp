/*
 * Keeps at most one pending request for an item's detail. load replaces any earlier listener,
 * registers a new one and then sends; the matching reply removes the listener and hands the text
 * to the icon.
 */
#include "game/items/ItemTipLoader.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/icons/icons.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr int kDetail = 15000;

} // namespace

ItemTipLoader::ItemTipLoader() = default;
ItemTipLoader::~ItemTipLoader() = default;

void ItemTipLoader::load(const Ref<IItemIcon>& icon) {
    if (!icon) {
        // Returning before forget() leaves an earlier wait in force.
        return;
    }
    forget();
    // A weak reference, so that waiting does not keep a removed icon alive.
    const Weak<IItemIcon> waiting = icon;
    const int id = icon->itemId();
    listener_ = CustomSocket::getInstance().addCmdListener(
        kDetail, this, [this, waiting, id](const SCMD15000& reply) {
            // The bag asks about items of its own: only this item's answer ends the wait.
            if (reply.a_id != id) {
                return;
            }
            forget();
            if (const Ref<IItemIcon> target = waiting.lock()) {
                target->setTips(GoodsListManage::getInstance().getGoodsProperty(reply));
            }
        });
    send(kDetail, CCMD15000{id, 0});
}

void ItemTipLoader::forget() {
    if (listener_) {
        // The handle is emptied as it is handed over, so a second call does nothing.
        CustomSocket::getInstance().removeCmdListener(kDetail, std::exchange(listener_, {}));
    }
}

} // namespace korivan
