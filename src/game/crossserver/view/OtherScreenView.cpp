#include "game/crossserver/view/OtherScreenView.hpp"

#include "game/crossserver/view/OtherScreenPanel.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 500;
constexpr double kHeight = 340;

} // namespace

OtherScreenView::OtherScreenView() {
    setName("otherScreenView");
    setSize(kWidth, kHeight);
    setImageTitle("otherScreen_title");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, 276);
    place<OtherScreenPanel>(*this, 20, 18);
    addButton(*this, "关 闭", {.x = (kWidth - 90) / 2, .y = 294, .width = 90, .name = "closeOthers"},
              {this, [this](const MouseEvent&) { setIsPop(false); }});
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void OtherScreenView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        send(45019);
    }
}

} // namespace korivan
