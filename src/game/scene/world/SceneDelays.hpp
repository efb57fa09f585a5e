/// The one-shot delays that belong to the scene's contents and end with them.
#pragma once

#include "platform/Loop.hpp"

#include <vector>

namespace korivan {

class SceneDelays final : public Object {
public:
    DelayId after(double milliseconds, const Callback<>& callback);
    void cancelAll();

private:
    std::vector<DelayId> ids_;
};

} // namespace korivan
