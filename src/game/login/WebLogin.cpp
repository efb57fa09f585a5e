/*
 * Runs the second login step, from the server number that the board hands over to the stored login
 * parameters. The constructor plugs `loginHandler` into the board; the request then goes out
 * through the channel or with the account's name and password, and both ways share the same two
 * handlers. `completeHandler` ends the login or falls back on `loadErrorHandler`, which leaves the
 * board ready for another try. The board is held weakly, so both handlers check that it still
 * exists.
 */
#include "game/login/WebLogin.hpp"

#include "core/ConfigManager.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/loginRequests.hpp"
#include "game/login/view/LoginBoard.hpp"
#include "game/session/ext/ExtManager.hpp"

namespace korivan {
namespace {

/// None for an error page, or for an object with which the game server could not be entered.
std::optional<Json> readLoginParameters(const std::string& reply) {
    try {
        Json parameters = Json::parse(reply);
        if (parameters.has("accid") && parameters.has("ticket")) {
            return parameters;
        }
        return std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace

WebLogin::WebLogin(const Ref<LoginBoard>& board, Callback<> onLoggedIn)
    : board_(board), onLoggedIn_(std::move(onLoggedIn)) {
    board->setLogin({this, &WebLogin::loginHandler});
}

void WebLogin::loginHandler(int serverNumber) {
    const HttpHandlers handlers{.onComplete = {this, &WebLogin::completeHandler},
                                .onError = {this, &WebLogin::loadErrorHandler}};
    if (PlatformManager::hasChannel()) {
        PlatformManager::loginHandler(serverNumber, handlers);
        return;
    }
    sendSecondLoginStep(kAccountLoginPath,
                        {{"username", board_->accountName()},
                         {"step", "2"},
                         {"sn", std::to_string(serverNumber)},
                         {"pwd", board_->password()}},
                        handlers);
}

void WebLogin::completeHandler(const HttpResponse& response) {
    std::optional<Json> parameters = readLoginParameters(response.text());
    if (!parameters) {
        // A reply that arrived but cannot be used is treated like a failed transfer: the board
        // lifts its wait and lets the servers panel be touched again.
        loadErrorHandler();
        return;
    }
    // The lock keeps the board alive through both calls, even if its parent held the last other
    // reference.
    if (const Ref<LoginBoard> board = board_.lock()) {
        board->removeFromParent();
        board->dispose();
    }
    ConfigManager::getInstance().parameters = std::move(*parameters);
    onLoggedIn_();
    ExtManager::getInstance().startAll();
}

void WebLogin::loadErrorHandler() {
    if (board_) {
        board_->showConnectionFailure();
    }
}

} // namespace korivan
