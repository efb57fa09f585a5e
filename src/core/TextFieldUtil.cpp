/*
 * Sets up a new text field as a passive label: white text with a black glow of strength 5 as its
 * outline, growing from the left, neither selectable nor scrolled by the mouse wheel.
 */
#include "core/TextFieldUtil.hpp"

#include "display/filters.hpp"
#include "display/text/TextField.hpp"

namespace korivan::TextFieldUtil {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr GlowFilter kOutline{.color = 0x000000, .alpha = 1, .blurX = 2.5, .blurY = 2.5, .strength = 5};

} // namespace

Ref<TextField> createTextField(double width) {
    auto field = make<TextField>();
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setWidth(width);
    field->setTextColor(kWhite);
    field->setSelectable(false);
    field->setMouseWheelEnabled(false);
    field->setFilters({kOutline});
    return field;
}

} // namespace korivan::TextFieldUtil
