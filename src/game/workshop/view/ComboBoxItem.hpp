/// An entry of the workshop's choosers: what it reads, the number it stands for and its picture, if any.
#pragma once

#include <string>

namespace korivan {

struct ComboBoxItem {
    std::string label;
    int value = 0;
    std::string icon;
};

} // namespace korivan
