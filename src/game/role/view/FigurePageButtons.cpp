/*
 * Builds a column of page buttons and keeps the chosen one highlighted. A mouse press and a call
 * to press() take the same path: highlight first, then PAGE_PRESSED, so a listener has the last
 * word on the highlight.
 */
#include "game/role/view/FigurePageButtons.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kSideTabStyle = 25;
constexpr Rect kButton{13, 0, 60, 57};
/// By page. Those that open at higher levels come in below the earlier ones.
constexpr std::array<double, 6> kButtonY{13, 78, 143, 338, 273, 208};

} // namespace

FigurePageButtons::FigurePageButtons(int count, std::string highlightSymbol)
    : highlightSymbol_(std::move(highlightSymbol)) {
    for (int page = 0; page < count; ++page) {
        // The checked at() throws for a seventh page, as there are six positions.
        const auto button =
            place<CustomButton>(*this, kButton.x, kButtonY.at(page), kSideTabStyle,
                                fmt::format("page_title{}", page + 1), kButton.width, kButton.height);
        button->setName(fmt::format("p_{}", page));
        button->setLabel("");
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, page](const MouseEvent& event) {
            event.stopPropagation();
            press(page);
        });
        buttons_.push_back(button);
    }
}

void FigurePageButtons::press(int page) {
    // Pages without a button are ignored, with neither highlight nor event.
    if (page >= 0 && page < std::ssize(buttons_)) {
        highlight(page);
        dispatchEvent(PAGE_PRESSED, page);
    }
}

void FigurePageButtons::highlight(int page) {
    // Visits all buttons, so the former highlight goes out. An index that matches none, such as
    // -1, clears them all.
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        buttons_[index]->setSelected(highlightSymbol_, index == page);
    }
}

void FigurePageButtons::setOffered(int page, bool isOffered) {
    buttons_.at(page)->setVisible(isOffered);
}

} // namespace korivan
