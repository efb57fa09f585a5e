/*
 * Chooses the alert for a file that could not be loaded by where that file lies, then places it
 * before the game view.
 */
#include "app/loadFailure.hpp"

#include "base/text.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/alertBeforeGameView.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <fmt/format.h>

namespace korivan {

void showLoadFailure(std::string_view file, const Callback<>& retry) {
    const Ref<Alert> alert =
        isAppFolderFile(file)
            ? showDamagedAppFile(file)
            : Alert::show(fmt::format("无法加载 {}\n请检查网络后重试", text::escapeMarkup(file)), "",
                          Alert::kNotice, retry, {}, "重试");
    // One step serves both alerts, so neither branch may return early.
    placeBeforeGameView(alert);
}

} // namespace korivan
