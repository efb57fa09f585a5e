/// Where the login's debug switch `dd` leads.
#pragma once

#include "base/Instances.hpp"

namespace korivan {

class DebugController : public Object, public Single<DebugController> {
public:
    /// Shows nothing: the client has no debug panel, whatever the server asks for.
    void initUI() {}
};

} // namespace korivan
