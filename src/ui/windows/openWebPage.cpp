#include "ui/windows/openWebPage.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GlobalUtil.hpp"
#include "core/StringTool.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

/// An address that is too long for its line breaks after a slash, and not at a hyphen inside a name, such
/// as newcomer-card, where it would read as two words.
std::string breakableAtSlashes(std::string_view address) {
    constexpr std::string_view kMayBreak = "\u200B";
    constexpr std::string_view kMayNotBreak = "\u2060";
    std::string shown;
    for (std::size_t at = 0; at < address.size(); ++at) {
        shown += address[at];
        if (address[at] == '-') {
            shown += kMayNotBreak;
        } else if (address[at] == '/' && (at + 1 == address.size() || address[at + 1] != '/')) {
            shown += kMayBreak;
        }
    }
    return shown;
}

} // namespace

bool openWebPage(const std::string& address, std::string_view window) {
    if (GlobalUtil::getURL(address, window)) {
        return true;
    }
    Alert::show(
        StringTool::changeTxt("本机无法打开网页，请在浏览器中访问：<br><font color='#00FF00'>{0}</font>",
                              breakableAtSlashes(text::escapeMarkup(address))),
        "提示", Alert::kNotice);
    return false;
}

bool openNamedWebPage(std::string_view name, std::string_view query, std::string_view window) {
    const std::optional<std::string> address = ConfigManager::getInstance().website(name);
    if (!address || address->empty()) {
        Alert::show("该网页暂未开放", "提示", Alert::kNotice);
        return false;
    }
    return openWebPage(*address + std::string(query), window);
}

} // namespace korivan
