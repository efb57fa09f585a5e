/// The rules of the triple-reward escort period, with a teleport to the NPC who hands out the escorts.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

inline constexpr int kEscortNpc = 20202;

class TransportRemindView : public PopContainer {
public:
    TransportRemindView();

protected:
    void onDraging(const MouseEvent& /*event*/) override {}

private:
    void askToTeleport();
    void teleport();
};

} // namespace korivan
