/*
 * Listens to the messenger's share service and reports a completed share to the configured host.
 */
#include "game/session/ext/ExtController.hpp"

#include "core/ConfigManager.hpp"
#include "game/session/ext/nativeServices.hpp"
#include "platform/Http.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr const char* kShareStatus = "weixin_share_event";
constexpr const char* kShared = "0";
constexpr const char* kShareReportPath = "/TembriGamePay/servlet/ShareServlet";
constexpr const char* kMessengerPlatform = "3";

} // namespace

void ExtController::sendReport(const std::string& address, FormFields fields) {
    Instances::require<Http>().send(
        {.url = address, .fields = std::move(fields), .headers = {{"pragma", "no-cache"}}});
}

void ExtWeiXinConntroller::init() {
    nativeService<IShareService>().subscribe({this, &ExtWeiXinConntroller::onStatus});
}

void ExtWeiXinConntroller::onStatus(const NativeStatus& status) {
    const ConfigManager& config = ConfigManager::getInstance();
    // Other kinds of status and shares that did not succeed end here. So does an empty `jspUrl`,
    // without which the address would have no host.
    if (status.code != kShareStatus || status.level != kShared || config.jspUrl.empty()) {
        return;
    }
    // Nobody types an account name in a channel login.
    const std::string account = config.username.value_or(config.parameters["accname"].toString());
    // The account and `sn` travel in one field: account "abc" with `sn` 5 is sent as "abc:5".
    sendReport("http://" + config.jspUrl + kShareReportPath,
               {{"accname", fmt::format("{}:{}", account, config.sn)}, {"platformName", kMessengerPlatform}});
}

} // namespace korivan
