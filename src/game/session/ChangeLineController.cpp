/*
 * Handles the choice of a line, from the request to the move. Each reply 60000 is checked for an
 * empty list and for crowding before its lines are stored; a single line is then taken at once,
 * while several open a window whose selection ends in the same selectServer. Whether the player is
 * already in the world decides if the window can be closed and if an empty list leads to another
 * request.
 */
#include "game/session/ChangeLineController.hpp"

#include "core/ConfigManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/session/ChangeLineManager.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/MainController.hpp"
#include "game/session/events.hpp"
#include "game/session/records.hpp"
#include "game/session/view/ChangeLineView.hpp"
#include "game/session/view/LineItem.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// Accounts of this type get onto a full server too.
constexpr int kPrivilegedAccount = 1;

// One crowded line is enough to refuse the whole list. The limit itself still passes: with sCount
// at 500, a line of 500 players is accepted and one of 501 is not.
bool isTooFull(const std::vector<SCMD60000Node>& lines) {
    const ConfigManager& config = ConfigManager::getInstance();
    return config.parameters["t"].toInt() != kPrivilegedAccount &&
           std::ranges::any_of(lines,
                               [&](const SCMD60000Node& line) { return line.e_count > config.sCount; });
}

} // namespace

void ChangeLineController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_LINE, this, &ChangeLineController::onChangeRequest);
    CustomSocket::getInstance().addCmdListener(60000, this, &ChangeLineController::handler60000);
}

void ChangeLineController::onChangeRequest() {
    if (SceneManager::getInstance().isFighting()) {
        Alert::show("正在战斗中，不能换线");
    } else {
        MainController::getInstance().sendLineListRequest();
    }
}

void ChangeLineController::handler60000(const SCMD60000& reply) {
    // Has to come first, since the code below reads the front of the list.
    if (reply.a_list.empty()) {
        const Callback<> askAgain{&MainController::getInstance(), &MainController::sendLineListRequest};
        const bool needsLine = !GameManager::getInstance().isInWorld();
        // Outside the world the notice's callback sends the request again, because the player
        // can't go on without a line; inside it, nothing follows.
        Alert::show("暂时没有可进入的战区，请稍后再试", "", Alert::kNotice, needsLine ? askAgain : nullptr);
        return;
    }
    ChangeLineManager& manager = ChangeLineManager::getInstance();
    manager.pCount = reply.a_list.front().e_count;
    if (isTooFull(reply.a_list)) {
        Alert::show("当前服务器人数已满，请稍后再进入。");
        return;
    }

    std::vector<ServerVo> lines;
    for (const SCMD60000Node& line : reply.a_list) {
        lines.push_back({line.a_id, line.b_ip, line.c_port, line.d_state, line.e_count});
    }
    // Passes a copy, as the size and the first entry of lines are still needed below.
    manager.setList(lines);
    if (lines.size() > 1) {
        toggleWindow();
    } else {
        selectServer(lines.front());
    }
}

void ChangeLineController::toggleWindow() {
    // The window is made on first use and kept, so its listener is added just once.
    if (!view_) {
        view_ = makeScaled<ChangeLineView>();
        view_->addEventListener(LineItem::SELECT, this, &ChangeLineController::onSelect);
    }
    // Outside the world there is no going on without a line.
    const bool isOptional = GameManager::getInstance().isInWorld();
    view_->closeBtn->setVisible(isOptional);
    // In the world, a second reply closes a window that is already open; outside it, the window is
    // shown whatever its present state.
    view_->setIsPop(!isOptional || !view_->isPop());
}

void ChangeLineController::onSelect(const ServerVo& line) {
    view_->setIsPop(false);
    selectServer(line);
}

void ChangeLineController::selectServer(const ServerVo& line) {
    MainController::getInstance().moveToLine(line.ip, line.port);
    ChangeLineManager::getInstance().setCurrentLine(line.id);
}

} // namespace korivan
