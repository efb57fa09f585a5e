/*
 * Gives the auto-fight check boxes their common look, style 3 and a height of 32, and returns the
 * box for further use.
 */
#include "game/autofight/view/hangControls.hpp"

namespace korivan {
namespace {

constexpr int kBoxStyle = 3;
constexpr double kBoxHeight = 32;

} // namespace

Ref<CustomCheckBox> addHangCheckBox(DisplayObjectContainer& parent, Point place, std::string label) {
    const auto box = addCheckBox(parent, std::move(label), place);
    box->setStyle(kBoxStyle);
    box->setHeight(kBoxHeight);
    return box;
}

} // namespace korivan
