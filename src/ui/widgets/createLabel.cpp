/*
 * Makes a new label on each call, setting colour and weight before the text, and the position and
 * box after it.
 */
#include "ui/widgets/createLabel.hpp"

namespace korivan::Tools {

Ref<CustomTextfield> createLabel(std::string_view text, double x, double y, double width, double height,
                                 std::uint32_t color, bool bold) {
    auto label = make<CustomTextfield>();
    label->setColor(color);
    label->setBold(bold);
    label->setText(text);
    label->setX(x);
    label->setY(y);
    label->setSize(width, height);
    return label;
}

} // namespace korivan::Tools
