/*
 * Tells the player that a file of the game's own folder is missing or damaged, and offers to quit.
 * Each file is named once per run, however often it is reported.
 */
#include "ui/windows/damagedAppFile.hpp"

#include "base/text.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Loop.hpp"
#include "platform/Url.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <set>

namespace korivan {
namespace {

constexpr const char* kQuitLabel = "退出游戏";

/// The files named in this run.
struct NamedFiles : Object, Single<NamedFiles> {
    std::set<std::string, std::less<>> paths;
};

// With no question mark `find` gives `npos`, and `substr` then keeps the whole address.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

} // namespace

bool isAppFolderFile(std::string_view url) {
    return !url.empty() && !url::isWeb(url);
}

std::string appFolderPathOf(std::string_view url) {
    const AppFolder* folder = Instances::service<AppFolder>();
    const std::string relative(withoutQuery(url));
    // Normalising makes different spellings one key: "a/../b.png?v=1" and "b.png" lead to the same
    // path.
    return folder != nullptr ? (folder->root() / relative).lexically_normal().string() : relative;
}

Ref<Alert> showDamagedAppFile(std::string_view url) {
    const std::string path = appFolderPathOf(url);
    // Null for a repeated file, so callers must expect no alert.
    if (!NamedFiles::getInstance().paths.insert(path).second) {
        return nullptr;
    }
    const auto quit = [] { Loop::getInstance().quit(); };
    return Alert::show(fmt::format("游戏文件缺失或已损坏：\n{}\n请重新安装游戏", text::escapeMarkup(path)),
                       "", Alert::kNotice, {&Loop::getInstance(), quit}, {}, kQuitLabel);
}

} // namespace korivan
