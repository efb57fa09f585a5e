/*
 * Lays out the prestige shop: a boxed page of goods above a line with the player's points. The
 * goods come from a fixed table given to PrestigePage once, in the constructor, and the page does
 * the paging and the exchange requests itself. Showing the window sends request 45025, and the
 * points text is set from outside through setRemain().
 */
#include "game/crossserver/view/PrestigeShopView.hpp"

#include "game/crossserver/view/PrestigePage.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 470;
constexpr double kHeight = 330;
constexpr std::uint32_t kYellow = 0xFFFF00;

/// What the league's prestige buys; the server holds the same prices.
constexpr std::array<PrestigeShopItem, 10> PrestigeShopItems{{{21100, 20},
                                                              {21101, 60},
                                                              {21200, 20},
                                                              {21201, 60},
                                                              {20100, 30},
                                                              {20101, 90},
                                                              {23007, 40},
                                                              {23107, 40},
                                                              {28200, 100},
                                                              {24000, 15}}};

} // namespace

PrestigeShopView::PrestigeShopView() {
    setName("prestigeShopView");
    setSize(kWidth, kHeight);
    setImageTitle("sergymkShop_title");
    // Four rows of 58 plus 12 make the box 244 high, ending at y = 254; the pager, at 16 + 242 =
    // 258, lies just under it.
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, (4 * PrestigePage::kCellHeight) + 12);
    page_ = place<PrestigePage>(*this, 16, 16);
    // Ten goods at eight a page give two pages, the second with two cells. The ids also name the
    // exchange buttons, so they should stay unique in the table.
    page_->setData(PrestigeShopItems);
    addLabel(*this, "跨服声望", {.x = 16, .y = kHeight - 34, .size = 14});
    placeSymbol(*this, "commonTxtBg1", 86, kHeight - 36, 100, 24);
    // Right-aligned, so the number ends near the box's right edge however many digits it has. It
    // reads 0 until setRemain() is first called.
    points_ = addLabel(*this, "0",
                       {.x = 88,
                        .y = kHeight - 34,
                        .width = 94,
                        .size = 14,
                        .color = kYellow,
                        .align = TextAlign::Right,
                        .name = "prestige"});
    placeSymbol(*this, "prestige_icon", 190, kHeight - 36);
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

PrestigeShopView::~PrestigeShopView() = default;

void PrestigeShopView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Closing passes through here as well and must not ask again.
    if (shown) {
        send(45025);
    }
}

// Takes finished text and shows it unchanged; it stays across closing and reopening until the next
// call.
void PrestigeShopView::setRemain(const std::string& text) {
    points_->setText(text);
}

} // namespace korivan
