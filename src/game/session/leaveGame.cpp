#include "game/session/leaveGame.hpp"

#include "platform/Loop.hpp"

namespace korivan {

void leaveGame() {
    // TODO(login): if ExtManager's weiBoController exists, hand it ExtConst::ExitSDK
    Loop::getInstance().quit();
}

} // namespace korivan
