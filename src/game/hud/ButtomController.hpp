/// Shows the main HUD panel and carries its traffic: the PK mode, the selected target and the role's death.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ButtomView;
struct SCMD13012;
struct SCMD42017;

class ButtomController : public Controller, public Single<ButtomController> {
public:
    /// Asks for one of `PkMode`. Nothing changes until the reply.
    void changePKmode(int mode);

    Ref<ButtomView> myButtomView;

protected:
    void init() override;

private:
    void putOnLayer();
    void onGameStart();
    void onPkMode(const SCMD13012& reply);
    void onFarmFlash(const SCMD42017& push);
};

} // namespace korivan
