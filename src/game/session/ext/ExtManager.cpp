/*
 * Creates the share controllers for a channel that has share services and passes them text
 * commands. On the listed channels the references stay null and `tell` drops the command, so
 * callers need no check. `init` has to run before `startAll`, or there is nobody to send to.
 */
#include "game/session/ext/ExtManager.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr std::array<std::string_view, 4> kChannelsWithoutSharing{
    "QN", ExtQuDaoConst::morVel, ExtQuDaoConst::tasKen, ExtQuDaoConst::norqal};

void tell(const Ref<ExtController>& controller, std::string_view command) {
    if (controller) {
        controller->command(command);
    }
}

} // namespace

void ExtManager::init(std::string_view channel) {
    if (std::ranges::find(kChannelsWithoutSharing, channel) != kChannelsWithoutSharing.end()) {
        return;
    }
    weiBoController = make<ExtSinaWeiBoController>();
    qqWeiBoController = make<ExtQQWeiBoController>();
    webChatController = make<ExtWeiXinConntroller>();
}

void ExtManager::startAll() {
    tell(weiBoController, ExtConst::Init);
    tell(qqWeiBoController, ExtConst::Init);
    tell(webChatController, ExtConst::Init);
}

void ExtManager::exitSdk() {
    tell(weiBoController, ExtConst::ExitSDK);
}

} // namespace korivan
