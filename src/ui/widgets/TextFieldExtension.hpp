/// The text field of the chat and of the scrolling text areas: white, in several lines, and it takes the
/// pointer.
#pragma once

#include "display/text/TextField.hpp"

namespace korivan {

class TextFieldExtension : public TextField {
public:
    explicit TextFieldExtension(bool withOutline = true, double fontSize = 16, std::string font = "Arial");
};

} // namespace korivan
