#include "ui/windows/openWebPage.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GlobalUtil.hpp"
#include "core/StringTool.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {

bool openWebPage(const std::string& address, std::string_view window) {
    if (GlobalUtil::getURL(address, window)) {
        return true;
    }
    Alert::show(
        StringTool::changeTxt("本机无法打开网页，请在浏览器中访问：<br><font color='#00FF00'>{0}</font>",
                              text::escapeMarkup(address)),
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
