/// How far the session has come.
#pragma once

#include "base/Instances.hpp"

namespace korivan {

class GameManager : public Object, public Single<GameManager> {
public:
    static constexpr int kNotOnLine = 0;
    /// The lines have been asked for, and the account is logging in on one.
    static constexpr int kLoggingIn = 1;
    /// Set by the scene controller, at an enter-scene reply that finds another state.
    static constexpr int kInWorld = 3;

    bool isInWorld() const { return gameState == kInWorld; }

    int gameState = kNotOnLine;
    /// Every data file is parsed and the feature controllers exist.
    bool isLoadComplete = false;
};

} // namespace korivan
