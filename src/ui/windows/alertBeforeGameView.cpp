#include "ui/windows/alertBeforeGameView.hpp"

#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {

void placeBeforeGameView(const Ref<Alert>& alert) {
    // The scale is reset before the size is read for centring: 300 wide in a design of 1000 gives
    // x 350.
    if (alert && !StageProxy::stage()) {
        alert->setScale(1);
        alert->move((AssetManagement::pw - alert->width()) / 2, (AssetManagement::pH - alert->height()) / 2);
    }
}

} // namespace korivan
