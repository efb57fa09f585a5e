/// Sets a new player, who has stopped to look round, walking to the current quest again.
#pragma once

#include "core/Controller.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

/// It gives up for good at the first press or tracker link above `kLastLevel`. A press anywhere else, an open
/// window, a text field being typed in, a walk or auto-fight puts it off.
class IdleRerun : public Controller {
public:
    static constexpr int kLastLevel = 10;

    IdleRerun();

private:
    void onPlayerActs();
    void putOff();
    void wait();
    void onIdle();

    OneShot wait_;
    bool isWaiting_ = false;
};

} // namespace korivan
