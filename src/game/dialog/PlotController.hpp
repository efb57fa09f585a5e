/// Tells a new character the intro story, and lifts the guide lock that follows it at level 2.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

namespace korivan {

class PlotController : public Controller, public Single<PlotController> {
public:
    /// For each change of level, and each scene that loads at level 1. A story that is running goes on as it
    /// is.
    void onGetPlayerInfo();

protected:
    void init() override;
};

} // namespace korivan
