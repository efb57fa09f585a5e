/// Makes the outlined white labels of the quest and daily-activity windows.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class TextField;

namespace TextFieldUtil {

Ref<TextField> createTextField(double width = 60);

} // namespace TextFieldUtil
} // namespace korivan
