/// Marriage: for now the spouse rescue, by which a player goes to the spouse under attack.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct SpouseCall;

class MarryController : public Controller, public Single<MarryController> {
public:
    /// Where the last free rescue went, kept for a paid retry when the day's allowance is used up. The
    /// guild's teleport reply clears them once the retry has gone out.
    int peiouSceneId = 0;
    int peiouX = 0;
    int peiouY = 0;

protected:
    void init() override;

private:
    void onSpouseCall(const SpouseCall& call);
};

} // namespace korivan
