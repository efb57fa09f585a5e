/// The application's event bus, over which features talk without knowing each other.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

namespace korivan {

/// `addEventListener` keeps the receiver alive until it is removed. Whatever never removes its
/// listeners uses `addWeakEventListener`.
class GameDispatcher : public EventDispatcher, public Single<GameDispatcher> {
public:
    GameDispatcher() { ownReceivers(); }
};

/// The application's bus, for code that has no `dispatcher` of its own.
inline GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

} // namespace korivan
