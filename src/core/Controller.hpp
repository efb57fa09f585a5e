/// The base of every feature controller.
#pragma once

#include "core/GameDispatcher.hpp"

namespace korivan {

/// `class BagController : public Controller, public Single<BagController>`. A controller registers its
/// bus and reply listeners in `init()` and lives as long as the client.
class Controller : public Object {
public:
    GameDispatcher& dispatcher = GameDispatcher::getInstance();
};

} // namespace korivan
