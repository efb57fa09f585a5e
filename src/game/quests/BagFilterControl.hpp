/// Runs the list of the bag items that may be offered as the reward of a hired quest.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

namespace korivan {

class BagFilterView;

class BagFilterControl : public Controller, public Single<BagFilterControl> {
protected:
    void init() override;

private:
    void open();

    Ref<BagFilterView> view_;
};

} // namespace korivan
