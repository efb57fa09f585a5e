/*
 * Carries a rename from the dialog to the server and writes it to the own role once it is
 * accepted. A request queues its name and is sent; a reply takes the oldest name from the queue of
 * its kind, so the matching relies on replies coming in the order of the requests. Role and guild
 * names wait in separate queues because their replies arrive under separate commands.
 */
#include "game/bag/RenameCards.hpp"

#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/bag/view/ChangeNameView.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

std::optional<std::string> takeOldest(std::deque<std::string>& names) {
    if (names.empty()) {
        return std::nullopt;
    }
    std::string name = std::move(names.front());
    names.pop_front();
    return name;
}

} // namespace

void RenameCards::init() {
    socket.addCmdListener(13028, this, &RenameCards::onRoleRenamed);
    socket.addCmdListener(40056, this, &RenameCards::onGuildRenamed);
    // A name left over from the previous connection would be matched to the first reply on the new
    // one, and every later match would be off by one.
    socket.addEventListener(CustomSocket::CONNECT, this, [this] {
        roleNames_.clear();
        guildNames_.clear();
    });
    dispatcher.addEventListener(EventName::SHOW_UI_CHANGENAME, this, &RenameCards::showDialog);
    dispatcher.addEventListener(EventName::USER_CHANGENAME, this, &RenameCards::rename);
}

void RenameCards::showDialog(int type) {
    const Ref<ChangeNameView>& dialog = BagController::getInstance().changeNameView();
    dialog->setType(type);
    dialog->setIsPop(true);
}

void RenameCards::rename(const RenameRequest& request) {
    const PlayerBaseVo& role = ownRole();
    const bool isRole = request.type == RenameRequest::kRole;
    // An unchanged name ends here without being queued, since nothing is sent and no reply would
    // take it out again.
    if (request.name == (isRole ? role.name() : role.bangName())) {
        toast("名字没有变化，不需要修改");
    } else if (isRole) {
        roleNames_.push_back(request.name);
        socket.sendMessage(13028, CCMD13028{request.name});
    } else {
        guildNames_.push_back(request.name);
        socket.sendMessage(40056, CCMD40056{role.bangID, request.name});
    }
}

void RenameCards::onRoleRenamed(const SCMD13028& reply) {
    // The name is taken before the result is looked at, so a refusal uses up its entry too. With A
    // and B waiting, a refused A still leaves B at the front for the next reply.
    if (const auto name = takeOldest(roleNames_); name && reply.a_resultId == kDone) {
        ownRole().setName(*name);
        dispatcher.dispatchEvent(EventName::ROLENAME_CHANGE);
    }
    toast(BagResultText::roleRename(reply.a_resultId));
}

void RenameCards::onGuildRenamed(const SCMD40056& reply) {
    if (const auto name = takeOldest(guildNames_); name && reply.a_resultId == kDone) {
        ownRole().setBangName(*name);
    }
    toast(BagResultText::guildRename(reply.a_resultId));
}

} // namespace korivan
