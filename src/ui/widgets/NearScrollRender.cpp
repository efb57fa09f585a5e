/*
 * Builds a list row from two plates, one normal and one lit, with five text columns above them. A
 * tap selects the row and then raises `SELECT`. Clearing the other rows is left to whoever
 * listens.
 */
#include "ui/widgets/NearScrollRender.hpp"

#include "display/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTextY = 6;

} // namespace

NearScrollRender::NearScrollRender(NearRowData data, double width) : data_(std::move(data)) {
    // Reads `data_`, not the parameter, which has been moved from by now.
    setName("near" + std::to_string(data_.id));
    plate_ = placeSymbol(*this, "nearRow", 0, 0, width, kHeight);
    lit_ = placeSymbol(*this, "nearRowLit", 0, 0, width, kHeight);
    lit_->setVisible(false);
    // Columns are laid out for a width of 370 and scaled from there: at 185, `k` is 0.5 and the
    // name runs from 2 to 64. Font size and height don't scale.
    const double k = width / kWidth;
    addLabel(*this, data_.name,
             {.x = 4 * k,
              .y = kTextY,
              .width = 124 * k,
              .size = 15,
              .color = 0xFFFF00,
              .align = TextAlign::Center});
    addLabel(*this, data_.level,
             {.x = 128 * k, .y = kTextY, .width = 52 * k, .size = 15, .align = TextAlign::Center});
    addLabel(*this, data_.camps,
             {.x = 180 * k, .y = kTextY, .width = 60 * k, .size = 15, .align = TextAlign::Center});
    addLabel(*this, data_.tribes,
             {.x = 240 * k, .y = kTextY, .width = 60 * k, .size = 15, .align = TextAlign::Center});
    addLabel(*this, data_.corps,
             {.x = 300 * k, .y = kTextY, .width = 70 * k, .size = 15, .align = TextAlign::Center});
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, [this] {
        // Selected before the event goes out, so a listener already sees `selected()` as true.
        setSelected(true);
        dispatchEvent(SELECT);
    });
}

void NearScrollRender::setSelected(bool selected) {
    selected_ = selected;
    // The plates swap, so just one of them shows at a time.
    lit_->setVisible(selected);
    plate_->setVisible(!selected);
}

} // namespace korivan
