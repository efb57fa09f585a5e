/// The label factory of `Tools`, which lives here because it makes a widget.
#pragma once

#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::Tools {

/// A label of a fixed box that has no parent yet and takes no input.
Ref<CustomTextfield> createLabel(std::string_view text, double x, double y, double width, double height,
                                 std::uint32_t color = 0xFFFFFF, bool bold = false);

} // namespace korivan::Tools
