/// The two services of teleport NPCs: a teleport for copper, and binding the return stone to their scene.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

namespace korivan {

class TransferController : public Controller, public Single<TransferController> {
protected:
    void init() override;
};

} // namespace korivan
