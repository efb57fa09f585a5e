#include "app/loadFailure.hpp"

#include "base/text.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <fmt/format.h>

namespace korivan {

void showLoadFailure(std::string_view file, const Callback<>& retry) {
    const Ref<Alert> alert =
        isAppFolderFile(file)
            ? showDamagedAppFile(file)
            : Alert::show(fmt::format("无法加载 {}\n请检查网络后重试", text::escapeMarkup(file)), "",
                          Alert::kNotice, retry, {}, "重试");
    // Until the game view is built the stage has the design's size, not the one that alerts are fitted to.
    if (alert && !StageProxy::stage()) {
        alert->setScale(1);
        alert->move((AssetManagement::pw - alert->width()) / 2, (AssetManagement::pH - alert->height()) / 2);
    }
}

} // namespace korivan
