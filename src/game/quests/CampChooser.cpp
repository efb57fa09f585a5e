/*
 * The player's choice goes out as message 30080, and the reply comes back under the same number. A
 * failed reply shows a toast and leaves the window open; a successful one closes and disposes of
 * it and writes the camp to the role. successText() relies on hasSucceeded() having checked the
 * camp first.
 */
#include "game/quests/CampChooser.hpp"

#include "game/quests/events.hpp"
#include "game/quests/records.hpp"
#include "game/quests/view/ChooseTribalView.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/ext/VoiceController.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kChooseCamp = 30080;
constexpr int kDone = 1;
constexpr int kGiftInBag = 1;

bool hasSucceeded(const SCMD30080& reply) {
    const int camp = reply.c_tribal;
    // The camp is used as an index into the names, so one outside the array counts as a failure
    // even with result 1.
    return reply.a_result == kDone && camp >= 0 && camp < std::ssize(ChooseTribalView::tribalNameArr);
}

std::string successText(const SCMD30080& reply) {
    const std::string_view camp =
        ChooseTribalView::tribalNameArr.at(static_cast<std::size_t>(reply.c_tribal));
    // Each type other than kByPlayer is worded as a random choice, with a gift that lies in the
    // bag for position 1 and in the mail otherwise.
    if (reply.b_type == CampChoice::kByPlayer) {
        return fmt::format("您主动选择了{}阵营", camp);
    }
    return fmt::format("您随机到了{}阵营，获得了随机选择礼包打开{}查看", camp,
                       reply.d_postion == kGiftInBag ? "背包" : "信函");
}

} // namespace

void CampChooser::init() {
    CustomSocket::getInstance().addCmdListener(kChooseCamp, this, &CampChooser::onChosen);
    dispatcher.addEventListener(EventName::OPEN_TRIBAL_PANEL, this, &CampChooser::openTribalPanel);
}

void CampChooser::openTribalPanel() {
    if (!chooseTribalView_) {
        chooseTribalView_ = makeScaled<ChooseTribalView>();
        chooseTribalView_->addEventListener(EventName::SEND_CHOOSE_TRIBAL_MSG, this,
                                            &CampChooser::chooseTribal);
    }
    chooseTribalView_->setIsPop(true);
}

void CampChooser::chooseTribal(const CampChoice& choice) {
    CustomSocket::getInstance().sendMessage(kChooseCamp, CCMD30080{choice.type, choice.tribal});
}

void CampChooser::onChosen(const SCMD30080& reply) {
    if (!hasSucceeded(reply)) {
        Message::show("选择阵营失败");
        return;
    }
    Message::show(successText(reply));
    // The member is emptied before the window is closed, so the next opening makes a new window
    // and not a disposed one.
    if (const Ref<ChooseTribalView> window = std::exchange(chooseTribalView_, nullptr)) {
        window->setIsPop(false);
        window->dispose();
        PlayerBaseVo& role = ownRole();
        role.realm = reply.c_tribal;
        VoiceController::setRealmName(role.realmName());
    }
}

} // namespace korivan
