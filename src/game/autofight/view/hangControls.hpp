/// The check box as every page of the auto-fight window has it.
#pragma once

#include "ui/widgets/CustomCheckBox.hpp"

namespace korivan {

Ref<CustomCheckBox> addHangCheckBox(DisplayObjectContainer& parent, Point place, std::string label = {});

} // namespace korivan
