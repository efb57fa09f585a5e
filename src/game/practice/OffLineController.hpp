/// Offline practice: asks for its status, starts, stops and speeds up a run, and offers the way to the main
/// city.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class OffLineView;
struct SCMD33000;
struct SCMD33001;
struct SCMD33004;
struct SCMD33005;

class OffLineController : public Controller, public Single<OffLineController> {
public:
    /// Built on first use.
    const Ref<OffLineView>& offLineView();

protected:
    void init() override;

private:
    void transferToMainCity();
    void onStatus(const SCMD33000& status);
    void onStarted(const SCMD33001& reply);
    void onSpedUp(const SCMD33004& reply);
    void onTransferred(const SCMD33005& reply);

    Ref<OffLineView> offLineView_;
};

} // namespace korivan
