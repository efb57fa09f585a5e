/*
 * Draws a player's row as four text columns over two plates of the same size, of which just one is
 * visible at a time. The colours are chosen once, at construction, so a changed online state needs
 * a new row.
 */
#include "game/friends/view/FCellRenderer.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kOnline = 0xFFFFFF;
constexpr std::uint32_t kOffline = 0x9A9A9A;
constexpr double kTextY = 10;

} // namespace

FCellRenderer::FCellRenderer(RelationRow row) : row_(std::move(row)) {
    // From here on the code reads row_, since the parameter was moved from.
    setName("row" + number::toText(row_.id));
    plate_ = placeSymbol(*this, "friendRow", 0, 0, kWidth, kHeight);
    lit_ = placeSymbol(*this, "friendRowLit", 0, 0, kWidth, kHeight);
    lit_->setVisible(false);
    const std::uint32_t color = row_.online ? kOnline : kOffline;
    // The name has an online colour of its own, yellow; offline, it shares the grey of the other
    // columns.
    addLabel(*this, row_.name,
             {.x = 8, .y = kTextY, .width = 116, .color = row_.online ? 0xFFFF00U : kOffline});
    addLabel(*this, number::toText(row_.level) + "级", {.x = 124, .y = kTextY, .width = 50, .color = color});
    addLabel(*this, RoleManager::careerName(row_.career),
             {.x = 172, .y = kTextY, .width = 50, .color = color});
    addHtmlLabel(*this, row_.note, {.x = 222, .y = kTextY, .width = 76, .size = 14, .color = color});
    setButtonMode(true);
}

void FCellRenderer::setSelected(bool selected) {
    selected_ = selected;
    lit_->setVisible(selected);
    plate_->setVisible(!selected);
}

} // namespace korivan
