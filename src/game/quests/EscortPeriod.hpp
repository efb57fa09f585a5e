/// Follows the triple-reward escort period, which the server announces by itself.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class TransportDartTipView;
struct SCMD30300;

class EscortPeriod : public Controller {
protected:
    void init() override;

private:
    void onReport(const SCMD30300& report);

    Ref<TransportDartTipView> transportDartView_;
};

} // namespace korivan
