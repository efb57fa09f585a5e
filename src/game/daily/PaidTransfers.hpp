/// The teleports that any feature asks for by event, and the explanation of their refusals.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

struct SCMD30091;

class PaidTransfers : public Controller, public Single<PaidTransfers> {
protected:
    void init() override;

private:
    void onResult(const SCMD30091& reply);
};

} // namespace korivan
