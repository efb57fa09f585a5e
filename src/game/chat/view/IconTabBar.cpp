/*
 * Draws a column of toggle buttons and keeps their states as bits of one integer. A tap flips one
 * bit, shows or hides that button's marker, sends the whole mask to the server and raises
 * `SELECTED`. The mask outlives the buttons, so `setDataProvider` can build them anew and restore
 * each marker from it.
 */
#include "game/chat/view/IconTabBar.hpp"

#include "game/chat/records.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kMargin = 7;
constexpr double kPitch = 46;
constexpr double kToggleHeight = 40;
/// Under a caption the toggles close up, so that the list keeps its size.
constexpr double kCaptionHeight = 22;
constexpr double kCaptionedPitch = 42;
constexpr double kCaptionedToggleHeight = 36;
constexpr double kCaptionSize = 14;
constexpr std::uint32_t kCaptionColor = 0xFFCC66;
constexpr Point kMarkerPlace{-4, -3};

// Positions 0 to 5 give 32, 16, 8, 4, 2 and 1. A seventh position would give 0, a bit that can
// never be set.
int bitOf(int index) {
    constexpr int kFirstBit = 32;
    return kFirstBit >> index;
}

} // namespace

void IconTabBar::setDataProvider(const std::vector<std::string>& labels) {
    removeChildren();
    markers_.clear();
    placeSymbol(*this, "commonBg4", 0, 0, size_.x, size_.y);
    const bool captioned = !caption_.empty();
    if (captioned) {
        addLabel(*this, caption_,
                 {.x = 0,
                  .y = kMargin - 2,
                  .width = size_.x,
                  .size = kCaptionSize,
                  .color = kCaptionColor,
                  .align = TextAlign::Center,
                  .name = "caption"});
    }
    // Both layouts end at nearly the same height: the sixth toggle's lower edge is at 29 + 5 * 42
    // + 36 = 275 with a caption, and at 7 + 5 * 46 + 40 = 277 without.
    const double top = captioned ? kMargin + kCaptionHeight : kMargin;
    const double pitch = captioned ? kCaptionedPitch : kPitch;
    const double height = captioned ? kCaptionedToggleHeight : kToggleHeight;
    for (int index = 0; index < std::ssize(labels); ++index) {
        const auto toggle = addButton(
            *this, labels[index],
            {.x = kMargin, .y = top + index * pitch, .width = size_.x - 2 * kMargin, .height = height},
            {this, [this, index] { flip(index); }});
        markers_.push_back(placeSymbol(*toggle, "State", kMarkerPlace.x, kMarkerPlace.y));
        markers_.back()->setName("shielded");
        markers_.back()->setVisible((mask_ & bitOf(index)) != 0);
    }
}

void IconTabBar::flip(int index) {
    // From a mask of 0, a tap on position 1 gives 16, and a second tap gives 0 again.
    mask_ ^= bitOf(index);
    const bool shielded = (mask_ & bitOf(index)) != 0;
    markers_.at(index)->setVisible(shielded);
    CustomSocket::getInstance().sendMessage(
        11120, CCMD11120{.a_id = RoleManager::getInstance().roleInfo->palyerId, .b_content = mask_});
    dispatchEvent(SELECTED, {index, shielded});
}

} // namespace korivan
